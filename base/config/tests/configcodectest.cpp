// Text forms of typed configuration values.
#include "base/config/config.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using namespace zorvconfig;

namespace
{

// Calls the encoder without a precision argument, so the codec's own default applies. The double
// case 2.5 relies on this to get two decimals.
template <typename T> std::string encoded(const T &value)
{
    std::string text;
    zorvConfigEncode(value, text);
    return text;
}

template <typename T> std::string encoded(const T &value, int precision)
{
    std::string text;
    zorvConfigEncode(value, text, precision);
    return text;
}

// The start value is what the variable holds before decoding. It lets a test tell a decoded zero
// from an untouched variable: decoding "abc" as an int from 99 must give 0, not 99.
template <typename T> T decoded(const std::string &text, T start = T())
{
    T value = start;
    zorvConfigDecode(text, value);
    return value;
}

struct textCase_t {
    const char *what;
    std::string actual;
    std::string expected;
};

} // namespace

TEST(ConfigCodec, EncodesEveryTypeAsPlainText)
{
    const textCase_t cases[] = {
        {"bool true", encoded(true), "true"},
        {"bool false", encoded(false), "false"},
        {"short", encoded(short(-1234)), "-1234"},
        {"unsigned short", encoded(static_cast<unsigned short>(65535)), "65535"},
        {"unsigned char is a number, not a character", encoded(static_cast<unsigned char>(65)), "65"},
        {"unsigned char 7", encoded(static_cast<unsigned char>(7)), "7"},
        {"int", encoded(-2147483647 - 1), "-2147483648"},
        {"unsigned int", encoded(4294967295u), "4294967295"},
        {"long", encoded(-9000000000L), "-9000000000"},
        {"unsigned long", encoded(18446744073709551615UL), "18446744073709551615"},
        {"double, default 2 decimals", encoded(2.5), "2.50"},
        {"double rounded to 2 decimals", encoded(3.14159, 2), "3.14"},
        {"0 decimals still show the point", encoded(3.0, 0), "3."},
        {"negative double", encoded(-0.125, 3), "-0.125"},
        {"large double stays fixed-point", encoded(1e20, 1), "100000000000000000000.0"},
        {"float is written with its exact value", encoded(0.1f, 20), "0.10000000149011611938"},
        {"double with 20 decimals", encoded(0.1, 20), "0.10000000000000000555"},
        {"negative precision means 6 decimals", encoded(1.5, -1), "1.500000"},
        {"string", encoded(std::string("a 'quoted' text")), "a 'quoted' text"},
        {"string literal is text", encoded("abc"), "abc"},
    };
    for (const textCase_t &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(ConfigCodec, DecodesIntegersLikeAtoi)
{
    // One table serves int, long and short because every expected value fits in a short. None of
    // them is 99, the start value, so a decoder that leaves its target alone fails on each row.
    const struct {
        const char *text;
        long long expected;
    } cases[] = {
        {"12abc", 12},        {"abc", 0}, {"", 0},     {"  -7", -7}, {"+5", 5},
        {"\t\n\v\f\r42", 42}, {"- 5", 0}, {"0x1F", 0}, {"007", 7},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(decoded<int>(c.text, 99), c.expected) << c.text;
        EXPECT_EQ(decoded<long>(c.text, 99), c.expected) << c.text;
        EXPECT_EQ(decoded<short>(c.text, 99), c.expected) << c.text;
    }
}

TEST(ConfigCodec, IntegersKeepTheirLowOrderBits)
{
    // 300 is 256 + 44, so its low eight bits are 44. -1 has all bits set, which reads as 255 in
    // eight bits and 65535 in sixteen.
    EXPECT_EQ(decoded<unsigned char>("300"), 44);
    EXPECT_EQ(decoded<unsigned char>("-1"), 255);
    // 70000 - 65536 = 4464, which fits a short without changing sign.
    EXPECT_EQ(decoded<short>("70000"), 4464);
    EXPECT_EQ(decoded<unsigned short>("-1"), 65535);
    EXPECT_EQ(decoded<int>("2147483648"), -2147483647 - 1);
    // Unsigned values at or above 2^31 come back unchanged.
    EXPECT_EQ(decoded<unsigned int>("4294967295"), 4294967295u);
    EXPECT_EQ(decoded<unsigned int>(encoded(3000000000u)), 3000000000u);
    // This text is 2^64 - 1 and the next one is -2^63, so both checks need a 64-bit long.
    EXPECT_EQ(decoded<unsigned long>("18446744073709551615"), 18446744073709551615UL);
    EXPECT_EQ(decoded<long>("-9223372036854775808"), std::numeric_limits<long>::min());
}

TEST(ConfigCodec, DecodesFloatingPointLikeAtof)
{
    // Parsing stops at the first character that cannot continue the number: "3,5" gives 3, and
    // "1e" gives 1 because an exponent needs digits. Hexadecimal is accepted here, while the
    // integer decoder reads only the 0 of "0x1F".
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"2.50", 2.5}, {" 1.5e3x", 1500.0}, {"abc", 0.0},   {"", 0.0},   {"-.5", -0.5},
        {"+7.", 7.0},  {"3,5", 3.0},        {"0x10", 16.0}, {"1e", 1.0}, {"\t-2", -2.0},
    };
    // Exact comparison works because each expected value has an exact binary form in both float
    // and double.
    for (const auto &c : cases) {
        EXPECT_EQ(decoded<double>(c.text, 99.0), c.expected) << c.text;
        EXPECT_EQ(decoded<float>(c.text, 99.0f), static_cast<float>(c.expected)) << c.text;
    }
    EXPECT_TRUE(std::isinf(decoded<double>("inf")));
    // A double beyond the float range becomes an infinity in a float.
    EXPECT_EQ(decoded<float>("1e300"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(decoded<float>("-1e300"), -std::numeric_limits<float>::infinity());
}

TEST(ConfigCodec, BoolTakesOnlyItsExactWords)
{
    // Each word is decoded from both start values. Equal columns mean the word was recognised;
    // columns that differ, as for "Y" or the empty text, mean the bool kept what it had.
    const struct {
        const char *text;
        bool fromFalse;
        bool fromTrue;
    } cases[] = {
        {"true", true, true}, {"y", true, true},   {"1", true, true},  {"false", false, false},
        {"n", false, false},  {"0", false, false}, {"Y", false, true}, {"TRUE", false, true},
        {"yes", false, true}, {" 1", false, true}, {"", false, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(decoded<bool>(c.text, false), c.fromFalse) << c.text;
        EXPECT_EQ(decoded<bool>(c.text, true), c.fromTrue) << c.text;
    }
}

TEST(ConfigCodec, NumbersIgnoreTheProcessLocale)
{
    // The German locale writes a decimal comma, so locale-dependent conversion would produce
    // "3,142" or stop reading "1234.5" at the point. A null result means the locale was not
    // changed, so skipping here leaves nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not available (scripts/test generates it)";
    config_t config;
    // The entry holds the text rounded to three decimals, so reading it back gives 3.142 and not
    // 3.14159.
    config.set("pi", 3.14159, 3);
    config.set("half", 0.5f);
    std::string text;
    const bool gotPi = config.get("pi", text);
    double pi = 0;
    config.get("pi", pi);
    float half = 0;
    config.get("half", half);
    const double parsed = decoded<double>("1234.5");
    // The locale belongs to the whole process. Results are gathered in locals first, so the checks
    // and any later tests run with the C locale back in place.
    std::setlocale(LC_NUMERIC, "C");

    EXPECT_TRUE(gotPi);
    EXPECT_EQ(text, "3.142");
    EXPECT_EQ(pi, 3.142);
    EXPECT_EQ(half, 0.5f);
    EXPECT_EQ(parsed, 1234.5);
}
