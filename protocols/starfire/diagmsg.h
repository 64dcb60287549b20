#pragma once

#include "base/common/angleunits.h"
#include "protocols/starfire/msg.h"

namespace starfire
{

// A "$x" diagnostic frame: "$", "x", id, total length L (10 to 255), "x",
// "$", the body, the CRC-16/CCITT-FALSE of bytes 0 to L - 5 (low byte
// first), CR, LF. Base of the views of the frames, which read their fields
// in place through the typed readers below.
class diag_msg_t
{
public:
    static constexpr unsigned char STX = '$';
    static constexpr unsigned char STX_1 = 'x';
    static constexpr unsigned char STX_4 = 'x';
    static constexpr unsigned char STX_5 = '$';
    static constexpr unsigned STX_OFFSET = 0;
    static constexpr unsigned STX_1_OFFSET = 1;
    static constexpr unsigned MSG_ID_OFFSET = 2;
    static constexpr unsigned MSG_LEN_OFFSET = 3;
    static constexpr unsigned STX_4_OFFSET = 4;
    static constexpr unsigned STX_5_OFFSET = 5;
    static constexpr unsigned ENVELOPE_SIZE = 10;
    static constexpr unsigned MAX_MSG_SIZE = 256;

    // The receiver's own codes, passed on unchanged; the frames carry them as
    // single bytes and this library gives them no meaning of its own.
    enum nav_mode_t : unsigned char {};
    enum gps_quality_t : unsigned char {};
    enum gps_receiver_type_t : unsigned char {};

    diag_msg_t() = default;
    // A view of *msg (copied), or of nothing when msg is null.
    explicit diag_msg_t(const msg_t *msg) : msg_(msg) {}

    const msg_t &msg() const { return msg_; }

    // The frame length L, 0 when more bytes are needed, -1 when the front of
    // the buffer is not a valid frame.
    static int decode(const unsigned char *buf, unsigned len);
    // CRC-16/CCITT-FALSE: polynomial 0x1021, start 0xFFFF, no reflection, no final XOR.
    static unsigned calc_crc(const unsigned char *bytes, unsigned count);

    // Bytes 2 and 3 and the CRC of the frame; 0 for a unit too short to hold them.
    unsigned msg_id() const;
    unsigned msg_len() const;
    unsigned crc() const;

protected:
    // Unix seconds UTC of a week number and seconds into that week on the
    // UTC scale, counted from 1980-01-06 00:00:00 (no leap seconds added).
    static double tstamp(unsigned week, double seconds);

    // Body fields at their offset from the "$". A field that does not lie
    // wholly in the body (before the CRC) reads 0, false or null, so a short
    // or foreign frame can never make a view read past it.
    unsigned read_u8(unsigned offset) const;
    bool read_flag(unsigned offset) const;
    unsigned read_u16(unsigned offset) const;
    unsigned read_u32(unsigned offset) const;
    // Floating-point values arrive as 16-bit words, most significant word
    // first, each word least significant byte first.
    double read_f32(unsigned offset) const;
    double read_f64(unsigned offset) const;
    const char *read_text(unsigned offset, unsigned length) const;
    // Degrees in the frame as radians.
    static double radians(double degrees) { return degrees * zorvcommon::RadiansPerDegree; }

private:
    const unsigned char *field(unsigned offset, unsigned width) const;

    msg_t msg_;
};

} // namespace starfire
