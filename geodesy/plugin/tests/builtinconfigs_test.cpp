/*
 * Checks how built-in type names lead to configuration classes, and how XML calls made through a
 * base type find the concrete class behind it. The first test goes from a name to a new object and
 * back to its name. The second compares a call through the base with the direct concrete call,
 * then reads the result back. The last one covers objects outside the built-in set, which must
 * leave the element and the error text as they were.
 */
#include "geodesy/plugin/builtinconfigs.h"

#include "geodesy/config/datumconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/config/zoneconfig.h"
#include "geodesy/plugin/configxml.h"

#include <QDomDocument>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace zorvgeodesy;

// Datum and zone names form separate sets: "htdp" must give null from the zone function, and
// "Tmerc" shows that case counts.
TEST(BuiltInConfigs, EachTypeNameMakesAConfigurationOfThatType)
{
    const struct {
        const char *type;
        bool datum;
        bool zone;
    } cases[] = {
        // clang-format off
        {"standard", true, false}, {"helmert7", true, false}, {"htdp", true, false},
        {"tmerc", false, true},    {"lcc", false, true},      {"omerc", false, true},
        {"sterea", false, true},   {"", false, false},        {"invalid", false, false},
        {"Tmerc", false, false},   {"utm", false, false},
        // clang-format on
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isBuiltInDatumType(c.type), c.datum) << c.type;
        EXPECT_EQ(isBuiltInZoneType(c.type), c.zone) << c.type;
        // The unique_ptr takes over the new object, so each loop pass frees what it made; a null
        // result is harmless here.
        const std::unique_ptr<datumConfig_t> datum(newBuiltInDatumConfig(c.type));
        const std::unique_ptr<zoneConfig_t> zone(newBuiltInZoneConfig(c.type));
        EXPECT_EQ(datum != nullptr, c.datum) << c.type;
        EXPECT_EQ(zone != nullptr, c.zone) << c.type;
        if (datum) {
            EXPECT_EQ(datum->type(), c.type);
        }
        if (zone) {
            EXPECT_EQ(zone->type(), c.type);
        }
    }
}

TEST(BuiltInConfigs, ReachesTheConcreteClassThroughItsBase)
{
    tmConfig_t tm;
    tm.setOriginLongitude(0.1);
    tm.setOriginLatitude(0.2);
    tm.setFalseEasting(500000.0);
    tm.setFalseNorthing(0.0);
    tm.setScale(0.9996);
    QDomDocument document;
    QDomElement direct = document.createElement("zone");
    xml::serialize(direct, tm);
    QDomElement viaBase = document.createElement("zone");
    ASSERT_TRUE(xml::serializeBuiltIn(viaBase, static_cast<const zoneConfig_t &>(tm)));
    // Comparing text needs whole documents. A DOM node belongs to the document that created it, so
    // each element is deep-copied into its own document first.
    QDomDocument directDocument, viaBaseDocument;
    directDocument.appendChild(directDocument.importNode(direct, true));
    viaBaseDocument.appendChild(viaBaseDocument.importNode(viaBase, true));
    EXPECT_EQ(directDocument.toString(), viaBaseDocument.toString());

    tmConfig_t back;
    std::string error;
    // Starts as the opposite of the expected value, so a call that forgets to set it fails the
    // test.
    bool handled = false;
    EXPECT_TRUE(xml::deserializeBuiltIn(viaBase, static_cast<zoneConfig_t *>(&back), error, handled))
        << error;
    EXPECT_TRUE(handled);
    EXPECT_EQ(back.falseEasting(), 500000.0);
    EXPECT_EQ(back.scale(), 0.9996);

    // A bad element still reaches the concrete reader, which says why.
    tmConfig_t fresh;
    QDomElement empty = document.createElement("zone");
    EXPECT_FALSE(xml::deserializeBuiltIn(empty, static_cast<zoneConfig_t *>(&fresh), error, handled));
    EXPECT_TRUE(handled);
    EXPECT_EQ(error, "Required tags missing (lat0, lon0, x0, y0, k) on tag named zone");
}

TEST(BuiltInConfigs, OtherClassesAreLeftAlone)
{
    QDomDocument document;
    QDomElement element = document.createElement("datum");
    // A plain base object belongs to none of the concrete classes.
    const datumConfig_t plain;
    EXPECT_FALSE(xml::serializeBuiltIn(element, plain));
    EXPECT_FALSE(element.hasChildNodes());

    std::string error = "before";
    bool handled = true;
    datumConfig_t target;
    EXPECT_FALSE(xml::deserializeBuiltIn(element, &target, error, handled));
    EXPECT_FALSE(handled);
    EXPECT_EQ(error, "before");

    handled = true;
    EXPECT_FALSE(xml::deserializeBuiltIn(element, static_cast<zoneConfig_t *>(nullptr), error, handled));
    EXPECT_FALSE(handled);
    EXPECT_EQ(error, "before");
}
