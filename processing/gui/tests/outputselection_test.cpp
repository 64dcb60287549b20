/*
 * Drives the output selection widget and the overwrite dialog through their real child widgets,
 * with clicks and keys, and compares what they show with what they report. The dialog's parts are
 * found by object name or button text, so those strings are part of what the tests rely on. Most
 * dialog tests share a fixture that lists three files marked for overwriting and is built anew for
 * each test. The column test makes a dialog for each case instead, because the number and length
 * of the names decide its size.
 */
#include "processing/gui/outputselectwidget.h"
#include "processing/gui/overwriteconfirmdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "testsupport/listcolumns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

using namespace corvel;

namespace
{

// Sorted by name these come out as L-Band, PVT, QA/QC. The tests hand them over in another order,
// so that shown order and listed order can be told apart.
const QString Pvt = QStringLiteral("PVT");
const QString LBand = QStringLiteral("L-Band");
const QString Qc = QStringLiteral("QA/QC");

// ---- output selection

// The rows as shown, top to bottom: type name and the chosen text.
QList<QPair<QString, QString>> shownRows(const outputSelectWidget_t &widget)
{
    QList<QPair<QString, QString>> rows;
    for (int i = 0; i < widget.layout()->count(); ++i) {
        // Each layout item has to be a widget with a label and a combo box inside; a spacer or a
        // nested layout would give a null row here.
        const QWidget *row = widget.layout()->itemAt(i)->widget();
        rows.append({row->findChild<QLabel *>()->text(), row->findChild<QComboBox *>()->currentText()});
    }
    return rows;
}

TEST(outputSelectTest, RowsAreShownInGivenOrderAndListedInNameOrder)
{
    outputSelectWidget_t widget;
    widget.setAllTypes({Pvt, LBand, Qc});
    const QList<QPair<QString, QString>> expected{{Pvt, "Yes"}, {LBand, "Yes"}, {Qc, "Yes"}};
    EXPECT_EQ(shownRows(widget), expected);
    EXPECT_EQ(widget.allTypes(), QStringList({LBand, Pvt, Qc}));
    EXPECT_EQ(widget.enabledTypes(), QStringList({LBand, Pvt, Qc}));
}

TEST(outputSelectTest, EnabledTypesFollowTheExactNames)
{
    struct enableCase_t {
        QStringList given;
        QStringList enabled;
    } const cases[] = {
        {{}, {}},
        {{Qc, LBand}, {LBand, Qc}},
        {{QStringLiteral("pvt")}, {}}, // letter case matters
        {{Pvt, QStringLiteral("Diagnostic")}, {Pvt}},
        {{Pvt, LBand, Qc}, {LBand, Pvt, Qc}},
    };
    outputSelectWidget_t widget;
    widget.setAllTypes({Pvt, LBand, Qc});
    // One widget goes through all the cases, so each call has to replace the choice before it: the
    // empty list turns all three off, then QA/QC and L-Band come back on while PVT stays off.
    for (const enableCase_t &c : cases) {
        widget.setEnabledTypes(c.given);
        EXPECT_EQ(widget.enabledTypes(), c.enabled) << c.given.join(',').toStdString();
        EXPECT_EQ(widget.allTypes(), QStringList({LBand, Pvt, Qc}));
    }
}

TEST(outputSelectTest, TheUsersNoTakesAnOutputOut)
{
    outputSelectWidget_t widget;
    widget.setAllTypes({Pvt, LBand});
    widget.show();
    auto *choice = widget.layout()->itemAt(0)->widget()->findChild<QComboBox *>();
    choice->setFocus();
    // Up moves a combo box to the entry above the current one, so this relies on No being listed
    // before Yes.
    QTest::keyClick(choice, Qt::Key_Up);
    EXPECT_EQ(choice->currentText(), QStringLiteral("No"));
    EXPECT_EQ(widget.enabledTypes(), QStringList({LBand}));
}

TEST(outputSelectTest, ASecondSetReplacesEveryRow)
{
    outputSelectWidget_t widget;
    widget.setAllTypes({Pvt, LBand, Qc});
    // With every old row at No, the Yes that PVT shows after the second call can't be a choice
    // carried over from the first.
    widget.setEnabledTypes({});
    widget.setAllTypes({QStringLiteral("Statistics"), Pvt});
    const QList<QPair<QString, QString>> expected{{QStringLiteral("Statistics"), "Yes"}, {Pvt, "Yes"}};
    EXPECT_EQ(shownRows(widget), expected);
    // Counts children rather than layout items, so it also catches old rows that have left the
    // layout but still belong to the widget.
    EXPECT_EQ(widget.findChildren<QComboBox *>().size(), 2);
    EXPECT_EQ(widget.allTypes(), QStringList({Pvt, QStringLiteral("Statistics")}));
}

// ---- overwrite confirmation

class overwriteConfirmTest : public ::testing::Test
{
protected:
    // If the tree is missing, the fatal assertion here makes GoogleTest skip the test body, so the
    // tests can use the pointer unchecked.
    void SetUp() override
    {
        tree = dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        ASSERT_NE(tree, nullptr);
        dialog.addFile(QStringLiteral("/data/run1/rec.csv"), Pvt, true);
        dialog.addFile(QStringLiteral("/data/run1/rec_lband.csv"), LBand, true);
        dialog.addFile(QStringLiteral("/data/run2/rec.csv"), Pvt, true);
        dialog.show();
    }

