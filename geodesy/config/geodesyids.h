#pragma once

// Names that the geodesy model treats specially: configuration type names live
// with their classes; these are the groups, zones, datums and ellipsoids that
// code refers to by id.

#include <string>

namespace zorvgeodesy
{

extern const std::string GROUP_UTM;
extern const std::string GROUP_SPCS27;
extern const std::string GROUP_SPCS83;
// Stands for the user's custom zones wherever a group id is expected.
extern const std::string GROUP_CUSTOM;
extern const std::string GROUP_LL;

// Plain longitude/latitude: the zone without a projection.
extern const std::string ZONE_LL;
extern const std::string ZONE_LL_NAME;

extern const std::string DATUM_WGS84;
extern const std::string DATUM_NAD27;
extern const std::string DATUM_NAD83;

extern const std::string ELLIPSOID_WGS84;
extern const std::string ELLIPSOID_CLARKE1866;
extern const std::string ELLIPSOID_GRS80;

} // namespace zorvgeodesy
