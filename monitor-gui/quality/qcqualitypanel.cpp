/*
 * Lays out the QC status panel and fills it from a device's QC data store and QC settings. An
 * update works in two passes over the same four record histories: the first turns the newest
 * record of each into a band, a blink quality and, for two of them, a test light; the second
 * grades the records slice by slice for the history bar. The overall indicator follows once both
 * passes are done. The indicators take their class from qcBandQuality, and the slice lists use the
 * same function, so a band means the same in both places. Shared parts, such as the overall
 * indicator, the slice cutoffs and the history bar, come from the base class.
 */
#include "monitor-gui/quality/qcqualitypanel.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/timeutil.h"
#include "devicelink/model/qcdatastore.h"
#include "devicelink/model/qcsettings.h"
#include "devicelink/model/remotedevice.h"
#include "monitor-gui/quality/qcqualityindicator.h"
#include "monitor-gui/quality/qualitylight.h"
#include "monitor-gui/quality/timeslicehistory.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

using quelt_common_qt::quality_t;

namespace
{

// Serves both as the translation context of the helpers below and as the panel's default object
// name, so changing it affects translation lookup as well as any lookup or style sheet that goes
// by object name.
const char *const Context = "qcQualityPanel";

// A record older than this many seconds no longer shows as the current
// state.
const double RecentLimit = 3.0;

// The helpers below are free functions and have no QObject::tr of their own, so they translate
// through this one with a fixed context.
QString tr(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

// The text is used as given, so callers translate it first; the object name is an untranslated
// Latin-1 identifier. The parent widget owns the label.
QLabel *makeLabel(const char *objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

// A titled box around one centred band label.
QGroupBox *makeIndicatorBox(const char *boxName, const char *title, const char *labelName, QWidget *parent)
{
    // Unlike makeLabel, this takes the title untranslated and translates it here. The constructor
    // later finds the band label by searching the box for a QLabel, so a second label in the box
    // would make that search ambiguous.
    auto *box = new QGroupBox(tr(title), parent);
    box->setObjectName(QString::fromLatin1(boxName));
    auto *layout = new QVBoxLayout(box);
    QLabel *label = makeLabel(labelName, tr("--"), box);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return box;
}

// The quality of each time slice, newest first, with a cursor that walks
// from the newest record towards older ones once over all slices. `band`
// gives a record's band; a slice without records is bad when
// `emptySliceIsBad`, else none. The list stops after the slice in which
// the oldest record lies.
template <typename T, typename Band>
QList<quality_t> sliceQualities(const QList<double> &cutoffs,
                                const quelt_common_qt::dataHistory_t<T> &history, Band band,
                                bool emptySliceIsBad)
{
    // The cutoffs must run from newest to oldest, because the cursor is shared by all slices and
    // does not go back. With cutoffs 90, 80, 70 and records at 95, 85 and 84, the first slice
    // takes 95, the second takes 85 and 84, and the list ends with two entries because the cursor
    // has run out.
    QList<quality_t> list;
    typename quelt_common_qt::dataHistory_t<T>::citer_t cursor = history.newest();
    for (double cutoff : cutoffs) {
        quality_t worst = quelt_common_qt::none;
        int count = 0;
        // The comparison is strict: a record exactly on a cutoff belongs to the next older slice.
        // Validity is tested first, since a cursor past the oldest record has no timestamp to
        // read.
        while (cursor.isValid() && cursor.timestamp() > cutoff) {
            // The smaller-than test below relies on the worse of two classes having the lower
            // value in quality_t; reordering that enumeration would turn the worst into the best.
            const quality_t quality = qcBandQuality(band(cursor.value()));
            // A band without a class (above 5) says nothing about the
            // slice: it must not replace a worse quality found before.
            if (quality != quelt_common_qt::none && (worst == quelt_common_qt::none || quality < worst))
                worst = quality;
            // Counts records whether or not their band has a class, so a slice holding just
            // unclassed records stays at none and is not mistaken for an empty one.
            ++count;
            --cursor;
        }
        // An empty slice between two records is graded here, while one beyond the oldest record is
        // not reached. With an empty history the list still gets one entry, bad or none according
        // to the flag.
        if (emptySliceIsBad && count == 0)
            worst = quelt_common_qt::bad;
        list.append(worst);
        // Tested after the append, so that the slice with the oldest record is still listed.
        if (!cursor.isValid())
            break;
    }
    return list;
}

// Checks validity before reading the timestamp, so an empty history counts as not recent. T
// appears just inside a nested type and cannot be deduced, which is why callers name the record
// type explicitly.
template <typename T>
bool latestIsRecent(const typename quelt_common_qt::dataHistory_t<T>::citer_t &latest, double now)
{
    return latest.isValid() && quelt_common_qt::isDataRecent(latest.timestamp(), now, RecentLimit);
}

} // namespace

// Plain pointers to objects created in the constructor; destroying this struct deletes none of
// them. The indicators are created with the panel as their QObject parent.
struct qcQualityPanel_t::private_t {
    qcQualityIndicator_t *precision = nullptr;
    qcQualityIndicator_t *reliability = nullptr;
    qcQualityIndicator_t *raim = nullptr;
    qcQualityIndicator_t *unitVariance = nullptr;
    qualityLight_t *ftestLight = nullptr;
    qualityLight_t *wtestLight = nullptr;
};

// Creates the indicators first, then the widget tree, and connects the two at the end, when the
// boxes and labels exist. The lights need their labels in the same way, so update and the light
// setters can rely on all six pointers once construction is over.
qcQualityPanel_t::qcQualityPanel_t(QWidget *parent) : qcPanelBase_t(parent), d(std::make_unique<private_t>())
{
    d->precision = new qcQualityIndicator_t(this);
    d->reliability = new qcQualityIndicator_t(this);
    d->raim = new qcQualityIndicator_t(this);
    d->unitVariance = new qcQualityIndicator_t(this);

    // A name already set by the base class is kept.
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(Context));
    resize(422, 377);
    setWindowTitle(tr("QC Panel"));

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 9, 0);

