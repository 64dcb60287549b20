#include "base/common/portability.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace
{

bool isFolder(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

TEST(Portability, BasenameAndDirnameSplitAPath)
{
    const struct {
        const char *path;
        const char *base;
        const char *dir;
    } cases[] = {
        {"/dir/file.txt", "file.txt", "/dir"},
        {"dir/sub/file.txt", "file.txt", "dir/sub"},
        {"file.txt", "file.txt", "."},
        {"/", "/", "/"},
        {"/a", "a", "/"},
        {"a/", "a", "."},
        {"dir/sub/", "sub", "dir"},
        {"a//b", "b", "a"},
        {"", ".", "."},
        {nullptr, ".", "."},
    };
    for (const auto &c : cases) {
        const std::string label = c.path ? c.path : "(null)";
        EXPECT_STREQ(zorvportability::basename(c.path), c.base) << label;
        EXPECT_STREQ(zorvportability::dirname(c.path), c.dir) << label;
    }
    char path[] = "/x/y";
    zorvportability::dirname(path);
    zorvportability::basename(path);
    EXPECT_STREQ(path, "/x/y") << "the argument is left as it is";
}

TEST(Portability, MkdirpCreatesEveryMissingFolder)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    ASSERT_EQ(zorvportability::mkdir((root + "/a").c_str(), 0755), 0);

    EXPECT_EQ(zorvportability::mkdirp((root + "/a/b/c").c_str(), 0755), 0);
    EXPECT_TRUE(isFolder(root + "/a/b"));
    EXPECT_TRUE(isFolder(root + "/a/b/c"));

    EXPECT_EQ(zorvportability::mkdirp((root + "/x/y/").c_str(), 0755), 0) << "a trailing separator";
    EXPECT_TRUE(isFolder(root + "/x/y"));

    errno = 0;
    EXPECT_EQ(zorvportability::mkdirp((root + "/a/b").c_str(), 0755), -1) << "exists already";
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(zorvportability::mkdir((root + "/a").c_str(), 0755), -1);
    EXPECT_EQ(zorvportability::mkdirp(".", 0755), -1);
    EXPECT_EQ(zorvportability::mkdirp("/", 0755), -1);
    EXPECT_EQ(zorvportability::mkdirp(nullptr, 0755), -1);
}

TEST(Portability, GmtimeTakesSixtyFourBitTimes)
{
    struct tm out = {};
    const std::int64_t after2038 = 2214129600; // 2040-02-29 12:00:00 UTC
    ASSERT_EQ(zorvportability::gmtime_r(&after2038, &out), &out);
    EXPECT_EQ(out.tm_year, 140);
    EXPECT_EQ(out.tm_mon, 1);
    EXPECT_EQ(out.tm_mday, 29);
    EXPECT_EQ(out.tm_hour, 12);

    const std::int64_t tooLarge = INT64_MAX;
    EXPECT_EQ(zorvportability::gmtime_r(&tooLarge, &out), nullptr);
    EXPECT_EQ(zorvportability::gmtime_r(nullptr, &out), nullptr);
}

TEST(Portability, SetenvOverwritesOnlyWhenAsked)
{
    const char *name = "ZORVPORTABILITY_TEST_VARIABLE";
    ::unsetenv(name);
    EXPECT_EQ(zorvportability::setenv(name, "one", 0), 0);
    EXPECT_STREQ(std::getenv(name), "one");
    EXPECT_EQ(zorvportability::setenv(name, "two", 0), 0);
    EXPECT_STREQ(std::getenv(name), "one");
    EXPECT_EQ(zorvportability::setenv(name, "three", 1), 0);
    EXPECT_STREQ(std::getenv(name), "three");
    EXPECT_NE(zorvportability::setenv("", "x", 1), 0);
    EXPECT_NE(zorvportability::setenv(nullptr, "x", 1), 0);
    ::unsetenv(name);
}

TEST(Portability, SmallServices)
{
    const struct {
        int c;
        bool digit;
    } cases[] = {{'0', true}, {'9', true},  {'a', false},  {0xB0, false},
                 {-1, false}, {256, false}, {0x130, false}};
    for (const auto &c : cases)
        EXPECT_EQ(zorvportability::isdigit(c.c) != 0, c.digit) << c.c;

    EXPECT_EQ(zorvportability::sleep(0), 0u);
    EXPECT_EQ(zorvportability::usleep(999), 0);
    EXPECT_EQ(zorvportability::isatty(-1), 0);
}
