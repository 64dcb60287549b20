#include "testsupport/qstringprinter.h"
#include "testsupport/testdata.h"

#include "devicelink/helpers/latlontext.h"
#include "devicelink/helpers/timeutil.h"
#include "devicelink/satellites/almmgr.h"
#include "devicelink/satellites/satforecastconfig.h"
#include "devicelink/satellites/satforecaster.h"
#include "monitor-gui/displays/satellites/forecastgraph.h"
#include "monitor-gui/displays/satellites/forecastgraphwidget.h"
#include "monitor-gui/displays/satellites/satforecastdisplay.h"
#include "monitor-gui/displays/tests/displayscontrolimages.h"
#include "monitor-gui/displays/tests/yumatestalmanac.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/qualitycolor.h"
#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartcurvedata.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace
{

using namespace quelt_common_qt_gui;
using quelt_common_qt::satForecastConfig_t;

constexpr double Rad = M_PI / 180.0;
// 2011-06-01 12:00:00 UTC.
constexpr double Start = 1306929600.0;
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The chart's pixel of the point (time, value).
QPoint chartPixel(const zorvcommon_qt_gui::stripChart_t *chart, double time, double value)
{
    const double timeScale = chart->width() / (chart->maxTimeBound() - chart->minTimeBound());
    const double valueScale = chart->height() / (chart->maxValueBound() - chart->minValueBound());
    return QPoint(int((time - chart->minTimeBound()) * timeScale),
                  int((chart->maxValueBound() - value) * valueScale));
}

// Whether the chart shows `colour` itself, not a blend of it, within two
// pixels of the point (time, value): where a line through that point is
// drawn at full strength.
bool drawnInFullAt(const QImage &image, const zorvcommon_qt_gui::stripChart_t *chart, double time,
                   double value, const QColor &colour)
{
    const QPoint pixel = chartPixel(chart, time, value);
    const int x = pixel.x();
    const int y = pixel.y();
    for (int dy = -2; dy <= 2; ++dy) {
        if (image.rect().contains(x, y + dy) && QColor(image.pixel(x, y + dy)) == colour)
            return true;
    }
    return false;
}

satForecastConfig_t config(double start, int hours)
{
    satForecastConfig_t cfg;
    cfg.latitude = -36.85 * Rad;
    cfg.longitude = 174.76 * Rad;
    cfg.height = 12.345;
    cfg.startTime = start;
    cfg.elevationMask = 10.0;
    cfg.duration = hours;
    return cfg;
}

class satForecastDisplayTest_t : public ::testing::Test
{
protected:
    void SetUp() override { guiSettings_t::get()->useDefaults(); }
    void TearDown() override { guiSettings_t::get()->useDefaults(); }

    // Every chart's data area this many pixels wide.
    void setChartWidth(int pixels)
    {
        for (forecastGraph_t *graph : display.graphs())
            graph->graphWidget()->stripChart()->resize(pixels, 80);
    }

    const zorvcommon_qt_gui::stripChartCurveData_t &curveOf(int graph)
    {
        return display.graphs().at(graph)->graphWidget()->curve()->data();
    }

    // Runs a forecast to its end; false when it did not end.
    bool runForecast(const satForecastConfig_t &cfg)
    {
        QSignalSpy done(&display, &satForecastDisplay_t::forecastDone);
        display.forecast(cfg);
        if (!done.wait(20000))
            return false;
        // Nothing further arrives once the forecast has ended.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return done.count() == 1 && !display.forecastInProgress();
    }

    QString label(const char *name)
    {
        const auto *found = display.findChild<QLabel *>(QString::fromLatin1(name));
        return found ? found->text() : QStringLiteral("<no label>");
    }

    satForecastDisplay_t display;
};

// clang-format off
const char* const valueLabels[] = {"latitudeLabel",  "longitudeLabel", "heightLabel",        "elevMaskLabel",
                                   "startTimeLabel", "endTimeLabel",   "gpsOldestLabel",     "gpsNewestLabel",
                                   "gpsCountLabel",  "glonassOldestLabel", "glonassNewestLabel", "glonassCountLabel"};
// clang-format on

TEST_F(satForecastDisplayTest_t, StartsWithoutDataAndFourTitledGraphs)
{
    for (const char *name : valueLabels) {
        const auto *found = display.findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->text(), QStringLiteral("--")) << name;
        EXPECT_EQ(found->font().weight(), QFont::Bold) << name;
    }
    EXPECT_FALSE(display.configValid());
    EXPECT_FALSE(display.forecastInProgress());
    ASSERT_NE(display.buttonBox(), nullptr);
    EXPECT_TRUE(display.buttonBox()->buttons().isEmpty());

    const char *titles[] = {"# SVS", "HDOP", "VDOP", "PDOP"};
    ASSERT_EQ(display.graphs().size(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto *box = display.findChild<QGroupBox *>(QStringLiteral("graph%1GroupBox").arg(i + 1));
        ASSERT_NE(box, nullptr) << i;
        EXPECT_EQ(box->property("groupBoxType").toString(), QStringLiteral("graph")) << i;
        EXPECT_EQ(box->title(), QString::fromLatin1(titles[i])) << i;
        EXPECT_EQ(display.graphs().at(i)->forecasterType(), forecasterType_t(i)) << i;
    }
}

struct stepCase_t {
    const char *name;
    int chartWidth;
    int hours;
    int points;
    double step;
};

// One epoch per pixel column of the widest graph, at least 60 steps; each
// epoch is the start plus a whole number of steps, the last one the end.
TEST_F(satForecastDisplayTest_t, StepsCoverThePeriodFromStartToEnd)
{
    const stepCase_t cases[] = {
        {"a day on 300 px", 300, 24, 301, 288.0},    {"a day on 40 px", 40, 24, 61, 1440.0},
        {"a week on 300 px", 300, 168, 301, 2016.0}, {"a day on 7 px", 7, 24, 61, 1440.0},
        {"a day on 1000 px", 1000, 24, 1001, 86.4},
    };
    for (const stepCase_t &c : cases) {
        SCOPED_TRACE(c.name);
        setChartWidth(c.chartWidth);
        ASSERT_TRUE(runForecast(config(Start, c.hours)));
        const auto &points = curveOf(0).points;
        ASSERT_EQ(int(points.size()), c.points);
        for (int i = 0; i < c.points; ++i) {
            ASSERT_EQ(points[i].time, Start + i * c.step) << i;
            // No almanac store: a successful forecast that sees nothing.
            ASSERT_EQ(points[i].value, 0.0) << i;
        }
        EXPECT_EQ(points.back().time, Start + c.hours * 3600.0);
        // Fewer than five satellites give no DOPs.
        for (int graph = 1; graph < 4; ++graph)
            EXPECT_EQ(curveOf(graph).pointCount(), 0) << graph;
        EXPECT_TRUE(display.configValid());
        EXPECT_EQ(display.config(), config(Start, c.hours));
    }
}

// One forecast per pixel column puts the points a whole step apart, far
// beyond the curve's gap threshold of construction: a run sets it above its
// step, and a step without a point still shows as a gap.
TEST_F(satForecastDisplayTest_t, ARunSetsTheGapThresholdAboveItsStep)
{
    for (forecastGraph_t *graph : display.graphs())
        EXPECT_EQ(graph->graphWidget()->gapThreshold(), 2.0);
    setChartWidth(300);
    display.forecast(config(Start, 24));
    display.stopForecast();
    for (forecastGraph_t *graph : display.graphs()) {
        EXPECT_GT(graph->graphWidget()->gapThreshold(), 288.0);
        EXPECT_LT(graph->graphWidget()->gapThreshold(), 2 * 288.0);
    }
    // A week's steps are seven times as long.
    display.forecast(config(Start, 168));
    display.stopForecast();
    for (forecastGraph_t *graph : display.graphs())
        EXPECT_GT(graph->graphWidget()->gapThreshold(), 2016.0);
}

// Without an almanac every step sees no satellite: a red line along 0 at
// full strength, not a quarter of it.
TEST_F(satForecastDisplayTest_t, ADayWithoutSatellitesDrawsItsLineAtFullStrength)
{
    display.show();
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(runForecast(config(Start, 24)));
    zorvcommon_qt_gui::stripChart_t *chart = display.graphs().at(0)->graphWidget()->stripChart();
    const QImage image = chart->grab().toImage();
    const auto &points = curveOf(0).points;
    ASSERT_GT(points.size(), 100u);
    const QColor red = qualityColor(display.qualitySettings().qualitySatsUsed(0));
    ASSERT_EQ(red, QColor(255, 0, 0));
    for (std::size_t i : {std::size_t(1), points.size() / 2, points.size() - 2}) {
        const double between = (points[i].time + points[i + 1].time) / 2;
        EXPECT_TRUE(drawnInFullAt(image, chart, between, 0.0, red)) << i;
    }
}

struct degenerateCase_t {
    const char *name;
    double start;
    int hours;
    int points;
};

// A forecast whose time never passes its end would keep the timer running
// for ever: it takes at most the epoch at its start and ends.
TEST_F(satForecastDisplayTest_t, ForecastsWithoutASpanEndAfterTheirStart)
{
    const degenerateCase_t cases[] = {
        {"no duration", Start, 0, 1},
        {"negative duration", Start, -24, 1},
        {"start not a number", NaN, 24, 0},
        {"infinite start", std::numeric_limits<double>::infinity(), 24, 0},
        {"start not a number, no duration", NaN, 0, 0},
        {"start beyond the year 9999", 1e300, 24, 0},
        {"start before the year 1", -1e12, 24, 0},
    };
    setChartWidth(300);
    for (const degenerateCase_t &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(runForecast(config(c.start, c.hours)));
        ASSERT_EQ(curveOf(0).pointCount(), c.points);
        if (c.points == 1) {
            EXPECT_EQ(curveOf(0).points[0].time, c.start);
        }
    }
}

TEST_F(satForecastDisplayTest_t, StoppingEndsOnlyARunningForecast)
{
    QSignalSpy done(&display, &satForecastDisplay_t::forecastDone);
    display.stopForecast();
    EXPECT_EQ(done.count(), 0);

    setChartWidth(300);
    display.forecast(config(Start, 24));
    EXPECT_TRUE(display.forecastInProgress());
    display.stopForecast();
    EXPECT_EQ(done.count(), 1);
    EXPECT_FALSE(display.forecastInProgress());
    QCoreApplication::processEvents();
    display.stopForecast();
    EXPECT_EQ(done.count(), 1);
    // Stopped before the first step.
    EXPECT_EQ(curveOf(0).pointCount(), 0);
}

TEST_F(satForecastDisplayTest_t, ANewForecastStartsAfreshAndClearEmptiesTheGraphs)
{
    setChartWidth(300);
    ASSERT_TRUE(runForecast(config(Start, 24)));
    ASSERT_EQ(curveOf(0).pointCount(), 301);

    // The second forecast, a week later, replaces the points of the first.
    ASSERT_TRUE(runForecast(config(Start + 604800.0, 24)));
    ASSERT_EQ(curveOf(0).pointCount(), 301);
    EXPECT_EQ(curveOf(0).points.front().time, Start + 604800.0);

    display.clear();
    EXPECT_EQ(curveOf(0).pointCount(), 0);
    EXPECT_TRUE(display.configValid());
}

// The settings record crosses a queued call to the slot by its name.
TEST_F(satForecastDisplayTest_t, SettingsArriveThroughAQueuedCall)
{
    // Registered by name when the library loads.
    EXPECT_TRUE(QMetaType::fromName("quelt_common_qt::satForecastConfig_t").isValid());
    setChartWidth(300);
    QSignalSpy done(&display, &satForecastDisplay_t::forecastDone);
    ASSERT_TRUE(QMetaObject::invokeMethod(&display, "forecast", Qt::QueuedConnection,
                                          Q_ARG(quelt_common_qt::satForecastConfig_t, config(Start, 168))));
    ASSERT_TRUE(done.wait(20000));
    EXPECT_EQ(display.config(), config(Start, 168));
    EXPECT_EQ(curveOf(0).points.back().time, Start + 604800.0);
}

TEST_F(satForecastDisplayTest_t, SettingsLabelsFollowTheGuiSettings)
{
    guiSettings_t *settings = guiSettings_t::get();
    setChartWidth(300);
    satForecastConfig_t cfg = config(Start, 24);
    display.forecast(cfg);
    display.stopForecast();

    quelt_common_qt::latLonStringOptions_t options;
    options.format = settings->latLonFormat();
    options.flags = quelt_common_qt::latLonStringOptions_t::HemisphereLetter;
    EXPECT_EQ(label("latitudeLabel"), quelt_common_qt::latitudeString(cfg.latitude, options));
    EXPECT_EQ(label("longitudeLabel"), quelt_common_qt::longitudeString(cfg.longitude, options));
    EXPECT_EQ(label("heightLabel"),
              quelt_common_qt::distanceString(12.345, quelt_common_qt::distanceUnitMeter, 2));
    EXPECT_EQ(label("elevMaskLabel"), QStringLiteral("10.0"));
    EXPECT_EQ(label("startTimeLabel"), QStringLiteral("06/01/2011 12:00:00"));
    EXPECT_EQ(label("endTimeLabel"), QStringLiteral("06/02/2011 12:00:00"));

    const QString degrees = label("latitudeLabel");
    settings->setLatLonFormat(quelt_common_qt::latLonFormatDegMinSec);
    options.format = quelt_common_qt::latLonFormatDegMinSec;
    EXPECT_NE(label("latitudeLabel"), degrees);
    EXPECT_EQ(label("latitudeLabel"), quelt_common_qt::latitudeString(cfg.latitude, options));
    EXPECT_EQ(label("longitudeLabel"), quelt_common_qt::longitudeString(cfg.longitude, options));

    settings->setDistanceUnit(quelt_common_qt::distanceUnitUsSurveyFoot);
    EXPECT_EQ(label("heightLabel"),
              quelt_common_qt::distanceString(12.345, quelt_common_qt::distanceUnitUsSurveyFoot, 2));

    settings->setUtcOffset(-3600);
    EXPECT_EQ(label("startTimeLabel"), QStringLiteral("06/01/2011 11:00:00"));
    EXPECT_EQ(label("endTimeLabel"), QStringLiteral("06/02/2011 11:00:00"));

    // A week; a start that is no number cannot be shown.
    cfg.duration = 168;
    cfg.elevationMask = 12.34;
    display.forecast(cfg);
    display.stopForecast();
    EXPECT_EQ(label("endTimeLabel"), QStringLiteral("06/08/2011 11:00:00"));
    EXPECT_EQ(label("elevMaskLabel"), QStringLiteral("12.3"));
    cfg.startTime = NaN;
    display.forecast(cfg);
    display.stopForecast();
    EXPECT_EQ(label("startTimeLabel"), QStringLiteral("--"));
    EXPECT_EQ(label("endTimeLabel"), QStringLiteral("--"));
}

// Two GPS almanacs a day apart: 2011-05-29 and 2011-05-30, 17:00 UTC.
TEST_F(satForecastDisplayTest_t, AlmanacLabelsFollowTheStoresAndTheOffset)
{
    quelt_common_qt::almMgrGps_t gps;
    quelt_common_qt::almMgrGlonass_t glonass;
    display.setAlmMgrGps(&gps);
    display.setAlmMgrGlonass(&glonass);
    EXPECT_EQ(display.almMgrGps(), &gps);
    EXPECT_EQ(display.almMgrGlonass(), &glonass);
    // Empty stores show their count at once and no times.
    EXPECT_EQ(label("gpsCountLabel"), QStringLiteral("0"));
    EXPECT_EQ(label("gpsOldestLabel"), QStringLiteral("--"));

    quelt_common_qt::almanacGps_t alm;
    alm.prn = 1;
    alm.gpsWeek = 1638;
    alm.gpsWeekSec = 61215;
    gps.update(alm);
    alm.prn = 2;
    alm.gpsWeekSec += 86400;
    gps.update(alm);
    EXPECT_EQ(label("gpsCountLabel"), QStringLiteral("2"));
    EXPECT_EQ(label("gpsOldestLabel"), QStringLiteral("05/29/2011 17:00:00"));
    EXPECT_EQ(label("gpsNewestLabel"), QStringLiteral("05/30/2011 17:00:00"));

    // A change of the offset rewrites the almanac and settings times at once;
    // the empty GLONASS store shows no times.
    display.forecast(config(Start, 24));
    display.stopForecast();
    guiSettings_t::get()->setUtcOffset(3600);
    EXPECT_EQ(label("gpsOldestLabel"), QStringLiteral("05/29/2011 18:00:00"));
    EXPECT_EQ(label("gpsNewestLabel"), QStringLiteral("05/30/2011 18:00:00"));
    EXPECT_EQ(label("startTimeLabel"), QStringLiteral("06/01/2011 13:00:00"));
    EXPECT_EQ(label("endTimeLabel"), QStringLiteral("06/02/2011 13:00:00"));
    EXPECT_EQ(label("glonassCountLabel"), QStringLiteral("0"));
    EXPECT_EQ(label("glonassOldestLabel"), QStringLiteral("--"));
    EXPECT_EQ(label("glonassNewestLabel"), QStringLiteral("--"));

    gps.clear();
    EXPECT_EQ(label("gpsCountLabel"), QStringLiteral("0"));
    EXPECT_EQ(label("gpsOldestLabel"), QStringLiteral("--"));

    // A store that was replaced no longer reaches the labels.
    quelt_common_qt::almMgrGps_t other;
    display.setAlmMgrGps(&other);
    gps.update(alm);
    EXPECT_EQ(label("gpsCountLabel"), QStringLiteral("0"));
    other.update(alm);
    EXPECT_EQ(label("gpsCountLabel"), QStringLiteral("1"));

    display.setAlmMgrGps(nullptr);
    display.setAlmMgrGlonass(nullptr);
    guiSettings_t::get()->setUtcOffset(0);
    for (const char *name : {"gpsCountLabel", "gpsOldestLabel", "glonassCountLabel", "glonassNewestLabel"})
        EXPECT_EQ(label(name), QStringLiteral("--")) << name;
}

// Stores filled before they are attached show their state at once, without
// waiting for their next change; detaching shows "--" at once.
TEST_F(satForecastDisplayTest_t, AttachingFilledStoresShowsThemAtOnce)
{
    quelt_common_qt::almMgrGps_t gps;
    quelt_common_qt::almanacGps_t alm;
    alm.gpsWeek = 1638;
    alm.gpsWeekSec = 61215;
    for (quint8 prn = 1; prn <= 3; ++prn) {
        alm.prn = prn;
        gps.update(alm);
        alm.gpsWeekSec += 86400;
    }
    quelt_common_qt::almMgrGlonass_t glonass;
    quelt_common_qt::almanacGlonass_t record;
    record.slot = 4;
    record.available = true;
    record.fourYearPeriod = 6;
    record.dayNumber = 520;
    glonass.update(record);
    ASSERT_EQ(glonass.num(), 1u);

    display.setAlmMgrGps(&gps);
    display.setAlmMgrGlonass(&glonass);
    EXPECT_EQ(label("gpsCountLabel"), QStringLiteral("3"));
    EXPECT_EQ(label("gpsOldestLabel"), QStringLiteral("05/29/2011 17:00:00"));
    EXPECT_EQ(label("gpsNewestLabel"), QStringLiteral("05/31/2011 17:00:00"));
    EXPECT_EQ(label("glonassCountLabel"), QStringLiteral("1"));
    EXPECT_NE(label("glonassOldestLabel"), QStringLiteral("--"));
    EXPECT_EQ(label("glonassNewestLabel"), label("glonassOldestLabel"));

    display.setAlmMgrGps(nullptr);
    display.setAlmMgrGlonass(nullptr);
    for (const char *name : {"gpsOldestLabel", "gpsNewestLabel", "gpsCountLabel", "glonassOldestLabel",
                             "glonassNewestLabel", "glonassCountLabel"})
        EXPECT_EQ(label(name), QStringLiteral("--")) << name;
}

TEST_F(satForecastDisplayTest_t, QualitySettingsAreKeptAsACopy)
{
    quelt_common_qt::qualitySettings_t settings;
    settings.numSatsGood = 11;
    settings.hdopBad = 3.5f;
    display.setQualitySettings(settings);
    settings.numSatsGood = 4;
    EXPECT_EQ(display.qualitySettings().numSatsGood, 11u);
    EXPECT_EQ(display.qualitySettings().hdopBad, 3.5f);
}

// The week-377 YUMA almanac of the shared recordings (week 1401, reference
// time in November 2006) in the GPS store: a day's forecast at one place
// gives at every step what the forecaster gives directly for that time, in
// the colours of the quality classes.
TEST_F(satForecastDisplayTest_t, RealAlmanacDayMatchesTheForecasterStepByStep)
{
    QUELT_REQUIRE_SHARED_FILE(path, QString::fromLatin1(quelt_displays_test::Yuma377File));
    quelt_common_qt::almMgrGps_t gps;
    display.setAlmMgrGps(&gps);
    ASSERT_TRUE(quelt_displays_test::loadYumaAlmanac(path, gps));
    ASSERT_GT(gps.num(), 0u);
    EXPECT_EQ(label("gpsCountLabel"), QString::number(gps.num()));

    quelt_common_qt::qualitySettings_t quality;
    quality.numSatsGood = 9;
    quality.numSatsBad = 7;
    quality.hdopGood = 1.0f;
    quality.hdopBad = 1.5f;
    display.setQualitySettings(quality);

    satForecastConfig_t cfg = config(quelt_common_qt::gpsTimeToUnix(1401, 319488), 24);
    // High enough that some steps see fewer than five satellites.
    cfg.elevationMask = 30.0;
    setChartWidth(300);
    ASSERT_TRUE(runForecast(cfg));

    quelt_common_qt::satForecaster_t reference;
    reference.setAlmMgrGps(&gps);
    reference.setPosition(cfg.latitude, cfg.longitude, cfg.height);
    reference.setElevationMask(cfg.elevationMask * Rad);
    const auto &counts = curveOf(0).points;
    ASSERT_EQ(counts.size(), 301u);
    std::size_t dopIndex = 0;
    int dopSteps = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const double t = cfg.startTime + double(i) * 288.0;
        ASSERT_EQ(counts[i].time, t) << i;
        reference.setForecastTime(t);
        quelt_common_qt::satForecastOutput_t output;
        reference.forecast(output);
        ASSERT_EQ(output.status, 0u) << i;
        EXPECT_EQ(counts[i].value, double(output.satellites.size())) << i;
        EXPECT_EQ(counts[i].color, qualityColor(quality.qualitySatsUsed(quint32(output.satellites.size()))))
            << i;
        if (output.dopStatus != 0)
            continue;
        ++dopSteps;
        const double dops[] = {output.hdop, output.vdop, output.pdop};
        const quelt_common_qt::quality_t classes[] = {quality.qualityHdop(float(output.hdop)),
                                                      quality.qualityVdop(float(output.vdop)),
                                                      quality.qualityPdop(float(output.pdop))};
        for (int graph = 1; graph < 4; ++graph) {
            const auto &points = curveOf(graph).points;
            ASSERT_LT(dopIndex, points.size()) << graph;
            EXPECT_EQ(points[dopIndex].time, t) << graph << " " << i;
            EXPECT_EQ(points[dopIndex].value, dops[graph - 1]) << graph << " " << i;
            EXPECT_EQ(points[dopIndex].color, qualityColor(classes[graph - 1])) << graph << " " << i;
        }
        ++dopIndex;
    }
    for (int graph = 1; graph < 4; ++graph)
        EXPECT_EQ(curveOf(graph).points.size(), dopIndex) << graph;
    // Both kinds of step occurred, or the run proves little.
    EXPECT_GT(dopSteps, 0);
    EXPECT_LT(dopSteps, 301) << "every step saw five satellites; raise the elevation mask";
}

