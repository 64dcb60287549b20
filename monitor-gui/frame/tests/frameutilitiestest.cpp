/*
 * Checks the window helpers by driving them directly and reading back the widgets they build. The
 * error text tests put a recording manager in the process-wide manager slot, so that a reported
 * box is kept for inspection and then closed, with the pending deletions flushed by hand. The
 * drive dialog tests do the same with a fake drive manager: they change its data, emit its signals
 * themselves and read the dialog's tree, label and button. The splitter tests go through a config
 * object in memory, and the message box tests measure boxes really shown, so they need a working
 * display platform.
 */
#include "monitor-gui/frame/dialogpage.h"
#include "monitor-gui/frame/errortext.h"
#include "monitor-gui/frame/longtextbox.h"
#include "monitor-gui/frame/scrollbartreewidget.h"
#include "monitor-gui/frame/splitter.h"
#include "monitor-gui/frame/typednumber.h"
#include "monitor-gui/frame/usbdriveselectdialog.h"
#include "testsupport/qstringprinter.h"

#include "base/config/config.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace quelt_common_qt_gui;
using quelt_common_qt::usbDrive_t;

namespace
{

// Deletions asked for with deleteLater() wait for an event loop, and these tests run none. Without
// this call a closed box would still exist when the test checks that it is gone.
void deliverDeferredDeletes()
{
    // A null receiver means the events of all objects. The event type has to be named: a plain
    // sendPostedEvents() outside an event loop leaves deferred deletes in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Keeps the dialogs it is asked to present.
class recordingManager_t : public dialogPageManager_t
{
public:
    // Registering here makes a local variable enough to catch the boxes. It has to be constructed
    // before report() is called.
    recordingManager_t() { setInstance(this); }
    // Guarded pointers turn null when the widget is deleted, which is how a test sees that closing
    // a box freed it.
    QList<QPointer<QWidget>> shown;
    // The dialog is only stored, not shown, so it stays open until the test accepts it.
    void showDialog(QWidget *dialog) override { shown.append(dialog); }
};

} // namespace

// With nothing collected, report() must not reach the manager at all, not even with an empty box.
TEST(errorText, emptyTextShowsNothing)
{
    recordingManager_t manager;
    errorText_t errors;
    EXPECT_TRUE(errors.isEmpty());
    errors.report();
    EXPECT_TRUE(manager.shown.isEmpty());
}

TEST(errorText, collectedLinesGoIntoOneWarningBox)
{
    // An empty custom title stands for the default one, so the title that is set and the title
    // that is shown are listed apart.
    struct titleCase_t {
        QString customTitle;
        QString shownTitle;
    };
    const titleCase_t cases[] = {
        {QString(), "Errors Detected"},
        {"Import failed", "Import failed"},
    };
    for (const titleCase_t &c : cases) {
        // A fresh manager for each case starts with an empty list, so the count of one below holds
        // in both rounds.
        recordingManager_t manager;
        errorText_t errors;
        errors.setCustomTitle(c.customTitle);
        EXPECT_EQ(errors.customTitle(), c.customTitle);
        errors << "line 3: bad value " << 42 << "\n";
        errors << "line 7: missing name\n";
        EXPECT_FALSE(errors.isEmpty());
        errors.report();

        // Fatal on failure, because at(0) below would read past the end of an empty list.
        ASSERT_EQ(manager.shown.size(), 1);
        auto *box = qobject_cast<QMessageBox *>(manager.shown.at(0).data());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), c.shownTitle);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->text(), QString("line 3: bad value 42\nline 7: missing name\n"));
        // Without a parent no other widget would delete the box, so its own closing has to.
        EXPECT_EQ(box->parent(), nullptr);

        // The text stays for a second report; closing a box deletes it.
        EXPECT_FALSE(errors.isEmpty());
        box->accept();
        // Two passes, so that a deletion requested while the first one runs is also carried out
        // before the check.
        deliverDeferredDeletes();
        deliverDeferredDeletes();
        EXPECT_TRUE(manager.shown.at(0).isNull());
    }
}

