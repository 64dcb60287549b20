/*
 * Defines the id strings declared in the header. An id is meaningful only together with its kind:
 * "lonlat" is both a group and a zone, "wgs84" both a datum and an ellipsoid.
 */
#include "geodesy/config/geodesyids.h"

namespace zorvgeodesy
{

const std::string GROUP_UTM = "utm";
const std::string GROUP_SPCS27 = "spcs27";
const std::string GROUP_SPCS83 = "spcs83";
const std::string GROUP_CUSTOM = "_custom_";
const std::string GROUP_LL = "lonlat";

const std::string ZONE_LL = "lonlat";
const std::string ZONE_LL_NAME = "Latitude / Longitude";

const std::string DATUM_WGS84 = "wgs84";
const std::string DATUM_NAD27 = "nad27";
const std::string DATUM_NAD83 = "nad83";

const std::string ELLIPSOID_WGS84 = "wgs84";
const std::string ELLIPSOID_CLARKE1866 = "clarke1866";
const std::string ELLIPSOID_GRS80 = "grs80";

} // namespace zorvgeodesy
