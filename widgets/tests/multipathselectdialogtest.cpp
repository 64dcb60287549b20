/*
 * Drives the file and directory variants of a multi-path selection dialog through their form
 * widgets and checks list contents, button states and the resulting paths. A fixture builds a
 * fresh temporary tree and makes its "work" folder the current directory before a test constructs
 * its dialog, because a new dialog starts by listing that directory. Tests then select rows, click
 * buttons or change the folder, and read the outcome back from the list models and from
 * selected(). Candidates are ordered ignoring case, while the collected paths are ordered by full
 * path with case, so the same names can appear in different orders in the two lists.
 */
#include "testsupport/qstringprinter.h"

#include "widgets/multipathselectdialog.h"
#include "widgets/ui_multipathselectdialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zorvcommon_qt_gui;

namespace
{

// The form is the dialog's protected part; the tests reach it through these.
struct filesDialog : mfsDialog_t {
    using mfsDialog_t::fdFilters;
    using mfsDialog_t::fileDialogCaption;
    using mfsDialog_t::mfsDialog_t;
    using mfsDialog_t::ui;
};

struct directoriesDialog : mdsDialog_t {
    using mdsDialog_t::fdFilters;
    using mdsDialog_t::fileDialogCaption;
    using mdsDialog_t::mdsDialog_t;
    using mdsDialog_t::ui;
};

// The cast is unchecked, so the view's model must be a QStringListModel itself; a proxy model in
// between would make this undefined behaviour.
QStringList listed(QListView *view)
{
    return static_cast<QStringListModel *>(view->model())->stringList();
}

QStringList comboEntries(QComboBox *combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

// The Select flag adds to what is already selected, so {2, 0} leaves both rows selected. Going
// through the selection model emits the same change signals as a user's selection, which the
// button states depend on.
void selectRows(QListView *view, std::initializer_list<int> rows)
{
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
}

// A small tree: "work" with files of mixed case, a folder whose name matches
// the filter and a link to a file; "other" with more files; "dirs" with
// sub-folders and a link to one of them. The process works in "work".
class multiPathSelectDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        const QDir top(root.path());
        // mkpath() also succeeds for a folder that already exists, so a parent may be listed
        // before its sub-folder.
        for (const char *folder :
             {"work", "work/folder.txt", "other", "dirs", "dirs/zeta", "dirs/Alpha", "dirs/beta"})
            ASSERT_TRUE(top.mkpath(QString::fromLatin1(folder)));
        for (const char *file : {"work/gamma.txt", "work/Beta.TXT", "work/alpha.txt", "work/notes.md",
                                 "work/readme", "other/Delta.txt", "other/aardvark.txt", "dirs/file.txt"})
            writeFile(top.filePath(QString::fromLatin1(file)));
        // The first argument is the target and the second the new link. Absolute targets keep the
        // links valid whatever the current directory is.
        ASSERT_TRUE(QFile::link(top.filePath("work/alpha.txt"), top.filePath("work/link.txt")));
        ASSERT_TRUE(QFile::link(top.filePath("dirs/zeta"), top.filePath("dirs/linked")));

        // The temporary location may itself lie behind a symbolic link. Canonical paths make the
        // strings comparable with what the dialog reports for the working directory.
        // canonicalPath() returns an empty string for a missing folder, so this has to follow the
        // mkpath() calls.
        work = QDir(top.filePath("work")).canonicalPath();
        other = QDir(top.filePath("other")).canonicalPath();
        dirs = QDir(top.filePath("dirs")).canonicalPath();
        // Has to be read before setCurrent() below, or TearDown() would return to the temporary
        // folder.
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(work));
    }

    // Runs before the fixture's members are destroyed, so the process has left "work" by the time
    // root deletes the tree. Some platforms refuse to remove a current directory.
    void TearDown() override { QDir::setCurrent(previous); }

    static void writeFile(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    QTemporaryDir root;
    QString work;
    QString other;
    QString dirs;
    QString previous;
};

} // namespace

