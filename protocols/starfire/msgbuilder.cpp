/*
 * Assembles outgoing frames in a private vector and copies them to the caller in one step. A
 * build() runs start(), lets the derived class append its body through the encode functions, adds
 * the checksum and line end, and leaves the verdict to finish(). A failure only sets a flag, so
 * composing runs on and finish() alone decides whether anything is delivered.
 */
#include "protocols/starfire/msgbuilder.h"

#include "protocols/starfire/diagmsg.h"

#include <charconv>
#include <cstring>

namespace starfire
{

namespace
{
// Room for the formatted number and the NUL that closes its field.
constexpr unsigned NUMBER_FIELD_SIZE = 16;
} // namespace

msg_builder_t::~msg_builder_t() = default;

void msg_builder_t::encode(const void *bytes, unsigned count)
{
    const auto *p = static_cast<const unsigned char *>(bytes);
    // The source must not point into frame_ itself, because the insertion may move the vector's
    // storage.
    frame_.insert(frame_.end(), p, p + count);
}

void msg_builder_t::encode(const char *text)
{
    encode(text, static_cast<unsigned>(std::strlen(text)));
}

void msg_builder_t::start(unsigned char *out, unsigned capacity)
{
    out_ = out;
    // A null buffer gets capacity 0, so finish() rejects any frame for it before reaching the
    // copy.
    capacity_ = out ? capacity : 0;
    frame_.clear();
    failed_ = false;
}

unsigned msg_builder_t::finish()
{
    if (failed_ || frame_.empty() || frame_.size() > capacity_)
        return 0;
    std::memcpy(out_, frame_.data(), frame_.size());
    return length();
}

unsigned diag_msg_builder_t::build(unsigned char *out, unsigned capacity)
{
    start(out, capacity);
    // The two zeros keep places for the message id and the length, which are known only after
    // buildBody() has run.
    const unsigned char head[] = {diag_msg_t::STX,   diag_msg_t::STX_1, 0, 0,
                                  diag_msg_t::STX_4, diag_msg_t::STX_5};
    encode(head, sizeof head);
    const unsigned id = buildBody();
    // The 4 counts the tail still to come: two CRC bytes, CR and LF.
    const unsigned total = length() + 4;
    if (total >= diag_msg_t::MAX_MSG_SIZE) {
        fail();
        return finish();
    }
    frame()[diag_msg_t::MSG_ID_OFFSET] = static_cast<unsigned char>(id & 0xFF);
    frame()[diag_msg_t::MSG_LEN_OFFSET] = static_cast<unsigned char>(total);
    // The CRC covers the id and length, so both must be stored first. It is sent low byte first.
    const unsigned crc = diag_msg_t::calc_crc(frame(), length());
    const unsigned char tail[] = {static_cast<unsigned char>(crc & 0xFF),
                                  static_cast<unsigned char>(crc >> 8), '\r', '\n'};
    encode(tail, sizeof tail);
    return finish();
}

unsigned nmea_msg_builder_t::build(unsigned char *out, unsigned capacity)
{
    start(out, capacity);
    buildBody();
    unsigned char sum = 0;
    // Starts at 1 to leave out the "$"; the "*" is not in the frame yet. A body of "$AB" gives
    // 0x41 ^ 0x42 = 0x03, sent as "*03".
    for (unsigned i = 1; i < length(); ++i)
        sum ^= frame()[i];
    static const char digits[] = "0123456789ABCDEF";
    const char tail[] = {'*', digits[sum >> 4], digits[sum & 0x0F], '\r', '\n'};
    encode(tail, sizeof tail);
    return finish();
}

void nmea_msg_builder_t::encode_unsigned(unsigned value)
{
    char text[NUMBER_FIELD_SIZE - 1];
    const auto result = std::to_chars(text, text + sizeof text, value);
    if (result.ec != std::errc())
        return fail();
    encode(text, static_cast<unsigned>(result.ptr - text));
}

void nmea_msg_builder_t::encode_fixed(double value, int decimals)
{
    // to_chars writes what printf writes in the C locale, without consulting any locale.
    char text[NUMBER_FIELD_SIZE - 1];
    // With two decimals, 1234.5 becomes "1234.50", and a positive value may have up to 12 digits
    // before the point.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return fail();
    encode(text, static_cast<unsigned>(result.ptr - text));
}

void nmea_msg_builder_t::encode_on_off(bool on)
{
    encode(on ? "ON" : "OFF");
}

void nmea_msg_builder_t::encode_choice(unsigned value, const char *const *texts, unsigned count)
{
    // A null entry marks a value inside the table's range that has no text.
    if (value >= count || !texts[value])
        return fail();
    encode(texts[value]);
}

} // namespace starfire
