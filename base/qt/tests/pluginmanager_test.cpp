/*
 * Lays out catalogue files and plug-in libraries in a test tree and checks what pluginManager_t
 * makes of them. A test usually adds its files first, then calls initialized(), which reads the
 * catalogue, and then asks for names, versions or a root object. The loaded test plug-in reports
 * its own library file, which shows the version and folder that were chosen. Warnings are gathered
 * in one static list, cleared before each test, so that silent skipping can be told from reported
 * trouble.
 */
#include "base/qt/pluginmanager.h"

#include "base/qt/tests/plugintree.h"
#include "base/qt/tests/testplugin/testgreeter.h"

#include <QFile>
#include <QJsonObject>
#include <QPluginLoader>

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

using namespace zorvcommon_qt;
using namespace zorvcommon_qt_test;
using zorvcommon::version_t;

namespace
{

version_t v(const char *text)
{
    return version_t(std::string(text));
}

// Turns versions into text with all three parts written out, so that a failing comparison prints
// something readable.
std::vector<std::string> texts(const std::vector<version_t> &versions)
{
    std::vector<std::string> out;
    for (const version_t &version : versions)
        out.push_back(version.str());
    return out;
}

// The library file a loaded root object came from.
QString loadedFrom(QObject *root)
{
    // A null root, or an object that does not offer the interface, gives an empty path, which then
    // fails the comparison with the expected one.
    const auto *greeter = qobject_cast<testGreeter_t *>(root);
    return greeter ? greeter->libraryFile() : QString();
}

// Collects the warnings issued while it lives.
class warningCatcher
{
public:
    // Create it before the call to be watched. The handler that was installed is kept and put back
    // by the destructor, so catchers must end in the reverse order of their creation.
    warningCatcher() { previous_ = qInstallMessageHandler(&warningCatcher::handle); }
    ~warningCatcher() { qInstallMessageHandler(previous_); }
    // Static because Qt's message handler is a plain function with no object to write to. The list
    // outlives each catcher, which is why SetUp clears it.
    static std::vector<std::string> &messages()
    {
        static std::vector<std::string> list;
        return list;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        // Messages of other kinds are dropped while a catcher is installed.
        if (type == QtWarningMsg)
            messages().push_back(text.toStdString());
    }
    QtMessageHandler previous_;
};

// Gives every test its own tree, since the framework builds a new fixture object for each one.
class PluginManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running on an unusable tree.
        ASSERT_TRUE(tree.isValid());
        warningCatcher::messages().clear();
    }

    // Reads the catalogue as it stands at this moment, so catalogue files have to be added before
    // the call. Libraries may follow later, because they are looked up only by loadPlugin.
    std::unique_ptr<pluginManager_t> initialized()
    {
        auto manager = std::make_unique<pluginManager_t>(testFamily);
        manager->initialize(tree.resourceHint(), tree.pluginHint());
        return manager;
    }

    std::string base() const { return tree.libraryBase().toStdString(); }

    pluginTree tree;
};

} // namespace

TEST_F(PluginManagerTest, CataloguesGroupsTypesAndVersions)
{
    tree.addCatalogue("X/1.0.0", pluginDef({{"X", "1.0.0", "X one"}}));
    tree.addCatalogue("X/2.1.0", pluginDef({{"X", "2.1.0", "X two"}}));
    // One file may describe several types, even of different groups: Z is listed under "other"
    // although it sits in Y's folder.
    tree.addCatalogue("Y/1.0.0", pluginDef({{"Y", "1.0.0"}, {"Z", "3.0.0", nullptr, nullptr, "other"}}));
    tree.addCatalogue("Broken/1.0.0", "<pluginDef><group name=\"device\"><type name=\"B\">");
    tree.addCatalogue("WrongRoot/1.0.0",
                      "<plugins><group name=\"device\"><type name=\"W\"/></group></plugins>");
    tree.addCatalogue("NoFile/1.0.0", QByteArray());
    // Leaves the version folder in place without its catalogue file.
    QFile::remove(tree.catalogueFolder("NoFile/1.0.0") + "/pluginDef.xml");

    // Must exist before the manager reads the files, or warnings from that step would be missed.
    warningCatcher catcher;
    const auto manager = initialized();

    EXPECT_EQ((std::vector<std::string>{"device", "other"}), manager->supportedGroups());
    EXPECT_EQ((std::vector<std::string>{"X", "Y"}), manager->supportedTypes("device"));
    EXPECT_TRUE(manager->supportedTypes("nogroup").empty());
    EXPECT_EQ((std::vector<std::string>{"1.0.0", "2.1.0"}), texts(manager->supportedVersions("device", "X")));
    EXPECT_TRUE(manager->supportedGroup("other"));
    EXPECT_FALSE(manager->supportedGroup("Other"));
    EXPECT_TRUE(manager->supportedType("other", "Z"));
    EXPECT_FALSE(manager->supportedType("device", "Z"));
    EXPECT_FALSE(manager->supportedType("device", "B"));
    // Unreadable, malformed or foreign files are skipped without a word.
    EXPECT_TRUE(warningCatcher::messages().empty());

    EXPECT_EQ("X one", manager->featureName("device", "X", v("1.0.0")));
    EXPECT_EQ("X two", manager->featureName("device", "X", v("0.0.0")));
    // The feature name needs an exact key, so 2.0.0 finds nothing although supportedVersion and
    // loadPlugin would accept 2.1.0 for it.
    EXPECT_EQ("", manager->featureName("device", "X", v("2.0.0")));
    EXPECT_EQ("", manager->featureName("device", "Y", v("1.0.0"))); // no config element
    EXPECT_EQ("", manager->featureName("device", "Q", v("0.0.0")));
}

