#include "monitor-gui/displays/tests/displayscontrolimages.h"

#include "monitor-gui/displays/legenditem.h"
#include "monitor-gui/displays/scatterplotitem.h"
#include "monitor-gui/displays/satelliteplotwidget.h"
#include "monitor-gui/displays/tests/graphprobe.h"
#include "monitor-gui/frame/guisettings.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>

#include <cmath>

namespace quelt_display_test {

namespace {

using quelt_common_qt_gui::scatterPlotItem_t;

// Draws with DejaVu Sans at 9 points and the default GUI settings whatever
// the process has set; the grid's labels take the application font when
// they are made, so the display must be made inside this scope.
class pinnedLook_t
{
public:
    pinnedLook_t()
        : m_font(QApplication::font())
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

QImage grabShown(QWidget& widget)
{
    widget.show();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The scene as a view without frame or scroll bars shows it.
QImage grabScene(QGraphicsScene& scene)
{
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    view.resize(scene.sceneRect().size().toSize());
    return grabShown(view);
}

QImage renderGridWithRingLabels()
{
    pinnedLook_t pinned;
    probeGraphWidget_t display;
    display.resize(480, 360);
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
        const char* text;
        bool square;
        bool used;
    } entries[] = {
        {"GPS", false, true},
        {"GLONASS", false, false},
        {"SBAS", true, true},
        {"L-Band", true, false},
    };
    float x = 25;
    for (const auto& entry : entries) {
        auto* item = new quelt_common_qt_gui::legendItem_t(QString::fromLatin1(entry.text), Qt::black, outer,
                                                            inner, entry.square);
        item->setUsed(entry.used);
        item->setPos(x, 5);
        scene.addItem(item);
        x += 80;
    }
    return grabScene(scene);
}

// Markers on a dark ground, 24 pixels apart along the middle of the scene.
QImage renderMarkers(scatterPlotItem_t::type_t type, const std::vector<std::pair<double, QColor>>& markers)
{
    pinnedLook_t pinned;
    QGraphicsScene scene(0, 0, 24 * int(markers.size()), 32);
    scene.setBackgroundBrush(QColor(64, 64, 64));
    double x = 12;
    for (const auto& [bearing, colour] : markers) {
        auto* marker = new scatterPlotItem_t(type);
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
    return renderMarkers(scatterPlotItem_t::dot,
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

// Every kind of marker once (GPS also unused), with the mask ring and the
// corrections service's legend entry.
QImage renderSatellitePlot()
{
    pinnedLook_t pinned;
    quelt_common_qt_gui::satellitePlotWidget_t display;
    display.customizeLegend(0);
    display.resize(300, 400);
    display.setCorrectionsServiceName(QStringLiteral("PLV"));
    display.setElevMask(10);
    display.show(); // draws the grid at once; markers come after it
    const double deg = M_PI / 180.0;
    const struct {
        double azimuth;
        double elevation;
        const char* id;
        bool used;
        int constellation;
    } satellites[] = {
        {40, 60, "G05", true, 0},   {300, 25, "G12", false, 0}, {120, 45, "R07", true, 1},
        {200, 70, "E11", true, 2},  {250, 40, "C21", false, 3}, {150, 15, "S133", false, 4},
        {80, 30, "PLV", true, 5},   {20, 5, "X1", false, 9},
    };
    for (const auto& s : satellites)
        display.drawSatellite(s.azimuth * deg, s.elevation * deg, QString::fromLatin1(s.id), s.used,
                              s.constellation);
    return grabShown(display);
}

} // namespace

const std::vector<quelt_test::controlImage_t>& displayControlImages()
{
    static const std::vector<quelt_test::controlImage_t> images = {
        {"polar-grid", renderGridWithRingLabels},
        {"error-ellipses", renderTwoEllipses},
        {"legend-items", renderLegendItems},
        {"scatter-dots", renderScatterDots},
        {"scatter-arrows", renderScatterArrows},
        {"comparison-lines", renderComparisonLines},
        {"heading-tape", renderHeadingTape},
        {"satellite-plot", renderSatellitePlot},
    };
    return images;
}

QString displayControlImageDir()
{
    return QStringLiteral(QUELT_DISPLAYS_CONTROL_IMAGE_DIR);
}

} // namespace quelt_display_test
