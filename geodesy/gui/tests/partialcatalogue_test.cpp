// The shipped UI plug-in is catalogued beside this program together with
// entries that cannot be served: "sterea" for the shipped plug-in (which has
// no editor for it), a plug-in of another interface, a file that is no
// library and a folder that is missing.

#include "base/qt/pluginmanager.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/gui/tests/hostededitor.h"
#include "geodesy/gui/uifactory.h"
#include "geodesy/gui/zoneeditor.h"
#include "geodesy/ui-plugin/datumui.h"
#include "geodesy/ui-plugin/zoneui.h"
#include "testsupport/messagelog.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zorvgeodesy;
using namespace zorvgeodesy::gui;

namespace
{

TEST(UIFactoryPartialCatalogue, ListsEveryCataloguedType)
{
    using list = std::vector<std::string>;
    // A listed type need not be servable: the broken, absent and foreign entries appear too, and
    // only createZoneUI() finds out.
    EXPECT_EQ(factory::supportedZoneTypes(),
              list({"absentzone", "brokenzone", "lcc", "omerc", "otherzone", "sterea", "tmerc"}));
    EXPECT_EQ(factory::supportedDatumTypes(), list({"brokendatum", "helmert7", "htdp", "otherdatum"}));
    EXPECT_TRUE(factory::supportsZoneType("sterea"));
    EXPECT_EQ(factory::zoneName("sterea"), "Oblique Stereographic");
    EXPECT_FALSE(factory::supportsDatumType("sterea"));
}

TEST(UIFactoryPartialCatalogue, EveryZoneFailureIsWarnedOnce)
{
    struct case_t {
        const char *type;
        const char *warning; // the start of the one warning; null: an editor
    };
    // The failing rows end at different points of createZoneUI(): "sterea" passes loading and cast
    // but gets null from the plug-in, "otherzone" fails the cast, and the next three have no root
    // object, each for its own reason in the manager's error text.
    const case_t cases[] = {
        {"sterea", "createZoneUI: Couldn't create zoneUI"},
        {"otherzone", "createZoneUI: Failed to cast geodesyUIFactory"},
        {"brokenzone", "createZoneUI: Plugin manager error (pluginManager_t: QPluginLoader error -- "},
        {"absentzone", "createZoneUI: Plugin manager error (pluginManager_t: Plugin dir not found -- "},
        {"nosuch", "createZoneUI: Plugin manager error (pluginManager_t: Type not supported -- zone:nosuch)"},
        {"tmerc", nullptr},
        // Asked again after a failure, a served type still comes.
        {"lcc", nullptr},
    };
    for (const case_t &c : cases) {
        // A new log for each case keeps the warning of one type out of the count of the next.
        messageLog_t log;
        std::unique_ptr<zoneUI_t> editor(factory::createZoneUI(c.type));
        if (!c.warning) {
            ASSERT_NE(editor, nullptr) << c.type;
            EXPECT_EQ(editor->parent(), nullptr);
            EXPECT_TRUE(log.messages().empty()) << c.type << ": " << qPrintable(log.all());
            continue;
        }
        EXPECT_EQ(editor, nullptr) << c.type;
        ASSERT_EQ(log.messages().size(), 1u) << c.type << ": " << qPrintable(log.all());
        EXPECT_EQ(log.messages()[0].type, QtWarningMsg);
        // Only the start is compared, since two of the warnings go on with details of the failure
        // after the "-- ".
        EXPECT_TRUE(log.messages()[0].text.startsWith(QString::fromLatin1(c.warning)))
            << qPrintable(log.messages()[0].text);
    }
}

TEST(UIFactoryPartialCatalogue, DatumFailuresAreSilent)
{
    // "lcc" is catalogued, but as a zone: the type is looked up within the group "datum" and not
    // found there.
    for (const char *type : {"otherdatum", "brokendatum", "nosuch", "lcc"}) {
        messageLog_t log;
        EXPECT_EQ(factory::createDatumUI(type), nullptr) << type;
        EXPECT_TRUE(log.messages().empty()) << type << ": " << qPrintable(log.all());
    }
    std::unique_ptr<datumUI_t> editor(factory::createDatumUI("htdp"));
    EXPECT_NE(editor, nullptr);
}

TEST(ZoneEditorPartialCatalogue, ListedTypeWithoutEditorLeavesTheHostEmpty)
{
    zoneEditor_t host;
    auto *types = host.findChild<QComboBox *>("typeComboBox");
    // The items follow the ascending order of the list: absentzone 0, brokenzone 1, lcc 2, omerc
    // 3, otherzone 4, sterea 5, tmerc 6.
    ASSERT_EQ(types->count(), 7);
    EXPECT_EQ(types->itemText(5), "Oblique Stereographic");
    EXPECT_EQ(types->itemData(5).toString(), "sterea");

    tmConfig_t tm;
    tm.setName("Grid");
    tm.setOriginLatitude(0.1);
    tm.setOriginLongitude(0.2);
    host.setConfig(tm);
    // The host is valid first, so the later false shows that the working editor was dropped and
    // not merely that none was ever made.
    EXPECT_TRUE(host.isValid());

    // The log starts only now: on construction the first type, "absentzone", became current and
    // its failure was warned about already.
    messageLog_t log;
    saConfig_t stereographic;
    stereographic.setName("Stereo");
    host.setConfig(stereographic);
    // setConfig() moves the box from index 6 to 5, which runs updateZoneUI() once and so asks for
    // the editor once.
    EXPECT_EQ(log.count(QtWarningMsg, "createZoneUI: Couldn't create zoneUI"), 1) << qPrintable(log.all());
    EXPECT_EQ(types->currentData().toString(), "sterea");
    EXPECT_EQ(host.findChild<QLineEdit *>("nameEdit")->text(), "Stereo");
    EXPECT_FALSE(host.isValid());
    EXPECT_FALSE(host.zone().isValid());
    EXPECT_EQ(hosttest::hostedEditor(host, "uiFrame"), nullptr);
}

} // namespace
