/*
 * Checks the path of a device plug-in from its file to the list of types an application offers.
 * The first tests use the built library and the deviceStore_t singleton, which finds the plug-in
 * beside this program. The catalogueTest fixture then builds catalogues with faults in a tree of
 * its own and runs loadDeviceFactories() on them, looking at both the factories returned and the
 * problems reported. The last tests fill a factory map by hand, without any plug-in, to pin down
 * how deviceTypeIds() selects and orders.
 */
#include "base/qt/plugindeffile.h"
#include "base/qt/pluginmanager.h"
#include "base/qt/tests/plugintree.h"
#include "processing/app/devicefactoryloader.h"
#include "processing/app/devicestore.h"
#include "processing/core/device.h"
#include "processing/core/deviceinfo.h"
#include "processing/core/deviceoutputset.h"
#include "processing/gui/devicesettingsgui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

#include <gtest/gtest.h>

#include <memory>

using namespace corvel;
using quelt_common_qt::procAppTide;
using quelt_common_qt::procAppTrevan;
using zorvcommon_qt_test::pluginDef;
using zorvcommon_qt_test::pluginTree;

namespace
{

// The build passes this path in as a macro, so the tests hold only for the build tree they were
// compiled for.
const QString RealPlugin = QStringLiteral(CORVEL_DEVICE_PLUGIN_FILE);
const QString Yorra = QStringLiteral("yorra");

// ---- the built plug-in in the runtime tree

TEST(devicePluginFileTest, LiesInTheRuntimeTreeAndCarriesTheInterfaceId)
{
    const QString runtime = QStringLiteral(QUELT_BINARY_DIR "/bin");
    EXPECT_EQ(QFileInfo(RealPlugin).absoluteFilePath(),
              runtime + QStringLiteral(
                            "/plugin/Corvel/plugins/corvelDevicePlugin/yorra/1.0.0/corvelDevicePlugin.so"));

    // metaData() reads what is embedded in the library file without loading it, so this part needs
    // no working factory.
    const QJsonObject metaData = QPluginLoader(RealPlugin).metaData();
    EXPECT_EQ(metaData.value(QStringLiteral("IID")).toString(),
              QStringLiteral("com.merrowin.quelt.corvel.deviceFactory/1.0"));
    EXPECT_EQ(metaData.value(QStringLiteral("className")).toString(), QStringLiteral("yorraDeviceFactory_t"));

    QFile catalogue(runtime +
                    QStringLiteral("/resource/Corvel/plugins/corvelDevicePlugin/yorra/1.0.0/pluginDef.xml"));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly)) << qPrintable(catalogue.fileName());
    const std::vector<zorvcommon_qt::pluginDefEntry_t> entries =
        zorvcommon_qt::parsePluginDef(catalogue.readAll());
    // Must be fatal: the checks below index the first entry.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].group, "device");
    // The type name is the description's type id, not the display name.
    EXPECT_EQ(entries[0].type, "yorra");
    EXPECT_EQ(entries[0].version, "1.0.0");
}

// This program runs from the runtime tree, so the store finds what the
// program Trevan would find beside itself.
TEST(deviceStoreTest, FindsTheReceiverPluginInTheRuntimeTree)
{
    const deviceStore_t &store = deviceStore_t::instance();
    EXPECT_EQ(deviceStore_t::INSTANCE, &store);
    EXPECT_EQ(&deviceStore_t::instance(), &store);
    EXPECT_TRUE(store.loadProblems().isEmpty()) << store.loadProblems().join('\n').toStdString();

    // An application type of 0 asks for no particular application and still gets the type.
    for (const int appType : {int(procAppTrevan), int(procAppTide), 0})
        EXPECT_EQ(store.deviceTypes(quelt_common_qt::procAppType_t(appType)), QStringList({Yorra}))
            << appType;

    const deviceInfo_t *info = store.deviceInfo(Yorra);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->typeId, Yorra);
    EXPECT_EQ(info->displayName, QStringLiteral("Cyrrel"));
    EXPECT_EQ(info->fileSuffix, QStringLiteral("cyrrel"));
    EXPECT_EQ(info->outputTypes, QStringList({"PVT", "L-Band", "QA/QC", "Diagnostic", "Satellite",
                                              "Satellite QA/QC", "Statistics"}));
    // 3 is 1 + 2, the masks that select a type for Trevan and for Tide, which is why both
    // applications list it above.
    EXPECT_EQ(info->appMask, 3);
    EXPECT_EQ(info->flags, 514);
    // Asking again gives the same object, not a fresh copy, so descriptions can be compared by
    // address, as the next test does.
    EXPECT_EQ(store.deviceInfo(Yorra), info);
}

