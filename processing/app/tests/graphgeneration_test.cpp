/*
 * Checks how graphs are generated from output files. Pages are registered with a session, which
 * reads the files in reader threads, passes on messages and percents as signals and ends with
 * finished; the fixture collates these signals in lists. The finished pictures are compared with
 * the same graphs painted directly from the same context. The order of a run is files and times in
 * the context, then pages, session, addUi and start, after which the event loop must run for
 * results to arrive. A reader thread and the progress dialog are also tested on their own.
 */
#include "processing/app/graphdisplaygui.h"
#include "processing/app/graphgenerationprogressdialog.h"
#include "processing/app/graphgenerationsession.h"
#include "processing/app/graphgenerationthread.h"
#include "processing/app/tests/graphtesthelpers.h"
#include "processing/core/graphconfigset.h"
#include "processing/core/outputtypes.h"
#include "processing/core/scatterplotconfig.h"
#include "processing/gui/graphcontext.h"

#include "devicelink/helpers/paths.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace
{

using corvel::graphContext_t;
using corvel::graphDisplayGui_t;
using corvel::graphGenerationSession_t;
using corvel::graphGenerationThread_t;

// Ends with a slash because file names are appended directly.
const QString GoldenDir = QStringLiteral(QUELT_SOURCE_DIR "/processing/core/tests/golden/");
// Generation waits for reader threads; this bounds a hang, it times nothing.
const int GenerationTimeoutMs = 120000;

// A generation session with its pages, the messages it sent and the percents
// it reported.
class graphGenerationTest : public ::testing::Test
{
protected:
    // The time window spans five seconds. Tests that compare the pictures of longer files raise
    // endTime, for instance to 1700003000 for 3000 seconds.
    graphGenerationTest()
    {
        context.inputFile = QStringLiteral("/runs/day1.log");
        context.startTime = 1700000000;
        context.endTime = 1700000005;
    }

    // The lambdas have no receiver object, so they run directly in the thread that emits. The
    // lists have no lock and rely on the session emitting in the test's thread.
    void newSession()
    {
        session = std::make_unique<graphGenerationSession_t>(&context);
        QObject::connect(session.get(), &graphGenerationSession_t::message,
                         [this](const QString &text) { messages.append(text); });
        QObject::connect(session.get(), &graphGenerationSession_t::percentDone,
                         [this](const QString &type, double percent) {
                             percents.append({type, percent});
                         });
    }

    // The page gets a clone, so config may be a temporary or be deleted afterwards. The returned
    // pointer belongs to pages and stays valid as the vector grows, since only the unique_ptrs
    // move.
    graphDisplayGui_t *addPage(const corvel::graphConfig_t &config)
    {
        pages.push_back(std::make_unique<graphDisplayGui_t>(&context, config.clone()));
        return pages.back().get();
    }

    // Registers every page, starts and waits for the end of the run.
    bool generate()
    {
        // A test that made its own session keeps it. Pages it has registered already are refused
        // by addUi, and that result is ignored here.
        if (!session)
            newSession();
        for (const auto &page : pages)
            session->addUi(page.get());
        // The spy must exist before start(): with nothing to read, start() emits finished during
        // the call and returns false. That counts as a proper end too, as long as the signal came
        // exactly once.
        QSignalSpy finished(session.get(), &graphGenerationSession_t::finished);
        if (!session->start())
            return finished.count() == 1;
        return finished.wait(GenerationTimeoutMs) && finished.count() == 1;
    }

    // Readers are children of the session and go away through deferred deletion. Sending those
    // events by hand carries them out now, so what is counted are readers nobody has scheduled for
    // deletion.
    int threadsLeft() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return session->findChildren<graphGenerationThread_t *>().size();
    }

    // Call it after the run has ended, because it reads the pixmaps as they are at that moment.
    // The expected image is painted anew from each page's own configuration.
    void expectDirectImages()
    {
        for (const auto &page : pages) {
            const QImage expected = corvel_test::paintDirectly(context, page->graphConfig());
            EXPECT_TRUE(corvel_test::sameImage(page->pixmap().toImage(), expected,
                                               quelt_common_qt::sanitizeForPath(page->title())))
                << page->title().toStdString();
        }
    }

    graphContext_t context;
    // Declared after context and before session, so that the pages outlive the session that was
    // given raw pointers to them, and context outlives both.
    std::vector<std::unique_ptr<graphDisplayGui_t>> pages;
    std::unique_ptr<graphGenerationSession_t> session;
    QStringList messages;
    QList<QPair<QString, double>> percents;
    QTemporaryDir dir;
};

