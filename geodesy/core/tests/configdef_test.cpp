#include "geodesy/config/helmert7config.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/core/configdef.h"
#include "testsupport/messagelog.h"

#include <QDomDocument>
#include <gtest/gtest.h>

using namespace zorvgeodesy;

namespace
{

// Reads the text as a definition file; `result` is what load returned.
configDef_t definitionOf(const QString &text, bool *result = nullptr)
{
    QDomDocument document;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
    // function must return a definition. Malformed text is therefore recorded as a failure, but
    // load still runs.
    EXPECT_TRUE(document.setContent(text)) << qPrintable(text);
    configDef_t definition;
    const bool loaded = definition.load(document);
    // The flag is optional: tests that look only at the stored entries pass nothing.
    if (result)
        *result = loaded;
    return definition;
}

const char *const TmercZone = R"(<zone id="%1" type="tmerc" name="%2">
  <lon0>3</lon0><lat0>0</lat0><x0>500000</x0><y0>0</y0><k>0.9996</k></zone>)";

QString zoneElement(const QString &id, const QString &name)
{
    // The two-string form of arg fills both places in one pass, so a "%2" inside the id would not
    // be replaced by the name.
    return QString::fromLatin1(TmercZone).arg(id, name);
}

} // namespace

TEST(ConfigDef, EllipsoidsAreDefinedByTwoOfTheirNumbers)
{
    // Being stored and being valid are separate outcomes: an ellipsoid with contradictory numbers
    // is kept but invalid, while one whose number cannot be parsed is not kept at all.
    struct row {
        const char *children;
        bool stored;
        bool valid;
        double a;  // expected when valid
        double rf; // expected when valid
        // Ignored when the message is null; such rows carry QtDebugMsg only to fill the field.
        QtMsgType messageType;
        const char *message; // null: no message
    };
    // Any two of the three numbers fix the ellipsoid. In the second row rf = a / (a - b) = 6378137
    // / 21384.685755, about 298.257223563; in the third a = b / (1 - 1 / rf), about 6378137.
    // Giving all three is refused even when they nearly agree, and equal axes are refused as well,
    // since a - b = 0 leaves no finite rf. An unknown child such as "colour" costs only a warning.
    const row rows[] = {
        {"<semimajorAxis>6378137</semimajorAxis><inverseFlattening>298.257223563</inverseFlattening>", true,
         true, 6378137.0, 298.257223563, QtDebugMsg, nullptr},
        {"<semimajorAxis>6378137</semimajorAxis><semiminorAxis>6356752.314245</semiminorAxis>", true, true,
         6378137.0, 298.257223563, QtDebugMsg, nullptr},
        {"<semiminorAxis>6356752.3142451793</semiminorAxis><inverseFlattening>298.257223563</"
         "inverseFlattening>",
         true, true, 6378137.0, 298.257223563, QtDebugMsg, nullptr},
        {"<semimajorAxis>6378137</semimajorAxis><semiminorAxis>6356752.3</semiminorAxis>"
         "<inverseFlattening>298.257223563</inverseFlattening>",
         true, false, 0, 0, QtWarningMsg,
         "Invalid ellipsoid named 'E' defined (a = 6378137.000000, rf = 298.257224)"},
        {"<semimajorAxis>6371000</semimajorAxis><semiminorAxis>6371000</semiminorAxis>", true, false, 0, 0,
         QtWarningMsg, "Invalid ellipsoid named 'E' defined (a = 6371000.000000, b = 6371000.000000)"},
        {"<semimajorAxis>6378137m</semimajorAxis><inverseFlattening>298.257223563</inverseFlattening>", false,
         false, 0, 0, QtCriticalMsg, "Bad semimajorAxis format (6378137m, expected double) at line 1 "},
        {"<semimajorAxis>6378137</semimajorAxis><inverseFlattening>298.257223563</inverseFlattening><colour/"
         ">",
         true, true, 6378137.0, 298.257223563, QtWarningMsg, "Unhandled tag 'colour' at line 1"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.children);
        // A fresh log for each row keeps the messages of earlier rows out of the counts.
        messageLog_t log;
        const configDef_t def =
            definitionOf(QStringLiteral("<g><ellipsoids><ellipsoid id=\"e\"><label>E</label>%1"
                                        "</ellipsoid></ellipsoids></g>")
                             .arg(QString::fromLatin1(r.children)));
        // An ASSERT leaves the whole test, so the rows after a failing one do not run; here it
        // also guards the at() below, which would throw for a missing id.
        ASSERT_EQ(def.ellipsoids.count("e"), r.stored ? 1u : 0u);
        if (r.stored) {
            const ellipsoid_t &e = def.ellipsoids.at("e");
            EXPECT_EQ(e.name(), "E");
            ASSERT_EQ(e.isValid(), r.valid);
            if (r.valid) {
                // The tolerance covers the second row, where b is given to six decimals only: an
                // error of about 1.8e-7 in b moves rf by about 2.5e-9.
                EXPECT_NEAR(e.semiMajorAxis(), r.a, 1e-6);
                EXPECT_NEAR(e.reciprocalOfFlattening(), r.rf, 1e-6);
            }
        }
        if (r.message) {
            EXPECT_EQ(log.count(r.messageType, QString::fromLatin1(r.message)), 1) << qPrintable(log.all());
        } else {
            // Rows without a message demand complete silence, not merely the absence of warnings.
            EXPECT_TRUE(log.messages().empty()) << qPrintable(log.all());
        }
    }
}

