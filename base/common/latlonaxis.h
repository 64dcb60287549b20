#pragma once

namespace zorvcommon
{

// What tells latitude and longitude texts apart.
struct latLonAxis_t {
    unsigned degreeDigits; // digits of the degree field in fixed-width text
    double lowest;         // degrees
    double highest;        // degrees
    char positiveLetter;
    char negativeLetter;

    static latLonAxis_t latitude() { return {2, -90.0, 90.0, 'N', 'S'}; }
    static latLonAxis_t longitude() { return {3, -180.0, 180.0, 'E', 'W'}; }
};

} // namespace zorvcommon
