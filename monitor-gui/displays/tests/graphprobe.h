#pragma once

#include "monitor-gui/displays/polar/basegraphwidget.h"
#include "monitor-gui/displays/polar/compassrosewidget.h"
#include "monitor-gui/displays/polar/errorellipsewidget.h"
#include "monitor-gui/displays/polar/positioncomparisonwidget.h"
#include "monitor-gui/displays/polar/scatterplotitem.h"
#include "monitor-gui/displays/polar/scatterplotwidget.h"
#include "monitor-gui/displays/polar/tapedisplaywidget.h"
#include "monitor-gui/displays/satellites/satelliteplotwidget.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QList>

class QTimer;

namespace quelt_display_test
{

// Opens the protected geometry of the polar plot to the tests and counts the
// redraws.
class probeGraphWidget_t : public quelt_common_qt_gui::baseGraphWidget_t
{
public:
    explicit probeGraphWidget_t(QWidget *parent = nullptr, bool defaultGrid = true)
        : baseGraphWidget_t(parent, defaultGrid)
    {
    }

    using baseGraphWidget_t::azimElevToXY;
    using baseGraphWidget_t::graphRadius;
    using baseGraphWidget_t::graphRect;
    using baseGraphWidget_t::item2SceneX;
    using baseGraphWidget_t::item2SceneY;
    using baseGraphWidget_t::ringRadius;
    using baseGraphWidget_t::scene;
    using baseGraphWidget_t::sceneRect;
    using baseGraphWidget_t::setFirst;

    int drawCount = 0;

protected:
    void drawGrid() override
    {
        ++drawCount;
        baseGraphWidget_t::drawGrid();
    }
};

class probeEllipseWidget_t : public quelt_common_qt_gui::errorEllipseWidget_t
{
public:
    using errorEllipseWidget_t::errorEllipseWidget_t;
    using errorEllipseWidget_t::graphRadius;
    using errorEllipseWidget_t::scene;
};

class probeScatterWidget_t : public quelt_common_qt_gui::scatterPlotWidget_t
{
public:
    using scatterPlotWidget_t::graphRadius;
    using scatterPlotWidget_t::scatterPlotWidget_t;
    using scatterPlotWidget_t::scene;
};

class probeComparisonWidget_t : public quelt_common_qt_gui::positionComparisonWidget_t
{
public:
    using positionComparisonWidget_t::graphRadius;
    using positionComparisonWidget_t::positionComparisonWidget_t;
    using positionComparisonWidget_t::scene;
    using positionComparisonWidget_t::setFirst;
};

class probeCompassWidget_t : public quelt_common_qt_gui::compassRoseWidget_t
{
public:
    using compassRoseWidget_t::compassRoseWidget_t;
    using compassRoseWidget_t::graphRadius;
    using compassRoseWidget_t::scene;
};

class probeTapeWidget_t : public quelt_common_qt_gui::tapeDisplayWidget_t
{
public:
    using tapeDisplayWidget_t::scene;
    using tapeDisplayWidget_t::tapeDisplayWidget_t;
};

// A display of 500 x 300 (centre 250, 150; graph radius 120) inside a shown
// host of 600 x 400, so that its resize and show events arrive as the calls
// are made. Extra arguments go to the display after its parent.
template <class display_t> struct shownDisplay_t {
    template <class... args_t>
    explicit shownDisplay_t(args_t... args) : display(new display_t(&host, args...))
    {
        host.resize(600, 400);
        display->resize(500, 300);
        host.show();
    }

    QWidget host;
    display_t *display;
};

// The position markers in the scene, in their stacking order.
QList<quelt_common_qt_gui::scatterPlotItem_t *> scatterMarkers(const QGraphicsScene *scene);

class probeSatellitePlot_t : public quelt_common_qt_gui::satellitePlotWidget_t
{
public:
    using satellitePlotWidget_t::azimElevToXY;
    using satellitePlotWidget_t::drawGrid;
    using satellitePlotWidget_t::graphRadius;
    using satellitePlotWidget_t::graphRect;
    using satellitePlotWidget_t::legendColumns;
    using satellitePlotWidget_t::legendRect;
    using satellitePlotWidget_t::legendRows;
    using satellitePlotWidget_t::ringRadius;
    using satellitePlotWidget_t::satellitePlotWidget_t;
    using satellitePlotWidget_t::scene;
    using satellitePlotWidget_t::sceneRect;
};

// The grid's items as the scene holds them: rings innermost first, spokes in
// the order of their rotation.
QList<QGraphicsEllipseItem *> gridRings(const QGraphicsScene *scene);
QList<QGraphicsLineItem *> gridSpokes(const QGraphicsScene *scene);
// The one text label that a ring or spoke carries.
QGraphicsTextItem *labelOf(const QGraphicsItem *item);

// The display's redraw timer.
QTimer *redrawTimer(const QWidget *display);
// Waits for two more ticks of the display's redraw timer: any requested
// redraw has run by then. False when the timer does not tick.
bool waitForRedrawTicks(const QWidget *display);

// Puts the process-wide GUI settings back to their defaults when a test that
// changed them ends.
struct settingsRestorer_t {
    settingsRestorer_t();
    ~settingsRestorer_t();
};

} // namespace quelt_display_test
