/*
 * Runs the selection form as a chain: kind and region decide the datums, a datum decides the
 * groups and the date row, and a group decides the zones. A change at one level refills the levels
 * below it through the combo box signals and direct calls. coordSystemId() builds the identifier
 * from what is current, and handleSelectionChanged emits it when it is valid. Selecting a system
 * from code walks the same chain from the top, so the order of its steps matters.
 */
#include "geodesy/gui/coordsystemselector.h"

#include "geodesy/config/datumconfig.h"
#include "geodesy/config/geodesyids.h"
#include "geodesy/config/regions.h"
#include "geodesy/core/geodesystore.h"
#include "geodesy/gui/formhelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QSignalBlocker>

namespace zorvgeodesy
{
namespace gui
{

namespace
{

const char *const Context = "coordSystemSelector";

// 10000-01-01T00:00:00Z: dates from this on cannot be shown.
constexpr double EndOfShownDates = 253402300800.0;

// Keeps the user's earlier choice across a refill when it is still listed, and otherwise takes the
// first row. A list with one entry or none is disabled, as it offers no choice.
void selectIdOrFirst(QComboBox *list, const std::string &id)
{
    const int index = indexOfId(list, id);
    list->setCurrentIndex(index >= 0 ? index : 0);
    list->setEnabled(list->count() > 1);
}

} // namespace

struct coordSystemSelector_t::private_t {
    QWidget *typeLabel = nullptr;
    QComboBox *typeSelector = nullptr;
    QWidget *regionLabel = nullptr;
    QComboBox *regionSelector = nullptr;
    QComboBox *datumSelector = nullptr;
    QWidget *dateLabel = nullptr;
    QDateEdit *dateSelector = nullptr;
    QComboBox *groupSelector = nullptr;
    QComboBox *zoneSelector = nullptr;

    // Either a kind, whose value is then also the row that resetUi selects, or ANY_TYPE.
    unsigned typeFilter = ANY_TYPE;
    bool simpleMode = false;

