#pragma once

#include "decoding/framework/timetypes.h"

#include <string>

namespace quelt
{

// One comma-separated field of an NMEA sentence, with typed decoders. Every
// decoder returns true when the field has the required form; after false the
// output must not be used.
class nmeaField_t
{
public:
    nmeaField_t() = default;
    nmeaField_t(const char *data, unsigned length);
    nmeaField_t(const std::string &text) : text_(text) {}
    nmeaField_t &operator=(const std::string &text);

    void init(const char *data, unsigned length);

    bool isEmpty() const { return text_.empty(); }
    const char *data() const { return text_.data(); }
    unsigned size() const { return static_cast<unsigned>(text_.size()); }
    const std::string &toString() const { return text_; }

    bool operator==(const std::string &text) const { return text_ == text; }
    bool operator!=(const std::string &text) const { return text_ != text; }
    bool startsWith(const std::string &text) const;
    bool endsWith(const std::string &text) const;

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
    // "ddmm.mmm" / "dddmm.mmm" as positive radians (the sign is in the next field).
    bool decodeLatitude(double &radians) const;
    bool decodeLongitude(double &radians) const;
    // +1 for "N" / "E", -1 for "S" / "W".
    bool decodeNS(double &sign) const;
    bool decodeEW(double &sign) const;
    // "hhmmss" with optional fraction of seconds.
    bool decodeHHMMSS(timeOfDay_t &time) const;
    // "ddmmyy"; the two-digit year is placed around `pivot`.
    bool decodeDDMMYY(date_t &date, unsigned pivot = defaultTwoDigitYearCutoff) const;
    // "a.b.c.d" as a x 2^24 + b x 2^16 + c x 2^8 + d.
    bool decodeIpv4Address(unsigned &address) const;

private:
    bool decodeDegreesMinutes(unsigned degreeDigits, double &radians) const;
    bool decodeSign(const char *positive, const char *negative, double &sign) const;

    std::string text_;
};

} // namespace quelt