    // Added to the horizontal layout before the main area, so the history bar comes first in the
    // row.
    auto *timeSliceArea = new QWidget(this);
    timeSliceArea->setObjectName(QStringLiteral("timeSliceArea"));
    auto *timeSliceLayout = new QHBoxLayout(timeSliceArea);
    timeSliceLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(timeSliceArea);

    auto *mainArea = new QWidget(this);
    mainArea->setObjectName(QStringLiteral("mainArea"));
    auto *mainLayout = new QVBoxLayout(mainArea);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(mainArea);

    QLabel *title = makeLabel("qaqcTitleLabel", tr("QC Status"), mainArea);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setProperty("labelType", QStringLiteral("qualityDisplayTitle"));
    mainLayout->addWidget(title);

    // This box and the indicator area both get stretch 1 and share the spare height equally; the
    // title and the test row have stretch 0 and stay near their natural height.
    QGroupBox *overallBox = makeIndicatorBox("qaqcOverallGroup", "Sys. Health", "qaqcOverallLabel", mainArea);
    mainLayout->addWidget(overallBox, 1);

    auto *testArea = new QWidget(mainArea);
    testArea->setObjectName(QStringLiteral("testArea"));
    auto *testLayout = new QHBoxLayout(testArea);
    QLabel *ftestLightLabel = makeLabel("ftestLightLabel", tr("--"), testArea);
    QLabel *wtestLightLabel = makeLabel("wtestLightLabel", tr("--"), testArea);
    testLayout->addWidget(ftestLightLabel);
    testLayout->addWidget(makeLabel("ftestLabel", tr("F-Test"), testArea), 1);
    testLayout->addWidget(wtestLightLabel);
    testLayout->addWidget(makeLabel("wtestLabel", tr("W-Test"), testArea), 1);
    mainLayout->addWidget(testArea);

    auto *indicatorArea = new QWidget(mainArea);
    indicatorArea->setObjectName(QStringLiteral("qaqcIndicatorArea"));
    auto *grid = new QGridLayout(indicatorArea);
    QGroupBox *reliabilityBox =
        makeIndicatorBox("qaqcReliabilityGroup", "Reliability", "qaqcReliabilityLabel", indicatorArea);
    QGroupBox *precisionBox =
        makeIndicatorBox("qaqcPrecisionGroup", "Precision", "qaqcPrecisionLabel", indicatorArea);
    QGroupBox *raimBox = makeIndicatorBox("qaqcRaimGroup", "RAIM", "qaqcRaimLabel", indicatorArea);
    QGroupBox *unitVarianceBox =
        makeIndicatorBox("qaqcUnitVarianceGroup", "Unit Var.", "qaqcUnitVarianceLabel", indicatorArea);
    grid->addWidget(reliabilityBox, 0, 0);
    grid->addWidget(precisionBox, 0, 1);
    grid->addWidget(raimBox, 1, 0);
    grid->addWidget(unitVarianceBox, 1, 1);
    mainLayout->addWidget(indicatorArea, 1);

    timeSliceLayout->addWidget(timeSliceHistory());

