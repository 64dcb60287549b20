#include "decoding/framework/nmeaformat.h"
#include "decoding/framework/numberdecode.h"
#include "decoding/framework/tests/nmeatestutil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace quelt;
using quelt_test::withChecksum;

namespace
{

constexpr double pi = 3.141592653589793;
const std::string exampleGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";

nmeaFormat_t format(const std::string &text)
{
    return nmeaFormat_t(text.data(), static_cast<unsigned>(text.size()));
}

TEST(NmeaFormat, SplitsTheExampleSentence)
{
    const nmeaFormat_t f = format(exampleGga);
    ASSERT_TRUE(f.isValid());
    EXPECT_EQ(f.type(), GGA);
    ASSERT_EQ(f.fieldCount(), 15u);
    EXPECT_EQ(f.field(0)->toString(), "$GPGGA");
    EXPECT_EQ(f.field(2)->toString(), "4807.038");
    EXPECT_TRUE(f.field(13)->isEmpty());
    EXPECT_TRUE(f.field(14)->isEmpty()); // after the final comma
    EXPECT_EQ(f.field(15), nullptr);
}

struct FormatCase {
    const char *name;
    std::string text;
    bool valid;
    nmeaFormat_t::formatError_t error; // when not valid
    nmeaMsgType_t type;                // when valid
    unsigned fieldCount;               // when valid
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.name;
}

class NmeaFormatCaseTest : public testing::TestWithParam<FormatCase>
{
};

TEST_P(NmeaFormatCaseTest, ChecksAndClassifies)
{
    const FormatCase &c = GetParam();
    const nmeaFormat_t f = format(c.text);
    ASSERT_EQ(f.isValid(), c.valid);
    if (c.valid) {
        EXPECT_EQ(f.type(), c.type);
        EXPECT_EQ(f.fieldCount(), c.fieldCount);
    } else {
        EXPECT_EQ(f.formatError(), c.error);
        EXPECT_EQ(f.fieldCount(), 0u);
        EXPECT_EQ(f.field(0), nullptr);
        EXPECT_EQ(f.type(), unknown);
    }
}

const auto ok = nmeaFormat_t::noStartCharacter; // placeholder for valid cases

INSTANTIATE_TEST_SUITE_P(
    Cases, NmeaFormatCaseTest,
    testing::Values(
        FormatCase{"lowerCaseChecksumDigits", "$GPGGA,1*4b\r\n", true, ok, GGA, 2},
        FormatCase{"upperCaseChecksumDigits", "$GPGGA,1*4B\r\n", true, ok, GGA, 2},
        FormatCase{"wrongChecksum", "$GPGGA,1*4C\r\n", false, nmeaFormat_t::checksumMismatch, unknown, 0},
        FormatCase{"checksumNotHex", "$GPGGA,1*4G\r\n", false, nmeaFormat_t::framingError, unknown, 0},
        FormatCase{"noChecksumIsNotTested", "$GPHDT,123.4,T\r\n", true, ok, HDT, 3},
        FormatCase{"starNotBeforeLineEndIsText", "$GPXYZ,a*b,c\r\n", true, ok, unknown, 3},
        FormatCase{"starSixFromEndIsText", "$GPXYZ,1*123\r\n", true, ok, unknown, 2},
        FormatCase{"lfOnly", "$GPGGA,1*4B\n", false, nmeaFormat_t::framingError, unknown, 0},
        FormatCase{"noLineEnd", "$GPGGA,1*4B", false, nmeaFormat_t::framingError, unknown, 0},
        FormatCase{"crOnly", "$GPGGA,1*4B\r", false, nmeaFormat_t::framingError, unknown, 0},
        FormatCase{"startCharacterOnly", "$", false, nmeaFormat_t::framingError, unknown, 0},
        FormatCase{"empty", "", false, nmeaFormat_t::noStartCharacter, unknown, 0},
        FormatCase{"comment", "# $GPGGA,1*4B\r\n", false, nmeaFormat_t::noStartCharacter, unknown, 0},
        FormatCase{"emptyFieldsKept", "$GPGSV,,,\r\n", true, ok, GSV, 4},
        FormatCase{"exactProprietary", withChecksum("$PNCTGGA,1"), true, ok, PNCTGGA, 2},
        FormatCase{"proprietaryEndingInGga", withChecksum("$PNCTXYZGGA,1"), true, ok, GGA, 2},
        FormatCase{"anyTalker", withChecksum("$INGGA,1"), true, ok, GGA, 2},
        FormatCase{"bangVdm", withChecksum("!AIVDM,1"), true, ok, VDM, 2},
        FormatCase{"dollarVdmUnknown", withChecksum("$AIVDM,1"), true, ok, unknown, 2},
        FormatCase{"bangGgaUnknown", withChecksum("!GPGGA,1"), true, ok, unknown, 2},
        FormatCase{"ptpsr", withChecksum("$PTPSR,1"), true, ok, PTPSR, 2},
        FormatCase{"psimssb", withChecksum("$PSIMSSB,1"), true, ok, PSIMSSB, 2},
        FormatCase{"embeddedZeroByte", std::string("$GPZDA,\0,1\r\n", 12), true, ok, ZDA, 3}),
    [](const testing::TestParamInfo<FormatCase> &info) { return std::string(info.param.name); });

TEST(NmeaFormat, RefusalKeepsNoFieldsOfTheEarlierSentence)
{
    nmeaFormat_t f = format(exampleGga);
    const std::string broken = "$GPGGA,1*00\r\n";
    EXPECT_FALSE(f.init(broken.data(), unsigned(broken.size())));
    EXPECT_EQ(f.formatError(), nmeaFormat_t::checksumMismatch);
    EXPECT_EQ(f.fieldCount(), 0u);
    EXPECT_EQ(f.type(), unknown);
    // A successful init keeps the last error, which matters only after a refusal.
    EXPECT_TRUE(f.init(exampleGga.data(), unsigned(exampleGga.size())));
    EXPECT_EQ(f.formatError(), nmeaFormat_t::checksumMismatch);
}

TEST(NmeaFormat, CopiesOwnTheirFields)
{
    nmeaFormat_t original = format(exampleGga);
    nmeaFormat_t copy(original);
    nmeaFormat_t assigned;
    assigned = original;
    const std::string other = withChecksum("$GPHDT,1.0,T");
    original.init(other.data(), unsigned(other.size()));
    for (const nmeaFormat_t *f : {&copy, &assigned}) {
        ASSERT_TRUE(f->isValid());
        EXPECT_EQ(f->type(), GGA);
        EXPECT_EQ(f->fieldCount(), 15u);
        EXPECT_EQ(f->field(1)->toString(), "123519");
    }
    EXPECT_EQ(original.type(), HDT);
}

TEST(NmeaFormat, CopiesOutliveTheOriginal)
{
    auto original = std::make_unique<nmeaFormat_t>(format(exampleGga));
    const nmeaFormat_t copy(*original);
    original.reset();
    ASSERT_EQ(copy.fieldCount(), 15u);
    EXPECT_EQ(copy.field(0)->toString(), "$GPGGA");
    EXPECT_EQ(copy.field(9)->toString(), "545.4");
}

// Each field reads as a terminated text of exactly its own bytes, also where
// the sentence goes on behind it, and whatever sentence the object held before.
TEST(NmeaFormat, FieldsAreTerminatedTexts)
{
    nmeaFormat_t f;
    const std::string longer = withChecksum("$GPZDA,201530.00,04,07,2002,00,00");
    ASSERT_TRUE(f.init(longer.data(), unsigned(longer.size())));
    ASSERT_TRUE(f.init(exampleGga.data(), unsigned(exampleGga.size())));
    const std::vector<std::string> expected = {"$GPGGA", "123519", "4807.038", "N",   "01131.000",
                                               "E",      "1",      "08",       "0.9", "545.4",
                                               "M",      "46.9",   "M",        "",    ""};
    ASSERT_EQ(f.fieldCount(), expected.size());
    for (unsigned i = 0; i < f.fieldCount(); ++i) {
        const nmeaField_t *field = f.field(i);
        EXPECT_EQ(std::string(field->data()), expected[i]) << i;
        EXPECT_EQ(field->size(), expected[i].size()) << i;
        EXPECT_EQ(field->text(), expected[i]) << i;
    }
    double value = 0;
    EXPECT_TRUE(f.field(2)->decode(value)); // followed by ",N" in the sentence
    EXPECT_DOUBLE_EQ(value, 4807.038);

    // A shorter sentence after a longer one shows only its own fields.
    const std::string shorter = withChecksum("$GPHDT,1.0,T");
    ASSERT_TRUE(f.init(shorter.data(), unsigned(shorter.size())));
    ASSERT_EQ(f.fieldCount(), 3u);
    EXPECT_EQ(f.field(2)->toString(), "T");
    EXPECT_EQ(f.field(3), nullptr);
}

TEST(NmeaFormat, NullDataIsRefused)
{
    nmeaFormat_t f(nullptr, 0);
    EXPECT_FALSE(f.isValid());
    EXPECT_EQ(f.formatError(), nmeaFormat_t::noStartCharacter);
}

// The parser reads only the text it is given, even where the bytes behind it
// would continue the number.
TEST(NumberDecode, ReadsOnlyTheGivenPartOfABuffer)
{
    const char buffer[] = "1234.5e3 ";
    const struct {
        size_t length;
        double expected;
    } cases[] = {{2, 12}, {4, 1234}, {6, 1234.5}, {8, 1234.5e3}};
    for (const auto &c : cases) {
        double value = -1;
        EXPECT_TRUE(decode(std::string_view(buffer, c.length), value)) << c.length;
        EXPECT_DOUBLE_EQ(value, c.expected) << c.length;
    }
    unsigned checksum = 0;
    EXPECT_TRUE(decode(std::string_view("4712", 2), checksum, 16));
    EXPECT_EQ(checksum, 0x47u);
    double value = -1;
    EXPECT_FALSE(decode(std::string_view(buffer, 9), value)); // the trailing blank
    EXPECT_FALSE(decode(std::string_view(buffer, 0), value));
    EXPECT_EQ(value, -1);
}

TEST(NumberDecode, WholeTextMustBeOneNumber)
{
    const struct {
        const char *text;
        int radix;
        bool ok;
        long long value;
    } cases[] = {
        // clang-format off
        {"12", 10, true, 12},  {" 12", 10, true, 12},
        {"12 ", 10, false, 0}, {"", 10, false, 0},
        {"8", 8, false, 0},    {"17", 8, true, 15},
        {"1F", 16, true, 31},  {"1f", 16, true, 31},
        {"12", 7, false, 0},   {"12", 2, false, 0},
        {"-7", 10, true, -7},  {"+7", 10, true, 7},
        {"1.5", 10, false, 0}, {"99999999999999999999", 10, false, 0},
        // Blanks in front, a "+" sign and a "0x" prefix in radix 16 have
        // always been taken; nothing may follow the number.
        {"\t\n 12", 10, true, 12},  {"+0", 10, true, 0},
        {"+-7", 10, false, 0},      {"-+7", 10, false, 0},
        {"- 7", 10, false, 0},      {"+", 10, false, 0},
        {"0x1F", 16, true, 31},     {"0X1f", 16, true, 31},
        {"-0x10", 16, true, -16},   {"0x", 16, false, 0},
        {"0x10", 10, false, 0},     {"010", 10, true, 10},
        {"-9223372036854775808", 10, true, -9223372036854775807LL - 1},
        {"-9223372036854775809", 10, false, 0},
        {"9223372036854775807", 10, true, 9223372036854775807LL},
        {"1_000", 10, false, 0},
        // clang-format on
    };
    for (const auto &c : cases) {
        long long value = -99;
        EXPECT_EQ(decode(c.text, value, c.radix), c.ok) << c.text << " radix " << c.radix;
        EXPECT_EQ(value, c.ok ? c.value : -99) << c.text; // untouched on failure
    }
}

TEST(NumberDecode, TypesRefuseWhatTheyCannotHold)
{
    short s = 0;
    EXPECT_FALSE(decode("40000", s));
    EXPECT_TRUE(decode("-32768", s));
    EXPECT_EQ(s, -32768);

    // A minus sign must not wrap round to a huge unsigned value.
    unsigned u = 5;
    EXPECT_FALSE(decode("-1", u));
    EXPECT_FALSE(decode(" -0", u));
    EXPECT_EQ(u, 5u);
    unsigned short us = 5;
    EXPECT_FALSE(decode("-1", us, 16));
    unsigned long long ull = 5;
    EXPECT_FALSE(decode("-1", ull));
    EXPECT_TRUE(decode("18446744073709551615", ull));
    EXPECT_EQ(ull, 18446744073709551615ull);
    // A "+" sign is taken.
    EXPECT_TRUE(decode("+4294967295", u));
    EXPECT_EQ(u, 4294967295u);
    EXPECT_FALSE(decode("4294967296", u));
    float f = 7.0f;
    EXPECT_FALSE(decode("1e39", f)); // beyond a float
    EXPECT_EQ(f, 7.0f);
}

TEST(NumberDecode, FloatingPoint)
{
    const struct {
        const char *text;
        bool ok;
        double value;
    } cases[] = {
        // clang-format off
        {"2.5", true, 2.5}, {"-0.125", true, -0.125}, {"1e3", true, 1000}, {".5", true, 0.5},
        {"2,5", false, 0},  {"nan", false, 0},        {"1e400", false, 0}, {"", false, 0},
        {"2.5x", false, 0}, {"-", false, 0},
        // Blanks in front, "+", a point without digits on one side and an
        // exponent are taken; "inf", "nan" and hexadecimal floats are not.
        {" \t2.5", true, 2.5}, {"+2.5", true, 2.5},   {"+.5", true, 0.5},    {"5.", true, 5.0},
        {"-.5", true, -0.5},   {"1E3", true, 1000},   {"1e+3", true, 1000},  {"1e-400", true, 0.0},
        {".", false, 0},       {"1e", false, 0},      {"1e+", false, 0},     {"e5", false, 0},
        {"inf", false, 0},     {"-inf", false, 0},    {"+nan", false, 0},    {"0x1p3", false, 0},
        {"--1", false, 0},     {"2.5 ", false, 0},    {"-1e400", false, 0},
        {"4134.49795459", true, 4134.49795459},
        // clang-format on
    };
    for (const auto &c : cases) {
        double d = 7.0;
        EXPECT_EQ(decode(c.text, d), c.ok) << c.text;
        EXPECT_EQ(d, c.ok ? c.value : 7.0) << c.text;
        float f = 7.0f;
        EXPECT_EQ(decode(c.text, f), c.ok) << c.text;
    }
}

TEST(NumberDecode, IgnoresTheProcessLocale)
{
    std::locale previous;
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error &) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    }
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    double d = 0;
    const bool point = decode("2.5", d);
    double c = 0;
    const bool comma = decode("2,5", c);
    int grouped = 0;
    const bool thousands = decode("1.000", grouped);
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(previous);
    EXPECT_TRUE(point);
    EXPECT_EQ(d, 2.5);
    EXPECT_FALSE(comma);
    EXPECT_FALSE(thousands);
}

