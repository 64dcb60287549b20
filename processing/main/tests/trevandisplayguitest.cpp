/*
 * Drives the graphs widget as a user would, through its buttons, its title list and the file
 * dialog, and checks what it reports, shows and writes. The fixture lays out one processing run in
 * a temporary folder; a test writes a graph configuration where it needs one, hands the graph
 * context to the widget and follows progress through a spy on the message signal. Generation and
 * saving go on in the event loop after the starting call has returned, so results are waited for.
 * A modal dialog blocks the call that opens it, so its answer is queued beforehand.
 */
#include "processing/main/trevandisplaygui.h"

#include "processing/app/context.h"
#include "processing/app/dlggraphs.h"
#include "processing/app/graphdisplaygui.h"
#include "processing/app/graphgenerationprogressdialog.h"
#include "processing/app/graphgenerationsession.h"
#include "processing/app/graphsavedialog.h"
#include "processing/app/tests/testhelpers.h"
#include "processing/gui/graphcontext.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Two graphs of the PVT output, one that also reads QA/QC, and one of the
// Satellite output only.
const QByteArray GraphsFile = "graph_0_type='time_data'\n"
                              "graph_0_title='Horizontal Error'\n"
                              "graph_0_set_0_source='PVT'\n"
                              "graph_0_set_0_column='Delta XY'\n"
                              "graph_0_set_1_source='QA/QC'\n"
                              "graph_0_set_1_column='Unit Variance'\n"
                              "graph_1_type='scatter_plot'\n"
                              "graph_1_title='Position: Scatter'\n"
                              "graph_2_type='time_data'\n"
                              "graph_2_title='Satellite Elevation'\n"
                              "graph_2_set_0_source='Satellite'\n"
                              "graph_2_set_0_column='Elevation'\n";

// Three rows one second apart, whose times are the start and end times set in SetUp. Delta XY is
// the length of the two deltas before it: for 0.10 and 0.20 the root of 0.05, rounded to 0.22.
const QByteArray PvtFile = "Unix Time,UTC Time,Delta X,Delta Y,Delta XY,\n"
                           "1700000000.000,11/14/2023 22:13:20.000,0.10,0.20,0.22,\n"
                           "1700000001.000,11/14/2023 22:13:21.000,-0.30,0.10,0.32,\n"
                           "1700000002.000,11/14/2023 22:13:22.000,0.05,-0.40,0.40,\n";

// One processing run in a temporary folder: the data folders of the
// context, the input file and its PVT output.
class displayGuiTest_t : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_env.set("QUELT_APPDATA_PATH", path("appdata"));
        m_env.set("QUELT_USERDATA_PATH", path("userdata"));
        // The shipped folder exists before the program starts; it only reads it.
        ASSERT_TRUE(QDir().mkpath(path("appdata")));
        // Built only after both variables point into the temporary folder. The tests then ask this
        // context for its data folders when they place a configuration.
        m_context =
            std::make_unique<corvel::context_t>(quelt_common_qt::procAppTrevan, "resource/Trevan", "3.0.1");
        ASSERT_TRUE(QDir().mkpath(path("run")));

        // The name has two dots, while the image names expected further down start with plain
        // "day1_": the "2024" part must not turn up in them.
        m_graphContext.inputFile = path("run/day1.2024.cyrrel");
        m_graphContext.outputFiles.insert(QStringLiteral("PVT"), path("run/day1.csv"));
        m_graphContext.startTime = 1700000000.0;
        m_graphContext.endTime = 1700000002.0;
        write(path("run/day1.csv"), PvtFile);
    }

    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // ASSERT_TRUE returns from the function it stands in, which is why this one returns void. A
    // failure here marks the test as failed but does not stop the caller.
    static void write(const QString &file, const QByteArray &text)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    // Finds a button by its exact text. A miss is recorded as a failure and answered with a
    // stand-alone button instead of null, so that callers can chain a call onto the result without
    // a crash hiding the message.
    static QPushButton *button(const trevanDisplayGui_t &gui, const QString &text)
    {
        // Pages have button boxes of their own: look in the control group.
        const auto *group = gui.findChild<QGroupBox *>(QStringLiteral("controlGroup"));
        for (QAbstractButton *b :
             group->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->buttons())
            if (b->text() == text)
                return qobject_cast<QPushButton *>(b);
        ADD_FAILURE() << "no button " << text.toStdString();
        static QPushButton missing;
        return &missing;
    }

    // Runs the event loop until the widget reports the end of generation.
    static bool waitForGeneration(QSignalSpy &messages)
    {
        return QTest::qWaitFor(
            [&messages]() {
                // The whole record is searched from its start, so a finish recorded earlier
                // satisfies the wait at once. A test that waits for a second run has to clear the
                // spy first.
                for (const QList<QVariant> &m : messages)
                    if (m.first().toString() == QStringLiteral("Graph generation finished"))
                        return true;
                return false;
            },
            20000);
    }

    static QStringList texts(const QSignalSpy &messages)
    {
        QStringList list;
        for (const QList<QVariant> &m : messages)
            list << m.first().toString();
        return list;
    }

    // Members are destroyed from the last to the first: the context goes before the environment
    // object, and the folder goes last, when nothing in the fixture uses its files any more.
    QTemporaryDir m_dir;
    corvel_test::scopedEnv_t m_env;
    std::unique_ptr<corvel::context_t> m_context;
    corvel::graphContext_t m_graphContext;
};

} // namespace

