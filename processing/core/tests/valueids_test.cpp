/*
 * Pins what valueIdInfo() returns for the value identifiers: the row order, the gaps in the
 * numbering, the reference values and the column names that two kinds share. The last test makes
 * no lookup; it checks that the two map types can be found by name at run time.
 */
#include "processing/core/datavalues.h"
#include "processing/core/valueids.h"

#include <QMetaType>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

TEST(ValueIds, TableIsIndexedByIdentifier)
{
    // The bound is inclusive, so identifiers 0 to 91 are looked up. The null check has to be fatal
    // because the line after it reads through the pointer.
    for (int id = 0; id <= ValueDeltaHeading; ++id) {
        const valueIdInfo_t *info = valueIdInfo(id);
        ASSERT_NE(info, nullptr) << id;
        EXPECT_EQ(info->id, id);
    }
}

TEST(ValueIds, UnassignedIdentifiersHaveNoEntry)
{
    for (int id : {-1, 92, 98, int(ValueTime), 100})
        EXPECT_EQ(valueIdInfo(id), nullptr) << id;
}

TEST(ValueIds, ReferenceValuesHaveNoColumn)
{
    for (int id : {ValueRefLat, ValueRefLon, ValueRefHeight, ValueRefHeading}) {
        EXPECT_STREQ(valueIdInfo(id)->columnName, "") << id;
        EXPECT_EQ(valueIdInfo(id)->decimals, -1) << id;
    }
}

TEST(ValueIds, AzimuthAndElevationDifferBetweenLbandAndSatellites)
{
    EXPECT_EQ(valueIdInfo(ValueLbandAzimuth)->kind, LbandValue);
    EXPECT_EQ(valueIdInfo(ValueLbandAzimuth)->decimals, 3);
    EXPECT_EQ(valueIdInfo(ValueSatAzimuth)->kind, SatelliteValue);
    EXPECT_EQ(valueIdInfo(ValueSatAzimuth)->decimals, 2);
    EXPECT_STREQ(valueIdInfo(ValueLbandElevation)->columnName, valueIdInfo(ValueSatElevation)->columnName);
}

// Decoders emit the maps from a worker thread: the queued connections find
// the types by these names.
TEST(ValueMaps, RegisteredByNameWhenTheLibraryLoads)
{
    // fromName() gives an invalid type for an unregistered name, which does not equal the valid
    // one from fromType().
    EXPECT_EQ(QMetaType::fromName("corvel::dataValues_t"), QMetaType::fromType<dataValues_t>());
    EXPECT_EQ(QMetaType::fromName("corvel::satDataValues_t"), QMetaType::fromType<satDataValues_t>());
}

} // namespace
} // namespace corvel