TEST(NmeaField, TextAccessors)
{
    const nmeaField_t f("$GPGGA", 6);
    EXPECT_TRUE(f.startsWith("$GP"));
    EXPECT_TRUE(f.endsWith("GGA"));
    EXPECT_FALSE(f.endsWith("X$GPGGA")); // longer than the field
    EXPECT_TRUE(f == "$GPGGA");
    EXPECT_TRUE(f != "$GPGG");
    EXPECT_EQ(f.size(), 6u);
    std::string s;
    EXPECT_TRUE(nmeaField_t().decode(s));
    EXPECT_EQ(s, "");
    char c = 'x';
    EXPECT_FALSE(nmeaField_t("AB").decode(c));
    EXPECT_FALSE(nmeaField_t().decode(c));
    EXPECT_TRUE(nmeaField_t("A").decode(c));
    EXPECT_EQ(c, 'A');
}

TEST(NmeaField, CopiesOfAnOwnedFieldKeepTheirText)
{
    auto original = std::make_unique<nmeaField_t>(std::string("4807.038"));
    const nmeaField_t copy(*original);
    nmeaField_t assigned;
    assigned = *original;
    original.reset();
    EXPECT_EQ(copy.toString(), "4807.038");
    EXPECT_EQ(std::string(assigned.data()), "4807.038");
    nmeaField_t reassigned("x");
    reassigned = std::string("0.9");
    EXPECT_EQ(reassigned.text(), "0.9");
}

