/*
 * Builds a command frame in the caller's buffer. build() resets the per-build state, writes the
 * bracketed name and calls the virtual build_contents(), whose writes go either through a text
 * stream or through the binary helpers. Binary writes advance position_ at once, while text is
 * added to it after build_contents() returns. Failures inside the contents set a flag instead of
 * stopping the work, and build() turns the flags into a 0 result before the trailer is written.
 */
#include "decoding/receiver/msgbuilder.h"

#include "decoding/framework/bufferstream.h"
#include "decoding/receiver/msg.h"
#include "decoding/receiver/msgbuilderclient.h"

#include <cstring>
#include <iomanip>
#include <locale>

namespace yorra
{

namespace
{

// "[" and "]" around the name, CR LF at the end.
constexpr unsigned FRAME_OVERHEAD = 4;
// "*" and four hexadecimal digits.
constexpr unsigned TRAILER_LEN = 5;
constexpr unsigned LINE_END_LEN = 2;

bool breaksFrame(const std::string &value, bool quoted)
{
    return value.find_first_of(quoted ? "\r\n\"" : "\r\n") != std::string::npos;
}

} // namespace

msg_builder_t::msg_builder_t(msg_id_t id, bool useChecksum, msg_builder_client_t *client)
    : id_(id), checksum_(useChecksum), client_(client)
{
}

// A copy never shares the text stream of its source.
msg_builder_t::msg_builder_t(const msg_builder_t &other)
    : id_(other.id_), checksum_(other.checksum_), client_(other.client_), output_(other.output_),
      outputSize_(other.outputSize_), position_(other.position_), bodyStart_(other.bodyStart_)
{
}

// Keeps this builder's own stream until its next build.
msg_builder_t &msg_builder_t::operator=(const msg_builder_t &other)
{
    // The two failure flags are left out because build() clears them before use. The copied buffer
    // pointer still refers to the source's buffer until the next build.
    id_ = other.id_;
    checksum_ = other.checksum_;
    client_ = other.client_;
    output_ = other.output_;
    outputSize_ = other.outputSize_;
    position_ = other.position_;
    bodyStart_ = other.bodyStart_;
    return *this;
}

// Defined here because the header only forward-declares bufferStream_t, and deleting it through
// unique_ptr needs the complete type.
msg_builder_t::~msg_builder_t() = default;

unsigned msg_builder_t::build(void *buffer, unsigned size)
{
    output_ = static_cast<unsigned char *>(buffer);
    // A null buffer counts as size 0, so the minimum check below rejects it before anything is
    // written.
    outputSize_ = buffer ? size : 0;
    writeSkipped_ = false;
    textRefused_ = false;

    const std::string *name = msg_t::id_to_name(id_);
    if (!name) {
        if (client_)
            client_->unknown_msg_id(id_);
        return 0;
    }
    bodyStart_ = static_cast<std::uint32_t>(name->size()) + 2;
    // This is the length with empty contents: a three-letter name with a CRC needs 3 + 4 + 5 = 12
    // bytes, and its body starts at 5.
    const std::uint64_t minimum = name->size() + FRAME_OVERHEAD + (checksum_ ? TRAILER_LEN : 0);
    if (outputSize_ < minimum) {
        tellBufferTooSmall();
        return 0;
    }

    output_[0] = '[';
    std::memcpy(output_ + 1, name->data(), name->size());
    output_[bodyStart_ - 1] = ']';
    position_ = bodyStart_;

    // A stream left from an earlier build would make currentStream() go on writing at its old
    // place.
    stream_.reset();
    build_contents();

    // Until this point position_ does not include the text, so a binary write made after text
    // would land on the same bytes.
    if (stream_) {
        const quelt::bufferStreambuf_t &text = stream_->bufferStreambuf();
        // Raw text written past the helpers is checked too: a CR or LF in it
        // would end the command early on the receiver.
        if (!textRefused_ && (std::memchr(output_ + position_, '\r', text.validLength()) ||
                              std::memchr(output_ + position_, '\n', text.validLength())))
            textRefused_ = true;
        if (!textRefused_) {
            if (text.overflowLength() > 0) {
                tellBufferTooSmall();
                return 0;
            }
            position_ += text.validLength();
        }
    }
    // Refused text is reported ahead of an overflow, because the overflow test above is skipped
    // once the flag is set.
    if (textRefused_) {
        if (client_)
            client_->invalid_text(id_);
        return 0;
    }
    // A binary block that lost a write would still look complete to the
    // receiver; each lost write has been reported already.
    if (writeSkipped_)
        return 0;

    if (!writeTrailer())
        return 0;
    return position_;
}

bool msg_builder_t::writeTrailer()
{
    const std::uint32_t needed = checksum_ ? TRAILER_LEN + LINE_END_LEN : LINE_END_LEN;
    // The minimum checked in build() allowed for empty contents, so the space is tested again now:
    // 7 bytes with the CRC, 2 without.
    if (outputSize_ - position_ < needed) {
        tellBufferTooSmall();
        return false;
    }
    if (checksum_) {
        // The CRC covers the contents only, not the bracketed name.
        const unsigned short crc = msg_t::crc(output_ + bodyStart_, position_ - bodyStart_);
        quelt::bufferStream_t trailer(output_ + position_, TRAILER_LEN);
        trailer.imbue(std::locale::classic());
        // setw applies to the next item only and so must follow the asterisk. A CRC of 0x1F is
        // written as *001F.
        trailer << '*' << std::hex << std::uppercase << std::setw(4) << std::setfill('0') << crc;
        position_ += TRAILER_LEN;
    }
    output_[position_++] = '\r';
    output_[position_++] = '\n';
    return true;
}

std::ostream &msg_builder_t::stream()
{
    stream_.reset();
    // Comparing before subtracting keeps the unsigned difference from wrapping when the buffer is
    // full.
    const unsigned room = output_ && position_ < outputSize_ ? outputSize_ - position_ : 0;
    stream_ = std::make_unique<quelt::bufferStream_t>(room ? output_ + position_ : nullptr, room);
    // The receiver reads numbers in the C locale whatever the user's locale is.
    stream_->imbue(std::locale::classic());
    stream_->setf(std::ios::fixed, std::ios::floatfield);
    return *stream_;
}

std::ostream &msg_builder_t::currentStream()
{
    // Reusing the stream lets successive values follow one another; stream() would start again at
    // position_.
    return stream_ ? *stream_ : stream();
}

void msg_builder_t::write_text(const std::string &value)
{
    if (breaksFrame(value, false)) {
        refuseText();
        return;
    }
    currentStream() << value;
}

void msg_builder_t::write_quoted(const std::string &value)
{
    if (breaksFrame(value, true)) {
        refuseText();
        return;
    }
    currentStream() << '"' << value << '"';
}

msg_builder_t::value_t::value_t(bool on) : kind_(TEXT), text_(on ? &msg_t::on_str : &msg_t::off_str) {}

msg_builder_t::value_t msg_builder_t::value_t::quoted(const std::string &text)
{
    return value_t(QUOTED, text);
}

msg_builder_t::value_t msg_builder_t::value_t::choice(bool first, const std::string &whenTrue,
                                                      const std::string &whenFalse)
{
    return value_t(TEXT, first ? whenTrue : whenFalse);
}

void msg_builder_t::write_value(const value_t &value)
{
    switch (value.kind_) {
    case value_t::UNSIGNED:
        currentStream() << value.unsigned_;
        break;
    case value_t::SIGNED:
        currentStream() << value.signed_;
        break;
    case value_t::REAL:
        currentStream() << value.real_;
        break;
    case value_t::TEXT:
        write_text(*value.text_);
        break;
    case value_t::QUOTED:
        write_quoted(*value.text_);
        break;
    }
}

void msg_builder_t::write_separator()
{
    currentStream() << ',';
}

void msg_builder_t::write_positional(std::uint32_t mask, std::initializer_list<value_t> values)
{
    if (mask != 0)
        write_positions(mask, values);
}

void msg_builder_t::write_positions(std::uint32_t mask, std::initializer_list<value_t> values)
{
    // Mask 0x5 over values a, b, c writes "a,,c". The shift by position limits a list to 32
    // values.
    unsigned position = 0;
    for (const value_t &value : values) {
        if (position > 0)
            write_separator();
        if (mask & (1u << position))
            write_value(value);
        ++position;
    }
}

void msg_builder_t::write_trailing(std::uint32_t mask, std::initializer_list<value_t> values)
{
    if (mask == 0)
        return;
    unsigned position = 0;
    for (const value_t &value : values) {
        const bool set = (mask & (1u << position)) != 0;
        // The comma goes with a set value, so gaps vanish: mask 0x5 writes "a,c" and mask 0x4
        // writes ",c".
        if (position > 0 && set)
            write_separator();
        if (set)
            write_value(value);
        ++position;
    }
}

void msg_builder_t::write_single(bool set, const value_t &value)
{
    if (set)
        write_value(value);
}

void msg_builder_t::refuseText()
{
    // Only the flag is set, so several refused values in one build lead to a single invalid_text
    // call.
    textRefused_ = true;
}

void msg_builder_t::tellBufferTooSmall()
{
    if (client_)
        client_->buffer_too_small(id_);
}

bool msg_builder_t::reserve(unsigned n)
{
    // Strictly less: a binary write never takes the buffer's last byte.
    if (output_ && static_cast<std::uint64_t>(position_) + n < outputSize_)
        return true;
    // Remembered because a later, smaller write may still fit and would hide the gap.
    writeSkipped_ = true;
    tellBufferTooSmall();
    return false;
}

void msg_builder_t::storeLittleEndian(std::uint32_t value, unsigned size)
{
    if (!reserve(size))
        return;
    // Lowest byte first: 0x1234 in two bytes is stored as 0x34, 0x12.
    for (unsigned i = 0; i < size; ++i)
        output_[position_ + i] = static_cast<unsigned char>(value >> (8 * i));
    position_ += size;
}

void msg_builder_t::encode(const void *bytes, unsigned count)
{
    if (!reserve(count))
        return;
    // memcpy must not be given a null pointer even for zero bytes, so an empty block skips it.
    if (count > 0)
        std::memcpy(output_ + position_, bytes, count);
    position_ += count;
}

void msg_builder_t::encode_u8(std::uint8_t value)
{
    storeLittleEndian(value, 1);
}

void msg_builder_t::encode_u16(std::uint16_t value)
{
    storeLittleEndian(value, 2);
}

void msg_builder_t::encode_u32(std::uint32_t value)
{
    storeLittleEndian(value, 4);
}

void msg_builder_t::skip(unsigned count)
{
    if (reserve(count))
        position_ += count;
}

void msg_builder_t::bin_init()
{
    // The zero holds the place until bin_finish() fills it. This has to be the first write of the
    // contents, since bin_finish() stores at bodyStart_.
    encode_u16(0);
}

void msg_builder_t::bin_finish()
{
    // Only a length field that bin_init could reserve is filled in.
    if (!output_ || position_ < bodyStart_ + 2)
        return;
    // The length counts its own two bytes: ten bytes after the field give 12, stored as 0x0C,
    // 0x00.
    const std::uint32_t length = position_ - bodyStart_;
    // A longer block would go out with a wrong length, and the receiver would
    // cut it at the wrong byte.
    if (length > 0xFFFFu) {
        writeSkipped_ = true;
        tellBufferTooSmall();
        return;
    }
    output_[bodyStart_] = static_cast<unsigned char>(length);
    output_[bodyStart_ + 1] = static_cast<unsigned char>(length >> 8);
}

// Nothing to add: build() still writes the name and line end, 7 bytes for a three-letter name.
void build_no_contents_t::build_contents() {}

} // namespace yorra
