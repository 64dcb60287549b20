#include "protocols/nmea/decoder.h"
#include "protocols/nmea/positionviews.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

using namespace zorvnmea;

namespace
{

constexpr double DEG = 0.017453292519943295;
constexpr double MIDNIGHT_1994_03_23 = 764380800;
constexpr double MIDNIGHT_1994_03_24 = 764467200;
constexpr double MIDNIGHT_2002_07_04 = 1025740800;

// Decodes a copy of the text that lives until the test program ends, since
// the decoder reads its tokens in place.
bool decode(decoder_t &decoder, const std::string &sentence)
{
    static std::deque<std::string> kept;
    kept.push_back(sentence);
    return decoder.decode(kept.back().data(), static_cast<unsigned>(kept.back().size()));
}

std::vector<std::string> tokenTexts(const decoder_t &decoder)
{
    std::vector<std::string> texts;
    for (unsigned i = 0; i < decoder.numTokens(); ++i) {
        std::string text;
        decoder.value(text, i);
        texts.push_back(text);
    }
    return texts;
}

} // namespace

TEST(NmeaDecoder, SplitsFieldsIntoTokens)
{
    struct splitCase_t {
        const char *sentence;
        bool result;
        unsigned type;
        std::vector<std::string> tokens;
    };
    const splitCase_t cases[] = {
        {"$GPGGA", true, 28, {"$GPGGA"}},
        {"$GPGGA,,,*56", true, 28, {"$GPGGA", "", "", ""}},
        {"$GPGLL,4916.45,N,12311.12,W,225444,A\r\n",
         true,
         30,
         {"$GPGLL", "4916.45", "N", "12311.12", "W", "225444", "A"}},
        {"$GPHDT,123.4,T*1F\r\n", true, 38, {"$GPHDT", "123.4", "T"}},
        {"$GPHDT,123.4,T\n", true, 38, {"$GPHDT", "123.4", "T"}},
        {"$GPHDT,123.4,T\r", true, 38, {"$GPHDT", "123.4", "T"}},
        // Only one line end is removed: a second one stays in the token.
        {"$GPHDT,123.4,T\n\n", true, 38, {"$GPHDT", "123.4", "T\n"}},
        {"$GPXYZ,1,2", true, 1, {"$GPXYZ", "1", "2"}},
        {"$PXYZ,1", true, 2, {"$PXYZ", "1"}},
        {"!AIVDM,1,1,,B,15M67FC000G?ufbE`FepT@3n00Sa,0*5C",
         true,
         93,
         {"!AIVDM", "1", "1", "", "B", "15M67FC000G?ufbE`FepT@3n00Sa", "0"}},
        // An address too short for a formatter: refused, but readable.
        {"$GP,1", false, 0, {"$GP", "1"}},
        {"GPGGA,1", false, 0, {"GPGGA", "1"}},
        {"*47\r\n", false, 0, {}},
        {"\r\n", false, 0, {}},
    };
    for (const splitCase_t &c : cases) {
        decoder_t decoder;
        EXPECT_EQ(decode(decoder, c.sentence), c.result) << c.sentence;
        EXPECT_EQ(static_cast<unsigned>(decoder.type()), c.type) << c.sentence;
        EXPECT_EQ(decoder.numTokens(), c.tokens.size()) << c.sentence;
        EXPECT_EQ(tokenTexts(decoder), c.tokens) << c.sentence;
        EXPECT_EQ(decoder.address(), c.tokens.empty() ? std::string() : c.tokens[0]) << c.sentence;
    }
}

TEST(NmeaDecoder, EmptyInputIsRefused)
{
    decoder_t decoder;
    ASSERT_TRUE(decode(decoder, "$GPHDT,1,T"));
    EXPECT_FALSE(decoder.decode(nullptr, 5));
    EXPECT_EQ(decoder.numTokens(), 0u);
    EXPECT_EQ(decoder.type(), NMEA_INVALID);
    EXPECT_FALSE(decoder.decode("$GPHDT", 0));
    EXPECT_EQ(decoder.address(), "");
    std::string text = "x";
    EXPECT_FALSE(decoder.value(text, 0));
}

