#include "base/common/latlonparser.h"
#include "base/common/latlonprinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace zorvcommon;

namespace
{

double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

enum axis_t { LAT, LON };

} // namespace

TEST(LatLonParser, ReadsEveryNotation)
{
    using P = latLonParser_t;
    const struct {
        const char *text;
        axis_t axis;
        P::parseFormat_t format;
        int used; // -1: refused
        double degrees;
    } cases[] = {
        {"4530.500N", LAT, P::AUTOMATIC, 9, 45 + 30.5 / 60},
        {"4530.500S", LAT, P::AUTOMATIC, 9, -(45 + 30.5 / 60)},
        {"4530.500n", LAT, P::AUTOMATIC, -1, 0},
        {"4530.500N", LAT, P::FIXED_DDMM, 9, 45 + 30.5 / 60},
        {"4530.500N", LAT, P::DECIMAL_DEGREES, -1, 0},
        {"4530.500 N", LAT, P::AUTOMATIC, -1, 0},
        {"12030.0E", LON, P::AUTOMATIC, 8, 120 + 30.0 / 60},
        {"453030.5", LAT, P::AUTOMATIC, 8, 45 + 30.0 / 60 + 30.5 / 3600},
        {"45\xB0"
         "30.5'N",
         LAT, P::AUTOMATIC, 9, 45 + 30.5 / 60},
        {"45 30.5 N", LAT, P::AUTOMATIC, 9, 45 + 30.5 / 60},
        {"45\xB0"
         "30'30.5\"S",
         LAT, P::AUTOMATIC, 12, -(45 + 30.0 / 60 + 30.5 / 3600)},
        {"45 30 30.5", LAT, P::DEGREES_MINUTES_SECONDS, 10, 45 + 30.0 / 60 + 30.5 / 3600},
        // A symbol after the degrees asks for one after the minutes.
        {"45\xB0"
         "30.5N",
         LAT, P::AUTOMATIC, -1, 0},
        {"45\xB0"
         "30.5N",
         LAT, P::DEGREES_DECIMAL_MINUTES, -1, 0},
        {"45\xB0"
         "30.5N",
         LAT, P::DEGREES_MINUTES_SECONDS, -1, 0},
        {"45\xB0", LAT, P::AUTOMATIC, 3, 45},
        {"-45.5S", LAT, P::AUTOMATIC, 6, -45.5},
        {"+45.5S", LAT, P::AUTOMATIC, 6, -45.5},
        {"-45.5N", LAT, P::AUTOMATIC, 6, -45.5},
        {"  45.5", LAT, P::AUTOMATIC, 6, 45.5},
        {"45.5N and more", LAT, P::AUTOMATIC, 5, 45.5},
        {"1e1", LAT, P::AUTOMATIC, 3, 10},
        {"90 30", LAT, P::AUTOMATIC, -1, 0},
        {"89 60", LAT, P::AUTOMATIC, 5, 90},
        {"-90", LAT, P::AUTOMATIC, 3, -90},
        {"91", LAT, P::AUTOMATIC, -1, 0},
        {"180", LON, P::AUTOMATIC, 3, 180},
        {"-180 0.5", LON, P::AUTOMATIC, -1, 0},
        {"45.5W", LAT, P::AUTOMATIC, -1, 0},
        {"45.5x", LAT, P::AUTOMATIC, -1, 0},
        {"-.5", LAT, P::AUTOMATIC, -1, 0},
        {"0x10", LAT, P::AUTOMATIC, -1, 0},
        {"", LAT, P::AUTOMATIC, -1, 0},
        {"   ", LAT, P::AUTOMATIC, -1, 0},
        {"-", LAT, P::AUTOMATIC, -1, 0},
        {"N", LAT, P::AUTOMATIC, -1, 0},
    };
    for (const auto &c : cases) {
        latLonParser_t parser;
        parser.parseFormat(c.format);
        double value = 123.0;
        const int used =
            c.axis == LAT ? parser.parseLatitude(c.text, value) : parser.parseLongitude(c.text, value);
        EXPECT_EQ(used, c.used) << c.text << " format " << c.format;
        if (c.used < 0)
            EXPECT_EQ(value, 123.0) << c.text << ": a refused text leaves the value alone";
        else
            EXPECT_NEAR(value, radians(c.degrees), 1e-14) << c.text << " format " << c.format;
    }
}

