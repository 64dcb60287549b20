/*
 * Keeps two string list models in step with the dialog's widgets: one holds the bare entry names
 * of the current directory, the other the paths collected so far. A directory given by a caller,
 * browsed to or picked in the combo box goes through handleDirectoryChange, which makes it the
 * box's current text; listCandidates then reads it back from there. Additions meet in
 * addToSelection, and updateButtons runs once a list has changed.
 */
#include "widgets/multipathselectdialog.h"

#include "widgets/ui_multipathselectdialog.h"

#include <QFileDialog>
#include <QItemSelectionModel>
#include <QStringListModel>

namespace zorvcommon_qt_gui
{

struct multiPathSelectDialog_t::private_t {
    Ui_multiPathSelectDialog form;
    QDir currentDirectory;
    QStringList nameFilters;
    QStringListModel *candidates = nullptr;
    QStringListModel *selected = nullptr;
    QString fileDialogCaption;
    QDir::Filters filters;
};

multiPathSelectDialog_t::multiPathSelectDialog_t(const QStringList &nameFilters, QWidget *parent)
    : QDialog(parent), d(new private_t)
{
    d->nameFilters = nameFilters;
    d->candidates = new QStringListModel(this);
    d->selected = new QStringListModel(this);

    d->form.setupUi(this);
    d->form.candidatesListView->setModel(d->candidates);
    d->form.selectedListView->setModel(d->selected);

    connect(d->form.browseButton, &QPushButton::clicked, this, &multiPathSelectDialog_t::browseClicked);
    connect(d->form.addButton, &QPushButton::clicked, this, &multiPathSelectDialog_t::addClicked);
    connect(d->form.addAllButton, &QPushButton::clicked, this, &multiPathSelectDialog_t::addAllClicked);
    connect(d->form.deleteButton, &QPushButton::clicked, this, &multiPathSelectDialog_t::deleteClicked);
    connect(d->form.deleteAllButton, &QPushButton::clicked, this, &multiPathSelectDialog_t::deleteAllClicked);
    // Choosing a visited directory in the combo box lists it again.
    connect(d->form.directoryComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            handleDirectoryChange(d->form.directoryComboBox->itemText(index));
    });
    // setModel creates a new selection model, so this connection has to be made after it; setting
    // another model later would leave updateButtons tied to the old one.
    connect(d->form.candidatesListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &multiPathSelectDialog_t::updateButtons);
    connect(d->form.selectedListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &multiPathSelectDialog_t::updateButtons);
    updateButtons();
}

// Defined here, where private_t is complete, because unique_ptr has to delete it. Though declared
// pure virtual, it needs a body, which the variants' destructors call.
multiPathSelectDialog_t::~multiPathSelectDialog_t() = default;

void multiPathSelectDialog_t::enterStartingDirectory()
{
    // A default QDir stands for the working directory; the combo box gets its absolute path.
    handleDirectoryChange(d->currentDirectory.absolutePath());
}

QStringList multiPathSelectDialog_t::selected()
{
    return d->selected->stringList();
}

void multiPathSelectDialog_t::setSelected(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    // Replacing the strings resets the model, which clears its selection without a
    // selectionChanged signal, so the buttons have to be updated by hand.
    d->selected->setStringList(paths);
    updateButtons();
}

unsigned int multiPathSelectDialog_t::numSelected() const
{
    return unsigned(d->selected->rowCount());
}

void multiPathSelectDialog_t::setDirectory(const QString &directory)
{
    handleDirectoryChange(directory);
}

const QString &multiPathSelectDialog_t::fileDialogCaption() const
{
    return d->fileDialogCaption;
}

void multiPathSelectDialog_t::setFileDialogCaption(const QString &caption)
{
    d->fileDialogCaption = caption;
}

QFlags<QDir::Filter> multiPathSelectDialog_t::fdFilters()
{
    return d->filters;
}

void multiPathSelectDialog_t::setFdFilters(QFlags<QDir::Filter> filters)
{
    d->filters = filters;
}

Ui_multiPathSelectDialog *multiPathSelectDialog_t::ui()
{
    return &d->form;
}

void multiPathSelectDialog_t::browseClicked()
{
    const QString directory = QFileDialog::getExistingDirectory(
        this, d->fileDialogCaption, d->form.directoryComboBox->currentText(), QFileDialog::ShowDirsOnly);
    if (!directory.isEmpty())
        handleDirectoryChange(directory);
}

