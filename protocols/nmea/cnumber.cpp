#include "protocols/nmea/cnumber.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace zorvnmea::cnumber {

namespace {

// The "C" locale, made once for the process and never freed (it is used
// until the library unloads).
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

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

// Switches the calling thread to the "C" locale for the scope (for sscanf,
// which has no variant taking a locale).
class cLocaleScope_t
{
public:
    cLocaleScope_t() : m_previous(uselocale(cLocale())) {}
    ~cLocaleScope_t() { uselocale(m_previous); }
    cLocaleScope_t(const cLocaleScope_t &) = delete;
    cLocaleScope_t &operator=(const cLocaleScope_t &) = delete;

private:
    locale_t m_previous;
};

} // namespace

bool readInt(const char *text, std::size_t length, int &out)
{
    out = 0;
    if (length == 0)
        return false;
    const boundedCopy_t copy(text, length);
    if (!copy.ok())
        return false;
    char *end = nullptr;
    errno = 0;
    const long number = strtol_l(copy.c_str(), &end, 10, cLocale());
    // A 64-bit long holds values that would wrap silently in an int.
    if (errno == ERANGE || number < INT_MIN || number > INT_MAX)
        return false;
    out = static_cast<int>(number);
    return copy.usedAll(end);
}

bool readUnsigned(const char *text, std::size_t length, unsigned &out)
{
    out = 0;
    if (length == 0)
        return false;
    const boundedCopy_t copy(text, length);
    if (!copy.ok())
        return false;
    char *end = nullptr;
    errno = 0;
    const unsigned long number = strtoul_l(copy.c_str(), &end, 10, cLocale());
    // strtoul negates a leading "-" in unsigned long, so "-1" lands far above
    // UINT_MAX and is refused here.
    if (errno == ERANGE || number > UINT_MAX)
        return false;
    out = static_cast<unsigned>(number);
    return copy.usedAll(end);
}

bool readFloat(const char *text, std::size_t length, float &out)
{
    out = 0;
    if (length == 0)
        return false;
    const boundedCopy_t copy(text, length);
    if (!copy.ok())
        return false;
    char *end = nullptr;
    errno = 0;
    const float number = strtof_l(copy.c_str(), &end, cLocale());
    if (errno == ERANGE && std::isinf(number))
        return false;
    out = number;
    return copy.usedAll(end);
}

bool readDouble(const char *text, std::size_t length, double &out)
{
    out = 0;
    if (length == 0)
        return false;
    const boundedCopy_t copy(text, length);
    if (!copy.ok())
        return false;
    char *end = nullptr;
    errno = 0;
    const double number = strtod_l(copy.c_str(), &end, cLocale());
    if (errno == ERANGE && std::isinf(number))
        return false;
    out = number;
    return copy.usedAll(end);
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

} // namespace zorvnmea::cnumber