TEST_F(graphGenerationTest, GoldenFilesGiveTheImagesThePaintersDrawDirectly)
{
    context.outputFiles.insert(corvel::OutputTypePvt, GoldenDir + "pvt.csv");
    context.outputFiles.insert(corvel::OutputTypeQc, GoldenDir + "qaqc.csv");
    context.outputFiles.insert(corvel::OutputTypeLBand, GoldenDir + "lband.csv");
    context.outputFiles.insert(corvel::OutputTypeSatellite, GoldenDir + "sat.csv");

    // The program's own graphs, plus one that mixes two files.
    const QList<corvel::graphConfig_t *> configs = corvel::graphConfigSet_t().read(
        QStringLiteral(QUELT_SOURCE_DIR "/resources/appdata/yorragraphs.cfg"));
    ASSERT_FALSE(configs.isEmpty());
    // read() returns raw pointers that this loop deletes; that is possible because addPage() keeps
    // only a clone.
    for (corvel::graphConfig_t *config : configs) {
        addPage(*config);
        delete config;
    }
    addPage(corvel_test::timeDataGraph(
        "Mixed", {{corvel::OutputTypePvt, "Delta Z"}, {corvel::OutputTypeQc, "QA/QC Latitude"}}));

    ASSERT_TRUE(generate());
    EXPECT_EQ(threadsLeft(), 0);
    for (const auto &page : pages)
        EXPECT_FALSE(page->pixmap().isNull()) << page->title().toStdString();
    expectDirectImages();
    // Every file was read to its end.
    for (const QString &type : context.outputFiles.keys()) {
        // The start value of -1 also catches a file that never reported a percent. Reports of all
        // files share one list, so the last one is picked by type.
        double last = -1;
        for (const auto &percent : percents)
            if (percent.first == type)
                last = percent.second;
        EXPECT_EQ(last, 100.0) << type.toStdString();
    }
}

TEST_F(graphGenerationTest, GraphsOfOneFileShareItsReader)
{
    const QString path = dir.filePath("run.csv");
    corvel_test::writeDeltaFile(path, 3000);
    context.outputFiles.insert(corvel::OutputTypePvt, path);
    // 3000 seconds after startTime, in step with the 3000 given to writeDeltaFile.
    context.endTime = 1700003000;
    addPage(corvel_test::timeDataGraph("East", {{corvel::OutputTypePvt, "Delta X"}}));
    addPage(corvel_test::timeDataGraph("North", {{corvel::OutputTypePvt, "Delta Y"}}));
    addPage(corvel::scatterPlotConfig_t());

    newSession();
    for (const auto &page : pages)
        ASSERT_TRUE(session->addUi(page.get()));
    // Three pages draw on one file, yet there is a single reader. Its parser collects the columns
    // of all of them as a set: Delta X and Delta Y, each once, with nothing further from the
    // scatter plot.
    const QList<graphGenerationThread_t *> threads = session->findChildren<graphGenerationThread_t *>();
    ASSERT_EQ(threads.size(), 1);
    EXPECT_EQ(threads.first()->parser().columnNames(), (QSet<QString>{"Delta X", "Delta Y"}));

    ASSERT_TRUE(generate());
    expectDirectImages();
}

TEST_F(graphGenerationTest, MissingFilesLeaveOutTheirCurves)
{
    // Only PVT has a file, so the QA/QC curve is dropped while the page is still drawn with its
    // other curve.
    context.outputFiles.insert(corvel::OutputTypePvt, GoldenDir + "pvt.csv");
    addPage(corvel_test::timeDataGraph(
        "Partly", {{corvel::OutputTypePvt, "Delta X"}, {corvel::OutputTypeQc, "QA/QC Latitude"}}));
    ASSERT_TRUE(generate());
    EXPECT_FALSE(pages.front()->pixmap().isNull());
    expectDirectImages();
}

TEST_F(graphGenerationTest, NothingToReadEndsAtOnce)
{
    // The context has a file, but of a type the page does not use. addUi still accepts the page;
    // it is start() that finds no reader to run.
    context.outputFiles.insert(corvel::OutputTypeLBand, GoldenDir + "lband.csv");
    addPage(corvel_test::timeDataGraph("Deltas", {{corvel::OutputTypePvt, "Delta X"}}));
    newSession();
    QSignalSpy finished(session.get(), &graphGenerationSession_t::finished);
    ASSERT_TRUE(session->addUi(pages.front().get()));
    EXPECT_FALSE(session->start());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(messages, QStringList{"No graphs to generate"});
    // Without a run the page gets no picture at all, unlike a run whose files turn out unreadable.
    EXPECT_TRUE(pages.front()->pixmap().isNull());
}

