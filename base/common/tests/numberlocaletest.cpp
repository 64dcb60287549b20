// Angle texts must not change with the process locale.
#include "base/common/angleparser.h"
#include "base/common/angleprinter.h"
#include "base/common/latlonparser.h"
#include "base/common/latlonprinter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using namespace zorvcommon;

TEST(NumberLocale, AngleTextsIgnoreACommaDecimalLocale)
{
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not available (scripts/test generates it)";

    latLonPrinter_t latLonPrinter;
    latLonPrinter.coordFormat(latLonPrinter_t::DEGREES_MINUTES);
    latLonPrinter.hemisphereFormat(latLonPrinter_t::HEMI_LETTER);
    latLonPrinter.precision(3);
    const std::string latitude = latLonPrinter.printLatitude(45.5 * M_PI / 180);
    double parsedLatitude = 0;
    const int latitudeUsed = latLonParser_t().parseLatitude("45 30.5 N", parsedLatitude);

    anglePrinter_t anglePrinter;
    anglePrinter.precision(2);
    const std::string angle = anglePrinter.printAngle(M_PI / 8);
    double parsedAngle = 0;
    const int angleUsed = angleParser_t().parseAngle("22.5", parsedAngle);

    std::setlocale(LC_NUMERIC, "C");

    EXPECT_EQ(latitude, "45 30.000N");
    EXPECT_EQ(latitudeUsed, 9);
    EXPECT_NEAR(parsedLatitude, (45 + 30.5 / 60) * M_PI / 180, 1e-14);
    EXPECT_EQ(angle, "22.50");
    EXPECT_EQ(angleUsed, 4);
    EXPECT_DOUBLE_EQ(parsedAngle, M_PI / 8);
}
