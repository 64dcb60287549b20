/*
 * Converts version numbers between text, a packed integer and three separate numbers, and compares
 * them. The text constructor starts from 0.0.0 and fills the numbers from left to right, so
 * stopping early leaves the rest at 0. Ordering goes through the packed value, whereas equality
 * and support look at the separate numbers.
 */
#include "base/common/version.h"

#include "base/common/decimaltext.h"

#include <cctype>
#include <cstdlib>

namespace zorvcommon
{

version_t::version_t() : m_major(0), m_minor(0), m_micro(0) {}

version_t::version_t(const std::string &text) : version_t()
{
    // "%u.%u.%u": each number may follow white space, as with strtoul; the
    // first number that is missing ends the reading. A sign is no part of a
    // version number: strtoul would wrap "-1" to 4294967295.
    unsigned *const fields[] = {&m_major, &m_minor, &m_micro};
    const char *p = text.c_str();
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (*p != '.')
                break;
            ++p;
        }
        // Looks past white space with a separate pointer, because strtoul skips it too and would
        // then accept a sign; in "1. -2.3" the "-" is found here and minor stays 0.
        const char *digits = p;
        while (std::isspace(static_cast<unsigned char>(*digits)))
            ++digits;
        if (!isAsciiDigit(*digits))
            break;
        char *end = nullptr;
        const unsigned long value = std::strtoul(p, &end, 10);
        if (end == p)
            break;
        *fields[i] = static_cast<unsigned>(value);
        p = end;
    }
}

// The major number is not masked, so it takes all the upper 16 bits: 0x010203 gives 1, 2, 3.
version_t::version_t(unsigned packed)
    : m_major(packed >> 16), m_minor((packed & 0xFFFFu) >> 8), m_micro(packed & 0xFFu)
{
}

version_t::version_t(unsigned major, unsigned minor, unsigned micro)
    : m_major(major), m_minor(minor), m_micro(micro)
{
}

std::string version_t::str() const
{
    return std::to_string(m_major) + '.' + std::to_string(m_minor) + '.' + std::to_string(m_micro);
}

unsigned version_t::u32() const
{
    return m_major * 65536u + m_minor * 256u + m_micro;
}

bool version_t::operator==(const version_t &other) const
{
    return m_major == other.m_major && m_minor == other.m_minor && m_micro == other.m_micro;
}

bool version_t::operator!=(const version_t &other) const
{
    return !(*this == other);
}

bool version_t::operator<(const version_t &other) const
{
    // Since 1.0.256 and 1.1.0 pack alike, neither is less than the other although operator== calls
    // them different.
    return u32() < other.u32();
}

bool version_t::supports(const version_t &wanted) const
{
    return m_major == wanted.m_major && m_minor >= wanted.m_minor;
}

} // namespace zorvcommon
