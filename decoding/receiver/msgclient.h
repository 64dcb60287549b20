#pragma once

#include "decoding/receiver/receivermodel.h"

#include <cstdint>
#include <string>

namespace yorra
{

// Implemented by users of the decoder that want to hear about damaged frames.
// The name is passed as written in the frame, before any change of case.
class msg_client_t
{
public:
    virtual ~msg_client_t() = default;

    // A text frame whose first CR after "]" is not followed by LF.
    virtual void ascii_missing_lf(const std::string &name) = 0;
    // A binary frame whose byte before the final LF is not CR.
    virtual void bin_missing_cr(const std::string &name) = 0;
    // A binary frame whose last byte is not LF.
    virtual void bin_missing_lf(const std::string &name) = 0;
    // A binary frame whose announced block length is below the 9-byte header.
    virtual void bin_length_too_short(const std::string &name, std::uint16_t length) = 0;
    // A binary frame larger than the caller's limit.
    virtual void bin_length_too_long(const std::string &name, std::uint16_t length) = 0;
    // A binary frame without "*" and four hexadecimal digits before CR LF.
    virtual void bin_missing_crc(const std::string &name) = 0;
    // The CRC in the frame differs from the CRC of its body.
    virtual void crc_error(const std::string &name, std::uint16_t received, std::uint16_t computed) = 0;
};

} // namespace yorra
