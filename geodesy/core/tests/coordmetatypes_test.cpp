/*
 * Checks that the coordinate value types and the system identifier are known to Qt's meta-type
 * system under their namespaced names, first by name lookup alone, then by creating and copying a
 * value through an untyped pointer, and last by a round trip through a variant.
 */
#include "geodesy/core/coordmetatypes.h"

#include <QMetaType>
#include <QVariant>
#include <gtest/gtest.h>

#include <cfloat>

using namespace zorvgeodesy;

namespace
{

TEST(CoordMetaTypes, RegisteredByNameWhenTheLibraryLoads)
{
    // Looked up by name only: nothing in this test has asked for the ids yet.
    for (const char *name : {"zorvgeodesy::coordXY_t", "zorvgeodesy::coordXYZ_t", "zorvgeodesy::coordLL_t",
                             "zorvgeodesy::coordLLE_t", "zorvgeodesy::coordUV_t", "zorvgeodesy::coordUVW_t",
                             "zorvgeodesy::coordSystemIdentifier_t"}) {
        const QMetaType type = QMetaType::fromName(name);
        EXPECT_TRUE(type.isValid()) << name;
    }
}

TEST(CoordMetaTypes, MetaTypeConstructionDefaultsOrCopies)
{
    const QMetaType type = QMetaType::fromName("zorvgeodesy::coordUVW_t");
    ASSERT_TRUE(type.isValid());
    // create() hands back an untyped heap object, so it is cast before use and must be released
    // with destroy() of the same type.
    void *fresh = type.create();
    EXPECT_EQ(*static_cast<coordUVW_t *>(fresh), coordUVW_t());
    // A default value is tagged as a grid value, not a geographic one.
    EXPECT_EQ(static_cast<coordUVW_t *>(fresh)->type(), coordUVW_t::TYPE_XYZ);
    type.destroy(fresh);

    const coordUVW_t value = coordUVW_t::fromLonLatE(0.1, 0.2, 3.0);
    void *copy = type.create(&value);
    EXPECT_EQ(*static_cast<coordUVW_t *>(copy), value);
    type.destroy(copy);
}

TEST(CoordMetaTypes, TravelInAVariant)
{
    const QVariant v = QVariant::fromValue(coordLL_t::fromLonLat(0.1, 0.2));
    EXPECT_EQ(QByteArray(v.typeName()), QByteArray("zorvgeodesy::coordLL_t"));
    EXPECT_EQ(v.value<coordLL_t>(), coordLL_t::fromLonLat(0.1, 0.2));

    const coordSystemIdentifier_t id("nad83", "lonlat", 1.5e9);
    const QVariant idVariant = QVariant::fromValue(id);
    EXPECT_EQ(QByteArray(idVariant.typeName()), QByteArray("zorvgeodesy::coordSystemIdentifier_t"));
    EXPECT_EQ(idVariant.value<coordSystemIdentifier_t>(), id);
    // Read on its own as well, so a lost date is told apart from a wrong id.
    EXPECT_EQ(idVariant.value<coordSystemIdentifier_t>().date(), 1.5e9);
}

} // namespace
