/*
 * Runs parsePluginDef over small XML texts and compares the resulting entries, in order, with a
 * table. The table covers defaults for absent attributes, elements that are passed over, and input
 * that yields no entries.
 */
#include "base/qt/plugindeffile.h"

#include <gtest/gtest.h>

using namespace zorvcommon_qt;

namespace
{

// An expected entry, compared field by field with what the parser returns. The version is text
// here: "1" stays as written in the file, while an absent attribute gives "0.0.0".
struct entryText {
    std::string group, type, version, alias;
    bool hasConfig;
    std::string featureName, description;

    bool operator==(const pluginDefEntry_t &e) const
    {
        return group == e.group && type == e.type && version == e.version && alias == e.alias &&
               hasConfig == e.hasConfig && featureName == e.featureName && description == e.description;
    }
};

struct ParseCase {
    const char *name;
    const char *xml;
    std::vector<entryText> expected;

    // Lets the test framework print a failing case by its name instead of its raw bytes.
    friend std::ostream &operator<<(std::ostream &os, const ParseCase &c) { return os << c.name; }
};

// The flag before the last two texts tells whether a config element was accepted; it is true even
// if that element holds neither name nor description. In the case that is not well-formed a type
// was opened before the error, yet no partial result is expected.
const ParseCase parseCases[] = {
    {"full entry",
     R"(<pluginDef><group name="device"><type name="X" version="1.2.3" alias="common">
          <config><name>Feature</name><description>Text</description></config>
        </type></group></pluginDef>)",
     {{"device", "X", "1.2.3", "common", true, "Feature", "Text"}}},
    {"missing attributes take their defaults",
     "<pluginDef><group><type/></group></pluginDef>",
     {{"", "", "0.0.0", "", false, "", ""}}},
    {"config that is not the first child describes nothing",
     R"(<pluginDef><group name="g"><type name="t" version="1"><note/>
          <config><name>Hidden</name></config></type></group></pluginDef>)",
     {{"g", "t", "1", "", false, "", ""}}},
    {"config without name or description",
     R"(<pluginDef><group name="g"><type name="t"><config><other>x</other></config></type></group></pluginDef>)",
     {{"g", "t", "0.0.0", "", true, "", ""}}},
    {"document order, other children ignored",
     R"(<pluginDef><comment/><group name="b"><type name="t2"/><item/><type name="t1"/></group>
          <other><type name="lost"/></other><group name="a"><type name="t3"/></group></pluginDef>)",
     {{"b", "t2", "0.0.0", "", false, "", ""},
      {"b", "t1", "0.0.0", "", false, "", ""},
      {"a", "t3", "0.0.0", "", false, "", ""}}},
    {"another root", R"(<plugins><group name="g"><type name="t"/></group></plugins>)", {}},
    {"not well-formed", R"(<pluginDef><group name="g"><type name="t"></group></pluginDef>)", {}},
    {"empty file", "", {}},
};

class PluginDefParseTest : public ::testing::TestWithParam<ParseCase>
{
};

} // namespace

TEST_P(PluginDefParseTest, ReadsTypesInDocumentOrder)
{
    const ParseCase &c = GetParam();
    const std::vector<pluginDefEntry_t> entries = parsePluginDef(QByteArray(c.xml));
    // Stops on a differing count, because the loop below indexes both lists together.
    ASSERT_EQ(c.expected.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_TRUE(c.expected[i] == entries[i]) << "entry " << i << ": " << entries[i].group << "/"
                                                 << entries[i].type << " " << entries[i].version;
}

INSTANTIATE_TEST_SUITE_P(Files, PluginDefParseTest, ::testing::ValuesIn(parseCases));