TEST(NmeaField, AnglesInRadians)
{
    const double deg = pi / 180;
    const struct {
        const char *text;
        bool isLongitude;
        bool ok;
        double radians;
    } cases[] = {
        {"4807.038", false, true, (48 + 7.038 / 60) * deg},
        {"01131.000", true, true, (11 + 31.0 / 60) * deg},
        {"0000.0", false, true, 0.0},
        {"48", false, false, 0},     // no minutes
        {"48-1.0", false, false, 0}, // negative minutes
        {"4x07.0", false, false, 0}, // degrees not a number
        {"", false, false, 0},
        // The edges: minutes just below 60, the poles and the antimeridian.
        {"8959.9999", false, true, (89 + 59.9999 / 60) * deg},
        {"17959.9999", true, true, (179 + 59.9999 / 60) * deg},
        {"9000.0000", false, true, pi / 2},
        {"18000.0000", true, true, pi},
        {"4807", false, true, (48 + 7.0 / 60) * deg},
        {"9000.0001", false, false, 0},
        {"18000.0001", true, false, 0},
        // Exactly four (latitude) or five (longitude) digits before the
        // point: a longitude without its leading zero, or a latitude's
        // digits read as a longitude, would be ten times too large.
        {"1131.000", true, false, 0},
        {"4807.038", true, false, 0},
        {"01131.000", false, false, 0},
        {"807.038", false, false, 0},
        // Placeholders of receivers without a fix: minutes of 60 or more,
        // angles past the pole or the antimeridian.
        {"36000.0000", false, false, 0},
        {"72000.0000", true, false, 0},
        {"8960.000000", false, false, 0},
        {"3699.0000", false, false, 0},
        {"18130.0000", true, false, 0},
        {"9100.0000", false, false, 0},
    };
    for (const auto &c : cases) {
        double r = -1;
        const nmeaField_t f(c.text);
        EXPECT_EQ(c.isLongitude ? f.decodeLongitude(r) : f.decodeLatitude(r), c.ok) << c.text;
        if (c.ok) {
            EXPECT_NEAR(r, c.radians, 1e-12) << c.text;
        }
    }

    double r = 42;
    EXPECT_TRUE(nmeaField_t("90").decodeAsRadians(r));
    EXPECT_DOUBLE_EQ(r, pi / 2);
    r = 42;
    EXPECT_FALSE(nmeaField_t("90x").decodeAsRadians(r));
    EXPECT_EQ(r, 42); // untouched

    double sign = 0;
    EXPECT_TRUE(nmeaField_t("S").decodeNS(sign));
    EXPECT_EQ(sign, -1.0);
    EXPECT_TRUE(nmeaField_t("N").decodeNS(sign));
    EXPECT_EQ(sign, 1.0);
    EXPECT_TRUE(nmeaField_t("W").decodeEW(sign));
    EXPECT_EQ(sign, -1.0);
    EXPECT_FALSE(nmeaField_t("n").decodeNS(sign));
    EXPECT_FALSE(nmeaField_t("E").decodeNS(sign));
    EXPECT_FALSE(nmeaField_t("EW").decodeEW(sign));
}

