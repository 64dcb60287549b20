/*
 * Adds the GUI's UTC offset to a Unix time, drops the fraction and turns the result into a date or
 * its text, with the no-data text standing in for times that have no such date.
 */
#include "monitor-gui/displays/satellites/displaytime.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/timeutil.h"
#include "monitor-gui/frame/guisettings.h"

#include <cmath>

namespace quelt_common_qt_gui
{

bool displayDateTime(double unixSeconds, QDateTime &shown)
{
    const double seconds = std::trunc(unixSeconds + guiSettings_t::get()->utcOffset());
    // Tested before the cast below, because a NaN or a huge double has no defined qint64 value.
    if (!quelt_common_qt::hasFourDigitYear(seconds))
        return false;
    shown = QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
    return true;
}

QString displayTimeString(double unixSeconds)
{
    QDateTime shown;
    if (!displayDateTime(unixSeconds, shown))
        return quelt_common_qt::NoDataString;
    return shown.toString(quelt_common_qt::TimeFormatString);
}

} // namespace quelt_common_qt_gui
