// Runs from an installed tree (copied beside the installed program by
// installed-road.cmake): the libraries, plug-ins, help pages and shipped
// graph configurations all come from the prefix, and no QUELT_* variable
// points anywhere.

#include "processing/app/context.h"
#include "processing/app/dlggraphs.h"
#include "processing/core/outputtypes.h"
#include "processing/gui/outputselectwidget.h"
#include "processing/main/tests/trevanrun.h"
#include "processing/main/trevandisplaygui.h"
#include "processing/main/trevanmainwindow.h"
#include "tools/sample-recording/samplerecording.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>

using namespace trevan_test;

namespace
{

class installedRoadTest_t : public trevanRun_t
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, so the changes to the environment below are made on top of
        // its own.
        trevanRun_t::SetUp();
        // The user's folders follow from HOME, as for any user.
        m_env.unset("QUELT_USERDATA_PATH");
        m_env.unset("QUELT_APPDATA_PATH");
        // Points HOME into the test's own folder, which keeps the real user's files out of the
        // run. XDG_DATA_HOME is removed as well because Qt prefers it to HOME when it looks for
        // the data folder on Unix desktops.
        m_env.set("HOME", path(QStringLiteral("home")));
        m_env.unset("XDG_DATA_HOME");
    }
};

} // namespace

TEST_F(installedRoadTest_t, ARecordingBecomesCsvFilesAReportAndSavedGraphs)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(programFolder.exists(QStringLiteral("Trevan")))
        << "run this test beside an installed Trevan: " << programFolder.path().toStdString();

    const QString input = path(QStringLiteral("run.cyrrel"));
    cyrrel_sample::sampleConfig_t config;
    // A short recording keeps the run small; the line count of the CSV file is later checked
    // against the summary that the writer fills in.
    config.epochs = 60;
    cyrrel_sample::sampleSummary_t summary;
    ASSERT_TRUE(
        cyrrel_sample::sampleRecording_t(config).write(QFile::encodeName(input).toStdString(), summary));

    openWindow();
    chooseInput(input);
    auto *outputs = m_window->findChild<corvel::outputSelectWidget_t *>(QStringLiteral("outputSelector"));
    ASSERT_NE(outputs, nullptr);
    ASSERT_FALSE(outputs->allTypes().isEmpty()) << "the installed device plug-in did not load";
    // Every type is switched on so that one run yields both run.csv and run.stat, which are
    // checked below.
    outputs->setEnabledTypes(outputs->allTypes());
    pressProcessData();

    corvel::dlgGraphs_t *graphs = nullptr;
    // The condition stores the window it finds in graphs, so the pointer is set once the wait
    // succeeds.
    ASSERT_TRUE(waitFor([&graphs]() { return (graphs = visibleWindow<corvel::dlgGraphs_t>()); }))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    // The window can be visible before its graphs are done, so this second wait comes before the
    // results are examined. The processing message is then expected to be there already and is
    // checked without waiting.
    ASSERT_TRUE(waitForMessage(QStringLiteral("Graph generation finished")));
    EXPECT_TRUE(m_messages.contains(QStringLiteral("Processing complete")));
    // One line more than the epochs in the summary: 60 epochs make 61 lines.
    EXPECT_EQ(readLines(path(QStringLiteral("run.csv"))).size(), 1 + int(summary.epochs));
    EXPECT_FALSE(readLines(path(QStringLiteral("run.stat"))).isEmpty());

    auto *display = graphs->findChild<trevanDisplayGui_t *>();
    ASSERT_NE(display, nullptr);
    // The number of entries in the view list is also the number of image files expected after
    // saving. Zero has to be ruled out, or the wait for images would succeed at once with nothing
    // saved.
    const int pages = display->findChild<QComboBox *>(QStringLiteral("viewCombo"))->count();
    ASSERT_GT(pages, 0) << "the installed graph configuration was not found";
    button(display, QStringLiteral("Save All Graphs"))->click();
    // Lists the folder anew on each call, so the wait below sees files as they appear.
    const auto images = [this]() {
        return QDir(m_dir.path()).entryList(QStringList{QStringLiteral("run_*.plot.png")}, QDir::Files);
    };
    // The count must match exactly: with 5 pages, a sixth matching file would make the wait fail
    // just as a missing one would.
    ASSERT_TRUE(waitFor([&]() { return images().size() == pages; }))
        << images().join(QLatin1Char(' ')).toStdString();
    // A file name alone proves little, so each image is loaded; QImage is null when the content
    // cannot be decoded.
    for (const QString &name : images())
        EXPECT_FALSE(QImage(path(name)).isNull()) << name.toStdString();
    button(display, QStringLiteral("Done"))->click();
}
