/*
 * Checks how an identifier made of a datum id, a zone id and a date behaves as a value: when it
 * counts as valid, how it compares and sorts, and that copies do not follow later changes to the
 * original.
 */
#include "geodesy/core/coordsystemidentifier.h"

#include <gtest/gtest.h>

using namespace zorvgeodesy;

namespace
{

TEST(CoordSystemIdentifier, DefaultIsEmptyWithoutDate)
{
    const coordSystemIdentifier_t id;
    EXPECT_EQ(id.datumId(), "");
    EXPECT_EQ(id.zoneId(), "");
    EXPECT_EQ(id.date(), -1.0);
    EXPECT_FALSE(id.isValid());
}

TEST(CoordSystemIdentifier, ValidNeedsBothIdsWhateverTheDate)
{
    EXPECT_TRUE(coordSystemIdentifier_t("wgs84", "lonlat", -1.0).isValid());
    EXPECT_FALSE(coordSystemIdentifier_t("wgs84", "", 1.0e9).isValid());
    EXPECT_FALSE(coordSystemIdentifier_t("", "lonlat", -1.0).isValid());
}

TEST(CoordSystemIdentifier, DateTakesPartInEqualityAndOrder)
{
    const coordSystemIdentifier_t noDate("wgs84", "lonlat", -1.0);
    // 0.0 is a real date and must stay distinct from -1.0, which means no date.
    const coordSystemIdentifier_t epoch("wgs84", "lonlat", 0.0);
    EXPECT_NE(noDate, epoch);
    EXPECT_LT(noDate, epoch);
    EXPECT_FALSE(epoch < noDate);
    EXPECT_EQ(noDate, coordSystemIdentifier_t("wgs84", "lonlat", -1.0));
}

TEST(CoordSystemIdentifier, DatumIdOrdersFirst)
{
    // Zone id and date are both larger than those it is compared with, so it sorts first only if
    // the datum id decides before them.
    const coordSystemIdentifier_t nad83("nad83", "utm_60n", 5.0);
    for (const coordSystemIdentifier_t &wgs :
         {coordSystemIdentifier_t("wgs84", "a", -1.0), coordSystemIdentifier_t("wgs84", "lonlat", -1.0),
          coordSystemIdentifier_t("wgs84", "utm_01n", -5.0)})
        EXPECT_LT(nad83, wgs);
    // With equal datum ids the zone id decides, although the first date is larger.
    EXPECT_LT(coordSystemIdentifier_t("wgs84", "lonlat", 9.0),
              coordSystemIdentifier_t("wgs84", "utm_01n", -1.0));
}

TEST(CoordSystemIdentifier, CopiesAreIndependentValues)
{
    coordSystemIdentifier_t first("wgs84", "lonlat", -1.0);
    coordSystemIdentifier_t second(first);
    coordSystemIdentifier_t third;
    third = first;
    first = coordSystemIdentifier_t("nad27", "utm_10n", 3.0);
    EXPECT_EQ(second.datumId(), "wgs84");
    EXPECT_EQ(third.zoneId(), "lonlat");
    EXPECT_EQ(first.date(), 3.0);
}

} // namespace
