#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

namespace quelt_common_qt
{

// Fixed underlying type: a unit read from a corrupt setting or a message
// may hold any int, and the helpers below map such values to the base unit.
enum distanceUnit_t : int {
    distanceUnitMeter = 0,
    distanceUnitUsSurveyFoot = 1,
};

enum speedUnit_t : int {
    speedUnitKnot = 0,
    speedUnitMps = 1,
    speedUnitKph = 2,
    speedUnitMph = 3,
};

// value / factor[from] * factor[to]; factors per metre or per metre per second.
double convertDistance(double value, distanceUnit_t from, distanceUnit_t to);
double convertSpeed(double value, speedUnit_t from, speedUnit_t to);

// "%1 %2": the converted value with the given decimals and the unit's abbreviation.
QString distanceString(double metres, distanceUnit_t unit, int decimals);
QString speedString(double metresPerSecond, speedUnit_t unit, int decimals);

// Configuration words of the units (exact, case-sensitive).
const std::string &distanceUnitString(const distanceUnit_t &unit);
distanceUnit_t distanceUnitFromString(const std::string &word);
const std::string &speedUnitString(const speedUnit_t &unit);
speedUnit_t speedUnitFromString(const std::string &word);

// "999", "1.5 kB", "2.0 MB" ... up to "TB".
QString fileSizeString(quint64 bytes);

} // namespace quelt_common_qt