TEST_F(displayGuiTest_t, WithoutAConfigurationNothingIsGenerated)
{
    trevanDisplayGui_t gui(m_context.get(), QStringLiteral("yorra"));
    QSignalSpy messages(&gui, &trevanDisplayGui_t::message);
    // Neither data folder holds a configuration here. "Save All Graphs" is disabled by this call;
    // "Save Graph As" has been disabled since construction, when the empty title list matched no
    // page.
    EXPECT_FALSE(gui.setGraphContext(&m_graphContext));
    EXPECT_EQ(texts(messages), QStringList{QStringLiteral("No graphs.cfg file to generate graphs")});
    EXPECT_FALSE(button(gui, QStringLiteral("Save All Graphs"))->isEnabled());
    EXPECT_FALSE(button(gui, QStringLiteral("Save Graph As"))->isEnabled());
}

TEST_F(displayGuiTest_t, GraphsWithoutProducedInputGiveNoPage)
{
    write(m_context->appDataDir() + QStringLiteral("graphs.cfg"), GraphsFile);
    // The configuration is found this time, but the only output is one that none of its graphs
    // reads. Each graph is dropped before it gets a page, which gives a different message from the
    // one for a missing configuration.
    m_graphContext.outputFiles.clear();
    m_graphContext.outputFiles.insert(QStringLiteral("Diagnostic"), path("run/day1_diag.csv"));
    trevanDisplayGui_t gui(m_context.get(), QStringLiteral("yorra"));
    QSignalSpy messages(&gui, &trevanDisplayGui_t::message);
    EXPECT_FALSE(gui.setGraphContext(&m_graphContext));
    EXPECT_EQ(texts(messages), QStringList{QStringLiteral("No graphs to generate")});
    EXPECT_EQ(gui.findChild<QComboBox *>(QStringLiteral("viewCombo"))->count(), 0);
    EXPECT_FALSE(button(gui, QStringLiteral("Save All Graphs"))->isEnabled());
}

TEST_F(displayGuiTest_t, PagesForGraphsWithSomeProducedInputAndAllSavedBesideTheInput)
{
    // This configuration lies in the user folder and carries the device type in its name, while
    // the other tests use the plain graphs.cfg of the application folder. Together they cover both
    // places.
    write(m_context->userDataDir() + QStringLiteral("yorragraphs.cfg"), GraphsFile);
    trevanDisplayGui_t gui(m_context.get(), QStringLiteral("yorra"));
    QSignalSpy messages(&gui, &trevanDisplayGui_t::message);
    EXPECT_FALSE(button(gui, QStringLiteral("Save Graph As"))->isEnabled());

    ASSERT_TRUE(gui.setGraphContext(&m_graphContext));
    // "Horizontal Error" reads PVT and QA/QC, of which only PVT was written;
    // the satellite graph has no input.
    auto *combo = gui.findChild<QComboBox *>(QStringLiteral("viewCombo"));
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Horizontal Error"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Position: Scatter"));
    // The first title added to an empty combo box becomes the current one. That change signal
    // selects the page and so enables "Save Graph As" without any click.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(button(gui, QStringLiteral("Save Graph As"))->isEnabled());
    EXPECT_TRUE(button(gui, QStringLiteral("Save All Graphs"))->isEnabled());
    ASSERT_FALSE(messages.isEmpty());
    // Emitted within setGraphContext() before the generation starts, so it is the first message
    // and needs no waiting.
    EXPECT_EQ(messages.first().first().toString(), QStringLiteral("Generating graphs"));

    ASSERT_TRUE(waitForGeneration(messages)) << texts(messages).join('\n').toStdString();

    button(gui, QStringLiteral("Save All Graphs"))->click();
    // Spaces and colons of a title each become one underscore. "Position: Scatter" has a colon
    // followed by a space, hence the two underscores in the second name.
    const QString first = path("run/day1_Horizontal_Error.plot.png");
    const QString second = path("run/day1_Position__Scatter.plot.png");
    // The click only starts the saving; the files appear while the wait handles events.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QFile::exists(first) && QFile::exists(second); }, 20000));
    for (const QString &file : {first, second}) {
        const QImage image(file, "PNG");
        EXPECT_FALSE(image.isNull()) << file.toStdString();
    }
}

