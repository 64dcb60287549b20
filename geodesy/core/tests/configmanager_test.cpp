/*
 * Runs configManager_t against definition folders filled by each test and checks two views of it:
 * the merged definitions and the custom definition alone. The cases cover which file wins for a
 * key, replacing the custom part, files and folders that cannot be read, and saving. Messages are
 * matched by part of their text, so unrelated log entries do not disturb the counts.
 */
#include "geodesy/config/geodesyids.h"
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/core/configmanager.h"
#include "geodesy/core/tests/definitionfiles.h"
#include "testsupport/messagelog.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace zorvgeodesy;

namespace
{

// Gives "(none)" for a missing id, so a failed comparison shows readable text where at() would
// throw.
std::string datumName(const configDef_t &def, const std::string &id)
{
    const auto it = def.datums.find(id);
    return it == def.datums.end() ? std::string("(none)") : it->second->name();
}

} // namespace

TEST(ConfigManager, AFolderWithOnlyTheCustomFile)
{
    definitionFolder_t folder;
    folder.write("custom.xml", datumsFile(standardDatum("mine", "Mine")));
    const configManager_t manager(folder.path());
    EXPECT_EQ(manager.customDefinition().datums.size(), 1u);
    EXPECT_EQ(manager.definitions().datums.size(), 1u);
    // Shared pointers compare by address: the merged view must hold the very object of the custom
    // definition, not an equal copy.
    EXPECT_EQ(manager.definitions().datums.at("mine"), manager.customDefinition().datums.at("mine"));
    // No file declares this group. The manager supplies it to the merged view only, and the last
    // check makes sure that it does not leak into the custom definition.
    EXPECT_EQ(manager.definitions().groups.at(GROUP_LL).name, ZONE_LL_NAME);
    EXPECT_EQ(manager.definitions().groups.at(GROUP_LL).zoneIds, std::vector<std::string>({ZONE_LL}));
    EXPECT_EQ(manager.customDefinition().groups.count(GROUP_LL), 0u);
}

// Files are read in name order whatever order the folder lists them in; the
// first definition of a key wins, "custom.xml" included.
TEST(ConfigManager, FilesAreMergedInNameOrder)
{
    definitionFolder_t folder;
    // "second" is also in custom.xml, which sorts before z.xml and therefore wins; "third" is only
    // here and gets through.
    folder.write("z.xml", datumsFile(standardDatum("second", "from z") + standardDatum("third", "from z")));
    folder.write("custom.xml",
                 datumsFile(standardDatum("first", "from custom") + standardDatum("second", "from custom")));
    folder.write("a.xml", datumsFile(standardDatum("first", "from a")));
    // Needs a file system that distinguishes case; elsewhere this write would hit the same file as
    // "custom.xml".
    folder.write("Custom.xml", datumsFile(standardDatum("capital", "from Custom")));
    folder.write("notes.txt", "not a definition file");
    const configManager_t manager(folder.path());
    const configDef_t &all = manager.definitions();
    EXPECT_EQ(datumName(all, "first"), "from a");
    EXPECT_EQ(datumName(all, "second"), "from custom");
    EXPECT_EQ(datumName(all, "third"), "from z");
    // Only "custom.xml" itself is the custom file.
    EXPECT_EQ(datumName(all, "capital"), "from Custom");
    EXPECT_EQ(manager.customDefinition().datums.count("capital"), 0u);
}

// Replacing the custom definition keeps every standard entry, also those
// whose keys the old custom definition held.
TEST(ConfigManager, StandardEntriesSurviveAReplacedCustomDefinition)
{
    // Each key is defined twice: "first" in a.xml and custom.xml, "second" in custom.xml and
    // z.xml. The custom file thus loses one key and wins the other.
    definitionFolder_t folder;
    folder.write("a.xml", datumsFile(standardDatum("first", "from a")));
    folder.write("custom.xml",
                 datumsFile(standardDatum("first", "from custom") + standardDatum("second", "from custom")));
    folder.write("z.xml", datumsFile(standardDatum("second", "from z")));
    configManager_t manager(folder.path());
    ASSERT_EQ(datumName(manager.definitions(), "second"), "from custom");

    configDef_t replacement;
    // Reuses the old custom datum under a new key, so its name still reads "from custom" when it
    // is found as "third".
    replacement.datums["third"] = manager.customDefinition().datums.at("second");
    EXPECT_TRUE(manager.setCustomDefinition(replacement));
    EXPECT_EQ(datumName(manager.definitions(), "first"), "from a");
    // The entry from z.xml was hidden by the custom one until now. It can only reappear if the
    // manager kept it, or read it again, rather than dropping it in the first merge.
    EXPECT_EQ(datumName(manager.definitions(), "second"), "from z");
    EXPECT_EQ(datumName(manager.definitions(), "third"), "from custom");
    // The built-in group stays too.
    EXPECT_EQ(manager.definitions().groups.count(GROUP_LL), 1u);
}

