#include "decoding/framework/numberdecode.h"

#include <charconv>
#include <limits>
#include <system_error>
#include <type_traits>

namespace quelt
{

namespace
{

// The characters a stream skips in front of a number in the C locale.
bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Numbers are read with std::from_chars, which never looks at the locale and
// builds nothing per call. It is stricter than the stream extraction that
// these functions have always followed, so the differences are handled here:
// leading white space is skipped, a "+" sign is taken, and integers in radix
// 16 may carry a "0x" or "0X" prefix. As before, nothing may follow the
// number, not even white space.
struct numberText_t {
    const char *first;
    const char *last;
    bool negative = false;
};

// Skips the leading blanks and the sign; false when nothing is left.
bool splitSign(std::string_view text, numberText_t &number)
{
    const char *p = text.data();
    const char *end = p + text.size();
    while (p != end && isBlank(*p))
        ++p;
    if (p != end && (*p == '+' || *p == '-')) {
        number.negative = *p == '-';
        ++p;
    }
    number.first = p;
    number.last = end;
    return p != end;
}

template <typename T> bool decodeInteger(std::string_view text, T &value, int radix)
{
    if (radix != 8 && radix != 10 && radix != 16)
        return false;
    numberText_t number{};
    if (!splitSign(text, number))
        return false;
    // The stream would turn "-1" into the largest unsigned value.
    if (std::is_unsigned<T>::value && number.negative)
        return false;
    const char *first = number.first;
    if (radix == 16 && number.last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X'))
        first += 2;
    // The digits are read as an unsigned magnitude, so that the smallest
    // signed value (whose magnitude the signed type cannot hold) still reads.
    using magnitude_t = std::make_unsigned_t<T>;
    unsigned long long magnitude = 0;
    const auto [ptr, error] = std::from_chars(first, number.last, magnitude, radix);
    if (error != std::errc() || ptr != number.last)
        return false;
    if (std::is_unsigned<T>::value) {
        if (magnitude > static_cast<unsigned long long>(static_cast<magnitude_t>(~magnitude_t(0))))
            return false;
        value = static_cast<T>(magnitude);
        return true;
    }
    using signed_t = std::make_signed_t<T>;
    const unsigned long long largest = static_cast<unsigned long long>(std::numeric_limits<signed_t>::max());
    if (number.negative) {
        if (magnitude > largest + 1)
            return false;
        value = magnitude == largest + 1 ? std::numeric_limits<T>::min()
                                         : static_cast<T>(-static_cast<long long>(magnitude));
    } else {
        if (magnitude > largest)
            return false;
        value = static_cast<T>(magnitude);
    }
    return true;
}

template <typename T> bool decodeFloating(std::string_view text, T &value)
{
    numberText_t number{};
    if (!splitSign(text, number))
        return false;
    // Only digits and a decimal point may start the number: from_chars would
    // also read "inf", "nan" and a second sign, which the stream never took.
    const char first = *number.first;
    if (!((first >= '0' && first <= '9') || first == '.'))
        return false;
    T parsed{};
    const auto [ptr, error] = std::from_chars(number.first, number.last, parsed, std::chars_format::general);
    if (ptr != number.last)
        return false;
    if (error == std::errc::result_out_of_range) {
        // Too large fails, as with the stream; too small for the type reads
        // as the stream's library conversion gives it: zero.
        bool hasNonZeroDigit = false;
        bool tooLarge = false;
        for (const char *p = number.first; p != number.last; ++p) {
            if (*p == 'e' || *p == 'E') {
                tooLarge = hasNonZeroDigit && p + 1 != number.last && p[1] != '-';
                break;
            }
            if (*p >= '1' && *p <= '9')
                hasNonZeroDigit = true;
        }
        if (tooLarge || !hasNonZeroDigit)
            return false;
        parsed = T(0);
    } else if (error != std::errc()) {
        return false;
    }
    value = number.negative ? -parsed : parsed;
    return true;
}

} // namespace

bool decode(std::string_view text, double &value)
{
    return decodeFloating(text, value);
}

bool decode(std::string_view text, float &value)
{
    return decodeFloating(text, value);
}

bool decode(std::string_view text, short &value, int radix)
{
    return decodeInteger(text, value, radix);
}

bool decode(std::string_view text, unsigned short &value, int radix)
{
    return decodeInteger(text, value, radix);
}

bool decode(std::string_view text, int &value, int radix)
{
    return decodeInteger(text, value, radix);
}

bool decode(std::string_view text, unsigned int &value, int radix)
{
    return decodeInteger(text, value, radix);
}

bool decode(std::string_view text, long long &value, int radix)
{
    return decodeInteger(text, value, radix);
}

bool decode(std::string_view text, unsigned long long &value, int radix)
{
    return decodeInteger(text, value, radix);
}

bool isDigitField(std::string_view text, bool pointAllowed)
{
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && pointAllowed && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

} // namespace quelt