    // Matches the whole button text and returns null when no button has it; the toggle test
    // asserts on that before using the pointer.
    QPushButton *button(const QString &text) const
    {
        for (QPushButton *b :
             dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    // Reads the mark column, which follows name (0) and type (1). The texts come in list order, so
    // position i belongs to the file all[i].
    QStringList marks() const
    {
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts.append(tree->topLevelItem(i)->text(2));
        return texts;
    }

    overwriteConfirmDialog_t dialog;
    QTreeWidget *tree = nullptr;
    // The paths in the order SetUp adds them. files() is compared with this as an ordered list, so
    // a change to one has to be made to the other.
    const QStringList all{QStringLiteral("/data/run1/rec.csv"), QStringLiteral("/data/run1/rec_lband.csv"),
                          QStringLiteral("/data/run2/rec.csv")};
};

TEST_F(overwriteConfirmTest, FilesAreListedByNameWithTypeAndMark)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Confirm Overwrite"));
    // Fatal on purpose: topLevelItem() returns null past the end, and the lines below dereference
    // items 0 to 2.
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    // The same name in two folders: one text, two paths.
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("rec.csv"));
    EXPECT_EQ(tree->topLevelItem(2)->text(0), QStringLiteral("rec.csv"));
    EXPECT_EQ(tree->topLevelItem(1)->text(1), LBand);
    EXPECT_EQ(marks(), QStringList({"Yes", "Yes", "Yes"}));
    EXPECT_EQ(dialog.files(true), all);
    EXPECT_TRUE(dialog.files(false).isEmpty());
}

TEST_F(overwriteConfirmTest, AllButtonsMarkEveryFile)
{
    // Preserve All goes first because the files start out at Yes, where Overwrite All would have
    // nothing to change.
    button(QStringLiteral("Preserve All"))->click();
    EXPECT_EQ(marks(), QStringList({"No", "No", "No"}));
    EXPECT_EQ(dialog.files(false), all);
    EXPECT_TRUE(dialog.files(true).isEmpty());

    button(QStringLiteral("Overwrite All"))->click();
    EXPECT_EQ(marks(), QStringList({"Yes", "Yes", "Yes"}));
    EXPECT_EQ(dialog.files(true), all);
    EXPECT_TRUE(dialog.files(false).isEmpty());
}

TEST_F(overwriteConfirmTest, ToggleActsOnTheSelectedFileOnly)
{
    QPushButton *toggle = button(QStringLiteral("Toggle Selected"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isEnabled());

    // Making an item current also selects it, and the selection is what enables the button.
    tree->setCurrentItem(tree->topLevelItem(1));
    EXPECT_TRUE(toggle->isEnabled());
    toggle->click();
    EXPECT_EQ(marks(), QStringList({"Yes", "No", "Yes"}));
    EXPECT_EQ(dialog.files(false), QStringList({all[1]}));
    toggle->click();
    EXPECT_EQ(marks(), QStringList({"Yes", "Yes", "Yes"}));

    // This leaves the current item in place, so the button has to follow the selection and not the
    // current item.
    tree->clearSelection();
    EXPECT_FALSE(toggle->isEnabled());
}

TEST_F(overwriteConfirmTest, DoubleClickTogglesTheFile)
{
    // The rectangle is in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the tree itself.
    const QRect rect = tree->visualItemRect(tree->topLevelItem(2));
    // A double click begins with the press of its first click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    // The whole gesture must toggle once: a second toggle, from the leading click for instance,
    // would bring the mark back to Yes.
    EXPECT_EQ(marks(), QStringList({"Yes", "Yes", "No"}));
    EXPECT_EQ(dialog.files(false), QStringList({all[2]}));
}

TEST_F(overwriteConfirmTest, OkAcceptsAndCancelOrEscapeRejects)
{
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    struct closeCase_t {
        const char *what;
        std::function<void()> close;
        bool accepted;
    } const cases[] = {
        {"OK", [&] { box->button(QDialogButtonBox::Ok)->click(); }, true},
        {"Cancel", [&] { box->button(QDialogButtonBox::Cancel)->click(); }, false},
        {"Escape", [&] { QTest::keyClick(&dialog, Qt::Key_Escape); }, false},
    };
    for (const closeCase_t &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case hid the dialog, so it has to be shown again; in the first round it is
        // still up from SetUp.
        dialog.show();
        // New spies in each round start from zero, so the counts below belong to this way of
        // closing alone.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        c.close();
        EXPECT_EQ(accepted.count(), c.accepted ? 1 : 0);
        EXPECT_EQ(rejected.count(), c.accepted ? 0 : 1);
        EXPECT_FALSE(dialog.isVisible());
        // The marks stay for the caller to read.
        EXPECT_EQ(dialog.files(true), all);
    }
}

// Files that hold another recording's results are named so, and Enter
// keeps them; the plain question lets Enter overwrite, as it always did.
TEST_F(overwriteConfirmTest, EnterKeepsTheResultsOfAnotherRecording)
{
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    auto *message = dialog.findChild<QLabel *>(QStringLiteral("messageLabel"));
    // An empty `other` stands for the plain question. The last case repeats the first to show that
    // both the text and the default button are set back.
    const struct {
        const char *other;
        const char *message;
        QDialogButtonBox::StandardButton defaultButton;
        bool accepted;
    } cases[] = {
        {"", "Confirm overwrite of these files", QDialogButtonBox::Ok, true},
        {"site7.2024.03.09.cyrrel",
         "These files hold the results of another recording, site7.2024.03.09.cyrrel: overwriting them "
         "replaces those results with the results of site7.2024.03.10.cyrrel.",
         QDialogButtonBox::Cancel, false},
        // Back to the plain question for a run of the same recording.
        {"", "Confirm overwrite of these files", QDialogButtonBox::Ok, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.other);
        // The second name is that of the current run; it appears in the message only when the
        // first is not empty.
        dialog.setOtherRecording(QString::fromLatin1(c.other), QStringLiteral("site7.2024.03.10.cyrrel"));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.otherRecording(), QString::fromLatin1(c.other));
        EXPECT_EQ(message->text(), QString::fromLatin1(c.message));
        // Saves a picture to look at, which no check depends on, and only for the case that names
        // another recording.
        if (const char *folder = std::getenv("QUELT_TEST_IMAGE_DIR"); folder && *c.other)
            dialog.grab().save(QString::fromLocal8Bit(folder) +
                               QStringLiteral("/overwrite-other-recording.png"));
        // Buttons that aren't standard ones give NoButton here, which equals no case's default, so
        // the marking buttons must not be default either.
        for (QAbstractButton *button : box->buttons()) {
            // Overwrite All only marks the files; OK is what overwrites.
            EXPECT_EQ(static_cast<QPushButton *>(button)->isDefault(),
                      box->standardButton(button) == c.defaultButton)
                << button->text().toStdString();
        }
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        // The key goes to the list, where the focus may be after marking files, and has to reach
        // the dialog's default button from there.
        QTest::keyClick(tree, Qt::Key_Return);
        EXPECT_EQ(accepted.count(), c.accepted ? 1 : 0);
        EXPECT_EQ(rejected.count(), c.accepted ? 0 : 1);
        EXPECT_EQ(dialog.files(true), all);
    }
}

TEST_F(overwriteConfirmTest, TheTypeColumnCanBeHiddenAndTheListCleared)
{
    EXPECT_TRUE(dialog.showTypes());
    dialog.showTypes(false);
    EXPECT_FALSE(dialog.showTypes());
    EXPECT_TRUE(tree->isColumnHidden(1));

    // Clearing must leave the dialog usable: a file added afterwards is the only one listed, and
    // keeps the No it was added with.
    dialog.clear();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    dialog.addFile(QStringLiteral("/images/a.plot.png"), QString(), false);
    EXPECT_EQ(dialog.files(false), QStringList({QStringLiteral("/images/a.plot.png")}));
    EXPECT_EQ(marks(), QStringList({"No"}));
}

// Recordings with long names (a survey's site, date and receiver), one to
// twenty files: every column shows within the dialog, without scrolling
// sideways. Names the screen can hold are shown whole, the dialog growing
// for them no further than they need; longer ones give way in the middle,
// never the type or the mark, and take all the width the dialog has. Each
// file listed grows the dialog again while it is hidden, as its users fill
// it before showing it. The same for the graph images' question, which
// hides the type column.
TEST(overwriteConfirmColumns, EveryColumnShowsBesideLongFileNames)
{
    const struct {
        const char *what;
        // Length of the shared part of the names only; the suffix, and a number from the eighth
        // file on, come on top.
        int nameLength;
        int files;
        bool types;
        int namesWhole; // 1 whole, 0 shortened, -1 as the screen's width allows
        const char *image;
    } cases[] = {
        {"names the screen holds", 30, 3, true, 1, "overwrite-names-whole.png"},
        {"one name of 100 characters", 100, 1, true, -1, nullptr},
        {"three names of 100 characters", 100, 3, true, -1, nullptr},
        {"four names of 100 characters", 100, 4, true, -1, "overwrite-long-names-4.png"},
        {"seven names of 100 characters", 100, 7, true, -1, "overwrite-long-names.png"},
        {"twenty names of 100 characters", 100, 20, true, -1, "overwrite-long-names-20.png"},
        {"names wider than the screen", 400, 3, true, 0, "overwrite-longer-names.png"},
        {"graph images, no type column", 400, 3, false, 0, nullptr},
        {"one graph image of 100 characters", 100, 1, false, -1, nullptr},
        {"seven graph images of 100 characters", 100, 7, false, -1, "overwrite-long-images.png"},
        {"twenty graph images of 100 characters", 100, 20, false, -1, nullptr},
    };
    const char *const suffixes[] = {".csv",      "_sat_qaqc.csv", ".stat",         "_lband.csv",
                                    "_qaqc.csv", "_heading.csv",  "_attitude.stat"};
    const int suffixCount = int(std::size(suffixes));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The pattern has 36 characters, so twenty of them make 720, enough for the longest case
        // of 400. A length above 720 would be cut to that without notice.
        const QString name =
            QStringLiteral("harbour-survey-site7-receiver-b-day-").repeated(20).left(c.nameLength);
        overwriteConfirmDialog_t dialog;
        // Taken before any file is added, because adding files is what makes the dialog grow.
        const int initialWidth = dialog.width();
        dialog.showTypes(c.types);
        for (int i = 0; i < c.files; ++i) {
            // Keeps the names distinct once the seven suffixes are used up: file 6 ends in
            // _attitude.stat, file 7 in _1.csv, file 14 in _2.csv and file 19 in _2_heading.csv.
            const QString repeat = i < suffixCount ? QString() : QStringLiteral("_%1").arg(i / suffixCount);
            dialog.addFile(QStringLiteral("/survey/") + name + repeat +
                               QLatin1String(suffixes[i % suffixCount]),
                           QStringLiteral("Satellite QA/QC"), i % 2 == 0);
        }
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Lets pending layout and resize events run before anything is measured.
        QCoreApplication::processEvents();
        if (const char *folder = std::getenv("QUELT_TEST_IMAGE_DIR"); folder && c.image)
            dialog.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(c.image));

        auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        // QTreeView makes sizeHintForColumn() protected, while it is public in QAbstractItemView,
        // so it is called through a pointer to the base class.
        const QAbstractItemView *view = tree;
        QHeaderView *header = tree->header();
        ASSERT_EQ(tree->topLevelItemCount(), c.files);
        EXPECT_EQ(tree->isColumnHidden(1), !c.types);
        quelt_test::expectColumnsFillTheList(*tree, 0, dialog.width() > initialWidth);
        // A name column at least as wide as its contents asks for shows every name whole. For 1 it
        // must be, for 0 it must not be, and -1 skips the check because fonts and screens differ.
        if (c.namesWhole >= 0)
            EXPECT_EQ(header->sectionSize(0) >= view->sizeHintForColumn(0), c.namesWhole == 1);
        EXPECT_EQ(tree->textElideMode(), Qt::ElideMiddle);
        // The frame geometry includes the title bar and borders, so the window as a whole has to
        // fit in the area the desktop leaves free, even with twenty files or 400-character names.
        EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    }
}

} // namespace
