/*
 * Lets the user sort the fields of a device's CSV output into two lists and converts those lists
 * from and to a csvOutputCfg_t. setCapabilities records which field groups the device type offers,
 * setConfig then builds one row per field id from that record and the configuration, and getConfig
 * turns the rows back into field flags. In between, the buttons and double clicks move rows from
 * list to list, so the lists themselves hold the user's choice. The id ties it together: it
 * indexes the field table, orders the rows and names the field in the configuration.
 */
#include "monitor-gui/displays/messages/csvoutputcfgwidget.h"

#include "devicelink/settings/logcfg.h"
#include "monitor-gui/displays/displaylabels.h"
#include "monitor-gui/frame/scrollbartreewidget.h"

#include <QHBoxLayout>
#include <QMap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <array>

namespace quelt_common_qt_gui
{

namespace
{

// Each group is a single bit of the capability word, so that setCapabilities can test it with a
// plain "and".
constexpr int PositionGroup = 0x2;
constexpr int HeadingGroup = 0x200;
constexpr int AttitudeGroup = 0x100;

struct csvField_t {
    const char *text;
    int group;
};

// Indexed by field id, which is also the field's bit in the mask.
const std::array<csvField_t, csvFieldItem_t::FieldCount> CsvFields = {{
    {"Latitude", PositionGroup},
    {"Longitude", PositionGroup},
    {"Height", PositionGroup},
    {"Speed", PositionGroup},
    {"Course", PositionGroup},
    {"Sats Used", PositionGroup},
    {"Sats Tracked", PositionGroup},
    {"HDOP", PositionGroup},
    {"VDOP", PositionGroup},
    {"PDOP", PositionGroup},
    {"3D/2D", PositionGroup},
    {"Dual Freq", PositionGroup},
    {"FOM", PositionGroup},
    {"Corr Mode", PositionGroup},
    {"Corr Age", PositionGroup},
    {"Corr Sat SNR", PositionGroup},
    {"Corr Sat Net", PositionGroup},
    {"F-Test", PositionGroup},
    {"Unit Variance", PositionGroup},
    {"QA/QC Semi Major", PositionGroup},
    {"QA/QC Semi Minor", PositionGroup},
    {"RAIM Rejections", PositionGroup},
    {"Max MDE(r)", PositionGroup},
    {"MBRTK Heading", PositionGroup},
    {"Heading", HeadingGroup},
    {"Pitch", AttitudeGroup},
    {"Roll", AttitudeGroup},
    {"Heave", AttitudeGroup},
}};

// Guards the table lookups. The check has to come before the cast to std::size_t, which would turn
// an id of -1 into a huge index.
bool isField(int id)
{
    return id >= 0 && id < csvFieldItem_t::FieldCount;
}

scrollBarTreeWidget_t *makeFieldList(QWidget *parent, const QString &name, const QString &header)
{
    auto *list = new scrollBarTreeWidget_t(parent);
    list->setObjectName(name);
    list->setAlternatingRowColors(true);
    list->setRootIsDecorated(false);
    // The rows get their order from the explicit sortItems calls; with sorting enabled, a click on
    // the header could change it.
    list->setSortingEnabled(false);
    list->setHeaderLabels({header});
    return list;
}

// Includes hidden rows, which getConfig needs in order to clear the fields the device cannot
// write. The items still belong to the list.
QList<csvFieldItem_t *> fieldItems(const QTreeWidget *list)
{
    QList<csvFieldItem_t *> items;
    for (int index = 0; index < list->topLevelItemCount(); ++index)
        if (auto *item = dynamic_cast<csvFieldItem_t *>(list->topLevelItem(index)))
            items.append(item);
    return items;
}

// Moves the selected fields to the end of the other list, then puts that
// list back into id order. A hidden field is one the device cannot write:
// it stays where it is even when selected.
void moveSelected(QTreeWidget *from, QTreeWidget *to)
{
    // A copy of the selection, because taking an item out of the tree changes the selection while
    // the loop runs.
    const QList<QTreeWidgetItem *> selected = from->selectedItems();
    for (QTreeWidgetItem *item : selected) {
        if (item->isHidden())
            continue;
        // Taking an item does not delete it: it belongs to nobody until the other list adopts it.
        // An item has to leave its old tree before another can accept it.
        from->takeTopLevelItem(from->indexOfTopLevelItem(item));
        to->addTopLevelItem(item);
    }
    // The rows compare by id, so moving field 3 into a list of 1 and 7 gives 1, 3, 7.
    to->sortItems(0, Qt::AscendingOrder);
}

} // namespace

csvFieldItem_t::csvFieldItem_t(int id) : QTreeWidgetItem(UserType + 1), m_id(id)
{
    setText(0, fieldText(id));
}

QString csvFieldItem_t::fieldText(int id)
{
    return isField(id) ? QString::fromLatin1(CsvFields[std::size_t(id)].text) : QString();
}

int csvFieldItem_t::fieldGroup(int id)
{
    return isField(id) ? CsvFields[std::size_t(id)].group : 0;
}

// Ids are compared when column 0 is the sort column or the item is in no list yet: "Latitude" (0)
// comes before "Course" (4), although their texts sort the other way round. Other items and
// columns fall back to Qt's comparison.
bool csvFieldItem_t::operator<(const QTreeWidgetItem &other) const
{
    const QTreeWidget *list = treeWidget();
    const auto *field = dynamic_cast<const csvFieldItem_t *>(&other);
    if (field && (!list || list->sortColumn() == 0))
        return m_id < field->m_id;
    return QTreeWidgetItem::operator<(other);
}

struct csvOutputCfgWidget_t::private_t {
    // Capability group to whether the device type offers it.
    QMap<int, bool> offeredGroups;
    QTreeWidget *available = nullptr;
    QTreeWidget *enabled = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *removeButton = nullptr;