// The four graphs show one run without time axes of their own, so a user
// compares them by lining them up: however wide each one's value labels
// ("6", "1.2", "1.25", ...), their plots start and end at the same x, at the
// sizes the display is used at and at its smallest.
TEST_F(satForecastDisplayTest_t, TheFourPlotsShareOneTimeScale)
{
    const double lows[] = {4.0, 0.8, 1.05, 1.5};
    const double highs[] = {12.0, 1.3, 2.35, 118.5};
    const double day = 86400.0;
    for (int g = 0; g < 4; ++g) {
        forecastGraph_t *graph = display.graphs().at(g);
        graph->timeBounds(Start, Start + day);
        graph->setGraphDuration(int(day));
        for (int i = 0; i <= 48; ++i)
            graph->addPoint(Start + i * day / 48, lows[g] + (highs[g] - lows[g]) * (i % 7) / 6.0);
    }
    display.show();
    QCoreApplication::sendPostedEvents();
    const QSize smallest = display.minimumSizeHint().expandedTo(display.minimumSize());
    for (const QSize size : {QSize(800, 700), QSize(1200, 900), smallest}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        display.resize(size);
        // Rulers widen to their labels while they paint, and the layout
        // follows: draw until nothing moves.
        for (int pass = 0; pass < 4; ++pass) {
            display.grab();
            QCoreApplication::sendPostedEvents();
        }
        std::set<int> lefts, rights;
        for (forecastGraph_t *graph : display.graphs()) {
            const zorvcommon_qt_gui::stripChart_t *chart = graph->graphWidget()->stripChart();
            const QRect plot(chart->mapTo(&display, QPoint(0, 0)), chart->size());
            lefts.insert(plot.left());
            rights.insert(plot.right());
            EXPECT_GT(plot.width(), 0);
        }
        EXPECT_EQ(lefts.size(), 1u) << "plots start at " << *lefts.begin() << " to " << *lefts.rbegin();
        EXPECT_EQ(rights.size(), 1u) << "plots end at " << *rights.begin() << " to " << *rights.rbegin();
    }
}