TEST_F(PluginManagerTest, SupportedVersionAsksTheLowestVersionAtOrAbove)
{
    // No libraries are added: the answers come from the catalogue alone.
    tree.addCatalogue("X/1.0.0", pluginDef({{"X", "1.0.0"}}));
    tree.addCatalogue("X/2.1.0", pluginDef({{"X", "2.1.0"}}));
    const auto manager = initialized();

    const struct {
        const char *type;
        const char *version;
        bool supported;
    } cases[] = {
        {"X", "1.0.0", true},
        {"X", "2.0.0", true},  // 2.1.0 stands in
        {"X", "1.1.0", false}, // 2.1.0 is next, of another major
        {"X", "2.2.0", false},
        {"X", "3.0.0", false},
        // Only the lowest version at or above the request is asked: nothing
        // lies above 2.1.9, and 1.0.0 is not asked about 1.0.1.
        {"X", "2.1.9", false},
        {"X", "1.0.1", false},
        // 0.0.0 means nothing special here: 1.0.0 is next, of another major.
        {"X", "0.0.0", false},
        {"Y", "1.0.0", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.supported, manager->supportedVersion("device", c.type, v(c.version)))
            << c.type << " " << c.version;
}

namespace
{

// One load request with its expected result, run against a tree that holds versions 1.0.0 and
// 2.1.0 of type X.
struct LoadCase {
    const char *name;
    const char *group;
    const char *type;
    const char *version;
    pluginManager_t::errorType_t code;
    // The folder the library comes from on success, the error detail otherwise.
    const char *folderOrDetail;

    friend std::ostream &operator<<(std::ostream &os, const LoadCase &c) { return os << c.name; }
};

// In the failing cases the detail repeats the request as far as it was checked: the group alone,
// then group and type, then all three. The version shown is the one asked for, not the nearest
// catalogued one.
const LoadCase loadCases[] = {
    {"highest for 0.0.0", "device", "X", "0.0.0", pluginManager_t::noError, "X/2.1.0"},
    {"exact", "device", "X", "1.0.0", pluginManager_t::noError, "X/1.0.0"},
    {"higher minor of the same major", "device", "X", "2.0.0", pluginManager_t::noError, "X/2.1.0"},
    {"minor above the major's highest", "device", "X", "1.1.0", pluginManager_t::versionNotSupported,
     "device:X:1.1.0"},
    {"micro above the catalogued one", "device", "X", "1.0.1", pluginManager_t::versionNotSupported,
     "device:X:1.0.1"},
    {"above the highest", "device", "X", "3.0.0", pluginManager_t::versionNotSupported, "device:X:3.0.0"},
    {"unlisted type", "device", "Q", "1.0.0", pluginManager_t::typeNotSupported, "device:Q"},
    {"unknown group", "nogroup", "X", "1.0.0", pluginManager_t::groupNotSupported, "nogroup"},
};

// Joins the tree fixture with the parameter, so each row of the table gets a new tree and a new
// manager.
class PluginLoadTest : public PluginManagerTest, public ::testing::WithParamInterface<LoadCase>
{
};

} // namespace

TEST_P(PluginLoadTest, PicksTheLowestSupportingVersion)
{
    const LoadCase &c = GetParam();
    for (const char *folder : {"X/1.0.0", "X/2.1.0"}) {
        // Skipping the two characters "X/" leaves the version, so "X/2.1.0" gives "2.1.0" for the
        // catalogue entry.
        tree.addCatalogue(folder, pluginDef({{"X", folder + 2}}));
        tree.addLibrary(folder);
    }
    const auto manager = initialized();

    QObject *root = manager->loadPlugin(c.group, c.type, v(c.version));
    EXPECT_EQ(c.code, manager->errorCode());
    // Indexed by the error code, so the order must follow the values of errorType_t.
    static const char *const errorTexts[] = {
        "Plugin not loaded -- ",     "Group not supported -- ", "Type not supported -- ",
        "Version not supported -- ", "QPluginLoader error -- ", "Plugin dir not found -- ",
    };
    if (c.code == pluginManager_t::noError) {
        ASSERT_NE(nullptr, root);
        EXPECT_EQ(tree.libraryPath(c.folderOrDetail), loadedFrom(root));
        // Success leaves the text of code 0 with no detail after it, so a caller has to test the
        // pointer or the code, not whether the text is empty.
        EXPECT_EQ("pluginManager_t: Plugin not loaded -- ", manager->errorString());
    } else {
        EXPECT_EQ(nullptr, root);
        EXPECT_EQ(std::string("pluginManager_t: ") + errorTexts[c.code] + c.folderOrDetail,
                  manager->errorString());
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, PluginLoadTest, ::testing::ValuesIn(loadCases));

TEST_F(PluginManagerTest, RootObjectAnswersItsInterfaceId)
{
    tree.addCatalogue("X/1.0.0", pluginDef({{"X", "1.0.0"}}));
    tree.addLibrary("X/1.0.0");
    const auto manager = initialized();

    QObject *root = manager->loadPlugin("device", "X", v("1.0.0"));
    ASSERT_NE(nullptr, root) << manager->errorString();
    // qt_metacast looks an interface up by its id string, which is how the caller gets from the
    // plain root object to an interface. An id the object does not declare gives null.
    EXPECT_NE(nullptr, root->qt_metacast(testGreeter_iid));
    EXPECT_NE(nullptr, qobject_cast<testGreeter_t *>(root));
    EXPECT_EQ(nullptr, root->qt_metacast("com.merrowin.zorvcommon.test.other/1.0"));

    // Reads the metadata built into the library file, so the id can be checked without the
    // manager.
    QPluginLoader loader(tree.libraryPath("X/1.0.0"));
    EXPECT_EQ(QStringLiteral(testGreeter_iid), loader.metaData().value(QStringLiteral("IID")).toString());
}

TEST_F(PluginManagerTest, AliasNamesTheLibraryFolder)
{
    // The alias "common" takes the place of the type name in the library path, so no library
    // folder called Y is needed.
    tree.addCatalogue("Y/1.0.0", pluginDef({{"Y", "1.0.0", nullptr, "common"}}));
    tree.addLibrary("common/1.0.0");
    const auto manager = initialized();

    QObject *root = manager->loadPlugin("device", "Y", v("0.0.0"));
    ASSERT_NE(nullptr, root) << manager->errorString();
    EXPECT_EQ(tree.libraryPath("common/1.0.0"), loadedFrom(root));
}

TEST_F(PluginManagerTest, RepeatedLoadReturnsTheSameObjectWithoutTouchingFiles)
{
    tree.addCatalogue("X/1.0.0", pluginDef({{"X", "1.0.0"}}));
    tree.addLibrary("X/1.0.0");
    const auto manager = initialized();

    QObject *first = manager->loadPlugin("device", "X", v("1.0.0"));
    ASSERT_NE(nullptr, first) << manager->errorString();
    // With the file gone, a second load can succeed only from what the manager already holds.
    ASSERT_TRUE(QFile::remove(tree.libraryPath("X/1.0.0")));
    // The request differs from the first but resolves to the same catalogued version: 0.0.0 means
    // the highest, here 1.0.0. The object is therefore remembered by entry, not by the version
    // asked for.
    EXPECT_EQ(first, manager->loadPlugin("device", "X", v("0.0.0")));
    EXPECT_EQ(pluginManager_t::noError, manager->errorCode());
}

TEST_F(PluginManagerTest, MissingLibraryIsALoaderError)
{
    tree.addCatalogue("Missing/1.0.0", pluginDef({{"Missing", "1.0.0"}}));
    // The folder is there but empty, so the folder checks pass and the failure comes from the
    // loader itself.
    QDir().mkpath(tree.libraryBase() + "/Missing/1.0.0");
    const auto manager = initialized();

    EXPECT_EQ(nullptr, manager->loadPlugin("device", "Missing", v("1.0.0")));
    EXPECT_EQ(pluginManager_t::pluginLoaderError, manager->errorCode());
    // Only the fixed beginning is compared, because the rest is Qt's own wording.
    const std::string prefix = "pluginManager_t: QPluginLoader error -- ";
    const std::string text = manager->errorString();
    EXPECT_EQ(prefix, text.substr(0, prefix.size()));
    EXPECT_GT(text.size(), prefix.size()) << "the loader's own text follows";
}

TEST_F(PluginManagerTest, MissingFoldersNameTheFolderNotFound)
{
    tree.addCatalogue("X/1.0.0", pluginDef({{"X", "1.0.0"}}));
    const auto manager = initialized();
    // Uses EXPECT checks because the ASSERT ones return without a value, which a lambda returning
    // the text does not allow.
    const auto loadX = [&] {
        EXPECT_EQ(nullptr, manager->loadPlugin("device", "X", v("1.0.0")));
        EXPECT_EQ(pluginManager_t::pluginDirNotFound, manager->errorCode());
        return manager->errorString();
    };

    // The folders are checked from the outside in: library base, then type, then version. Each
    // step below creates one more level, and the message moves on to the next one missing.
    EXPECT_EQ("pluginManager_t: Plugin dir not found -- " + base(), loadX());
    QDir().mkpath(tree.libraryBase());
    EXPECT_EQ("pluginManager_t: Plugin dir not found -- " + base() + "/X", loadX());
    // Creates the type folder with the short name 1.0 inside, which does not stand in for 1.0.0.
    QDir().mkpath(tree.libraryBase() + "/X/1.0");
    EXPECT_EQ("pluginManager_t: Plugin dir not found -- " + base() + "/X/1.0.0", loadX());

    // A failed load is not remembered: once the library is there, it loads.
    tree.addLibrary("X/1.0.0");
    EXPECT_NE(nullptr, manager->loadPlugin("device", "X", v("1.0.0"))) << manager->errorString();
}

TEST_F(PluginManagerTest, ShortVersionFolderIsCataloguedButLoadedAsFullVersion)
{
    // The key comes from the "version" attribute, the library folder from the
    // version folder's name written out in full.
    tree.addCatalogue("Short/1.2", pluginDef({{"Short", "1.2"}}));
    // The library goes into the folder "1.2", but the manager looks in "1.2.0", so the load fails
    // although a library exists.
    tree.addLibrary("Short/1.2");
    const auto manager = initialized();

    EXPECT_EQ((std::vector<std::string>{"1.2.0"}), texts(manager->supportedVersions("device", "Short")));
    EXPECT_EQ(nullptr, manager->loadPlugin("device", "Short", v("1.2.0")));
    EXPECT_EQ(pluginManager_t::pluginDirNotFound, manager->errorCode());
    EXPECT_EQ("pluginManager_t: Plugin dir not found -- " + base() + "/Short/1.2.0", manager->errorString());
}

TEST_F(PluginManagerTest, LaterFileUpdatesARepeatedKey)
{
    // Type folders are read in name order ignoring case: "a-first" before
    // "B-second" (plain byte order would put "B-second" first).
    tree.addCatalogue("a-first/1.0.0", pluginDef({{"Dup", "1.0.0", "First", "one"}}));
    // Same key as the first file, but another alias and a version folder of 1.0.1. Both come from
    // the later file, so the library is looked for in two/1.0.1 although the catalogued version
    // stays 1.0.0.
    tree.addCatalogue("B-second/1.0.1", pluginDef({{"Dup", "1.0.0", nullptr, "two"}}));
    tree.addLibrary("two/1.0.1");
    const auto manager = initialized();

    EXPECT_EQ((std::vector<std::string>{"1.0.0"}), texts(manager->supportedVersions("device", "Dup")));
    // Without a config element the second file leaves the feature name alone.
    EXPECT_EQ("First", manager->featureName("device", "Dup", v("1.0.0")));
    QObject *root = manager->loadPlugin("device", "Dup", v("1.0.0"));
    ASSERT_NE(nullptr, root) << manager->errorString();
    EXPECT_EQ(tree.libraryPath("two/1.0.1"), loadedFrom(root));
}

TEST_F(PluginManagerTest, VersionsWithOnePackedValueAreOneKey)
{
    // 1.256.0 packs to 1*65536 + 256*256 = 2*65536, the value of 2.0.0.
    tree.addCatalogue("X/1.0.0", pluginDef({{"X", "2.0.0", "two"}, {"X", "1.256.0", "overlap"}}));
    const auto manager = initialized();

    EXPECT_EQ(1u, manager->supportedVersions("device", "X").size());
    // The second entry updated the first, so even a request for 2.0.0 gets the later name.
    EXPECT_EQ("overlap", manager->featureName("device", "X", v("2.0.0")));
}

TEST_F(PluginManagerTest, FeatureNameLeavesTheErrorCodeAlone)
{
    tree.addCatalogue("X/1.0.0", pluginDef({{"X", "1.0.0", "X one"}}));
    const auto manager = initialized();
    // Fails on purpose, to leave an error code that the successful lookup after it must not reset.
    manager->loadPlugin("device", "Q", v("1.0.0"));
    EXPECT_EQ("X one", manager->featureName("device", "X", v("1.0.0")));
    EXPECT_EQ(pluginManager_t::typeNotSupported, manager->errorCode());
}

TEST_F(PluginManagerTest, MissingCatalogueFolderGivesAnEmptyCatalogueQuietly)
{
    // No catalogue file was added to the tree, so there is nothing to read.
    warningCatcher catcher;
    pluginManager_t manager(testFamily);
    manager.initialize(tree.resourceHint(), tree.pluginHint());
    EXPECT_TRUE(manager.supportedGroups().empty());
    // The group is checked before the version, so even 0.0.0, which takes any highest version,
    // reports the unknown group.
    EXPECT_EQ(nullptr, manager.loadPlugin("device", "X", v("0.0.0")));
    EXPECT_EQ(pluginManager_t::groupNotSupported, manager.errorCode());
    EXPECT_TRUE(warningCatcher::messages().empty());
}

TEST_F(PluginManagerTest, SecondInitializeAddsToTheCatalogue)
{
    pluginTree other;
    ASSERT_TRUE(other.isValid());
    tree.addCatalogue("X/1.0.0", pluginDef({{"X", "1.0.0"}}));
    other.addCatalogue("Y/1.0.0", pluginDef({{"Y", "1.0.0"}}));
    other.addLibrary("Y/1.0.0");

    const auto manager = initialized();
    // The entries add up while the hints are replaced. X stays listed, but its library would now
    // be looked for in the second tree.
    manager->initialize(other.resourceHint(), other.pluginHint());
    EXPECT_EQ((std::vector<std::string>{"X", "Y"}), manager->supportedTypes("device"));
    // Libraries are looked for with the latest hints.
    EXPECT_NE(nullptr, manager->loadPlugin("device", "Y", v("1.0.0"))) << manager->errorString();
}

TEST_F(PluginManagerTest, UnreadableFolderIsReportedAndSkipped)
{
    // Root is not held back by permission bits, so the folder would be read and no warning would
    // come.
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: every folder can be read";
    tree.addCatalogue("Closed/1.0.0", pluginDef({{"Closed", "1.0.0"}}));
    tree.addCatalogue("Open/1.0.0", pluginDef({{"Open", "1.0.0"}}));
    const QString closed = tree.catalogueFolder("Closed");
    // Leaves only the write bit, so the folder exists but its contents cannot be listed.
    ASSERT_TRUE(QFile::setPermissions(closed, QFile::WriteOwner));

    warningCatcher catcher;
    const auto manager = initialized();
    // Restored before the checks, so that a failing ASSERT cannot leave a folder behind that its
    // owner is unable to list or empty.
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ((std::vector<std::string>{"Open"}), manager->supportedTypes("device"));
    // Fatal on another count, because front() on an empty list is undefined.
    ASSERT_EQ(1u, warningCatcher::messages().size());
    EXPECT_EQ("pluginManager_t::initialize: Could not read directory (" + closed.toStdString() + ")",
              warningCatcher::messages().front());
}