TEST(deviceStoreTest, CreatesNewObjectsForTheCaller)
{
    const deviceStore_t &store = deviceStore_t::instance();
    // The caller owns what the create functions return. The null parent checked below matters: a
    // QObject parent would delete the object as well as the unique_ptr.
    const std::unique_ptr<device_t> device(store.createDevice(Yorra));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->parent(), nullptr);
    EXPECT_EQ(device->deviceInfo(), store.deviceInfo(Yorra));
    const std::unique_ptr<device_t> second(store.createDevice(Yorra));
    EXPECT_NE(second.get(), device.get());

    const std::unique_ptr<deviceSettingsGui_t> widget(store.createDeviceSettingsGui(Yorra));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parent(), nullptr);

    const std::unique_ptr<deviceOutputSet_t> outputs(store.createDeviceOutputSet(Yorra));
    ASSERT_NE(outputs, nullptr);
    EXPECT_EQ(outputs->parent(), nullptr);
}

TEST(deviceStoreTest, UnknownNamesGiveNothing)
{
    const deviceStore_t &store = deviceStore_t::instance();
    // Names are compared exactly; the empty name is the "Unknown" entry.
    for (const QString &name :
         {QStringLiteral("Yorra"), QStringLiteral("Cyrrel"), QString(), QStringLiteral("x")}) {
        EXPECT_EQ(store.deviceInfo(name), nullptr) << name.toStdString();
        EXPECT_EQ(store.createDevice(name), nullptr) << name.toStdString();
        EXPECT_EQ(store.createDeviceSettingsGui(name), nullptr) << name.toStdString();
        EXPECT_EQ(store.createDeviceOutputSet(name), nullptr) << name.toStdString();
    }
}

// ---- catalogues with faults

// A catalogue tree of the device family below this program's folder.
class catalogueTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works on a tree that could
    // not be made.
    void SetUp() override { ASSERT_TRUE(tree.isValid()); }

    // Writes only the definition, under the type's own folder, and no library. A test that stops
    // here has a plug-in that is catalogued but absent.
    void catalogue(const char *type)
    {
        tree.addCatalogue(QStringLiteral("%1/1.0.0").arg(QLatin1String(type)), pluginDef({{type, "1.0.0"}}));
    }

    // The built receiver plug-in, linked rather than copied: the loader then
    // meets the very library (and root object) the store loaded.
    void realLibrary(const char *type)
    {
        const QString path = tree.libraryPath(QStringLiteral("%1/1.0.0").arg(QLatin1String(type)));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        // Linking fails if the path already exists, so call this once per type in a test. A failed
        // ASSERT leaves only this helper; the test itself goes on, with the failure recorded.
        ASSERT_TRUE(QFile::link(RealPlugin, path));
    }

    void garbageLibrary(const char *type)
    {
        const QString path = tree.libraryPath(QStringLiteral("%1/1.0.0").arg(QLatin1String(type)));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        // The file is closed, and its text flushed, when this object goes out of scope, hence
        // before load() looks at it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a shared library\n");
    }

    // Runs the loader over the tree as it stands, so the catalogues and libraries must be added
    // first. Problems end up in the member, which is worth reading only after this call. The
    // manager is gone on return, yet the tests go on using the map: the factories have to outlive
    // it.
    deviceFactoryMap_t load()
    {
        zorvcommon_qt::pluginManager_t manager("corvelDevicePlugin", nullptr);
        manager.initialize(tree.resourceHint(), tree.pluginHint());
        // The folder text is only quoted in the message about an empty catalogue; it need not be a
        // real path.
        return loadDeviceFactories(manager, QStringLiteral("the catalogue folder"), problems);
    }

    // Each test gets a new fixture object, so both the tree and the list of problems start out
    // empty.
    pluginTree tree;
    QStringList problems;
};

TEST_F(catalogueTest, NoCatalogueIsReportedNotJustAnEmptyList)
{
    const deviceFactoryMap_t factories = load();
    EXPECT_TRUE(factories.isEmpty());
    EXPECT_TRUE(deviceTypeIds(factories, procAppTrevan).isEmpty());
    EXPECT_EQ(problems,
              QStringList({QStringLiteral("No device plug-in is catalogued in \"the catalogue folder\"; "
                                          "no device type can be processed.")}));
}

TEST_F(catalogueTest, ACatalogueWithoutTheDeviceGroupIsReported)
{
    tree.addCatalogue(QStringLiteral("yorra/1.0.0"),
                      pluginDef({{"yorra", "1.0.0", nullptr, nullptr, "other"}}));
    // The library is the good one, so the group name "other" is the only thing that can keep it
    // out. The report is the same as for no catalogue at all.
    realLibrary("yorra");
    EXPECT_TRUE(load().isEmpty());
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("No device plug-in is catalogued")));
}

