/*
 * Shows one row per position target with whichever of its accuracy, depth and status readings are
 * recent, and a placeholder for the rest. update hands the work to targetSummaryTable::refresh,
 * which clears the marks, calls updateTarget for each target and removes the rows still unmarked.
 * updateTarget finds or creates the target's row, then writes its reading columns and marks it, or
 * deletes it when nothing is recent. The raw numbers stay in the row beside their texts so that
 * sorting can use them.
 */
#include "monitor-gui/displays/messages/targetstatussummarywidget.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/timeutil.h"
#include "devicelink/helpers/units.h"
#include "monitor-gui/displays/messages/targetsummarytable.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/frame/scrollbartreewidget.h"

#include <limits>

namespace quelt_common_qt_gui
{

namespace
{

const char *const DefaultObjectName = "targetStatusSummaryWidget";

enum column_t {
    TargetColumn = 0,
    AccuracyColumn = 1,
    DepthColumn = 2,
    StatusCodeColumn = 3,
    ErrorCodeColumn = 4,
};

const int Decimals = 2;
const double NoValue = std::numeric_limits<double>::max();

// An empty code looks the same as a missing status: both show NoDataString.
QString codeText(const std::string &code)
{
    return code.empty() ? quelt_common_qt::NoDataString : QString::fromStdString(code);
}

} // namespace

targetStatusSummaryWidget_t::item_t::item_t(const std::string &targetId)
    : QTreeWidgetItem(0), m_accuracy(NoValue), m_depth(NoValue), m_targetId(targetId)
{
    setText(TargetColumn, QString::fromStdString(targetId));
}

targetStatusSummaryWidget_t::item_t::~item_t() = default;

bool targetStatusSummaryWidget_t::item_t::operator<(const QTreeWidgetItem &other) const
{
    const auto *row = dynamic_cast<const item_t *>(&other);
    const QTreeWidget *tree = treeWidget();
    if (!row || !tree)
        return QTreeWidgetItem::operator<(other);
    // Accuracy and depth compare as numbers, so 9.50 comes before 10.00; the code columns compare
    // as text, where "10" comes before "9".
    switch (tree->sortColumn()) {
    case TargetColumn:
        return m_targetId < row->m_targetId;
    case AccuracyColumn:
        return m_accuracy < row->m_accuracy;
    case DepthColumn:
        return m_depth < row->m_depth;
    default:
        return QTreeWidgetItem::operator<(other);
    }
}

struct targetStatusSummaryWidget_t::private_t {
    double maxAge = defaultMaxAge;
    scrollBarTreeWidget_t *tree = nullptr;
};

targetStatusSummaryWidget_t::targetStatusSummaryWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    d->tree = targetSummaryTable::build(this, DefaultObjectName, QSize(593, 344),
                                        {"Target", "Accuracy", "Depth", "Status Code", "Error Code"});
}

targetStatusSummaryWidget_t::~targetStatusSummaryWidget_t() = default;

void targetStatusSummaryWidget_t::update(double now, const quelt_common_qt::remoteDevice_t *device)
{
    targetSummaryTable::refresh<item_t>(
        d->tree, device,
        [this, now](const quelt_common_qt::remotePositionTarget_t *target) { updateTarget(now, target); });
}

double targetStatusSummaryWidget_t::maxAge() const
{
    return d->maxAge;
}

void targetStatusSummaryWidget_t::setMaxAge(double seconds)
{
    d->maxAge = seconds;
}

void targetStatusSummaryWidget_t::updateTarget(double now,
                                               const quelt_common_qt::remotePositionTarget_t *target)
{
    if (!target)
        return;
    item_t *row = findItem(target->id());
    if (!row)
        row = new item_t(target->id());

    // Each reading is judged on its own: with a recent accuracy but an old depth and status, the
    // row stays and shows the accuracy beside three placeholders.
    const bool accuracyUsable = target->accuracy().isRecent(now, d->maxAge);
    const bool depthUsable = target->depth().isRecent(now, d->maxAge);
    const bool statusUsable = target->status().isRecent(now, d->maxAge);
    if (accuracyUsable || depthUsable || statusUsable) {
        const quelt_common_qt::distanceUnit_t unit = guiSettings_t::get()->distanceUnit();
        // The number is stored before its text because setText on the sort column makes the tree
        // sort again, and operator< then has to see the new number.
        row->m_accuracy = accuracyUsable ? target->accuracy().value : NoValue;
        row->setText(AccuracyColumn, accuracyUsable
                                         ? quelt_common_qt::distanceString(row->m_accuracy, unit, Decimals)
                                         : quelt_common_qt::NoDataString);
        // An old depth is reset as well, so the row does not go on sorting by a number it no
        // longer shows.
        row->m_depth = depthUsable ? target->depth().value : NoValue;
        row->setText(DepthColumn, depthUsable ? quelt_common_qt::distanceString(row->m_depth, unit, Decimals)
                                              : quelt_common_qt::NoDataString);
        // Both codes come from one status reading, so one recency test covers them.
        row->setText(StatusCodeColumn, statusUsable ? codeText(target->status().value.statusCode)
                                                    : quelt_common_qt::NoDataString);
        row->setText(ErrorCodeColumn, statusUsable ? codeText(target->status().value.errorCode)
                                                   : quelt_common_qt::NoDataString);
        row->setUpdated(true);
    }

    // The mark is still clear here when nothing was recent, because refresh cleared it; a new row
    // is then freed before it ever joins the tree, and an old one takes itself out.
    if (!row->updated())
        delete row;
    else if (!row->treeWidget())
        d->tree->addTopLevelItem(row);
}

targetStatusSummaryWidget_t::item_t *targetStatusSummaryWidget_t::findItem(const std::string &id) const
{
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        auto *row = static_cast<item_t *>(d->tree->topLevelItem(i));
        if (row->targetId() == id)
            return row;
    }
    // Null tells updateTarget to create the row.
    return nullptr;
}

} // namespace quelt_common_qt_gui
