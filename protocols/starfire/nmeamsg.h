#pragma once

#include "protocols/starfire/msg.h"

namespace starfire
{

// A text sentence of the stream: "$" and "G" or "P", up to the first LF with
// CR before it, and an optional "*hh" XOR checksum (either case) before CR LF.
class nmea_msg_t
{
public:
    static constexpr unsigned char STX = '$';
    static constexpr unsigned STX_OFFSET = 0;
    static constexpr unsigned ENVELOPE_SIZE = 6;

    nmea_msg_t() = default;
    explicit nmea_msg_t(const msg_t *msg) : msg_(msg) {}

    const msg_t &msg() const { return msg_; }

    // The sentence length, 0 when no LF has come yet, -1 when the front of
    // the buffer is not a valid sentence (also when no LF follows within
    // msg_t::MAX_MSG_SIZE bytes).
    static int decode(const unsigned char *buf, unsigned len);

protected:
    static unsigned char calc_checksum(const unsigned char *bytes, unsigned count);
    // True for a sentence without a checksum; otherwise its digits must match.
    static bool checksum_valid(const unsigned char *sentence, unsigned length);

private:
    msg_t msg_;
};

} // namespace starfire