    // A group without an entry counts as not offered, and so does the 0 that fieldGroup gives for
    // an id without a field.
    bool offered(int group) const { return offeredGroups.value(group, false); }
};

csvOutputCfgWidget_t::csvOutputCfgWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    // setCapabilities updates existing entries and adds none, so each group needs its entry here.
    // Until it is called, no group is offered and setConfig hides every field.
    for (int group : csvFieldGroups)
        d->offeredGroups.insert(group, false);

    setObjectName(QStringLiteral("csvOutputCfgWidget"));
    resize(652, 368);
    setWindowTitle(tr("CSV Output Configuration"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);

    d->available = makeFieldList(this, QStringLiteral("availableTreeWidget"), tr("Available"));
    layout->addWidget(d->available);

    auto *buttonsArea = new QWidget(this);
    buttonsArea->setObjectName(QStringLiteral("buttonsArea"));
    auto *buttonsLayout = new QVBoxLayout(buttonsArea);
    buttonsLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Three equal expanding spacers, above, between and below the buttons, share the spare height
    // evenly.
    auto addSpacer = [buttonsLayout] {
        buttonsLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    };
    d->addButton = new QPushButton(tr("Add"), buttonsArea);
    d->addButton->setObjectName(QStringLiteral("addButton"));
    d->removeButton = new QPushButton(tr("Remove"), buttonsArea);
    d->removeButton->setObjectName(QStringLiteral("removeButton"));
    addSpacer();
    buttonsLayout->addWidget(d->addButton);
    addSpacer();
    buttonsLayout->addWidget(d->removeButton);
    addSpacer();
    layout->addWidget(buttonsArea);

    d->enabled = makeFieldList(this, QStringLiteral("enabledTreeWidget"), tr("Enabled"));
    layout->addWidget(d->enabled);

    connect(d->available, &QTreeWidget::itemSelectionChanged, this, &csvOutputCfgWidget_t::checkCsvAdd);
    connect(d->enabled, &QTreeWidget::itemSelectionChanged, this, &csvOutputCfgWidget_t::checkCsvRemove);
    // A button click and a double click end in the same slot. The slots ignore the signals'
    // arguments and work on the list's selection.
    connect(d->addButton, &QPushButton::clicked, this, &csvOutputCfgWidget_t::addCsvField);
    connect(d->available, &QTreeWidget::itemDoubleClicked, this, &csvOutputCfgWidget_t::addCsvField);
    connect(d->removeButton, &QPushButton::clicked, this, &csvOutputCfgWidget_t::removeCsvField);
    connect(d->enabled, &QTreeWidget::itemDoubleClicked, this, &csvOutputCfgWidget_t::removeCsvField);

    // No selection signal has been sent yet, so the buttons are brought into their disabled state
    // by hand.
    checkCsvAdd();
    checkCsvRemove();
}

csvOutputCfgWidget_t::~csvOutputCfgWidget_t() = default;

// Tests each known group's bit: with a cap_ of 0x102, an entry for 0x100 becomes true and one for
// 0x200 false. The rows already built are left alone.
void csvOutputCfgWidget_t::setCapabilities(int cap_)
{
    for (auto it = d->offeredGroups.begin(); it != d->offeredGroups.end(); ++it)
        it.value() = (cap_ & it.key()) != 0;
}

void csvOutputCfgWidget_t::setConfig(const quelt_common_qt::csvOutputCfg_t *cfg_)
{
    // Clearing deletes the old rows, so moves that were not read with getConfig are lost.
    d->available->clear();
    d->enabled->clear();
    for (int id = 0; id < csvFieldItem_t::FieldCount; ++id) {
        auto *item = new csvFieldItem_t(id);
        if (d->offered(csvFieldItem_t::fieldGroup(id))) {
            // An offered field lands in exactly one of the lists; a null cfg_ sends it to
            // "Available".
            const bool enabled = cfg_ && cfg_->fieldIsEnabled(unsigned(id));
            (enabled ? d->enabled : d->available)->addTopLevelItem(item);
        } else {
            // Kept, hidden, so that getConfig writes the field as disabled.
            d->available->addTopLevelItem(item);
            // Hiding works through the tree that holds the item, so it has to follow
            // addTopLevelItem; on an item without a tree it has no effect.
            item->setHidden(true);
        }
    }
    d->available->sortItems(0, Qt::AscendingOrder);
    d->enabled->sortItems(0, Qt::AscendingOrder);
}

// Each id has its row in one list, so the two loops do not overwrite each other. Before the first
// setConfig both lists are empty and cfg stays as it was passed in.
void csvOutputCfgWidget_t::getConfig(quelt_common_qt::csvOutputCfg_t &cfg)
{
    for (const csvFieldItem_t *item : fieldItems(d->available))
        cfg.setField(unsigned(item->id()), false);
    for (const csvFieldItem_t *item : fieldItems(d->enabled))
        cfg.setField(unsigned(item->id()), true);
}

void csvOutputCfgWidget_t::checkCsvAdd()
{
    d->addButton->setEnabled(!d->available->selectedItems().isEmpty());
}

void csvOutputCfgWidget_t::checkCsvRemove()
{
    d->removeButton->setEnabled(!d->enabled->selectedItems().isEmpty());
}

void csvOutputCfgWidget_t::addCsvField()
{
    moveSelected(d->available, d->enabled);
}

void csvOutputCfgWidget_t::removeCsvField()
{
    moveSelected(d->enabled, d->available);
}

} // namespace quelt_common_qt_gui
