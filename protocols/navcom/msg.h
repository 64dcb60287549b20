#pragma once

#include <cstdint>

namespace nct2000d
{

// Told about frames that decode() rejects; the library's user implements it.
class decode_failures_handler_t
{
public:
    virtual ~decode_failures_handler_t();
    virtual void checksum_error(unsigned char computed, unsigned char received) = 0;
    virtual void length_error(unsigned char id, unsigned length) = 0;
    virtual void content_error(unsigned char id, unsigned length) = 0;
};

// One frame 02 99 66 id L(16) payload checksum 03, held by reference into the
// caller's buffer. Views derive from it and read their fields on demand; every
// read goes through the bounded helpers below, so a frame shorter than a
// field reads 0 instead of running past the caller's buffer.
class msg_t
{
public:
    static const double D2R;
    static const double POW2N10, POW2N11, POW2N15, POW2N19, POW2N20, POW2N21, POW2N23, POW2N29, POW2N31,
        POW2N33, POW2N38, POW2N43, POW2N55;
    static const double PI2N19, PI2N23, PI2N31, PI2N38, PI2N43;

    msg_t() = default;
    explicit msg_t(const msg_t *other);
    msg_t(const msg_t &) = default;
    msg_t &operator=(const msg_t &) = default;
    virtual ~msg_t() = default;

    // Examines [p, p + n) and returns how many bytes the caller should drop:
    // 0 = wait for more, positive with valid() = a frame, otherwise garbage.
    unsigned decode(const unsigned char *p, unsigned n);

    bool valid() const { return m_valid; }
    const unsigned char *msg_data() const { return m_data; }
    unsigned size() const { return m_size; }

    unsigned char stx() const { return u8(0); }
    unsigned char preamble1() const { return u8(1); }
    unsigned char preamble2() const { return u8(2); }
    unsigned char command() const { return u8(3); }
    std::uint16_t msg_len() const { return u16(4); }
    unsigned char cksum() const { return trailer(2); }
    unsigned char etx() const { return trailer(1); }

    void register_df_handler(decode_failures_handler_t *handler) { m_handler = handler; }

protected:
    // Bounded little-endian reads at frame offsets; 0 when the field is not
    // wholly inside the frame before its checksum.
    bool inside(unsigned offset, unsigned width) const;
    std::uint8_t u8(unsigned offset) const;
    std::uint16_t u16(unsigned offset) const;
    std::int16_t s16(unsigned offset) const;
    std::uint32_t u24(unsigned offset) const;
    std::int32_t s24(unsigned offset) const;
    std::uint32_t u32(unsigned offset) const;
    std::int32_t s32(unsigned offset) const;
    std::int8_t s8(unsigned offset) const { return static_cast<std::int8_t>(u8(offset)); }
    float f32(unsigned offset) const;
    double f64(unsigned offset) const;
    bool bit(unsigned offset, unsigned bitIndex) const { return (u8(offset) >> bitIndex) & 1u; }
    // Address of [offset, offset + width) or null when it is not inside.
    const unsigned char *block(unsigned offset, unsigned width) const;
    // Number of blocks of blockSize after a fixed head, from L; 0 when L is
    // smaller than the head (no unsigned wrap-around).
    unsigned count_from_length(unsigned head, unsigned blockSize) const;
    // Bytes of the frame from offset up to the checksum; 0 when none.
    unsigned length_from(unsigned offset) const;

private:
    unsigned char trailer(unsigned fromEnd) const;

    bool m_valid = false;
    std::uint32_t m_size = 0;
    const unsigned char *m_data = nullptr;
    decode_failures_handler_t *m_handler = nullptr;
};

// Unix time (UTC, no leap seconds) of a GPS week and seconds into it; the
// same in any process time zone.
double gps_time(unsigned week, double seconds);

} // namespace nct2000d