// Error lines name files by their full paths: the box is the wrapping one,
// so that a long path reads whole inside it.
TEST(errorText, longLinesWrapInsideTheBox)
{
    recordingManager_t manager;
    errorText_t errors;
    const QString line = QStringLiteral("Failed to open /home/surveyor/projects/harbour-survey-2024/"
                                        "receiver-logs/day-017-static-occupation-of-the-control-mark/"
                                        "run_sat_qaqc.csv: Permission denied");
    errors << line;
    errors.report();
    ASSERT_EQ(manager.shown.size(), 1);
    auto *box = qobject_cast<QMessageBox *>(manager.shown.at(0).data());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), line);
    // The wrapping area is found by its object name, so renaming it breaks this lookup. The box
    // keeps the full text as well, and both must agree.
    auto *area = box->findChild<QTextEdit *>(QStringLiteral("longText"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->toPlainText(), box->text());
    box->accept();
    deliverDeferredDeletes();
    deliverDeferredDeletes();
}

TEST(errorText, showsTheBoxItselfWithoutAManager)
{
    // The manager slot is shared by the whole process. A recorder left registered by an earlier
    // test would swallow the box, and the search below would find nothing.
    ASSERT_EQ(dialogPageManager_t::get(), nullptr);
    errorText_t errors;
    errors << "something failed";
    errors.report();
    QMessageBox *box = nullptr;
    // report() hands back no pointer, so the box is looked for among the top-level windows.
    // Visibility and text together tell it from boxes of other tests.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *candidate = qobject_cast<QMessageBox *>(widget))
            if (candidate->isVisible() && candidate->text() == "something failed")
                box = candidate;
    ASSERT_NE(box, nullptr);
    // Taken before the box is closed, since the plain pointer dangles once the deletion has run.
    QPointer<QMessageBox> guard(box);
    // Rejecting must free the box just as accepting does in the tests above.
    box->reject();
    deliverDeferredDeletes();
    deliverDeferredDeletes();
    EXPECT_FALSE(guard);
}

namespace
{

// A shown horizontal splitter with three panes of known sizes.
struct threePanes_t {
    // The width leaves no remainder: three panes of 100 and two handles of 5 make 310. Sizes that
    // add up to 300 are therefore taken as given instead of being scaled.
    threePanes_t()
    {
        splitter.resize(310, 100);
        // The splitter takes ownership of the labels, so nothing here deletes them.
        for (int i = 0; i < 3; ++i)
            splitter.addWidget(new QLabel(QString::number(i)));
        // Shown before the sizes are set, so that sizes() reports laid-out panes rather than
        // hidden ones.
        splitter.show();
        splitter.setSizes({100, 100, 100});
    }
    splitter_t splitter{Qt::Horizontal};
};

} // namespace

TEST(splitter, savesEveryPaneAndTheCount)
{
    threePanes_t panes;
    EXPECT_EQ(panes.splitter.handleWidth(), 5);
    panes.splitter.setSizes({50, 100, 150});
    // The sizes are read back instead of repeating the numbers, so the test compares with what the
    // splitter really gave each pane.
    const QList<int> sizes = panes.splitter.sizes();

    zorvconfig::config_t config;
    panes.splitter.saveSettings(config, "graphs_");
    // The list is compared in order: positions by pane index first, the count last. The prefix is
    // put in front as it stands, with its own underscore.
    const std::vector<std::string> names = {"graphs_splitter_pos_0", "graphs_splitter_pos_1",
                                            "graphs_splitter_pos_2", "graphs_splitter_count"};
    EXPECT_EQ(config.getNames(), names);
    int value = 0;
    ASSERT_TRUE(config.get("graphs_splitter_pos_2", value));
    EXPECT_EQ(value, sizes.at(2));
    ASSERT_TRUE(config.get("graphs_splitter_count", value));
    EXPECT_EQ(value, 3);

    // Starts with equal panes of 100, so matching the uneven sizes proves that the load took
    // effect.
    threePanes_t restored;
    restored.splitter.loadSettings(config, "graphs_");
    EXPECT_EQ(restored.splitter.sizes(), sizes);
}