    // Searches the children of a box for its label, which works because makeIndicatorBox puts
    // exactly one in each.
    auto labelOf = [](QGroupBox *box) { return box->findChild<QLabel *>(); };
    overallIndicator()->setUi(overallBox, labelOf(overallBox));
    d->precision->setUi(precisionBox, labelOf(precisionBox));
    // The order of registration is not the order in the grid: precision is registered first,
    // although reliability has the top left cell. The overall indicator gets its box above but is
    // not registered here.
    addIndicator(d->precision);
    d->reliability->setUi(reliabilityBox, labelOf(reliabilityBox));
    addIndicator(d->reliability);
    d->raim->setUi(raimBox, labelOf(raimBox));
    addIndicator(d->raim);
    d->unitVariance->setUi(unitVarianceBox, labelOf(unitVarianceBox));
    addIndicator(d->unitVariance);

    d->ftestLight = new qualityLight_t(ftestLightLabel, this);
    d->wtestLight = new qualityLight_t(wtestLightLabel, this);
}

qcQualityPanel_t::~qcQualityPanel_t() = default;

// A null device, a missing store and settings of another class all end in the same way, with a
// cleared panel, so the helpers below can use store and settings without null checks.
void qcQualityPanel_t::update(double now, quelt_common_qt::remoteDevice_t *device)
{
    const quelt_common_qt::qcDataStore_t *store = device ? device->qcDataStore() : nullptr;
    const auto *settings =
        device ? dynamic_cast<const quelt_common_qt::qcSettings_t *>(device->qcSettings()) : nullptr;
    if (!store || !settings) {
        clear();
        return;
    }
    updatePrecisionCurrent(now, store, settings);
    updateReliabilityCurrent(now, store, settings);
    updateRaimCurrent(now, store, settings);
    updateUnitVarianceCurrent(now, store, settings);
    // Computed once per update, so that the four lists share the same slice bounds.
    const QList<double> cutoffs = timeSliceCutoffs(now);
    updatePrecisionQualityList(cutoffs, store, settings);
    updateReliabilityQualityList(cutoffs, store, settings);
    updateRaimQualityList(cutoffs, store, settings);
    updateUnitVarianceQualityList(cutoffs, store, settings);
    // Comes last, when the four indicators already hold the bands of this update.
    updateOverallIndicator();
}

// The two lights are known to this class alone, so they are put out here before the base class
// clears the rest.
void qcQualityPanel_t::clear()
{
    clearFTest();
    clearWTest();
    qcPanelBase_t::clear();
}

void qcQualityPanel_t::setFTest(bool passed)
{
    d->ftestLight->setQuality(passed ? quelt_common_qt::good : quelt_common_qt::bad);
}

void qcQualityPanel_t::clearFTest()
{
    d->ftestLight->setQuality(quelt_common_qt::none);
}

void qcQualityPanel_t::setWTest(bool passed)
{
    d->wtestLight->setQuality(passed ? quelt_common_qt::good : quelt_common_qt::bad);
}

void qcQualityPanel_t::clearWTest()
{
    d->wtestLight->setQuality(quelt_common_qt::none);
}

// Besides the precision band this drives the F-test light, which comes from the same summary
// record. With no record, or a stale one, both go blank together rather than keep an old result.
void qcQualityPanel_t::updatePrecisionCurrent(double now, const quelt_common_qt::qcDataStore_t *store,
                                              const quelt_common_qt::qcSettings_t *settings)
{
    auto latest = store->summary().newest();
    if (!latestIsRecent<quelt_common_qt::qcSummary_t>(latest, now)) {
        d->precision->clear();
        clearFTest();
        return;
    }
    const quelt_common_qt::qcSummary_t &record = latest.value();
    setFTest(record.ftest);
    const int band = settings->precisionQualityBand(record.semiMajor, record.aspectRatio);
    d->precision->setBand(band);
    // The settings get the class shown now, the start of the blink interval and the newest record,
    // and return the second quality with which the indicator alternates.
    d->precision->setBlinkQuality(
        settings->scanOtherQualityPrecision(qcBandQuality(band), now - blinkQualityInterval(), latest));
}

// Tells three cases apart: without any record the indicator is blank, with a stale one it shows
// band 0, and with a recent one the band of its MDE. If the last record is 5 s old, the limit of 3
// s is passed and band 0 gives bad, where precision would go blank.
void qcQualityPanel_t::updateReliabilityCurrent(double now, const quelt_common_qt::qcDataStore_t *store,
                                                const quelt_common_qt::qcSettings_t *settings)
{
    auto latest = store->mdePos().newest();
    if (!latest.isValid()) {
        d->reliability->clear();
        return;
    }
    // A stale reliability is taken as the worst.
    int band = 0;
    if (latestIsRecent<quelt_common_qt::qcMdePos_t>(latest, now))
        band = settings->reliabilityQualityBand(latest.value().mde);
    d->reliability->setBand(band);
    d->reliability->setBlinkQuality(
        settings->scanOtherQualityMdePos(qcBandQuality(band), now - blinkQualityInterval(), latest));
}

