/*
 * Turns a device's position targets into table rows, up to three per target, and drops rows whose
 * readings are unusable or too old. Each update runs through targetSummaryTable::refresh, which
 * clears the rows' marks, calls updateTarget per target and then deletes the rows left unmarked.
 * updateTarget finds or creates the row of each kind and lets it read its own pair; the row's mark
 * and age then decide whether it is deleted, kept or added to the tree. The tree is also the only
 * record of the rows.
 */
#include "monitor-gui/displays/messages/targetpositionsummarywidget.h"

#include "devicelink/helpers/latlontext.h"
#include "devicelink/helpers/units.h"
#include "monitor-gui/displays/messages/targetsummarytable.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/frame/scrollbartreewidget.h"

#include <QCoreApplication>

#include <limits>

namespace quelt_common_qt_gui
{

namespace
{

const char *const DefaultObjectName = "targetPositionSummaryWidget";

// The context equals the one build uses for the headers: build runs in the constructor, when the
// widget has no name yet and takes the default one.
QString translated(const char *text)
{
    return QCoreApplication::translate(DefaultObjectName, text);
}

// The numbers are positions in the header list given to build, so both have to change together.
enum column_t {
    TargetColumn = 0,
    FirstNameColumn = 1,
    FirstValueColumn = 2,
    SecondNameColumn = 3,
    SecondValueColumn = 4,
    AgeColumn = 5,
};

const int Decimals = 2;

// The device updates the two values of a pair together: a pair whose time
// stamps differ is half old.
template <typename Item> bool pairUsable(const Item &a, const Item &b)
{
    return a.valid && b.valid && a.timestamp == b.timestamp;
}

} // namespace

// ---- rows

targetPositionSummaryWidget_t::item_t::item_t(itemType_t kind, const std::string &targetId)
    : QTreeWidgetItem(0), m_first(std::numeric_limits<double>::max()),
      m_second(std::numeric_limits<double>::max()), m_kind(kind), m_targetId(targetId)
{
    setText(TargetColumn, QString::fromStdString(targetId));
}

targetPositionSummaryWidget_t::item_t::~item_t() = default;

bool targetPositionSummaryWidget_t::item_t::operator<(const QTreeWidgetItem &other) const
{
    const auto *row = dynamic_cast<const item_t *>(&other);
    const QTreeWidget *tree = treeWidget();
    if (!row || !tree)
        return QTreeWidgetItem::operator<(other);
    // Values are compared as numbers because text would put "100.00" before "20.00"; the name
    // columns have only text and go to the base class.
    switch (tree->sortColumn()) {
    case TargetColumn:
        return m_targetId < row->m_targetId;
    case FirstValueColumn:
        return m_first < row->m_first;
    case SecondValueColumn:
        return m_second < row->m_second;
    case AgeColumn:
        return m_age < row->m_age;
    default:
        return QTreeWidgetItem::operator<(other);
    }
}

void targetPositionSummaryWidget_t::item_t::show(double now, double timestamp, double first, double second,
                                                 bool secondIsAngle)
{
    const double age = now - timestamp;
    // A reading from the future, such as now 1000.0 with time stamp 1000.5, leaves the mark as
    // refresh cleared it, so updateTarget deletes the row.
    if (age < 0.0)
        return;
    const quelt_common_qt::distanceUnit_t unit = guiSettings_t::get()->distanceUnit();
    m_age = age;
    setText(AgeColumn, QString::number(age, 'f', Decimals));
    setText(FirstValueColumn, quelt_common_qt::distanceString(first, unit, Decimals));
    setText(SecondValueColumn, secondIsAngle ? quelt_common_qt::angleString(second, Decimals)
                                             : quelt_common_qt::distanceString(second, unit, Decimals));
    m_first = first;
    m_second = second;
    m_updated = true;
}

targetPositionSummaryWidget_t::rangeBearingItem_t::rangeBearingItem_t(const std::string &targetId)
    : item_t(rangeBearingType, targetId)
{
    setText(FirstNameColumn, translated("Range"));
    setText(SecondNameColumn, translated("Bearing"));
}

void targetPositionSummaryWidget_t::rangeBearingItem_t::updateFromTarget(
    double now, const quelt_common_qt::remotePositionTarget_t *target)
{
    // The range's time stamp stands for both values, since pairUsable demands exactly equal
    // stamps.
    if (pairUsable(target->range(), target->bearing()))
        show(now, target->range().timestamp, target->range().value, target->bearing().value, true);
}

targetPositionSummaryWidget_t::vesselOffsetsItem_t::vesselOffsetsItem_t(const std::string &targetId)
    : item_t(vesselOffsetsType, targetId)
{
    setText(FirstNameColumn, translated("Starboard"));
    setText(SecondNameColumn, translated("Forward"));
}

void targetPositionSummaryWidget_t::vesselOffsetsItem_t::updateFromTarget(
    double now, const quelt_common_qt::remotePositionTarget_t *target)
{
    // Both values are distances, so both follow the distance unit of the settings.
    if (pairUsable(target->starboardOffset(), target->forwardOffset()))
        show(now, target->starboardOffset().timestamp, target->starboardOffset().value,
             target->forwardOffset().value, false);
}

targetPositionSummaryWidget_t::cardinalOffsetsItem_t::cardinalOffsetsItem_t(const std::string &targetId)
    : item_t(cardinalOffsetsType, targetId)
{
    setText(FirstNameColumn, translated("North"));
    setText(SecondNameColumn, translated("East"));
}

void targetPositionSummaryWidget_t::cardinalOffsetsItem_t::updateFromTarget(
    double now, const quelt_common_qt::remotePositionTarget_t *target)
{
    if (pairUsable(target->northOffset(), target->eastOffset()))
        show(now, target->northOffset().timestamp, target->northOffset().value, target->eastOffset().value,
             false);
}

// ---- the widget

struct targetPositionSummaryWidget_t::private_t {
    double maxAge = defaultMaxAge;
    // Owned by the widget as its Qt parent, not by this struct.
    scrollBarTreeWidget_t *tree = nullptr;
};

targetPositionSummaryWidget_t::targetPositionSummaryWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    d->tree = targetSummaryTable::build(this, DefaultObjectName, QSize(607, 344),
                                        {"Target", "Parameter", "Value", "Parameter", "Value", "Age"});
}

