#include "protocols/nmea/cnumber.h"

#include "base/common/clocale.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace zorvnmea::cnumber
{

namespace
{

using zorvcommon::cLocale;
using zorvcommon::cLocaleScope_t;

// A NUL-terminated copy of a token, so that the C library never reads past
// the caller's bytes.
class boundedCopy_t
{
public:
    boundedCopy_t(const char *text, std::size_t length)
    {
        m_ok = text && length <= MAX_TOKEN;
        if (m_ok) {
            std::memcpy(m_buffer, text, length);
            m_buffer[length] = '\0';
            m_length = length;
        }
    }
    bool ok() const { return m_ok; }
    const char *c_str() const { return m_buffer; }
    bool usedAll(const char *end) const { return end == m_buffer + m_length; }

private:
    char m_buffer[MAX_TOKEN + 1] = {};
    std::size_t m_length = 0;
    bool m_ok = false;
};

// Parses a bounded copy of the token. parse stores the number and answers
// false when it does not fit the type (errno is cleared before); the number
// is then 0. True only when the whole token was used.
template <typename Number, typename Parse>
bool readWhole(const char *text, std::size_t length, Number &out, Parse parse)
{
    out = 0;
    if (length == 0)
        return false;
    const boundedCopy_t copy(text, length);
    if (!copy.ok())
        return false;
    char *end = nullptr;
    errno = 0;
    Number number = 0;
    if (!parse(copy.c_str(), &end, number))
        return false;
    out = number;
    return copy.usedAll(end);
}

} // namespace

bool readInt(const char *text, std::size_t length, int &out)
{
    return readWhole(text, length, out, [](const char *begin, char **end, int &number) {
        const long parsed = strtol_l(begin, end, 10, cLocale());
        // A 64-bit long holds values that would wrap silently in an int.
        if (errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
            return false;
        number = static_cast<int>(parsed);
        return true;
    });
}

bool readUnsigned(const char *text, std::size_t length, unsigned &out)
{
    // strtoul negates a number after a "-" in unsigned long, so that a long
    // enough "-18446744073709551615" would come back as 1.
    if (text) {
        std::size_t first = 0;
        while (first < length && std::isspace(static_cast<unsigned char>(text[first])))
            ++first;
        if (first < length && text[first] == '-') {
            out = 0;
            return false;
        }
    }
    return readWhole(text, length, out, [](const char *begin, char **end, unsigned &number) {
        const unsigned long parsed = strtoul_l(begin, end, 10, cLocale());
        if (errno == ERANGE || parsed > UINT_MAX)
            return false;
        number = static_cast<unsigned>(parsed);
        return true;
    });
}

bool readFloat(const char *text, std::size_t length, float &out)
{
    return readWhole(text, length, out, [](const char *begin, char **end, float &number) {
        number = strtof_l(begin, end, cLocale());
        return !(errno == ERANGE && std::isinf(number));
    });
}

bool readDouble(const char *text, std::size_t length, double &out)
{
    return readWhole(text, length, out, [](const char *begin, char **end, double &number) {
        number = strtod_l(begin, end, cLocale());
        return !(errno == ERANGE && std::isinf(number));
    });
}

bool digitsOnly(const char *text, std::size_t length, bool pointAllowed)
{
    if (!text || length == 0)
        return false;
    bool digit = false;
    bool point = false;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && pointAllowed && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

int scan(const char *text, std::size_t length, const char *format, ...)
{
    const boundedCopy_t copy(text, length);
    if (!copy.ok())
        return -1;
    const cLocaleScope_t cLocale;
    va_list args;
    va_start(args, format);
    const int converted = std::vsscanf(copy.c_str(), format, args);
    va_end(args);
    return converted;
}

int print(char *buffer, std::size_t size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int length = vprint(buffer, size, format, args);
    va_end(args);
    return length;
}

int vprint(char *buffer, std::size_t size, const char *format, va_list args)
{
    const cLocaleScope_t cLocale;
    return std::vsnprintf(buffer, size, format, args);
}

} // namespace zorvnmea::cnumber