TEST_F(graphGenerationTest, RefusesRegisteringTwiceAndWhileRunning)
{
    const QString path = dir.filePath("run.csv");
    corvel_test::writeDeltaFile(path, 50000);
    context.outputFiles.insert(corvel::OutputTypePvt, path);
    graphDisplayGui_t *first =
        addPage(corvel_test::timeDataGraph("First", {{corvel::OutputTypePvt, "Delta X"}}));
    graphDisplayGui_t *second =
        addPage(corvel_test::timeDataGraph("Second", {{corvel::OutputTypePvt, "Delta Y"}}));

    newSession();
    ASSERT_TRUE(session->addUi(first));
    EXPECT_FALSE(session->addUi(first));
    // No events are processed between here and the refused calls, so no queued result can end the
    // run in between.
    ASSERT_TRUE(session->start());
    EXPECT_TRUE(session->isRunning());
    EXPECT_FALSE(session->addUi(second));
    EXPECT_FALSE(session->start());
    // Comparing the whole list fixes the order of the messages and rules out extra ones.
    EXPECT_EQ(messages, (QStringList{"Already generating graph for First",
                                     "Cannot add graph UI because generation is already running",
                                     "Cannot start graph generation because it is already running"}));

    // A spy created after start() is early enough, because finished arrives only once wait() runs
    // the event loop.
    QSignalSpy finished(session.get(), &graphGenerationSession_t::finished);
    ASSERT_TRUE(finished.wait(GenerationTimeoutMs));
    EXPECT_FALSE(session->isRunning());
    // A finished session has no reader left to start.
    messages.clear();
    EXPECT_FALSE(session->start());
    EXPECT_EQ(messages, QStringList{"No graphs to generate"});
}

TEST_F(graphGenerationTest, UnreadableFilesAreReportedAndTheOtherGraphsDrawn)
{
    const QString headerOnly = dir.filePath("header.csv");
    QFile header(headerOnly);
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    // Has the wanted column but no rows.
    header.write("Unix Time,UTC Time,QA/QC Latitude,\r\n");
    header.close();
    const QString noColumns = dir.filePath("nocolumns.csv");
    QFile other(noColumns);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // Has a row but not the SNR column that the L-Band page asks for.
    other.write("Unix Time,UTC Time,Something Else,\r\n1700000001,,1,\r\n");
    other.close();
    const QString missing = dir.filePath("missing.csv");
    context.outputFiles.insert(corvel::OutputTypePvt, missing);
    context.outputFiles.insert(corvel::OutputTypeQc, headerOnly);
    context.outputFiles.insert(corvel::OutputTypeLBand, noColumns);
    addPage(corvel_test::timeDataGraph("Deltas", {{corvel::OutputTypePvt, "Delta X"}}));
    addPage(corvel_test::timeDataGraph("QC", {{corvel::OutputTypeQc, "QA/QC Latitude"}}));
    addPage(corvel_test::timeDataGraph("L-Band", {{corvel::OutputTypeLBand, "SNR"}}));

    // All three readers end without data, and the session must still emit finished once, or
    // generate() returns false.
    ASSERT_TRUE(generate());
    // The part after the colon is the operating system's error text, here as Unix systems word it.
    EXPECT_TRUE(messages.contains(
        QStringLiteral("Failed to open %1: %2").arg(missing, QStringLiteral("No such file or directory"))))
        << messages.join('|').toStdString();
    EXPECT_TRUE(messages.contains("Failed to get column headers from " + noColumns));
    // Neither the missing file nor the header-only one reports progress.
    EXPECT_TRUE(percents.isEmpty());
    for (const auto &page : pages)
        EXPECT_FALSE(page->pixmap().isNull()) << page->title().toStdString();
    expectDirectImages();
}