TEST(NmeaDecoder, ReadsOnlyWithinTheGivenLength)
{
    // No NUL after the token: the digits that follow in memory must not be
    // read as part of it.
    const char buffer[] = {'$', 'G', 'P', 'D', 'P', 'T', ',', '1', '2', '3', '4'};
    decoder_t decoder;
    ASSERT_TRUE(decoder.decode(buffer, 8));
    int i = 0;
    EXPECT_TRUE(decoder.value(i, 1));
    EXPECT_EQ(i, 1);
    double d = 0;
    EXPECT_TRUE(decoder.value(d, 1));
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(decoder.sentence(), buffer);
    EXPECT_EQ(decoder.sentence_length(), 8u);
}

TEST(NmeaDecoder, ReadsNumbers)
{
    struct numberCase_t {
        const char *token;
        bool intOk;
        int intValue;
        bool unsignedOk;
        unsigned unsignedValue;
        bool doubleOk;
        double doubleValue;
    };
    const numberCase_t cases[] = {
        {"12", true, 12, true, 12, true, 12.0},
        {"12a", false, 12, false, 12, false, 12.0},
        {"", false, 0, false, 0, false, 0.0},
        {" 42", true, 42, true, 42, true, 42.0},
        {"-7", true, -7, false, 0, true, -7.0},
        {"+3", true, 3, true, 3, true, 3.0},
        {"545.4", false, 545, false, 545, true, 545.4},
        {"1.5e3", false, 1, false, 1, true, 1500.0},
        {"abc", false, 0, false, 0, false, 0.0},
        // Beyond an int but within a 64-bit long: must not wrap.
        {"4294967297", false, 0, false, 0, true, 4294967297.0},
        {"4294967295", false, 0, true, 4294967295u, true, 4294967295.0},
        {"-2147483648", true, -2147483647 - 1, false, 0, true, -2147483648.0},
        // strtoul would negate these in unsigned long: "-0" as 0, the longest
        // as 1. A count or an identifier has no sign.
        {"-0", true, 0, false, 0, true, 0.0},
        {" -18446744073709551615", false, 0, false, 0, true, -18446744073709551615.0},
        {"1e999", false, 1, false, 1, false, 0.0},
        // Longer than any number we read.
        {"1000000000000000000000000000000000000000000000000000000000000000000000", false, 0, false, 0, false,
         0.0},
    };
    for (const numberCase_t &c : cases) {
        decoder_t decoder;
        const std::string sentence = std::string("$GPXDR,") + c.token + ",x";
        ASSERT_TRUE(decode(decoder, sentence));
        int i = 99;
        unsigned u = 99;
        double d = 99;
        float f = 99;
        EXPECT_EQ(decoder.value(i, 1), c.intOk) << c.token;
        EXPECT_EQ(i, c.intValue) << c.token;
        EXPECT_EQ(decoder.value(u, 1), c.unsignedOk) << c.token;
        EXPECT_EQ(u, c.unsignedValue) << c.token;
        EXPECT_EQ(decoder.value(d, 1), c.doubleOk) << c.token;
        EXPECT_DOUBLE_EQ(d, c.doubleValue) << c.token;
        EXPECT_EQ(decoder.value(f, 1), c.doubleOk) << c.token;
        // Reads past the last token fail.
        EXPECT_FALSE(decoder.value(i, 3));
        EXPECT_FALSE(decoder.value(d, 3));
    }
}

TEST(NmeaDecoder, ReadsCharactersAndTexts)
{
    decoder_t decoder;
    ASSERT_TRUE(decode(decoder, "$GPXDR,A,AB,,x"));
    char c = 'z';
    EXPECT_TRUE(decoder.value(c, 1));
    EXPECT_EQ(c, 'A');
    EXPECT_FALSE(decoder.value(c, 2));
    EXPECT_EQ(c, 'A');
    EXPECT_FALSE(decoder.value(c, 3));
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(decoder.value(c, 5));

    std::string text = "old";
    EXPECT_TRUE(decoder.value(text, 3));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(decoder.value(text, 2));
    EXPECT_EQ(text, "AB");
    EXPECT_FALSE(decoder.value(text, 5));

    EXPECT_TRUE(decoder.valid(1));
    EXPECT_FALSE(decoder.valid(3));
    EXPECT_FALSE(decoder.valid(5));
}