void qcQualityPanel_t::updateRaimCurrent(double now, const quelt_common_qt::qcDataStore_t *store,
                                         const quelt_common_qt::qcSettings_t *settings)
{
    auto latest = store->gbs().newest();
    if (!latest.isValid()) {
        d->raim->clear();
        clearWTest();
        return;
    }
    // A stale RAIM result fails the W-test and is taken as the worst.
    const bool recent = latestIsRecent<quelt_common_qt::qcGbs_t>(latest, now);
    // Any recent record passes the W-test, however many satellites it rejects; the number of
    // rejections goes into the band alone.
    setWTest(recent);
    const int band = recent ? settings->raimQualityBand(int(latest.value().rejectedSats.size())) : 0;
    d->raim->setBand(band);
    d->raim->setBlinkQuality(
        settings->scanOtherQualityGbs(qcBandQuality(band), now - blinkQualityInterval(), latest));
}

// Goes blank on a stale record, as precision does. The F-test flag used here is the one in the
// unit variance record and feeds the band; the F-test light follows the summary record instead.
void qcQualityPanel_t::updateUnitVarianceCurrent(double now, const quelt_common_qt::qcDataStore_t *store,
                                                 const quelt_common_qt::qcSettings_t *settings)
{
    auto latest = store->meanUnitVariance().newest();
    if (!latestIsRecent<quelt_common_qt::qcMeanUnitVariance_t>(latest, now)) {
        d->unitVariance->clear();
        return;
    }
    const quelt_common_qt::qcMeanUnitVariance_t &record = latest.value();
    const int band = settings->unitVarianceQualityBand(record.mean, record.ftest);
    d->unitVariance->setBand(band);
    d->unitVariance->setBlinkQuality(settings->scanOtherQualityMeanUnitVariance(
        qcBandQuality(band), now - blinkQualityInterval(), latest));
}

// Bands are worked out again from the records on each update, so changed settings also regrade the
// older slices. An empty slice is none, in line with the current indicator, which goes blank
// without recent data.
void qcQualityPanel_t::updatePrecisionQualityList(const QList<double> &cutoffs,
                                                  const quelt_common_qt::qcDataStore_t *store,
                                                  const quelt_common_qt::qcSettings_t *settings)
{
    setQualityList(d->precision, sliceQualities(
                                     cutoffs, store->summary(),
                                     [settings](const quelt_common_qt::qcSummary_t &record) {
                                         return settings->precisionQualityBand(record.semiMajor,
                                                                               record.aspectRatio);
                                     },
                                     false));
}

// An empty slice counts as bad here, matching the current indicator, which takes a stale
// reliability as the worst.
void qcQualityPanel_t::updateReliabilityQualityList(const QList<double> &cutoffs,
                                                    const quelt_common_qt::qcDataStore_t *store,
                                                    const quelt_common_qt::qcSettings_t *settings)
{
    setQualityList(d->reliability, sliceQualities(
                                       cutoffs, store->mdePos(),
                                       [settings](const quelt_common_qt::qcMdePos_t &record) {
                                           return settings->reliabilityQualityBand(record.mde);
                                       },
                                       true));
}

// Missing records are bad, as for a stale RAIM result; a record that rejects no satellite is still
// a record and is graded by its band for zero.
void qcQualityPanel_t::updateRaimQualityList(const QList<double> &cutoffs,
                                             const quelt_common_qt::qcDataStore_t *store,
                                             const quelt_common_qt::qcSettings_t *settings)
{
    setQualityList(d->raim, sliceQualities(
                                cutoffs, store->gbs(),
                                [settings](const quelt_common_qt::qcGbs_t &record) {
                                    return settings->raimQualityBand(int(record.rejectedSats.size()));
                                },
                                true));
}

// Empty slices give none, as for precision, because this indicator too goes blank when its data is
// stale.
void qcQualityPanel_t::updateUnitVarianceQualityList(const QList<double> &cutoffs,
                                                     const quelt_common_qt::qcDataStore_t *store,
                                                     const quelt_common_qt::qcSettings_t *settings)
{
    setQualityList(d->unitVariance, sliceQualities(
                                        cutoffs, store->meanUnitVariance(),
                                        [settings](const quelt_common_qt::qcMeanUnitVariance_t &record) {
                                            return settings->unitVarianceQualityBand(record.mean,
                                                                                     record.ftest);
                                        },
                                        false));
}

} // namespace quelt_common_qt_gui
