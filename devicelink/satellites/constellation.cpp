/*
 * Maps a constellation to its display name. The switch has no default, so a received value outside
 * the enumerators, such as 9, matches no case and ends at the same final return as
 * constellationUnknown.
 */
#include "devicelink/satellites/constellation.h"

#include "devicelink/helpers/constants.h"

namespace quelt_common_qt
{

QString toString(constellation_t constellation, bool plvName)
{
    switch (constellation) {
    case constellationGps:
        return QStringLiteral("GPS");
    case constellationGlonass:
        return QStringLiteral("GLONASS");
    case constellationGalileo:
        return QStringLiteral("Galileo");
    case constellationBeidou:
        return QStringLiteral("BeiDou");
    case constellationSbas:
        return QStringLiteral("SBAS");
    case constellationLband:
        return plvName ? QStringLiteral("PLV") : QStringLiteral("Dorud");
    case constellationUnknown:
        break;
    }
    return UnknownString;
}

} // namespace quelt_common_qt
