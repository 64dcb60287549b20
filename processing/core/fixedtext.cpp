#include "processing/core/fixedtext.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace corvel
{

namespace
{

// Up to this many decimals the powers of ten are exact doubles.
constexpr int MaxFastDecimals = 15;
// The scaled magnitude below which the integer and fraction parts of a
// double are exact and the result fits the digit buffer.
constexpr double FastScaledLimit = 1e15;

const double powersOfTen[MaxFastDecimals + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

void appendTwoDigits(char *out, int value)
{
    out[0] = char('0' + value / 10);
    out[1] = char('0' + value % 10);
}

// Rounds |value| * 10^decimals to the nearest integer, exact halves away from
// zero, as a decimal formatter of the exact binary value does. The product
// is held exactly as scaled + error (fma gives the rounding error of the
// multiplication), so the comparison with one half is exact. False when the
// scaled value is too large for that.
bool roundScaled(double magnitude, int decimals, std::uint64_t &rounded)
{
    const double power = powersOfTen[decimals];
    const double scaled = magnitude * power;
    if (!(scaled < FastScaledLimit))
        return false;
    const double error = std::fma(magnitude, power, -scaled);
    const double whole = std::floor(scaled);
    // scaled - whole and its difference to one half are exact.
    const double aboveHalf = (scaled - whole - 0.5) + error;
    rounded = std::uint64_t(whole) + (aboveHalf >= 0.0 ? 1 : 0);
    return true;
}

} // namespace

int writeFixed(char *out, double value, int decimals)
{
    std::uint64_t rounded = 0;
    if (!std::isfinite(value) || decimals < 0 || decimals > MaxFastDecimals ||
        !roundScaled(std::fabs(value), decimals, rounded))
        return -1;
    // Digits from the back: the decimals, the point, then the integer part
    // (at least one digit). A negative zero is written without its sign, a
    // negative value that rounds to zero keeps it.
    char buffer[MaxFastFixedLength];
    char *end = buffer + sizeof buffer;
    char *first = end;
    for (int i = 0; i < decimals; ++i) {
        *--first = char('0' + rounded % 10);
        rounded /= 10;
    }
    if (decimals > 0)
        *--first = '.';
    do {
        *--first = char('0' + rounded % 10);
        rounded /= 10;
    } while (rounded != 0);
    if (value < 0.0)
        *--first = '-';
    const int length = int(end - first);
    std::memcpy(out, first, std::size_t(length));
    return length;
}

void appendFixed(QByteArray &text, double value, int decimals)
{
    char buffer[MaxFastFixedLength];
    const int length = writeFixed(buffer, value, decimals);
    if (length < 0) {
        // Rare: leave it to the formatter these texts have always come from.
        text += QByteArray::number(value, 'f', decimals);
        return;
    }
    text.append(buffer, length);
}

void utcTimeText_t::append(QByteArray &text, qint64 seconds, int milliseconds)
{
    char line[Length];
    write(line, seconds, milliseconds);
    text.append(line, Length);
}

void utcTimeText_t::write(char *line, qint64 seconds, int milliseconds)
{
    if (seconds < FirstSecond) {
        seconds = FirstSecond;
        milliseconds = 0;
    } else if (seconds > LastSecond) {
        seconds = LastSecond;
        milliseconds = 999;
    }
    // Days and seconds of the day counted down from midnight also before 1970.
    qint64 day = seconds / 86400;
    if (day * 86400 > seconds)
        --day;
    if (day != m_day) {
        const std::time_t start = std::time_t(day * 86400);
        std::tm parts{};
        gmtime_r(&start, &parts);
        appendTwoDigits(m_date, parts.tm_mon + 1);
        m_date[2] = '/';
        appendTwoDigits(m_date + 3, parts.tm_mday);
        m_date[5] = '/';
        const int year = parts.tm_year + 1900; // 0 to 9999
        appendTwoDigits(m_date + 6, year / 100);
        appendTwoDigits(m_date + 8, year % 100);
        m_day = day;
    }
    const int secondOfDay = int(seconds - day * 86400);
    std::memcpy(line, m_date, sizeof m_date);
    line[10] = ' ';
    appendTwoDigits(line + 11, secondOfDay / 3600);
    line[13] = ':';
    appendTwoDigits(line + 14, secondOfDay / 60 % 60);
    line[16] = ':';
    appendTwoDigits(line + 17, secondOfDay % 60);
    line[19] = '.';
    line[20] = char('0' + milliseconds / 100);
    appendTwoDigits(line + 21, milliseconds % 100);
}

} // namespace corvel