TEST(NmeaDecoder, ReadsDates)
{
    struct dateCase_t {
        const char *token;
        bool ok;
        unsigned day, month, year;
        double midnight;
    };
    const dateCase_t cases[] = {
        {"311299", true, 31, 12, 1999, 946598400},
        {"010170", true, 1, 1, 1970, 0},
        {"010169", true, 1, 1, 2069, 3124224000},
        {"230394", true, 23, 3, 1994, MIDNIGHT_1994_03_23},
        // 29 February only in leap years: 2024 and 2000, not 2023 or 2100's
        // kind of century (none of those reads with two digits).
        {"290224", true, 29, 2, 2024, 1709164800},
        {"290200", true, 29, 2, 2000, 951782400},
        {"290223", false, 7, 7, 7, 7},
        // Dates the calendar does not have, as receivers write them without
        // a fix, are refused rather than carried into the next month or year.
        {"000000", false, 7, 7, 7, 7},
        {"000300", false, 7, 7, 7, 7},
        {"311399", false, 7, 7, 7, 7},
        {"310224", false, 7, 7, 7, 7},
        {"310494", false, 7, 7, 7, 7},
        {"3112999", false, 7, 7, 7, 7},
        {"31a299", false, 7, 7, 7, 7},
        {"", false, 7, 7, 7, 7},
    };
    for (const dateCase_t &c : cases) {
        decoder_t decoder;
        ASSERT_TRUE(decode(decoder, std::string("$GPXDR,") + c.token));
        unsigned day = 7, month = 7, year = 7;
        EXPECT_EQ(decoder.date(day, month, year, 1), c.ok) << c.token;
        EXPECT_EQ(day, c.day) << c.token;
        EXPECT_EQ(month, c.month) << c.token;
        EXPECT_EQ(year, c.year) << c.token;
        double midnight = 7;
        EXPECT_EQ(decoder.midnight(midnight, 1), c.ok) << c.token;
        EXPECT_EQ(midnight, c.midnight) << c.token;
    }
}

TEST(NmeaDecoder, MidnightOfThreeTokens)
{
    struct midnightCase_t {
        const char *fields;
        bool ok;
        double midnight;
    };
    const midnightCase_t cases[] = {
        {"04,07,2002", true, MIDNIGHT_2002_07_04},
        {"31,12,3000", true, 32535129600.0},
        {"01,01,3001", false, -1.0},
        {"31,12,1969", false, -1.0},
        {"01,01,0", false, -1.0},
        {"29,02,2024", true, 1709164800},
        // Dates the calendar does not have: refused like a malformed token.
        {"29,02,2100", false, 7.0},
        {"31,04,2002", false, 7.0},
        {"00,07,2002", false, 7.0},
        {"04,13,2002", false, 7.0},
        {"04,00,2002", false, 7.0},
        {"4294967295,4294967295,4294967295", false, 7.0},
        {"04,,2002", false, 7.0},
        {"04,07,20x2", false, 7.0},
    };
    for (const midnightCase_t &c : cases) {
        decoder_t decoder;
        ASSERT_TRUE(decode(decoder, std::string("$GPXDR,") + c.fields));
        double midnight = 7;
        EXPECT_EQ(decoder.midnight(midnight, 1, 2, 3), c.ok) << c.fields;
        EXPECT_EQ(midnight, c.midnight) << c.fields;
    }
}