// Defined here because unique_ptr needs the complete private_t to delete it.
targetPositionSummaryWidget_t::~targetPositionSummaryWidget_t() = default;

void targetPositionSummaryWidget_t::update(double now, const quelt_common_qt::remoteDevice_t *device)
{
    // updateTarget relies on refresh having cleared the marks first: a row whose pair is no longer
    // usable would otherwise keep its old mark and stay.
    targetSummaryTable::refresh<item_t>(
        d->tree, device,
        [this, now](const quelt_common_qt::remotePositionTarget_t *target) { updateTarget(now, target); });
}

double targetPositionSummaryWidget_t::maxAge() const
{
    return d->maxAge;
}

void targetPositionSummaryWidget_t::setMaxAge(double seconds)
{
    d->maxAge = seconds;
}

void targetPositionSummaryWidget_t::updateTarget(double now,
                                                 const quelt_common_qt::remotePositionTarget_t *target)
{
    if (!target)
        return;
    for (itemType_t kind : {rangeBearingType, vesselOffsetsType, cardinalOffsetsType}) {
        item_t *row = findItem(kind, target->id());
        if (!row)
            row = createItem(kind, target->id());
        if (!row)
            continue;
        // A new row is filled before it joins the tree, so that the sorted insertion compares its
        // real values.
        row->updateFromTarget(now, target);
        // With the default maximum of 60, a pair 60.0 seconds old keeps its row and one 60.5
        // seconds old loses it. Deleting works for a new row and for one in the tree, as a
        // QTreeWidgetItem removes itself from its tree when destroyed.
        if (!row->updated() || row->age() > d->maxAge)
            delete row;
        else if (!row->treeWidget())
            d->tree->addTopLevelItem(row);
    }
}

targetPositionSummaryWidget_t::item_t *targetPositionSummaryWidget_t::findItem(itemType_t kind,
                                                                               const std::string &id) const
{
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        // The cast requires every top-level row to be an item_t.
        auto *row = static_cast<item_t *>(d->tree->topLevelItem(i));
        if (row->kind() == kind && row->targetId() == id)
            return row;
    }
    return nullptr;
}

targetPositionSummaryWidget_t::item_t *targetPositionSummaryWidget_t::createItem(itemType_t kind,
                                                                                 const std::string &id)
{
    switch (kind) {
    case rangeBearingType:
        return new rangeBearingItem_t(id);
    case vesselOffsetsType:
        return new vesselOffsetsItem_t(id);
    case cardinalOffsetsType:
        return new cardinalOffsetsItem_t(id);
    }
    // Reached only with a value outside the enumeration; updateTarget then skips that kind.
    return nullptr;
}

} // namespace quelt_common_qt_gui
