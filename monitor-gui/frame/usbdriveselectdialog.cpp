/*
 * Lists the manager's USB drives in a sortable tree and sends the chosen one out through a signal
 * before the dialog closes as accepted. The constructor builds the form, fills the list from the
 * manager and follows its signals for attached, updated and removed drives, while a timer triggers
 * new readings of the space. Each row keeps its own copy of its drive, and the device path links a
 * signalled drive to its row.
 */
#include "monitor-gui/frame/usbdriveselectdialog.h"

#include "devicelink/helpers/units.h"
#include "monitor-gui/frame/scrollbartreewidget.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

using quelt_common_qt::usbDrive_t;
using quelt_common_qt::usbDriveManager_t;

namespace
{

// Index of the second header label set in buildForm(); column 0 holds the drive's label.
const int SpaceColumn = 1;
const int RefreshMilliseconds = 2000;

// Uses a fixed translation context. tr() would look under the class's own name and miss texts
// filed under this one.
QString formText(const char *text)
{
    return QCoreApplication::translate("usbDriveSelectDialog", text);
}

// One drive of the list; sorts by free bytes in the space column and by
// text elsewhere.
class driveItem_t : public QTreeWidgetItem
{
public:
    driveItem_t(QTreeWidget *tree, const usbDrive_t &drive) : QTreeWidgetItem(tree), m_drive(drive) {}

    const usbDrive_t &drive() const { return m_drive; }
    // Replaces the copy only; the row shows the old label and space until refresh() is called.
    void setDrive(const usbDrive_t &drive) { m_drive = drive; }

    void refresh(usbDriveManager_t &manager)
    {
        setText(0, m_drive.label());
        quint64 total = 0;
        quint64 free = 0;
        if (manager.driveSpace(m_drive, total, free)) {
            setText(SpaceColumn, QStringLiteral("%1/%2").arg(quelt_common_qt::fileSizeString(free),
                                                             quelt_common_qt::fileSizeString(total)));
            m_freeBytes = free;
        } else {
            // A drive whose space cannot be read gets a blank cell and sorts as if it had 0 bytes
            // free, next to the full ones.
            setText(SpaceColumn, QString());
            m_freeBytes = 0;
        }
    }

    // As text "10" would come before "9", so the space column compares byte counts. The cast
    // requires that the tree holds driveItem_t rows and nothing else.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == SpaceColumn)
            return m_freeBytes < static_cast<const driveItem_t &>(other).m_freeBytes;
        return QTreeWidgetItem::operator<(other);
    }

private:
    usbDrive_t m_drive;
    // Free space from the last refresh(), kept as a number because the cell holds only formatted
    // text.
    quint64 m_freeBytes = 0;
};

} // namespace

// Owns nothing it points to: the widgets and the timer are deleted by their Qt parents, and the
// manager belongs to the caller.
struct usbDriveSelectDialog_t::private_t {
    usbDriveManager_t *manager = nullptr;
    QTimer *refreshTimer = nullptr;
    scrollBarTreeWidget_t *treeWidget = nullptr;
    QLabel *numDrivesLabel = nullptr;
    QPushButton *selectDriveButton = nullptr;
    QPushButton *cancelButton = nullptr;

    // Sets the widget pointers, so it has to run before the constructor connects signals or adds
    // rows.
    void buildForm(QDialog *form)
    {
        form->setObjectName(QStringLiteral("usbDriveSelectDialog"));
        form->resize(461, 340);
        form->setWindowTitle(formText("Select USB Drive"));
        auto *verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        auto *groupBox = new QGroupBox(form);
        groupBox->setObjectName(QStringLiteral("groupBox"));
        auto *treeLayout = new QVBoxLayout(groupBox);
        treeWidget = new scrollBarTreeWidget_t(groupBox);
        treeWidget->setObjectName(QStringLiteral("treeWidget"));
        treeWidget->setRootIsDecorated(false);
        treeWidget->setSortingEnabled(true);
        treeWidget->setAllColumnsShowFocus(true);
        treeWidget->setHeaderLabels({formText("Label"), formText("Space Free/Total")});
        treeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        treeLayout->addWidget(treeWidget);
        verticalLayout->addWidget(groupBox);

        auto *groupBox2 = new QGroupBox(form);
        groupBox2->setObjectName(QStringLiteral("groupBox_2"));
        auto *bottomLayout = new QVBoxLayout(groupBox2);
        // Stands only until the constructor calls updateDriveCount().
        numDrivesLabel = new QLabel(formText("0 drive(s) attached"), groupBox2);
        numDrivesLabel->setObjectName(QStringLiteral("numDrivesLabel"));
        bottomLayout->addWidget(numDrivesLabel);
        auto *buttonRow = new QHBoxLayout;
        selectDriveButton = new QPushButton(formText("Select Drive"), groupBox2);
        selectDriveButton->setObjectName(QStringLiteral("selectDriveButton"));
        cancelButton = new QPushButton(formText("Cancel"), groupBox2);
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        buttonRow->addWidget(selectDriveButton);
        buttonRow->addWidget(cancelButton);
        bottomLayout->addLayout(buttonRow);
        verticalLayout->addWidget(groupBox2);
    }