TEST(NmeaDecoder, ReadsTimesOfDay)
{
    struct timeCase_t {
        const char *token;
        bool ok;
        double seconds;
    };
    const timeCase_t cases[] = {
        {"123519", true, 45319},
        {"123519.25", true, 45319.25},
        {"000000", true, 0},
        {"235959.999", true, 86399.999},
        {"235960.5", true, 86400.5}, // a leap second
        {"1235", false, 0},
        {"12351x", false, 0},
        {"", false, 0},
        // No clock shows these: hours from 24, minutes or seconds past 59
        // (60.x only in a leap second).
        {"250003.50", false, 0},
        {"240000", false, 0},
        {"126199", false, 0},
        {"120075", false, 0},
        {"236000", false, 0},
        {"235961", false, 0},
        // A second of 60 only at 23:59:60.
        {"120060", false, 0},
        {"235860.5", false, 0},
        // Exactly two digits each of hours, minutes and seconds: the scan
        // alone read "12345" as 12:34:05.
        {"12345", false, 0},
        {"12345.0", false, 0},
        {"123456", true, 45296},
        {"1234567", false, 0},
    };
    for (const timeCase_t &c : cases) {
        decoder_t decoder;
        ASSERT_TRUE(decode(decoder, std::string("$GPXDR,") + c.token));
        double seconds = 7;
        EXPECT_EQ(decoder.timeofday(seconds, 1), c.ok) << c.token;
        EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.token;
    }

    decoder_t decoder;
    ASSERT_TRUE(decode(decoder, "$GPXDR,12,35,19.5,x"));
    double seconds = 7;
    EXPECT_TRUE(decoder.timeofday(seconds, 1, 2, 3));
    EXPECT_DOUBLE_EQ(seconds, 45319.5);
    seconds = 7;
    EXPECT_FALSE(decoder.timeofday(seconds, 1, 2, 4));
    EXPECT_EQ(seconds, 7);

    // The three-token form keeps to the same clock.
    struct threeTokenCase_t {
        const char *fields;
        bool ok;
        double seconds;
    };
    const threeTokenCase_t threeTokenCases[] = {
        {"23,59,60.5", true, 86400.5}, {"00,00,00", true, 0},    {"24,00,00", false, 7},
        {"12,60,00", false, 7},        {"12,00,61", false, 7},   {"12,00,-1", false, 7},
        {"12,00,nan", false, 7},       {"25,00,03.5", false, 7}, {"12,00,60", false, 7},
    };
    for (const threeTokenCase_t &c : threeTokenCases) {
        ASSERT_TRUE(decode(decoder, std::string("$GPXDR,") + c.fields));
        seconds = 7;
        EXPECT_EQ(decoder.timeofday(seconds, 1, 2, 3), c.ok) << c.fields;
        EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.fields;
    }
}

TEST(NmeaDecoder, ReadsLatitudesAndLongitudes)
{
    struct angleCase_t {
        const char *fields;
        bool latitudeOk;
        double latitudeDegrees;
        bool longitudeOk;
        double longitudeDegrees;
    };
    const angleCase_t cases[] = {
        {"4916.45,N,12311.12,E", true, 49 + 16.45 / 60, true, 123 + 11.12 / 60},
        {"4916.45,S,12311.12,W", true, -(49 + 16.45 / 60), true, -(123 + 11.12 / 60)},
        {"4916.45,n,12311.12,w", false, 0, false, 0},
        {"4916.45,NN,12311.12,EW", false, 0, false, 0},
        {"4916.45,,12311.12,", false, 0, false, 0},
        {"4916.45,E,12311.12,N", false, 0, false, 0},
        {",N,,E", false, 0, false, 0},
        {"49x6.45,N,1231x.12,E", false, 0, false, 0},
        {"4807.038,N,01131.000,E", true, 48 + 7.038 / 60, true, 11 + 31.0 / 60},
        // The edges: minutes just below 60, and the poles and the antimeridian.
        {"8959.9999,N,17959.9999,E", true, 89 + 59.9999 / 60, true, 179 + 59.9999 / 60},
        {"9000.0000,S,18000.0000,W", true, -90, true, -180},
        {"4807,N,01131,E", true, 48 + 7.0 / 60, true, 11 + 31.0 / 60},
        {"9000.0001,N,18000.0001,E", false, 0, false, 0},
        // Placeholders of receivers without a fix, and a longitude that lost
        // its leading zero: exactly four or five digits before the point,
        // minutes below 60, no angle past the pole or the antimeridian.
        {"36000.0000,N,72000.0000,E", false, 0, false, 0},
        {"8960.000000,N,17959.9999,E", false, 0, true, 179 + 59.9999 / 60},
        {"3699.0000,S,18130.0000,E", false, 0, false, 0},
        {"4807.038,N,1131.000,E", true, 48 + 7.038 / 60, false, 0},
        {"807.038,N,011310.000,E", false, 0, false, 0},
        {"9100.0000,N,19000.0000,E", false, 0, false, 0},
    };
    for (const angleCase_t &c : cases) {
        decoder_t decoder;
        ASSERT_TRUE(decode(decoder, std::string("$GPGLL,") + c.fields));
        double latitude = 7, longitude = 7;
        EXPECT_EQ(decoder.latitude(latitude, 1, 2), c.latitudeOk) << c.fields;
        EXPECT_DOUBLE_EQ(latitude, c.latitudeDegrees * DEG) << c.fields;
        EXPECT_EQ(decoder.longitude(longitude, 3, 4), c.longitudeOk) << c.fields;
        EXPECT_DOUBLE_EQ(longitude, c.longitudeDegrees * DEG) << c.fields;
    }
}

