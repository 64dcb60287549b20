#include "base/common/receivervalues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zorvcommon;

TEST(ReceiverValues, HeightsWithin100000Km)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double metres;
        bool ok;
    } cases[] = {
        {73.2, true},      {-28.5, true},       {0.0, true},     {1.0e8, true},
        {-1.0e8, true},    {1.000001e8, false}, {-1.0e9, false}, {1.0e308, false},
        {-1.0e308, false}, {inf, false},        {-inf, false},   {std::nan(""), false},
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
