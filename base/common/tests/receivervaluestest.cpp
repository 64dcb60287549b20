#include "base/common/receivervalues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace zorvcommon;

// Up to 100,000 km and down to 20 km below the geoid: the lowest 32-bit
// count of millimetres (-2147483.648 m) is no height.
TEST(ReceiverValues, HeightsFrom20KmDownTo100000KmUp)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double metres;
        bool ok;
    } cases[] = {
        {73.2, true},        {-28.5, true},     {0.0, true},           {1.0e8, true},
        {-20000.0, true},    {-20000.1, false}, {-1.0e8, false},       {-2147483.648, false},
        {1.000001e8, false}, {-1.0e9, false},   {1.0e308, false},      {-1.0e308, false},
        {inf, false},        {-inf, false},     {std::nan(""), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isReceiverHeight(c.metres), c.ok) << c.metres;
}

TEST(ReceiverValues, DilutionsOfPrecisionAreNotNegativeAndBelowAMillion)
{
    const struct {
        double dop;
        bool ok;
    } cases[] = {
        {0.9, true},           {0.0, true},         {99.9, true},
        {1.0e6, true},         {1.000001e6, false}, {1.0e308, false},
        {-0.1, false},         {-1.0e308, false},   {std::numeric_limits<double>::infinity(), false},
        {std::nan(""), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isDilutionOfPrecision(c.dop), c.ok) << c.dop;
}

TEST(ReceiverValues, UnitVariancesAreNotNegativeAndBelowAMillion)
{
    const struct {
        double variance;
        bool ok;
    } cases[] = {
        {1.0, true},           {0.0, true},
        {1.0e6, true},         {1.000001e6, false},
        {1.0e308, false},      {-0.5, false},
        {-1.0e308, false},     {std::numeric_limits<double>::infinity(), false},
        {std::nan(""), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isUnitVariance(c.variance), c.ok) << c.variance;
}

TEST(ReceiverValues, ErrorsWithin100000Km)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double metres;
        bool ok;
    } cases[] = {
        {0.012, true},    {0.0, true},       {1.0e8, true}, {-1.0e8, true},        {1.000001e8, false},
        {1.0e308, false}, {-1.0e308, false}, {inf, false},  {std::nan(""), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isReceiverError(c.metres), c.ok) << c.metres;
}

TEST(ReceiverValues, ErrorEllipseOrientationsWithinOneTurn)
{
    const struct {
        double degrees;
        bool ok;
    } cases[] = {
        {37.5, true},   {0.0, true},      {360.0, true},     {-360.0, true},
        {360.1, false}, {1.0e308, false}, {-1.0e308, false}, {std::nan(""), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isErrorEllipseOrientation(c.degrees), c.ok) << c.degrees;
}

// The limits of the other numbers a receiver reports, each with its edges,
// the damaged fields 1e308, -1e25 and 1e30, and what is not finite.
TEST(ReceiverValues, AgesStatisticsSignalsAndDiagnosticsWithinTheirLimits)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    const struct {
        const char *what;
        bool (*accept)(double);
        std::vector<double> good, bad;
    } cases[] = {
        {"correction age",
         isCorrectionAge,
         {0.0, 2.0, 6553.5, 86400.0},
         {-0.1, 86400.1, 1e308, -1e25, 1e30, inf, nan}},
        {"test statistic",
         isTestStatistic,
         {0.0, 2.5, -3.1, 1e6, -1e6},
         {1.000001e6, 1e308, -1e25, 1e30, -inf, nan}},
        {"signal to noise",
         isSignalToNoise,
         {0.0, 42.0, -1.0, 200.0, -200.0},
         {200.1, 1e308, -1e25, 1e30, inf, nan}},
        {"voltage",
         isReceiverVoltage,
         {0.0, 1.2, 3.297, -5.0, 1000.0},
         {1000.1, 1e308, -1e25, 1e30, inf, nan}},
        {"temperature",
         isReceiverTemperature,
         {35.2, -40.0, -273.15, 1000.0},
         {-273.2, 1000.1, 1e308, -1e25, 1e30, nan}},
    };
    for (const auto &c : cases) {
        for (double value : c.good)
            EXPECT_TRUE(c.accept(value)) << c.what << " " << value;
        for (double value : c.bad)
            EXPECT_FALSE(c.accept(value)) << c.what << " " << value;
    }
}