TEST_F(displayGuiTest_t, SelectingATitleShowsItsPage)
{
    write(m_context->appDataDir() + QStringLiteral("graphs.cfg"), GraphsFile);
    trevanDisplayGui_t gui(m_context.get(), QStringLiteral("yorra"));
    QSignalSpy messages(&gui, &trevanDisplayGui_t::message);
    ASSERT_TRUE(gui.setGraphContext(&m_graphContext));
    auto *stack = gui.findChild<QStackedWidget *>(QStringLiteral("pageStack"));
    QWidget *firstPage = stack->currentWidget();

    gui.selectPageByTitle(QStringLiteral("Position: Scatter"));
    EXPECT_NE(stack->currentWidget(), firstPage);
    EXPECT_TRUE(button(gui, QStringLiteral("Save Graph As"))->isEnabled());
    // An unknown title leaves the shown page as it is and only disables the button, since there is
    // no page that a save could refer to.
    gui.selectPageByTitle(QStringLiteral("No such graph"));
    EXPECT_FALSE(button(gui, QStringLiteral("Save Graph As"))->isEnabled());
    // The run begun by setGraphContext() is left to finish before gui is destroyed at the end of
    // the test.
    ASSERT_TRUE(waitForGeneration(messages));
}

TEST_F(displayGuiTest_t, RegenerateWhileGeneratingIsDroppedAndLaterRuns)
{
    write(m_context->appDataDir() + QStringLiteral("graphs.cfg"), GraphsFile);
    trevanDisplayGui_t gui(m_context.get(), QStringLiteral("yorra"));
    QSignalSpy messages(&gui, &trevanDisplayGui_t::message);
    ASSERT_TRUE(gui.setGraphContext(&m_graphContext));
    auto *page = qobject_cast<corvel::graphDisplayGui_t *>(
        gui.findChild<QStackedWidget *>(QStringLiteral("pageStack"))->currentWidget());
    ASSERT_NE(page, nullptr);

    // The first run is still going: no event has been handled yet.
    emit page->regenerate();
    ASSERT_TRUE(waitForGeneration(messages));
    // A request made during a run emits nothing and is not queued for later. Of the two requests
    // only the first therefore leads to a finish message.
    EXPECT_EQ(texts(messages).count(QStringLiteral("Graph generation finished")), 1);
    // The finished run goes away once control has left its signal.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gui.findChildren<corvel::graphGenerationSession_t *>().isEmpty());

    // Without this the next wait would find the first run's finish message and return before the
    // second run has drawn anything.
    messages.clear();
    emit page->regenerate();
    ASSERT_TRUE(waitForGeneration(messages));
    EXPECT_FALSE(page->pixmap().isNull());
}

TEST_F(displayGuiTest_t, SaveGraphAsWritesTheChosenFileAndMovesTheCurrentFolder)
{
    write(m_context->appDataDir() + QStringLiteral("graphs.cfg"), GraphsFile);
    trevanDisplayGui_t gui(m_context.get(), QStringLiteral("yorra"));
    QSignalSpy messages(&gui, &trevanDisplayGui_t::message);
    ASSERT_TRUE(gui.setGraphContext(&m_graphContext));
    ASSERT_TRUE(waitForGeneration(messages));

    ASSERT_TRUE(QDir().mkpath(path("chosen")));
    const QString chosen = path("chosen/mine.png");
    // Saving changes the current folder of the whole process, so the old one is kept and put back
    // for the tests that follow.
    const QString before = QDir::currentPath();
    QString title;
    // The click below does not return until the file dialog closes. This call is queued first and
    // runs inside the dialog's own event loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->selectFile(chosen);
        // QFileDialog declares accept() protected, whereas it is public in QDialog; the cast makes
        // the virtual call possible.
        static_cast<QDialog *>(dialog)->accept();
    });
    button(gui, QStringLiteral("Save Graph As"))->click();
    const QString after = QDir::currentPath();
    // Put back before the checks, because a failing ASSERT leaves the test at once and would skip
    // it.
    QDir::setCurrent(before);

    EXPECT_EQ(title, QStringLiteral("Save Graph"));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, in which case the two spellings differ.
    EXPECT_EQ(QDir(after).canonicalPath(), QDir(path("chosen")).canonicalPath());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QFile::exists(chosen); }, 20000));
    EXPECT_FALSE(QImage(chosen).isNull());
}

