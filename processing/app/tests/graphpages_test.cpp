/*
 * Exercises the graph pages, the dialog that edits a page's configuration, and the dialog that
 * writes page images to disk, using real widgets and real files. A page derives its image path
 * from the input file and the graph title, and that path and its pixmap become a row of the save
 * dialog. Starting a save first asks about files that already exist, then works through the rows
 * from a timer, so tests must run the event loop before reading final results. The two fixtures
 * hold the shared page or dialog, and the column tests build their own dialogs to measure how
 * names and statuses fit.
 */
#include "processing/app/graphdisplaygui.h"
#include "processing/app/graphsavedialog.h"
#include "processing/app/tests/graphtesthelpers.h"
#include "processing/app/tests/testhelpers.h"
#include "processing/core/scatterplotconfig.h"
#include "processing/gui/graphconfigdialog.h"
#include "processing/gui/graphcontext.h"
#include "processing/gui/overwriteconfirmdialog.h"
#include "processing/gui/timedatagraphconfigwidget.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "testsupport/filesizelimit.h"
#include "testsupport/listcolumns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>

namespace
{

using corvel::graphContext_t;
using corvel::graphDisplayGui_t;
using corvel::graphSaveDialog_t;

// One solid colour lets a test tell which image reached a file by reading a single pixel. QPixmap
// needs a running QGuiApplication, so this cannot be used for static data.
QPixmap filledPixmap(const QColor &color)
{
    QPixmap pixmap(40, 30);
    pixmap.fill(color);
    return pixmap;
}

// Searches nested children too and compares the raw text, so a mnemonic ampersand in a label would
// stop it from matching. The first match wins and null means no match; several callers click the
// result without checking it.
QPushButton *buttonWithText(QWidget *parent, const QString &text)
{
    for (QPushButton *button : parent->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST(graphDisplayGui, ImageFileIsNamedFromTheInputAndTheTitle)
{
    // The base name is cut at its first dot, so "day1.2024.log" gives "day1", while the dot in the
    // folder "/runs.v2" stays. In titles, spaces and characters such as / : < > | * ? become one
    // underscore apiece but dots survive: "v1.2 <x>" turns into "v1.2__x_".
    const struct {
        const char *input;
        const char *title;
        const char *file;
    } cases[] = {
        {"C:/runs/day1.log", "Horizontal Error", "C:/runs/day1_Horizontal_Error.plot.png"},
        {"/runs/day1.2024.log", "Height", "/runs/day1_Height.plot.png"},
        {"/runs.v2/day1", "a/b:c d", "/runs.v2/day1_a_b_c_d.plot.png"},
        {"/runs/day1.log", "v1.2 <x>|*?\"\\", "/runs/day1_v1.2__x______.plot.png"},
        // Place markers in the path or title are plain text.
        {"/data/%1 run/%2.log", "Delta %1", "/data/%1 run/%2_Delta_%1.plot.png"},
        {"/data/%2/%1.log", "%2", "/data/%2/%1_%2.plot.png"},
    };
    for (const auto &c : cases) {
        graphContext_t context;
        context.inputFile = QString::fromUtf8(c.input);
        auto config = corvel_test::timeDataGraph(QString::fromUtf8(c.title), {});
        graphDisplayGui_t page(&context, config.clone());
        EXPECT_EQ(page.graphFile().toStdString(), c.file) << c.input;
    }
}

// A new page has no image, which is the state the save dialog later reports as "the graph has no
// image".
TEST(graphDisplayGui, ShowsTheImageItIsGiven)
{
    graphContext_t context;
    graphDisplayGui_t page(&context, new corvel::scatterPlotConfig_t);
    EXPECT_TRUE(page.pixmap().isNull());
    page.setPixmap(filledPixmap(Qt::red));
    EXPECT_EQ(page.pixmap().size(), QSize(40, 30));
    EXPECT_EQ(page.pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(page.graphConfig().graphType(), corvel::graphScatterPlot);
}

// A page whose configuration is edited through its "Regenerate Graph" dialog.
class graphPageEditTest : public ::testing::Test
{
protected:
    // The context is filled in before the page is built on it, and the page gets its address, not
    // a copy. The tests rely on both: they look for that same address in the editor and for the
    // same start time in the edited configuration.
    graphPageEditTest()
    {
        context.startTime = 1700000000;
        context.endTime = 1700003600;
        page = std::make_unique<graphDisplayGui_t>(
            &context, corvel_test::timeDataGraph("Deltas", {{"PVT", "Delta X"}}).clone());
    }

    // Clicks the page's button and finds the dialog by object name. The click has to return with
    // the dialog still open, or a test could never type into it. The checks are EXPECT because
    // ASSERT cannot be used in a function that returns a value, so a failure still hands the
    // pointer back, possibly null.
    corvel::graphConfigDialog_t *openDialog()
    {
        QPushButton *button = buttonWithText(page.get(), "Regenerate Graph");
        EXPECT_NE(button, nullptr);
        if (button)
            button->click();
        auto *dialog = page->findChild<QDialog *>(QStringLiteral("graphConfigDialog"));
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog && dialog->isVisible());
        // The lookup goes through QDialog and this cast is unchecked, so the object name must
        // belong to a graphConfigDialog_t.
        return static_cast<corvel::graphConfigDialog_t *>(dialog);
    }

    // Finds a field of the editor by its object name. A renamed field gives null, which the
    // callers dereference at once.
    QLineEdit *entry(corvel::graphConfigDialog_t *dialog, const char *name)
    {
        return dialog->graphConfigWidget()->findChild<QLineEdit *>(QLatin1String(name));
    }

    // Clicks the real button instead of calling accept(), so the dialog's own validation runs as
    // it does for a user.
    void pressOk(corvel::graphConfigDialog_t *dialog)
    {
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    }

    // Must stay declared before the page: members are destroyed in reverse order, so the context
    // outlives the page that was given its address.
    graphContext_t context;
    std::unique_ptr<graphDisplayGui_t> page;
};

TEST_F(graphPageEditTest, AValidEditReplacesTheConfigurationAndAsksForRegeneration)
{
    // The spy only counts signals sent after it is created, so it has to exist before OK is
    // pressed.
    QSignalSpy regenerate(page.get(), &graphDisplayGui_t::regenerate);
    corvel::graphConfigDialog_t *dialog = openDialog();
    ASSERT_NE(dialog->graphConfigWidget(), nullptr);
    EXPECT_EQ(dialog->graphConfigWidget()->graphType(), corvel::graphTimeData);
    EXPECT_EQ(dialog->graphConfigWidget()->graphContext(), &context);
    EXPECT_EQ(entry(dialog, "yAxisTopValueLineEdit")->text(), "5");

    // Kept only to compare addresses. The old object may be gone after OK, so it must not be read
    // through this pointer.
    const corvel::graphConfig_t *before = &page->graphConfig();
    entry(dialog, "yAxisTopValueLineEdit")->setText("7.5");
    pressOk(dialog);

    EXPECT_EQ(regenerate.count(), 1);
    EXPECT_NE(&page->graphConfig(), before);
    const auto &config = static_cast<const corvel::timeDataGraphConfig_t &>(page->graphConfig());
    EXPECT_EQ(config.yAxisTopValue, 7.5);
    EXPECT_EQ(config.dataSets.size(), 1);
    // Nothing here typed a start time, yet the new configuration must carry the context's
    // 1700000000.
    EXPECT_EQ(config.startTime, context.startTime);
}

// An invalid edit is refused over the dialog, which stays open with what
// was typed; the page keeps its configuration until a valid OK.
TEST_F(graphPageEditTest, AnInvalidEditIsShownAndChangesNothing)
{
    QSignalSpy regenerate(page.get(), &graphDisplayGui_t::regenerate);
    corvel::graphConfigDialog_t *dialog = openDialog();
    // Remembered so that the second opening can be shown to reuse this same editor.
    corvel::graphConfigWidget_t *editor = dialog->graphConfigWidget();
    entry(dialog, "yAxisTopValueLineEdit")->setText("abc");
    entry(dialog, "yAxisLineIntervalLineEdit")->setText("x");

    QString shown;
    QString title;
    QWidget *over = nullptr;
    // Arranged before OK is pressed, because the box appears during that click. The callback notes
    // the parent while the box still exists; afterwards there would be nothing left to ask.
    corvel_test::answerNextMessageBox(QMessageBox::Ok, &shown, &title,
                                      [&over](QMessageBox *box) { over = box->parentWidget(); });
    pressOk(dialog);

    EXPECT_EQ(title, "Errors in Graph Configuration");
    // Both mistakes arrive in one box, one line apiece with a closing newline, so validation that
    // stopped at the first bad field would fail here.
    EXPECT_EQ(shown, "Y axis top value is not a number\nY axis line interval is not a number\n");
    EXPECT_EQ(over, dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(entry(dialog, "yAxisTopValueLineEdit")->text(), "abc");
    EXPECT_EQ(entry(dialog, "yAxisLineIntervalLineEdit")->text(), "x");
    EXPECT_EQ(regenerate.count(), 0);
    EXPECT_EQ(static_cast<const corvel::timeDataGraphConfig_t &>(page->graphConfig()).yAxisTopValue, 5);

    // Cancelled, then opened again: the editor is reused and shows the
    // page's configuration.
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    dialog = openDialog();
    // The same editor object comes back, but the rejected "abc" must not: its fields are filled
    // again from the page, whose top value is still 5.
    EXPECT_EQ(dialog->graphConfigWidget(), editor);
    EXPECT_EQ(entry(dialog, "yAxisTopValueLineEdit")->text(), "5");

    // Mended, OK takes the edit.
    entry(dialog, "yAxisTopValueLineEdit")->setText("8");
    pressOk(dialog);
    EXPECT_FALSE(dialog->isVisible());
    // The spy covers the whole test, so a count of one also proves that neither the refused OK nor
    // Cancel asked for a new graph.
    EXPECT_EQ(regenerate.count(), 1);
    EXPECT_EQ(static_cast<const corvel::timeDataGraphConfig_t &>(page->graphConfig()).yAxisTopValue, 8);
}

TEST_F(graphPageEditTest, CancelKeepsTheConfiguration)
{
    // The 9 is a valid value, so only Cancel can be the reason why the page still holds 5.
    QSignalSpy regenerate(page.get(), &graphDisplayGui_t::regenerate);
    corvel::graphConfigDialog_t *dialog = openDialog();
    entry(dialog, "yAxisTopValueLineEdit")->setText("9");
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(regenerate.count(), 0);
    EXPECT_EQ(static_cast<const corvel::timeDataGraphConfig_t &>(page->graphConfig()).yAxisTopValue, 5);
}

// A save dialog writing into a temporary folder.
class graphSaveDialogTest : public ::testing::Test
{
protected:
    // Only builds a name inside the temporary folder; it creates nothing, so a test can use it for
    // files that must not exist.
    QString path(const QString &name) const { return dir.filePath(name); }

    // The overwrite question is a descendant of this dialog and has a tree with the same object
    // name. Keep that in mind before moving or renaming either tree, as this search looks by name
    // and type alone.
    QTreeWidget *tree() { return dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget")); }
    QPushButton *done() { return buttonWithText(&dialog, "Done"); }
    QPushButton *cancelSave() { return buttonWithText(&dialog, "Cancel Save"); }
    // Null until startSave has found existing files to ask about, so tests that expect the
    // question check or use it only after that call.
    corvel::overwriteConfirmDialog_t *overwriteDialog()
    {
        return dialog.findChild<corvel::overwriteConfirmDialog_t *>();
    }

    // Column 1 holds the status and column 0 the file name; the order is that in which the rows
    // were added.
    QStringList statuses()
    {
        QStringList texts;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            texts.append(tree()->topLevelItem(i)->text(1));
        return texts;
    }

    // Lets the save timer run until "Done" is enabled.
    void waitUntilDone()
    {
        // qWait runs the event loop, which the save timer needs in order to fire. The limit of
        // 1000 rounds turns a save that never ends into a failed check instead of a hang.
        for (int i = 0; i < 1000 && !done()->isEnabled(); ++i)
            QTest::qWait(1);
        EXPECT_TRUE(done()->isEnabled());
        EXPECT_FALSE(dialog.isSaving());
    }

    // The file is closed when the local QFile goes out of scope, so the bytes are in place on
    // return. A failed ASSERT leaves only this helper; the calling test carries on.
    void writeFile(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // A file that is missing and one that is empty both give an empty array, so compare against
    // non-empty contents to prove that a file survived.
    QByteArray readFile(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Declared before the dialog so that it is destroyed after it; the folder and its files are
    // removed only once the dialog is gone.
    QTemporaryDir dir;
    graphSaveDialog_t dialog;
};

TEST_F(graphSaveDialogTest, AnImageLandsUnderTheExactNameOfItsPage)
{
    // Place markers in the folder and file names must survive naming.
    const QString folder = path("run%1 %2");
    ASSERT_TRUE(QDir().mkpath(folder));
    graphContext_t context;
    context.inputFile = folder + "/day%2.v1.log";
    graphDisplayGui_t page(&context, corvel_test::timeDataGraph("Delta %1", {}).clone());
    page.setPixmap(filledPixmap(Qt::blue));

    dialog.addGraph(page.graphFile(), page.pixmap());
    dialog.startSave();
    waitUntilDone();

    // "day%2.v1.log" is cut to "day%2" and the title "Delta %1" becomes "Delta_%1". Had the name
    // been built by chained arg() calls, a marker in one part could be replaced by the text of
    // another.
    const QString expected = folder + "/day%2_Delta_%1.plot.png";
    EXPECT_EQ(statuses(), QStringList{"Saved"});
    EXPECT_EQ(tree()->topLevelItem(0)->text(0), "day%2_Delta_%1.plot.png");
    const QImage saved(expected, "PNG");
    ASSERT_FALSE(saved.isNull()) << expected.toStdString();
    EXPECT_EQ(saved.pixelColor(1, 1), QColor(Qt::blue));
    // The folder must hold this one file, which rules out a second image under a garbled name and
    // a leftover working file.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"day%2_Delta_%1.plot.png"});
}

TEST_F(graphSaveDialogTest, EachRowEndsWithItsOwnStatus)
{
    // One row for each outcome: a good image, a null pixmap, a missing folder, a suffix with no
    // writer, and two rows sharing a path. A failure in the middle must not stop the rows after
    // it.
    dialog.addGraph(path("good.png"), filledPixmap(Qt::red));
    dialog.addGraph(path("null.png"), QPixmap());
    dialog.addGraph(path("no/such/folder/x.png"), filledPixmap(Qt::red));
    dialog.addGraph(path("unknown.format-xyz"), filledPixmap(Qt::red));
    dialog.addGraph(path("same.png"), filledPixmap(Qt::red));
    dialog.addGraph(path("same.png"), filledPixmap(Qt::green));
    EXPECT_FALSE(done()->isEnabled());
    EXPECT_FALSE(cancelSave()->isEnabled());
    // Rows read "Saving..." from the moment they are added, even though nothing is written before
    // startSave.
    EXPECT_EQ(statuses().first(), "Saving...");

    // None of these paths exists yet, so there is no question to answer and saving is under way as
    // soon as the call returns.
    dialog.startSave();
    EXPECT_TRUE(dialog.isSaving());
    EXPECT_TRUE(cancelSave()->isEnabled());
    // Neither more rows nor a second start while saving.
    dialog.addGraph(path("late.png"), filledPixmap(Qt::red));
    dialog.startSave();
    waitUntilDone();

    // Every failure says why.
    const QStringList status = statuses();
    // Six and not seven: the row added during the save was ignored. This is an ASSERT because the
    // lines below index the list.
    ASSERT_EQ(status.size(), 6);
    EXPECT_EQ(status[0], "Saved");
    EXPECT_EQ(status[1], "Failed to save: the graph has no image");
    EXPECT_EQ(status[2], "Failed to save: No such file or directory");
    EXPECT_EQ(status[3], "Failed to save: unsupported image format");
    EXPECT_EQ(status[4], "Saved");
    EXPECT_EQ(status[5], "Saved");
    EXPECT_FALSE(cancelSave()->isEnabled());
    EXPECT_FALSE(QFile::exists(path("late.png")));
    // The later row of one path wins.
    EXPECT_EQ(QImage(path("same.png")).pixelColor(0, 0), QColor(Qt::green));
}

// A failure's whole reason can be read: the dialog, 448 pixels wide at
// first, grows to show the whole status (within its screen).
TEST_F(graphSaveDialogTest, AFailureReasonIsReadableAtTheDefaultWidth)
{
    dialog.addGraph(path("no/such/folder/sample_Horizontal_Error.plot.png"), filledPixmap(Qt::red));
    dialog.addGraph(path("sample_Vertical_Error.plot.png"), filledPixmap(Qt::red));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Fixes the starting size, so the room found for the long status below must come from the
    // dialog growing or sharing out its columns during the save.
    EXPECT_EQ(dialog.size(), QSize(448, 328));
    dialog.startSave();
    waitUntilDone();
    // Lets pending resize and layout events run, so that the widths measured below are the final
    // ones.
    QCoreApplication::processEvents();
    // With the variable set, a picture of the dialog is kept for viewing. It has no influence on
    // the checks.
    if (const char *folder = std::getenv("QUELT_TEST_IMAGE_DIR"))
        dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/graph-save-failure.png"));

    const QString status = tree()->topLevelItem(0)->text(1);
    ASSERT_EQ(status, QStringLiteral("Failed to save: No such file or directory"));
    QHeaderView *header = tree()->header();
    EXPECT_GE(header->sectionSize(1), QFontMetrics(tree()->font()).horizontalAdvance(status));
    // The right edge of the status column must lie inside the viewport: a column that starts at
    // 300 and is 140 wide needs a viewport of at least 440.
    EXPECT_LE(header->sectionViewportPosition(1) + header->sectionSize(1), tree()->viewport()->width())
        << "the status runs out of view";
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
}

// Long graph names, every image saved: each status reads whole beside its
// name, on screen. Names the screen can hold are shown whole too; longer
// ones give way in the middle, never the status.
TEST(graphSaveDialogColumns, EveryStatusReadsWholeBesideLongGraphNames)
{
    QTemporaryDir dir;
    // "Horizontal_Error" has 16 characters, so 3 repeats make a name of 6 + 48 + 9 = 63 characters
    // and 12 repeats one of 207. The longer one stays below the usual limit of 255 bytes for a
    // file name; 16 repeats would exceed it and the save would fail.
    const struct {
        const char *what;
        int titleRepeats;
        bool namesWhole;
        const char *image;
    } cases[] = {
        {"names the screen holds", 3, true, "graph-save-long-names.png"},
        {"names wider than the screen", 12, false, "graph-save-longer-names.png"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        graphSaveDialog_t dialog;
        QStringList names;
        for (const char *title : {"Horizontal_Error", "Vertical_Error", "Satellites_Used"}) {
            names.append(QStringLiteral("site7_") + QString::fromLatin1(title).repeated(c.titleRepeats) +
                         QStringLiteral(".plot.png"));
            dialog.addGraph(dir.filePath(names.last()), filledPixmap(Qt::darkCyan));
        }
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.startSave();
        auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        // QTreeView makes sizeHintForColumn protected, while QAbstractItemView declares it public,
        // so the call goes through a base pointer.
        const QAbstractItemView *view = tree;
        for (int i = 0; i < 1000 && !buttonWithText(&dialog, "Done")->isEnabled(); ++i)
            QTest::qWait(1);
        QCoreApplication::processEvents();
        if (const char *folder = std::getenv("QUELT_TEST_IMAGE_DIR"))
            dialog.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(c.image));

        QHeaderView *header = tree->header();
        const QFontMetrics metrics(tree->font());
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            ASSERT_EQ(tree->topLevelItem(i)->text(1), QStringLiteral("Saved"));
            // The list may shorten a long name for display, but the file on disk must have the
            // full one.
            EXPECT_TRUE(QFile::exists(dir.filePath(names[i])));
            EXPECT_GE(header->sectionSize(1), metrics.horizontalAdvance(QStringLiteral("Saved")));
        }
        // The column is as wide as its texts need, and in view.
        EXPECT_GE(header->sectionSize(1), view->sizeHintForColumn(1));
        // The status starts exactly where the name column ends, which also shows that the list is
        // not scrolled sideways.
        EXPECT_EQ(header->sectionViewportPosition(1), header->sectionSize(0));
        EXPECT_LE(header->sectionViewportPosition(1) + header->sectionSize(1), tree->viewport()->width())
            << "the status runs out of view";
        // Checked in both directions: short names must fit whole, and long ones must really be
        // squeezed. The second case therefore depends on a screen too narrow for 207 characters.
        EXPECT_EQ(header->sectionSize(0) >= view->sizeHintForColumn(0), c.namesWhole);
        EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    }
}

// Images of long names that exist already, one to twenty: the question
// lists each name whole where the screen has room for it, its dialog
// growing no further than the names need, and gives the names all its
// width where it has not. Then the saving list does the same beside the
// statuses.
TEST(graphSaveDialogColumns, ExistingImagesAreListedAsWideAsTheirNamesOrTheDialog)
{
    const char *const titles[] = {
        "Horizontal_Error", "Vertical_Error", "Satellites_Used", "HDOP", "Heading", "Pitch", "Roll"};
    // Titles repeat after seven images, so the index at the end of the name keeps the paths
    // distinct: image 0 ends in "Horizontal_Error_0.plot.png" and image 7 in
    // "Horizontal_Error_7.plot.png".
    const int titleCount = int(std::size(titles));
    for (const int images : {1, 3, 4, 7, 20}) {
        SCOPED_TRACE(images);
        QTemporaryDir dir;
        graphSaveDialog_t dialog;
        // The question's width before its list is fitted.
        const int questionInitialWidth = 609;
        // The phrase has 36 characters; three copies make 108, cut to 80, so the names are long
        // before title and index are added.
        const QString site = QStringLiteral("harbour-survey-site7-receiver-b-day-").repeated(3).left(80);
        for (int i = 0; i < images; ++i) {
            const QString name =
                site + QStringLiteral("_%1_%2.plot.png").arg(QLatin1String(titles[i % titleCount])).arg(i);
            // Opening for writing creates an empty file, which is enough for the save dialog to
            // ask about it.
            QFile existing(dir.filePath(name));
            ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
            dialog.addGraph(dir.filePath(name), filledPixmap(Qt::darkCyan));
        }
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.startSave();
        auto *question = dialog.findChild<corvel::overwriteConfirmDialog_t *>();
        ASSERT_NE(question, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(question));
        QCoreApplication::processEvents();
        if (const char *folder = std::getenv("QUELT_TEST_IMAGE_DIR"); folder && images == 7)
            question->grab().save(QString::fromLocal8Bit(folder) +
                                  QStringLiteral("/graph-save-question.png"));
        auto *questionList = question->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        ASSERT_EQ(questionList->topLevelItemCount(), images);
        quelt_test::expectColumnsFillTheList(*questionList, 0, question->width() > questionInitialWidth);
        EXPECT_TRUE(question->screen()->availableGeometry().contains(question->frameGeometry()));

        // OK with no choice changed means overwrite, so the rows below must end as "Saved" and not
        // "Skipped".
        question->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        for (int i = 0; i < 1000 && !buttonWithText(&dialog, "Done")->isEnabled(); ++i)
            QTest::qWait(1);
        QCoreApplication::processEvents();
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        for (int i = 0; i < images; ++i)
            EXPECT_EQ(list->topLevelItem(i)->text(1), QStringLiteral("Saved"));
        // Grown for "Saving...", the list does not shrink for the shorter
        // "Saved" under the user's eyes.
        quelt_test::expectColumnsFillTheList(*list, 0, false);
        EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    }
}

// A disk that fills up while an image is written, and a format the writer
// does not have: a reason, and no cut or empty file left behind.
TEST_F(graphSaveDialogTest, AnImageNotWrittenWholeLeavesNoFile)
{
    // Noise hardly compresses, so the PNG of these 160000 pixels is far larger than the 4096
    // limit, whereas a plain fill could fit below it and save normally. The generator starts from
    // a fixed state and wraps at 32 bits, giving the same picture on each run: the first value is
    // 1664525 + 1013904223 = 1015568748.
    const QImage noise = [] {
        QImage image(400, 400, QImage::Format_RGB32);
        quint32 state = 1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, (state = state * 1664525u + 1013904223u));
        return image;
    }();
    QString reason;
    {
        // The inner block keeps the limit object alive for this one save only, so the checks and
        // the second save after it run without it. Where no limit can be set, the skip ends the
        // whole test, the PDF part included.
        quelt_test::fileSizeLimit_t limit(4096);
        if (!limit.isActive())
            GTEST_SKIP() << "the file size limit cannot be set here";
        EXPECT_FALSE(graphSaveDialog_t::saveImage(QPixmap::fromImage(noise), path("big.png"), reason));
    }
    EXPECT_EQ(reason, "File too large");
    // The folder must be empty: neither a cut image nor a working file may stay behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());

    EXPECT_FALSE(graphSaveDialog_t::saveImage(filledPixmap(Qt::red), path("test.pdf"), reason));
    EXPECT_EQ(reason, "unsupported image format");
    EXPECT_FALSE(QFile::exists(path("test.pdf")));
}

// An empty save still finishes through the event loop: "Done" is disabled right after startSave
// and enabled only once events have run.
TEST_F(graphSaveDialogTest, NoRowsAreDoneAfterOneTick)
{
    dialog.startSave();
    EXPECT_FALSE(done()->isEnabled());
    waitUntilDone();
    QSignalSpy finished(&dialog, &QDialog::finished);
    done()->click();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().first().toInt(), int(QDialog::Accepted));
}

TEST_F(graphSaveDialogTest, ExistingFilesTheUserKeepsAreSkipped)
{
    writeFile(path("a.png"), "old a");
    writeFile(path("b.png"), "old b");
    dialog.addGraph(path("a.png"), filledPixmap(Qt::red));
    dialog.addGraph(path("new.png"), filledPixmap(Qt::red));
    dialog.addGraph(path("b.png"), filledPixmap(Qt::red));
    dialog.startSave();

    corvel::overwriteConfirmDialog_t *confirm = overwriteDialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_FALSE(confirm->showTypes());
    // Only files that exist are listed, in row order; "new.png" is left out. Both count as
    // selected before the user has changed anything.
    EXPECT_EQ(confirm->files(true), (QStringList{path("a.png"), path("b.png")}));
    // Nothing is written while the question is open; saving waits for its answer.
    EXPECT_FALSE(dialog.isSaving());

    // "Preserve All" only changes the choices in the list, and OK then submits them. Without this
    // click OK would overwrite both files.
    buttonWithText(confirm, "Preserve All")->click();
    confirm->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    waitUntilDone();

    EXPECT_EQ(statuses(), (QStringList{"Skipped", "Saved", "Skipped"}));
    EXPECT_EQ(readFile(path("a.png")), "old a");
    EXPECT_EQ(readFile(path("b.png")), "old b");
}

// The old contents are not an image at all, so reading a red pixel back proves that the file was
// replaced.
TEST_F(graphSaveDialogTest, ExistingFilesTheUserOverwritesAreReplaced)
{
    writeFile(path("a.png"), "old a");
    dialog.addGraph(path("a.png"), filledPixmap(Qt::red));
    dialog.startSave();
    overwriteDialog()->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    waitUntilDone();
    EXPECT_EQ(statuses(), QStringList{"Saved"});
    EXPECT_EQ(QImage(path("a.png")).pixelColor(0, 0), QColor(Qt::red));
}

// Links beside the images, to a file elsewhere and to nothing: both are asked
// about, and saving replaces each link without touching where it pointed.
TEST_F(graphSaveDialogTest, LinksUnderImageNamesAreAskedAboutAndReplaced)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    writeFile(elsewhere.filePath("kept.png"), "someone else's");
    ASSERT_TRUE(QFile::link(elsewhere.filePath("kept.png"), path("a.png")));
    // This link points to nothing. An existence check that follows links reports such a path as
    // absent, so asking about it requires looking at the link itself.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("absent.png"), path("b.png")));
    dialog.addGraph(path("a.png"), filledPixmap(Qt::red));
    dialog.addGraph(path("b.png"), filledPixmap(Qt::green));
    dialog.startSave();
    ASSERT_NE(overwriteDialog(), nullptr);
    EXPECT_EQ(overwriteDialog()->files(true), (QStringList{path("a.png"), path("b.png")}));
    overwriteDialog()->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    waitUntilDone();

    EXPECT_EQ(statuses(), (QStringList{"Saved", "Saved"}));
    EXPECT_EQ(readFile(elsewhere.filePath("kept.png")), "someone else's");
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("absent.png")));
    for (const char *name : {"a.png", "b.png"})
        EXPECT_FALSE(QFileInfo(path(name)).isSymLink()) << name;
    EXPECT_EQ(QImage(path("a.png")).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QImage(path("b.png")).pixelColor(0, 0), QColor(Qt::green));
}

// Cancelling the question drops the whole save, including "new.png", which was never in doubt. The
// statuses are final as soon as the click returns, so there is no wait here.
TEST_F(graphSaveDialogTest, CancellingTheConfirmationCancelsEveryRow)
{
    writeFile(path("a.png"), "old a");
    dialog.addGraph(path("a.png"), filledPixmap(Qt::red));
    dialog.addGraph(path("new.png"), filledPixmap(Qt::red));
    dialog.startSave();
    overwriteDialog()->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();

    EXPECT_EQ(statuses(), (QStringList{"Cancelled", "Cancelled"}));
    EXPECT_TRUE(done()->isEnabled());
    EXPECT_FALSE(QFile::exists(path("new.png")));
    EXPECT_EQ(readFile(path("a.png")), "old a");
}

TEST_F(graphSaveDialogTest, CancelSaveStopsBetweenTwoImages)
{
    int saved = 0;
    for (const char *name : {"1.png", "2.png", "3.png"})
        dialog.addGraph(path(name), filledPixmap(Qt::red));
    // After the first image, cancel.
    QObject::connect(tree(), &QTreeWidget::itemChanged, &dialog, [&](QTreeWidgetItem *item, int column) {
        if (column == 1 && item->text(1) == "Saved" && ++saved == 1)
            cancelSave()->click();
    });
    dialog.startSave();
    waitUntilDone();
    // Cancelling does not undo work: the image already written keeps its "Saved" status.
    EXPECT_EQ(statuses(), (QStringList{"Saved", "Cancelled", "Cancelled"}));
    EXPECT_FALSE(QFile::exists(path("2.png")));
}

} // namespace
