/*
 * Checks angle texts in both directions: degrees read into radians, and radians written as
 * degrees. Two tests run through tables and build a new parser or printer for each row, so that no
 * setting carries over to the next. The last one checks that assignment and copy construction take
 * the settings along.
 */
#include "base/common/angleparser.h"
#include "base/common/angleprinter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zorvcommon;

TEST(AngleParser, ReadsDecimalDegreesWithinTheRange)
{
    using R = angleParser_t::range_t;
    // The count includes leading white space but not what follows the number: "  90.5xyz" uses 2 +
    // 4 = 6 characters and leaves "xyz".
    const struct {
        const char *text;
        R range;
        int used; // -1: refused
        double degrees;
    } cases[] = {
        {"  90.5xyz", R::RANGE_0_TO_2PI, 6, 90.5}, {"\t12", R::RANGE_0_TO_2PI, 3, 12},
        {".5", R::RANGE_0_TO_2PI, 2, 0.5},         {"1e2", R::RANGE_0_TO_2PI, 3, 100},
        {"360", R::RANGE_0_TO_2PI, 3, 360},        {"360.001", R::RANGE_0_TO_2PI, -1, 0},
        {"-10", R::RANGE_0_TO_2PI, -1, 0},         {"-10", R::RANGE_PLUS_MINUS_PI, 3, -10},
        {"+180", R::RANGE_PLUS_MINUS_PI, 4, 180},  {"-180.5", R::RANGE_PLUS_MINUS_PI, -1, 0},
        {"abc", R::RANGE_0_TO_2PI, -1, 0},         {"", R::RANGE_0_TO_2PI, -1, 0},
        {"nan", R::RANGE_0_TO_2PI, -1, 0},         {"inf", R::RANGE_0_TO_2PI, -1, 0},
    };
    for (const auto &c : cases) {
        angleParser_t parser;
        parser.validRange(c.range);
        // A start value that no row expects, so that a refused text is seen to leave the output
        // alone.
        double value = 123.0;
        EXPECT_EQ(parser.parseAngle(c.text, value), c.used) << c.text;
        if (c.used < 0)
            EXPECT_EQ(value, 123.0) << c.text;
        else
            EXPECT_DOUBLE_EQ(value, c.degrees * M_PI / 180.0) << c.text;
    }
}

TEST(AnglePrinter, WritesSignWidthPrecisionAndSymbol)
{
    using P = anglePrinter_t;
    // The width counts only the digits before the decimal point: width 3 with one decimal turns
    // -90 into "-090.0", the sign coming on top. A full turn still prints as 360, while 0.001 rad
    // more gives empty text.
    const struct {
        double radians;
        P::range_t range;
        P::signFormat_t sign;
        unsigned width;
        unsigned precision;
        bool symbol;
        const char *expected;
    } cases[] = {
        {-M_PI / 2, angleParser_t::RANGE_PLUS_MINUS_PI, P::SIGN_ALWAYS, 3, 1, true, "-090.0\xB0"},
        {-M_PI / 2, angleParser_t::RANGE_0_TO_2PI, P::SIGN_ALWAYS, 3, 1, true, ""},
        {M_PI / 2, angleParser_t::RANGE_0_TO_2PI, P::SIGN_ALWAYS, 3, 1, false, "+090.0"},
        {M_PI / 2, angleParser_t::RANGE_0_TO_2PI, P::SIGN_NEGATIVE_ONLY, 0, 2, false, "90.00"},
        {2 * M_PI, angleParser_t::RANGE_0_TO_2PI, P::SIGN_NEGATIVE_ONLY, 0, 0, false, "360"},
        {2 * M_PI + 0.001, angleParser_t::RANGE_0_TO_2PI, P::SIGN_NEGATIVE_ONLY, 0, 0, false, ""},
        {std::nan(""), angleParser_t::RANGE_PLUS_MINUS_PI, P::SIGN_NEGATIVE_ONLY, 0, 0, false, ""},
    };
    for (const auto &c : cases) {
        anglePrinter_t printer;
        printer.validRange(c.range);
        printer.signFormat(c.sign);
        printer.fieldWidth(c.width);
        printer.precision(c.precision);
        printer.showDegreeSymbol(c.symbol);
        EXPECT_EQ(printer.printAngle(c.radians), c.expected) << c.radians;
    }
    // 1 rad is about 57.3 degrees: no decimals, no plus sign and no symbol unless asked for.
    EXPECT_EQ(anglePrinter_t().printAngle(1.0), "57") << "the defaults";
}

TEST(AngleText, CopiesKeepTheirSettings)
{
    angleParser_t parser;
    parser.validRange(angleParser_t::RANGE_PLUS_MINUS_PI);
    angleParser_t parserCopy;
    parserCopy = parser;
    double value = 0;
    // RANGE_0_TO_2PI would refuse the minus, so 2 used characters show that the assignment copied
    // the range.
    EXPECT_EQ(parserCopy.parseAngle("-5", value), 2);

    anglePrinter_t printer;
    printer.precision(1);
    const anglePrinter_t printerCopy(printer);
    // Changed after the copy was made: if the two shared their settings, the copy would print
    // "180".
    printer.precision(0);
    EXPECT_EQ(printerCopy.printAngle(M_PI), "180.0");
}
