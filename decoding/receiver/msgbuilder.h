#pragma once

#include "decoding/receiver/msgid.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace quelt
{
class bufferStream_t;
}

namespace yorra
{

class msg_builder_client_t;

// The base of every command builder: writes one complete command frame ("[",
// the name, "]", the contents, an optional "*" with the CRC of the contents,
// CR LF) into a buffer the caller owns. A concrete builder holds the values of
// its command and writes them in build_contents, as text through stream() or
// as a binary block through bin_init, the encode writes and bin_finish.
class msg_builder_t
{
public:
    msg_builder_t(msg_id_t id, bool useChecksum, msg_builder_client_t *client);
    msg_builder_t(const msg_builder_t &other);
    msg_builder_t &operator=(const msg_builder_t &other);
    virtual ~msg_builder_t();

    // Switches the CRC trailer on or off for the next builds.
    void use_checksum(bool on) { checksum_ = on; }

    // Writes one frame at the start of the buffer and returns its length, or
    // 0 when it failed; the client, if any, has then been told why. The
    // buffer is not terminated.
    unsigned build(void *buffer, unsigned size);

protected:
    // Writes the command's contents; called once per build with the write
    // position right after "]".
    virtual void build_contents() = 0;

    // A fresh text stream over the free part of the buffer, in the C locale,
    // writing reals in fixed notation with six decimals. Obtain it once per
    // build: a second call starts again at the same position.
    std::ostream &stream();
    // Writes a text value through the current text stream (creating it when
    // there is none). A value holding CR or LF fails the build.
    void write_text(const std::string &value);
    // The same, between double quotes; a value holding a double quote also
    // fails the build.
    void write_quoted(const std::string &value);

    // Binary writes. Each takes place only when it fits; one that does not is
    // skipped, reported with buffer_too_small and fails the build.
    void encode(const void *bytes, unsigned count);
    void encode_u8(std::uint8_t value);
    void encode_u16(std::uint16_t value);
    void encode_u32(std::uint32_t value);
    // Advances without writing: the caller fills the bytes in afterwards.
    void skip(unsigned count);
    // Reserves the 16-bit length field of a binary block at the body start.
    void bin_init();
    // Fills in that length field: the bytes from the field to the last one written.
    void bin_finish();

    msg_id_t msg_id() const { return id_; }
    msg_builder_client_t *client() const { return client_; }

private:
    // Room for a binary write of n bytes; reports and remembers one that does not fit.
    bool reserve(unsigned n);
    void storeLittleEndian(std::uint32_t value, unsigned size);
    void refuseText();
    void tellBufferTooSmall();
    bool writeTrailer();

    msg_id_t id_;
    bool checksum_;
    msg_builder_client_t *client_;
    unsigned char *output_ = nullptr;
    std::uint32_t outputSize_ = 0;
    std::uint32_t position_ = 0;
    std::uint32_t bodyStart_ = 0;
    std::unique_ptr<quelt::bufferStream_t> stream_;
    // Set during a build by a binary write that was skipped and by a text
    // value that would break the frame.
    bool writeSkipped_ = false;
    bool textRefused_ = false;
};

} // namespace yorra
