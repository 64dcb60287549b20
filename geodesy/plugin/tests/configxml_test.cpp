/*
 * Exercises the XML reader and writer of each configuration type on small documents. Text goes
 * through parse() to an element and then to xml::deserialize; in the other direction
 * xml::serialize fills an element, which children() flattens to tag and text pairs for comparison.
 * The round trip tests join both directions, because units change on the way: most angles are
 * radians in the configuration but degrees or arc-seconds in the XML. Configurations are not reset
 * by a read, so several tests set values first to see what survives.
 */
#include "geodesy/plugin/configxml.h"

#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/omconfig.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"

#include <QDomDocument>
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

using namespace zorvgeodesy;

namespace
{

// Keeps the document alive for as long as its element is used.
struct parsed_t {
    QDomDocument document;
    QDomElement element;
};

// A malformed text is reported with EXPECT, because gtest's ASSERT macros need a function
// returning void. The caller then gets a null element and goes on.
parsed_t parse(const QString &text)
{
    parsed_t p;
    QString message;
    EXPECT_TRUE(p.document.setContent(text, &message)) << qPrintable(message) << " in " << qPrintable(text);
    p.element = p.document.documentElement();
    return p;
}

// The child element names and texts of an element, in order.
std::vector<std::pair<std::string, std::string>> children(const QDomElement &element)
{
    std::vector<std::pair<std::string, std::string>> list;
    // Walks elements only, so text and comments between them never show up in the list. Repeated
    // tags are kept, in document order.
    for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        list.emplace_back(c.tagName().toStdString(), c.text().toStdString());
    return list;
}

// Serializes into a new, otherwise empty element, so the result holds only what the writer added.
// Tests that care about existing children call xml::serialize themselves.
template <class T>
std::vector<std::pair<std::string, std::string>> written(const T &config, const char *root = "zone")
{
    QDomDocument document;
    QDomElement element = document.createElement(root);
    document.appendChild(element);
    xml::serialize(element, config);
    return children(element);
}

// Passes config and error through as the caller left them, so a test can preset either and see
// whether the read changed it. The parsed document lives until deserialize has returned.
template <class T> bool read(const QString &text, T &config, std::string &error)
{
    const parsed_t p = parse(text);
    return xml::deserialize(p.element, config, error);
}

// ---- reading

TEST(ConfigXmlRead, HelmertReadsOnlyWhatIsThere)
{
    helmert7Config_t config;
    // A marker rather than an empty string: it proves that a successful read does not even clear
    // the error text.
    std::string error = "untouched";
    ASSERT_TRUE(read("<datum><tx>1.5</tx></datum>", config, error));
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(config.translationX(), 1.5);
    for (double v : {config.translationY(), config.translationZ(), config.rotationX(), config.rotationY(),
                     config.rotationZ(), config.scaleFactor()})
        EXPECT_EQ(v, 0.0);
}

TEST(ConfigXmlRead, ArcSecondsAndDegreesBecomeRadians)
{
    // Datum rotations are in arc-seconds: 3600 of them are one degree, which is pi / 180 =
    // 0.01745... radians. Zone longitude and latitude are in degrees, so a lat0 of 45 becomes pi /
    // 4 = 0.785...; offsets and scale are taken as they stand.
    helmert7Config_t helmert;
    std::string error;
    ASSERT_TRUE(read("<datum><rx>3600</rx><rz>-1.8</rz></datum>", helmert, error));
    EXPECT_EQ(helmert.rotationX(), 0.017453292519943295);
    EXPECT_DOUBLE_EQ(helmert.rotationZ(), -1.8 / 3600.0 * 3.141592653589793 / 180.0);

    tmConfig_t tm;
    ASSERT_TRUE(read("<zone><lon0>-123</lon0><lat0>45</lat0><x0>500000</x0><y0>0</y0><k>0.9996</k></zone>",
                     tm, error));
    EXPECT_DOUBLE_EQ(tm.originLongitude(), -123.0 * 3.141592653589793 / 180.0);
    EXPECT_DOUBLE_EQ(tm.originLatitude(), 0.7853981633974483);
    EXPECT_EQ(tm.falseEasting(), 500000.0);
    EXPECT_EQ(tm.falseNorthing(), 0.0);
    EXPECT_EQ(tm.scale(), 0.9996);
}

TEST(ConfigXmlRead, NonElementChildrenAreSkippedAndTheLastRepeatWins)
{
    helmert7Config_t config;
    std::string error;
    // Two k elements are no error: the second overwrites the first, giving 2 and not 1 or a sum.
    // The loose text and the comment around them are not taken for tags.
    ASSERT_TRUE(read("<datum>text<!-- note --><k>1</k>more<k>2</k></datum>", config, error));
    EXPECT_EQ(config.scaleFactor(), 2.0);
}

TEST(ConfigXmlRead, EmptyDatumElementChangesNothing)
{
    // Datum parameters are optional, unlike those of zones, so an empty element is a successful
    // read and the epoch set here must survive it.
    htdpConfig_t config;
    config.setEpoch(2010.0);
    std::string error;
    ASSERT_TRUE(read("<datum/>", config, error));
    EXPECT_EQ(config.epoch(), 2010.0);
}

TEST(ConfigXmlRead, DatumGroupsAndRegions)
{
    standardConfig_t config;
    std::string error;
    ASSERT_TRUE(read("<datum><region>North America</region><supportedGroup>utm</supportedGroup>"
                     "<standardName>NAD83</standardName><region>Europe</region><region>Atlantis</region>"
                     "<supportedGroup>utm</supportedGroup></datum>",
                     config, error));
    // The value 12 has the bits 4 and 8 set, for two recognized regions. The unknown name
    // "Atlantis" does not make the read fail.
    EXPECT_EQ(config.regions(), 12);
    // "lonlat" is in the list although the XML does not mention it, and the repeated "utm" is
    // stored once.
    EXPECT_EQ(config.supportedGroupIds(), (std::vector<std::string>{"lonlat", "utm"}));
    EXPECT_EQ(config.standardName(), "NAD83");

    // The other datum types accept the same shared tags, next to their own parameters.
    helmert7Config_t helmert;
    ASSERT_TRUE(read("<datum><region>Asia</region><tx>1</tx></datum>", helmert, error));
    EXPECT_EQ(helmert.regions(), 2);
    htdpConfig_t htdp;
    ASSERT_TRUE(read("<datum><supportedGroup>spcs83</supportedGroup></datum>", htdp, error));
    EXPECT_TRUE(htdp.supportsGroup("spcs83"));
}

TEST(ConfigXmlRead, BadNumberLeavesZeroAndNamesTheTag)
{
    helmert7Config_t helmert;
    // The preset 5 shows that a failed conversion overwrites the field: it ends as 0, not as its
    // former value. A caller must therefore not go on using a configuration after a failed read.
    helmert.setTranslationX(5.0);
    std::string error;
    EXPECT_FALSE(read("<datum><tx>abc</tx><ty>2</ty></datum>", helmert, error));
    EXPECT_EQ(error, "Expected a number on tag named tx");
    EXPECT_EQ(helmert.translationX(), 0.0);
    EXPECT_EQ(helmert.translationY(), 0.0); // reading stopped at the fault

    // "12e" begins like a number but lacks its exponent digits; the whole text must convert, so
    // the leading 12 is not accepted.
    saConfig_t sa;
    EXPECT_FALSE(read("<zone><x0>12e</x0></zone>", sa, error));
    EXPECT_EQ(error, "Expected a number on tag named x0");
}

// One reader per configuration type, so that a failure case can name its type.
using reader_t = std::function<bool(const QString &, std::string &)>;

// Hides the type T behind one common signature, so that readers of different configurations fit in
// one table. Each call starts from a new T, and no case can supply a required value to the next.
template <class T> reader_t readerOf()
{
    return [](const QString &text, std::string &error) {
        T config;
        return read(text, config, error);
    };
}

// One row of the failure table: the label is printed when a check fails, and the error must match
// in full, not just in part.
struct failureCase {
    const char *what;
    reader_t reader;
    const char *text;
    const char *error;
};

// An unknown tag is reported before any missing ones: a zone holding only foo lacks all its
// required tags, yet the error names foo. The missing-tag text lists the whole required set, not
// just the absent tags, and ends with the name of the element being read, as "custom" shows. For
// lcc the common tags are judged first and the choice between lat2 and k after them.
TEST(ConfigXmlRead, FailuresNameTheFirstFault)
{
    const char *const unexpectedFoo = "Unexpected tag on tag named foo";
    const std::vector<failureCase> cases{
        {"standard foo", readerOf<standardConfig_t>(), "<datum><foo/></datum>", unexpectedFoo},
        {"helmert7 foo", readerOf<helmert7Config_t>(), "<datum><foo/></datum>", unexpectedFoo},
        {"htdp foo", readerOf<htdpConfig_t>(), "<datum><tdk>1</tdk><foo/></datum>", unexpectedFoo},
        {"lcc foo", readerOf<lccConfig_t>(), "<zone><foo/></zone>", unexpectedFoo},
        {"omerc foo", readerOf<omConfig_t>(), "<zone><foo/></zone>", unexpectedFoo},
        {"sterea foo", readerOf<saConfig_t>(), "<zone><foo/></zone>", unexpectedFoo},
        {"tmerc foo", readerOf<tmConfig_t>(), "<zone><foo/></zone>", unexpectedFoo},
        {"tag names are case-sensitive", readerOf<helmert7Config_t>(), "<datum><TX>1</TX></datum>",
         "Unexpected tag on tag named TX"},
        {"zones have no groups", readerOf<tmConfig_t>(), "<zone><supportedGroup>utm</supportedGroup></zone>",
         "Unexpected tag on tag named supportedGroup"},
        {"zones have no regions", readerOf<lccConfig_t>(), "<zone><region>Asia</region></zone>",
         "Unexpected tag on tag named region"},
        {"helmert7 has no rates", readerOf<helmert7Config_t>(), "<datum><tdtx>1</tdtx></datum>",
         "Unexpected tag on tag named tdtx"},
        {"tmerc without k", readerOf<tmConfig_t>(),
         "<zone><lon0>0</lon0><lat0>0</lat0><x0>0</x0><y0>0</y0></zone>",
         "Required tags missing (lat0, lon0, x0, y0, k) on tag named zone"},
        {"sterea empty", readerOf<saConfig_t>(), "<zone/>",
         "Required tags missing (lat0, lon0, x0, y0, k) on tag named zone"},
        {"omerc without azimuth", readerOf<omConfig_t>(),
         "<zone><lon0>0</lon0><lat0>0</lat0><x0>0</x0><y0>0</y0><k>1</k></zone>",
         "Required tags missing (lat0, lon0, x0, y0, alpha, k) on tag named zone"},
        {"lcc without lat1", readerOf<lccConfig_t>(),
         "<zone><lon0>0</lon0><lat0>0</lat0><x0>0</x0><y0>0</y0><lat2>1</lat2></zone>",
         "Required tags missing (lon0, lat0, lat1, x0, y0) on tag named zone"},
        {"lcc without lat2 or k", readerOf<lccConfig_t>(),
         "<custom><lon0>0</lon0><lat0>0</lat0><lat1>1</lat1><x0>0</x0><y0>0</y0></custom>",
         "Required tags missing (lat2) or (k) on tag named custom"},
        {"omerc bad azimuth", readerOf<omConfig_t>(), "<zone><azimuth>north</azimuth></zone>",
         "Expected a number on tag named azimuth"},
    };
    for (const failureCase &c : cases) {
        // A new string for each case, so a text left by the previous reader cannot pass for this
        // one.
        std::string error;
        EXPECT_FALSE(c.reader(c.text, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

// The fixed part "Unexpected tag on tag named " takes 28 characters, which leaves room for 99 of
// the 200 letters. The result is cut, not refused.
TEST(ConfigXmlRead, ErrorTextIsCutAt127Characters)
{
    const QString longTag = QString(200, QLatin1Char('a'));
    helmert7Config_t config;
    std::string error;
    EXPECT_FALSE(read(QString("<datum><%1/></datum>").arg(longTag), config, error));
    EXPECT_EQ(error.size(), 127u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(error.rfind("Unexpected tag on tag named aaa", 0), 0u);
}

TEST(ConfigXmlRead, RequiredZoneFieldsAreJudgedOnTheConfiguration)
{
    // A value set before the call counts as present.
    tmConfig_t tm;
    // The XML below has no k. The same text fails for a new tmConfig_t, so this preset scale alone
    // makes the read succeed.
    tm.setScale(1.0);
    std::string error;
    EXPECT_TRUE(read("<zone><lon0>0</lon0><lat0>0</lat0><x0>0</x0><y0>0</y0></zone>", tm, error));
}

TEST(ConfigXmlRead, LccTypeFollowsThePresentParameters)
{
    // Has everything an lcc zone needs except lat2 and k; the %1 slot takes one, both or neither
    // of them.
    const QString base =
        "<zone><lon0>-96</lon0><lat0>23</lat0><lat1>29.5</lat1><x0>0</x0><y0>0</y0>%1</zone>";
    // The presence of lat2 decides: with it there are two standard parallels, even when k is there
    // too. With k alone there is one.
    const struct {
        const char *extra;
        lccConfig_t::type_t type;
    } cases[] = {
        {"<lat2>45.5</lat2>", lccConfig_t::TWO_STANDARD_PARALLELS},
        {"<k>0.9999</k>", lccConfig_t::ONE_STANDARD_PARALLEL},
        {"<k>0.9999</k><lat2>45.5</lat2>", lccConfig_t::TWO_STANDARD_PARALLELS},
    };
    for (const auto &c : cases) {
        lccConfig_t config;
        // A value unlike both expected types, so a read that leaves the type alone cannot pass by
        // luck.
        config.setLccType(static_cast<lccConfig_t::type_t>(7));
        std::string error;
        ASSERT_TRUE(read(base.arg(c.extra), config, error)) << c.extra << ": " << error;
        EXPECT_EQ(config.lccType(), c.type) << c.extra;
    }

    // Only a successful read changes the type.
    lccConfig_t failing;
    failing.setLccType(lccConfig_t::TWO_STANDARD_PARALLELS);
    std::string error;
    // An empty insert leaves out both lat2 and k, so the read fails after the common tags were
    // found, at the point where the type would be chosen.
    EXPECT_FALSE(read(base.arg(""), failing, error));
    EXPECT_EQ(failing.lccType(), lccConfig_t::TWO_STANDARD_PARALLELS);
}

// ---- writing

TEST(ConfigXmlWrite, FixedPointWithTheTableDecimals)
{
    // Angles and scale get twelve decimals, offsets seven, never an exponent. The latitude of 0.5
    // radians comes out as 28.647889756541 degrees, and zero keeps all its decimals. Comparing the
    // whole list also fixes the order of the tags.
    tmConfig_t tm;
    tm.setOriginLongitude(0.0);
    tm.setOriginLatitude(0.5);
    tm.setFalseEasting(500000.0);
    tm.setFalseNorthing(-10000000.0);
    tm.setScale(0.9996);
    const std::vector<std::pair<std::string, std::string>> expected{{"lon0", "0.000000000000"},
                                                                    {"lat0", "28.647889756541"},
                                                                    {"x0", "500000.0000000"},
                                                                    {"y0", "-10000000.0000000"},
                                                                    {"k", "0.999600000000"}};
    EXPECT_EQ(written(tm), expected);
}

TEST(ConfigXmlWrite, OrderOfTheDatumTypes)
{
    standardConfig_t standard;
    standard.setStandardName("NAD27");
    standard.addRegion(8);
    standard.addSupportedGroup("utm");
    // Groups and regions are never written.
    EXPECT_EQ(written(standard, "datum"),
              (std::vector<std::pair<std::string, std::string>>{{"standardName", "NAD27"}}));

    helmert7Config_t helmert;
    // One degree in radians, to be written as 3600 arc-seconds. The other fields stay at zero and
    // must still be written, unlike on reading, where they may be absent.
    helmert.setRotationX(0.017453292519943295);
    const auto helmertChildren = written(helmert, "datum");
    std::vector<std::string> tags;
    for (const auto &c : helmertChildren)
        tags.push_back(c.first);
    EXPECT_EQ(tags, (std::vector<std::string>{"tx", "ty", "tz", "rx", "ry", "rz", "k"}));
    EXPECT_EQ(helmertChildren[3].second, "3600.000000000000");
    EXPECT_EQ(helmertChildren[0].second, "0.000000000000");

    tags.clear();
    // The first seven tags match those of helmert7; the time-dependent ones and the epoch follow.
    for (const auto &c : written(htdpConfig_t(), "datum"))
        tags.push_back(c.first);
    EXPECT_EQ(tags, (std::vector<std::string>{"tx", "ty", "tz", "rx", "ry", "rz", "k", "tdtx", "tdty", "tdtz",
                                              "tdrx", "tdry", "tdrz", "tdk", "epoch"}));
}

TEST(ConfigXmlWrite, LccWritesTheParametersOfItsType)
{
    lccConfig_t config;
    // Both optional parameters hold a value, so when a tag is absent below, the type caused it and
    // not an unset field.
    config.setSecantLatitude2(0.5);
    config.setScale(1.0);
    // Changes the shared config through the reference, so each call replaces the type set by the
    // one before and keeps the other values.
    const auto tagsFor = [&config](int type) {
        config.setLccType(static_cast<lccConfig_t::type_t>(type));
        std::vector<std::string> tags;
        for (const auto &c : written(config))
            tags.push_back(c.first);
        return tags;
    };
    EXPECT_EQ(tagsFor(1), (std::vector<std::string>{"lon0", "lat0", "x0", "y0", "lat1", "lat2"}));
    EXPECT_EQ(tagsFor(0), (std::vector<std::string>{"lon0", "lat0", "x0", "y0", "lat1", "k"}));
    // With a type that is neither 0 nor 1, the writer drops both lat2 and k but still writes the
    // rest. Such an element cannot be read back, since the reader wants one of the two.
    EXPECT_EQ(tagsFor(5), (std::vector<std::string>{"lon0", "lat0", "x0", "y0", "lat1"}));
}

TEST(ConfigXmlWrite, UnsetParametersAreWrittenAsTheyAre)
{
    const auto children = written(saConfig_t());
    ASSERT_EQ(children.size(), 5u);
    // Index 2 is x0. A new configuration holds DBL_MAX there as its unset mark, and the writer
    // prints that huge number in full instead of skipping the tag. Writing does not check
    // validity; that is left to the caller.
    EXPECT_EQ(children[2].second, QString::number(DBL_MAX, 'f', 7).toStdString());
}

TEST(ConfigXmlWrite, AppendsAfterExistingChildrenAndKeepsAttributes)
{
    parsed_t p = parse("<zone id=\"z1\" name=\"Zone\"><first/></zone>");
    omConfig_t config;
    xml::serialize(p.element, config);
    EXPECT_EQ(p.element.attribute("id"), "z1");
    EXPECT_EQ(p.element.attribute("name"), "Zone");
    const auto list = children(p.element);
    // The one child that was there plus the six parameters of omerc. The writer neither clears the
    // element nor replaces it.
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list.front().first, "first");
    EXPECT_EQ(list.back().first, "k");
}

// ---- round trips

TEST(ConfigXmlRoundTrip, OmercKeepsAllSixParameters)
{
    omConfig_t config;
    config.setOriginLongitude(-2.3);
    config.setOriginLatitude(0.99);
    config.setFalseEasting(817572.4);
    config.setFalseNorthing(-3.25);
    // Unlike the two origin angles, the azimuth is kept in degrees and passes through without
    // conversion. Its eleven decimals fit in the twelve written.
    config.setAzimuth(-36.86989764584);
    config.setScale(0.9999);

    QDomDocument document;
    QDomElement element = document.createElement("zone");
    document.appendChild(element);
    xml::serialize(element, config);
    const auto list = children(element);
    std::vector<std::string> tags;
    for (const auto &c : list)
        tags.push_back(c.first);
    EXPECT_EQ(tags, (std::vector<std::string>{"lon0", "lat0", "x0", "y0", "azimuth", "k"}));
    EXPECT_EQ(list[4].second, "-36.869897645840"); // degrees as stored

    omConfig_t back;
    std::string error;
    ASSERT_TRUE(xml::deserialize(element, back, error)) << error;
    // The origin angles go from radians to degrees, are rounded to twelve decimals and come back,
    // so they are compared with a tolerance. The other four values are not converted and must
    // return exactly.
    EXPECT_NEAR(back.originLongitude(), -2.3, 1e-14);
    EXPECT_NEAR(back.originLatitude(), 0.99, 1e-14);
    EXPECT_EQ(back.falseEasting(), 817572.4);
    EXPECT_EQ(back.falseNorthing(), -3.25);
    EXPECT_EQ(back.azimuth(), -36.86989764584);
    EXPECT_EQ(back.scale(), 0.9999);
}

TEST(ConfigXmlRoundTrip, EveryHtdpParameterComesBackInItsOwnField)
{
    // Distinct values show a field read into or written from another's place.
    htdpConfig_t config;
    config.setTranslation(1.0, 2.0, 3.0);
    config.setRotation(4e-6, 5e-6, 6e-6);
    config.setScaleFactor(7e-9);
    config.setTimeDepTranslation(0.011, 0.012, 0.013);
    config.setTimeDepRotation(14e-9, 15e-9, 16e-9);
    config.setTimeDepScaleFactor(17e-10);
    config.setEpoch(2010.0);

    QDomDocument document;
    QDomElement element = document.createElement("datum");
    document.appendChild(element);
    xml::serialize(element, config);
    htdpConfig_t back;
    std::string error;
    // The new object starts from its defaults, so each value checked below must have come through
    // the XML.
    ASSERT_TRUE(xml::deserialize(element, back, error)) << error;

    // The order follows the setters above, so the index in a failure message leads to the field.
    // Rotations differ by at least 1e-9 from each other, far more than the tolerance of 1e-12, so
    // a swapped pair would still be noticed.
    const std::vector<std::pair<double, double>> pairs{
        // clang-format off
        {back.translationX(), 1.0},         {back.translationY(), 2.0},         {back.translationZ(), 3.0},
        {back.rotationX(), 4e-6},           {back.rotationY(), 5e-6},           {back.rotationZ(), 6e-6},
        {back.scaleFactor(), 7e-9},         {back.htdpTranslationX(), 0.011},   {back.htdpTranslationY(), 0.012},
        {back.htdpTranslationZ(), 0.013},   {back.htdpRotationX(), 14e-9},      {back.htdpRotationY(), 15e-9},
        {back.htdpRotationZ(), 16e-9},      {back.htdpScaleFactor(), 17e-10},   {back.epoch(), 2010.0}};
    // clang-format on
    for (std::size_t i = 0; i < pairs.size(); ++i)
        // Twelve decimals of arc-seconds keep about 5e-18 rad.
        EXPECT_NEAR(pairs[i].first, pairs[i].second, 1e-12) << "field " << i;
}

TEST(ConfigXmlRoundTrip, LccAndStereaComeBack)
{
    lccConfig_t lcc;
    lcc.setOriginLongitude(-1.7);
    lcc.setOriginLatitude(0.4);
    lcc.setSecantLatitude1(0.5);
    lcc.setSecantLatitude2(0.8);
    lcc.setFalseEasting(600000.0);
    lcc.setFalseNorthing(100.5);
    // The type itself has no tag. It decides here that lat2 is written, and the reader derives it
    // again from finding lat2.
    lcc.setLccType(lccConfig_t::TWO_STANDARD_PARALLELS);

    QDomDocument document;
    QDomElement element = document.createElement("zone");
    document.appendChild(element);
    xml::serialize(element, lcc);
    lccConfig_t back;
    std::string error;
    ASSERT_TRUE(xml::deserialize(element, back, error)) << error;
    EXPECT_EQ(back.lccType(), lccConfig_t::TWO_STANDARD_PARALLELS);
    EXPECT_NEAR(back.secantLatitude1(), 0.5, 1e-14);
    EXPECT_NEAR(back.secantLatitude2(), 0.8, 1e-14);
    EXPECT_NEAR(back.originLongitude(), -1.7, 1e-14);
    EXPECT_EQ(back.falseEasting(), 600000.0);
    EXPECT_EQ(back.falseNorthing(), 100.5);
    // Two standard parallels write no k, so the scale of the new object keeps its unset value.
    EXPECT_EQ(back.scale(), DBL_MAX);

    saConfig_t sa;
    sa.setOriginLongitude(0.1);
    sa.setOriginLatitude(0.2);
    sa.setFalseEasting(3.0);
    sa.setFalseNorthing(4.0);
    sa.setScale(0.5);
    // This element is never appended to the document; serialize and deserialize work on the
    // element alone.
    QDomElement saElement = document.createElement("zone");
    xml::serialize(saElement, sa);
    // The sterea reader requires all five parameters, so each one is set above before writing.
    saConfig_t saBack;
    ASSERT_TRUE(xml::deserialize(saElement, saBack, error)) << error;
    EXPECT_NEAR(saBack.originLatitude(), 0.2, 1e-14);
    EXPECT_EQ(saBack.falseNorthing(), 4.0);
    EXPECT_EQ(saBack.scale(), 0.5);
}

} // namespace
