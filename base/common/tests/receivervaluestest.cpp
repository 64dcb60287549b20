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

TEST(ReceiverValues, DilutionsOfPrecisionAreNotNegative)
{
    const struct {
        double dop;
        bool ok;
    } cases[] = {
        {0.9, true},
        {0.0, true},
        {99.9, true},
        {1.0e308, true},
        {-0.1, false},
        {-1.0e308, false},
        {std::numeric_limits<double>::infinity(), false},
        {std::nan(""), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isDilutionOfPrecision(c.dop), c.ok) << c.dop;
}
