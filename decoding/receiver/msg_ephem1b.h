#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"
#include "decoding/receiver/receivertypes.h"

#include <cstdint>

namespace yorra
{

// EPHEM1B: the broadcast ephemeris of one satellite. The first payload byte
// names the constellation; the rest, starting with the satellite's number, is
// read through the nested view of that constellation, each valid only when
// the payload is long enough for it.
class msg_ephem1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_ephem1b_t, bin_msg_t)

public:
    // False for an empty payload.
    bool get_constellation(constel_t &constellation) const;

    class ephem_view_t;
    class gps_ephem_t;
    class glonass_ephem_t;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    class galileo_ephem_t;
    class beidou_ephem_t;
#endif
    class sbas_ephem_t;
};

// The part of the payload after the constellation byte, when the payload holds
// at least the constellation's minimum length.
class msg_ephem1b_t::ephem_view_t
{
public:
    bool is_valid() const { return buf_ != nullptr; }
    const unsigned char *buf() const { return buf_; }
    unsigned len() const { return len_; }
    std::uint8_t prn() const { return buf_[0]; }

protected:
    ephem_view_t(const msg_ephem1b_t &msg, unsigned minPayloadLen);

private:
    const unsigned char *buf_ = nullptr;
    unsigned len_ = 0;
};

// The GPS ephemeris: after the satellite's number, subframes 1 to 3 as
// transmitted, without parity: words 3 to 10, three bytes each, most
// significant byte first. Angles are in radians, times in seconds.
class msg_ephem1b_t::gps_ephem_t : public ephem_view_t
{
public:
    static constexpr unsigned MIN_PAYLOAD_LEN = 74;
    static constexpr unsigned SUBFRAME_LEN = 24;

    explicit gps_ephem_t(const msg_ephem1b_t &msg) : ephem_view_t(msg, MIN_PAYLOAD_LEN) {}

    // Subframe i + 1 for i from 0 to 2, else null.
    const unsigned char *subframe(unsigned i) const;
    // Word w (3 to 10) of subframe sf (1 to 3), else null.
    const unsigned char *word(unsigned sf, unsigned w) const;

    // Subframe 1: clock and health.
    unsigned sub1_l2_codes() const;
    bool sub1_ca_on_l2() const;
    bool sub1_p_on_l2() const;
    unsigned sub1_ura_index() const;
    // Metres; 0 for index 15 (no accuracy prediction).
    double sub1_ura() const;
    unsigned sub1_sv_health() const;
    unsigned sub1_iodc() const;
    unsigned sub1_iode() const;
    bool sub1_l2_pdata_flag() const;
    double sub1_tgd() const;
    double sub1_toc() const;
    double sub1_af2() const;
    double sub1_af1() const;
    double sub1_af0() const;

    // Subframe 2: orbit, first part.
    unsigned sub2_iode() const;
    double sub2_crs() const;
    double sub2_delta_n() const;
    double sub2_m0() const;
    double sub2_cuc() const;
    double sub2_e() const;
    double sub2_cus() const;
    double sub2_sqroot_a() const;
    double sub2_toe() const;
    bool sub2_fit_interval_flag() const;

    // Subframe 3: orbit, second part.
    double sub3_cic() const;
    double sub3_omega0() const;
    double sub3_cis() const;
    double sub3_i0() const;
    double sub3_crc() const;
    double sub3_omega() const;
    double sub3_omega_dot() const;
    unsigned sub3_iode() const;
    double sub3_i_dot() const;
};

// The other constellations' ephemerides are passed on undecoded.
class msg_ephem1b_t::glonass_ephem_t : public ephem_view_t
{
public:
    static constexpr unsigned MIN_PAYLOAD_LEN = 50;
    explicit glonass_ephem_t(const msg_ephem1b_t &msg) : ephem_view_t(msg, MIN_PAYLOAD_LEN) {}
};

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
class msg_ephem1b_t::galileo_ephem_t : public ephem_view_t
{
public:
    static constexpr unsigned MIN_PAYLOAD_LEN = 34;
    explicit galileo_ephem_t(const msg_ephem1b_t &msg) : ephem_view_t(msg, MIN_PAYLOAD_LEN) {}
};

class msg_ephem1b_t::beidou_ephem_t : public ephem_view_t
{
public:
    static constexpr unsigned MIN_PAYLOAD_LEN = 34;
    explicit beidou_ephem_t(const msg_ephem1b_t &msg) : ephem_view_t(msg, MIN_PAYLOAD_LEN) {}
};
#endif

class msg_ephem1b_t::sbas_ephem_t : public ephem_view_t
{
public:
    static constexpr unsigned MIN_PAYLOAD_LEN = 34;
    explicit sbas_ephem_t(const msg_ephem1b_t &msg) : ephem_view_t(msg, MIN_PAYLOAD_LEN) {}
};

} // namespace yorra
