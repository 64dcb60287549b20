#pragma once

#include "geodesy/config/tmconfig.h"
#include "geodesy/ui-plugin/simplezoneui.h"

namespace zorvgeodesy
{
namespace gui
{

// Editor of a Transverse Mercator zone (tmConfig_t).
class tmZoneUI_t : public simpleZoneUI_t<tmConfig_t>
{
    Q_OBJECT

public:
    tmZoneUI_t();
    ~tmZoneUI_t() override;
};

} // namespace gui
} // namespace zorvgeodesy
