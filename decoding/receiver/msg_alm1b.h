#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"
#include "decoding/receiver/receivertypes.h"

#include <cstdint>

namespace yorra
{

// ALM1B: the almanac of one constellation. The first payload byte names the
// constellation; the rest is read through the nested view of that
// constellation, each valid only when the payload is long enough for it.
class msg_alm1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_alm1b_t, bin_msg_t)

public:
    // 63 degrees, in radians.
    static constexpr double GLONASS_MEAN_INCLINATION = 1.0995574287564276;
    // Seconds.
    static constexpr double GLONASS_MEAN_DRACONIAN = 43200.0;

    // False for an empty payload.
    bool get_constellation(constel_t &constellation) const;

    class alm_view_t;
    class gps_alm_t;
    class glonass_alm_t;
    class counted_alm_t;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    class galileo_alm_t;
    class beidou_alm_t;
#endif
    class sbas_alm_t;
};

// The part of the payload after the constellation byte, when the payload
// holds at least the constellation's minimum length.
class msg_alm1b_t::alm_view_t
{
public:
    bool is_valid() const { return buf_ != nullptr; }
    const unsigned char *buf() const { return buf_; }

protected:
    alm_view_t(const msg_alm1b_t &msg, unsigned minPayloadLen);

    const unsigned char *buf_ = nullptr;
};

// The GPS almanac: its times, 32 almanac pages and the ionosphere/UTC page.
// Each page is a navigation subframe page without parity: words 3 to 10, three
// bytes each, most significant byte first.
class msg_alm1b_t::gps_alm_t : public alm_view_t
{
public:
    static constexpr unsigned MIN_PAYLOAD_LEN = 854;
    static constexpr unsigned PAGE_LEN = 24;
    static constexpr unsigned PAGE_COUNT = 32;
    static constexpr unsigned FIRST_PAGE_OFFSET = 13;
    static constexpr unsigned IONO_UTC_PAGE_OFFSET = 805;
    // Added to the inclination offset of an almanac page.
    static constexpr double RADIAN_DOT3 = 0.3 * msg_t::PI;

    class sf_t;
    class alm_t;
    class iono_utc_t;

    explicit gps_alm_t(const msg_alm1b_t &msg);

    const unsigned char *bin_body() const { return buf_; }
    unsigned short gps_week() const;
    double gps_week_sec() const;
    unsigned short alm_ref_week() const;
    std::uint32_t alm_ref_week_sec() const;
    std::uint8_t source_prn() const;
};

// One page: word(i) for i from 3 to 10.
class msg_alm1b_t::gps_alm_t::sf_t
{
public:
    explicit sf_t(const unsigned char *page) : page_(page) {}
    // The word's three bytes, or null for a word outside 3 to 10.
    const unsigned char *word(unsigned i) const;

private:
    const unsigned char *page_;
};

// Walks the 32 almanac pages; no page is current before begin(). Angles are
// in radians, times in seconds.
class msg_alm1b_t::gps_alm_t::alm_t
{
public:
    explicit alm_t(const gps_alm_t &alm) : buf_(alm.buf()) {}

    void begin();
    void next();
    bool is_valid() const { return page_ != nullptr; }

    std::uint8_t get_sat_id() const;
    double eccentricity() const;
    // Almanac reference time of week.
    double gps_week_sec() const;
    double i0() const;
    double omega_dot() const;
    std::uint8_t health() const;
    double sqrt_a() const;
    double omega0() const;
    double arg_perigee() const;
    double mean_anomaly() const;
    double af0() const;
    double af1() const;

private:
    void take(int index);

    const unsigned char *buf_;
    const unsigned char *page_ = nullptr;
    int index_ = -1;
};

// The leap-second parameters of the ionosphere/UTC page.
class msg_alm1b_t::gps_alm_t::iono_utc_t
{
public:
    explicit iono_utc_t(const gps_alm_t &alm);

    bool is_valid() const { return page_ != nullptr; }
    unsigned int leap_seconds() const { return page_[18]; }
    unsigned int future_ls_gps_week() const { return page_[19]; }
    unsigned int future_ls_weekday() const { return page_[20]; }
    unsigned int future_leap_seconds() const { return page_[21]; }

private:
    const unsigned char *page_ = nullptr;
};