// A field that the format reads as digits ("%2u%2u%2u" and the like) holds
// digits only, and one decimal point where the format has one: the C
// library's unsigned conversions would take a sign and wrap "-1" to
// 4294967295. Anything else makes the field invalid, as an empty one does.
TEST(NmeaDecoder, DigitFieldsHoldDigitsOnly)
{
    enum class field_t { date, timeOfDay, latitude, longitude };
    struct digitsCase_t {
        field_t field;
        const char *token;
    };
    const digitsCase_t cases[] = {
        {field_t::date, "1503-1"}, // a receiver's week-rollover year
        {field_t::date, "-1-1-1"},          {field_t::date, "+1+1+1"},
        {field_t::date, " 10399"},          {field_t::date, "1503.9"},
        {field_t::timeOfDay, "-10203.5"},   {field_t::timeOfDay, "1020-3.5"},
        {field_t::timeOfDay, "+10203.5"},   {field_t::timeOfDay, "1 0203"},
        {field_t::timeOfDay, "123519e0"},   {field_t::timeOfDay, "1235nan"},
        {field_t::timeOfDay, "1235.19.5"},  {field_t::latitude, "-829.0005"},
        {field_t::latitude, "48-1.0"},      {field_t::latitude, "48+1.0"},
        {field_t::latitude, " 807.038"},    {field_t::latitude, "4807.0.38"},
        {field_t::longitude, "-0007.5678"}, {field_t::longitude, "011-31.000"},
        {field_t::longitude, "0113e1"},
    };
    for (const digitsCase_t &c : cases) {
        decoder_t decoder;
        ASSERT_TRUE(decode(decoder, std::string("$GPXDR,") + c.token + ",N,E"));
        double out = 7;
        unsigned day = 7, month = 7, year = 7;
        switch (c.field) {
        case field_t::date:
            EXPECT_FALSE(decoder.date(day, month, year, 1)) << c.token;
            EXPECT_EQ(day + month + year, 21u) << c.token; // untouched
            EXPECT_FALSE(decoder.midnight(out, 1)) << c.token;
            EXPECT_EQ(out, 7) << c.token;
            break;
        case field_t::timeOfDay:
            EXPECT_FALSE(decoder.timeofday(out, 1)) << c.token;
            EXPECT_EQ(out, 0) << c.token;
            break;
        case field_t::latitude:
            EXPECT_FALSE(decoder.latitude(out, 1, 2)) << c.token;
            EXPECT_EQ(out, 0) << c.token;
            break;
        case field_t::longitude:
            EXPECT_FALSE(decoder.longitude(out, 1, 3)) << c.token;
            EXPECT_EQ(out, 0) << c.token;
            break;
        }
    }
}

// The RMC of a receiver with a week-rollover fault ("-1" as the year) must
// not move the tracked day, so the GGA after it keeps the last good date.
TEST(NmeaDecoder, RmcWithASignedYearKeepsTheTrackedDay)
{
    decoder_t decoder;
    ASSERT_TRUE(decode(decoder, "$GPRMC,101529.000,A,5130.1234,N,00007.5678,W,0.10,90.00,040702,,,A"));
    const double hint = decoder.hint_tstamp();
    EXPECT_DOUBLE_EQ(hint, MIDNIGHT_2002_07_04 + 36929);
    ASSERT_TRUE(decode(decoder, "$GPRMC,101530.000,A,5130.1234,N,00007.5678,W,0.10,90.00,1503-1,,,A*51"));
    EXPECT_EQ(decoder.hint_tstamp(), hint);
    ASSERT_TRUE(decode(decoder, "$GPGGA,101531.000,5130.1234,N,00007.5678,W,1,08,0.9,45.4,M,46.9,M,,"));
    double t = 7;
    EXPECT_TRUE(decoder.tstamp(t, 1));
    EXPECT_DOUBLE_EQ(t, MIDNIGHT_2002_07_04 + 36931);
}