TEST(ConfigManager, FilesThatCannotBeReadAreReportedAndSkipped)
{
    definitionFolder_t folder;
    // Both elements are left open, so the file opens but its XML does not parse. It sorts before
    // good.xml, which shows that the failure does not stop the folder.
    folder.write("broken.xml", "<geodesy><datums>");
    folder.write("good.xml", datumsFile(standardDatum("good", "Good")));
    messageLog_t log;
    const configManager_t manager(folder.path());
    EXPECT_EQ(manager.definitions().datums.count("good"), 1u);
    // Counted before the second manager is built, since that one reads the broken file again and
    // would raise the number.
    EXPECT_EQ(log.count(QtCriticalMsg, "Failed to set content ("), 1) << qPrintable(log.all());

    configManager_t other(folder.path());
    EXPECT_FALSE(other.addStandardDefinition(folder.filePath("missing.xml")));
    EXPECT_FALSE(other.setCustomDefinition(folder.filePath("missing.xml")));
    EXPECT_EQ(
        log.count(QtCriticalMsg,
                  "configManager_t::zorvgeodesy::configManager_t::addStandardDefinition:Failed to open file"),
        1)
        << qPrintable(log.all());
    EXPECT_EQ(
        log.count(QtCriticalMsg,
                  "configManager_t::zorvgeodesy::configManager_t::setCustomDefinition: Failed to open file"),
        1)
        << qPrintable(log.all());
}

TEST(ConfigManager, AMissingFolderLeavesTheLonLatGroup)
{
    messageLog_t log;
    const configManager_t manager("/nonexistent/geodesy");
    EXPECT_EQ(manager.definitions().groups.size(), 1u);
    EXPECT_EQ(manager.definitions().groups.count(GROUP_LL), 1u);
    // The constructor reports the failure instead of throwing, and the manager stays usable with
    // its built-in group.
    EXPECT_EQ(log.count(QtCriticalMsg, "Failed to add files from default directory '/nonexistent/geodesy'"),
              1)
        << qPrintable(log.all());

    definitionFolder_t empty;
    configManager_t other(empty.path());
    // The folder exists but holds no definition file, and that too counts as a failed load.
    EXPECT_FALSE(other.loadFolder(empty.path()));
}

TEST(ConfigManager, CustomDatumsAndZonesRoundTripThroughCustomXml)
{
    definitionFolder_t folder;
    configDef_t custom;
    QSharedPointer<helmert7Config_t> datum(new helmert7Config_t);
    datum->setName("Mine");
    datum->setEllipsoidId("intl");
    datum->setTranslation(1.25, -2.5, 3.75);
    datum->setRotation(4.848136811095360e-06, 0.0, -9.696273622190720e-06);
    datum->setScaleFactor(0.5);
    custom.datums["mine"] = datum;
    QSharedPointer<tmConfig_t> zone(new tmConfig_t);
    zone->setName("My zone");
    zone->setOriginLatitude(0.5);
    zone->setOriginLongitude(-0.25);
    zone->setFalseEasting(500000.0);
    zone->setFalseNorthing(10000000.0);
    zone->setScale(0.9996);
    custom.zones["myzone"] = zone;
    {
        // The block ends this manager before the file is read again, so the values compared below
        // can only come from the disk.
        configManager_t manager(folder.path());
        manager.setCustomDefinition(custom);
        ASSERT_TRUE(manager.saveCustomDefinition());
    }
    // A reader of the file sees the same datum and zone.
    const configManager_t reread(folder.path());
    const configDef_t &back = reread.customDefinition();
    ASSERT_EQ(back.datums.size(), 1u);
    ASSERT_EQ(back.zones.size(), 1u);
    // Throws if the written type did not lead back to a helmert7Config_t, so the cast is itself a
    // check.
    const auto &datumBack = dynamic_cast<const helmert7Config_t &>(*back.datums.at("mine"));
    EXPECT_EQ(datumBack.name(), "Mine");
    EXPECT_EQ(datumBack.ellipsoidId(), "intl");
    EXPECT_EQ(datumBack.translationY(), -2.5);
    // Rotation and latitude are compared with a tolerance, the other values exactly. For a scale
    // such as 0.9996, which has no exact binary form, that requires the written digits to read
    // back as the same double.
    EXPECT_NEAR(datumBack.rotationZ(), -9.696273622190720e-06, 1e-18);
    EXPECT_EQ(datumBack.scaleFactor(), 0.5);
    const auto &zoneBack = dynamic_cast<const tmConfig_t &>(*back.zones.at("myzone"));
    EXPECT_EQ(zoneBack.name(), "My zone");
    EXPECT_NEAR(zoneBack.originLatitude(), 0.5, 1e-14);
    EXPECT_EQ(zoneBack.falseNorthing(), 10000000.0);
    EXPECT_EQ(zoneBack.scale(), 0.9996);

    // Saving a shorter definition leaves nothing of the longer file behind.
    configManager_t manager(folder.path());
    manager.setCustomDefinition(configDef_t());
    ASSERT_TRUE(manager.saveCustomDefinition());
    EXPECT_EQ(folder.read("custom.xml"), QByteArray("<geodesy>\n <datums/>\n <zones/>\n</geodesy>\n"));
}

TEST(ConfigManager, ACustomFileThatCannotBeWrittenIsReported)
{
    definitionFolder_t folder;
    messageLog_t log;
    // The definition folder is a file: nothing can be written below it.
    folder.write("blocker", "");
    // The path names a plain file, so the save has no directory in which to create "custom.xml".
    const configManager_t manager(folder.filePath("blocker"));
    EXPECT_FALSE(manager.saveCustomDefinition());
    EXPECT_EQ(log.count(QtCriticalMsg, "Failed to write file"), 1) << qPrintable(log.all());
}
