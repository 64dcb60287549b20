#include "processing/app/context.h"

#include "devicelink/satellites/corrsat.h"
#include "processing/app/tests/testhelpers.h"
#include "processing/gui/devicepositionsettingswidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using corvel::context_t;

namespace
{

const char *const AppDataVariable = "QUELT_APPDATA_PATH";
const char *const UserDataVariable = "QUELT_USERDATA_PATH";

// Runs every context inside a temporary folder: the per-user data folder is
// redirected into it, so that no test touches the real ~/.local/share, and
// the environment is put back afterwards.
class contextTest_t : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_env.unset(AppDataVariable);
        m_env.unset(UserDataVariable);
        m_env.set("XDG_DATA_HOME", path("xdg-data"));
    }

    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // Where the folders go without overrides: the shipped data in the share/
    // folder beside the program's folder, as installed and as built.
    QString defaultAppData() const
    {
        return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                               QStringLiteral("/../share/Quelt/Trevan")) +
               QLatin1Char('/');
    }
    QString defaultUserData() const { return path("xdg-data/Quelt/Trevan/"); }

    QTemporaryDir m_dir;
    corvel_test::scopedEnv_t m_env;
};

enum overrideKind_t { Unset, Empty, Plain, TrailingSlash };

struct folderCase_t {
    const char *variable;
    overrideKind_t kind;
};

std::string caseName(const testing::TestParamInfo<folderCase_t> &info)
{
    static const char *const kinds[] = {"Unset", "Empty", "Plain", "TrailingSlash"};
    return std::string(info.param.variable == AppDataVariable ? "AppData" : "UserData") +
           kinds[info.param.kind];
}

class contextFolderTest_t : public contextTest_t, public testing::WithParamInterface<folderCase_t>
{
};

} // namespace

TEST_P(contextFolderTest_t, FolderFollowsTheEnvironment)
{
    const folderCase_t c = GetParam();
    const QString chosen = path("chosen");
    QString expected = c.variable == AppDataVariable ? defaultAppData() : defaultUserData();
    switch (c.kind) {
    case Unset:
        break;
    case Empty:
        // An empty override counts as unset; it must not become "/".
        m_env.set(c.variable, QString(""));
        break;
    case Plain:
        m_env.set(c.variable, chosen);
        expected = chosen + QLatin1Char('/');
        break;
    case TrailingSlash:
        m_env.set(c.variable, chosen + QLatin1Char('/'));
        expected = chosen + QLatin1Char('/');
        break;
    }

    const context_t context(quelt_common_qt::procAppTrevan, "resource/Trevan", "3.0.1");
    const QString &folder = c.variable == AppDataVariable ? context.appDataDir() : context.userDataDir();
    EXPECT_EQ(folder.toStdString(), expected.toStdString());
    // Only the user's folder is created; the shipped one is only read.
    EXPECT_TRUE(QDir(context.userDataDir()).exists());
    // The other folder keeps its default.
    const QString &other = c.variable == AppDataVariable ? context.userDataDir() : context.appDataDir();
    EXPECT_EQ(other, c.variable == AppDataVariable ? defaultUserData() : defaultAppData());
    EXPECT_TRUE(context.warnings().isEmpty()) << context.warnings().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Overrides, contextFolderTest_t,
    testing::Values(folderCase_t{AppDataVariable, Unset}, folderCase_t{AppDataVariable, Empty},
                    folderCase_t{AppDataVariable, Plain}, folderCase_t{AppDataVariable, TrailingSlash},
                    folderCase_t{UserDataVariable, Unset}, folderCase_t{UserDataVariable, Empty},
                    folderCase_t{UserDataVariable, Plain}, folderCase_t{UserDataVariable, TrailingSlash}),
    caseName);

TEST_F(contextTest_t, NamesTheApplicationByType)
{
    const struct {
        int type;
        const char *name;
    } cases[] = {{0, "Trevan"}, {1, "Trevan"}, {2, "Saltrim Offline"}, {3, "Trevan"}};
    for (const auto &c : cases) {
        const context_t context(quelt_common_qt::procAppType_t(c.type), "resource/Trevan", "3.0.1");
        EXPECT_EQ(context.appName().toStdString(), c.name) << "type " << c.type;
        EXPECT_EQ(context.appType(), c.type);
        EXPECT_EQ(QCoreApplication::applicationName().toStdString(), c.name);
        EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Quelt"));
    }
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontShowIconsInMenus));
}

