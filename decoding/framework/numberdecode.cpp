#include "decoding/framework/numberdecode.h"

#include <locale>
#include <sstream>
#include <type_traits>

namespace quelt
{

namespace
{

bool startsWithMinus(const std::string &text)
{
    for (char c : text) {
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            continue;
        return c == '-';
    }
    return false;
}

template <typename T> bool decodeNumber(const std::string &text, T &value, int radix)
{
    std::ios_base &(*base)(std::ios_base &) = std::dec;
    switch (radix) {
    case 8:
        base = std::oct;
        break;
    case 10:
        base = std::dec;
        break;
    case 16:
        base = std::hex;
        break;
    default:
        return false;
    }
    // The stream would turn "-1" into the largest unsigned value.
    if (std::is_unsigned<T>::value && startsWithMinus(text))
        return false;
    std::istringstream in(text);
    in.imbue(std::locale::classic()); // never the user's decimal comma or grouping
    T parsed{};
    in >> base >> parsed;
    if (in.fail() || !in.eof())
        return false;
    value = parsed;
    return true;
}

} // namespace

bool decode(const std::string &text, double &value)
{
    return decodeNumber(text, value, 10);
}

bool decode(const std::string &text, float &value)
{
    return decodeNumber(text, value, 10);
}

bool decode(const std::string &text, short &value, int radix)
{
    return decodeNumber(text, value, radix);
}

bool decode(const std::string &text, unsigned short &value, int radix)
{
    return decodeNumber(text, value, radix);
}

bool decode(const std::string &text, int &value, int radix)
{
    return decodeNumber(text, value, radix);
}

bool decode(const std::string &text, unsigned int &value, int radix)
{
    return decodeNumber(text, value, radix);
}

bool decode(const std::string &text, long long &value, int radix)
{
    return decodeNumber(text, value, radix);
}

bool decode(const std::string &text, unsigned long long &value, int radix)
{
    return decodeNumber(text, value, radix);
}

} // namespace quelt
