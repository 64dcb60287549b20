#pragma once

#include <cmath>

namespace zorvcommon
{

// The size of an angle in degrees as whole degrees and minutes, or as whole
// degrees, whole minutes and seconds. The sign stays with the caller: every
// notation writes it (or the hemisphere) apart from the fields.
struct degreesAndMinutes_t {
    double degrees;
    double minutes;
};

struct degreesMinutesAndSeconds_t {
    double degrees;
    double minutes;
    double seconds;
};

inline degreesAndMinutes_t splitDegreesMinutes(double degrees)
{
    const double magnitude = std::fabs(degrees);
    const double whole = std::floor(magnitude);
    return {whole, (magnitude - whole) * 60.0};
}

inline degreesMinutesAndSeconds_t splitDegreesMinutesSeconds(double degrees)
{
    const degreesAndMinutes_t split = splitDegreesMinutes(degrees);
    const double wholeMinutes = std::floor(split.minutes);
    return {split.degrees, wholeMinutes, (split.minutes - wholeMinutes) * 60.0};
}

// For a last field that would print as 60 at the caller's decimals (59.9996'
// with three decimals): the text then reads one more in the field before it.
inline void carryMinute(degreesAndMinutes_t &angle)
{
    angle.minutes = 0.0;
    angle.degrees += 1.0;
}

inline void carrySecond(degreesMinutesAndSeconds_t &angle)
{
    angle.seconds = 0.0;
    angle.minutes += 1.0;
    if (angle.minutes >= 60.0) {
        angle.minutes -= 60.0;
        angle.degrees += 1.0;
    }
}

// Degrees from degrees, minutes and seconds that all have the same sign.
inline double joinDegrees(double degrees, double minutes, double seconds = 0.0)
{
    return degrees + minutes / 60.0 + seconds / 3600.0;
}

// How a receiver writes the size of a latitude ("ddmm.mmm") or a longitude
// ("dddmm.mmm"): exactly the degree digits and two minute digits before the
// decimal point, and at most the axis's limit. A receiver without a fix may
// fill the field with a placeholder ("36000.0000" as a latitude, or a
// longitude without its leading zero) that a plain scan would read.
struct receiverAngleFormat_t {
    unsigned degreeDigits;
    double limitDegrees;
    constexpr unsigned integerDigits() const { return degreeDigits + 2; }
};
constexpr receiverAngleFormat_t ReceiverLatitude{2, 90.0};
constexpr receiverAngleFormat_t ReceiverLongitude{3, 180.0};

// Whole degrees and decimal minutes as a receiver writes them (ddmm.mmm):
// true when the minutes are below 60 and the angle is at most `limit`
// degrees (90 for a latitude, 180 for a longitude).
inline bool isDegreesMinutesWithin(unsigned degrees, double minutes, double limit)
{
    return minutes >= 0.0 && minutes < 60.0 && joinDegrees(degrees, minutes) <= limit;
}

} // namespace zorvcommon
