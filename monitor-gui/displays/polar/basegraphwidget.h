#pragma once

#include "monitor-gui/displays/displaylabels.h"

#include <QColor>
#include <QPoint>
#include <QRectF>
#include <QWidget>

#include <memory>

class QGraphicsScene;
class QGraphicsView;

namespace quelt_common_qt_gui
{

// The polar plot that the navigation displays draw on: a graphics scene with
// its view, the graph geometry, the coordinate functions from plot
// coordinates and azimuth/elevation to the scene, the four graph colours kept
// in step with the GUI settings, and a redraw that a 200 ms timer coalesces.
// With the default grid it also draws four distance rings and eight labelled
// spokes; without it those items do not exist and only their settings are
// kept.
class baseGraphWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit baseGraphWidget_t(QWidget *parent = nullptr, bool defaultGrid = true);
    ~baseGraphWidget_t() override;

    // Sets the first flag again; displays extend it to remove their data items.
    virtual void clear();

    const QColor &drawColor() const;
    const QColor &backgroundColor() const;
    const QColor &gridColor() const;
    const QColor &textColor() const;

    // The distance in metres that the graph radius stands for; the ring
    // labels follow at once.
    double range() const;
    void setRange(double range);

    graphLabelType_t graphLabelType() const;
    // A value beyond the known types is ignored.
    void setGraphLabelType(graphLabelType_t type);

    bool first() const;

public slots:
    // An invalid colour or the one already stored changes nothing.
    virtual void setDrawColor(const QColor &color_);
    virtual void setBackgroundColor(const QColor &color_);
    virtual void setGridColor(const QColor &color_);
    virtual void setTextColor(const QColor &color_);

    // The next timer tick, or the next show, redraws; any number of requests
    // in between cost one redraw.
    void requestRedraw();

protected:
    virtual void setFirst(bool first);
    // Lays out the scene anew: rectangles, ring spacing, clear, then the grid.
    virtual void drawGrid();
    virtual double graphRadius() const;
    // The base makes the widget's rectangle the scene and graph rectangle.
    virtual void updateRectangles();

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QGraphicsScene *scene() const;
    QGraphicsView *view() const;
    void setSceneRect(QRectF rect);
    QRectF sceneRect() const;
    void setGraphRect(QRectF rect);
    QRectF graphRect() const;
    double ringRadius() const;
    void calculateRingRadius();
    void clearDefaultGridItems();

    // Plot coordinates normalised to the graph radius (1.0 on the outer
    // ring), x to the east and y to the north, in scene coordinates.
    double item2SceneX(double x);
    double item2SceneY(double y);
    // Elevation pi/2 is the centre and 0 the outer ring; azimuth 0 is north,
    // growing clockwise. Both in radians.
    QPoint azimElevToXY(double azimuth, double elevation);

protected slots:
    // Relabels the rings in the user's distance unit.
    void updateRange();

private slots:
    void handleRedraw();

private:
    void redrawIfRequested();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
