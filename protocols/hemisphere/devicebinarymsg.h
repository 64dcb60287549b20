#pragma once

#include "protocols/hemisphere/devicemsg.h"

#include <cstdint>

namespace hemisphere
{

// A "$BIN" binary frame: "$BIN", u16 id, u16 body length L (at most 512),
// L body bytes, u16 sum of the body bytes, CR LF; little-endian, L + 12
// bytes in all. Any id is framed; the message views check it.
class deviceBinaryMsg_t : public deviceMsg_t
{
public:
    // Why the last decode found the bytes not to be a frame.
    enum decodeError_t : std::uint32_t {
        noError = 0,
        headerMismatch = 1,   // the first bytes are not "$BIN"
        lengthTooLarge = 2,   // the length field is above maxBodyLength
        missingCr = 3,        // no CR where the frame's CR belongs
        missingLf = 4,        // no LF where the frame's LF belongs
        checksumMismatch = 5, // the sum of the body bytes differs from the frame's
    };

    static constexpr unsigned headerSize = 8;  // "$BIN", id, length
    static constexpr unsigned trailerSize = 4; // checksum, CR LF
    static constexpr unsigned maxBodyLength = 512;

    deviceBinaryMsg_t();
    deviceBinaryMsg_t(const deviceBinaryMsg_t &other) = default;
    deviceBinaryMsg_t &operator=(const deviceBinaryMsg_t &other) = default;
    ~deviceBinaryMsg_t() override;

    void decode(const unsigned char *data, unsigned length) override;

    // The error of the last decode; noError also when it stopped as incomplete.
    decodeError_t decodeError() const { return decodeError_; }

    // The id at frame offset 4; 0 when the unit is too short to hold it.
    unsigned short id() const;
    // The unit's data + 8 (null for a unit without data).
    const unsigned char *body() const;
    // The unit's size - 12; 0 when the unit is shorter than a frame's framing.
    unsigned bodySize() const;

    // The frame's checksum of `length` body bytes: their sum modulo 65536.
    static unsigned short checksum(const unsigned char *body, unsigned length);

private:
    decodeError_t decodeError_ = noError;
};

} // namespace hemisphere