TEST(ConfigDef, EllipsoidWithoutIdIsDroppedAndTheOthersRead)
{
    messageLog_t log;
    const configDef_t def = definitionOf(QStringLiteral(
        "<g><ellipsoids>\n"
        "<ellipsoid><semimajorAxis>1</semimajorAxis><semiminorAxis>0.5</semiminorAxis></ellipsoid>\n"
        "<ellipsoid id=\"b\"><semimajorAxis>1</semimajorAxis><semiminorAxis>0.5</semiminorAxis></ellipsoid>\n"
        "</ellipsoids></g>"));
    EXPECT_EQ(def.ellipsoids.size(), 1u);
    EXPECT_EQ(def.ellipsoids.count("b"), 1u);
    EXPECT_EQ(log.count(QtCriticalMsg, "Ellipsoid requires id attribute at line 2"), 1)
        << qPrintable(log.all());
}

TEST(ConfigDef, EveryDatumDeclaresItsLonLatSystem)
{
    messageLog_t log;
    const configDef_t def = definitionOf(QStringLiteral(
        "<g><datums>\n"
        "<datum id=\"wgs84\" type=\"standard\" name=\"WGS 84\" ellipsoid=\"wgs84\"/>\n"
        "<datum id=\"shifted\" type=\"helmert7\" name=\"Shifted\" ellipsoid=\"intl\"><tx>1.5</tx></datum>\n"
        "<datum type=\"standard\" name=\"No id\" ellipsoid=\"wgs84\"/>\n"
        "<datum id=\"noellipsoid\" type=\"standard\" name=\"No ellipsoid\"/>\n"
        "<datum id=\"unknown\" type=\"mystery\" name=\"Mystery\" ellipsoid=\"wgs84\"/>\n"
        "<ellipsoid/>\n"
        "</datums></g>"));
    EXPECT_EQ(def.datums.size(), 2u);
    ASSERT_EQ(def.datums.count("shifted"), 1u);
    // The cast to a reference throws when the type is wrong, so this line also checks that type
    // "helmert7" produced a helmert7Config_t.
    EXPECT_EQ(dynamic_cast<const helmert7Config_t &>(*def.datums.at("shifted")).translationX(), 1.5);
    EXPECT_EQ(def.datums.at("shifted")->ellipsoidId(), "intl");
    // No coordSystem element appears in the text: both systems come from the datums alone, and a
    // dropped datum leaves none behind.
    ASSERT_EQ(def.coordSystems.size(), 2u);
    for (const char *id : {"wgs84", "shifted"}) {
        // The date is part of the key. These datums are declared with -1.0, so a lookup with
        // another date would miss them.
        const auto it = def.coordSystems.find(coordSystemIdentifier_t(id, "lonlat", -1.0));
        ASSERT_NE(it, def.coordSystems.end()) << id;
        EXPECT_EQ(it->second->datumId(), id);
        EXPECT_EQ(it->second->zoneId(), "lonlat");
        EXPECT_EQ(it->second->date(), -1.0);
    }
    EXPECT_EQ(log.count(QtWarningMsg, "Failed to read 'id' for 'No id' on line 4"), 1)
        << qPrintable(log.all());
    EXPECT_EQ(log.count(QtWarningMsg, "Ellipsoid and label must be defined"), 1) << qPrintable(log.all());
    EXPECT_EQ(log.count(QtWarningMsg, "Unhandled tag 'ellipsoid' at line 7"), 1) << qPrintable(log.all());
}

