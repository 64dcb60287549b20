#pragma once

#include <QString>
#include <string>

namespace quelt_common_qt
{

// Fixed underlying type: a stored format may hold any int; the functions
// below treat a value outside the list as unknown or as the default.
enum latLonFormat_t : int {
    latLonFormatDeg = 0,       // decimal degrees
    latLonFormatDegMin = 1,    // degrees and decimal minutes
    latLonFormatDegMinSec = 2, // degrees, minutes and seconds
};

struct latLonStringOptions_t {
    enum {
        HemisphereLetter = 0x1, // append N/S or E/W
        PadDegrees = 0x2,       // zero-pad the degrees to a fixed width
    };

    latLonFormat_t format = latLonFormatDegMin;
    int flags = 0;
    int decimals = -1; // decimals of the last component; negative: 8, 6 or 4 by format
};

// Configuration words "deg", "degmin", "degminsec" (exact, case-sensitive).
const std::string &latLonFormatString(const latLonFormat_t &format);
latLonFormat_t latLonFormatFromString(const std::string &word);

// The angle in degrees with the given decimals and the degree sign.
QString angleString(double radians, unsigned decimals);

QString latitudeString(double radians, const latLonStringOptions_t &options);
QString longitudeString(double radians, const latLonStringOptions_t &options);

// Degrees split into whole degrees and minutes (parts of a negative value are negative).
struct degMin_t {
    int degrees = 0;
    double minutes = 0.0;

    degMin_t() = default;
    explicit degMin_t(double value) { set(value); }
    void set(double value);
    double toDegrees() const;
};

struct degMinSec_t {
    int degrees = 0;
    int minutes = 0;
    double seconds = 0.0;

    degMinSec_t() = default;
    explicit degMinSec_t(double value) { set(value); }
    void set(double value);
    double toDegrees() const;
};

} // namespace quelt_common_qt
