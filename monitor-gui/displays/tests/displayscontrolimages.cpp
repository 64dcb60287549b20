#include "monitor-gui/displays/tests/displayscontrolimages.h"

#include "devicelink/helpers/timeutil.h"
#include "devicelink/model/qcrecords.h"
#include "devicelink/satellites/almmgr.h"
#include "devicelink/satellites/satforecastconfig.h"
#include "devicelink/testsupport/testdevice.h"
#include "devicelink/testsupport/testdeviceinfo.h"
#include "monitor-gui/displays/polar/compassrosewidget.h"
#include "monitor-gui/displays/polar/headingstatuswidget.h"
#include "monitor-gui/displays/polar/legenditem.h"
#include "monitor-gui/displays/polar/scatterplotitem.h"
#include "monitor-gui/displays/polar/scatterplotwidget.h"
#include "monitor-gui/displays/satellites/forecastgraph.h"
#include "monitor-gui/displays/satellites/satelliteplotwidget.h"
#include "monitor-gui/displays/satellites/satforecastdisplay.h"
#include "monitor-gui/displays/tests/graphprobe.h"
#include "monitor-gui/displays/tests/yumatestalmanac.h"
#include "monitor-gui/displays/wind/windinfowidget.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/qcprecisiongraph.h"
#include "monitor-gui/quality/qcraimgraph.h"
#include "monitor-gui/quality/qcreliabilitygraph.h"
#include "monitor-gui/quality/qcunitvariancegraph.h"
#include "monitor-gui/quality/qualitycolor.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QPixmap>

#include <cmath>
#include <vector>

