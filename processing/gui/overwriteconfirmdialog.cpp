/*
 * Shows one row per file and keeps each file's answer in the row itself. addFile() creates the
 * rows, the buttons and a double click change their marks, and files() walks the rows to read the
 * marks back, so there is no second list to keep in step. OK and Cancel merely end the dialog; the
 * rows stay readable afterwards, until clear(). The message and the default button are a separate
 * state, set by setOtherRecording() and left alone by clear().
 */
#include "processing/gui/overwriteconfirmdialog.h"

#include "devicelink/helpers/constants.h"
#include "monitor-gui/frame/treecolumnfit.h"
#include "processing/gui/formsetup.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvel
{

using formSetup::named;

namespace
{

// These positions must match the order of the header labels set in the constructor.
enum column_t { FileColumn = 0, TypeColumn = 1, OverwriteColumn = 2 };

} // namespace

// One listed file: the name without folders, its type and its mark.
class overwriteConfirmDialog_t::item_t : public QTreeWidgetItem
{
public:
    // The 0 is the item type, not a parent: a new row belongs to no tree until addFile() inserts
    // it.
    item_t(const QString &path, const QString &type, bool overwrite) : QTreeWidgetItem(0), m_path(path)
    {
        // Files of the same name in different folders look alike here; m_path still tells them
        // apart.
        setText(FileColumn, QFileInfo(path).fileName());
        setText(TypeColumn, type);
        setOverwrite(overwrite);
    }

    const QString &path() const { return m_path; }
    bool overwrite() const { return m_overwrite; }
    // Mark and shown text change together here and nowhere else, so the "Overwrite?" column cannot
    // disagree with what files() returns.
    void setOverwrite(bool overwrite)
    {
        m_overwrite = overwrite;
        setText(OverwriteColumn, overwrite ? quelt_common_qt::YesString : quelt_common_qt::NoString);
    }

private:
    QString m_path;
    bool m_overwrite = true;
};

// The pointers do not own their widgets: Qt's parent chain below the dialog deletes them.
struct overwriteConfirmDialog_t::private_t {
    QLabel *messageLabel = nullptr;
    QTreeWidget *treeWidget = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *toggleButton = nullptr;
    // Kept so that setOtherRecording() can bring the plain question back after a warning.
    QString plainMessage;
    QString otherRecording;

    // Visits the rows from top to bottom, which gives files() its list order. The cast holds
    // because addFile() is the sole source of rows and adds nothing but item_t; a plain
    // QTreeWidgetItem in this tree would break it.
    template <typename F> void forEachItem(F f) const
    {
        for (int i = 0; i < treeWidget->topLevelItemCount(); ++i)
            f(static_cast<item_t *>(treeWidget->topLevelItem(i)));
    }
};

overwriteConfirmDialog_t::overwriteConfirmDialog_t(QWidget *parent)
    : QDialog(parent), d(std::make_unique<private_t>())
{
    setObjectName(QStringLiteral("overwriteConfirmDialog"));
    resize(609, 444);
    setWindowTitle(formSetup::text(this, "Confirm Overwrite"));

    auto *verticalLayout = named(new QVBoxLayout(this), "verticalLayout");
    d->plainMessage = formSetup::text(this, "Confirm overwrite of these files");
    d->messageLabel = named(new QLabel(d->plainMessage, this), "messageLabel");
    // The warning about another recording names two files: it wraps.
    d->messageLabel->setWordWrap(true);
    verticalLayout->addWidget(d->messageLabel);

    d->treeWidget = named(new QTreeWidget(this), "treeWidget");
    d->treeWidget->setAlternatingRowColors(true);
    d->treeWidget->setRootIsDecorated(false);
    d->treeWidget->setHeaderLabels(
        {formSetup::text(this, "File"), formSetup::text(this, "Type"), formSetup::text(this, "Overwrite?")});
    d->treeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Long recording names give way in the middle, where two names of one
    // survey differ least; the type and the mark stay in view.
    d->treeWidget->setTextElideMode(Qt::ElideMiddle);
    verticalLayout->addWidget(d->treeWidget);

    auto *buttonBox =
        named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this),
              "buttonBox");
    verticalLayout->addWidget(buttonBox);
    d->okButton = buttonBox->button(QDialogButtonBox::Ok);
    d->cancelButton = buttonBox->button(QDialogButtonBox::Cancel);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Buttons with ActionRole trigger neither accepted() nor rejected(), so the dialog stays open
    // while the marks are changed.
    QPushButton *overwriteAllButton =
        buttonBox->addButton(QStringLiteral("Overwrite All"), QDialogButtonBox::ActionRole);
    QPushButton *preserveAllButton =
        buttonBox->addButton(QStringLiteral("Preserve All"), QDialogButtonBox::ActionRole);
    d->toggleButton = buttonBox->addButton(QStringLiteral("Toggle Selected"), QDialogButtonBox::ActionRole);

    connect(overwriteAllButton, &QPushButton::clicked, this, &overwriteConfirmDialog_t::overwriteAll);
    connect(preserveAllButton, &QPushButton::clicked, this, &overwriteConfirmDialog_t::preserveAll);
    connect(d->toggleButton, &QPushButton::clicked, this, &overwriteConfirmDialog_t::toggleSelected);
    connect(d->treeWidget, &QTreeWidget::itemSelectionChanged, this,
            &overwriteConfirmDialog_t::updateSelected);
    // A plain double click selects its row first, so toggleSelected() can work from the selection
    // and needs none of the signal's arguments.
    connect(d->treeWidget, &QTreeWidget::itemDoubleClicked, this, &overwriteConfirmDialog_t::toggleSelected);
    // No selection signal has come yet, so this call is what starts "Toggle Selected" disabled.
    updateSelected();
}

