/*
 * Checks how the data and plugin directories follow environment variables, how path text is tidied
 * and how a directory is tested for writing. A scoped guard sets a variable and puts the old state
 * back when its block ends. The inner blocks keep two guards for one variable from overlapping.
 */
#include "devicelink/helpers/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

// Sets an environment variable for one test and restores it afterwards.
class envGuard_t
{
public:
    envGuard_t(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name))
    {
        // qgetenv returns an empty array for both an unset and an empty variable, so this flag
        // tells them apart. It must be read before qputenv sets the variable.
        m_had = qEnvironmentVariableIsSet(name);
        qputenv(name, value);
    }
    ~envGuard_t()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

} // namespace

TEST(Paths, DataPathFollowsEnvironment)
{
    {
        envGuard_t env("QUELT_DATA_PATH", "");
        EXPECT_EQ(getDataPath(), "/tmp");
        EXPECT_EQ(getDataPath("almanac"), "/tmp/almanac");
    }
    {
        envGuard_t env("QUELT_DATA_PATH", "/data/q/");
        EXPECT_EQ(getDataPath(), "/data/q/");
        EXPECT_EQ(getDataPath("almanac"), "/data/q/almanac");
    }
}

TEST(Paths, NormalizeAndSanitize)
{
    EXPECT_EQ(checkTrailingSlash("/a/b"), "/a/b/");
    EXPECT_EQ(checkTrailingSlash("/a/b/"), "/a/b/");
    EXPECT_EQ(normalizePath("/home/user/data"), "/home/user/data/");
    EXPECT_EQ(normalizePath(QDir::toNativeSeparators("/x/y")), "/x/y/");
    // Each replaced character becomes one underscore, so the colon and space after "Error" give
    // two.
    EXPECT_EQ(sanitizeForPath("Horizontal Error: a/b\\c*d?e\"f<g>h|i"),
              "Horizontal_Error__a_b_c_d_e_f_g_h_i");
    EXPECT_EQ(sanitizeForPath(QString::fromLatin1("H\xF6he 5\xB0")), QString::fromLatin1("H\xF6he_5\xB0"));
}

TEST(Paths, PluginPathname)
{
    {
        envGuard_t env("OSTRAND_PLUGIN_PATH", "/opt/plugins");
        EXPECT_EQ(pluginPathname("quelt-remote-device-x"), "/opt/plugins/quelt-remote-device-x.so");
    }
    // With an empty variable the path falls back to plugin/ beside the executable.
    envGuard_t env("OSTRAND_PLUGIN_PATH", "");
    const QString path = pluginPathname("quelt-remote-device-x");
    EXPECT_TRUE(path.startsWith(QCoreApplication::applicationDirPath() + "/plugin/")) << qPrintable(path);
    EXPECT_TRUE(path.endsWith("/quelt-remote-device-x.so")) << qPrintable(path);
}

TEST(Paths, DirectoryWritable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(isDirectoryWritable(dir.path()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "the probe file must be removed";
    EXPECT_FALSE(isDirectoryWritable(dir.path() + "/missing"));
}
