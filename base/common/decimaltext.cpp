/*
 * Reads and writes decimal numbers independently of the process locale. The reader scans the
 * syntax itself to find where the number ends, then hands just that piece to the C library for
 * conversion. The writer uses to_chars, which ignores locales, and adds the zero padding
 * afterwards.
 */
#include "base/common/decimaltext.h"

#include "base/common/clocale.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace zorvcommon
{

namespace
{

// Gives 0 when `pos` is at or past the end, so callers need no check of their own.
std::size_t countDigits(const std::string &text, std::size_t pos)
{
    std::size_t count = 0;
    while (pos + count < text.size() && isAsciiDigit(text[pos + count]))
        ++count;
    return count;
}

} // namespace

std::size_t readDecimalNumber(const std::string &text, std::size_t pos, bool allowSign, double &value)
{
    std::size_t end = pos;
    bool negative = false;
    if (allowSign && end < text.size() && (text[end] == '+' || text[end] == '-')) {
        negative = text[end] == '-';
        ++end;
    }
    const std::size_t mantissa = end;
    const std::size_t integerDigits = countDigits(text, end);
    end += integerDigits;
    std::size_t fractionDigits = 0;
    if (end < text.size() && text[end] == '.') {
        fractionDigits = countDigits(text, end + 1);
        // A point needs a digit on at least one side: "5." and ".5" both use two characters, while
        // "." alone is no number.
        if (integerDigits > 0 || fractionDigits > 0)
            end += 1 + fractionDigits;
    }
    if (integerDigits == 0 && fractionDigits == 0)
        return 0;
    // An exponent counts only when it has digits: "1e" reads as 1.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        // The end moves only once digits are found, so "1e+" uses one character and "-1.5e3x" uses
        // six, giving -1500.
        const std::size_t exponentDigits = countDigits(text, exponent);
        if (exponentDigits > 0)
            end = exponent + exponentDigits;
    }
    // The syntax is checked: the C library only converts, in the "C" locale,
    // with its overflow to infinity and underflow to zero.
    const std::string number = text.substr(mantissa, end - mantissa);
    const double magnitude = strtod_l(number.c_str(), nullptr, cLocale());
    // The sign was left out of the converted piece and is applied here, so "-0" gives negative
    // zero.
    value = negative ? -magnitude : magnitude;
    return end - pos;
}

// Does no bounds or digit checks. Summing in a double avoids integer overflow, and whole numbers
// stay exact up to 2^53.
double digitsValue(const std::string &text, std::size_t pos, std::size_t count)
{
    double value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value * 10 + (text[pos + i] - '0');
    return value;
}

std::string zeroPaddedFixed(double value, unsigned width, unsigned precision)
{
    // The largest double has 309 digits before the point, so 320 leaves room for the point too.
    std::string text(static_cast<std::size_t>(precision) + 320, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed,
                                      static_cast<int>(precision));
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    // The width is a minimum, and longer text is not cut: 5.25 with width 7 and precision 2
    // becomes "0005.25". Zeros go in at the very front, so a minus sign would end up behind them.
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

} // namespace zorvcommon