void multiPathSelectDialog_t::addClicked()
{
    QStringList paths;
    const QString base = d->currentDirectory.absolutePath() + QLatin1Char('/');
    for (const QModelIndex &index : d->form.candidatesListView->selectionModel()->selectedIndexes())
        paths << base + index.data().toString();
    addToSelection(paths);
}

void multiPathSelectDialog_t::addAllClicked()
{
    QStringList paths;
    const QString base = d->currentDirectory.absolutePath() + QLatin1Char('/');
    for (const QString &candidate : d->candidates->stringList())
        paths << base + candidate;
    addToSelection(paths);
}

void multiPathSelectDialog_t::addToSelection(const QStringList &paths)
{
    // Selected /d/b plus added /d/a and /d/b gives /d/a, /d/b. Duplicates are found by exact text,
    // and the case-sensitive sort puts /d/B before /d/a, unlike the candidates, which are listed
    // ignoring case.
    QStringList all = d->selected->stringList() + paths;
    all.removeDuplicates();
    all.sort(Qt::CaseSensitive);
    d->selected->setStringList(all);
    updateButtons();
}

void multiPathSelectDialog_t::deleteClicked()
{
    QItemSelectionModel *selection = d->form.selectedListView->selectionModel();
    while (selection->hasSelection()) {
        // Removing a row shifts those below it, so the indexes are fetched afresh each time: with
        // rows 1 and 2 selected, removing row 1 turns row 2 into the new row 1.
        const QModelIndexList indexes = selection->selectedIndexes();
        if (indexes.isEmpty())
            break;
        d->selected->removeRow(indexes.first().row());
    }
    updateButtons();
}

void multiPathSelectDialog_t::deleteAllClicked()
{
    d->selected->setStringList(QStringList());
    updateButtons();
}

void multiPathSelectDialog_t::handleDirectoryChange(QString directory)
{
    if (directory.isEmpty())
        return;
    QComboBox *combo = d->form.directoryComboBox;
    // Compares the text exactly as given, so /data and /data/ become two entries.
    int index = combo->findText(directory, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        combo->addItem(directory);
        index = combo->count() - 1;
    }
    // Quietly: the combo box's own change would list the directory twice.
    const bool wasBlocked = combo->blockSignals(true);
    combo->setCurrentIndex(index);
    // Puts back the former state instead of false, so that signals a caller had already blocked
    // stay blocked.
    combo->blockSignals(wasBlocked);
    listCandidates();
    updateButtons();
}

void multiPathSelectDialog_t::listCandidates()
{
    d->candidates->setStringList(QStringList());
    d->currentDirectory = QDir(d->form.directoryComboBox->currentText());
    d->currentDirectory.setSorting(QDir::Name | QDir::IgnoreCase);
    // Without a sort argument, entryList uses the order set on the QDir. A missing or unreadable
    // directory gives an empty list.
    d->candidates->setStringList(d->currentDirectory.entryList(d->nameFilters, d->filters));
}

void multiPathSelectDialog_t::updateButtons()
{
    d->form.addButton->setEnabled(d->form.candidatesListView->selectionModel()->hasSelection());
    d->form.addAllButton->setEnabled(d->candidates->rowCount() > 0);
    d->form.deleteButton->setEnabled(d->form.selectedListView->selectionModel()->hasSelection());
    d->form.deleteAllButton->setEnabled(d->selected->rowCount() > 0);
}

mfsDialog_t::mfsDialog_t(const QStringList &nameFilters, QWidget *parent)
    : multiPathSelectDialog_t(nameFilters, parent)
{
    setWindowTitle(tr("Select Files"));
    setFileDialogCaption(tr("Select Files From"));
    setFdFilters(QDir::Files | QDir::NoSymLinks);
    ui()->candidateLabel->setText(tr("Files"));
    ui()->selectedLabel->setText(tr("Selected Files"));
    // Comes last because it lists at once with the filters just set; the base constructor runs too
    // early for that.
    enterStartingDirectory();
}

mfsDialog_t::~mfsDialog_t() = default;

mdsDialog_t::mdsDialog_t(const QStringList &nameFilters, QWidget *parent)
    : multiPathSelectDialog_t(nameFilters, parent)
{
    setWindowTitle(tr("Select Directories"));
    setFileDialogCaption(tr("Select Directories From"));
    // Dirs, unlike AllDirs, applies the name filters to directory names as well.
    setFdFilters(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    ui()->candidateLabel->setText(tr("Directories"));
    ui()->selectedLabel->setText(tr("Selected Directories"));
    enterStartingDirectory();
}

mdsDialog_t::~mdsDialog_t() = default;

} // namespace zorvcommon_qt_gui