TEST(ConfigDef, AGroupWithoutIdOrNameEndsTheFile)
{
    // The same file is tried with a group lacking an id and with one lacking a name; either is
    // enough to stop the reading.
    for (const char *bad : {"<group name=\"Nameless id\"/>", "<group id=\"unnamed\"/>"}) {
        SCOPED_TRACE(bad);
        messageLog_t log;
        // Starts as true so that the false checked below must have come from load.
        bool loaded = true;
        const configDef_t def = definitionOf(
            QStringLiteral(
                "<g><groups><group id=\"first\" name=\"First\">%1</group>%2</groups>"
                "<datums><datum id=\"late\" type=\"standard\" name=\"Late\" ellipsoid=\"wgs84\"/></datums>"
                "</g>")
                .arg(zoneElement("z1", "Z1"), QString::fromLatin1(bad)),
            &loaded);
        EXPECT_FALSE(loaded);
        // What was read before the bad group stays in the definition, although load reports
        // failure. The datums section comes after it and is never reached, so "late" is missing.
        EXPECT_EQ(def.groups.count("first"), 1u);
        EXPECT_EQ(def.zones.count("z1"), 1u);
        EXPECT_TRUE(def.datums.empty());
        EXPECT_EQ(log.count(QtCriticalMsg), 1) << qPrintable(log.all());
    }
}

TEST(ConfigDef, AZoneInTwoGroupsBelongsToTheFirst)
{
    // Both groups hold a zone with the id "shared" but with different names, which shows whose
    // definition is kept.
    const configDef_t def = definitionOf(
        QStringLiteral(
            "<g><groups><group id=\"one\" name=\"\">%1</group><group id=\"two\" name=\"Two\">%2</group>"
            "</groups></g>")
            .arg(zoneElement("shared", "First"), zoneElement("shared", "Second")));
    ASSERT_EQ(def.zones.count("shared"), 1u);
    EXPECT_EQ(def.zones.at("shared")->groupId(), "one");
    EXPECT_EQ(def.zones.at("shared")->name(), "First");
    // Membership is recorded separately from the zone itself: the second group still lists the id,
    // while the single stored zone names only the first group as its own.
    EXPECT_EQ(def.groups.at("one").zoneIds, std::vector<std::string>({"shared"}));
    EXPECT_EQ(def.groups.at("two").zoneIds, std::vector<std::string>({"shared"}));
    EXPECT_EQ(def.groups.at("one").name, ""); // present but empty is accepted
}

TEST(ConfigDef, UngroupedZonesBelongToNoGroup)
{
    const configDef_t def =
        definitionOf(QStringLiteral("<g><zones>%1</zones></g>").arg(zoneElement("free", "Free")));
    // The ASSERT comes first because at() on the next line would throw if the zone had not been
    // read.
    ASSERT_EQ(def.zones.count("free"), 1u);
    EXPECT_EQ(def.zones.at("free")->groupId(), "");
    EXPECT_TRUE(def.groups.empty());
}

TEST(ConfigDef, CoordSystemSectionsNameTheirGroupAndDeclareSystems)
{
    struct row {
        const char *section;
        const char *groupName;
        std::size_t systems;
        bool loaded;
        const char *critical;
    };
    const row rows[] = {
        {R"(<coordSystems id="utm" name="UTM"><coordSystem datum="wgs84" zone="utm_31n"/></coordSystems>)",
         "UTM", 1, true, nullptr},
        {R"(<coordSystems id="utm" name="UTM" label="Universal"><coordSystem datum="" zone=""/></coordSystems>)",
         "Universal", 1, true, nullptr},
        {R"(<coordSystems id="utm" name="UTM"><coordSystem datum="a" zone="b"/>
            <coordSystem zone="c"/><coordSystem datum="d" zone="e"/></coordSystems>)",
         "UTM", 1, false, "Coord System with unspecified datum at line 2"},
        {R"(<coordSystems id="utm" name="UTM"><coordSystem datum="a"/></coordSystems>)", "UTM", 0, false,
         "Coord System with unspecified zone at line 1"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.section);
        messageLog_t log;
        // Set to the opposite of the expected value, so a flag that load never wrote would fail
        // the comparison.
        bool loaded = !r.loaded;
        const configDef_t def =
            definitionOf(QStringLiteral("<g>%1</g>").arg(QString::fromLatin1(r.section)), &loaded);
        EXPECT_EQ(loaded, r.loaded);
        EXPECT_EQ(def.groups.at("utm").name, r.groupName);
        EXPECT_EQ(def.coordSystems.size(), r.systems);
        if (r.critical) {
            EXPECT_EQ(log.count(QtCriticalMsg, QString::fromLatin1(r.critical)), 1) << qPrintable(log.all());
        }
    }
}

