/*
 * Converts typed values to and from the text kept in a configuration file. The integer decoders
 * share one wide reader and then narrow its result to the target type. Floating-point output goes
 * through one fixed-notation writer, and input through strtod_l with an explicit locale, so a
 * process locale with a decimal comma changes neither direction.
 */
#include "base/config/configcodec.h"

#include "base/common/clocale.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace zorvconfig
{

namespace
{

// A fixed set of characters, where std::isspace would follow the process locale.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// atoi/atol reading: white space, an optional sign, the digits up to the
// first non-digit, no digits giving 0. The sum wraps instead of overflowing,
// so the low-order bits survive for every integer type, and unsigned values
// of any size come back unchanged.
unsigned long long readInteger(const std::string &text)
{
    std::string::size_type i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Unsigned arithmetic wraps by definition, so a long run of digits is no undefined overflow.
    unsigned long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<unsigned long long>(text[i] - '0');
    // Subtracting from zero gives the two's complement pattern: "-1" becomes all one bits, which
    // narrows to -1 for a short and to 65535 for an unsigned short.
    return negative ? 0ull - value : value;
}

template <typename T> void decodeInteger(const std::string &text, T &value)
{
    // Values out of range are neither clamped nor reported: "300" read into an unsigned char gives
    // 300 - 256 = 44.
    value = static_cast<T>(readInteger(text));
}

double readDouble(const std::string &text)
{
    // The null end pointer means trailing text is ignored, so "2.5mm" gives 2.5, and text without
    // a leading number gives 0.
    return strtod_l(text.c_str(), nullptr, zorvcommon::cLocale());
}

// "%#.*f": fixed notation that always shows the decimal point.
std::string fixedText(double value, int precision)
{
    if (precision < 0)
        precision = 6; // as printf takes a negative precision
    // Room for the sign, 309 integer digits, the point and the decimals.
    std::string text(static_cast<std::string::size_type>(precision) + 320, '\0');
    // to_chars ignores the locale and writes no terminator, so result.ptr marks the end of the
    // text. The longest double needs 311 characters besides its decimals, which fits the 320
    // reserved, so the error code needs no check.
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, precision);
    text.resize(static_cast<std::string::size_type>(result.ptr - text.data()));
    // to_chars leaves out the point when there are no decimals, so 3 becomes "3." here; "inf" and
    // "nan" stay as they are.
    if (precision == 0 && std::isfinite(value))
        text += '.';
    return text;
}

} // namespace

void zorvConfigEncode(bool value, std::string &text)
{
    text = value ? "true" : "false";
}

void zorvConfigEncode(short value, std::string &text)
{
    text = std::to_string(value);
}

void zorvConfigEncode(unsigned short value, std::string &text)
{
    text = std::to_string(value);
}

void zorvConfigEncode(unsigned char value, std::string &text)
{
    // Written as a number, so the character 'A' is stored as "65" and the integer decoder can read
    // it back.
    text = std::to_string(static_cast<unsigned>(value));
}

void zorvConfigEncode(int value, std::string &text)
{
    text = std::to_string(value);
}

void zorvConfigEncode(unsigned int value, std::string &text)
{
    text = std::to_string(value);
}

void zorvConfigEncode(long value, std::string &text)
{
    text = std::to_string(value);
}

void zorvConfigEncode(unsigned long value, std::string &text)
{
    text = std::to_string(value);
}

void zorvConfigEncode(float value, std::string &text, int precision)
{
    // Widening to double is exact, so many decimals show the value the float really holds: 0.1f
    // with 10 decimals gives "0.1000000015".
    text = fixedText(value, precision);
}

void zorvConfigEncode(double value, std::string &text, int precision)
{
    text = fixedText(value, precision);
}

void zorvConfigEncode(const std::string &value, std::string &text)
{
    text = value;
}

void zorvConfigEncode(const char *value, std::string &text)
{
    // A null pointer is stored as empty text, because assigning it to a std::string would be
    // undefined.
    text = value ? value : "";
}

void zorvConfigDecode(const std::string &text, bool &value)
{
    // There is no final else: an unknown word such as "yes" or "TRUE" leaves the caller's value,
    // so a default set beforehand survives.
    if (text == "true" || text == "y" || text == "1")
        value = true;
    else if (text == "false" || text == "n" || text == "0")
        value = false;
}

void zorvConfigDecode(const std::string &text, short &value)
{
    decodeInteger(text, value);
}

void zorvConfigDecode(const std::string &text, unsigned short &value)
{
    decodeInteger(text, value);
}

void zorvConfigDecode(const std::string &text, unsigned char &value)
{
    decodeInteger(text, value);
}

void zorvConfigDecode(const std::string &text, int &value)
{
    decodeInteger(text, value);
}

void zorvConfigDecode(const std::string &text, unsigned int &value)
{
    decodeInteger(text, value);
}

void zorvConfigDecode(const std::string &text, long &value)
{
    decodeInteger(text, value);
}

void zorvConfigDecode(const std::string &text, unsigned long &value)
{
    decodeInteger(text, value);
}

void zorvConfigDecode(const std::string &text, float &value)
{
    // Read as a double first so the range can be tested before narrowing: "1e39" fits a double but
    // becomes infinity here. A NaN fails both comparisons and passes through the plain cast.
    const double wide = readDouble(text);
    // Beyond the float range the value is an infinity, never an undefined cast.
    if (wide > std::numeric_limits<float>::max())
        value = std::numeric_limits<float>::infinity();
    else if (wide < -std::numeric_limits<float>::max())
        value = -std::numeric_limits<float>::infinity();
    else
        value = static_cast<float>(wide);
}

void zorvConfigDecode(const std::string &text, double &value)
{
    value = readDouble(text);
}

void zorvConfigDecode(const std::string &text, std::string &value)
{
    value = text;
}

} // namespace zorvconfig
