/*
 * Runs a satellite forecast one epoch at a time and feeds the results to four graphs, beneath
 * labels for the settings and the almanac stores. forecast() stores the settings, empties the
 * graphs, fixes the time grid and starts a timer; each timeout has the forecaster compute one
 * epoch and hands the output to the four series, which are tied to their graphs in addGraph(). The
 * timer being active is what counts as a forecast in progress. The run ends with forecastDone,
 * either after the last epoch or through stopForecast(). The label updates also run when the GUI
 * settings or the stores change, independently of a run.
 */
#include "monitor-gui/displays/satellites/satforecastdisplay.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/latlontext.h"
#include "devicelink/helpers/timeutil.h"
#include "devicelink/helpers/units.h"
#include "devicelink/satellites/almmgr.h"
#include "devicelink/satellites/satforecaster.h"
#include "monitor-gui/displays/satellites/displaytime.h"
#include "monitor-gui/displays/satellites/forecastergraph.h"
#include "monitor-gui/displays/satellites/forecastgraph.h"
#include "monitor-gui/displays/satellites/forecastgraphwidget.h"
#include "monitor-gui/frame/guisettings.h"
#include "widgets/rulerdepthgroup.h"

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

namespace quelt_common_qt_gui
{

using quelt_common_qt::satForecastConfig_t;

namespace
{

// Lower limit on the steps of a run, for graphs that are still narrow. A day is then sampled at
// least every 86400 / 60 = 1440 seconds.
constexpr int MinimumSteps = 60;
// A run's points lie one step apart; only a step without a point (too few
// satellites for a DOP) makes a gap, which is then drawn faded.
constexpr double GapThresholdSteps = 1.5;
// Being a qint64, it makes the products with a duration in hours 64 bits wide. In 32 bits they
// would overflow beyond 596523 hours.
constexpr qint64 SecondsPerHour = 3600;

// Takes a time in seconds, where 0 stands for no time and gives the no-data text instead of a
// date.
QString almanacTime(unsigned t)
{
    return t == 0 ? quelt_common_qt::NoDataString : displayTimeString(double(t));
}

// The state of an almanac store of either constellation; no store, no data.
template <typename Store>
void showAlmanacInfo(const Store *store, QLabel *oldest, QLabel *newest, QLabel *count)
{
    // A missing store has to reset the labels too, or they would go on showing the figures of the
    // store that was set before.
    if (!store) {
        for (QLabel *label : {oldest, newest, count})
            label->setText(quelt_common_qt::NoDataString);
        return;
    }
    count->setText(QString::number(store->num()));
    oldest->setText(almanacTime(store->oldest()));
    newest->setText(almanacTime(store->newest()));
}

// A caption and, right of it, a bold value label that starts without data.
QLabel *addValueLabel(QGridLayout *grid, const char *caption, const char *objectName, int row, int column)
{
    // The labels are created without a parent. The grid is already installed on a group box, so
    // adding them makes that box their owner. The caption arrives untranslated and is looked up
    // here by tr().
    grid->addWidget(new QLabel(satForecastDisplay_t::tr(caption)), row, column);
    auto *label = new QLabel(quelt_common_qt::NoDataString);
    label->setObjectName(QString::fromLatin1(objectName));
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    grid->addWidget(label, row, column + 1);
    return label;
}

} // namespace

// State of the display and of its current run. The labels, boxes and button box are plain pointers
// to widgets that belong to the Qt parent tree; they are null until buildForm() has run.
struct satForecastDisplay_t::private_t {
    quelt_common_qt::satForecaster_t forecaster;
    quelt_common_qt::qualitySettings_t qualitySettings;
    // Set by the first forecast() and not cleared afterwards; until then updateConfigDisplay()
    // ignores config.
    bool configValid = false;
    satForecastConfig_t config;
    QTimer timer;

    // The epoch of step i is start + i * step, not a running sum, whose
    // rounding would drift over hundreds of steps; the last step lands on
    // the end itself.
    double start = 0.0;
    double end = 0.0;
    // Seconds between epochs, 0 for a run of a single epoch.
    double step = 0.0;
    int stepIndex = 0;
    // Index of the last epoch, not the number of epochs: a run computes lastStep + 1 of them, so 0
    // still means one.
    int lastStep = 0;

    // Parallel lists, filled together by addGraph(): the series at an index draws into the graph
    // at the same index.
    QList<forecastGraph_t *> graphs;
    QList<forecasterGraph_t *> series;
    // The four graphs show one run without time axes of their own: a user
    // compares them by lining them up, so their value rulers share one
    // width and their plots one time scale.
    zorvcommon_qt_gui::rulerDepthGroup_t rulerDepths;

    QLabel *latitude = nullptr;
    QLabel *longitude = nullptr;
    QLabel *height = nullptr;
    QLabel *elevationMask = nullptr;
    QLabel *startTime = nullptr;
    QLabel *endTime = nullptr;
    QLabel *gpsOldest = nullptr;
    QLabel *gpsNewest = nullptr;
    QLabel *gpsCount = nullptr;
    QLabel *glonassOldest = nullptr;
    QLabel *glonassNewest = nullptr;
    QLabel *glonassCount = nullptr;
    QGroupBox *graphBoxes[4] = {};
    QDialogButtonBox *buttonBox = nullptr;

    // With a start of 1000 and a step of 144, index 3 gives 1432. Index 0 is tested first so that
    // a run without a span, where lastStep is 0 as well, yields its start and not its end.
    double stepTime(int index) const
    {
        if (index == 0)
            return start;
        if (index == lastStep)
            return end;
        return start + index * step;
    }

    // Builds the widgets into the given form, which is the display itself, and fills the label,
    // box and button pointers. It must run before anything that uses those pointers.
    void buildForm(QWidget *form)
    {
        form->setObjectName(QStringLiteral("Form"));
        form->resize(604, 646);
        auto *layout = new QVBoxLayout(form);
        layout->setObjectName(QStringLiteral("verticalLayout"));

        // Each value label sits right of its caption.
        const struct {
            // The untranslated text. QT_TRANSLATE_NOOP only marks it for the translation tools,
            // and its context must equal the full class name, because tr() in addValueLabel()
            // looks the text up under that name.
            const char *caption;
            const char *objectName;
            int row;
            // Column of the caption; the value goes into the next one. "Height:" at column 2
            // therefore has its value in column 3, and captions in one row must lie two columns
            // apart.
            int column;
            // A pointer to member, so that a table row can name the field which receives the label
            // the loops below create.
            QLabel *private_t::*label;
        } settingsLabels[] =
            {
                {QT_TRANSLATE_NOOP("quelt_common_qt_gui::satForecastDisplay_t", "Latitude:"), "latitudeLabel",
                 0, 0, &private_t::latitude},
                {QT_TRANSLATE_NOOP("quelt_common_qt_gui::satForecastDisplay_t", "Height:"), "heightLabel", 0,
                 2, &private_t::height},
                {QT_TRANSLATE_NOOP("quelt_common_qt_gui::satForecastDisplay_t", "Start Time:"),
                 "startTimeLabel", 0, 4, &private_t::startTime},
                {QT_TRANSLATE_NOOP("quelt_common_qt_gui::satForecastDisplay_t", "Longitude:"),
                 "longitudeLabel", 1, 0, &private_t::longitude},
                {QT_TRANSLATE_NOOP("quelt_common_qt_gui::satForecastDisplay_t", "Elev Mask:"),
                 "elevMaskLabel", 1, 2, &private_t::elevationMask},
                {QT_TRANSLATE_NOOP("quelt_common_qt_gui::satForecastDisplay_t", "End Time:"), "endTimeLabel",
                 1, 4, &private_t::endTime},
            },
          almanacLabels[] = {
              {QT_TRANSLATE_NOOP("quelt_common_qt_gui::satForecastDisplay_t", "Oldest:"), "gpsOldestLabel", 0,
               1, &private_t::gpsOldest},
              {QT_TRANSLATE_NOOP("quelt_common_qt_gui::satForecastDisplay_t", "Newest:"), "gpsNewestLabel", 0,
               3, &private_t::gpsNewest},
              {QT_TRANSLATE_NOOP("quelt_common_qt_gui::satForecastDisplay_t", "Count:"), "gpsCountLabel", 0,
               5, &private_t::gpsCount},
              {QT_TRANSLATE_NOOP("quelt_common_qt_gui::satForecastDisplay_t", "Oldest:"),
               "glonassOldestLabel", 1, 1, &private_t::glonassOldest},
              {QT_TRANSLATE_NOOP("quelt_common_qt_gui::satForecastDisplay_t", "Newest:"),
               "glonassNewestLabel", 1, 3, &private_t::glonassNewest},
              {QT_TRANSLATE_NOOP("quelt_common_qt_gui::satForecastDisplay_t", "Count:"), "glonassCountLabel",
               1, 5, &private_t::glonassCount},
          };

        auto *settingsBox = new QGroupBox(satForecastDisplay_t::tr("Current Settings"), form);
        settingsBox->setObjectName(QStringLiteral("settingsGroupBox"));
        auto *settingsGrid = new QGridLayout(settingsBox);
        for (const auto &place : settingsLabels)
            this->*place.label =
                addValueLabel(settingsGrid, place.caption, place.objectName, place.row, place.column);
        layout->addWidget(settingsBox);

        auto *almanacBox = new QGroupBox(satForecastDisplay_t::tr("Almanac Info"), form);
        almanacBox->setObjectName(QStringLiteral("almanacGroupBox"));
        auto *almanacGrid = new QGridLayout(almanacBox);
        // Column 0 holds the constellation names, which is why the captions of the almanac table
        // start at column 1.
        almanacGrid->addWidget(new QLabel(satForecastDisplay_t::tr("GPS:")), 0, 0);
        almanacGrid->addWidget(new QLabel(satForecastDisplay_t::tr("GLONASS:")), 1, 0);
        for (const auto &place : almanacLabels)
            this->*place.label =
                addValueLabel(almanacGrid, place.caption, place.objectName, place.row, place.column);
        layout->addWidget(almanacBox);

        auto *graphFrame = new QFrame(form);
        graphFrame->setObjectName(QStringLiteral("graphFrame"));
        auto *graphLayout = new QVBoxLayout(graphFrame);
        for (int i = 0; i < 4; ++i) {
            auto *box = new QGroupBox(satForecastDisplay_t::tr("Graph %1").arg(i + 1), graphFrame);
            box->setObjectName(QStringLiteral("graph%1GroupBox").arg(i + 1));
            // A hook for the applications' style sheets.
            box->setProperty("groupBoxType", QStringLiteral("graph"));
            graphLayout->addWidget(box);
            graphBoxes[i] = box;
        }
        // The stretch of 1 gives spare height to the graphs, as the other boxes are added with
        // none.
        layout->addWidget(graphFrame, 1);

        auto *buttonGroup = new QGroupBox(form);
        buttonGroup->setObjectName(QStringLiteral("buttonGroupBox"));
        auto *buttonLayout = new QVBoxLayout(buttonGroup);
        buttonBox = new QDialogButtonBox(buttonGroup);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonLayout->addWidget(buttonBox);
        layout->addWidget(buttonGroup);
    }
};

satForecastDisplay_t::satForecastDisplay_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    // Comes first because the calls to addGraph() below need the group boxes it creates.
    d->buildForm(this);
    d->timer.setInterval(0);
    d->timer.setSingleShot(false);
    connect(&d->timer, &QTimer::timeout, this, &satForecastDisplay_t::handleForecastTimer);

    guiSettings_t *settings = guiSettings_t::get();
    // An offset change alters how times read, so it refreshes both almanac rows and the settings.
    // Latitude, longitude and height depend on the format and the unit, which concern the settings
    // labels alone.
    connect(settings, &guiSettings_t::utcOffsetChanged, this, &satForecastDisplay_t::updateGpsAlmInfo);
    connect(settings, &guiSettings_t::utcOffsetChanged, this, &satForecastDisplay_t::updateGlonassAlmInfo);
    connect(settings, &guiSettings_t::utcOffsetChanged, this, &satForecastDisplay_t::updateConfigDisplay);
    connect(settings, &guiSettings_t::latLonFormatChanged, this, &satForecastDisplay_t::updateConfigDisplay);
    connect(settings, &guiSettings_t::distanceUnitChanged, this, &satForecastDisplay_t::updateConfigDisplay);

    // The order of these calls fixes the order of graphs() and must match the numbered titles of
    // the boxes.
    addGraph(d->graphBoxes[0], new numSatsForecasterGraph_t(this));
    addGraph(d->graphBoxes[1], new hdopForecasterGraph_t(this));
    addGraph(d->graphBoxes[2], new vdopForecasterGraph_t(this));
    addGraph(d->graphBoxes[3], new pdopForecasterGraph_t(this));
}

// Defined here, where private_t is complete, as the unique_ptr needs for deletion. The private
// data, timer included, goes before the QWidget base deletes the child widgets.
satForecastDisplay_t::~satForecastDisplay_t() = default;

// Creates the graph inside the box, connects the series to it and lets its ruler join the shared
// width group. The series is added to the list that clear() and the timer walk through.
void satForecastDisplay_t::addGraph(QGroupBox *box, forecasterGraph_t *series)
{
    auto *graph = new forecastGraph_t(box, this);
    graph->setForecasterType(series->type());
    series->setGraph(graph);
    d->rulerDepths.addRuler(graph->graphWidget()->ruler());
    d->graphs.append(graph);
    d->series.append(series);
}

quelt_common_qt::almMgrGps_t *satForecastDisplay_t::almMgrGps() const
{
    return d->forecaster.almMgrGps();
}

quelt_common_qt::almMgrGlonass_t *satForecastDisplay_t::almMgrGlonass() const
{
    return d->forecaster.almMgrGlonass();
}

void satForecastDisplay_t::setAlmMgrGps(quelt_common_qt::almMgrGps_t *store)
{
    // The old store is read from the forecaster, so this must happen before the new one is set.
    // Dropping its connections keeps it from refreshing the labels, and keeps setting the same
    // store twice from connecting it twice.
    if (quelt_common_qt::almMgrGps_t *old = d->forecaster.almMgrGps())
        disconnect(old, nullptr, this, nullptr);
    d->forecaster.setAlmMgrGps(store);
    if (store) {
        connect(store, &quelt_common_qt::almMgrGps_t::cleared, this, &satForecastDisplay_t::updateGpsAlmInfo);
        connect(store, &quelt_common_qt::almMgrGps_t::almanacUpdated, this,
                &satForecastDisplay_t::updateGpsAlmInfo);
    }
    // A store that already holds almanacs shows them now, not at its next
    // change.
    updateGpsAlmInfo();
}

void satForecastDisplay_t::setAlmMgrGlonass(quelt_common_qt::almMgrGlonass_t *store)
{
    if (quelt_common_qt::almMgrGlonass_t *old = d->forecaster.almMgrGlonass())
        disconnect(old, nullptr, this, nullptr);
    d->forecaster.setAlmMgrGlonass(store);
    if (store) {
        connect(store, &quelt_common_qt::almMgrGlonass_t::cleared, this,
                &satForecastDisplay_t::updateGlonassAlmInfo);
        connect(store, &quelt_common_qt::almMgrGlonass_t::almanacUpdated, this,
                &satForecastDisplay_t::updateGlonassAlmInfo);
    }
    updateGlonassAlmInfo();
}

const quelt_common_qt::qualitySettings_t &satForecastDisplay_t::qualitySettings() const
{
    return d->qualitySettings;
}

void satForecastDisplay_t::setQualitySettings(const quelt_common_qt::qualitySettings_t &settings)
{
    // A running forecast passes the new thresholds along from its next epoch; nothing is redrawn
    // here.
    d->qualitySettings = settings;
}

bool satForecastDisplay_t::configValid() const
{
    return d->configValid;
}

const satForecastConfig_t &satForecastDisplay_t::config() const
{
    return d->config;
}

QDialogButtonBox *satForecastDisplay_t::buttonBox() const
{
    return d->buttonBox;
}

bool satForecastDisplay_t::forecastInProgress() const
{
    return d->timer.isActive();
}

QList<forecastGraph_t *> satForecastDisplay_t::graphs() const
{
    return d->graphs;
}