TEST(ConfigDef, UnknownSectionsAreSkippedWithAWarning)
{
    messageLog_t log;
    bool loaded = false;
    // The unknown tag stands before the zones, so finding the zone proves that reading went on
    // past it. Unlike a group without an id, it leaves the result true.
    const configDef_t def = definitionOf(
        QStringLiteral("<g>\n<foo/>\n<zones>%1</zones></g>").arg(zoneElement("z", "Z")), &loaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(def.zones.size(), 1u);
    EXPECT_EQ(
        log.count(QtWarningMsg, "configDef_t::zorvgeodesy::configDef_t::load:Unhandled tag 'foo' at line 2"),
        1)
        << qPrintable(log.all());
}

TEST(ConfigDef, MergeKeepsThePresentEntriesAndSubtractGoesByKey)
{
    // The two definitions overlap only in "b", with different names, so the result of each
    // operation tells which side supplied it.
    configDef_t first = definitionOf(QStringLiteral("<g><zones>%1%2</zones></g>")
                                         .arg(zoneElement("a", "first a"), zoneElement("b", "first b")));
    const configDef_t second =
        definitionOf(QStringLiteral("<g><zones>%1%2</zones></g>")
                         .arg(zoneElement("b", "second b"), zoneElement("c", "second c")));
    first.merge(second);
    ASSERT_EQ(first.zones.size(), 3u);
    EXPECT_EQ(first.zones.at("b")->name(), "first b");
    EXPECT_EQ(first.zones.at("c")->name(), "second c");

    // Only keys are compared: "b" goes although its kept content differs from the second
    // definition's, "c" goes as well, and "a" alone remains.
    first.subtract(second);
    ASSERT_EQ(first.zones.size(), 1u);
    EXPECT_EQ(first.zones.count("a"), 1u);
}

TEST(ConfigDef, WrittenFormHoldsDatumsThenZonesInIdOrder)
{
    configDef_t def;
    // An empty definition still writes both sections, as empty elements; the argument 1 indents by
    // one space per level.
    EXPECT_EQ(def.toDocument().toByteArray(1), QByteArray("<geodesy>\n <datums/>\n <zones/>\n</geodesy>\n"));

    // The datums are inserted as b, a, c but must be written as a, b, c, so insertion order cannot
    // pass for id order.
    QSharedPointer<standardConfig_t> b(new standardConfig_t);
    b->setName("B");
    b->setEllipsoidId("wgs84");
    b->setStandardName("WGS84");
    QSharedPointer<helmert7Config_t> a(new helmert7Config_t);
    a->setName("A");
    a->setEllipsoidId("intl");
    def.datums["b"] = b;
    def.datums["a"] = a;
    QSharedPointer<tmConfig_t> zone(new tmConfig_t);
    zone->setName("Z");
    // Set only so that the last check can show that the group is left out of the written zone.
    zone->setGroupId("not written");
    def.zones["z"] = zone;
    // A type that no plug-in serves is written without its content.
    def.datums["c"] = QSharedPointer<datumConfig_t>(new datumConfig_t);

    messageLog_t log;
    const QDomElement root = def.toDocument().documentElement();
    EXPECT_EQ(root.tagName(), "geodesy");
    const QDomElement datums = root.firstChildElement();
    EXPECT_EQ(datums.tagName(), "datums");
    EXPECT_EQ(datums.nextSiblingElement().tagName(), "zones");

    // Stepping from sibling to sibling checks the order as well as the content; looking the
    // elements up by id would not.
    QDomElement datum = datums.firstChildElement();
    EXPECT_EQ(datum.attribute("id"), "a");
    EXPECT_EQ(datum.attribute("type"), "helmert7");
    EXPECT_EQ(datum.attribute("name"), "A");
    EXPECT_EQ(datum.attribute("ellipsoid"), "intl");
    EXPECT_EQ(datum.firstChildElement().tagName(), "tx");
    datum = datum.nextSiblingElement();
    EXPECT_EQ(datum.attribute("id"), "b");
    EXPECT_EQ(datum.firstChildElement("standardName").text(), "WGS84");
    datum = datum.nextSiblingElement();
    EXPECT_EQ(datum.attribute("id"), "c");
    // For the type without a plug-in only the id is written: no type, name or ellipsoid attribute
    // and no children.
    EXPECT_EQ(datum.attributes().count(), 1);
    EXPECT_FALSE(datum.hasChildNodes());

    const QDomElement zoneElement = datums.nextSiblingElement().firstChildElement();
    EXPECT_EQ(zoneElement.attribute("id"), "z");
    EXPECT_EQ(zoneElement.attribute("type"), "tmerc");
    EXPECT_FALSE(zoneElement.hasAttribute("group"));
}