// The GLONASS almanac: navigation strings as three little-endian 32-bit words
// (string bits 84-53, 52-21 and 20-1). String 5 comes first, then 24 almanacs
// of two strings each.
class msg_alm1b_t::glonass_alm_t : public alm_view_t
{
public:
    static constexpr unsigned MIN_PAYLOAD_LEN = 601;
    static constexpr unsigned ALMANAC_COUNT = 24;
    static constexpr unsigned STRING_LEN = 12;
    static constexpr unsigned FIRST_ALMANAC_OFFSET = 24;

    class alm_t;

    explicit glonass_alm_t(const msg_alm1b_t &msg);

    // Day number within the four-year interval, and that interval.
    unsigned Na() const;
    unsigned N4() const;
};

// Walks the 24 GLONASS almanacs, starting on the first. Sign-and-magnitude
// values; angles in radians (semicircles times pi), times in seconds.
class msg_alm1b_t::glonass_alm_t::alm_t
{
public:
    explicit alm_t(const glonass_alm_t &alm);

    void begin();
    void next();
    bool is_valid() const { return buf_ != nullptr && index_ < ALMANAC_COUNT; }
    unsigned sat_id() const { return index_ + 1; }

    bool C() const;
    unsigned M() const;
    unsigned n() const;
    double tau() const;
    double lambda() const;
    double delta_i() const;
    double i() const;
    double epsilon() const;
    double omega() const;
    double t_lambda() const;
    double delta_T() const;
    double T() const;
    double dot_delta_T() const;
    unsigned H() const;
    bool ln() const;
    bool healthy() const;

protected:
    // Copies the six words of the current almanac.
    void set_strings();

private:
    const unsigned char *buf_;
    unsigned index_ = 0;
    std::uint32_t words_[6] = {};
};

// An almanac whose entries are not decoded: its iterator counts the 24
// entries, each healthy, numbered from 1.
class msg_alm1b_t::counted_alm_t : public alm_view_t
{
public:
    static constexpr unsigned MIN_PAYLOAD_LEN = 601;
    static constexpr unsigned ALMANAC_COUNT = 24;

    class alm_t
    {
    public:
        explicit alm_t(const counted_alm_t &alm) : valid_(alm.is_valid()) {}

        void begin() { index_ = 0; }
        void next()
        {
            if (index_ < ALMANAC_COUNT)
                ++index_;
        }
        bool is_valid() const { return valid_ && index_ < ALMANAC_COUNT; }
        unsigned sat_id() const { return index_ + 1; }
        bool healthy() const { return true; }

    private:
        bool valid_;
        unsigned index_ = 0;
    };

    explicit counted_alm_t(const msg_alm1b_t &msg) : alm_view_t(msg, MIN_PAYLOAD_LEN) {}
};

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
class msg_alm1b_t::galileo_alm_t : public counted_alm_t
{
public:
    using counted_alm_t::counted_alm_t;
};

class msg_alm1b_t::beidou_alm_t : public counted_alm_t
{
public:
    using counted_alm_t::counted_alm_t;
};
#endif

// The SBAS almanac: a count, then entries of 22 bytes.
class msg_alm1b_t::sbas_alm_t : public alm_view_t
{
public:
    static constexpr unsigned MIN_PAYLOAD_LEN = 2;
    static constexpr unsigned ENTRY_LEN = 22;

    class alm_t;

    explicit sbas_alm_t(const msg_alm1b_t &msg);

    // Bytes of the buffer (the payload after the constellation byte).
    unsigned len() const { return len_; }
    unsigned num_alms() const { return buf_ ? buf_[0] : 0; }

private:
    unsigned len_ = 0;
};

// Walks the entries that the count announces and the buffer holds.
class msg_alm1b_t::sbas_alm_t::alm_t
{
public:
    explicit alm_t(const sbas_alm_t &alm);

    void begin();
    void next();
    bool is_valid() const { return entry_ != nullptr; }
    std::uint8_t sat_id() const { return entry_[0]; }
    std::uint8_t health() const { return entry_[1] & 0x06; }

protected:
    // Points at the entry of the current count, if the message holds it.
    void set_buf();

private:
    const unsigned char *buf_;
    unsigned len_;
    unsigned num_alms_;
    unsigned count_ = 0;
    const unsigned char *entry_ = nullptr;
};

} // namespace yorra