TEST_F(multiPathSelectDialogTest, newFileDialogListsTheWorkingDirectory)
{
    filesDialog dialog({QStringLiteral("*.txt")});
    Ui_multiPathSelectDialog *ui = dialog.ui();
    EXPECT_EQ(dialog.windowTitle(), "Select Files");
    EXPECT_EQ(dialog.fileDialogCaption(), "Select Files From");
    EXPECT_EQ(ui->candidateLabel->text(), "Files");
    EXPECT_EQ(ui->selectedLabel->text(), "Selected Files");
    // These two flags together keep out "folder.txt" and "link.txt", although both names match the
    // filter.
    EXPECT_EQ(dialog.fdFilters(), QDir::Files | QDir::NoSymLinks);

    EXPECT_EQ(comboEntries(ui->directoryComboBox), QStringList{work});
    // Sorted ignoring case; no folder, no link, nothing else.
    EXPECT_EQ(listed(ui->candidatesListView), (QStringList{"alpha.txt", "Beta.TXT", "gamma.txt"}));
    // Adding needs a selected row, whereas adding everything only needs a non-empty candidate
    // list.
    EXPECT_FALSE(ui->addButton->isEnabled());
    EXPECT_TRUE(ui->addAllButton->isEnabled());
    EXPECT_FALSE(ui->deleteButton->isEnabled());
    EXPECT_FALSE(ui->deleteAllButton->isEnabled());
    EXPECT_EQ(dialog.numSelected(), 0u);
}

TEST_F(multiPathSelectDialogTest, directoryDialogListsSubFoldersOnly)
{
    directoriesDialog dialog{QStringList()};
    Ui_multiPathSelectDialog *ui = dialog.ui();
    EXPECT_EQ(dialog.windowTitle(), "Select Directories");
    EXPECT_EQ(dialog.fileDialogCaption(), "Select Directories From");
    EXPECT_EQ(ui->candidateLabel->text(), "Directories");
    EXPECT_EQ(ui->selectedLabel->text(), "Selected Directories");
    // An empty filter list lets any name through, so the one sub-folder of "work" appears while
    // its files do not.
    EXPECT_EQ(listed(ui->candidatesListView), QStringList{"folder.txt"});

    dialog.setDirectory(dirs);
    // "linked" points to a folder and "file.txt" is a plain file; neither is offered.
    EXPECT_EQ(listed(ui->candidatesListView), (QStringList{"Alpha", "beta", "zeta"}));
}

TEST_F(multiPathSelectDialogTest, folderWithoutMatchesDisablesAddAll)
{
    filesDialog dialog({QStringLiteral("*.none")});
    EXPECT_TRUE(listed(dialog.ui()->candidatesListView).isEmpty());
    EXPECT_FALSE(dialog.ui()->addAllButton->isEnabled());
}

TEST_F(multiPathSelectDialogTest, addingCollectsOneSortedListAcrossFolders)
{
    filesDialog dialog({QStringLiteral("*.txt")});
    Ui_multiPathSelectDialog *ui = dialog.ui();
    // The rows are alpha 0, Beta 1 and gamma 2. Picking gamma before alpha shows that the result
    // follows the sort order and not the order of selection.
    selectRows(ui->candidatesListView, {2, 0});
    EXPECT_TRUE(ui->addButton->isEnabled());
    ui->addButton->click();
    EXPECT_EQ(dialog.selected(), (QStringList{work + "/alpha.txt", work + "/gamma.txt"}));
    EXPECT_TRUE(ui->deleteAllButton->isEnabled());

    ui->addAllButton->click(); // alpha and gamma again: kept once
    // Two paths were held and three are added, but only Beta.TXT is new, so the count goes from 2
    // to 3.
    EXPECT_EQ(dialog.numSelected(), 3u);

    dialog.setDirectory(other);
    ui->addAllButton->click();
    QStringList expected{work + "/alpha.txt", work + "/Beta.TXT", work + "/gamma.txt", other + "/Delta.txt",
                         other + "/aardvark.txt"};
    // With case respected, capitals come before small letters: Delta before aardvark in "other",
    // then Beta, alpha and gamma in "work". Sorting here saves spelling that order out by hand.
    expected.sort(Qt::CaseSensitive);
    EXPECT_EQ(dialog.selected(), expected);
}

