#pragma once

#include "geodesy/config/omconfig.h"
#include "geodesy/ui-plugin/simplezoneui.h"

class QDoubleSpinBox;
class QLabel;

namespace zorvgeodesy
{
namespace gui
{

// Editor of an oblique Mercator zone (omConfig_t). The azimuth of the central
// line is edited and stored in degrees, 0 to 360, wrapping round.
class omZoneUI_t : public simpleZoneUI_t<omConfig_t>
{
    Q_OBJECT

public:
    omZoneUI_t();
    ~omZoneUI_t() override;

protected:
    void showExtra(const omConfig_t &config) override;
    void writeExtra(omConfig_t &config) const override;

private:
    QLabel *azimuthLabel;
    QDoubleSpinBox *azimuthEditor;
};

} // namespace gui
} // namespace zorvgeodesy
