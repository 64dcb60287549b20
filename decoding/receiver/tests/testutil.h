/*
 * Lets tests frame a receiver message from a string and read back what the decoder and builder
 * report. A framed message decodes its own copy of the bytes once, in its constructor, and hands
 * out the decoded msg_t for as long as it lives; the binary variant first builds the frame from a
 * header and a payload. The two clients turn callbacks into lines of text in call order, so a test
 * can compare a run of errors with a list of strings.
 */
#pragma once

#include "decoding/receiver/msg.h"
#include "decoding/receiver/msgbuilderclient.h"
#include "decoding/receiver/msgclient.h"
#include "decoding/receiver/testsupport/recordingwriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace yorra_test
{

inline const unsigned char *bytesOf(const std::string &text)
{
    return reinterpret_cast<const unsigned char *>(text.data());
}

// Frames the bytes of one message and keeps them alive for the views.
class framedMessage_t
{
public:
    explicit framedMessage_t(const std::string &frame) : bytes_(frame)
    {
        // Decodes from bytes_ and not from the caller's frame, which may be a temporary that is
        // gone once the constructor returns.
        msg_.decode(bytesOf(bytes_), static_cast<unsigned>(bytes_.size()), 0, nullptr);
    }
    // A copy would bring its own bytes_ but a msg_ decoded from the bytes of the first object, so
    // copying is barred.
    framedMessage_t(const framedMessage_t &) = delete;
    framedMessage_t &operator=(const framedMessage_t &) = delete;

    const yorra::msg_t &msg() const { return msg_; }

private:
    // Declared before msg_, so it is built first and destroyed last.
    std::string bytes_;
    yorra::msg_t msg_;
};

// A binary message of the given name whose payload is the given bytes.
class framedBinary_t : public framedMessage_t
{
public:
    framedBinary_t(const std::string &name, const std::string &payload,
                   const binaryHeader_t &header = binaryHeader_t{2300, 86400500, 2, 1})
        : framedMessage_t(binaryFrame(name, header, payload))
    {
        // EXPECT and not ASSERT, because gtest's fatal checks return from a void function and
        // cannot be used in a constructor.
        EXPECT_TRUE(msg().valid()) << name;
    }
};

// Writes every framing error it is told about as one line of text.
class recordingClient_t : public yorra::msg_client_t
{
public:
    std::vector<std::string> events;

    void ascii_missing_lf(const std::string &name) override { events.push_back("ascii_missing_lf " + name); }
    void bin_missing_cr(const std::string &name) override { events.push_back("bin_missing_cr " + name); }
    void bin_missing_lf(const std::string &name) override { events.push_back("bin_missing_lf " + name); }
    void bin_length_too_short(const std::string &name, std::uint16_t length) override
    {
        events.push_back("bin_length_too_short " + name + " " + std::to_string(length));
    }
    void bin_length_too_long(const std::string &name, std::uint16_t length) override
    {
        events.push_back("bin_length_too_long " + name + " " + std::to_string(length));
    }
    void bin_missing_crc(const std::string &name) override { events.push_back("bin_missing_crc " + name); }
    void crc_error(const std::string &name, std::uint16_t received, std::uint16_t computed) override
    {
        events.push_back("crc_error " + name + " " + std::to_string(received) + " " +
                         std::to_string(computed));
    }
};

// Writes every build failure it is told about as one line of text.
class builderClient_t : public yorra::msg_builder_client_t
{
public:
    std::vector<std::string> events;

    void unknown_msg_id(yorra::msg_id_t id) override
    {
        events.push_back("unknown_msg_id " + std::to_string(id));
    }
    void buffer_too_small(yorra::msg_id_t id) override
    {
        events.push_back("buffer_too_small " + std::to_string(id));
    }
    void invalid_text(yorra::msg_id_t id) override { events.push_back("invalid_text " + std::to_string(id)); }
};

} // namespace yorra_test