// A name typed without a suffix, or with a dot that starts no image suffix,
// is saved as a PNG image under that name with ".png"; a name with a suffix
// of a format Qt writes keeps it. The file dialog opens at the page's own
// image name.
TEST_F(displayGuiTest_t, SaveGraphAsAddsThePngSuffixToANameWithout)
{
    write(m_context->appDataDir() + QStringLiteral("graphs.cfg"), GraphsFile);
    trevanDisplayGui_t gui(m_context.get(), QStringLiteral("yorra"));
    QSignalSpy messages(&gui, &trevanDisplayGui_t::message);
    ASSERT_TRUE(gui.setGraphContext(&m_graphContext));
    ASSERT_TRUE(waitForGeneration(messages));

    const QString before = QDir::currentPath();
    // "mygraph" has no dot and gets its suffix from the dialog's default. The suffix "v2" names no
    // image format, so ".png" is added after the dialog has closed. "PNG" is compared in lower
    // case, so "upper.PNG" counts as an image name and keeps its spelling.
    const struct {
        const char *typed;
        const char *saved;
        const char *format;
    } cases[] = {
        {"mygraph", "mygraph.png", "png"},
        {"bitmap.bmp", "bitmap.bmp", "bmp"},
        {"day1.v2", "day1.v2.png", "png"},
        {"upper.PNG", "upper.PNG", "png"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QString offered;
        QString asked;
        QTimer::singleShot(0, [&]() {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // This is the object name of the name field in Qt's own file dialog; a native dialog
            // of the platform would have no such child.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            offered = name->text();
            // The user's typing over the offered name, then Enter.
            name->selectAll();
            QTest::keyClicks(name, QLatin1String(c.typed));
            // No question comes up for a new name; one that did would be
            // answered No rather than wait for ever.
            QTimer::singleShot(0, [&asked]() {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    asked = box->text();
                    box->button(QMessageBox::No)->click();
                }
            });
            // Return may open a question box with an event loop of its own, and this call would
            // then not come back until the box is closed. The answer above therefore has to be
            // queued before the key is sent.
            QTest::keyClick(name, Qt::Key_Return);
            // If Return did not close the dialog, it is closed here. Otherwise the click that
            // opened it would never return and the test would hang.
            if (dialog->isVisible())
                static_cast<QDialog *>(dialog)->reject();
        });
        button(gui, QStringLiteral("Save Graph As"))->click();
        EXPECT_EQ(offered, QStringLiteral("day1_Horizontal_Error.plot.png"));
        EXPECT_EQ(asked, QString());
        auto *saving = gui.findChild<corvel::graphSaveDialog_t *>();
        ASSERT_NE(saving, nullptr);
        QPushButton *done = nullptr;
        // Searched inside the save dialog only, since the graphs widget has a "Done" button too.
        for (QPushButton *b : saving->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Done"))
                done = b;
        ASSERT_NE(done, nullptr);
        // "Done" becoming enabled marks the end of the saving, so the list and the file are looked
        // at only after it.
        ASSERT_TRUE(QTest::qWaitFor([done]() { return done->isEnabled(); }, 20000));
        auto *list = saving->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(list->topLevelItem(0)->text(0), QLatin1String(c.saved));
        EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Saved"));
        // The typed names carry no folder, so they land in the one the dialog opened in, which is
        // that of the offered image name: "run".
        QImageReader saved(path(QStringLiteral("run/") + QLatin1String(c.saved)));
        EXPECT_EQ(saved.format(), QByteArray(c.format));
        EXPECT_FALSE(saved.read().isNull());
        // Where a suffix was added, nothing may exist under the bare name: typing "day1.v2" leaves
        // only "day1.v2.png". For "bitmap.bmp" both names are the same and the check does not
        // apply.
        if (qstrcmp(c.typed, c.saved) != 0)
            EXPECT_FALSE(QFile::exists(path(QStringLiteral("run/") + QLatin1String(c.typed))));
        // Done lets the next save begin.
        done->click();
        // The closed dialog is only marked for deletion. Deleting it now ensures that findChild()
        // in the next round returns the new dialog and not this one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QDir::setCurrent(before);
}

TEST_F(displayGuiTest_t, OneSaveAtATimeAndDoneEndsTheSession)
{
    write(m_context->appDataDir() + QStringLiteral("graphs.cfg"), GraphsFile);
    trevanDisplayGui_t gui(m_context.get(), QStringLiteral("yorra"));
    QSignalSpy messages(&gui, &trevanDisplayGui_t::message);
    QSignalSpy finished(&gui, &trevanDisplayGui_t::finished);
    ASSERT_TRUE(gui.setGraphContext(&m_graphContext));
    ASSERT_TRUE(waitForGeneration(messages));

    button(gui, QStringLiteral("Save All Graphs"))->click();
    // The first click has already created its dialog, which stays registered until it is finished,
    // so this one returns without creating another.
    button(gui, QStringLiteral("Save All Graphs"))->click();
    EXPECT_EQ(gui.findChildren<corvel::graphSaveDialog_t *>().size(), 1);

    EXPECT_EQ(finished.count(), 0);
    // This is the button of the graphs widget, not that of the save dialog. It reports the end
    // even though the save dialog has not been finished.
    button(gui, QStringLiteral("Done"))->click();
    EXPECT_EQ(finished.count(), 1);
}

// The first generation starts before the graphs window holds the widget.
// Its progress window waits for that window and then stands above it, for
// as long as the generation runs; a later generation's at once.
TEST_F(displayGuiTest_t, TheProgressWindowStandsAboveTheGraphsWindow)
{
    // Long enough that the generation still runs when the window shows: the
    // reader keeps no more than a few thousand lines ahead of the painters,
    // which only draw while events are handled.
    QByteArray longFile = PvtFile.left(PvtFile.indexOf('\n') + 1);
    // Only the Unix time changes from row to row; the row count, far above the few thousand lines
    // the reader keeps ahead, is what makes the run last.
    for (int i = 0; i < 30000; ++i)
        longFile += QByteArray::number(1700000000 + i) + ".000,11/14/2023 22:13:20.000,0.10,0.20,0.22,\n";
    write(path("run/day1.csv"), longFile);
    write(m_context->appDataDir() + QStringLiteral("graphs.cfg"), GraphsFile);

    auto *gui = new trevanDisplayGui_t(m_context.get(), QStringLiteral("yorra"));
    QSignalSpy messages(gui, &trevanDisplayGui_t::message);
    ASSERT_TRUE(gui->setGraphContext(&m_graphContext));
    // The progress window is created by the first run and reused by later ones, so this pointer
    // serves both halves of the test.
    auto *progress = gui->findChild<corvel::graphGenerationProgressDialog_t *>();
    ASSERT_NE(progress, nullptr);
    // Not yet: shown now it would stand behind the graphs window to come.
    EXPECT_FALSE(progress->isVisible());

    corvel::dlgGraphs_t window(gui);
    window.show();
    // Showing the window only queues the display of the progress window, so events have to be
    // handled before it can appear.
    ASSERT_TRUE(QTest::qWaitFor([progress]() { return progress->isVisible(); }, 20000));
    // Confirms that the run is still going; otherwise the checks below would say nothing about a
    // progress window during generation.
    EXPECT_FALSE(texts(messages).contains(QStringLiteral("Graph generation finished")));
    // Although it is a child of the widget, the progress window is a top-level window of its own.
    // The transient parent checked below is what ties it to the graphs window.
    EXPECT_EQ(progress->window(), progress);
    ASSERT_NE(progress->windowHandle(), nullptr);
    EXPECT_EQ(progress->windowHandle()->transientParent(), window.windowHandle());
    // Shown after the graphs window, it is the one the user has in front.
    if (QApplication::activeWindow()) {
        // Asked only if some window of the program is active, because a platform may activate
        // none.
        EXPECT_TRUE(progress->isActiveWindow());
    }
    ASSERT_TRUE(waitForGeneration(messages)) << texts(messages).join('\n').toStdString();
    // The finish message is emitted shortly before the progress window is hidden, but the wait
    // looks at the spy only between rounds of event handling, so both steps are done by now.
    EXPECT_FALSE(progress->isVisible());

    // A page's "Regenerate" while the graphs window is on screen: at once.
    auto *page = qobject_cast<corvel::graphDisplayGui_t *>(
        gui->findChild<QStackedWidget *>(QStringLiteral("pageStack"))->currentWidget());
    ASSERT_NE(page, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messages.clear();
    emit page->regenerate();
    // No events are handled between the request and this check: with the widget already on screen,
    // the progress window is shown within the call itself.
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->windowHandle()->transientParent(), window.windowHandle());
    ASSERT_TRUE(waitForGeneration(messages));
}
