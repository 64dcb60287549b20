#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"

#include <cstdint>

namespace yorra
{

// Raw correction and measurement blocks, and the correction service's
// almanac notices. The views expose the counts and the raw data; the caller
// decodes the blocks.

// ECHODGPSB: a correction message as the receiver received it.
class msg_echo_dgps_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_echo_dgps_b_t, bin_msg_t)

public:
    bool is_valid() const { return bin_len() >= 1; }
    std::uint8_t corr_type() const { return bin_body()[0]; }
    const unsigned char *corr_body() const { return bin_body() + 1; }
    unsigned corr_body_len() const { return bin_len() - 1; }
};

// PACKB: corrections packed for a port.
class msg_packb_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_packb_t, bin_msg_t)

public:
    bool is_valid() const { return bin_len() >= 2; }
    std::uint8_t corr_type() const { return bin_body()[0]; }
    std::uint8_t port() const { return bin_body()[1]; }
    const unsigned char *payload() const { return bin_body() + 2; }
    unsigned payload_len() const { return bin_len() - 2; }
};

// The measurement blocks: a count of satellite blocks, and the scales of the
// values inside them.
class meas_msg_t : public bin_msg_t
{
public:
    static constexpr double COARSE_RANGE_SCALE = 100.0;
    static constexpr double COARSE_DOPPLER_SCALE = 10.0;
    static constexpr double DELTA_RANGE_SCALE = 0.01;
    static constexpr double DELTA_PHASE_SCALE = 0x1p-8;
    static constexpr double DELTA_DOPPLER_SCALE = 0.005;

    meas_msg_t() = default;
    meas_msg_t(const msg_t &msg) : bin_msg_t(msg) {}

    bool is_valid() const { return bin_len() >= 1; }
    unsigned num_sat_blocks() const { return bin_body()[0]; }
};

// MEAS1B and MEAS3B: raw measurements, two block layouts.
class msg_meas1b_t : public meas_msg_t
{
    YORRA_MESSAGE(msg_meas1b_t, meas_msg_t)
};

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
class msg_meas3b_t : public meas_msg_t
{
    YORRA_MESSAGE(msg_meas3b_t, meas_msg_t)
};

// NEWSFALMREADYB: a new correction-service almanac has arrived. The set
// numbers and entry counts read 0 when the payload ends before them.
class msg_new_sf_alm_ready_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_new_sf_alm_ready_b_t, bin_msg_t)

public:
    bool is_valid() const { return bin_len() >= 1; }
    bool new_almanac_received() const { return bin_body()[0] != 0; }
    // False for an empty payload.
    bool get_new_alm_ready(bool &ready) const;
    std::uint8_t new_almanac_set_number() const { return byteAt(1); }
    std::uint8_t new_almanac_number_of_entries() const { return byteAt(2); }
    std::uint8_t current_almanac_set_number() const { return byteAt(3); }
    std::uint8_t current_almanac_number_of_entries() const { return byteAt(4); }

private:
    std::uint8_t byteAt(unsigned offset) const { return offset < bin_len() ? bin_body()[offset] : 0; }
};
#endif

// POINTRADIUSDATAB: the blocks of the geofence's points and radii.
class msg_point_radius_data_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_point_radius_data_b_t, bin_msg_t)

public:
    bool is_valid() const { return bin_len() >= 2; }
    std::uint8_t num_blocks() const { return bin_body()[0]; }
    std::uint8_t reserved1() const { return bin_body()[1]; }
};

// STARFIREALM1B: one set of the correction service's almanac.
class msg_starfire_alm1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_starfire_alm1b_t, bin_msg_t)

public:
    bool is_valid() const { return bin_len() >= 1; }
    std::uint8_t set_number() const { return bin_body()[0]; }
};

} // namespace yorra