// The display as a user sees it over a day of the real almanac: every line
// between two forecast points on one pixel row is drawn in its quality
// colour at full strength, in all three colours.
TEST_F(satForecastDisplayTest_t, RealAlmanacDayDrawsItsLinesAtFullStrength)
{
    QUELT_REQUIRE_SHARED_FILE(path, QString::fromLatin1(quelt_displays_test::Yuma377File));
    quelt_common_qt::almMgrGps_t gps;
    ASSERT_TRUE(quelt_display_test::runAlmanacDay(display, gps, path));

    std::set<QRgb> coloursSeen;
    for (forecastGraph_t *graph : display.graphs()) {
        SCOPED_TRACE(graph->title().toStdString());
        zorvcommon_qt_gui::stripChart_t *chart = graph->graphWidget()->stripChart();
        const QImage image = chart->grab().toImage();
        const auto &points = graph->graphWidget()->curve()->data().points;
        ASSERT_GT(points.size(), 100u);
        int checked = 0;
        int faded = 0;
        std::size_t firstFaded = 0;
        for (std::size_t i = 1; i + 3 < points.size(); ++i) {
            // Five points on one pixel row in one colour: no other line
            // passes between the second and the third, not even the
            // two-pixel pen of a line that leaves the row a point later.
            bool run = points[i].color.isValid();
            const int row = chartPixel(chart, points[i].time, points[i].value).y();
            for (std::size_t k = i - 1; k <= i + 3 && run; ++k)
                run = points[k].color == points[i].color &&
                      chartPixel(chart, points[k].time, points[k].value).y() == row;
            if (!run)
                continue;
            const auto &q = points[i], &r = points[i + 1];
            ++checked;
            coloursSeen.insert(r.color.rgb());
            if (!drawnInFullAt(image, chart, (q.time + r.time) / 2, q.value, r.color) && faded++ == 0)
                firstFaded = i;
        }
        EXPECT_GT(checked, 0);
        EXPECT_EQ(faded, 0) << "of " << checked << " lines, the first between points " << firstFaded
                            << " and " << firstFaded + 1;
    }
    EXPECT_EQ(coloursSeen,
              (std::set<QRgb>{QColor(0, 255, 0).rgb(), QColor(255, 255, 0).rgb(), QColor(255, 0, 0).rgb()}));
}

} // namespace
