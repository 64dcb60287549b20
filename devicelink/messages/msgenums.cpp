/*
 * Turns message enumeration values and region codes into readable text, with a fallback for values
 * it does not know.
 */
#include "devicelink/messages/msgenums.h"

#include "devicelink/helpers/constants.h"

namespace quelt_common_qt
{

QString toString(dataReportMode_t mode)
{
    switch (mode) {
    case dataReportImmediate:
        return QStringLiteral("Immediate");
    case dataReportAverage:
        return QStringLiteral("Average");
    case dataReportPeak:
        return QStringLiteral("Peak");
    }
    // Reached by values outside the three cases, which an enumeration read from a raw byte can
    // hold.
    return UnknownString;
}

QString toString(ggaQuality_t quality)
{
    switch (int(quality)) {
    case 1:
        return QStringLiteral("2");
    case 2:
        return QStringLiteral("5");
    default:
        return UnknownString;
    }
}

QString regionString(unsigned region)
{
    // Lowercase hex without a prefix, padded with spaces to four places and not cut when longer:
    // 0x1f becomes two spaces and 1f.
    QString text = QString::number(region, 16).rightJustified(4, QLatin1Char(' '));
    switch (region) {
    case 0x4000:
        return text + QStringLiteral(" (Land Only)");
    case 0x8000:
        return text + QStringLiteral(" (All Regions)");
    default:
        return text + QStringLiteral(" (Unknown)");
    }
}

} // namespace quelt_common_qt
