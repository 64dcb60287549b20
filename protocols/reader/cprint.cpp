#include "protocols/reader/cprint.h"

#include "base/common/clocale.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <locale.h>

namespace zorvreader
{

namespace
{

using zorvcommon::cLocale;
using zorvcommon::cLocaleScope_t;

// Far beyond any date a record carries, yet well inside time_t and the int
// year of struct tm.
constexpr double LARGEST_TIME = 1e15;

// Null: the standard stream.
std::FILE *valueStream = nullptr;
std::FILE *messageStream = nullptr;

} // namespace

void setValueStream(std::FILE *stream)
{
    valueStream = stream;
}

void setMessageStream(std::FILE *stream)
{
    messageStream = stream;
}

int printValue(const char *format, ...)
{
    const cLocaleScope_t scope;
    va_list args;
    va_start(args, format);
    const int length = std::vfprintf(valueStream ? valueStream : stdout, format, args);
    va_end(args);
    return length;
}

int printMessage(const char *format, ...)
{
    const cLocaleScope_t scope;
    va_list args;
    va_start(args, format);
    const int length = std::vfprintf(messageStream ? messageStream : stderr, format, args);
    va_end(args);
    return length;
}

bool formatUtc(char *buffer, std::size_t size, const char *format, double wholeSeconds)
{
    if (!format || size == 0 || !std::isfinite(wholeSeconds) || std::fabs(wholeSeconds) > LARGEST_TIME)
        return false;
    const std::time_t t = static_cast<std::time_t>(wholeSeconds);
    std::tm tm{};
    if (!gmtime_r(&t, &tm))
        return false;
    buffer[0] = '\0';
    // strftime answers 0 both for a text that does not fit and for an empty
    // one; only an empty format may give an empty text.
    return strftime_l(buffer, size, format, &tm, cLocale()) > 0 || format[0] == '\0';
}

} // namespace zorvreader
