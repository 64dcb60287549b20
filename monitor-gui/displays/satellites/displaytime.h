#pragma once

#include <QDateTime>
#include <QString>

namespace quelt_common_qt_gui
{

// The date and time the user reads for a Unix time: UTC plus the GUI
// settings' offset, in whole seconds. False for a time without a date of a
// four-digit year (not a number, or outside the years 1 to 9999): settings
// records may come from anywhere.
bool displayDateTime(double unixSeconds, QDateTime &shown);

// That date and time in the applications' time format, or "--".
QString displayTimeString(double unixSeconds);

} // namespace quelt_common_qt_gui
