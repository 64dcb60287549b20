#pragma once

#include "decoding/receiver/msg.h"

#include <memory>
#include <string>
#include <vector>

namespace yorra {

// A text message split into its comma-separated fields, with typed getters.
// Fields point into the caller's buffer like the framed message itself.
// Every getter returns false, leaving its output untouched, when the field is
// missing or cannot be converted.
class ascii_msg_t : public msg_t
{
public:
    // One field: its first character in the buffer and its length.
    struct field_t
    {
        const char *text = nullptr;
        unsigned length = 0;

        // Drops leading blanks.
        void trimLeadingWhitespace();
        // The field begins with the prefix (exact case).
        bool startsWith(const std::string &prefix) const;
    };

    ascii_msg_t();
    // Splits the body of the message into fields; no check that it is a text message.
    ascii_msg_t(const msg_t &msg);
    ascii_msg_t(const ascii_msg_t &other);
    ascii_msg_t &operator=(const ascii_msg_t &other);
    ~ascii_msg_t();

    unsigned field_count() const;
    // The field, or null past the last one.
    const field_t *fieldAt(unsigned index) const;

    bool get_field(unsigned index, std::string &value) const;
    // Decimal integers; the whole field must be the number.
    bool get_field(unsigned index, int &value) const;
    bool get_field(unsigned index, unsigned &value) const;
    // Floating point; the whole field must be the number.
    bool get_field(unsigned index, float &value) const;
    bool get_field(unsigned index, double &value) const;
    // Exactly "ON" (true) or "OFF" (false).
    bool get_on_off(unsigned index, bool &value) const;
    // "ENABLE" (true) or "DISABLE" (false) in any case.
    bool get_enable_disable(unsigned index, bool &value) const;
    // A dotted IPv4 address, the first number in the most significant byte.
    bool get_ip_addr(unsigned index, unsigned &value) const;

protected:
    // Splits a file-name field of a log message into its drive ("A:", "B:" or
    // empty) and the rest, without leading blanks.
    static void log_drive_split(field_t &field, std::string &drive);

private:
    // The field's text, or false past the last field.
    bool fieldText(unsigned index, std::string &text) const;

    std::unique_ptr<std::vector<field_t>> fields_;
};

} // namespace yorra