TEST(LatLonPrinter, WritesFieldsSignsAndSymbols)
{
    using P = latLonPrinter_t;
    const struct {
        double degrees;
        axis_t axis;
        P::coordFormat_t format;
        P::hemiFormat_t hemisphere;
        P::sepFormat_t separator;
        unsigned precision;
        const char *expected;
    } cases[] = {
        {45.5, LAT, P::DEGREES_MINUTES, P::HEMI_LETTER, P::SEP_SYMBOL_BLANK, 3, "45\xB0 30.000'N"},
        {-73.25, LON, P::DEGREES_MINUTES_SECONDS, P::HEMI_LETTER, P::SEP_SYMBOL_BLANK, 1,
         "073\xB0 15' 00.0\"W"},
        {-73.25, LON, P::DEGREES, P::HEMI_MINUS, P::SEP_SYMBOL_BLANK, 2, "-073.25\xB0"},
        // 59.99999' would read 60.000: carried into the degrees.
        {45.9999999, LAT, P::DEGREES_MINUTES, P::HEMI_LETTER, P::SEP_SYMBOL_BLANK, 3, "46\xB0 00.000'N"},
        {45.99999999, LAT, P::DEGREES_MINUTES_SECONDS, P::HEMI_LETTER, P::SEP_SYMBOL_BLANK, 1,
         "46\xB0 00' 00.0\"N"},
        {45.5, LAT, P::DEGREES_MINUTES, P::HEMI_PLUS_MINUS, P::SEP_BLANK, 1, "+45 30.0"},
        {-12.5, LAT, P::DEGREES_MINUTES, P::HEMI_MINUS, P::SEP_SYMBOL, 0,
         "-12\xB0"
         "30'"},
        {-1.5, LON, P::DEGREES_MINUTES_SECONDS, P::HEMI_LETTER, P::SEP_BLANK, 0, "001 30 00W"},
        {0, LAT, P::DEGREES, P::HEMI_LETTER, P::SEP_BLANK, 0, "00N"},
        {0, LAT, P::DEGREES, P::HEMI_PLUS_MINUS, P::SEP_BLANK, 0, "+00"},
        {180, LON, P::DEGREES, P::HEMI_LETTER, P::SEP_SYMBOL, 0,
         "180\xB0"
         "E"},
        {100, LAT, P::DEGREES, P::HEMI_MINUS, P::SEP_BLANK, 2, ""},
        {-180.5, LON, P::DEGREES, P::HEMI_MINUS, P::SEP_BLANK, 2, ""},
        {std::nan(""), LAT, P::DEGREES, P::HEMI_MINUS, P::SEP_BLANK, 2, ""},
    };
    for (const auto &c : cases) {
        latLonPrinter_t printer;
        printer.coordFormat(c.format);
        printer.hemisphereFormat(c.hemisphere);
        printer.separatorFormat(c.separator);
        printer.precision(c.precision);
        const double value = radians(c.degrees);
        EXPECT_EQ(c.axis == LAT ? printer.printLatitude(value) : printer.printLongitude(value), c.expected)
            << c.degrees << " format " << c.format;
    }
}

TEST(LatLonText, PrintedTextsReadBack)
{
    latLonPrinter_t printer;
    printer.hemisphereFormat(latLonPrinter_t::HEMI_LETTER);
    printer.separatorFormat(latLonPrinter_t::SEP_SYMBOL_BLANK);
    printer.precision(6);
    const latLonParser_t parser;
    const double latitudes[] = {-89.123456, -0.5, 0, 12.25, 45.508333};
    const latLonPrinter_t::coordFormat_t formats[] = {
        latLonPrinter_t::DEGREES, latLonPrinter_t::DEGREES_MINUTES, latLonPrinter_t::DEGREES_MINUTES_SECONDS};
    for (latLonPrinter_t::coordFormat_t format : formats) {
        printer.coordFormat(format);
        for (double latitude : latitudes) {
            const std::string text = printer.printLatitude(radians(latitude));
            double value = 0;
            EXPECT_EQ(parser.parseLatitude(text, value), static_cast<int>(text.size())) << text;
            EXPECT_NEAR(value, radians(latitude), radians(1e-6)) << text;
        }
    }
}

TEST(LatLonText, CopiesKeepTheirSettings)
{
    latLonParser_t parser;
    parser.parseFormat(latLonParser_t::DECIMAL_DEGREES);
    const latLonParser_t parserCopy(parser);
    double value = 0;
    EXPECT_EQ(parserCopy.parseLatitude("4530.5", value), -1);

    latLonPrinter_t printer;
    printer.precision(1);
    latLonPrinter_t printerCopy;
    printerCopy = printer;
    printer.precision(3);
    EXPECT_EQ(printerCopy.printLatitude(radians(1.25)), "01.2");
}
