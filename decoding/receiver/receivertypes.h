#pragma once

#include "decoding/receiver/receivermodel.h"

#include <cstdint>

// Codes that binary messages carry. The receiver defines their values; the
// decoder passes them on without interpreting them, so the enumerations name
// only the values that the decoder's users rely on.
namespace yorra
{

// Time quality of a binary message's header (4 bits).
enum time_qual_t : std::uint8_t {};

// Navigation mode and source of a position (4 bits each), and why no position was computed.
enum nav_mode_t : std::uint8_t {};
enum nav_source_t : std::uint8_t {};
enum failure_code_t : std::uint8_t {};

// Channel status: how the receiver started, the state of its position, and
// the tracking state of the correction satellite.
enum start_type_t : std::uint8_t {};
enum pos_status_t : std::uint8_t {};
enum tracking_status_t : std::uint8_t {};

// The constellation an almanac or ephemeris belongs to.
enum constel_t : std::uint8_t {
    CONSTEL_GPS = 0,
};

// One bit per constellation in the satellite-use list of a position.
enum constel_mask_t : std::uint8_t {
    CONSTEL_MASK_GPS = 0x01,
    CONSTEL_MASK_GLONASS = 0x02,
    CONSTEL_MASK_OTHER_2 = 0x04,
    CONSTEL_MASK_OTHER_3 = 0x08,
    CONSTEL_MASK_OTHER_4 = 0x10,
};

} // namespace yorra
