#pragma once

#include "base/common/latlonaxis.h"

#include <memory>
#include <string>

namespace zorvcommon
{

// Reads latitudes and longitudes written in degrees, degrees and minutes, or
// degrees, minutes and seconds, with a sign or a hemisphere letter (N/S,
// E/W), and gives them in radians. The degree sign is the Latin-1 byte 0xB0,
// minutes are marked with "'" and seconds with '"'.
class latLonParser_t
{
public:
    using parserContext_t = latLonAxis_t;

    enum parseFormat_t {
        AUTOMATIC = 0,               // the notation that reads the most text
        DECIMAL_DEGREES = 1,         // 45.5, 45.5°
        FIXED_DDMM = 2,              // 4530.500 (as in NMEA; longitude 3 degree digits)
        FIXED_DDMMSS = 3,            // 453030.5
        DEGREES_DECIMAL_MINUTES = 4, // 45 30.5, 45°30.5'
        DEGREES_MINUTES_SECONDS = 5, // 45 30 30.5, 45°30'30.5"
    };

    latLonParser_t(); // automatic format
    latLonParser_t(const latLonParser_t &other);
    latLonParser_t &operator=(const latLonParser_t &other);
    ~latLonParser_t();

    void parseFormat(parseFormat_t format);

    // The characters used (leading blanks and the hemisphere letter
    // included) and the value; or -1 with `radians` untouched.
    int parseLatitude(const std::string &text, double &radians) const;
    int parseLongitude(const std::string &text, double &radians) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon
