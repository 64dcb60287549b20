/*
 * Computes a satellite forecast one epoch at a time from the event loop and draws it on four
 * graphs. forecast() stores the configuration, divides the time span into equal steps and starts a
 * zero-interval timer. Each timeout runs the forecaster for one epoch and passes the result to the
 * series that the constructor tied to the graphs. The private struct holds the state these steps
 * share. Signals from the GUI settings and the almanac stores refresh the labels independently of
 * a run, and forecastDone() tells that a run has completed or was stopped.
 */
#include "monitor-gui/displays/satforecastdisplay.h"

#include "devicelink/almmgr.h"
#include "devicelink/constants.h"
#include "devicelink/latlontext.h"
#include "devicelink/satforecaster.h"
#include "devicelink/units.h"
#include "monitor-gui/displays/forecastergraph.h"
#include "monitor-gui/displays/forecastgraph.h"
#include "monitor-gui/frame/guisettings.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace quelt_common_qt_gui {

using quelt_common_qt::satForecastConfig_t;

namespace {

constexpr int MinimumSteps = 60;
constexpr qint64 SecondsPerHour = 3600;

// The range of times whose display has a four-digit year: 0001-01-01 to
// 9999-12-31 23:59:59.
constexpr double FirstShownSecond = -62135596800.0;
constexpr double LastShownSecond = 253402300799.0;

// A Unix time as the user reads it: UTC plus the GUI's offset. A time that
// cannot be shown (a settings record may come from anywhere) shows as no
// data.
QString displayTime(double t)
{
    // The fraction is cut: 1718359503.9 with an offset of 3600 becomes 1718363103. As the offset
    // is already added here, the formatting below uses Qt::UTC; local time would shift the value
    // again.
    const double shown = std::trunc(t + guiSettings_t::get()->utcOffset());
    // The test is negated so that NaN, which fails both comparisons, also counts as no data. It
    // must precede the cast, which is undefined for a double outside the range of qint64.
    if (!(shown >= FirstShownSecond && shown <= LastShownSecond))
        return quelt_common_qt::NoDataString;
    return QDateTime::fromSecsSinceEpoch(qint64(shown), Qt::UTC).toString(quelt_common_qt::TimeFormatString);
}

// A time of 0 means that there is none, so it is not shown as 1 January 1970.
QString almanacTime(unsigned t)
{
    return t == 0 ? quelt_common_qt::NoDataString : displayTime(double(t));
}

// The label is created without a parent. Adding it to the grid hands it to the widget the grid is
// installed on, so the returned pointer is for access and must not be deleted.
QLabel* addValueLabel(QGridLayout* grid, const QString& objectName, int row, int column)
{
    auto* label = new QLabel(quelt_common_qt::NoDataString);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    grid->addWidget(label, row, column);
    return label;
}

void addCaption(QGridLayout* grid, const QString& text, int row, int column)
{
    grid->addWidget(new QLabel(text), row, column);
}

} // namespace

// The forecaster, the settings and the timer are held by value and go with this struct; the
// labels, boxes and button box belong to the widget tree and are just pointed to.
struct satForecastDisplay_t::private_t
{
    quelt_common_qt::satForecaster_t forecaster;
    quelt_common_qt::qualitySettings_t qualitySettings;
    // Set by the first forecast() and not reset afterwards. While it is false, the settings labels
    // show no data.
    bool configValid = false;
    satForecastConfig_t config;
    QTimer timer;

    // The epoch of step i is start + i * step, not a running sum, whose
    // rounding would drift over hundreds of steps; the last step lands on
    // the end itself.
    double start = 0.0;
    double end = 0.0;
    double step = 0.0;
    // The next epoch to compute. Both 0 and lastStep are computed, so a full run has lastStep + 1
    // epochs.
    int stepIndex = 0;
    int lastStep = 0;

    // addGraph() appends to both lists together, so equal indexes belong together. forecast() asks
    // the graphs for their width and sets their time range; the timer feeds the series.
    QList<forecastGraph_t*> graphs;
    QList<forecasterGraph_t*> series;

    QLabel* latitude = nullptr;
    QLabel* longitude = nullptr;
    QLabel* height = nullptr;
    QLabel* elevationMask = nullptr;
    QLabel* startTime = nullptr;
    QLabel* endTime = nullptr;
    QLabel* gpsOldest = nullptr;
    QLabel* gpsNewest = nullptr;
    QLabel* gpsCount = nullptr;
    QLabel* glonassOldest = nullptr;
    QLabel* glonassNewest = nullptr;
    QLabel* glonassCount = nullptr;
    QGroupBox* graphBoxes[4] = {};
    QDialogButtonBox* buttonBox = nullptr;

    // Index 0 is tested first because lastStep is also 0 in a run without a span: with a duration
    // of -1 hour, end lies 3600 s before start, yet the single epoch has to be start. With 24
    // hours and 60 steps, index 1 gives start + 1440 and index 60 gives end.
    double stepTime(int index) const
    {
        if (index == 0)
            return start;
        if (index == lastStep)
            return end;
        return start + index * step;
    }

    // Fills in the label, box and button box pointers, so it has to run before any label is set or
    // graph added. The texts use the widget's tr() because this struct is no QObject and has none
    // of its own.
    void buildForm(QWidget* form)
    {
        form->setObjectName(QStringLiteral("Form"));
        form->resize(604, 646);
        auto* layout = new QVBoxLayout(form);
        layout->setObjectName(QStringLiteral("verticalLayout"));

        auto* settingsBox = new QGroupBox(satForecastDisplay_t::tr("Current Settings"), form);
        settingsBox->setObjectName(QStringLiteral("settingsGroupBox"));
        auto* settingsGrid = new QGridLayout(settingsBox);
        addCaption(settingsGrid, satForecastDisplay_t::tr("Latitude:"), 0, 0);
        latitude = addValueLabel(settingsGrid, QStringLiteral("latitudeLabel"), 0, 1);
        addCaption(settingsGrid, satForecastDisplay_t::tr("Height:"), 0, 2);
        height = addValueLabel(settingsGrid, QStringLiteral("heightLabel"), 0, 3);
        addCaption(settingsGrid, satForecastDisplay_t::tr("Start Time:"), 0, 4);
        startTime = addValueLabel(settingsGrid, QStringLiteral("startTimeLabel"), 0, 5);
        addCaption(settingsGrid, satForecastDisplay_t::tr("Longitude:"), 1, 0);
        longitude = addValueLabel(settingsGrid, QStringLiteral("longitudeLabel"), 1, 1);
        addCaption(settingsGrid, satForecastDisplay_t::tr("Elev Mask:"), 1, 2);
        elevationMask = addValueLabel(settingsGrid, QStringLiteral("elevMaskLabel"), 1, 3);
        addCaption(settingsGrid, satForecastDisplay_t::tr("End Time:"), 1, 4);
        endTime = addValueLabel(settingsGrid, QStringLiteral("endTimeLabel"), 1, 5);
        layout->addWidget(settingsBox);

        auto* almanacBox = new QGroupBox(satForecastDisplay_t::tr("Almanac Info"), form);
        almanacBox->setObjectName(QStringLiteral("almanacGroupBox"));
        auto* almanacGrid = new QGridLayout(almanacBox);
        addCaption(almanacGrid, satForecastDisplay_t::tr("GPS:"), 0, 0);
        addCaption(almanacGrid, satForecastDisplay_t::tr("Oldest:"), 0, 1);
        gpsOldest = addValueLabel(almanacGrid, QStringLiteral("gpsOldestLabel"), 0, 2);
        addCaption(almanacGrid, satForecastDisplay_t::tr("Newest:"), 0, 3);
        gpsNewest = addValueLabel(almanacGrid, QStringLiteral("gpsNewestLabel"), 0, 4);
        addCaption(almanacGrid, satForecastDisplay_t::tr("Count:"), 0, 5);
        gpsCount = addValueLabel(almanacGrid, QStringLiteral("gpsCountLabel"), 0, 6);
        addCaption(almanacGrid, satForecastDisplay_t::tr("GLONASS:"), 1, 0);
        addCaption(almanacGrid, satForecastDisplay_t::tr("Oldest:"), 1, 1);
        glonassOldest = addValueLabel(almanacGrid, QStringLiteral("glonassOldestLabel"), 1, 2);
        addCaption(almanacGrid, satForecastDisplay_t::tr("Newest:"), 1, 3);
        glonassNewest = addValueLabel(almanacGrid, QStringLiteral("glonassNewestLabel"), 1, 4);
        addCaption(almanacGrid, satForecastDisplay_t::tr("Count:"), 1, 5);
        glonassCount = addValueLabel(almanacGrid, QStringLiteral("glonassCountLabel"), 1, 6);
        layout->addWidget(almanacBox);

        auto* graphFrame = new QFrame(form);
        graphFrame->setObjectName(QStringLiteral("graphFrame"));
        auto* graphLayout = new QVBoxLayout(graphFrame);
        for (int i = 0; i < 4; ++i) {
            auto* box = new QGroupBox(satForecastDisplay_t::tr("Graph %1").arg(i + 1), graphFrame);
            box->setObjectName(QStringLiteral("graph%1GroupBox").arg(i + 1));
            // A hook for the applications' style sheets.
            box->setProperty("groupBoxType", QStringLiteral("graph"));
            graphLayout->addWidget(box);
            graphBoxes[i] = box;
        }
        // The stretch factor of 1 gives the graphs the spare height when the widget grows.
        layout->addWidget(graphFrame, 1);

        auto* buttonGroup = new QGroupBox(form);
        buttonGroup->setObjectName(QStringLiteral("buttonGroupBox"));
        auto* buttonLayout = new QVBoxLayout(buttonGroup);
        buttonBox = new QDialogButtonBox(buttonGroup);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonLayout->addWidget(buttonBox);
        layout->addWidget(buttonGroup);
    }
};

satForecastDisplay_t::satForecastDisplay_t(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<private_t>())
{
    d->buildForm(this);
    // With an interval of 0 the timer fires whenever the event loop has worked off its pending
    // events. A run is thus split into single epochs and the window keeps responding between them.
    d->timer.setInterval(0);
    d->timer.setSingleShot(false);
    connect(&d->timer, &QTimer::timeout, this, &satForecastDisplay_t::handleForecastTimer);

    guiSettings_t* settings = guiSettings_t::get();
    // The offset is applied when a time is turned into text, so a new offset means rewriting both
    // almanac rows as well as the start and end times.
    connect(settings, &guiSettings_t::utcOffsetChanged, this, &satForecastDisplay_t::updateGpsAlmInfo);
    connect(settings, &guiSettings_t::utcOffsetChanged, this, &satForecastDisplay_t::updateGlonassAlmInfo);
    connect(settings, &guiSettings_t::utcOffsetChanged, this, &satForecastDisplay_t::updateConfigDisplay);
    connect(settings, &guiSettings_t::latLonFormatChanged, this, &satForecastDisplay_t::updateConfigDisplay);
    connect(settings, &guiSettings_t::distanceUnitChanged, this, &satForecastDisplay_t::updateConfigDisplay);

    addGraph(d->graphBoxes[0], new numSatsForecasterGraph_t(this));
    addGraph(d->graphBoxes[1], new hdopForecasterGraph_t(this));
    addGraph(d->graphBoxes[2], new vdopForecasterGraph_t(this));
    addGraph(d->graphBoxes[3], new pdopForecasterGraph_t(this));
}

// Defined here because deleting d needs the complete private_t.
satForecastDisplay_t::~satForecastDisplay_t() = default;

void satForecastDisplay_t::addGraph(QGroupBox* box, forecasterGraph_t* series)
{
    auto* graph = new forecastGraph_t(box, this);
    graph->setForecasterType(series->type());
    series->setGraph(graph);
    d->graphs.append(graph);
    d->series.append(series);
}

quelt_common_qt::almMgrGps_t* satForecastDisplay_t::almMgrGps() const
{
    return d->forecaster.almMgrGps();
}

quelt_common_qt::almMgrGlonass_t* satForecastDisplay_t::almMgrGlonass() const
{
    return d->forecaster.almMgrGlonass();
}

// The old store is disconnected before it is replaced; otherwise its signals would go on
// triggering updates, and setting the same store twice would connect it twice. A null store just
// ends the old connections.
void satForecastDisplay_t::setAlmMgrGps(quelt_common_qt::almMgrGps_t* store)
{
    if (quelt_common_qt::almMgrGps_t* old = d->forecaster.almMgrGps())
        disconnect(old, nullptr, this, nullptr);
    d->forecaster.setAlmMgrGps(store);
    if (store) {
        connect(store, &quelt_common_qt::almMgrGps_t::cleared, this, &satForecastDisplay_t::updateGpsAlmInfo);
        connect(store, &quelt_common_qt::almMgrGps_t::almanacUpdated, this, &satForecastDisplay_t::updateGpsAlmInfo);
    }
}

void satForecastDisplay_t::setAlmMgrGlonass(quelt_common_qt::almMgrGlonass_t* store)
{
    if (quelt_common_qt::almMgrGlonass_t* old = d->forecaster.almMgrGlonass())
        disconnect(old, nullptr, this, nullptr);
    d->forecaster.setAlmMgrGlonass(store);
    if (store) {
        connect(store, &quelt_common_qt::almMgrGlonass_t::cleared, this,
                &satForecastDisplay_t::updateGlonassAlmInfo);
        connect(store, &quelt_common_qt::almMgrGlonass_t::almanacUpdated, this,
                &satForecastDisplay_t::updateGlonassAlmInfo);
    }
}

const quelt_common_qt::qualitySettings_t& satForecastDisplay_t::qualitySettings() const
{
    return d->qualitySettings;
}

// handleForecastTimer() passes these settings along with each epoch, so a change during a run
// applies to the points still to come, not to those already added.
void satForecastDisplay_t::setQualitySettings(const quelt_common_qt::qualitySettings_t& settings)
{
    d->qualitySettings = settings;
}

bool satForecastDisplay_t::configValid() const
{
    return d->configValid;
}

const satForecastConfig_t& satForecastDisplay_t::config() const
{
    return d->config;
}

QDialogButtonBox* satForecastDisplay_t::buttonBox() const
{
    return d->buttonBox;
}

bool satForecastDisplay_t::forecastInProgress() const
{
    return d->timer.isActive();
}

QList<forecastGraph_t*> satForecastDisplay_t::graphs() const
{
    return d->graphs;
}

// Calling this during a run abandons that run without a forecastDone() of its own: the points are
// cleared, stepIndex returns to 0 and the timer starts again.
void satForecastDisplay_t::forecast(satForecastConfig_t cfg_)
{
    d->config = cfg_;
    d->configValid = true;
    updateConfigDisplay();
    clear();

    // The product is formed in 64 bits because 596524 hours or more would overflow a 32-bit int
    // when counted in seconds.
    const qint64 duration = qint64(d->config.duration) * SecondsPerHour;
    d->start = d->config.startTime;
    d->end = d->start + double(duration);
    // A forecast without a span, or from a time that is no number, would
    // never pass its end: it takes at most the epoch at its start.
    const bool hasSpan = duration > 0 && std::isfinite(d->start) && std::isfinite(d->end);

    // The widest graph sets the number of steps, but there are at least 60. For 24 hours, a width
    // of 600 gives steps of 144 s and 601 epochs.
    int width = MinimumSteps;
    for (forecastGraph_t* graph : std::as_const(d->graphs)) {
        if (hasSpan) {
            graph->timeBounds(d->start, d->end);
            // The graph takes an int, so a longer duration is capped at INT_MAX seconds instead of
            // wrapping around.
            graph->setGraphDuration(int(std::min<qint64>(duration, INT_MAX)));
        }
        width = std::max(width, graph->dataWidth());
    }
    d->step = hasSpan ? double(duration) / width : 0.0;
    d->lastStep = hasSpan ? width : 0;
    d->stepIndex = 0;

    d->forecaster.setPosition(d->config.latitude, d->config.longitude, d->config.height);
    // The mask is configured in degrees but handed over in radians: 10 becomes about 0.1745.
    d->forecaster.setElevationMask(d->config.elevationMask * M_PI / 180.0);
    // Started last, once the grid and the forecaster are set up. The first epoch is computed from
    // the event loop, after forecast() has returned.
    d->timer.start();
}

void satForecastDisplay_t::handleForecastTimer()
{
    const double current = d->stepTime(d->stepIndex);
    // An epoch that is no finite number is skipped, but the index below still advances, so the run
    // ends normally with forecastDone().
    if (std::isfinite(current)) {
        d->forecaster.setForecastTime(current);
        quelt_common_qt::satForecastOutput_t output;
        d->forecaster.forecast(output);
        for (forecasterGraph_t* series : std::as_const(d->series))
            series->addPointNow(current, output, &d->qualitySettings);
    }
    ++d->stepIndex;
    // The timer is checked again because code reached from addPointNow() may have called
    // stopForecast(), which has then already emitted the signal. Stopping before emitting lets a
    // slot start a new forecast without having its timer stopped here.
    if (d->stepIndex > d->lastStep && d->timer.isActive()) {
        d->timer.stop();
        emit forecastDone();
    }
}

// Emits the same signal as a completed run, so receivers cannot tell the two apart by it. Points
// already added stay, and without a run nothing happens.
void satForecastDisplay_t::stopForecast()
{
    if (!d->timer.isActive())
        return;
    d->timer.stop();
    emit forecastDone();
}

// Removes the plotted points but leaves the configuration, the labels and the timer alone; a run
// in progress goes on adding points.
void satForecastDisplay_t::clear()
{
    for (forecasterGraph_t* series : std::as_const(d->series))
        series->clear();
}

// Reads the offset, format and unit afresh on each call, which is why it can serve as the slot for
// all three settings signals.
void satForecastDisplay_t::updateConfigDisplay()
{
    if (!d->configValid) {
        for (QLabel* label : {d->latitude, d->longitude, d->height, d->elevationMask, d->startTime, d->endTime})
            label->setText(quelt_common_qt::NoDataString);
        return;
    }
    const guiSettings_t* settings = guiSettings_t::get();
    quelt_common_qt::latLonStringOptions_t options;
    options.format = settings->latLonFormat();
    options.flags = quelt_common_qt::latLonStringOptions_t::HemisphereLetter;
    d->latitude->setText(quelt_common_qt::latitudeString(d->config.latitude, options));
    d->longitude->setText(quelt_common_qt::longitudeString(d->config.longitude, options));
    d->height->setText(quelt_common_qt::distanceString(d->config.height, settings->distanceUnit(), 2));
    d->elevationMask->setText(QString::number(d->config.elevationMask, 'f', 1));
    d->startTime->setText(displayTime(d->config.startTime));
    // Worked out from the configuration, not taken from d->end, because forecast() calls this
    // method before it sets d->end. A start of 1718359503 and 24 hours give 1718445903 before the
    // offset.
    d->endTime->setText(
        displayTime(d->config.startTime + double(qint64(d->config.duration) * SecondsPerHour)));
}

// Serves both the store's signals and a changed UTC offset. A store that reports 0 as its oldest
// or newest time gets no data there, while its count is still shown as a number.
void satForecastDisplay_t::updateGpsAlmInfo()
{
    const quelt_common_qt::almMgrGps_t* store = d->forecaster.almMgrGps();
    if (!store) {
        for (QLabel* label : {d->gpsOldest, d->gpsNewest, d->gpsCount})
            label->setText(quelt_common_qt::NoDataString);
        return;
    }
    d->gpsCount->setText(QString::number(store->num()));
    d->gpsOldest->setText(almanacTime(store->oldest()));
    d->gpsNewest->setText(almanacTime(store->newest()));
}

void satForecastDisplay_t::updateGlonassAlmInfo()
{
    const quelt_common_qt::almMgrGlonass_t* store = d->forecaster.almMgrGlonass();
    if (!store) {
        for (QLabel* label : {d->glonassOldest, d->glonassNewest, d->glonassCount})
            label->setText(quelt_common_qt::NoDataString);
        return;
    }
    d->glonassCount->setText(QString::number(store->num()));
    d->glonassOldest->setText(almanacTime(store->oldest()));
    d->glonassNewest->setText(almanacTime(store->newest()));
}

} // namespace quelt_common_qt_gui