TEST_F(multiPathSelectDialogTest, deletingRemovesTheChosenRows)
{
    filesDialog dialog({QStringLiteral("*.txt")});
    Ui_multiPathSelectDialog *ui = dialog.ui();
    ui->addAllButton->click();
    ASSERT_EQ(dialog.numSelected(), 3u);
    EXPECT_FALSE(ui->deleteButton->isEnabled());
    // The selected list sorts with case, so its rows are Beta.TXT, alpha.txt and gamma.txt.
    // Removing rows 0 and 2 therefore leaves alpha.txt, not Beta.TXT as the candidate order would
    // suggest.
    selectRows(ui->selectedListView, {0, 2});
    EXPECT_TRUE(ui->deleteButton->isEnabled());
    ui->deleteButton->click();
    EXPECT_EQ(dialog.selected(), QStringList{work + "/alpha.txt"});
    // The removed rows took the selection with them, so there is nothing left to delete until a
    // row is chosen again.
    EXPECT_FALSE(ui->deleteButton->isEnabled());

    ui->deleteAllButton->click();
    EXPECT_EQ(dialog.numSelected(), 0u);
    EXPECT_FALSE(ui->deleteAllButton->isEnabled());
}

TEST_F(multiPathSelectDialogTest, setSelectedShowsTheGivenOrderUntilTheNextAddition)
{
    filesDialog dialog({QStringLiteral("*.txt")});
    const QStringList given{"/z/last", "/a/first"};
    dialog.setSelected(given);
    EXPECT_EQ(dialog.selected(), given);
    EXPECT_TRUE(dialog.ui()->deleteAllButton->isEnabled());
    // An empty list is ignored and does not clear the earlier selection.
    dialog.setSelected({});
    EXPECT_EQ(dialog.selected(), given);

    selectRows(dialog.ui()->candidatesListView, {1});
    dialog.ui()->addButton->click();
    // Adding Beta.TXT sorts the whole list again, including the paths set earlier. The expected
    // order relies on a temporary path that sorts between "/a/first" and "/z/last", as one below
    // /tmp does.
    EXPECT_EQ(dialog.selected(), (QStringList{"/a/first", work + "/Beta.TXT", "/z/last"}));
}

TEST_F(multiPathSelectDialogTest, revisitedFolderGetsNoSecondEntry)
{
    filesDialog dialog({QStringLiteral("*.txt")});
    QComboBox *combo = dialog.ui()->directoryComboBox;
    dialog.setDirectory(other);
    dialog.setDirectory(QString()); // changes nothing
    EXPECT_EQ(combo->currentText(), other);
    // The combo box already holds work at 0 and other at 1, so going back moves the current index
    // to 0 and appends nothing.
    dialog.setDirectory(work);
    EXPECT_EQ(comboEntries(combo), (QStringList{work, other}));
    EXPECT_EQ(combo->currentIndex(), 0);

    // Choosing a visited folder in the combo box lists it.
    combo->setCurrentIndex(1);
    // The candidate order ignores case, so aardvark precedes Delta here, the reverse of their
    // order among the selected paths.
    EXPECT_EQ(listed(dialog.ui()->candidatesListView), (QStringList{"aardvark.txt", "Delta.txt"}));
}

TEST_F(multiPathSelectDialogTest, cancelledBrowseChangesNothing)
{
    filesDialog dialog({QStringLiteral("*.txt")});
    // The click below does not return while the modal file dialog is open. The rejection is
    // therefore queued first and runs inside that dialog's own event loop.
    QTimer::singleShot(0, [] {
        if (auto *browser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
            browser->reject();
    });
    dialog.ui()->browseButton->click();
    EXPECT_EQ(comboEntries(dialog.ui()->directoryComboBox), QStringList{work});
    EXPECT_EQ(listed(dialog.ui()->candidatesListView).size(), 3);
}