TEST(splitter, incompleteSettingsChangeNothing)
{
    // The name is printed when a check fails, and applied tells whether the saved sizes should
    // reach the panes.
    struct loadCase_t {
        const char *name;
        std::vector<std::pair<std::string, int>> entries;
        bool applied;
    };
    // Loading is all or nothing. In the first case the count promises three positions but the
    // third is absent, so 60 and 90 are not applied either. Without a count the number of panes
    // takes its place: three positions for three panes are accepted, while a gap at index 1
    // rejects the set.
    const loadCase_t cases[] = {
        {"count above the saved positions",
         {{"s_splitter_pos_0", 60}, {"s_splitter_pos_1", 90}, {"s_splitter_count", 3}},
         false},
        {"no count, one position per pane",
         {{"s_splitter_pos_0", 60}, {"s_splitter_pos_1", 90}, {"s_splitter_pos_2", 150}},
         true},
        {"no count, a pane missing", {{"s_splitter_pos_0", 60}, {"s_splitter_pos_2", 150}}, false},
        {"nothing saved", {}, false},
    };
    for (const loadCase_t &c : cases) {
        zorvconfig::config_t config;
        for (const auto &entry : c.entries)
            config.set(entry.first, entry.second);
        threePanes_t panes;
        const QList<int> before = panes.splitter.sizes();
        panes.splitter.loadSettings(config, "s_");
        // 60, 90 and 150 add up to the 300 available, so an applied set comes back unchanged.
        if (c.applied)
            EXPECT_EQ(panes.splitter.sizes(), (QList<int>{60, 90, 150})) << c.name;
        else
            EXPECT_EQ(panes.splitter.sizes(), before) << c.name;
    }
}

// Not even a count of zero is stored for a splitter without panes.
TEST(splitter, emptySplitterWritesNothing)
{
    splitter_t empty;
    zorvconfig::config_t config;
    empty.saveSettings(config, "x_");
    EXPECT_TRUE(config.getNames().empty());
}

TEST(splitter, handleShowsTheSplitCursorWhileThePointerIsOver)
{
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        splitter_t splitter(orientation);
        splitter.addWidget(new QLabel("a"));
        splitter.addWidget(new QLabel("b"));
        // Handle 1 lies between the two panes. Handle 0 belongs to the first pane, and Qt keeps it
        // hidden.
        QSplitterHandle *handle = splitter.handle(1);
        ASSERT_NE(qobject_cast<splitterHandle_t *>(handle), nullptr);

        // The events are sent straight to the handle, so the result does not depend on where the
        // real pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(handle, &enter);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        // A horizontal splitter has its panes side by side and its handle moves sideways, hence
        // the horizontal split cursor.
        EXPECT_EQ(QApplication::overrideCursor()->shape(),
                  orientation == Qt::Vertical ? Qt::SplitVCursor : Qt::SplitHCursor);

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(handle, &leave);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // A second leave takes no other widget's cursor away.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Override cursors form one stack for the application. A handle that popped it on each
        // leave, without remembering whether it had pushed, would remove the wait cursor here.
        QCoreApplication::sendEvent(handle, &leave);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Empties the stack again, or the next orientation would find a cursor left over after its
        // own leave.
        QApplication::restoreOverrideCursor();
    }
}

TEST(scrollBarTreeWidget, alternatesRowColours)
{
    scrollBarTreeWidget_t tree;
    EXPECT_TRUE(tree.alternatingRowColors());
}