// Calling this during a run replaces that run: the graphs are emptied, the step index returns to 0
// and the timer restarts, without a forecastDone for the abandoned run.
void satForecastDisplay_t::forecast(satForecastConfig_t cfg_)
{
    d->config = cfg_;
    d->configValid = true;
    updateConfigDisplay();
    clear();

    const qint64 duration = qint64(d->config.duration) * SecondsPerHour;
    d->start = d->config.startTime;
    d->end = d->start + double(duration);
    // A forecast without a span, or from a time that is no number, would
    // never pass its end: it takes at most the epoch at its start. Times
    // without a calendar date are not forecast at all.
    const bool hasSpan = duration > 0 && quelt_common_qt::hasFourDigitYear(d->start);

    int width = MinimumSteps;
    for (forecastGraph_t *graph : std::as_const(d->graphs)) {
        if (hasSpan) {
            graph->timeBounds(d->start, d->end);
            // The graph takes an int, so a longer duration is capped instead of wrapping around.
            graph->setGraphDuration(int(std::min<qint64>(duration, INT_MAX)));
        }
        width = std::max(width, graph->dataWidth());
    }
    // A day on graphs at most 600 wide gives steps of 86400 / 600 = 144 seconds and 601 epochs,
    // counting both ends.
    d->step = hasSpan ? double(duration) / width : 0.0;
    d->lastStep = hasSpan ? width : 0;
    d->stepIndex = 0;
    // Needs a second loop, since the step is known only after the widths of all graphs have been
    // compared. With steps of 144 seconds the threshold is 216: neighbouring points join, while
    // one missing point leaves 288 and makes a gap.
    if (hasSpan) {
        for (forecastGraph_t *graph : std::as_const(d->graphs))
            graph->setGapThreshold(GapThresholdSteps * d->step);
    }

    d->forecaster.setPosition(d->config.latitude, d->config.longitude, d->config.height);
    // The settings hold the mask in degrees, the forecaster takes radians: 10 degrees become about
    // 0.1745.
    d->forecaster.setElevationMask(d->config.elevationMask * M_PI / 180.0);
    d->timer.start();
}

void satForecastDisplay_t::handleForecastTimer()
{
    const double current = d->stepTime(d->stepIndex);
    // Tested for each epoch, since a period may start within the four-digit years and run past
    // them. A skipped epoch still counts as a step, so the run reaches its end.
    if (quelt_common_qt::hasFourDigitYear(current)) {
        d->forecaster.setForecastTime(current);
        quelt_common_qt::satForecastOutput_t output;
        d->forecaster.forecast(output);
        for (forecasterGraph_t *series : std::as_const(d->series))
            series->addPointNow(current, output, &d->qualitySettings);
    }
    ++d->stepIndex;
    // With lastStep 600, the pass for index 600 plots the end and raises the index to 601, which
    // finishes the run. If the timer was stopped during this pass, stopForecast() has already sent
    // the signal, and it is not sent twice.
    if (d->stepIndex > d->lastStep && d->timer.isActive()) {
        // Stopped before the signal, so that a receiver finds no forecast in progress and can
        // start a new one, which a later stop would cancel.
        d->timer.stop();
        emit forecastDone();
    }
}

void satForecastDisplay_t::stopForecast()
{
    // Without a run there is nothing to report, so forecastDone is not sent. After a stop, the
    // points plotted so far remain.
    if (!d->timer.isActive())
        return;
    d->timer.stop();
    emit forecastDone();
}

void satForecastDisplay_t::clear()
{
    for (forecasterGraph_t *series : std::as_const(d->series))
        series->clear();
}

// Formats the labels from the stored settings each time, not from their current text, so repeated
// changes of unit or format add no rounding.
void satForecastDisplay_t::updateConfigDisplay()
{
    if (!d->configValid) {
        for (QLabel *label :
             {d->latitude, d->longitude, d->height, d->elevationMask, d->startTime, d->endTime})
            label->setText(quelt_common_qt::NoDataString);
        return;
    }
    const guiSettings_t *settings = guiSettings_t::get();
    quelt_common_qt::latLonStringOptions_t options;
    options.format = settings->latLonFormat();
    options.flags = quelt_common_qt::latLonStringOptions_t::HemisphereLetter;
    d->latitude->setText(quelt_common_qt::latitudeString(d->config.latitude, options));
    d->longitude->setText(quelt_common_qt::longitudeString(d->config.longitude, options));
    d->height->setText(quelt_common_qt::distanceString(d->config.height, settings->distanceUnit(), 2));
    d->elevationMask->setText(QString::number(d->config.elevationMask, 'f', 1));
    d->startTime->setText(displayTimeString(d->config.startTime));
    // Worked out from the settings and not taken from d->end, because forecast() calls this before
    // it sets the new end.
    d->endTime->setText(
        displayTimeString(d->config.startTime + double(qint64(d->config.duration) * SecondsPerHour)));
}

void satForecastDisplay_t::updateGpsAlmInfo()
{
    showAlmanacInfo(d->forecaster.almMgrGps(), d->gpsOldest, d->gpsNewest, d->gpsCount);
}

void satForecastDisplay_t::updateGlonassAlmInfo()
{
    showAlmanacInfo(d->forecaster.almMgrGlonass(), d->glonassOldest, d->glonassNewest, d->glonassCount);
}

} // namespace quelt_common_qt_gui
