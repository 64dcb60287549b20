/*
 * Splits the body of a text message into fields once, on construction, and converts a field to a
 * type only when a getter asks for it. The fields are pointer and length pairs into the message
 * body, so that memory must outlive the object. Typed getters go through fieldText(), which checks
 * the index and copies the characters to a string; the conversion then works on that copy. Outputs
 * are written only after the checks have passed.
 */
#include "decoding/receiver/asciimsg.h"

#include "decoding/framework/numberdecode.h"
#include "decoding/framework/textutil.h"

#include <locale>
#include <sstream>

namespace yorra {

namespace {

// The blanks of the C locale, whatever locale the process runs in.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::vector<ascii_msg_t::field_t> splitFields(const char *cursor, const char *end)
{
    std::vector<ascii_msg_t::field_t> fields;
    for (;;) {
        while (cursor < end && isBlank(*cursor))
            ++cursor;
        // The end is tested before a field is started, so a trailing comma adds no empty field:
        // "a,b," gives two fields, while "a,,b" gives three with an empty one in the middle.
        if (cursor >= end)
            return fields;

        ascii_msg_t::field_t field;
        if (*cursor == '"') {
            // A quoted field keeps its blanks and commas; what follows the
            // closing quote up to the next comma is dropped.
            field.text = cursor + 1;
            const char *closing = field.text;
            while (closing < end && *closing != '"')
                ++closing;
            // The quotes are left out of the field. If the closing quote is missing, the field
            // runs to the end of the body.
            field.length = static_cast<unsigned>(closing - field.text);
            cursor = closing;
            while (cursor < end && *cursor != ',')
                ++cursor;
        } else {
            field.text = cursor;
            while (cursor < end && *cursor != ',')
                ++cursor;
            // Blanks before the comma are cut by moving the end back, never past the start, so a
            // field of blanks only ends up with length 0.
            const char *fieldEnd = cursor;
            while (fieldEnd > field.text && isBlank(fieldEnd[-1]))
                --fieldEnd;
            field.length = static_cast<unsigned>(fieldEnd - field.text);
        }
        if (cursor < end)
            ++cursor; // past the comma
        fields.push_back(field);
    }
}

} // namespace

void ascii_msg_t::field_t::trimLeadingWhitespace()
{
    while (length > 0 && isBlank(*text)) {
        ++text;
        --length;
    }
}

bool ascii_msg_t::field_t::startsWith(const std::string &prefix) const
{
    // The length is compared first, so that the comparison never reads beyond the field into the
    // rest of the buffer.
    return length >= prefix.size() && prefix.compare(0, prefix.size(), text, prefix.size()) == 0;
}

ascii_msg_t::ascii_msg_t() : fields_(std::make_unique<std::vector<field_t>>()) {}

ascii_msg_t::ascii_msg_t(const msg_t &msg)
    : msg_t(msg), fields_(std::make_unique<std::vector<field_t>>())
{
    // A message without data or with an empty body gives no fields, and the getters then return
    // false.
    if (msg.data() && msg.body_len() > 0) {
        const char *begin = reinterpret_cast<const char *>(msg.body());
        *fields_ = splitFields(begin, begin + msg.body_len());
    }
}

// The list is copied, but its pointers still refer to the characters that the other object's
// fields refer to. That buffer must stay alive for as long as either object is used.
ascii_msg_t::ascii_msg_t(const ascii_msg_t &other)
    : msg_t(other), fields_(std::make_unique<std::vector<field_t>>(*other.fields_))
{
}

ascii_msg_t &ascii_msg_t::operator=(const ascii_msg_t &other)
{
    if (this != &other) {
        msg_t::operator=(other);
        *fields_ = *other.fields_;
    }
    return *this;
}

ascii_msg_t::~ascii_msg_t() = default;

unsigned ascii_msg_t::field_count() const
{
    return static_cast<unsigned>(fields_->size());
}

const ascii_msg_t::field_t *ascii_msg_t::fieldAt(unsigned index) const
{
    return index < fields_->size() ? &(*fields_)[index] : nullptr;
}

bool ascii_msg_t::fieldText(unsigned index, std::string &text) const
{
    const field_t *field = fieldAt(index);
    if (!field)
        return false;
    // A field has no terminating null, so its length must go along with the pointer.
    text.assign(field->text, field->length);
    return true;
}

bool ascii_msg_t::get_field(unsigned index, std::string &value) const
{
    return fieldText(index, value);
}

bool ascii_msg_t::get_field(unsigned index, int &value) const
{
    std::string text;
    return fieldText(index, text) && quelt::decode(text, value, 10);
}

bool ascii_msg_t::get_field(unsigned index, unsigned &value) const
{
    std::string text;
    return fieldText(index, text) && quelt::decode(text, value, 10);
}

bool ascii_msg_t::get_field(unsigned index, float &value) const
{
    std::string text;
    return fieldText(index, text) && quelt::decode(text, value);
}

bool ascii_msg_t::get_field(unsigned index, double &value) const
{
    std::string text;
    return fieldText(index, text) && quelt::decode(text, value);
}

bool ascii_msg_t::get_on_off(unsigned index, bool &value) const
{
    std::string text;
    if (!fieldText(index, text))
        return false;
    if (text == on_str) {
        value = true;
        return true;
    }
    if (text == off_str) {
        value = false;
        return true;
    }
    return false;
}

bool ascii_msg_t::get_enable_disable(unsigned index, bool &value) const
{
    std::string text;
    if (!fieldText(index, text))
        return false;
    // Only the local copy is made upper case; the message buffer keeps its spelling.
    text = quelt::toUpper(text);
    if (text == enable_str) {
        value = true;
        return true;
    }
    if (text == disable_str) {
        value = false;
        return true;
    }
    return false;
}

bool ascii_msg_t::get_ip_addr(unsigned index, unsigned &value) const
{
    std::string text;
    if (!fieldText(index, text))
        return false;
    std::istringstream stream(text);
    // The locale must be set before the first number is read. In a locale that groups digits with
    // ".", the dots could be taken as part of a number.
    stream.imbue(std::locale::classic());
    unsigned parts[4] = {};
    char dots[3] = {};
    stream >> parts[0] >> dots[0] >> parts[1] >> dots[1] >> parts[2] >> dots[2] >> parts[3];
    if (stream.fail())
        return false;
    // Each number must fit one byte, or its bits would spill into the neighbouring part when the
    // address is put together.
    for (unsigned part : parts)
        if (part > 255)
            return false;
    for (char dot : dots)
        if (dot != '.')
            return false;
    value = (parts[0] << 24) | (parts[1] << 16) | (parts[2] << 8) | parts[3];
    return true;
}

// Works in place on the caller's field by moving its start; the buffer itself is not changed. A
// field " A: FILE" gives the drive "A:" and leaves "FILE".
void ascii_msg_t::log_drive_split(field_t &field, std::string &drive)
{
    field.trimLeadingWhitespace();
    // Blanks have to be gone by now, since the prefix is looked for at the very first character.
    if (field.startsWith(log_drive_a) || field.startsWith(log_drive_b)) {
        drive.assign(field.text, 2);
        field.text += 2;
        field.length -= 2;
    } else {
        drive.clear();
    }
    // Removes the blanks that stood between the drive and the name.
    field.trimLeadingWhitespace();
}

} // namespace yorra
