#pragma once

#include "decoding/receiver/msgid.h"

#include <cstdint>
#include <initializer_list>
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
    // One value of a command's contents as the receiver reads it: a number
    // (reals in fixed notation with six decimals), a text as given, a quoted
    // text, or one of two keywords for a bool ("ON" or "OFF" unless the
    // command names another pair). Texts are referred to, not copied: a value
    // lives only for the write it is made for.
    class value_t
    {
    public:
        value_t(unsigned value) : kind_(UNSIGNED), unsigned_(value) {}
        value_t(int value) : kind_(SIGNED), signed_(value) {}
        value_t(double value) : kind_(REAL), real_(value) {}
        value_t(float value) : kind_(REAL), real_(value) {}
        value_t(bool on);
        value_t(const std::string &text) : kind_(TEXT), text_(&text) {}
        // A literal would otherwise turn into a bool.
        value_t(const char *) = delete;

        static value_t quoted(const std::string &text);
        static value_t choice(bool first, const std::string &whenTrue, const std::string &whenFalse);

    private:
        friend class msg_builder_t;
        enum kind_t { UNSIGNED, SIGNED, REAL, TEXT, QUOTED };

        value_t(kind_t kind, const std::string &text) : kind_(kind), text_(&text) {}

        kind_t kind_;
        unsigned unsigned_ = 0;
        int signed_ = 0;
        double real_ = 0.0;
        const std::string *text_ = nullptr;
    };

    // Writes the command's contents; called once per build with the write
    // position right after "]".
    virtual void build_contents() = 0;

    // The kinds of contents that most commands share. Bit n of the mask tells
    // whether the value at position n is set.
    // Positional: nothing while no value is set; otherwise every position,
    // "," between them, an unset one left empty.
    void write_positional(std::uint32_t mask, std::initializer_list<value_t> values);
    // Every position whatever is set: a command whose query form is its commas.
    void write_positions(std::uint32_t mask, std::initializer_list<value_t> values);
    // Trailing: nothing while no value is set; otherwise the first value
    // (empty when unset), then each later value that is set after a ",".
    void write_trailing(std::uint32_t mask, std::initializer_list<value_t> values);
    // Single: the value when it is set, else nothing.
    void write_single(bool set, const value_t &value);
    // One value, and the separator between positions.
    void write_value(const value_t &value);
    void write_separator();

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
    // Fills in that length field: the bytes from the field to the last one
    // written. A block too long for the field fails the build.
    void bin_finish();

    msg_id_t msg_id() const { return id_; }
    msg_builder_client_t *client() const { return client_; }

private:
    // Room for a binary write of n bytes; reports and remembers one that does not fit.
    bool reserve(unsigned n);
    void storeLittleEndian(std::uint32_t value, unsigned size);
    void refuseText();
    // The text stream of this build, made on first use.
    std::ostream &currentStream();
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

// A command without contents: the frame is the bracketed name alone.
class build_no_contents_t : public msg_builder_t
{
protected:
    build_no_contents_t(msg_id_t id, msg_builder_client_t *client) : msg_builder_t(id, false, client) {}
    void build_contents() override;
};

} // namespace yorra
