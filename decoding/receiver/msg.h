#pragma once

#include "decoding/receiver/msgid.h"

#include <cstdint>
#include <string>

namespace yorra
{

class msg_client_t;

// One framed receiver message inside a caller's byte buffer. A frame begins
// with the message name in square brackets and ends with CR LF; a text frame
// carries comma-separated fields, a binary frame a length-prefixed block, and
// either may end in "*" and a CRC-16 as four hexadecimal digits (mandatory
// for binary frames). The frame is never copied: a msg_t and every view made
// from it are valid only as long as the caller's buffer.
class msg_t
{
public:
    // Longest message name between the square brackets.
    static constexpr unsigned MAX_NAME_LEN = 20;
    // Longest text frame, name and CR LF included. A known name whose CR never
    // comes would otherwise hold up the stream for ever.
    static constexpr unsigned MAX_TEXT_FRAME_LEN = 4096;

    // Scale factors used by the message views.
    static constexpr double PI = 3.141592653589793;
    static constexpr double D2R = PI / 180.0;
    static constexpr double POW2N5 = 0x1p-5;
    static constexpr double POW2N9 = 0x1p-9;
    static constexpr double POW2N10 = 0x1p-10;
    static constexpr double POW2N11 = 0x1p-11;
    static constexpr double POW2N14 = 0x1p-14;
    static constexpr double POW2N15 = 0x1p-15;
    static constexpr double POW2N18 = 0x1p-18;
    static constexpr double POW2N19 = 0x1p-19;
    static constexpr double POW2N20 = 0x1p-20;
    static constexpr double POW2N21 = 0x1p-21;
    static constexpr double POW2N23 = 0x1p-23;
    static constexpr double POW2N29 = 0x1p-29;
    static constexpr double POW2N31 = 0x1p-31;
    static constexpr double POW2N33 = 0x1p-33;
    static constexpr double POW2N38 = 0x1p-38;
    static constexpr double POW2N43 = 0x1p-43;
    static constexpr double POW2N55 = 0x1p-55;
    static constexpr double PI2N15 = PI * 0x1p-15;
    static constexpr double PI2N19 = PI * 0x1p-19;
    static constexpr double PI2N20 = PI * 0x1p-20;
    static constexpr double PI2N23 = PI * 0x1p-23;
    static constexpr double PI2N31 = PI * 0x1p-31;
    static constexpr double PI2N38 = PI * 0x1p-38;
    static constexpr double PI2N43 = PI * 0x1p-43;

    // Keywords of the text messages: switches, correction sources, ports,
    // log drives and Wi-Fi security.
    static const std::string on_str;
    static const std::string off_str;
    static const std::string enable_str;
    static const std::string disable_str;
    static const std::string corr_name_rtcm1;
    static const std::string corr_name_waas_egnos;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string corr_name_sf;
#else
    static const std::string corr_name_sfrtg;
#endif
    static const std::string port_name_com1;
    static const std::string port_name_com2;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string port_name_com3;
    static const std::string port_name_com4;
#endif
    static const std::string port_name_usb1;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string port_name_usb2;
#endif
    static const std::string port_name_eth1;
    static const std::string port_name_eth2;
    static const std::string port_name_eth3;
    static const std::string port_name_eth4;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string port_name_eth5;
    static const std::string port_name_eth6;
    static const std::string port_name_eth7;
    static const std::string port_name_eth8;
#endif
    static const std::string port_name_bt;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string port_name_user_log;
    static const std::string port_name_data_log;
    static const std::string port_name_ntripc;
    static const std::string port_name_ntrips;
#else
    static const std::string port_name_fh1;
    static const std::string port_name_fh2;
    static const std::string port_name_ntrip;
#endif
    static const std::string log_drive_a;
    static const std::string log_drive_b;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string wifi_security_open;
    static const std::string wifi_security_wpa1;
    static const std::string wifi_security_wpa2;
#endif

    msg_t() = default;

    // Frames the message at the front of p[0..len-1]. Returns the frame size
    // when a complete, intact frame was found (valid() is then true); else a
    // number of bytes that may be skipped, or 0 when more bytes are needed to
    // decide (msg_id() is then 0). maxBinaryLen limits the size of a binary
    // frame (0: no limit). Damaged frames are reported to the client, if any.
    unsigned decode(const unsigned char *p, unsigned len, unsigned maxBinaryLen, msg_client_t *client);

    msg_id_t msg_id() const
    {
        return id_;
    }
    bool valid() const
    {
        return id_ != MSG_ID_NONE;
    }

    // The frame's first byte ("[") and its size.
    const unsigned char *data() const
    {
        return data_;
    }
    unsigned size() const
    {
        return size_;
    }
    // The body: text fields, or the binary block starting with its length.
    const unsigned char *body() const
    {
        return data_ + body_offset_;
    }
    unsigned body_len() const
    {
        return body_len_;
    }

    // Reads the CRC trailer ("*" and four hexadecimal digits before CR LF).
    bool msg_crc(unsigned short &crc) const;
    // The CRC of the body.
    unsigned short compute_crc() const;
    // CRC-16/XMODEM of any byte range (0 for an empty range).
    static unsigned short crc(const unsigned char *data, unsigned len);

    // The message table's name of an id, or null.
    static const std::string *id_to_name(msg_id_t id);
    // The id of a name in any case, or 0.
    static msg_id_t name_to_id(const std::string &name);

private:
    // The steps after the name was found in the message table: each returns
    // the frame size and sets the id, or returns a skip or 0 with the id 0.
    unsigned decodeText(unsigned len, msg_id_t id, const std::string &name, msg_client_t *client);
    unsigned decodeBinary(unsigned len, unsigned maxBinaryLen, msg_id_t id, const std::string &name,
                          msg_client_t *client);

    msg_id_t id_ = MSG_ID_NONE;
    const unsigned char *data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t body_offset_ = 0;
    std::uint32_t body_len_ = 0;
};

} // namespace yorra
