/*
 * Checks the three lookup verdicts against a temporary folder, first through the functions and
 * then through the macros that act on them. The function tests pass the folder, or an empty string
 * for an absent one, straight in. The macro tests go through the QUELT_SHARED_DATA_DIR environment
 * variable instead, which their fixture sets before each test and restores after it.
 */
#include "testsupport/testdata.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

using quelt_test::sharedDataLookup_t;

// A shared folder with one recording, nmea/present.log, and an empty ais/.
class SharedData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("nmea")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("ais")));
        QFile file(root.filePath(QStringLiteral("nmea/present.log")));
        // Opening for writing creates the file, and it can stay empty because the lookups test
        // only that it exists.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir root;
};

TEST_F(SharedData, VerdictsOnOneFile)
{
    const struct {
        bool folderThere;
        const char *name;
        sharedDataLookup_t::verdict_t verdict;
    } cases[] = {
        {true, "nmea/present.log", sharedDataLookup_t::found},
        {true, "nmea/absent.log", sharedDataLookup_t::fileMissing},
        {true, "nmea", sharedDataLookup_t::fileMissing}, // a folder is not a file
        {false, "nmea/present.log", sharedDataLookup_t::folderAbsent},
        {false, "nmea/absent.log", sharedDataLookup_t::folderAbsent},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const sharedDataLookup_t lookup = quelt_test::lookUpSharedFile(
            c.folderThere ? root.path() : QString(), QString::fromLatin1(c.name));
        EXPECT_EQ(lookup.verdict, c.verdict);
        if (c.verdict == sharedDataLookup_t::found) {
            EXPECT_EQ(lookup.paths, QStringList{root.filePath(QString::fromLatin1(c.name))});
        } else {
            // Both failing verdicts must leave no path and name the file asked for, as the message
            // is all that a skipped or failed test shows.
            EXPECT_TRUE(lookup.paths.isEmpty());
            EXPECT_TRUE(lookup.message.contains(QString::fromLatin1(c.name))) << qPrintable(lookup.message);
        }
    }
}

TEST_F(SharedData, VerdictsOnTheFilesOfAFolder)
{
    const struct {
        bool folderThere;
        const char *folder;
        sharedDataLookup_t::verdict_t verdict;
    } cases[] = {
        {true, "nmea", sharedDataLookup_t::found},
        {true, "ais", sharedDataLookup_t::fileMissing},   // there, but without a log
        {true, "ntrip", sharedDataLookup_t::fileMissing}, // not there
        {false, "nmea", sharedDataLookup_t::folderAbsent},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        const sharedDataLookup_t lookup = quelt_test::lookUpSharedFiles(
            c.folderThere ? root.path() : QString(), QString::fromLatin1(c.folder), QStringLiteral("*.log"));
        EXPECT_EQ(lookup.verdict, c.verdict);
        if (c.verdict == sharedDataLookup_t::found)
            EXPECT_EQ(lookup.paths, QStringList{root.filePath(QStringLiteral("nmea/present.log"))});
        else
            EXPECT_TRUE(lookup.message.contains(QString::fromLatin1(c.folder) + QStringLiteral("/*.log")))
                << qPrintable(lookup.message);
    }
}

// The tests name their recordings through these macros; what they do is
// seen here with the shared folder pointed at the temporary one.
void requireAbsentFile()
{
    // The macro returns from the function it stands in when the file is missing, so the next line
    // runs only if it wrongly went on. That would add a second failure, and EXPECT_FATAL_FAILURE
    // accepts exactly one.
    QUELT_REQUIRE_SHARED_FILE(path, QStringLiteral("nmea/absent.log"));
    ADD_FAILURE() << "went on without " << qPrintable(path);
}

void requireLogsOfAnEmptyFolder()
{
    QUELT_REQUIRE_SHARED_FILES(logs, QStringLiteral("ais"), QStringLiteral("*.log"));
    ADD_FAILURE() << "went on with " << logs.size() << " logs";
}

// Points the environment variable at the temporary folder, since the macros take no folder of
// their own.
class SharedDataMacros : public SharedData
{
protected:
    void SetUp() override
    {
        // Comes first because it checks that the temporary folder is valid and fills it.
        SharedData::SetUp();
        saved = qgetenv("QUELT_SHARED_DATA_DIR");
        qputenv("QUELT_SHARED_DATA_DIR", QFile::encodeName(root.path()));
    }
    // A variable that was unset comes back empty, which sharedDataDir() treats alike: it uses the
    // built-in folder.
    void TearDown() override { qputenv("QUELT_SHARED_DATA_DIR", saved); }

    QByteArray saved;
};

TEST_F(SharedDataMacros, AMissingRecordingFailsNamingIt)
{
    // The statement runs inside a static function that the gtest macro generates, so it cannot use
    // the fixture's members or local variables; hence the free functions above.
    EXPECT_FATAL_FAILURE(requireAbsentFile(), "nmea/absent.log is missing");
    EXPECT_FATAL_FAILURE(requireLogsOfAnEmptyFolder(), "ais/*.log is missing");
}

TEST_F(SharedDataMacros, AMachineWithoutTheFolderSkips)
{
    // A name that was never created below the temporary folder. Clearing the variable would not
    // do, as the lookup would then turn to the built-in folder, which may exist on this machine.
    qputenv("QUELT_SHARED_DATA_DIR", QFile::encodeName(root.filePath(QStringLiteral("gone"))));
    EXPECT_TRUE(quelt_test::sharedDataDir().isEmpty());
    EXPECT_EQ(quelt_test::lookUpSharedFile(QStringLiteral("nmea/present.log")).verdict,
              sharedDataLookup_t::folderAbsent);
    EXPECT_EQ(quelt_test::lookUpSharedFiles(QStringLiteral("nmea"), QStringLiteral("*.log")).verdict,
              sharedDataLookup_t::folderAbsent);
}

TEST_F(SharedDataMacros, AFoundRecordingGoesOn)
{
    QUELT_REQUIRE_SHARED_FILE(path, QStringLiteral("nmea/present.log"));
    // The paths agree as plain text because sharedDataDir() makes the folder absolute without
    // resolving symbolic links; a resolved path could differ from root's.
    EXPECT_EQ(path, root.filePath(QStringLiteral("nmea/present.log")));
    // A second macro fits in the same scope because each names its lookup after its variable:
    // pathLookup and logsLookup.
    QUELT_REQUIRE_SHARED_FILES(logs, QStringLiteral("nmea"), QStringLiteral("*.log"));
    EXPECT_EQ(logs, QStringList{path});
}

} // namespace
