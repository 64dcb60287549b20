/*
 * Recognises one receiver message at the front of a byte buffer and checks its framing and CRC
 * without copying it. decode() resets the object, looks the bracketed name up in the message table
 * and hands over to the text or the binary path. Both paths set the size and body bounds first,
 * because the CRC helpers work from those members, and set the id last. A rejected frame may
 * therefore leave a pointer and sizes behind, and only valid() tells whether they describe a
 * message. A return value of 0 asks for more bytes, while any other value is the count the caller
 * can move past.
 */
#include "decoding/receiver/msg.h"

#include "base/common/hexdigit.h"
#include "decoding/receiver/msgclient.h"
#include "decoding/receiver/msgtable.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace yorra
{

// These strings are constructed at program start, so static initialisers in other source files
// must not rely on them. Each conditional block has to match the one around the declaration in the
// class.
const std::string msg_t::on_str("ON");
const std::string msg_t::off_str("OFF");
const std::string msg_t::enable_str("ENABLE");
const std::string msg_t::disable_str("DISABLE");
const std::string msg_t::corr_name_rtcm1("RTCM1");
const std::string msg_t::corr_name_waas_egnos("WAASEGNOS");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_t::corr_name_sf("SF");
#else
const std::string msg_t::corr_name_sfrtg("SFRTG");
#endif
const std::string msg_t::port_name_com1("1");
const std::string msg_t::port_name_com2("2");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_t::port_name_com3("3");
const std::string msg_t::port_name_com4("4");
#endif
const std::string msg_t::port_name_usb1("USB1");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_t::port_name_usb2("USB2");
#endif
const std::string msg_t::port_name_eth1("ETH1");
const std::string msg_t::port_name_eth2("ETH2");
const std::string msg_t::port_name_eth3("ETH3");
const std::string msg_t::port_name_eth4("ETH4");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_t::port_name_eth5("ETH5");
const std::string msg_t::port_name_eth6("ETH6");
const std::string msg_t::port_name_eth7("ETH7");
const std::string msg_t::port_name_eth8("ETH8");
#endif
const std::string msg_t::port_name_bt("BT");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_t::port_name_user_log("USERLOG");
const std::string msg_t::port_name_data_log("DATALOG");
const std::string msg_t::port_name_ntripc("NTRIPC");
const std::string msg_t::port_name_ntrips("NTRIPS");
#else
const std::string msg_t::port_name_fh1("FH1");
const std::string msg_t::port_name_fh2("FH2");
const std::string msg_t::port_name_ntrip("NTRIP");
#endif
const std::string msg_t::log_drive_a("A:");
const std::string msg_t::log_drive_b("B:");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_t::wifi_security_open("OPEN");
const std::string msg_t::wifi_security_wpa1("WPA1");
const std::string msg_t::wifi_security_wpa2("WPA2");
#endif

namespace
{

// The CRC trailer: "*", four hexadecimal digits, CR, LF.
constexpr unsigned TRAILER_LEN = 7;
// The smallest binary block: its length field and the 9-byte header.
constexpr unsigned MIN_BINARY_BLOCK_LEN = 9;

// Entry i is the CRC of the single byte i, worked out bit by bit. For i = 1 the value 0x0100
// reaches 0x8000 after seven shifts, and the eighth drops the top bit and leaves 0x1021.
constexpr std::array<std::uint16_t, 256> makeCrcTable()
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t value = static_cast<std::uint16_t>(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x8000) ? static_cast<std::uint16_t>((value << 1) ^ 0x1021)
                                     : static_cast<std::uint16_t>(value << 1);
        table[i] = value;
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> CRC_TABLE = makeCrcTable();

using zorvcommon::hexDigitValue;

// The blanks of the C locale, whatever locale the process runs in.
bool isBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Where scanning resumes after a bad or unknown frame: the next "[" after the
// frame's first byte, even inside the abandoned frame, or the end of the data.
unsigned skip(const unsigned char *p, unsigned len)
{
    // Nothing follows the first byte, so there is nothing to search. For non-empty data the result
    // is at least 1, which keeps the caller moving: "[AB[CD" gives 3.
    if (len <= 1)
        return len;
    const void *next = std::memchr(p + 1, '[', len - 1);
    return next ? static_cast<unsigned>(static_cast<const unsigned char *>(next) - p) : len;
}

} // namespace

unsigned msg_t::decode(const unsigned char *p, unsigned len, unsigned maxBinaryLen, msg_client_t *client)
{
    *this = msg_t();
    if (len == 0)
        return 0;
    // Bytes before a "[" are passed over without a report to the client.
    if (p[0] != '[')
        return skip(p, len);

    // The name may still be arriving while "[" and at most MAX_NAME_LEN bytes are present.
    const unsigned nameSearchEnd = std::min(len, MAX_NAME_LEN + 2);
    const void *close = std::memchr(p + 1, ']', nameSearchEnd - 1);
    // With 20 name bytes the "]" sits at index 21. Up to 21 bytes it may still arrive; from 22
    // bytes on, its absence means the name is too long.
    if (!close)
        return len <= MAX_NAME_LEN + 1 ? 0 : skip(p, len);

    const unsigned nameLen = static_cast<unsigned>(static_cast<const unsigned char *>(close) - (p + 1));
    const std::string name(reinterpret_cast<const char *>(p + 1), nameLen);
    const msg_info_t *info = msg_table_t::instance().find(name);
    if (!info)
        return skip(p, len);

    data_ = p;
    // Counts both brackets: "[ABC]" has a name length of 3 and its body starts at 5.
    body_offset_ = nameLen + 2;
    return info->is_binary() ? decodeBinary(len, maxBinaryLen, info->id(), name, client)
                             : decodeText(len, info->id(), name, client);
}

unsigned msg_t::decodeText(unsigned len, msg_id_t id, const std::string &name, msg_client_t *client)
{
    const unsigned char *p = data_;
    // The frame ends at the first CR after "]"; that CR may lie at most at
    // MAX_TEXT_FRAME_LEN - 2 so that the frame with its LF fits the bound.
    const unsigned crSearchEnd = std::min(len, MAX_TEXT_FRAME_LEN - 1);
    const void *cr = std::memchr(p + body_offset_, '\r', crSearchEnd - body_offset_);
    const unsigned lineEnd =
        cr ? static_cast<unsigned>(static_cast<const unsigned char *>(cr) - p) : crSearchEnd;

    // A frame lies on one line. An LF after the first character of its body
    // means that the frame's CR was lost and the line went on with the next
    // item: the frame is damaged, and the CR found belongs to that item,
    // which must not be swallowed with it.
    unsigned bodyStart = body_offset_;
    // Leading blanks may include an LF, so the search for a stray LF starts behind them.
    while (bodyStart < lineEnd && isBlank(p[bodyStart]))
        ++bodyStart;
    if (std::memchr(p + bodyStart, '\n', lineEnd - bodyStart))
        return skip(p, len);

    // Once 4095 bytes hold no CR, the frame can no longer end within its bound; with fewer, the CR
    // may still come.
    if (!cr)
        return len >= MAX_TEXT_FRAME_LEN - 1 ? skip(p, len) : 0;

    const unsigned crOffset = lineEnd;
    // The CR is the last byte present, so the LF may simply not have arrived yet; reporting it
    // missing here would make the result depend on how the stream was cut.
    if (crOffset + 1 >= len)
        return 0;
    if (p[crOffset + 1] != '\n') {
        if (client)
            client->ascii_missing_lf(name);
        return skip(p, len);
    }

    // msg_crc() finds the trailer by counting back from size_, so this must be set first. The
    // blanks skipped next belong neither to the body nor to its CRC.
    size_ = crOffset + 2;
    while (body_offset_ < crOffset && isBlank(p[body_offset_]))
        ++body_offset_;

    unsigned short received = 0;
    // A text frame without a well-formed trailer is accepted, and a malformed one stays in the
    // body. "[ABC]1,2*1A2B" with CR LF has 15 bytes, so the body length is 15 - 5 - 7 = 3.
    if (msg_crc(received)) {
        body_len_ = size_ - body_offset_ - TRAILER_LEN;
        const unsigned short computed = compute_crc();
        if (computed != received) {
            if (client)
                client->crc_error(name, received, computed);
            return skip(p, len);
        }
    } else {
        body_len_ = size_ - body_offset_ - 2;
    }
    id_ = id;
    return size_;
}

unsigned msg_t::decodeBinary(unsigned len, unsigned maxBinaryLen, msg_id_t id, const std::string &name,
                             msg_client_t *client)
{
    const unsigned char *p = data_;
    if (len < body_offset_ + 2)
        return 0;

    // The length is little-endian, low byte first: 0x0C 0x01 reads as 268.
    const std::uint16_t blockLen = static_cast<std::uint16_t>(p[body_offset_] | (p[body_offset_ + 1] << 8));
    if (blockLen < MIN_BINARY_BLOCK_LEN) {
        if (client)
            client->bin_length_too_short(name, blockLen);
        return skip(p, len);
    }

    // The block length includes its own two bytes, so only the name part and trailer are added. A
    // 9-byte block after "[ABC]" makes 5 + 9 + 7 = 21 bytes.
    const unsigned frameSize = body_offset_ + blockLen + TRAILER_LEN;
    // Checked before waiting for the rest, so that a corrupt length above the limit does not hold
    // up the stream.
    if (maxBinaryLen != 0 && frameSize > maxBinaryLen) {
        if (client)
            client->bin_length_too_long(name, blockLen);
        return skip(p, len);
    }
    if (len < frameSize)
        return 0;

    if (p[frameSize - 1] != '\n') {
        if (client)
            client->bin_missing_lf(name);
        return skip(p, len);
    }
    if (p[frameSize - 2] != '\r') {
        if (client)
            client->bin_missing_cr(name);
        return skip(p, len);
    }

    // Both members must be set before the two CRC calls below, which read them.
    size_ = frameSize;
    body_len_ = blockLen;
    unsigned short received = 0;
    if (!msg_crc(received)) {
        if (client)
            client->bin_missing_crc(name);
        return skip(p, len);
    }
    const unsigned short computed = compute_crc();
    if (computed != received) {
        if (client)
            client->crc_error(name, received, computed);
        return skip(p, len);
    }
    id_ = id;
    return size_;
}

bool msg_t::msg_crc(unsigned short &crc) const
{
    // The first comparison keeps the unsigned subtraction in the second from wrapping.
    if (size_ < body_offset_ || size_ - body_offset_ < TRAILER_LEN)
        return false;
    const unsigned char *trailer = data_ + size_ - TRAILER_LEN;
    if (trailer[0] != '*')
        return false;
    unsigned value = 0;
    for (int i = 1; i <= 4; ++i) {
        const int digit = hexDigitValue(trailer[i]);
        if (digit < 0)
            return false;
        // The digits "1A2B" build up as 1, 26, 418 and 6699, which is 0x1A2B. The caller's crc is
        // written only after all four digits have passed.
        value = value * 16 + static_cast<unsigned>(digit);
    }
    crc = static_cast<unsigned short>(value);
    return true;
}

unsigned short msg_t::compute_crc() const
{
    return crc(body(), body_len_);
}

unsigned short msg_t::crc(const unsigned char *data, unsigned len)
{
    std::uint16_t value = 0;
    // The high byte of the running value is combined with the data byte, so the index stays within
    // 0 to 255.
    for (unsigned i = 0; i < len; ++i)
        value = static_cast<std::uint16_t>((value << 8) ^ CRC_TABLE[(value >> 8) ^ data[i]]);
    return value;
}

const std::string *msg_t::id_to_name(msg_id_t id)
{
    return msg_table_t::instance().get_name(id);
}

msg_id_t msg_t::name_to_id(const std::string &name)
{
    const msg_info_t *info = msg_table_t::instance().find(name);
    return info ? info->id() : MSG_ID_NONE;
}

} // namespace yorra
