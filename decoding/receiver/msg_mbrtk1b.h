/*
 * Declares the typed view of an MBRTK1B payload. The inline flag and mode getters unpack the
 * single byte returned by status(), while the other getters are defined out of line and read their
 * own offsets. They rely on is_valid() having accepted the length.
 */
#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"

#include <cstdint>

namespace yorra
{

// MBRTK1B: heading and baseline of moving-base RTK, the base being the other
// antenna or receiver. Values are returned as the receiver stores them.
class msg_mbrtk1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_mbrtk1b_t, bin_msg_t)

public:
    static constexpr unsigned MIN_PAYLOAD_LEN = 49;

    bool is_valid() const { return bin_len() >= MIN_PAYLOAD_LEN; }

    std::uint32_t tow() const;
    std::uint16_t station_id() const;
    std::uint8_t status() const;
    // For a status of 0xB5 the byte splits into valid, not 3D, mbrtk_mode 3, nav_mode 2 and fixed;
    // the five getters together cover its eight bits without overlap.
    bool is_mbrtk_valid() const { return (status() & 0x80) != 0; }
    bool is_3d() const { return (status() & 0x40) != 0; }
    unsigned mbrtk_mode() const { return (status() >> 4) & 0x03; }
    unsigned nav_mode() const { return (status() >> 1) & 0x07; }
    bool is_fixed() const { return (status() & 0x01) != 0; }
    float heading() const;
    float heading_rms() const;
    float baseline_north() const;
    float baseline_east() const;
    float baseline_up() const;
    std::uint16_t baseline_rms_north() const;
    std::uint16_t baseline_rms_east() const;
    std::uint16_t baseline_rms_up() const;
    float baseline_vel_north() const;
    float baseline_vel_east() const;
    float baseline_vel_up() const;
    std::uint16_t rtk_latency() const;
    std::uint16_t base_delta_pos_latency() const;
};

} // namespace yorra