TEST_F(contextTest_t, FilesAndResourceFoldersAreJoinedWithoutSeparators)
{
    m_env.set(UserDataVariable, path("user"));
    const context_t context(quelt_common_qt::procAppTrevan, "resource/Trevan", "3.0.1");
    EXPECT_EQ(context.version(), QStringLiteral("3.0.1"));
    EXPECT_EQ(context.currentSettingsFile(), path("user/setting.ini"));
    const QString resources = QCoreApplication::applicationDirPath() + QStringLiteral("/resource/Trevan/");
    EXPECT_EQ(context.resourceDir(), resources);
    EXPECT_EQ(context.soundsDir(), resources + QStringLiteral("sounds/"));
    EXPECT_EQ(context.soundFilePath(QStringLiteral("alarm.wav")),
              resources + QStringLiteral("sounds/alarm.wav"));
    EXPECT_EQ(context_t::defaultAppName, QStringLiteral("CorvelUI"));
}

TEST_F(contextTest_t, FolderThatCannotBeCreatedIsKeptAsAWarning)
{
    // A regular file where a parent folder should be: no user, root
    // included, can create the folder below it.
    QFile blocker(path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString appData = path("blocker/appdata/");
    const QString userData = path("blocker/userdata/");
    m_env.set(AppDataVariable, appData);
    m_env.set(UserDataVariable, userData);

    const context_t context(quelt_common_qt::procAppTrevan, "resource/Trevan", "3.0.1");
    EXPECT_EQ(context.appDataDir(), appData);
    EXPECT_EQ(context.userDataDir(), userData);
    // The application data folder is only read: a missing one is no problem.
    ASSERT_EQ(context.warnings().size(), 1);
    EXPECT_TRUE(context.warnings()[0].contains(QStringLiteral("Could not create user's data directory")));
    EXPECT_TRUE(context.warnings()[0].contains(userData));
}

TEST_F(contextTest_t, DataFilesOfTheAppDataFolderAreUsedWhenPresent)
{
    m_env.set(AppDataVariable, path("appdata"));
    ASSERT_TRUE(QDir().mkpath(path("appdata")));
    QFile satdefs(path("appdata/SATDEFS"));
    ASSERT_TRUE(satdefs.open(QIODevice::WriteOnly));
    satdefs.write("id='context-test'\n"
                  "satellite_0_type='sbas'\nsatellite_0_name='S1'\n"
                  "satellite_0_longitude='-5.0'\nsatellite_0_id='123'\n");
    satdefs.close();
    QFile stations(path("appdata/default.stations"));
    ASSERT_TRUE(stations.open(QIODevice::WriteOnly));
    stations.write("-91.25000000,-30.50000000,12.3000,Quay 4\n");
    stations.close();
    m_env.set(UserDataVariable, path("user"));

    const context_t context(quelt_common_qt::procAppTrevan, "resource/Trevan", "3.0.1");
    EXPECT_EQ(quelt_common_qt::corrSatSet_t::instance().configId(), "context-test");
    EXPECT_EQ(quelt_common_qt::corrSatSet_t::instance().sbasSats().size(), 1u);
    // The user's stations are written to the user data folder; until there
    // are any, the shipped ones are offered.
    EXPECT_EQ(corvel::devicePositionSettingsWidget_t::defaultStationsFile(), path("user/default.stations"));
    EXPECT_EQ(corvel::devicePositionSettingsWidget_t::sharedStationsFile(), path("appdata/default.stations"));
    {
        corvel::devicePositionSettingsWidget_t position;
        auto *combo = position.findChild<QComboBox *>(QStringLiteral("stationCombo"));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 1);
        // A read-only shared folder does not matter: saving writes the user's file.
        combo->setEditText(QStringLiteral("Quay 5"));
        position.findChild<QPushButton *>(QStringLiteral("saveStationButton"))->click();
    }
    EXPECT_TRUE(QFile::exists(path("user/default.stations")));
    ASSERT_TRUE(stations.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stations.write("-91.25000000,-30.50000000,12.3000,Shipped A\n");
    stations.close();
    // From now on the user's own file is the one read.
    corvel::devicePositionSettingsWidget_t position;
    auto *combo = position.findChild<QComboBox *>(QStringLiteral("stationCombo"));
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Quay 4"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Quay 5"));
}

TEST_F(contextTest_t, ProgramStartsWithoutTheOptionalDataFiles)
{
    // Neither SATDEFS nor default.stations: nothing is reported and a
    // position entry starts with an empty station list.
    m_env.set(AppDataVariable, path("appdata"));
    const context_t context(quelt_common_qt::procAppTrevan, "resource/Trevan", "3.0.1");
    EXPECT_TRUE(context.warnings().isEmpty());
    EXPECT_EQ(corvel::devicePositionSettingsWidget_t::sharedStationsFile(), path("appdata/default.stations"));
    corvel::devicePositionSettingsWidget_t position;
    EXPECT_EQ(position.findChild<QComboBox *>(QStringLiteral("stationCombo"))->count(), 0);
}
