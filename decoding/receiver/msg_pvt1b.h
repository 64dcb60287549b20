#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"
#include "decoding/receiver/receivertypes.h"

#include <cstdint>

namespace yorra
{

// PVT1B: position, velocity and time. Angles are returned in radians, lengths
// in metres, speeds in metres per second. Test is_valid() before the getters.
class msg_pvt1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_pvt1b_t, bin_msg_t)

public:
    // 2^-15 arc-second in degrees.
    static const double LAT_LON_SCALE;
    static constexpr double ELL_HEIGHT_SCALE = 0.001;
    static constexpr double GEOID_SEP_SCALE = msg_t::POW2N10;
    static constexpr double POS_STDDEV_SCALE = msg_t::POW2N10;
    static constexpr double PDOP_SCALE = 0.1;
    static constexpr double VELOCITY_SCALE = msg_t::POW2N10;
    static constexpr double MAX_CORR_AGE_SCALE = 0.1;
    static constexpr double FOM_SCALE = 0.01;
    static constexpr double SET_DELTA_SCALE = 0.001;

    // Payload bytes before the satellite-use entries.
    static constexpr unsigned MIN_PAYLOAD_LEN = 50;
    // One satellite-use entry: satellites used in the position, then in the velocity.
    static constexpr unsigned SAT_USE_ENTRY_LEN = 8;

    class sat_use_iter_t;

    bool is_valid() const;

    // The status byte and its bits.
    std::uint8_t nav_status() const;
    bool is_nav_valid() const;
    bool is_set_applied() const;
    bool is_nav_3d() const;
    bool is_dual_freq() const;
    bool is_datum_non_default() const;
    bool is_datum_itrf() const;
    bool is_geoid_geoid99() const;
    bool is_geoid_ggm02() const;

    double latitude() const;
    double longitude() const;
    double ellipsoidal_height() const;
    double geoid_separation() const;
    double lat_stddev() const;
    double lon_stddev() const;
    double height_stddev() const;
    double pdop_north() const;
    double pdop_east() const;
    double pdop_up() const;
    double velocity_north() const;
    double velocity_east() const;
    double velocity_up() const;
    nav_mode_t nav_mode() const;
    nav_source_t nav_source() const;
    // Seconds.
    double max_corr_age() const;
    unsigned short dgps_station_id() const;
    double figure_of_merit() const;
    failure_code_t failure_code() const;
    double set_delta_north() const;
    double set_delta_east() const;
    double set_delta_up() const;

    // One bit per constellation that has a satellite-use entry.
    std::uint8_t constel_mask() const;
    // The number of bits set in the mask.
    unsigned constel_use_count() const;

    // The additional navigation status after the satellite-use entries; false
    // when the payload does not reach it.
    bool get_add_nav_status(std::uint8_t &status) const;
    static bool add_nav_doppler(std::uint8_t status) { return status & 0x01; }
    static bool add_nav_mbrtk(std::uint8_t status) { return status & 0x02; }
    static bool add_nav_sbas_geofence_broadcast(std::uint8_t status) { return status & 0x04; }
    static bool add_nav_rapid_recovery(std::uint8_t status) { return status & 0x10; }
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    static bool add_nav_autotrac_disengage(std::uint8_t status)
    {
        return status & 0x08;
    }
#else
    static bool add_nav_starfire_ambiguities(std::uint8_t status)
    {
        return status & 0x20;
    }
#endif

    // A signed 24-bit little-endian integer.
    static std::int32_t decode_s24(const unsigned char *p);

private:
    // The 36-bit angle whose high 32 bits lie at offset and whose low 4 bits
    // are the given nibble, in radians.
    double angle36(unsigned offset, unsigned lowNibble) const;
};

// Walks the satellite-use entries in the order of the mask bits (GPS first).
// The device plug-in numbers GPS satellites from 1 and GLONASS from 65.
class msg_pvt1b_t::sat_use_iter_t
{
public:
    explicit sat_use_iter_t(const msg_pvt1b_t &msg);

    // Moves to the first entry.
    void start()
    {
        bit_ = 1;
        index_ = -1;
        find_valid();
    }
    // Moves to the next entry; does nothing once exhausted.
    void next()
    {
        if (entry_) {
            bit_ <<= 1;
            find_valid();
        }
    }

    bool is_valid() const { return entry_ != nullptr; }
    constel_mask_t constel_mask() const { return static_cast<constel_mask_t>(bit_); }
    // Bit masks of the satellites used; bit 0 is the constellation's first satellite.
    std::uint32_t pos_sats() const;
    std::uint32_t vel_sats() const;

private:
    void find_valid();
    void invalidate() { entry_ = nullptr; }

    msg_pvt1b_t msg_;
    const unsigned char *entry_ = nullptr;
    int index_ = -1;
    unsigned bit_ = 1;
};

} // namespace yorra