// A file large enough that its reader is still busy when the test reacts to
// the first progress report.
class graphGenerationCancelTest : public graphGenerationTest
{
protected:
    void SetUp() override
    {
        path = dir.filePath("large.csv");
        corvel_test::writeDeltaFile(path, 100000);
        context.outputFiles.insert(corvel::OutputTypePvt, path);
        // 100000 seconds after startTime, so the window covers as many seconds as the count given
        // to writeDeltaFile.
        context.endTime = 1700100000;
        addPage(corvel_test::timeDataGraph("East", {{corvel::OutputTypePvt, "Delta X"}}));
        addPage(corvel::scatterPlotConfig_t());
        newSession();
        for (const auto &page : pages)
            session->addUi(page.get());
        // The readers exist once the pages are registered, so this connects before any of them
        // starts. The direct connection runs the lambda in the ending thread itself, which makes
        // the count right without an event loop, even while the session is being destroyed.
        for (graphGenerationThread_t *thread : session->findChildren<graphGenerationThread_t *>())
            QObject::connect(
                thread, &QThread::finished, thread, [this] { ++threadsEnded; }, Qt::DirectConnection);
    }

    // Returns at the first percent, with the reader at work. A failed assertion leaves only this
    // helper, not the calling test.
    void startAndWaitForProgress()
    {
        QSignalSpy progress(session.get(), &graphGenerationSession_t::percentDone);
        ASSERT_TRUE(session->start());
        ASSERT_TRUE(progress.wait(GenerationTimeoutMs));
    }

    QString path;
    // Raised in a reader thread and read in the test's thread, hence atomic.
    std::atomic<int> threadsEnded{0};
};

TEST_F(graphGenerationCancelTest, CancellingShowsPartialGraphsAndLeavesNoThread)
{
    startAndWaitForProgress();
    QSignalSpy finished(session.get(), &graphGenerationSession_t::finished);
    // Cancelling does not end the run within the call; finished still has to be awaited.
    session->cancel();
    ASSERT_TRUE(finished.wait(GenerationTimeoutMs));

    EXPECT_EQ(finished.count(), 1);
    // Both pages use the same file, so there is one reader to end.
    EXPECT_EQ(threadsEnded, 1);
    EXPECT_EQ(threadsLeft(), 0);
    EXPECT_FALSE(session->isRunning());
    EXPECT_TRUE(messages.contains("Graph generation for PVT cancelled")) << messages.join('|').toStdString();
    EXPECT_TRUE(messages.contains("Graph generation cancelled"));
    ASSERT_FALSE(percents.isEmpty());
    // A last percent below 100 shows that reading stopped early. This needs a file large enough
    // not to be done before the cancel.
    EXPECT_LT(percents.last().second, 100.0);
    for (const auto &page : pages)
        EXPECT_FALSE(page->pixmap().isNull());
}

