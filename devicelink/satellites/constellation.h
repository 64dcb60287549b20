#pragma once

#include <QString>

namespace quelt_common_qt
{

// Fixed to int: a received byte may hold any value and is carried as is.
enum constellation_t : int {
    constellationGps = 0,
    constellationGlonass = 1,
    constellationGalileo = 2,
    constellationBeidou = 3,
    constellationSbas = 4,
    constellationLband = 5,   // the L-band correction service
    constellationUnknown = 6, // a satellite id outside every constellation's range
};

// Display name; the L-band service is "PLV" or "Dorud" depending on the flag.
QString toString(constellation_t constellation, bool plvName);

} // namespace quelt_common_qt