TEST_F(catalogueTest, BrokenPluginsAreSkippedAndEachIsReported)
{
    catalogue("yorra");
    realLibrary("yorra");
    catalogue("broken"); // a library that is not one
    garbageLibrary("broken");
    catalogue("absent"); // catalogued, but no library
    catalogue("other");  // a plug-in of another interface
    tree.addLibrary(QStringLiteral("other/1.0.0"));

    const deviceFactoryMap_t factories = load();
    // One good plug-in among three faulty ones must still be usable: a failure skips its own entry
    // and does not end the loading.
    EXPECT_EQ(factories.keys(), QStringList({Yorra}));
    EXPECT_EQ(deviceTypeIds(factories, procAppTrevan), QStringList({Yorra}));

    // The problems are expected sorted by type name (absent, broken, other), not in the order
    // catalogued above. The size check is fatal because the lines below index the list.
    ASSERT_EQ(problems.size(), 3) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("The device plug-in \"absent\" could not be loaded: "
                                                      "pluginManager_t: Plugin dir not found -- ")))
        << problems[0].toStdString();
    EXPECT_TRUE(problems[1].startsWith(QStringLiteral("The device plug-in \"broken\" could not be loaded: "
                                                      "pluginManager_t: QPluginLoader error -- ")))
        << problems[1].toStdString();
    EXPECT_EQ(problems[2], QStringLiteral("The plug-in \"other\" is no device plug-in: it does not provide "
                                          "\"com.merrowin.quelt.corvel.deviceFactory/1.0\"."));
}

TEST_F(catalogueTest, ATypeNameOtherThanTheTypeIdIsReported)
{
    // Catalogued under the display name: the type would be listed as "yorra"
    // but found under "Cyrrel" only.
    catalogue("Cyrrel");
    realLibrary("Cyrrel");
    const deviceFactoryMap_t factories = load();
    // The mismatch is reported, but the factory stays in the map under its catalogue name. A
    // reported problem therefore does not always mean a skipped plug-in.
    EXPECT_EQ(factories.keys(), QStringList({QStringLiteral("Cyrrel")}));
    EXPECT_EQ(problems,
              QStringList({QStringLiteral("The device plug-in catalogued as \"Cyrrel\" describes the "
                                          "device type \"yorra\"; the two names must be the same.")}));
}

// ---- which types an application may offer

class describedFactory_t : public deviceFactory_t
{
public:
    // Sets just the two fields that deviceTypeIds() is tested on: the id to list and the mask to
    // select by.
    describedFactory_t(const QString &type, int appMask)
    {
        m_info.typeId = type;
        m_info.appMask = appMask;
    }

    // Points into the factory itself, so the description is valid only as long as the factory
    // lives.
    const deviceInfo_t *deviceInfo() const override { return &m_info; }
    // The create functions can return null because the tests below only list types and never
    // create anything.
    device_t *createDevice() override { return nullptr; }
    deviceSettingsGui_t *createDeviceSettingsGui() override { return nullptr; }
    deviceOutputSet_t *createDeviceOutputSet() override { return nullptr; }

private:
    deviceInfo_t m_info;
};

TEST(deviceTypeIdsTest, ApplicationTypesSelectByMask)
{
    describedFactory_t both(QStringLiteral("both"), 3);
    describedFactory_t trevanOnly(QStringLiteral("trevan"), 1);
    describedFactory_t tideOnly(QStringLiteral("tide"), 2);
    describedFactory_t none(QStringLiteral("none"), 0);
    deviceFactoryMap_t factories;
    // Keyed by name: the list follows the keys' order.
    factories.insert(QStringLiteral("a"), &tideOnly);
    // The keys differ from the type ids on purpose: the expected lists hold the ids, such as
    // "tide" for key "a", while their order comes from the keys.
    factories.insert(QStringLiteral("b"), &both);
    factories.insert(QStringLiteral("c"), &trevanOnly);
    factories.insert(QStringLiteral("d"), &none);

    // A type is listed when its mask has all bits of the application type. For 3 only "both"
    // qualifies, since masks 1 and 2 each lack a bit; for 0 no bit is asked for, so even "none"
    // with mask 0 is listed.
    struct maskCase_t {
        int appType;
        QStringList types;
    } const cases[] = {
        {procAppTrevan, {"both", "trevan"}},
        {procAppTide, {"tide", "both"}},
        {0, {"tide", "both", "trevan", "none"}},
        {3, {"both"}},
    };
    for (const maskCase_t &c : cases)
        EXPECT_EQ(deviceTypeIds(factories, c.appType), c.types) << c.appType;
}

TEST(deviceTypeIdsTest, ADeletedFactoryIsLeftOut)
{
    deviceFactoryMap_t factories;
    auto *gone = new describedFactory_t(QStringLiteral("gone"), 3);
    describedFactory_t kept(QStringLiteral("kept"), 3);
    factories.insert(QStringLiteral("gone"), gone);
    factories.insert(QStringLiteral("kept"), &kept);
    // The key "gone" stays in the map after this, so deviceTypeIds() has to notice that the
    // factory is dead before asking for its description. The mask 3 would otherwise have selected
    // it.
    delete gone;
    EXPECT_EQ(deviceTypeIds(factories, procAppTrevan), QStringList({QStringLiteral("kept")}));
}

} // namespace