TEST(NmeaField, TimeOfDay)
{
    const struct {
        const char *text;
        bool ok;
        unsigned h, m;
        double s;
    } cases[] = {
        {"123519", true, 12, 35, 19.0},
        {"123519.25", true, 12, 35, 19.25},
        // Exactly two digits each of hours, minutes and seconds: five would
        // read as 12:35:01 (they used to).
        {"12351", false, 0, 0, 0},
        {"12345", false, 0, 0, 0},
        {"12345.00", false, 0, 0, 0},
        {"123456", true, 12, 34, 56.0},
        {"1234567", false, 0, 0, 0},
        {".123456", false, 0, 0, 0},
        {"235960.5", true, 23, 59, 60.5}, // a leap second
        {"000000", true, 0, 0, 0.0},
        {"1235", false, 0, 0, 0},
        {"12a519", false, 0, 0, 0},
        {"123519.2x", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        // No clock shows these: hours from 24, minutes or seconds past 59
        // (60.x only in a leap second).
        {"250003.50", false, 0, 0, 0},
        {"240000", false, 0, 0, 0},
        {"126199", false, 0, 0, 0},
        {"120075", false, 0, 0, 0},
        {"236000", false, 0, 0, 0},
        {"235961", false, 0, 0, 0},
        {"2359600", false, 0, 0, 0},
        // A second of 60 only at 23:59:60 (the date decides the rest).
        {"120060", false, 0, 0, 0},
        {"235860.5", false, 0, 0, 0},
        {"235960", true, 23, 59, 60.0},
    };
    for (const auto &c : cases) {
        timeOfDay_t t{};
        EXPECT_EQ(nmeaField_t(c.text).decodeHHMMSS(t), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(t.hours, c.h);
            EXPECT_EQ(t.minutes, c.m);
            EXPECT_DOUBLE_EQ(t.seconds, c.s);
        }
    }
}

TEST(NmeaField, Date)
{
    date_t d{};
    ASSERT_TRUE(nmeaField_t("230394").decodeDDMMYY(d, 70));
    EXPECT_EQ(d.year, currentCentury() - 100 + 94);
    EXPECT_EQ(d.month, 3u);
    EXPECT_EQ(d.day, 23u);
    ASSERT_TRUE(nmeaField_t("070918").decodeDDMMYY(d));
    EXPECT_EQ(d.year, currentCentury() + 18);
    EXPECT_FALSE(nmeaField_t("2303945").decodeDDMMYY(d));
    EXPECT_FALSE(nmeaField_t("23039").decodeDDMMYY(d));
    EXPECT_FALSE(nmeaField_t("23x394").decodeDDMMYY(d));
}

// Only dates the calendar has: a receiver without a fix may write "000000",
// which the calendar arithmetic would turn into the last day of a year.
TEST(NmeaField, DatesTheCalendarHas)
{
    const struct {
        const char *text;
        bool ok;
        date_t date;
    } cases[] = {
        {"290224", true, {2024, 2, 29}}, {"311224", true, {2024, 12, 31}},
        {"010170", true, {1970, 1, 1}},  {"300424", true, {2024, 4, 30}},
        {"290223", false, {}},           {"310224", false, {}},
        {"310424", false, {}},           {"000000", false, {}},
        {"001224", false, {}},           {"311399", false, {}},
        {"010024", false, {}},
    };
    for (const auto &c : cases) {
        date_t d{};
        EXPECT_EQ(nmeaField_t(c.text).decodeDDMMYY(d, 70), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(d.year % 100, c.date.year % 100) << c.text; // the century follows the clock
            EXPECT_EQ(d.month, c.date.month) << c.text;
            EXPECT_EQ(d.day, c.date.day) << c.text;
        }
    }
}

// A field whose format is digits holds digits only (and one decimal point
// where the format has one): the number parser takes a blank or a sign in
// front of each part, so "-1" as a year, or "-3.5" as seconds, would read.
TEST(NmeaField, DigitFieldsHoldDigitsOnly)
{
    enum class field_t { date, timeOfDay, latitude, longitude };
    const struct {
        field_t field;
        const char *text;
    } cases[] = {
        {field_t::date, "1503-1"}, // a receiver's week-rollover year
        {field_t::date, "-1-1-1"},          {field_t::date, "+1+1+1"},
        {field_t::date, " 10399"},          {field_t::date, "15.399"},
        {field_t::timeOfDay, "-10203.5"},   {field_t::timeOfDay, "1020-3.5"},
        {field_t::timeOfDay, "+10203.5"},   {field_t::timeOfDay, "1 0203"},
        {field_t::timeOfDay, "123519e0"},   {field_t::timeOfDay, "1235.19.5"},
        {field_t::latitude, "-829.0005"},   {field_t::latitude, "48+1.0"},
        {field_t::latitude, " 807.038"},    {field_t::latitude, "48-0.0"},
        {field_t::latitude, "4807.0.38"},   {field_t::longitude, "-0007.5678"},
        {field_t::longitude, "011-31.000"}, {field_t::longitude, "0113e1"},
    };
    for (const auto &c : cases) {
        const nmeaField_t f(c.text);
        double r = 0;
        timeOfDay_t t{};
        date_t d{};
        switch (c.field) {
        case field_t::date:
            EXPECT_FALSE(f.decodeDDMMYY(d)) << c.text;
            break;
        case field_t::timeOfDay:
            EXPECT_FALSE(f.decodeHHMMSS(t)) << c.text;
            break;
        case field_t::latitude:
            EXPECT_FALSE(f.decodeLatitude(r)) << c.text;
            break;
        case field_t::longitude:
            EXPECT_FALSE(f.decodeLongitude(r)) << c.text;
            break;
        }
    }
}

TEST(NmeaField, Ipv4Address)
{
    const struct {
        const char *text;
        bool ok;
        unsigned address;
    } cases[] = {
        {"10.0.0.1", true, 0x0A000001u},
        {"192.168.1.20", true, 0xC0A80114u},
        {"255.255.255.255", true, 0xFFFFFFFFu},
        {"192.168.0.256", false, 0},
        {"1.2.3", false, 0},
        {"1,2,3,4", false, 0},
        {"-1.2.3.4", false, 0},
        {"-4294967295.0.0.1", false, 0}, // would wrap to 1.0.0.1
        {"10.+0.0.1", false, 0},
        {" 10.0.0.1", true, 0x0A000001u},
        {"", false, 0},
    };
    for (const auto &c : cases) {
        unsigned a = 0;
        EXPECT_EQ(nmeaField_t(c.text).decodeIpv4Address(a), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(a, c.address) << c.text;
        }
    }
}

// A log written with Unix line ends: every sentence would pass with CR LF,
// with or without its optional checksum. A log that holds one good CR LF
// sentence, noise or sentences that fail for another reason is not one; nor
// are lines that only begin like a sentence.
TEST(NmeaFormat, TellsALogOfBareLfSentences)
{
    std::string gga = exampleGga; // ends in CR LF
    std::string bareGga = gga.substr(0, gga.size() - 2) + "\n";
    const std::string threeBare = bareGga + bareGga + bareGga;
    const std::string badSum = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*48\n";
    const std::string noSum = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,\n";
    const std::string crLfNoSum = noSum.substr(0, noSum.size() - 1) + "\r\n";
    // A sentence with its checksum, but a byte no sentence holds.
    std::string binary = withChecksum("$GPGGA,12\x01"
                                      "519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    binary.replace(binary.size() - 2, 2, "\n");
    const struct {
        const char *what;
        std::string text;
        bool bareLf;
    } cases[] = {
        {"bare LF sentences", threeBare, true},
        {"bare LF with a cut last line", threeBare + bareGga.substr(0, 20), true},
        {"two bare LF sentences are too few to tell", bareGga + bareGga, false},
        {"CR LF sentences", gga + gga + gga, false},
        {"one CR LF sentence among bare LF ones", bareGga + gga + threeBare, false},
        {"a wrong checksum with a bare LF", badSum + badSum + badSum, false},
        {"bare LF sentences without a checksum", noSum + noSum + noSum, true},
        {"CR LF sentences without a checksum", crLfNoSum + crLfNoSum + crLfNoSum, false},
        {"an address of four characters", "$GPGG,1,2\n$GPGG,1,2\n$GPGG,1,2\n", false},
        {"an address of six characters", "$GPGGAX,1\n$GPGGAX,1\n$GPGGAX,1\n", false},
        {"an address in small letters", "$gpgga,1\n$gpgga,1\n$gpgga,1\n", false},
        {"no comma after the address", "$GPGGA 1\n$GPGGA 1\n$GPGGA 1\n", false},
        {"an encapsulated sentence without a checksum", "!AIVDM,1\n!AIVDM,1\n!AIVDM,1\n", true},
        {"a byte that is not printable", binary + binary + binary, false},
        {"noise lines", "hello\nworld\n", false},
        {"nothing", "", false},
        {"a last sentence without its line end does not count", threeBare.substr(0, threeBare.size() - 1),
         false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hasOnlyBareLfSentences(c.text.data(), c.text.size()), c.bareLf) << c.what;
    EXPECT_FALSE(hasOnlyBareLfSentences(nullptr, 10));
}

// Random bytes (64 KiB, as the head the session reads) hold lines that begin
// with "$" or "!" after a line feed; none of them reads as a log of bare LF
// sentences.
TEST(NmeaFormat, RandomBytesAreNoLogOfBareLfSentences)
{
    const std::size_t headSize = 65536;
    int filesWithTraps = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 generator(seed);
        std::string bytes(headSize, '\0');
        for (char &byte : bytes)
            byte = char(generator() & 0xFFu);
        if (bytes.find("\n$") != std::string::npos || bytes.find("\n!") != std::string::npos)
            ++filesWithTraps;
        EXPECT_FALSE(hasOnlyBareLfSentences(bytes.data(), bytes.size())) << "seed " << seed;
    }
    // Most of them hold the lines that fooled the check before.
    EXPECT_GE(filesWithTraps, 15);
}

} // namespace