TEST_F(graphGenerationCancelTest, DestroyingARunningSessionWaitsForItsReaders)
{
    startAndWaitForProgress();
    QSignalSpy finished(session.get(), &graphGenerationSession_t::finished);
    // The destructor must block until the reader has ended: no events run between this line and
    // the count below, so a reader still at work would leave it at 0. finished must stay silent.
    session.reset();
    EXPECT_EQ(threadsEnded, 1);
    EXPECT_EQ(finished.count(), 0);
    // Nothing left behind fires later.
    QCoreApplication::processEvents();
    // Sent explicitly because processEvents() leaves deferred deletions out when no event loop is
    // running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(graphGenerationCancelTest, WaitingWithoutCancellingReadsEverything)
{
    ASSERT_TRUE(session->start());
    // The GUI thread takes no batches while it waits: the reader must not
    // wait for it in turn.
    session->waitForFinished();
    EXPECT_EQ(threadsEnded, 1);

    // The reader has ended, but its batches are still queued. finished comes only after the event
    // loop has delivered them, so this spy is in time and the pictures are complete.
    QSignalSpy finished(session.get(), &graphGenerationSession_t::finished);
    ASSERT_TRUE(finished.wait(GenerationTimeoutMs));
    EXPECT_FALSE(messages.contains("Graph generation cancelled"));
    expectDirectImages();
}

TEST_F(graphGenerationCancelTest, ProgressIsReportedInWholePercentSteps)
{
    QSignalSpy finished(session.get(), &graphGenerationSession_t::finished);
    ASSERT_TRUE(session->start());
    ASSERT_TRUE(finished.wait(GenerationTimeoutMs));
    ASSERT_FALSE(percents.isEmpty());
    // Whole steps from 0 to 100 make 101 reports, and the bound leaves room for one more. With one
    // file in the run, all entries belong to the same type and can be compared in sequence.
    EXPECT_LE(percents.size(), 102);
    for (int i = 1; i < percents.size(); ++i)
        EXPECT_GT(percents[i].second, percents[i - 1].second);
    EXPECT_EQ(percents.last(), (QPair<QString, double>{"PVT", 100.0}));
}

// The reader cuts the file into lines itself: a line longer than any piece
// it reads at once and a last line without a line end arrive whole, in
// order, and the last percent is 100.
TEST(graphGenerationThread, ReadsLongLinesAndALastLineWithoutLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Unix Time,Pad,Delta X,\r\n");
    file.write("1700000000," + QByteArray(700000, 'a') + ",1.5,\r\n");
    // The empty line after this row must not produce data, or the count of three would be
    // exceeded.
    file.write("1700000001,b,2.5,\r\n\r\n");
    file.write("1700000002,c,-3.25");
    file.close();

    graphGenerationThread_t thread;
    // Type, path and columns are set before start(), since the reader works from them in its own
    // thread.
    thread.setInputType(corvel::OutputTypePvt);
    thread.setInputPath(path);
    thread.parser().setColumnNames({QStringLiteral("Delta X")});
    QSignalSpy data(&thread, &graphGenerationThread_t::columnData);
    QSignalSpy percents(&thread, &graphGenerationThread_t::percentDone);
    thread.start();
    // Both conditions are needed: the thread may have ended while rows are still on their way to
    // the spy.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return thread.isFinished() && data.count() == 3; }, GenerationTimeoutMs));
    // Lets late signals in, so that a surplus row would show in the count.
    QCoreApplication::processEvents();
    ASSERT_EQ(data.count(), 3);
    const double times[] = {1700000000, 1700000001, 1700000002};
    const double values[] = {1.5, 2.5, -3.25};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(data[i][1].toDouble(), times[i]);
        double value = 0;
        // Index 2 is Delta X, counted from 0 in the header, not among the requested columns. The
        // values are exact in binary, so they can be compared with EXPECT_EQ.
        EXPECT_TRUE(data[i][2].value<corvel::csvData_t>().getValue(2, value));
        EXPECT_EQ(value, values[i]);
    }
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(percents.last()[0].toDouble(), 100.0);
}

TEST(graphGenerationProgressDialog, ShowsOneRowPerTypeWithItsPercent)
{
    corvel::graphGenerationProgressDialog_t dialog;
    EXPECT_EQ(dialog.windowTitle(), "Graph Generation");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->headerItem()->text(0), "Source");
    EXPECT_EQ(tree->headerItem()->text(1), "Complete");
    EXPECT_EQ(tree->headerItem()->text(2), "Percent");

    // The bar cuts the percent down to a whole number while the text rounds to two decimals. So
    // 99.999 gives a bar of 99 beside "100.00%", and only a true 100 fills the bar.
    const struct {
        const char *type;
        double percent;
        int bar;
        const char *text;
    } steps[] = {{"PVT", 37.5, 37, "37.50%"},
                 {"QA/QC", 0.004, 0, "0.00%"},
                 {"PVT", 99.999, 99, "100.00%"},
                 {"PVT", 100, 100, "100.00%"}};
    for (const auto &step : steps) {
        dialog.setPercentDone(step.type, step.percent);
        // value(0) yields null for an empty list, so a missing row fails the assertion instead of
        // crashing.
        QTreeWidgetItem *row = tree->findItems(step.type, Qt::MatchExactly).value(0);
        ASSERT_NE(row, nullptr);
        auto *bar = qobject_cast<QProgressBar *>(tree->itemWidget(row, 1));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->value(), step.bar) << step.type << " " << step.percent;
        EXPECT_FALSE(bar->isTextVisible());
        EXPECT_EQ(row->text(2), step.text);
    }
    // PVT was reported three times and still has one row: the first report adds it, later ones
    // update it.
    EXPECT_EQ(tree->topLevelItemCount(), 2);

    dialog.clear();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    // A type seen before clear() must get a fresh row, so nothing kept from the removed rows may
    // be used.
    dialog.setPercentDone("PVT", 1);
    EXPECT_EQ(tree->topLevelItemCount(), 1);
}

TEST(graphGenerationProgressDialog, CancelHidesTheDialogAndCancels)
{
    corvel::graphGenerationProgressDialog_t dialog;
    QSignalSpy cancelled(&dialog, &corvel::graphGenerationProgressDialog_t::cancelled);
    dialog.show();
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    // One click must do both: emit cancelled exactly once and hide the dialog.
    buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