namespace quelt_display_test
{

namespace
{

using quelt_common_qt_gui::scatterPlotItem_t;

// Draws with DejaVu Sans at 9 points and the default GUI settings whatever
// the process has set; the grid's labels take the application font when
// they are made, so the display must be made inside this scope.
class pinnedLook_t
{
public:
    pinnedLook_t() : m_font(QApplication::font())
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(9);
        font.setHintingPreference(QFont::PreferNoHinting);
        QApplication::setFont(font);
        quelt_common_qt_gui::guiSettings_t::get()->useDefaults();
    }
    ~pinnedLook_t() { QApplication::setFont(m_font); }

private:
    QFont m_font;
    settingsRestorer_t m_restore;
};

QImage grabShown(QWidget &widget)
{
    widget.show();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The scene as a view without frame or scroll bars shows it.
QImage grabScene(QGraphicsScene &scene)
{
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    view.resize(scene.sceneRect().size().toSize());
    return grabShown(view);
}

// The rings labelled beside them on the east axis, without data over them.
QImage renderGridWithRingLabels(QSize size)
{
    pinnedLook_t pinned;
    probeGraphWidget_t display;
    display.resize(size);
    display.setRange(4);
    display.setGraphLabelType(quelt_common_qt_gui::graphLabelTypeHorizontal);
    return grabShown(display);
}

QImage renderTwoEllipses()
{
    pinnedLook_t pinned;
    probeEllipseWidget_t display;
    display.resize(320, 240);
    display.setRange(10);
    display.setGraphLabelType(quelt_common_qt_gui::graphLabelTypeVertical);
    display.show(); // draws the grid at once; ellipses come after it
    display.addEllipse(30, 8, 3, 10, Qt::red);
    display.addEllipse(-60, 5, 5, 10, Qt::blue);
    return grabShown(display);
}

QImage renderLegendItems()
{
    pinnedLook_t pinned;
    QGraphicsScene scene(0, 0, 320, 40);
    scene.setBackgroundBrush(Qt::white);
    const QColor outer(0, 151, 169);
    const QColor inner(30, 192, 5);
    const struct {
        const char *text;
        bool square;
        bool used;
    } entries[] = {
        {"GPS", false, true},
        {"GLONASS", false, false},
        {"SBAS", true, true},
        {"L-Band", true, false},
    };
    float x = 25;
    for (const auto &entry : entries) {
        auto *item = new quelt_common_qt_gui::legendItem_t(QString::fromLatin1(entry.text), Qt::black, outer,
                                                           inner, entry.square);
        item->setUsed(entry.used);
        item->setPos(x, 5);
        scene.addItem(item);
        x += 80;
    }
    return grabScene(scene);
}

// Markers on a dark ground, 24 pixels apart along the middle of the scene.
QImage renderMarkers(scatterPlotItem_t::type_t type, const std::vector<std::pair<double, QColor>> &markers)
{
    pinnedLook_t pinned;
    QGraphicsScene scene(0, 0, 24 * int(markers.size()), 32);
    scene.setBackgroundBrush(QColor(64, 64, 64));
    double x = 12;
    for (const auto &[bearing, colour] : markers) {
        auto *marker = new scatterPlotItem_t(type);
        marker->setPos(x, 16, bearing);
        marker->setPenColor(colour == QColor(Qt::white) ? QColor(Qt::white) : QColor(Qt::black));
        marker->setBrushColor(colour);
        scene.addItem(marker);
        x += 24;
    }
    return grabScene(scene);
}

// A trail's older white dots, then the newest in several draw colours.
QImage renderScatterDots()
{
    return renderMarkers(
        scatterPlotItem_t::dot,
        {{0, Qt::white}, {0, Qt::white}, {0, Qt::green}, {0, Qt::red}, {0, QColor(40, 90, 255)}});
}

// Positions beyond the range, turned to their bearings.
QImage renderScatterArrows()
{
    return renderMarkers(scatterPlotItem_t::arrow, {{0, Qt::green},
                                                    {M_PI / 4, Qt::green},
                                                    {M_PI / 2, Qt::white},
                                                    {3 * M_PI / 4, Qt::red},
                                                    {M_PI, Qt::red},
                                                    {3 * M_PI / 2, Qt::white}});
}

QImage renderComparisonLines()
{
    pinnedLook_t pinned;
    quelt_common_qt_gui::positionComparisonWidget_t display;
    // Small, so that each line is a fair share of the picture.
    display.resize(120, 100);
    display.show(); // draws the grid at once; a redraw clears the names
    display.addPosition(QStringLiteral("rover"), 0.9, 1.0, Qt::red);
    display.addPosition(QStringLiteral("base"), 1.4, 4.0, Qt::blue);
    return grabShown(display);
}

QImage renderHeadingTape()
{
    pinnedLook_t pinned;
    quelt_common_qt_gui::tapeDisplayWidget_t display;
    display.resize(400, 200);
    display.show();
    display.setHeading(float(5 * M_PI / 180));
    return grabShown(display);
}

// The card stands at heading 0 after the first drawing; the heading turns it.
QImage renderCompassRose(float heading)
{
    pinnedLook_t pinned;
    quelt_common_qt_gui::compassRoseWidget_t display;
    // Every degree number shows, fitted to the rose.
    display.resize(440, 400);
    display.show();
    display.setHeading(heading);
    return grabShown(display);
}

struct skySatellite_t {
    double azimuth; // degrees
    double elevation;
    const char *id;
    bool used;
    int constellation;
};

// The satellites on a sky plot of the given size, with the mask ring and
// the corrections service's legend entry.
QImage renderSkyPlot(QSize size, const std::vector<skySatellite_t> &satellites)
{
    pinnedLook_t pinned;
    quelt_common_qt_gui::satellitePlotWidget_t display;
    display.customizeLegend(0);
    display.resize(size);
    display.setCorrectionsServiceName(QStringLiteral("PLV"));
    display.setElevMask(10);
    display.show(); // draws the grid at once; markers come after it
    const double deg = M_PI / 180.0;
    for (const skySatellite_t &s : satellites)
        display.drawSatellite(s.azimuth * deg, s.elevation * deg, QString::fromLatin1(s.id), s.used,
                              s.constellation);
    return grabShown(display);
}

// Every kind of marker once (GPS also unused).
QImage renderSatellitePlot()
{
    return renderSkyPlot(QSize(300, 400), {
                                              {40, 60, "G05", true, 0},
                                              {300, 25, "G12", false, 0},
                                              {120, 45, "R07", true, 1},
                                              {200, 70, "E11", true, 2},
                                              {250, 40, "C21", false, 3},
                                              {150, 15, "S133", false, 4},
                                              {80, 30, "PLV", true, 5},
                                              {20, 5, "X1", false, 9},
                                          });
}

// Twelve satellites of five systems and a corrections service, as a user
// sees them at the given size: the legend's texts stay in their columns.
QImage renderTwelveSatellites(QSize size)
{
    // clang-format off
    return renderSkyPlot(size, {
        {40, 60, "G05", true, 0},    {300, 25, "G12", false, 0}, {170, 35, "G24", true, 0},
        {120, 45, "R07", true, 1},   {330, 55, "R15", true, 1},  {200, 70, "E11", true, 2},
        {60, 20, "E30", false, 2},   {250, 40, "C21", false, 3}, {100, 75, "C36", true, 3},
        {150, 15, "S133", false, 4}, {230, 12, "S138", true, 4}, {80, 30, "PLV", true, 5},
    });
    // clang-format on
}

// A heading of 237 degrees under the large heading label: the rose is
// smaller than the display, its degree numbers with it.
QImage renderHeadingStatus(QSize size)
{
    pinnedLook_t pinned;
    quelt_common_qt_gui::compassRoseStatusWidget_t widget;
    widget.resize(size);
    widget.show();
    widget.setHeading(float(237.0 * M_PI / 180.0));
    QCoreApplication::sendPostedEvents();
    return grabShown(widget);
}

// Three hundred positions scattered around the centre within a range of
// 4 m, the rings labelled beside them on the east axis.
QImage renderScatterPlot(QSize size)
{
    pinnedLook_t pinned;
    quelt_common_qt_gui::scatterPlotWidget_t display;
    display.resize(size);
    display.setRange(4);
    display.setGraphLabelType(quelt_common_qt_gui::graphLabelTypeHorizontal);
    display.show(); // draws the grid at once; positions come after it
    // A fixed pseudo-random sequence, the same on every platform.
    unsigned state = 4711;
    auto uniform = [&state] {
        state = state * 1103515245u + 12345u;
        return double((state >> 16) & 0x7fff) / 0x7fff;
    };
    for (int i = 0; i < 300; ++i) {
        const double radius = 0.45 * std::sqrt(-2.0 * std::log(1e-6 + uniform()));
        display.addPosition(radius, 2.0 * M_PI * uniform());
    }
    return grabShown(display);
}

// Rulers widen to their labels while they paint: draw once, let the layout
// follow, then take the picture.
QImage grabSettled(QWidget &widget)
{
    grabShown(widget);
    QCoreApplication::sendPostedEvents();
    return grabShown(widget);
}

// The QC graphs over a ten-minute window ending at 10:10 UTC, each fed one
// record a second with a few gaps.
constexpr double QcWindowEnd = 1709633400.0; // 2024-03-05 10:10:00 UTC
constexpr double QcWindow = 600.0;

template <typename Widget, typename Feed> QImage renderQcGraph(Feed feed)
{
    pinnedLook_t pinned;
    Widget widget(QcWindow);
    widget.resize(480, 240);
    widget.show();
    for (int s = 0; s < 540; ++s)
        feed(widget, s, QcWindowEnd - QcWindow + 30 + s);
    widget.setCurrentTimestamp(QcWindowEnd);
    widget.updateScale();
    return grabSettled(widget);
}

QImage renderQcPrecision()
{
    return renderQcGraph<quelt_common_qt_gui::qcPrecisionGraphWidget_t>(
        [](quelt_common_qt_gui::qcPrecisionGraphWidget_t &widget, int s, double t) {
            if (s >= 200 && s < 240)
                return; // no summaries
            quelt_common_qt::qcSummary_t summary;
            summary.semiMajor = float(1.5 + std::sin(s / 40.0));
            summary.semiMinor = float(0.6 + 0.3 * std::cos(s / 25.0));
            summary.horizontal = float(1.8 + 0.5 * std::sin(s / 70.0));
            widget.addSummary(summary, t);
        });
}

QImage renderQcUnitVariance()
{
    return renderQcGraph<quelt_common_qt_gui::qcUnitVarianceGraphWidget_t>(
        [](quelt_common_qt_gui::qcUnitVarianceGraphWidget_t &widget, int s, double t) {
            quelt_common_qt::qcSummary_t summary;
            summary.unitVariance = float(1.2 + std::sin(s / 30.0) + (s > 300 && s < 360 ? 2.5 : 0.0));
            summary.ftest = !(s > 300 && s < 360);
            widget.addSummary(summary, t);
        });
}

QImage renderQcRaim()
{
    return renderQcGraph<quelt_common_qt_gui::qcRaimGraphWidget_t>(
        [](quelt_common_qt_gui::qcRaimGraphWidget_t &widget, int s, double t) {
            if (s >= 100 && s < 160)
                return; // no RAIM possible
            quelt_common_qt::qcGbs_t gbs;
            const int rejected = (s / 50) % 4 == 3 ? 1 + (s / 50) % 3 : 0;
            for (int i = 0; i < rejected; ++i)
                gbs.rejectedSats.append(qMakePair(quint32(3 + i), 2.5f));
            widget.addGbs(gbs, t);
        });
}

QImage renderQcReliability()
{
    return renderQcGraph<quelt_common_qt_gui::qcReliabilityGraphWidget_t>(
        [](quelt_common_qt_gui::qcReliabilityGraphWidget_t &widget, int s, double t) {
            if (s >= 400 && s < 430)
                return; // no MDE records
            quelt_common_qt::qcMdePos_t mde;
            mde.satId = 7;
            mde.mde = float(4.0 + 2.0 * std::sin(s / 45.0));
            widget.addMdePos(mde, t);
        });
}

// An HDOP forecast of twenty minutes, coloured by quality class.
QImage renderForecastGraph()
{
    pinnedLook_t pinned;
    QGroupBox box;
    box.resize(480, 200);
    quelt_common_qt_gui::forecastGraph_t graph(&box);
    graph.setForecasterType(quelt_common_qt_gui::HdopForecaster);
    box.show();
    const double start = 1700000000.0;
    graph.timeBounds(start, start + 1200.0);
    for (int minute = 0; minute <= 20; ++minute) {
        const double hdop = 1.5 + 2.5 * std::sin(minute / 4.0) * std::sin(minute / 4.0);
        const auto quality = hdop > 3.5   ? quelt_common_qt::bad
                             : hdop > 2.5 ? quelt_common_qt::warn
                                          : quelt_common_qt::good;
        graph.addPoint(start + 60.0 * minute, hdop, quelt_common_qt_gui::qualityColor(quality));
    }
    return grabSettled(box);
}

// A wind rose whose device saw the wind veer from north-east to east over
// the last minute, now 85 degrees at 17 m/s (shown in knots).
QImage renderWindRose(QSize size)
{
    pinnedLook_t pinned;
    const quelt_common_qt::deviceInfo_t info =
        quelt_test::makeDeviceInfo("kestal", QStringLiteral("Kestal"), 0x2);
    quelt_test::testDevice_t device(info, nullptr);
    const double now = 1700000000.0;
    const double degrees[] = {40, 52, 61, 75, 85};
    for (int i = 0; i < 5; ++i)
        device.updateTrueWindDirection(degrees[i] * M_PI / 180.0, now - 60 + 15 * i);
    device.updateTrueWindSpeed(17.0, now);

    quelt_common_qt_gui::windInfoWidget_t display;
    display.resize(size);
    display.setWindDevice(&device);
    display.show(); // draws at once
    display.update(now);
    return grabShown(display);
}

} // namespace

const std::vector<quelt_test::controlImage_t> &displayControlImages()
{
    static const std::vector<quelt_test::controlImage_t> images = {
        {"polar-grid", [] { return renderGridWithRingLabels(QSize(480, 360)); }},
        {"polar-grid-320x380", [] { return renderGridWithRingLabels(QSize(320, 380)); }},
        {"error-ellipses", renderTwoEllipses},
        {"legend-items", renderLegendItems},
        {"scatter-dots", renderScatterDots},
        {"scatter-arrows", renderScatterArrows},
        {"comparison-lines", renderComparisonLines},
        {"heading-tape", renderHeadingTape},
        {"compass-rose-north", [] { return renderCompassRose(0.0f); }},
        {"compass-rose-east", [] { return renderCompassRose(float(M_PI / 2)); }},
        {"satellite-plot", renderSatellitePlot},
        {"sky-plot-600x450", [] { return renderTwelveSatellites(QSize(600, 450)); }},
        {"sky-plot-320x380", [] { return renderTwelveSatellites(QSize(320, 380)); }},
        {"heading-status-600x450", [] { return renderHeadingStatus(QSize(600, 450)); }},
        {"scatter-plot-600x450", [] { return renderScatterPlot(QSize(600, 450)); }},
        {"scatter-plot-320x380", [] { return renderScatterPlot(QSize(320, 380)); }},
        {"qc-precision", renderQcPrecision},
        {"qc-unit-variance", renderQcUnitVariance},
        {"qc-raim", renderQcRaim},
        {"qc-reliability", renderQcReliability},
        {"forecast-hdop", renderForecastGraph},
        {"wind-rose", [] { return renderWindRose(QSize(300, 200)); }},
        {"wind-rose-600x450", [] { return renderWindRose(QSize(600, 450)); }},
        {"wind-rose-320x380", [] { return renderWindRose(QSize(320, 380)); }},
        {"wind-rose-300x450", [] { return renderWindRose(QSize(300, 450)); }},
        {"wind-rose-280x300", [] { return renderWindRose(QSize(280, 300)); }},
        {"wind-rose-250x250", [] { return renderWindRose(QSize(250, 250)); }},
    };
    return images;
}

QString displayControlImageDir()
{
    return QStringLiteral(QUELT_DISPLAYS_CONTROL_IMAGE_DIR);
}

bool runAlmanacDay(quelt_common_qt_gui::satForecastDisplay_t &display, quelt_common_qt::almMgrGps_t &gps,
                   const QString &almanacPath)
{
    if (!quelt_displays_test::loadYumaAlmanac(almanacPath, gps) || gps.num() == 0)
        return false;
    display.setAlmMgrGps(&gps);

    quelt_common_qt::qualitySettings_t quality;
    quality.numSatsGood = 9;
    quality.numSatsBad = 7;
    quality.hdopGood = 1.0f;
    quality.hdopBad = 1.5f;
    quality.vdopGood = 1.6f;
    quality.vdopBad = 2.2f;
    quality.pdopGood = 1.8f;
    quality.pdopBad = 2.6f;
    display.setQualitySettings(quality);

    const double rad = M_PI / 180.0;
    quelt_common_qt::satForecastConfig_t cfg;
    cfg.latitude = -36.85 * rad;
    cfg.longitude = 174.76 * rad;
    cfg.height = 40.0;
    cfg.startTime = quelt_common_qt::gpsTimeToUnix(1401, 319488);
    cfg.elevationMask = 10.0;
    cfg.duration = 24;

    // Laid out at the form's own size before the run, so that each graph
    // takes one forecast per pixel column of the width it is shown at.
    display.show();
    QCoreApplication::sendPostedEvents();
    display.forecast(cfg);
    // One step per event-loop pass; a day at this width is some hundreds.
    for (int pass = 0; display.forecastInProgress() && pass < 100000; ++pass)
        QCoreApplication::processEvents();
    return !display.forecastInProgress();
}

quelt_test::controlImage_t forecastDayControlImage(const QString &almanacPath)
{
    return {"forecast-display-day", [almanacPath] {
                pinnedLook_t pinned;
                quelt_common_qt::almMgrGps_t gps;
                quelt_common_qt_gui::satForecastDisplay_t display;
                if (!runAlmanacDay(display, gps, almanacPath))
                    return QImage();
                return grabSettled(display);
            }};
}

} // namespace quelt_display_test