    void build(QWidget *form);
    void showDateRow(bool shown)
    {
        dateLabel->setVisible(shown);
        dateSelector->setVisible(shown);
    }
};

void coordSystemSelector_t::private_t::build(QWidget *form)
{
    QGridLayout *grid = newFormGrid(form, Context);
    grid->setColumnStretch(1, 1);

    typeSelector = newNamedWidget<QComboBox>(form, "typeSelector");
    // The order of these two items must match GEODETIC = 0 and PROJECTED = 1, because row numbers
    // are compared with and set from those values.
    typeSelector->addItem(QCoreApplication::translate(Context, "Geodetic"));
    typeSelector->addItem(QCoreApplication::translate(Context, "Projected"));
    typeLabel = addLabelledRow(grid, 0, Context, "typeLabel", "Type:", typeSelector);

    regionSelector = newNamedWidget<QComboBox>(form, "regionSelector");
    regionLabel = addLabelledRow(grid, 1, Context, "regionLabel", "Region:", regionSelector);

    datumSelector = newNamedWidget<QComboBox>(form, "datumSelector");
    addLabelledRow(grid, 2, Context, "datumLabel", "Datum:", datumSelector);

    dateSelector = newNamedWidget<QDateEdit>(form, "dateSelector");
    dateSelector->setCalendarPopup(true);
    // The field works in UTC so that the day shown is the day coordSystemId() converts.
    dateSelector->setTimeSpec(Qt::UTC);
    dateSelector->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dateLabel = addLabelledRow(grid, 3, Context, "dateLabel", "Date:", dateSelector);

    groupSelector = newNamedWidget<QComboBox>(form, "groupSelector");
    addLabelledRow(grid, 4, Context, "groupLabel", "Group:", groupSelector);

    zoneSelector = newNamedWidget<QComboBox>(form, "zoneSelector");
    addLabelledRow(grid, 5, Context, "zoneLabel", "Zone:", zoneSelector);

    QWidget::setTabOrder(typeSelector, regionSelector);
    QWidget::setTabOrder(regionSelector, datumSelector);
    QWidget::setTabOrder(datumSelector, groupSelector);
    QWidget::setTabOrder(groupSelector, zoneSelector);
}

coordSystemSelector_t::coordSystemSelector_t(QWidget *parent) : QWidget(parent), d(new private_t)
{
    d->build(this);

    // The kind only filters groups, but it goes through updateDatums as well, which refreshes the
    // groups in turn.
    connect(d->typeSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &coordSystemSelector_t::updateDatums);
    connect(d->regionSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &coordSystemSelector_t::updateDatums);
    connect(d->datumSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &coordSystemSelector_t::updateGroups);
    connect(d->datumSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &coordSystemSelector_t::updateDateSelector);
    connect(d->groupSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &coordSystemSelector_t::updateZones);
    connect(d->zoneSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &coordSystemSelector_t::handleSelectionChanged);
    connect(d->dateSelector, &QDateEdit::dateChanged, this, &coordSystemSelector_t::handleSelectionChanged);
    connect(geodesyStore_t::instance(), &geodesyStore_t::datumListUpdated, this,
            &coordSystemSelector_t::resetUi);

    // The first item added to an empty combo box becomes current, so with the connections already
    // made this fills the lists below. The reset that follows deselects everything again.
    for (const region_t &region : regions)
        d->regionSelector->addItem(QString::fromStdString(region.name), static_cast<int>(region.bit));

    resetUi();
}

coordSystemSelector_t::~coordSystemSelector_t() = default;

coordSystemIdentifier_t coordSystemSelector_t::coordSystemId() const
{
    const std::string datumId = currentId(d->datumSelector);
    const std::string zoneId = currentId(d->zoneSelector);
    double date = -1.0;
    geodesyStore_t *store = geodesyStore_t::instance();
    // The existence check comes first so that the store is asked only for datums it has, also when
    // no datum is current and the id is empty.
    if (store->datumExists(datumId) && store->datum(datumId).needsTime()) {
        // The date field shows a UTC date; its midnight is taken in UTC too,
        // whatever the process's time zone.
        const QDateTime midnight(d->dateSelector->date(), QTime(0, 0), Qt::UTC);
        date = static_cast<double>(midnight.toSecsSinceEpoch());
    }
    return coordSystemIdentifier_t(datumId, zoneId, date);
}

void coordSystemSelector_t::showType(coordSystemType_t type)
{
    d->typeFilter = type;
    resetUi();
}

void coordSystemSelector_t::setSimpleMode(bool simple)
{
    d->simpleMode = simple;
    resetUi();
}

void coordSystemSelector_t::resetUi()
{
    // Each deselection runs the slots connected to it.
    d->typeSelector->setCurrentIndex(-1);
    // With no region current, updateDatums returns at once. The lists below keep their entries,
    // but none of them stays selected.
    d->regionSelector->setCurrentIndex(-1);
    d->datumSelector->setCurrentIndex(-1);
    d->dateSelector->setDate(QDateTime::currentDateTimeUtc().date());
    d->groupSelector->setCurrentIndex(-1);
    d->zoneSelector->setCurrentIndex(-1);

    const bool anyType = d->typeFilter == ANY_TYPE;
    d->typeLabel->setVisible(anyType);
    d->typeSelector->setVisible(anyType);
    d->regionLabel->setVisible(!d->simpleMode);
    d->regionSelector->setVisible(!d->simpleMode);

    // This runs updateDatums, which does nothing until a region is chosen.
    d->typeSelector->setCurrentIndex(anyType ? static_cast<int>(GEODETIC) : static_cast<int>(d->typeFilter));
    d->showDateRow(false);
}

void coordSystemSelector_t::updateDatums()
{
    const int regionIndex = d->regionSelector->currentIndex();
    if (regionIndex == -1)
        return;
    const auto mask = static_cast<unsigned short>(d->regionSelector->itemData(regionIndex).toUInt());
    // Read before the list is cleared, since clearing loses the current entry.
    const std::string previous = currentId(d->datumSelector);

    const geodesyStore_t *store = geodesyStore_t::instance();
    {
        // Without the blocker, clearing the list and adding its first entry would each run the
        // datum slots on a half-filled list. The block ends before the selection below, so that
        // change is signalled.
        const QSignalBlocker blocker(d->datumSelector);
        d->datumSelector->clear();
        for (const std::string &id : store->selectableDatums(mask))
            addItemOnce(d->datumSelector, store->datumName(id), id);
    }
    selectIdOrFirst(d->datumSelector, previous);

    if (d->datumSelector->count() == 0) {
        d->groupSelector->setEnabled(false);
        d->zoneSelector->setEnabled(false);
        d->groupSelector->setCurrentIndex(-1);
        d->zoneSelector->setCurrentIndex(-1);
    } else {
        // Called directly because the refill already leaves row 0 current: selecting row 0 again
        // sends no signal, and the groups would stay those of the previous datum. For another row
        // the slots run twice, which does no more than repeat the refill.
        updateGroups(d->datumSelector->currentIndex());
        updateDateSelector(d->datumSelector->currentIndex());
    }
    handleSelectionChanged();
}

void coordSystemSelector_t::updateGroups(int datumIndex)
{
    if (datumIndex == -1)
        return;
    const std::string datumId = idAt(d->datumSelector, datumIndex);
    const std::string previous = currentId(d->groupSelector);

    const geodesyStore_t *store = geodesyStore_t::instance();
    const bool projected = d->typeSelector->currentIndex() == PROJECTED;
    {
        const QSignalBlocker blocker(d->groupSelector);
        d->groupSelector->clear();
        for (const std::string &id : store->selectableGroups(datumId)) {
            // Keeps GROUP_LL alone for the geodetic kind and everything but GROUP_LL for the
            // projected kind. For GROUP_LL with projected set, true != true is false, so it is
            // left out.
            if ((id == GROUP_LL) != projected)
                addItemOnce(d->groupSelector, store->groupName(id), id);
        }
    }
    selectIdOrFirst(d->groupSelector, previous);

    if (d->groupSelector->count() == 0) {
        // Zones listed for the previous datum do not belong to this one: a
        // datum without groups of the chosen kind gives no identifier.
        d->zoneSelector->setEnabled(false);
        d->zoneSelector->setCurrentIndex(-1);
    } else {
        // Needed for the same reason as in updateDatums: an unchanged row 0 sends no signal, yet
        // the zones depend on the new datum too.
        updateZones(d->groupSelector->currentIndex());
    }
    handleSelectionChanged();
}

void coordSystemSelector_t::updateZones(int groupIndex)
{
    if (groupIndex == -1)
        return;
    const std::string datumId = currentId(d->datumSelector);
    const std::string groupId = idAt(d->groupSelector, groupIndex);
    const std::string previous = currentId(d->zoneSelector);

    // Not blocked: the zone list's changes are selection changes.
    const geodesyStore_t *store = geodesyStore_t::instance();
    // The first zone added becomes current and may be emitted before the earlier choice is
    // restored. Listeners should therefore treat the last identifier they receive as the current
    // one.
    d->zoneSelector->clear();
    for (const std::string &id : store->selectableZones(datumId, groupId))
        addItemOnce(d->zoneSelector, store->zoneName(id), id);
    // Custom zones go with every group, after the group's own.
    for (const std::string &id : store->customZoneIds())
        addItemOnce(d->zoneSelector, store->zoneName(id), id);
    selectIdOrFirst(d->zoneSelector, previous);
    handleSelectionChanged();
}

void coordSystemSelector_t::updateDateSelector(int datumIndex)
{
    if (datumIndex == -1)
        return;
    d->showDateRow(geodesyStore_t::instance()->datum(idAt(d->datumSelector, datumIndex)).needsTime());
    handleSelectionChanged();
}

void coordSystemSelector_t::handleSelectionChanged()
{
    const coordSystemIdentifier_t id = coordSystemId();
    if (id.isValid())
        emit selectionChanged(id);
}

void coordSystemSelector_t::selectCoordSystem(coordSystemIdentifier_t id)
{
    if (!id.isValid())
        return;
    // Made before anything is reset, so a system the store cannot make leaves the present
    // selection alone.
    const coordSystem_t system = getCoordSystem(id);
    if (!system.isValid())
        return;

    resetUi();
    // The kind is set while no region is current, so nothing is filled yet. Choosing the region
    // then fills the lists once for the right kind.
    d->typeSelector->setCurrentIndex(system.isLL() ? GEODETIC : PROJECTED);
    // A datum of several regions is found under "All", the last row.
    const unsigned short mask = system.datum().config().regions();
    const int region = d->regionSelector->findData(static_cast<int>(mask));
    d->regionSelector->setCurrentIndex(region >= 0 ? region : NUM_REGIONS - 1);
    // The region change has selected a datum of its own choice; this replaces it and refills the
    // groups. Group and zone can be set only after that.
    d->datumSelector->setCurrentIndex(indexOfId(d->datumSelector, id.datumId()));
    // A date outside this range leaves the current day that resetUi set. Only the day is kept:
    // 1000000000 is 01:46:40 on 9 September 2001, and coordSystemId() then returns midnight of
    // that day, 999993600.
    if (id.date() > 0.0 && id.date() < EndOfShownDates) {
        const auto seconds = static_cast<qint64>(id.date());
        d->dateSelector->setDate(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date());
    }
    geodesyStore_t *store = geodesyStore_t::instance();
    // If the group is not listed, the selection becomes -1 and updateZones returns without
    // clearing. The zones already listed stay, custom ones included, so the zone can still be
    // found among them.
    d->groupSelector->setCurrentIndex(indexOfId(d->groupSelector, store->groupForZone(id.zoneId())));
    d->zoneSelector->setCurrentIndex(indexOfId(d->zoneSelector, id.zoneId()));
}

} // namespace gui
} // namespace zorvgeodesy
