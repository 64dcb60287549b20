#pragma once

#include "geodesy/config/saconfig.h"
#include "geodesy/ui-plugin/simplezoneui.h"

namespace zorvgeodesy
{
namespace gui
{

// Editor of an oblique stereographic zone (saConfig_t).
class saZoneUI_t : public simpleZoneUI_t<saConfig_t>
{
    Q_OBJECT

public:
    saZoneUI_t();
    ~saZoneUI_t() override;
};

} // namespace gui
} // namespace zorvgeodesy