TEST(NmeaDecoder, TracksTheDayAcrossMidnight)
{
    struct dayCase_t {
        const char *rmcTime;
        const char *rmcDate;
        const char *ggaTime;
        double expected;
    };
    const dayCase_t cases[] = {
        // The GGA just after midnight belongs to the day after the RMC's.
        {"235959", "230394", "000001", MIDNIGHT_1994_03_23 + 86401},
        // A late GGA read after the new day's RMC belongs to the old day.
        {"000001", "240394", "235959", MIDNIGHT_1994_03_24 - 1},
        {"120000", "230394", "120001", MIDNIGHT_1994_03_23 + 43201},
        // Receivers that send their RMC seldom: the first GGA after midnight
        // comes 30 s, 31 s or 10 minutes after the last RMC of the old day.
        {"235930", "230394", "000001", MIDNIGHT_1994_03_24 + 1},
        {"235929", "230394", "000001", MIDNIGHT_1994_03_24 + 1},
        {"235000", "230394", "000001", MIDNIGHT_1994_03_24 + 1},
        // ... and a late GGA 10 minutes after the new day's RMC.
        {"001000", "240394", "235959", MIDNIGHT_1994_03_24 - 1},
        // The nearest day: exactly half a day from the hint stays, a little
        // more moves by a day.
        {"120000", "230394", "000000", MIDNIGHT_1994_03_23},
        {"120000", "230394", "000000.5", MIDNIGHT_1994_03_23 + 0.5},
        {"120000.5", "230394", "000000", MIDNIGHT_1994_03_24},
        {"115959.5", "230394", "235959.5", MIDNIGHT_1994_03_23 + 86399.5},
        {"115959", "230394", "235959.5", MIDNIGHT_1994_03_23 - 0.5},
    };
    for (const dayCase_t &c : cases) {
        decoder_t decoder;
        const std::string rmc = std::string("$GPRMC,") + c.rmcTime +
                                ",A,4807.038,N,01131.000,E,022.4,084.4," + c.rmcDate + ",003.1,W";
        ASSERT_TRUE(decode(decoder, rmc));
        const std::string gga =
            std::string("$GPGGA,") + c.ggaTime + ",4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
        ASSERT_TRUE(decode(decoder, gga));
        double t = 7;
        EXPECT_TRUE(decoder.tstamp(t, 1)) << c.rmcTime << " " << c.ggaTime;
        EXPECT_DOUBLE_EQ(t, c.expected) << c.rmcTime << " " << c.ggaTime;
        // tstamp moves neither the hint nor the day.
        double again = 7;
        decoder.tstamp(again, 1);
        EXPECT_EQ(again, t);
    }
}

TEST(NmeaDecoder, TstampNeedsADayAndATime)
{
    decoder_t decoder;
    ASSERT_TRUE(decode(decoder, "$GPGGA,123519,4807.038,N"));
    double t = 7;
    EXPECT_FALSE(decoder.tstamp(t, 1));
    EXPECT_EQ(t, 7);
    EXPECT_EQ(decoder.hint_tstamp(), -1.0);

    ASSERT_TRUE(decode(decoder, "$GPZDA,201530.00,04,07,2002,00,00*60"));
    EXPECT_DOUBLE_EQ(decoder.hint_tstamp(), MIDNIGHT_2002_07_04 + 72930);
    ASSERT_TRUE(decode(decoder, "$GPGGA,,4807.038,N"));
    EXPECT_FALSE(decoder.tstamp(t, 1));
    EXPECT_EQ(t, 7);
    ASSERT_TRUE(decode(decoder, "$GPGGA,201531,4807.038,N"));
    EXPECT_TRUE(decoder.tstamp(t, 1));
    EXPECT_DOUBLE_EQ(t, MIDNIGHT_2002_07_04 + 72931);
}

TEST(NmeaDecoder, DatesWithoutMidnightLeaveTheDayAndHint)
{
    decoder_t decoder;
    ASSERT_TRUE(decode(decoder, "$GPZDA,201530.00,04,07,2002,00,00"));
    const double hint = decoder.hint_tstamp();
    for (const char *zda : {"$GPZDA,101530.00,04,07,1969,00,00", "$GPZDA,101530.00,04,07,3001,00,00",
                            "$GPZDA,101530.00,04,07,,00,00", "$GPZDA,,04,07,2003,00,00"}) {
        ASSERT_TRUE(decode(decoder, zda));
        EXPECT_EQ(decoder.hint_tstamp(), hint) << zda;
    }
    // Nor do dates and times of day that no calendar or clock has.
    for (const char *dated : {"$GPZDA,101530.00,31,02,2003,00,00", "$GPZDA,101530.00,04,13,2002,00,00",
                              "$GPZDA,250003.50,04,07,2002,00,00", "$GPRMC,101530.00,V,,,,,,,000000,,,N",
                              "$GPRMC,101530.00,A,4807.038,N,01131.000,E,0.0,0.0,311302,,,A",
                              "$GPRMC,126199,A,4807.038,N,01131.000,E,0.0,0.0,050702,,,A"}) {
        ASSERT_TRUE(decode(decoder, dated));
        EXPECT_EQ(decoder.hint_tstamp(), hint) << dated;
    }
    ASSERT_TRUE(decode(decoder, "$GPGGA,201531,4807.038,N"));
    double t = 0;
    EXPECT_TRUE(decoder.tstamp(t, 1));
    EXPECT_DOUBLE_EQ(t, MIDNIGHT_2002_07_04 + 72931);
}

