#pragma once

#include "decoding/framework/timetypes.h"

#include <string>
#include <string_view>

namespace zorvcommon
{
struct receiverAngleFormat_t;
}

namespace quelt
{

// One comma-separated field of an NMEA sentence, with typed decoders. Every
// decoder returns true when the field has the required form; after false the
// output must not be used.
class nmeaField_t
{
public:
    nmeaField_t() = default;
    // These copy the text; the field owns its copy.
    nmeaField_t(const char *data, unsigned length);
    nmeaField_t(const std::string &text);
    nmeaField_t(const nmeaField_t &other);
    nmeaField_t &operator=(const nmeaField_t &other);
    nmeaField_t &operator=(const std::string &text);

    void init(const char *data, unsigned length);

    bool isEmpty() const { return size_ == 0; }
    // The text, NUL-terminated.
    const char *data() const { return data_; }
    unsigned size() const { return size_; }
    std::string_view text() const { return {data_, size_}; }
    std::string toString() const { return std::string(data_, size_); }

    bool operator==(std::string_view text) const { return this->text() == text; }
    bool operator!=(std::string_view text) const { return this->text() != text; }
    bool startsWith(std::string_view text) const;
    bool endsWith(std::string_view text) const;

    // The text itself; always true.
    bool decode(std::string &value) const;
    // Exactly one character.
    bool decode(char &value) const;
    // Numbers by the rules of quelt::decode.
    bool decode(short &value, int radix = 10) const;
    bool decode(unsigned short &value, int radix = 10) const;
    bool decode(int &value, int radix = 10) const;
    bool decode(unsigned int &value, int radix = 10) const;
    bool decode(long long &value, int radix = 10) const;
    bool decode(unsigned long long &value, int radix = 10) const;
    bool decode(float &value) const;
    bool decode(double &value) const;

    // Degrees as radians.
    bool decodeAsRadians(double &radians) const;
    // "ddmm.mmm" / "dddmm.mmm" as positive radians (the sign is in the next
    // field): exactly four or five digits before the decimal point, minutes
    // below 60, at most 90 or 180 degrees. The digit fields below hold digits
    // only (and one decimal point where the format has one); a sign or a
    // blank makes them invalid.
    bool decodeLatitude(double &radians) const;
    bool decodeLongitude(double &radians) const;
    // +1 for "N" / "E", -1 for "S" / "W".
    bool decodeNS(double &sign) const;
    bool decodeEW(double &sign) const;
    // "hhmmss" with optional fraction of seconds: exactly six digits before
    // the decimal point; hours below 24, minutes below 60, seconds below 60
    // but for a leap second (23:59:60.x), which the date decides on.
    bool decodeHHMMSS(timeOfDay_t &time) const;
    // "ddmmyy"; the two-digit year is placed around `pivot`. Only dates the
    // calendar has (no month 13, no 29 February outside leap years).
    bool decodeDDMMYY(date_t &date, unsigned pivot = defaultTwoDigitYearCutoff) const;
    // "a.b.c.d" as a x 2^24 + b x 2^16 + c x 2^8 + d.
    bool decodeIpv4Address(unsigned &address) const;

private:
    // nmeaFormat_t splits its sentences into fields that refer to its own
    // copy of the sentence, so that a sentence costs no allocation per field.
    friend class nmeaFormat_t;
    // Makes the field refer to the `length` bytes at `data` without copying
    // them; data[length] must be a NUL, and the bytes must outlive the field.
    void referTo(const char *data, unsigned length)
    {
        data_ = data;
        size_ = length;
    }

    bool decodeDegreesMinutes(const zorvcommon::receiverAngleFormat_t &format, double &radians) const;
    bool decodeSign(char positive, char negative, double &sign) const;

    bool isOwned() const { return data_ == own_.c_str(); }

    // data_ points into own_ for an owned text, into the caller's bytes for a view.
    const char *data_ = "";
    unsigned size_ = 0;
    std::string own_;
};

} // namespace quelt