    // The unchecked cast holds because rows are created in addItem() alone, as driveItem_t.
    driveItem_t *itemAt(int index) const
    {
        return static_cast<driveItem_t *>(treeWidget->topLevelItem(index));
    }

    // Compares device paths only, so a drive whose label has changed still finds its row. Returns
    // null when no row has the path.
    driveItem_t *findItem(const usbDrive_t &drive) const
    {
        for (int i = 0; i < treeWidget->topLevelItemCount(); ++i)
            if (itemAt(i)->drive().devicePath() == drive.devicePath())
                return itemAt(i);
        return nullptr;
    }

    void addItem(const usbDrive_t &drive)
    {
        // Passing the tree to the item's constructor already inserts the row, and the tree then
        // owns it.
        auto *item = new driveItem_t(treeWidget, drive);
        item->refresh(*manager);
    }
};

// The manager must not be null: it is dereferenced here and again whenever a row is refreshed.
usbDriveSelectDialog_t::usbDriveSelectDialog_t(usbDriveManager_t *manager, QWidget *parent)
    : QDialog(parent), d(std::make_unique<private_t>())
{
    d->manager = manager;
    d->buildForm(this);

    // driveSelected is both a slot without arguments and a signal carrying the drive;
    // qOverload<>() picks the slot.
    connect(d->selectDriveButton, &QPushButton::clicked, this,
            qOverload<>(&usbDriveSelectDialog_t::driveSelected));
    connect(d->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(d->treeWidget, &QTreeWidget::currentItemChanged, this, &usbDriveSelectDialog_t::checkSelection);
    connect(manager, &usbDriveManager_t::driveAttached, this, &usbDriveSelectDialog_t::handleDriveAttached);
    connect(manager, &usbDriveManager_t::driveUpdated, this, &usbDriveSelectDialog_t::handleDriveUpdated);
    connect(manager, &usbDriveManager_t::driveRemoved, this, &usbDriveSelectDialog_t::handleDriveRemoved);

    for (const usbDrive_t &drive : manager->drives())
        d->addItem(drive);
    // currentItemChanged reports changes only, so the button's first state is set by hand.
    checkSelection();
    updateDriveCount();
    d->treeWidget->sortByColumn(0, Qt::AscendingOrder);

    // Runs from construction until the dialog is destroyed, also while the dialog is hidden.
    d->refreshTimer = new QTimer(this);
    connect(d->refreshTimer, &QTimer::timeout, this, &usbDriveSelectDialog_t::updateDriveSpace);
    d->refreshTimer->start(RefreshMilliseconds);
}

// Defined here, where private_t is complete, because unique_ptr needs the full type to delete it.
usbDriveSelectDialog_t::~usbDriveSelectDialog_t() = default;

usbDriveManager_t *usbDriveSelectDialog_t::manager() const
{
    return d->manager;
}

void usbDriveSelectDialog_t::checkSelection()
{
    d->selectDriveButton->setEnabled(d->treeWidget->currentItem() != nullptr);
}

void usbDriveSelectDialog_t::driveSelected()
{
    auto *item = static_cast<driveItem_t *>(d->treeWidget->currentItem());
    if (!item)
        return;
    // The signal takes the drive by value, so receivers hold a copy that does not depend on the
    // row. It is sent before accept(), so directly connected receivers have run by the time the
    // dialog finishes.
    emit driveSelected(item->drive());
    accept();
}

void usbDriveSelectDialog_t::updateDriveCount()
{
    d->numDrivesLabel->setText(formText("%1 drive(s) attached").arg(d->treeWidget->topLevelItemCount()));
}

void usbDriveSelectDialog_t::updateDriveSpace()
{
    for (int i = 0; i < d->treeWidget->topLevelItemCount(); ++i)
        d->itemAt(i)->refresh(*d->manager);
}

void usbDriveSelectDialog_t::handleDriveAttached(usbDrive_t drive)
{
    d->addItem(drive);
    updateDriveCount();
}

void usbDriveSelectDialog_t::handleDriveUpdated(usbDrive_t drive)
{
    // An update for a drive that is not listed is ignored; it does not add a row.
    if (driveItem_t *item = d->findItem(drive)) {
        item->setDrive(drive);
        item->refresh(*d->manager);
    }
}

void usbDriveSelectDialog_t::handleDriveRemoved(usbDrive_t drive)
{
    if (driveItem_t *item = d->findItem(drive)) {
        // Deleting the item also takes it out of the tree, so the count that follows no longer
        // includes it.
        delete item;
        updateDriveCount();
    }
}

} // namespace quelt_common_qt_gui