// A GGA whose time of day no clock shows has no timestamp, so it cannot land
// at 01:00:03.5 between 12:00:03 and 12:00:04.
TEST(NmeaDecoder, TstampRefusesImpossibleTimesOfDay)
{
    decoder_t decoder;
    ASSERT_TRUE(decode(decoder, "$GPZDA,120003.00,04,07,2002,00,00"));
    for (const char *time : {"250003.50", "126199", "120075"}) {
        ASSERT_TRUE(
            decode(decoder, std::string("$GPGGA,") + time + ",4807.038,N,01131.000,E,1,08,0.9,545.4,M,,M,,"));
        double t = 7;
        EXPECT_FALSE(decoder.tstamp(t, 1)) << time;
        EXPECT_EQ(t, 7) << time;
    }
}

// A ZDA's year lies from the start of GPS time (1980) to 2099: one outside
// gives no date and leaves the tracked day and the hint alone.
TEST(NmeaDecoder, ZdaYearsOutsideTheReceiversLeaveTheDay)
{
    const struct {
        const char *fields;
        bool tracked;
    } cases[] = {
        {"07,09,0", false},   {"07,07,09,2018", false}, {"07,09,9", false},    {"07,09,1979", false},
        {"06,01,1980", true}, {"31,12,2099", true},     {"01,01,2100", false}, {"07,09,99999", false},
    };
    for (const auto &c : cases) {
        decoder_t decoder;
        ASSERT_TRUE(decode(decoder, "$GPZDA,120000.00,04,07,2002,00,00"));
        const std::string zda = std::string("$GPZDA,193913.00,") + c.fields + ",00,00";
        ASSERT_TRUE(decode(decoder, zda));
        double midnight = 7;
        EXPECT_EQ(decoder.hint_tstamp() != MIDNIGHT_2002_07_04 + 43200, c.tracked) << zda;
        ASSERT_TRUE(decode(decoder, "$GPGGA,193914.00,4807.038,N"));
        double t = 0;
        ASSERT_TRUE(decoder.tstamp(t, 1));
        if (!c.tracked)
            EXPECT_DOUBLE_EQ(t, MIDNIGHT_2002_07_04 + 70754) << zda;
        ASSERT_TRUE(decode(decoder, zda));
        EXPECT_EQ(zda_t(&decoder).midnight(midnight), c.tracked) << zda;
        double stamp = 7;
        EXPECT_EQ(zda_t(&decoder).tstamp(stamp), c.tracked) << zda;
    }
}

