/*
 * Checks how angles turn into text, how format names map to formats and how degrees split into
 * minutes and seconds. A table gives each latitude or longitude in degrees with its options. One
 * loop converts the value to radians, calls the matching function and compares whole strings.
 */
#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/latlontext.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

constexpr double Rad = M_PI / 180.0;
constexpr int Letter = latLonStringOptions_t::HemisphereLetter;
constexpr int Pad = latLonStringOptions_t::PadDegrees;

struct latLonCase_t {
    bool latitude;
    double degrees;
    latLonFormat_t format;
    int flags;
    // -1 asks for the format's default: the rows expect 8 decimals for degrees, 6 for minutes and
    // 4 for seconds.
    int decimals;
    const char *text; // "~" stands for the degree sign
};

// Rounding must carry: 10.9999999999 degrees leaves 59.999999994 minutes, which rounds to
// 60.000000 and so has to print as 11 degrees 0 minutes. Without the letter the sign is lost, as
// -5.25 gives 5.25000000.
const latLonCase_t Cases[] = {
    {true, -33.5, latLonFormatDegMin, Letter, 2, "33~30.00'S"},
    {true, 10.9999999999, latLonFormatDegMin, 0, 6, "11~00.000000'"},
    {true, -10.9999999999, latLonFormatDegMin, Letter, 6, "11~00.000000'S"},
    {true, 5.25, latLonFormatDegMin, Pad, -1, "05~15.000000'"},
    {true, 5.25, latLonFormatDeg, Pad | Letter, 2, "05.25~N"},
    {true, -5.25, latLonFormatDeg, 0, -1, "5.25000000~"},
    {false, 5.26, latLonFormatDeg, Pad, 1, "005.3~"},
    {false, -120.5, latLonFormatDegMinSec, Letter, 1, "120~30'00.0\"W"},
    {false, 1.0 / 3600.0, latLonFormatDegMinSec, Pad | Letter, -1, "000~00'01.0000\"E"},
    // 59.99999' carries into the degrees through minutes and seconds.
    {false, 7.99999999, latLonFormatDegMinSec, 0, 2, "8~00'00.00\""},
    {false, 7.5 + 59.9999 / 3600, latLonFormatDegMinSec, 0, 2, "7~31'00.00\""},
    {true, 1.0, latLonFormat_t(3), Letter, 2, "Unknown"},
};

} // namespace

TEST(LatLonText, Formats)
{
    for (const auto &c : Cases) {
        const latLonStringOptions_t options{c.format, c.flags, c.decimals};
        const QString text =
            c.latitude ? latitudeString(c.degrees * Rad, options) : longitudeString(c.degrees * Rad, options);
        QString expected = QString::fromLatin1(c.text);
        expected.replace(QLatin1Char('~'), degreeSymbolChar);
        EXPECT_EQ(text, expected) << c.degrees << " format " << c.format;
    }
}

TEST(LatLonText, DegreeSignIsLatin1)
{
    EXPECT_EQ(angleString(M_PI / 2, 1).toLatin1(), QByteArray("90.0\xB0"));
    EXPECT_EQ(angleString(-M_PI, 0), QStringLiteral("-180") + degreeSymbolChar);
}

TEST(LatLonText, FormatWords)
{
    EXPECT_EQ(latLonFormatString(latLonFormatDeg), "deg");
    // An unlisted format value and an unmatched name both fall back to degrees and minutes; names
    // are case-sensitive.
    EXPECT_EQ(latLonFormatString(latLonFormat_t(9)), "degmin");
    EXPECT_EQ(latLonFormatFromString("degminsec"), latLonFormatDegMinSec);
    EXPECT_EQ(latLonFormatFromString("DEG"), latLonFormatDegMin);
}

TEST(LatLonText, SplitDegrees)
{
    const degMin_t dm(-10.5);
    // Both parts carry the sign, so they add up: -10 + -30/60 = -10.5.
    EXPECT_EQ(dm.degrees, -10);
    EXPECT_DOUBLE_EQ(dm.minutes, -30.0);
    EXPECT_DOUBLE_EQ(dm.toDegrees(), -10.5);

    const degMinSec_t dms(12.5125);
    EXPECT_EQ(dms.degrees, 12);
    EXPECT_EQ(dms.minutes, 30);
    EXPECT_NEAR(dms.seconds, 45.0, 1e-9);
    EXPECT_NEAR(dms.toDegrees(), 12.5125, 1e-12);
}
