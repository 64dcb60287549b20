/*
 * Loads the built panel plug-in from the runtime tree and uses it as a host program would, either
 * through Qt's loader by file path or through the plug-in manager by group and type. The path
 * leads from the library to its one root object, from there to the factory interface, and on to
 * editors that take and return configurations. The root object is shared by the tests that run in
 * one process, and one of them deletes it. A pointer to it must therefore not be kept from one
 * test to the next.
 */
#include "base/qt/pluginmanager.h"
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/ui-plugin/datumui.h"
#include "geodesy/ui-plugin/geodesyuifactory.h"
#include "geodesy/ui-plugin/zoneui.h"

#include <QCoreApplication>
#include <QPluginLoader>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace zorvgeodesy;
using namespace zorvgeodesy::gui;

namespace
{

const char *const PluginFile =
    "/plugin/ZORVgeodesy/plugins/geodesyPanelPlugin/basic/1.0.0/geodesyPanelPlugin.so";

// Built at each call and not as a global, because the application folder is known only once the
// application object exists.
QString pluginPath()
{
    return QCoreApplication::applicationDirPath() + QString::fromLatin1(PluginFile);
}

// The factory as hosts reach it: the loaded root object cast by interface id.
geodesyUIFactory_t *loadedFactory()
{
    // The loader ends with this function, but the library is not unloaded by that, so the returned
    // factory stays usable.
    QPluginLoader loader(pluginPath());
    QObject *root = loader.instance();
    EXPECT_NE(root, nullptr) << loader.errorString().toStdString();
    // The cast by id returns an untyped pointer that already points to the interface part, so it
    // may be cast only to exactly that type. If loading failed, the failure is recorded above and
    // the caller gets null.
    return root ? static_cast<geodesyUIFactory_t *>(root->qt_metacast(ZORVGEODESY_UI_FACTORY_IID)) : nullptr;
}

TEST(geodesyPanelPlugin, MetadataCarriesTheInterfaceId)
{
    QPluginLoader loader(pluginPath());
    // The id is spelled out here and not taken from the macro, so a change to the macro is
    // noticed: hosts built earlier would no longer match it.
    EXPECT_EQ(loader.metaData().value(QStringLiteral("IID")).toString(),
              QStringLiteral("com.merrowin.zorvgeodesy.geodesyUIFactory/1.0"));
}

TEST(geodesyPanelPlugin, EveryInstanceCallGivesTheOneRootObject)
{
    QPluginLoader first(pluginPath());
    QPluginLoader second(pluginPath());
    QObject *root = first.instance();
    ASSERT_NE(root, nullptr) << first.errorString().toStdString();
    // Two loaders for the same file share one loaded library, and with it the root object.
    EXPECT_EQ(second.instance(), root);
    EXPECT_EQ(first.instance(), root);
    EXPECT_STREQ(root->metaObject()->className(), "zorvgeodesy::gui::proj::basicUIFactory_t");
    // Without a parent, no other object deletes the root.
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(qobject_cast<geodesyUIFactory_t *>(root), loadedFactory());
    // The cast also answers to the class's own name, giving the whole object, and gives null for
    // an id it does not know.
    EXPECT_EQ(root->qt_metacast("zorvgeodesy::gui::proj::basicUIFactory_t"), static_cast<void *>(root));
    EXPECT_EQ(root->qt_metacast("com.merrowin.zorvgeodesy.other/1.0"), nullptr);
}

TEST(geodesyPanelPlugin, ADeletedRootObjectIsMadeAnew)
{
    QPluginLoader loader(pluginPath());
    // The plug-in entry keeps the root in a guarded pointer that becomes null on deletion. The
    // next request finds it null and creates a new object.
    delete loader.instance();
    geodesyUIFactory_t *factory = loadedFactory();
    ASSERT_NE(factory, nullptr);
    // Making an editor shows that the new object works, which a non-null address alone would not.
    std::unique_ptr<zoneUI_t> editor(factory->createZoneUI("lcc"));
    EXPECT_NE(editor, nullptr);
}

TEST(geodesyPanelPlugin, MakesTheEditorsOfItsFiveTypesAndNothingElse)
{
    geodesyUIFactory_t *factory = loadedFactory();
    ASSERT_NE(factory, nullptr);
    struct case_t {
        bool zone;
        const char *type;
        const char *editorClass; // null: no editor
    };
    // Besides unknown names, the table tries near misses in case and spacing. It also asks for
    // datum types as zones and the other way round, since each method must know only its own kind.
    const case_t cases[] = {
        {true, "lcc", "zorvgeodesy::gui::lccZoneUI_t"},
        {true, "omerc", "zorvgeodesy::gui::omZoneUI_t"},
        {true, "tmerc", "zorvgeodesy::gui::tmZoneUI_t"},
        {false, "helmert7", "zorvgeodesy::gui::helmert7DatumUI_t"},
        {false, "htdp", "zorvgeodesy::gui::htdpDatumUI_t"},
        // The stereographic editor exists but is not offered.
        {true, "sterea", nullptr},
        {true, "LCC", nullptr},
        {true, "lcc ", nullptr},
        {true, "", nullptr},
        {true, "helmert7", nullptr},
        {false, "lcc", nullptr},
        {false, "standard", nullptr},
        {false, "HTDP", nullptr},
    };
    for (const case_t &c : cases) {
        // Both kinds of editor are widgets, so one base-class pointer can own either of them.
        std::unique_ptr<QWidget> editor;
        if (c.zone)
            editor.reset(factory->createZoneUI(c.type));
        else
            editor.reset(factory->createDatumUI(c.type));
        if (!c.editorClass) {
            EXPECT_EQ(editor, nullptr) << c.type;
            // The checks below use the editor, so a row that expects none has to stop here.
            continue;
        }
        ASSERT_NE(editor, nullptr) << c.type;
        EXPECT_STREQ(editor->metaObject()->className(), c.editorClass);
        // An editor comes without a parent and so belongs to the caller until it is placed in a
        // window.
        EXPECT_EQ(editor->parent(), nullptr) << c.type;
    }
}

TEST(geodesyPanelPlugin, EditorsTakeAndGiveConfigurationsAcrossTheLibraryBorder)
{
    geodesyUIFactory_t *factory = loadedFactory();
    ASSERT_NE(factory, nullptr);

    std::unique_ptr<zoneUI_t> zone(factory->createZoneUI(tmConfig_t::type));
    ASSERT_NE(zone, nullptr);
    tmConfig_t tm;
    tm.setOriginLatitude(-0.5);
    tm.setOriginLongitude(3.0);
    tm.setFalseEasting(500000.0);
    tm.setFalseNorthing(10000000.0);
    tm.setScale(0.9996);
    zone->setConfig(tm);
    // config() returns a base-class pointer. The cast gives null if the editor produced some other
    // type.
    const auto zoneBack = zone->config().dynamicCast<tmConfig_t>();
    ASSERT_FALSE(zoneBack.isNull());
    EXPECT_EQ(zoneBack->falseNorthing(), 10000000.0);
    EXPECT_NEAR(zoneBack->originLongitude(), 3.0, 1e-9);
    // An editor accepts only its own configuration class. The exception is thrown inside the
    // plug-in and caught here by type, so it has to cross the library border intact.
    EXPECT_THROW(zone->setConfig(zoneConfig_t()), std::bad_cast);

    std::unique_ptr<datumUI_t> datum(factory->createDatumUI(helmert7Config_t::type));
    ASSERT_NE(datum, nullptr);
    helmert7Config_t helmert;
    helmert.setTranslationY(-87.5);
    datum->setConfig(helmert);
    const auto datumBack = datum->config().dynamicCast<helmert7Config_t>();
    ASSERT_FALSE(datumBack.isNull());
    EXPECT_EQ(datumBack->translationY(), -87.5);
    // Being a datum configuration is not enough: the helmert7 editor refuses one made for htdp.
    EXPECT_THROW(datum->setConfig(htdpConfig_t()), std::bad_cast);
}

TEST(geodesyPanelPlugin, CatalogueInTheRuntimeTreeLeadsToTheLibrary)
{
    zorvcommon_qt::pluginManager_t manager("geodesyPanelPlugin");
    manager.initialize("resource/ZORVgeodesy", "plugin/ZORVgeodesy");
    using list = std::vector<std::string>;
    EXPECT_EQ(manager.supportedTypes("zone"), list({"lcc", "omerc", "tmerc"}));
    EXPECT_EQ(manager.supportedTypes("datum"), list({"helmert7", "htdp"}));

    // Holds the first object loaded. The remaining types, zones and datums alike, are compared
    // with it.
    QObject *root = nullptr;
    for (const char *group : {"zone", "datum"}) {
        for (const std::string &type : manager.supportedTypes(group)) {
            EXPECT_FALSE(manager.featureName(group, type, zorvcommon::version_t()).empty()) << type;
            QObject *loaded = manager.loadPlugin(group, type, zorvcommon::version_t());
            ASSERT_NE(loaded, nullptr) << type << ": " << manager.errorString();
            if (!root)
                root = loaded;
            EXPECT_EQ(loaded, root) << type;
        }
    }
    EXPECT_EQ(manager.featureName("zone", "lcc", zorvcommon::version_t()), "Lambert Conformal Conic");
    geodesyUIFactory_t *factory = qobject_cast<geodesyUIFactory_t *>(root);
    ASSERT_NE(factory, nullptr);
    // The manager and the direct loader must end at the same object, or the process would hold two
    // factories.
    EXPECT_EQ(factory, loadedFactory());
    std::unique_ptr<zoneUI_t> editor(factory->createZoneUI("omerc"));
    EXPECT_NE(editor, nullptr);
}

} // namespace
