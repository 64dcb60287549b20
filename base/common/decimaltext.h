#pragma once

#include <cstddef>
#include <string>

// Number texts of the angle formats, always with "." as the decimal point
// whatever the process locale says.
namespace zorvcommon
{

inline bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a decimal number in C notation (digits, an optional point with
// decimals, an optional exponent) that starts at `pos`, with a sign in front
// when `allowSign`. Hexadecimal, "inf" and "nan" are no decimal numbers.
// Returns the characters used, 0 when there is no number (then `value` is
// untouched).
std::size_t readDecimalNumber(const std::string &text, std::size_t pos, bool allowSign, double &value);

// The value of the digits text[pos, pos + count), which must all be digits.
double digitsValue(const std::string &text, std::size_t pos, std::size_t count);

// "%0*.*f" of a value that is not negative: `precision` decimals, padded with
// leading zeros to `width` characters.
std::string zeroPaddedFixed(double value, unsigned width, unsigned precision);

} // namespace zorvcommon
