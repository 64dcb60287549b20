/*
 * Compares the built paths with the running program's own folder as Qt reports it, and checks that
 * an empty hint ends the process with a message.
 */
#include "base/qt/folders.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace zorvcommon_qt;

namespace
{

std::string programFolder()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

} // namespace

TEST(Folders, PlaceHintBelowTheProgramFolder)
{
    EXPECT_EQ(programFolder() + "/plugin/Corvel", pluginDir("plugin/Corvel"));
    EXPECT_EQ(programFolder() + "/resource/Corvel", resourceDir("resource/Corvel"));
}

TEST(Folders, ResourceFilePath)
{
    EXPECT_EQ(programFolder() + "/resource/X/images/a.png", resourceFilePath("images/a.png", "resource/X"));
    // ".." is kept as written, not folded away.
    EXPECT_EQ(programFolder() + "/resource/X/../b.png", resourceFilePath("../b.png", "resource/X"));
    // An absolute path is taken as it is; the hint is not even looked at.
    EXPECT_EQ("/etc/a.png", resourceFilePath("/etc/a.png", ""));
}

TEST(Folders, SharedLibraryFileNameHasNoLibPrefix)
{
    EXPECT_EQ("corvelDevicePlugin.so", sharedLibraryFileName("corvelDevicePlugin"));
}

TEST(FoldersDeathTest, EmptyHintEndsTheProgram)
{
    // The "threadsafe" style runs the statement in a newly started copy of the test program, so
    // threads already running here cannot disturb it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(pluginDir(""), "zorvcommon_qt::pluginDir invalid search hint");
    EXPECT_DEATH(resourceDir(""), "zorvcommon_qt::resourceDir invalid search hint");
    // The message names resourceDir, so a relative path has to reach the hint check there.
    EXPECT_DEATH(resourceFilePath("images/a.png", ""), "zorvcommon_qt::resourceDir invalid search hint");
}
