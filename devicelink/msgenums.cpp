/*
 * Turns a data report mode into English text for display; a value that matches no case ends up as
 * UnknownString.
 */
#include "devicelink/msgenums.h"

#include "devicelink/constants.h"

namespace quelt_common_qt {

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
    return UnknownString;
}

} // namespace quelt_common_qt
