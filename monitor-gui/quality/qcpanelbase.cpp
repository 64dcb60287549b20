/*
 * Combines the indicators of a panel into one overall state and lets a click choose whose slices
 * the bar shows. A derived panel first sets bands, blink qualities and slice lists on the
 * registered indicators and then calls updateOverallIndicator, which takes the worst of them and
 * recolours the bar. One timer flips the blink state of the whole panel. The selected entry links
 * the click handling to the bar.
 */
#include "monitor-gui/quality/qcpanelbase.h"

#include "monitor-gui/quality/qcqualityindicator.h"
#include "monitor-gui/quality/qualitycolor.h"
#include "monitor-gui/quality/timeslicehistory.h"

#include <QEvent>
#include <QGroupBox>
#include <QPointer>
#include <QTimer>

#include <deque>

namespace quelt_common_qt_gui
{

namespace
{

// Minutes before now; eight boundaries make the seven slices of the bar.
const QList<float> sliceBoundaries = {0.0f, 1.0f, 3.0f, 6.0f, 10.0f, 15.0f, 20.0f, 30.0f};

// A full blink cycle takes two periods, so 1 second.
const int BlinkPeriodMs = 500;

} // namespace

struct qcPanelBase_t::entry_t {
    qcQualityIndicator_t *indicator = nullptr;
    QList<quelt_common_qt::quality_t> qualityList;
};

struct qcPanelBase_t::private_t {
    // Guarded: once the derived panel lays it out, the panel owns it.
    QPointer<timeSliceHistory_t> timeSliceHistory;
    QList<float> boundaries = sliceBoundaries;
    // A deque keeps the selected entry's address valid while entries are
    // added.
    std::deque<entry_t> entries;
    // Kept out of entries so that the loops that combine the indicators do not take the overall
    // result as an input.
    entry_t overall;
    entry_t *selected = nullptr;
    double blinkQualityInterval = 300.0;
    bool blinkState = false;
    QTimer blinkTimer;
};

qcPanelBase_t::qcPanelBase_t(QWidget *parent)
    : qualityDisplayWidget_t(parent), d(std::make_unique<private_t>())
{
    d->overall.indicator = new qcQualityIndicator_t(this);
    d->selected = &d->overall;
    d->timeSliceHistory = new timeSliceHistory_t();
    d->timeSliceHistory->setBoundaries(d->boundaries);
    connect(&d->blinkTimer, &QTimer::timeout, this, &qcPanelBase_t::updateBlinkState);
    d->blinkTimer.start(BlinkPeriodMs);
}

qcPanelBase_t::~qcPanelBase_t()
{
    // A bar that no layout took is still ours.
    if (d->timeSliceHistory && !d->timeSliceHistory->parent())
        delete d->timeSliceHistory.data();
}

double qcPanelBase_t::blinkQualityInterval() const
{
    return d->blinkQualityInterval;
}

// With now at 10000 the cutoffs are 10000, 9940, 9820, 9640, 9400, 9100, 8800 and 8200.
QList<double> qcPanelBase_t::timeSliceCutoffs(double now) const
{
    QList<double> cutoffs;
    for (float minutes : std::as_const(d->boundaries))
        cutoffs.append(now - double(minutes) * 60.0);
    return cutoffs;
}

void qcPanelBase_t::clear()
{
    for (entry_t &entry : d->entries)
        entry.indicator->clear();
    d->overall.indicator->clear();
}

QList<quelt_common_qt::quality_t> qcPanelBase_t::qualityList(const qcQualityIndicator_t *indicator) const
{
    for (const entry_t &entry : d->entries) {
        if (entry.indicator == indicator)
            return entry.qualityList;
    }
    return {};
}

QList<quelt_common_qt::quality_t> qcPanelBase_t::overallQualityList() const
{
    return d->overall.qualityList;
}

qcQualityIndicator_t *qcPanelBase_t::selectedIndicator() const
{
    return d->selected->indicator;
}

timeSliceHistory_t *qcPanelBase_t::timeSliceHistory() const
{
    return d->timeSliceHistory;
}

qcQualityIndicator_t *qcPanelBase_t::overallIndicator() const
{
    return d->overall.indicator;
}

// The filter goes on the group box the indicator has at this moment, so setUi has to come first.
// It needs no change after a swap, because a click is resolved by the box's current indicator.
void qcPanelBase_t::addIndicator(qcQualityIndicator_t *indicator)
{
    if (!indicator)
        return;
    if (indicator->groupBox())
        indicator->groupBox()->installEventFilter(this);
    d->entries.push_back(entry_t{indicator, {}});
}

void qcPanelBase_t::setQualityList(qcQualityIndicator_t *indicator,
                                   const QList<quelt_common_qt::quality_t> &list)
{
    for (entry_t &entry : d->entries) {
        if (entry.indicator != indicator)
            continue;
        entry.qualityList = list;
        if (!entry.qualityList.isEmpty())
            entry.qualityList.removeFirst();
        return;
    }
}

// Call it once the indicators have their new bands, blink qualities and lists. Lower values count
// as worse: bands 4, 2 and an invalid one give 2, and with no valid band the overall indicator
// stays cleared.
void qcPanelBase_t::updateOverallIndicator()
{
    qcQualityIndicator_t *overall = d->overall.indicator;
    overall->clear();

    bool anyBand = false;
    int lowestBand = 0;
    quelt_common_qt::quality_t lowestBlink = quelt_common_qt::none;
    for (const entry_t &entry : d->entries) {
        const qcQualityIndicator_t *indicator = entry.indicator;
        if (indicator->bandValid() && (!anyBand || indicator->band() < lowestBand)) {
            lowestBand = indicator->band();
            anyBand = true;
        }
        const quelt_common_qt::quality_t blink = indicator->blinkQuality();
        if (blink != quelt_common_qt::none && (lowestBlink == quelt_common_qt::none || blink < lowestBlink))
            lowestBlink = blink;
    }
    if (anyBand)
        overall->setBand(lowestBand);
    if (lowestBlink != quelt_common_qt::none)
        overall->setBlinkQuality(lowestBlink);

    // The overall list comes first, since the bar reads it while the overall indicator is
    // selected.
    updateOverallQualityList();
    updateTimeSliceColors();
}

void qcPanelBase_t::updateBlinkState()
{
    d->blinkState = !d->blinkState;
    d->overall.indicator->setBlinkState(d->blinkState);
    for (entry_t &entry : d->entries)
        entry.indicator->setBlinkState(d->blinkState);
}

// Returning true keeps the press from the group box, which happens only when the selection
// changed; other events go on to their target.
bool qcPanelBase_t::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto *groupBox = qobject_cast<QGroupBox *>(watched)) {
            if (handleGroupBoxClicked(groupBox))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void qcPanelBase_t::updateTimeSliceColors()
{
    if (!d->timeSliceHistory)
        return;
    QList<QColor> colors;
    for (quelt_common_qt::quality_t quality : std::as_const(d->selected->qualityList))
        colors.append(qualityColor(quality));
    d->timeSliceHistory->setCellColors(colors);
}

// Lists may differ in length: {good, none} and {warn, bad, good} combine to {warn, bad, good}. The
// second slice takes bad because none gives way to any value, and the third is appended.
void qcPanelBase_t::updateOverallQualityList()
{
    // Each slice gets its worst quality that is not none.
    QList<quelt_common_qt::quality_t> &overall = d->overall.qualityList;
    overall.clear();
    for (const entry_t &entry : d->entries) {
        for (int j = 0; j < entry.qualityList.size(); ++j) {
            const quelt_common_qt::quality_t value = entry.qualityList[j];
            if (j >= overall.size())
                overall.append(value);
            else if (overall[j] == quelt_common_qt::none ||
                     (value != quelt_common_qt::none && value < overall[j]))
                overall[j] = value;
        }
    }
}

qcPanelBase_t::entry_t *qcPanelBase_t::entryForGroupBox(QGroupBox *groupBox)
{
    if (!groupBox)
        return nullptr;
    if (d->overall.indicator->groupBox() == groupBox)
        return &d->overall;
    for (entry_t &entry : d->entries) {
        if (entry.indicator->groupBox() == groupBox)
            return &entry;
    }
    return nullptr;
}

// With the boxes set before the first click, the selected indicator sits in the box that the
// overall one had at the start. Take overall in box O, A in 1 and B in 2: a click on 1 puts A in O
// and overall in 1; a click on 2 then puts B in O and A in 2, not back in 1.
bool qcPanelBase_t::handleGroupBoxClicked(QGroupBox *groupBox)
{
    entry_t *entry = entryForGroupBox(groupBox);
    if (!entry || entry == d->selected)
        return false;
    // The swap needs the previous selection, so d->selected changes only afterwards.
    entry->indicator->swapUi(*d->selected->indicator);
    d->selected = entry;
    updateTimeSliceColors();
    return true;
}

} // namespace quelt_common_qt_gui