namespace
{

// Drives that tests attach, update and remove; the space of a drive comes
// from a table, and a drive missing from it cannot be read.
class fakeDriveManager_t : public quelt_common_qt::usbDriveManager_t
{
public:
    struct space_t {
        quint64 total;
        quint64 free;
    };
    // Keyed by device path. Tests edit it directly, and the dialog sees a new value the next time
    // it asks for the space.
    QMap<QString, space_t> space;

    // Adds to the manager's list without emitting anything. A dialog built later finds the drive
    // there, while one that already exists has to be told through driveAttached.
    usbDrive_t addDrive(const QString &path, const QString &label)
    {
        usbDrive_t drive;
        drive.setDevicePath(path);
        drive.setLabel(label);
        m_drives.append(drive);
        return drive;
    }

    bool driveSpace(const usbDrive_t &drive, quint64 &total, quint64 &free) override
    {
        // On failure the two outputs are left untouched, so a caller may use them only after true.
        if (!space.contains(drive.devicePath()))
            return false;
        total = space.value(drive.devicePath()).total;
        free = space.value(drive.devicePath()).free;
        return true;
    }
};

struct driveDialogForm_t {
    // Finds the widgets by object name, and a name that is not found gives a null pointer. The
    // dialog owns the widgets, so it must outlive this form.
    explicit driveDialogForm_t(usbDriveSelectDialog_t &dialog)
        : tree(dialog.findChild<QTreeWidget *>("treeWidget")),
          count(dialog.findChild<QLabel *>("numDrivesLabel")),
          selectButton(dialog.findChild<QPushButton *>("selectDriveButton"))
    {
    }

    // Texts of one column from top to bottom in the present sort order.
    QStringList column(int index) const
    {
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts.append(tree->topLevelItem(i)->text(index));
        return texts;
    }

    QTreeWidget *tree;
    QLabel *count;
    QPushButton *selectButton;
};

} // namespace

TEST(usbDriveSelectDialog, listsTheAttachedDrivesWithTheirSpace)
{
    fakeDriveManager_t manager;
    // Added out of alphabetical order, so the sorted rows below cannot come from the order of
    // insertion.
    manager.addDrive("/dev/sdc1", "STICK");
    manager.addDrive("/dev/sdb1", "ARCHIVE");
    manager.addDrive("/dev/sdd1", "BROKEN");
    // Total first, then free, while the column shows free first. Units are decimal: 1500000000 of
    // 7900000000 bytes reads "1.5 GB/7.9 GB".
    manager.space["/dev/sdc1"] = {7900000000ull, 1500000000ull};
    manager.space["/dev/sdb1"] = {64000000000ull, 32000000000ull};

    usbDriveSelectDialog_t dialog(&manager);
    driveDialogForm_t form(dialog);
    ASSERT_TRUE(form.tree && form.count && form.selectButton);
    EXPECT_EQ(dialog.manager(), &manager);
    EXPECT_EQ(dialog.windowTitle(), QString("Select USB Drive"));
    EXPECT_EQ(form.tree->headerItem()->text(1), QString("Space Free/Total"));
    EXPECT_EQ(form.column(0), (QStringList{"ARCHIVE", "BROKEN", "STICK"}));
    EXPECT_EQ(form.column(1), (QStringList{"32.0 GB/64.0 GB", "", "1.5 GB/7.9 GB"}));
    EXPECT_EQ(form.count->text(), QString("3 drive(s) attached"));
    // Whether a row is preselected is left open; the button only has to agree with the tree's
    // current item.
    EXPECT_EQ(form.selectButton->isEnabled(), form.tree->currentItem() != nullptr);

    // By space, the unreadable drive counts as nothing free.
    form.tree->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(form.column(0), (QStringList{"BROKEN", "STICK", "ARCHIVE"}));
}

