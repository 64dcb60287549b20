/*
 * Checks which of four configuration files supplies the graphs when some are absent or hold no
 * graph. Each row of a table says what lies in each place and which place should win. The test
 * writes those files into a fresh temporary tree, runs the search and recognises the winner by the
 * title it wrote there. Place numbers tie everything together: they index the row, the titles and
 * the candidate list alike.
 */
#include "processing/main/graphconfigsearch.h"

#include "processing/core/graphconfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// The four places, in the order in which they are searched.
enum place_t { UserDevice, AppDevice, UserGeneral, AppGeneral, NoPlace };
const char *const PlaceTitles[] = {"user device", "app device", "user general", "app general"};

// What a place holds in one case.
enum content_t { Absent, OneGraph, NoGraph };

struct searchCase_t {
    const char *name;
    // Indexed by place_t, so the entries must keep the order of that enum. NoPlace is 4, one past
    // the end, and may only appear as winner.
    content_t places[4];
    place_t winner;
};

const searchCase_t SearchCases[] = {
    {"AllFourTheUsersDeviceFileWins", {OneGraph, OneGraph, OneGraph, OneGraph}, UserDevice},
    {"DeviceFileOfTheAppWinsOverTheUsersGeneralFile", {Absent, OneGraph, OneGraph, OneGraph}, AppDevice},
    {"UsersGeneralFileWinsOverTheAppsGeneralFile", {Absent, Absent, OneGraph, OneGraph}, UserGeneral},
    {"OnlyTheShippedGeneralFile", {Absent, Absent, Absent, OneGraph}, AppGeneral},
    {"FilesWithoutGraphsCountAsMissing", {NoGraph, NoGraph, NoGraph, OneGraph}, AppGeneral},
    {"EmptyUserDeviceFileFallsBackToTheShippedOne", {NoGraph, OneGraph, OneGraph, Absent}, AppDevice},
    {"NoFileAnywhere", {Absent, Absent, Absent, Absent}, NoPlace},
    {"OnlyEmptyFiles", {NoGraph, NoGraph, NoGraph, NoGraph}, NoPlace},
};

class graphConfigSearchTest_t : public testing::TestWithParam<searchCase_t>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Opening a file for writing does not create its folder, so both must exist before the
        // test writes into them.
        ASSERT_TRUE(QDir().mkpath(userDir()));
        ASSERT_TRUE(QDir().mkpath(appDir()));
    }

    QString userDir() const { return m_dir.path() + QStringLiteral("/user/"); }
    QString appDir() const { return m_dir.path() + QStringLiteral("/app/"); }

    QTemporaryDir m_dir;
};

void writeFile(const QString &path, const QByteArray &text)
{
    // The file is closed and flushed when it goes out of scope, so the text is on disk before the
    // search reads it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST_P(graphConfigSearchTest_t, FirstFileWithAGraphWins)
{
    const searchCase_t &c = GetParam();
    const graphConfigSearch_t search(userDir(), appDir());
    const QStringList files = search.candidates(QStringLiteral("yorra"));
    // Stops here on a mismatch, because the loop below uses the position in this list as the place
    // number.
    ASSERT_EQ(files, QStringList({userDir() + "yorragraphs.cfg", appDir() + "yorragraphs.cfg",
                                  userDir() + "graphs.cfg", appDir() + "graphs.cfg"}));
    for (int place = 0; place < 4; ++place) {
        if (c.places[place] == OneGraph)
            writeFile(files[place],
                      QByteArray("graph_0_type='time_data'\ngraph_0_title='") + PlaceTitles[place] + "'\n");
        else if (c.places[place] == NoGraph)
            writeFile(files[place], "# no graphs here\nother_key='1'\n");
    }

    const QList<corvel::graphConfig_t *> configs = search.read(QStringLiteral("yorra"));
    // Takes ownership of the returned objects at once, so they are freed even when an assertion
    // leaves the test early.
    std::vector<std::unique_ptr<corvel::graphConfig_t>> owned(configs.begin(), configs.end());
    // Must come before the title check, since NoPlace has no entry in PlaceTitles.
    if (c.winner == NoPlace) {
        EXPECT_TRUE(owned.empty());
        return;
    }
    // Exactly one also shows that files are not merged: with a graph in all four places, the
    // result is still one, titled "user device".
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]->title.toStdString(), PlaceTitles[c.winner]);
}

INSTANTIATE_TEST_SUITE_P(Places, graphConfigSearchTest_t, testing::ValuesIn(SearchCases),
                         [](const testing::TestParamInfo<searchCase_t> &info) { return info.param.name; });
