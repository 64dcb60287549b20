#pragma once

#include "testsupport/controlimage.h"

#include <QString>

#include <vector>

namespace quelt_common_qt
{
class almMgrGps_t;
}

namespace quelt_common_qt_gui
{
class satForecastDisplay_t;
}

namespace quelt_display_test
{

// The polar displays, the QC graphs and a forecast graph drawn from fixed settings at a fixed size, with a
// pinned font and a device-pixel ratio of 1.
const std::vector<quelt_test::controlImage_t> &displayControlImages();

// The control folder in the source tree.
QString displayControlImageDir();

// Loads the YUMA almanac at `almanacPath` into `gps` and runs the display,
// shown at the size of its form, through a day from the almanac's reference
// time at Auckland, with quality thresholds that give every quality class.
// False when the almanac cannot be read or the forecast does not end.
bool runAlmanacDay(quelt_common_qt_gui::satForecastDisplay_t &display, quelt_common_qt::almMgrGps_t &gps,
                   const QString &almanacPath);

// The forecast display after that day, drawn from the almanac at
// `almanacPath` (the shared recordings' YUMA almanac, which the caller looks
// up first).
quelt_test::controlImage_t forecastDayControlImage(const QString &almanacPath);

} // namespace quelt_display_test