TEST(usbDriveSelectDialog, followsTheManagersChanges)
{
    fakeDriveManager_t manager;
    usbDriveSelectDialog_t dialog(&manager);
    driveDialogForm_t form(dialog);
    EXPECT_EQ(form.count->text(), QString("0 drive(s) attached"));
    EXPECT_FALSE(form.selectButton->isEnabled());

    usbDrive_t stick = manager.addDrive("/dev/sdc1", "STICK");
    usbDrive_t other = manager.addDrive("/dev/sde1", "OTHER");
    // The dialog is already open, so the rows appear through these signals.
    emit manager.driveAttached(stick);
    emit manager.driveAttached(other);
    EXPECT_EQ(form.count->text(), QString("2 drive(s) attached"));

    // The device path stays the same, so the update has to change the existing row. The row count
    // of two further down confirms that none was added.
    stick.setLabel("RENAMED");
    manager.space["/dev/sdc1"] = {2000, 1000};
    emit manager.driveUpdated(stick);
    EXPECT_TRUE(form.column(0).contains("RENAMED"));
    EXPECT_TRUE(form.column(1).contains("1.0 kB/2.0 kB"));

    // The space is read again on every refresh.
    manager.space["/dev/sdc1"] = {2000, 500};
    // Called by name through the meta-object system, so renaming the slot still compiles and fails
    // only here.
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "updateDriveSpace"));
    // Values under 1000 are shown without a unit, so 500 of 2000 bytes reads "500/2.0 kB".
    EXPECT_TRUE(form.column(1).contains("500/2.0 kB"));

    // A path with no row in the tree: neither signal may add a row or take one away.
    usbDrive_t unknown;
    unknown.setDevicePath("/dev/sdz1");
    emit manager.driveUpdated(unknown);
    emit manager.driveRemoved(unknown);
    EXPECT_EQ(form.tree->topLevelItemCount(), 2);

    // Removing the current drive moves the selection on; removing the last
    // one disables the button.
    form.tree->setCurrentItem(form.tree->topLevelItem(0));
    EXPECT_TRUE(form.selectButton->isEnabled());
    emit manager.driveRemoved(stick);
    EXPECT_EQ(form.count->text(), QString("1 drive(s) attached"));
    EXPECT_EQ(form.selectButton->isEnabled(), form.tree->currentItem() != nullptr);
    emit manager.driveRemoved(other);
    EXPECT_EQ(form.count->text(), QString("0 drive(s) attached"));
    EXPECT_FALSE(form.selectButton->isEnabled());
}

TEST(usbDriveSelectDialog, selectButtonHandsOverTheCurrentDrive)
{
    fakeDriveManager_t manager;
    manager.addDrive("/dev/sdb1", "ARCHIVE");
    manager.addDrive("/dev/sdc1", "STICK");
    usbDriveSelectDialog_t dialog(&manager);
    driveDialogForm_t form(dialog);
    // The signal is chosen by its argument type, and the spy must exist before the click to count
    // it.
    QSignalSpy selected(&dialog, qOverload<usbDrive_t>(&usbDriveSelectDialog_t::driveSelected));

    dialog.show();
    // Rows are sorted by label, so index 1 is STICK, not the first drive that a default selection
    // might give.
    form.tree->setCurrentItem(form.tree->topLevelItem(1));
    ASSERT_TRUE(form.selectButton->isEnabled());
    QTest::mouseClick(form.selectButton, Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<usbDrive_t>().devicePath(), QString("/dev/sdc1"));
    // One click both emits the drive and closes the dialog as accepted.
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

// An error box that lists several failures, each with a long file name: the
// names wrap inside the box (or it scrolls), nothing runs off its edge.
TEST(longTextBox, longFileNamesWrapInsideTheBox)
{
    const QString folder = QStringLiteral("/home/surveyor/projects/harbour-survey-2024/receiver-logs/"
                                          "day-017-static-occupation-of-the-control-mark");
    QStringList failures;
    for (const char *name : {"run.csv", "run_qaqc.csv", "run_sat.csv", "run_sat_qaqc.csv", "run.stat"})
        failures
            << QStringLiteral("Failed to open %1/%2: Permission denied").arg(folder, QLatin1String(name));
    const QString text = failures.join(QLatin1Char('\n'));

    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
    longTextBox::fitText(box);
    box.show();
    // Sizes are final only once the window is on screen, so the geometry is not read before this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Saves a picture for viewing when the variable names a folder; the checks do not depend on
    // it.
    if (const char *dir = std::getenv("QUELT_TEST_IMAGE_DIR"))
        box.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/long-error-box.png"));

    EXPECT_EQ(box.text(), text);
    auto *area = box.findChild<QTextEdit *>(QStringLiteral("longText"));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(area->toPlainText(), text);
    const QRect available = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().width(), available.width());
    EXPECT_LE(box.frameGeometry().height(), available.height());
    // The lines wrap within the area: nothing to scroll sideways, and every
    // line ends inside the box.
    EXPECT_LE(area->document()->size().width(), area->viewport()->width() + 1);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_LE(area->geometry().right(), box.width());

    // A short text keeps the box's own label.
    QMessageBox shortBox(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("No outputs defined"),
                         QMessageBox::Ok);
    longTextBox::fitText(shortBox);
    EXPECT_EQ(shortBox.findChild<QTextEdit *>(QStringLiteral("longText")), nullptr);
}