// A second of 60 only at the end of 30 June and 31 December, and then on its
// own day: in the day's last hundredth of a second, never the next midnight.
// A ZDA or RMC that names one on another day leaves the tracked day alone.
TEST(NmeaDecoder, LeapSecondsOnlyOnTheirDaysAndWithinThem)
{
    constexpr double june30th2015 = 1435622400;
    constexpr double dec31st2016 = 1483142400;
    constexpr double sep7th2018 = 1536278400;
    constexpr double aug20th2018 = 1534723200;
    const struct {
        const char *zda;     // the day, as a ZDA just before the leap second
        const char *rmcDate; // the same day as ddmmyy
        double midnight;
        bool taken;
    } cases[] = {
        {"235959.00,30,06,2015", "300615", june30th2015, true},
        {"235959.00,31,12,2016", "311216", dec31st2016, true},
        {"235959.00,07,09,2018", "070918", sep7th2018, false},
    };
    for (const auto &c : cases) {
        decoder_t decoder;
        ASSERT_TRUE(decode(decoder, std::string("$GPZDA,") + c.zda + ",00,00"));
        ASSERT_TRUE(decode(decoder, "$GPGGA,235960.50,4807.038,N"));
        double t = 7;
        EXPECT_EQ(decoder.tstamp(t, 1), c.taken) << c.zda;
        EXPECT_DOUBLE_EQ(t, c.taken ? c.midnight + 86399.995 : 7) << c.zda;
        ASSERT_TRUE(decode(decoder, std::string("$GPRMC,235960.00,A,4807.038,N,01131.000,E,0.0,0.0,") +
                                        c.rmcDate + ",,,A"));
        t = 7;
        EXPECT_EQ(rmc_t(&decoder).tstamp(t), c.taken) << c.zda;
        EXPECT_DOUBLE_EQ(t, c.taken ? c.midnight + 86399.99 : 0) << c.zda;
        // The hint stays on the day either way.
        EXPECT_LT(decoder.hint_tstamp(), c.midnight + 86400) << c.zda;
    }

    // A ZDA at 23:59:60 on 2018-08-20 used to move the tracked day, so the
    // next GGA at 09:47:40 was stamped a day ahead.
    decoder_t decoder;
    ASSERT_TRUE(decode(decoder, "$GPZDA,094739.00,20,08,2018,00,00"));
    ASSERT_TRUE(decode(decoder, "$GPZDA,235960.00,20,08,2018,00,00"));
    double t = 7;
    EXPECT_FALSE(zda_t(&decoder).tstamp(t));
    ASSERT_TRUE(decode(decoder, "$GPGGA,094740.00,4807.038,N"));
    ASSERT_TRUE(decoder.tstamp(t, 1));
    EXPECT_DOUBLE_EQ(t, aug20th2018 + 35260);
    EXPECT_DOUBLE_EQ(decoder.hint_tstamp(), aug20th2018 + 35259);
}

TEST(NmeaDecoder, HintSetsTheDay)
{
    decoder_t decoder;
    decoder.hint_tstamp(MIDNIGHT_2002_07_04 + 3600);
    EXPECT_EQ(decoder.hint_tstamp(), MIDNIGHT_2002_07_04 + 3600);
    ASSERT_TRUE(decode(decoder, "$GPGGA,120000,4807.038,N"));
    double t = 0;
    EXPECT_TRUE(decoder.tstamp(t, 1));
    EXPECT_DOUBLE_EQ(t, MIDNIGHT_2002_07_04 + 43200);

    // A hint on another day moves the tracked day there.
    decoder.hint_tstamp(MIDNIGHT_1994_03_23 + 50000);
    EXPECT_TRUE(decoder.tstamp(t, 1));
    EXPECT_DOUBLE_EQ(t, MIDNIGHT_1994_03_23 + 43200);

    // A negative hint is kept but names no day: the day stays, and without
    // a usable hint no day correction is made.
    decoder.hint_tstamp(-5.0);
    EXPECT_EQ(decoder.hint_tstamp(), -5.0);
    ASSERT_TRUE(decode(decoder, "$GPGGA,235959,4807.038,N"));
    EXPECT_TRUE(decoder.tstamp(t, 1));
    EXPECT_DOUBLE_EQ(t, MIDNIGHT_1994_03_23 + 86399);

    // Nor does a hint far beyond the last accepted date, or not a number.
    decoder.hint_tstamp(1e300);
    decoder.hint_tstamp(std::nan(""));
    decoder.hint_tstamp(-1.0);
    EXPECT_TRUE(decoder.tstamp(t, 1));
    EXPECT_DOUBLE_EQ(t, MIDNIGHT_1994_03_23 + 86399);
}

TEST(NmeaDecoder, CopiesReadTheSameTextAndDay)
{
    decoder_t decoder;
    const std::string rmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";
    ASSERT_TRUE(decoder.decode(rmc.data(), static_cast<unsigned>(rmc.size())));
    decoder_t copy(decoder);
    decoder_t assigned;
    assigned = decoder;
    // Changing the original afterwards leaves the copies alone.
    ASSERT_TRUE(decode(decoder, "$GPZDA,201530.00,04,07,2002,00,00"));
    for (const decoder_t *d : {&copy, &assigned}) {
        EXPECT_EQ(d->type(), NMEA_RMC);
        EXPECT_EQ(d->numTokens(), 12u);
        EXPECT_EQ(d->sentence(), rmc.data());
        EXPECT_DOUBLE_EQ(d->hint_tstamp(), MIDNIGHT_1994_03_23 + 45319);
        double t = 0;
        EXPECT_TRUE(d->tstamp(t, 1));
        EXPECT_DOUBLE_EQ(t, MIDNIGHT_1994_03_23 + 45319);
    }
}
