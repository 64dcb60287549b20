#include "geodesy/math-plugin/standarddatums.h"

namespace zorvgeodesy
{
namespace projmath
{

namespace
{

constexpr double ArcSecond = 3.141592653589793 / 180.0 / 3600.0;

struct standardDatum_t {
    const char *name;
    helmertShift_t shift;
};

// Datums realised close to WGS84 carry no shift (their published
// transformations to WGS84 are null at the metre level); the others carry the
// published mean transformations of the EPSG dataset.
const standardDatum_t StandardDatums[] = {
    {"WGS84", {}},
    {"NAD83", {}},                     // EPSG 1188
    {"ETRS89", {}},                    // EPSG 1149
    {"GDA94", {}},                     // EPSG 1150
    {"NZGD2000", {}},                  // EPSG 1565
    {"NAD27", {-8.0, 160.0, 176.0}},   // EPSG 1173, conterminous United States
    {"ED50", {-87.0, -98.0, -121.0}},  // EPSG 1133, Europe
    {"TOKYO", {-147.0, 506.0, 687.0}}, // EPSG 1305, Japan
    {"AGD66", {-133.0, -48.0, 148.0}}, // EPSG 1108, Australia
    {"OSGB36",
     {446.448, -125.157, 542.06, 0.15 * ArcSecond, 0.247 * ArcSecond, 0.842 * ArcSecond,
      -20.489}}, // EPSG 1314
};

} // namespace

bool standardDatumShift(const std::string &name, helmertShift_t &shift)
{
    for (const standardDatum_t &datum : StandardDatums) {
        if (name == datum.name) {
            shift = datum.shift;
            return true;
        }
    }
    return false;
}

std::vector<std::string> standardDatumNames()
{
    std::vector<std::string> names;
    for (const standardDatum_t &datum : StandardDatums)
        names.emplace_back(datum.name);
    return names;
}

} // namespace projmath
} // namespace zorvgeodesy
