// The shipped UI plug-in through its shipped catalogue.

#include "base/qt/pluginmanager.h"
#include "geodesy/gui/uifactory.h"
#include "geodesy/ui-plugin/datumui.h"
#include "geodesy/ui-plugin/zoneui.h"
#include "testsupport/messagelog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zorvgeodesy::gui;

namespace
{

TEST(UIFactory, ListsTheCataloguedTypesInAscendingOrderWithTheirNames)
{
    using list = std::vector<std::string>;
    EXPECT_EQ(factory::supportedZoneTypes(), list({"lcc", "omerc", "tmerc"}));
    EXPECT_EQ(factory::supportedDatumTypes(), list({"helmert7", "htdp"}));

    struct case_t {
        bool zone;
        const char *type;
        const char *name; // empty: not catalogued
    };
    const case_t cases[] = {
        {true, "lcc", "Lambert Conformal Conic"},
        {true, "omerc", "Oblique Mercator"},
        {true, "tmerc", "Transverse Mercator"},
        {true, "sterea", ""},
        {true, "helmert7", ""},
        {false, "helmert7", "Seven-Parameter Helmert"},
        {false, "htdp", "Time-Dependent Helmert"},
        {false, "lcc", ""},
        {false, "standard", ""},
    };
    for (const case_t &c : cases) {
        // The name decides both expectations: a type with an empty name must also be reported as
        // unsupported. "helmert7" and "lcc" have rows in both groups to show that a type counts
        // only within its own group.
        const bool listed = *c.name != '\0';
        if (c.zone) {
            EXPECT_EQ(factory::supportsZoneType(c.type), listed) << c.type;
            EXPECT_EQ(factory::zoneName(c.type), c.name) << c.type;
        } else {
            EXPECT_EQ(factory::supportsDatumType(c.type), listed) << c.type;
            EXPECT_EQ(factory::datumName(c.type), c.name) << c.type;
        }
    }
}

TEST(UIFactory, MakesAnEditorOfEveryListedTypeForTheCaller)
{
    messageLog_t log;
    // The loop takes the types from the factory's own list, so listing and making are checked
    // against each other.
    for (const std::string &type : factory::supportedZoneTypes()) {
        std::unique_ptr<zoneUI_t> editor(factory::createZoneUI(type));
        ASSERT_NE(editor, nullptr) << type;
        EXPECT_EQ(editor->parent(), nullptr) << type;
        // inherits() compares class names along the meta-object chain, so it looks at the object's
        // real class and not at the pointer type that createZoneUI() declares.
        EXPECT_TRUE(editor->inherits("zorvgeodesy::gui::zoneUI_t")) << type;
    }
    for (const std::string &type : factory::supportedDatumTypes()) {
        std::unique_ptr<datumUI_t> editor(factory::createDatumUI(type));
        ASSERT_NE(editor, nullptr) << type;
        EXPECT_EQ(editor->parent(), nullptr) << type;
        EXPECT_TRUE(editor->inherits("zorvgeodesy::gui::datumUI_t")) << type;
    }
    EXPECT_TRUE(log.messages().empty()) << qPrintable(log.all());
}

TEST(UIFactory, OneManagerServesEveryCall)
{
    zorvcommon_qt::pluginManager_t *manager = factory::pluginManager();
    ASSERT_NE(manager, nullptr);
    // Without a parent no other QObject deletes the manager along with its children.
    EXPECT_EQ(manager->parent(), nullptr);
    factory::supportedZoneTypes();
    std::unique_ptr<zoneUI_t> zone(factory::createZoneUI("tmerc"));
    std::unique_ptr<datumUI_t> datum(factory::createDatumUI("helmert7"));
    // Listing and loading in both groups lie between the two calls and must not have made a second
    // manager.
    EXPECT_EQ(factory::pluginManager(), manager);

    // The requests went to this manager: its last error is theirs.
    messageLog_t log;
    // This catalogue has no "sterea", so the request already ends in loadRoot() and the warning
    // carries the manager's text. Were the type listed but without an editor, the warning would be
    // "Couldn't create zoneUI" and leave the manager's error out.
    EXPECT_EQ(factory::createZoneUI("sterea"), nullptr);
    EXPECT_EQ(manager->errorString(), "pluginManager_t: Type not supported -- zone:sterea");
    EXPECT_EQ(log.count(QtWarningMsg, QString::fromStdString(manager->errorString())), 1);
}

} // namespace
