#pragma once

namespace starfire
{

// The three kinds of unit that share one receiver stream.
enum msg_type_t : unsigned {
    DIAG_MSG = 0, // "$x" binary diagnostic frame
    NMEA_MSG = 1, // text sentence, "$G..." or "$P..."
    RTCM_MSG = 2, // a run of correction bytes 0x40 to 0x7F
};

// One unit cut off the front of a caller's buffer. Nothing is copied: data()
// points into that buffer and is valid only while the caller keeps the bytes.
class msg_t
{
public:
    static constexpr unsigned char STX = '$';
    static constexpr unsigned char RTCM_BYTE_MASK = 0xC0;
    static constexpr unsigned char RTCM_DATA_BYTE = 0x40;
    // No unit is longer: a sentence candidate without its LF within this many
    // bytes is dropped instead of holding the stream.
    static constexpr unsigned MAX_MSG_SIZE = 256;

    msg_t() = default;
    // A copy of *other, or an empty unit when other is null.
    explicit msg_t(const msg_t *other);

    // Cuts one unit off the front of `buf` and returns the number of bytes to
    // drop from the front, or 0 when more bytes are needed to decide. After a
    // positive result valid() tells whether those bytes were a unit or
    // skipped garbage. Callers loop until 0, keep the rest and append.
    unsigned decode(const unsigned char *buf, unsigned len);

    bool valid() const { return valid_; }
    unsigned size() const { return size_; }
    msg_type_t msg_type() const { return msg_type_; }
    const unsigned char *data() const { return data_; }

    static bool is_rtcm_byte(unsigned char byte) { return (byte & RTCM_BYTE_MASK) == RTCM_DATA_BYTE; }

private:
    bool valid_ = false;
    unsigned size_ = 0;
    msg_type_t msg_type_ = DIAG_MSG;
    const unsigned char *data_ = nullptr;
};

} // namespace starfire
