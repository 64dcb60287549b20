/*
 * Converts distances and speeds, formats them with their abbreviations, maps units to and from
 * configuration words and shortens byte counts. Conversions and value texts take their factors
 * from two tables, reached through lookups that replace an unknown unit with the base unit. The
 * configuration words are matched separately, with the same fallback.
 */
#include "devicelink/helpers/units.h"

namespace quelt_common_qt
{

namespace
{

struct unitInfo_t {
    const char *word;
    const char *abbreviation;
    // How many of this unit make one base unit; the base unit itself has 1.0.
    double factor;
};

const unitInfo_t DistanceUnits[] = {
    {"meter", "m", 1.0},
    {"us_svy_foot", "ft", 3.2808333333333333},
};

// Indexed by the enumerator's value, so the rows must stay in the order of speedUnit_t.
const unitInfo_t SpeedUnits[] = {
    {"knot", "kts", 1.9438444924406046},
    {"mps", "m/s", 1.0},
    {"KPH", "kph", 3.6},
    {"MPH", "mph", 2.2369362920544025},
};

// Values outside the enumeration (from a corrupt setting) fall back to the
// base unit instead of reading past the table.
const unitInfo_t &distanceInfo(distanceUnit_t unit)
{
    return unit == distanceUnitUsSurveyFoot ? DistanceUnits[1] : DistanceUnits[0];
}

const unitInfo_t &speedInfo(speedUnit_t unit)
{
    const int i = int(unit);
    return (i >= 0 && i < 4) ? SpeedUnits[i] : SpeedUnits[speedUnitMps];
}

QString valueWithUnit(double value, const unitInfo_t &info, int decimals)
{
    return QStringLiteral("%1 %2").arg(QString::number(value * info.factor, 'f', decimals),
                                       QLatin1String(info.abbreviation));
}

} // namespace

double convertDistance(double value, distanceUnit_t from, distanceUnit_t to)
{
    // Going through the base unit needs one factor per unit instead of one per pair: 3.28083... ft
    // / 3.28083... = 1 m.
    return value / distanceInfo(from).factor * distanceInfo(to).factor;
}

double convertSpeed(double value, speedUnit_t from, speedUnit_t to)
{
    return value / speedInfo(from).factor * speedInfo(to).factor;
}

QString distanceString(double metres, distanceUnit_t unit, int decimals)
{
    return valueWithUnit(metres, distanceInfo(unit), decimals);
}

QString speedString(double metresPerSecond, speedUnit_t unit, int decimals)
{
    return valueWithUnit(metresPerSecond, speedInfo(unit), decimals);
}

const std::string &distanceUnitString(const distanceUnit_t &unit)
{
    // Static because the function returns a reference, which stays valid after the call.
    static const std::string meter = "meter";
    static const std::string foot = "us_svy_foot";
    return unit == distanceUnitUsSurveyFoot ? foot : meter;
}

distanceUnit_t distanceUnitFromString(const std::string &word)
{
    return word == "us_svy_foot" ? distanceUnitUsSurveyFoot : distanceUnitMeter;
}

const std::string &speedUnitString(const speedUnit_t &unit)
{
    static const std::string words[] = {"knot", "mps", "KPH", "MPH"};
    // The enumerator indexes the array in the listed cases alone, so an out-of-range value cannot
    // read past its end.
    switch (unit) {
    case speedUnitKnot:
    case speedUnitKph:
    case speedUnitMph:
        return words[unit];
    default:
        return words[speedUnitMps];
    }
}

speedUnit_t speedUnitFromString(const std::string &word)
{
    if (word == "knot")
        return speedUnitKnot;
    if (word == "KPH")
        return speedUnitKph;
    if (word == "MPH")
        return speedUnitMph;
    // Covers "mps" itself as well as empty and unknown words.
    return speedUnitMps;
}

QString fileSizeString(quint64 bytes)
{
    if (bytes < 1000)
        return QString::number(bytes);
    static const char *const suffixes[] = {" kB", " MB", " GB", " TB"};
    double value = double(bytes);
    int steps = 0;
    // 2345678 becomes 2345.678, then 2.345678 after two steps, giving "2.3 MB". Stopping at four
    // steps keeps the index within the suffixes; the check for 1000 bytes above guarantees at
    // least one step.
    while (steps < 4 && value / 1000.0 >= 1.0) {
        value /= 1000.0;
        ++steps;
    }
    return QString::number(value, 'f', 1) + QLatin1String(suffixes[steps - 1]);
}

} // namespace quelt_common_qt