// A short text under a longer title: the box is wide enough for a window
// manager to show the whole title beside its icon and buttons, and grows no
// taller for it.
TEST(longTextBox, titleFitsOverAShortText)
{
    const QString title = QStringLiteral("Errors in Graph Configuration");
    const QString text = QStringLiteral("Start time must be less than end time\n");
    // The same box without any fitting is the yardstick for width and height below.
    QMessageBox plain(QMessageBox::Critical, title, text, QMessageBox::Ok);
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    longTextBox::fitText(box);
    longTextBox::fitTitle(box);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    if (const char *dir = std::getenv("QUELT_TEST_IMAGE_DIR"))
        box.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/title-fit-box.png"));

    // Measured in bold, which takes more room than the regular face, since title bars often use
    // it.
    QFont bold = box.font();
    bold.setBold(true);
    // The title's letters and three buttons of a common title bar.
    EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(title) + 3 * 24);
    EXPECT_GE(box.width(), longTextBox::titleWidth(box));
    // Strictly wider than the plain box, so the test fails if fitTitle() does nothing.
    EXPECT_GT(box.width(), plain.width());
    EXPECT_EQ(box.height(), plain.height());
    EXPECT_EQ(box.text(), text);
}

// The numbers users type or paste: a point or a comma is the decimal point,
// blanks around the number are no part of it.
TEST(typedNumber, readsThePointAndTheCommaAndNothingElse)
{
    // A text with both marks, such as "1,000.5", is refused, so a comma is never skipped as a
    // thousands separator. "1e999" is too large for a double and is refused rather than read as
    // infinity.
    const struct {
        const char *text;
        bool number;
        double value;
    } cases[] = {
        {"0,5", true, 0.5},
        {"0.5", true, 0.5},
        {"-0,75", true, -0.75},
        {" 73.25 ", true, 73.25},
        {"+12", true, 12.0},
        {"1e+06", true, 1e6},
        {"-36.848461", true, -36.848461},
        {"abc", false, 0.0},
        {"", false, 0.0},
        {" ", false, 0.0},
        {"1,000.5", false, 0.0},
        {"12.5.1", false, 0.0},
        {"inf", false, 0.0},
        {"nan", false, 0.0},
        {"1e999", false, 0.0},
        {"12 5", false, 0.0},
    };
    for (const auto &c : cases) {
        // A marker that no row expects: it must survive a refused text, which shows that the
        // output is written only on success.
        double value = -99.0;
        EXPECT_EQ(readTypedNumber(QLatin1String(c.text), value), c.number) << c.text;
        EXPECT_DOUBLE_EQ(value, c.number ? c.value : -99.0) << c.text;
    }
}
