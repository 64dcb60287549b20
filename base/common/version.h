#pragma once

#include <string>

namespace zorvcommon
{

// A version number major.minor.micro. Versions are ordered by their packed
// value major*65536 + minor*256 + micro; a minor or micro above 255 overlaps
// the next number there, as in the packed form that peers exchange.
class version_t
{
public:
    version_t();
    // Reads "major.minor.micro" at the start of the text; numbers that are
    // missing stay 0, text after the third number is ignored, text without a
    // leading number gives 0.0.0.
    explicit version_t(const std::string &text);
    // Unpacks major = packed >> 16, minor = bits 8..15, micro = bits 0..7.
    explicit version_t(unsigned packed);
    version_t(unsigned major, unsigned minor, unsigned micro);

    unsigned majorVersion() const { return m_major; }
    unsigned minorVersion() const { return m_minor; }
    unsigned microVersion() const { return m_micro; }

    std::string str() const;
    unsigned u32() const;

    bool operator==(const version_t &other) const;
    bool operator!=(const version_t &other) const;
    bool operator<(const version_t &other) const;

    // True when this version can stand in for `wanted`: the same major
    // number and a minor number not lower. The micro number does not count.
    bool supports(const version_t &wanted) const;

private:
    unsigned m_major;
    unsigned m_minor;
    unsigned m_micro;
};

} // namespace zorvcommon
