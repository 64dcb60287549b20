/*
 * Turns Unix seconds into date and time as displayed, shifted by the configured UTC offset, with
 * NoDataString for times outside the years 1 to 9999.
 */
#include "monitor-gui/displays/displaytime.h"

#include "devicelink/constants.h"
#include "monitor-gui/frame/guisettings.h"

#include <cmath>

namespace quelt_common_qt_gui {

namespace {
// 0001-01-01 00:00:00 and 9999-12-31 23:59:59 UTC.
constexpr double FirstShownSecond = -62135596800.0;
constexpr double LastShownSecond = 253402300799.0;
} // namespace

bool hasFourDigitYear(double unixSeconds)
{
    // 253402300799.5 still lies in the last second and passes; NaN fails the comparisons.
    return unixSeconds >= FirstShownSecond && unixSeconds < LastShownSecond + 1.0;
}

bool displayDateTime(double unixSeconds, QDateTime& shown)
{
    const double seconds = std::trunc(unixSeconds + guiSettings_t::get()->utcOffset());
    // Tested after the shift, because the offset can carry a time across either limit.
    if (!hasFourDigitYear(seconds))
        return false;
    // The offset is already included, so Qt must not apply a zone again.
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