overwriteConfirmDialog_t::~overwriteConfirmDialog_t() = default;

void overwriteConfirmDialog_t::clear()
{
    // Deletes the item_t objects too, so no pointer to a row may be kept across this call.
    d->treeWidget->clear();
}

void overwriteConfirmDialog_t::addFile(const QString &path, const QString &type, bool overwrite)
{
    // The tree takes ownership of the row. Paths are not compared: adding one twice gives two rows
    // with separate marks.
    d->treeWidget->addTopLevelItem(new item_t(path, type, overwrite));
    fitColumns();
}

void overwriteConfirmDialog_t::showTypes(bool show)
{
    // Hiding keeps the type texts in the rows; the width that is freed or needed makes a new fit
    // necessary.
    d->treeWidget->setColumnHidden(TypeColumn, !show);
    fitColumns();
}

void overwriteConfirmDialog_t::fitColumns()
{
    // Fitted as the list changes, before the dialog is shown: its users
    // place it by its final size.
    quelt_common_qt_gui::treeColumnFit::fitColumns(*this, *d->treeWidget, FileColumn);
}

bool overwriteConfirmDialog_t::showTypes() const
{
    return !d->treeWidget->isColumnHidden(TypeColumn);
}

QStringList overwriteConfirmDialog_t::files(bool overwrite) const
{
    // Each row is in exactly one of the two lists: with a = Yes, b = No and c = Yes, files(true)
    // gives a and c, and files(false) gives b.
    QStringList paths;
    d->forEachItem([&](const item_t *item) {
        if (item->overwrite() == overwrite)
            paths.append(item->path());
    });
    return paths;
}

void overwriteConfirmDialog_t::setOtherRecording(const QString &otherRecording, const QString &recording)
{
    // Stored before the branch, so that an empty name also resets what otherRecording() returns.
    d->otherRecording = otherRecording;
    if (otherRecording.isEmpty()) {
        d->messageLabel->setText(d->plainMessage);
        // Both branches set both default flags, so warning and plain question may follow each
        // other in any order.
        d->cancelButton->setDefault(false);
        d->okButton->setDefault(true);
        return;
    }
    // The two names go in with a single arg() call, which replaces both markers in one pass. With
    // chained calls, a first name containing "%2" would itself be filled in by the second.
    d->messageLabel->setText(
        QStringLiteral("These files hold the results of another recording, %1: overwriting them replaces "
                       "those results with the results of %2.")
            .arg(otherRecording, recording));
    // Another recording's results go only by a deliberate choice, never by
    // a mere Enter.
    d->okButton->setDefault(false);
    d->cancelButton->setDefault(true);
}

const QString &overwriteConfirmDialog_t::otherRecording() const
{
    return d->otherRecording;
}

void overwriteConfirmDialog_t::overwriteAll()
{
    setAll(true);
}

void overwriteConfirmDialog_t::preserveAll()
{
    setAll(false);
}

void overwriteConfirmDialog_t::toggleSelected()
{
    // The button is disabled without a selection, but a double click does not pass through the
    // button, so the null check stays necessary.
    if (item_t *item = selectedItem())
        item->setOverwrite(!item->overwrite());
}

void overwriteConfirmDialog_t::updateSelected()
{
    d->toggleButton->setEnabled(selectedItem() != nullptr);
}

void overwriteConfirmDialog_t::setAll(bool overwrite)
{
    d->forEachItem([overwrite](item_t *item) { item->setOverwrite(overwrite); });
}

overwriteConfirmDialog_t::item_t *overwriteConfirmDialog_t::selectedItem() const
{
    // The tree keeps Qt's default of single selection, so the first entry is the whole selection.
    // The cast relies on the same rule as forEachItem().
    const QList<QTreeWidgetItem *> selected = d->treeWidget->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<item_t *>(selected.first());
}

} // namespace corvel
