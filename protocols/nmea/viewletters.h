#pragma once

#include "protocols/nmea/decoder.h"

#include <cstring>

// Letter tokens of the views: a token of exactly one of the listed letters
// reads as that letter's position in the list.
namespace zorvnmea::letters
{

constexpr const char *STATUS = "VA";            // void 0, active 1
constexpr const char *POSITION_MODE = "ADEMSN"; // autonomous ... not valid
constexpr const char *VTG_MODE = "ADE";
constexpr const char *AV = "AV";             // alarm condition and acknowledgement
constexpr const char *WIND_REFERENCE = "RT"; // relative 0, true 1
constexpr const char *RPM_SOURCE = "ES";     // engine 0, shaft 1

template <typename Enum> bool pick(const decoder_t &decoder, unsigned index, const char *letters, Enum &out)
{
    char letter = 0;
    const char *hit = decoder.value(letter, index) ? std::strchr(letters, letter) : nullptr;
    if (!hit || letter == '\0')
        return false;
    out = static_cast<Enum>(hit - letters);
    return true;
}

} // namespace zorvnmea::letters
