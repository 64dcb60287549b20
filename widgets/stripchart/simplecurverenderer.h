#pragma once

#include "widgets/stripchart/stripchartcurverenderer.h"

#include <QPointer>

class QPainter;

namespace zorvcommon_qt_gui
{

class simpleStripChartWidget_t;

// What the drawing widget hands each curve for one dirty rectangle.
struct paintContext_t {
    QPainter *painter = nullptr;
    // Time range the dirty rectangle covers.
    double fromTime = 0.0;
    double toTime = 0.0;
    // The model's minimum time and maximum value: pixel (0, 0).
    double originTime = 0.0;
    double originValue = 0.0;
    double timeScale = 1.0;
    double valueScale = 1.0;
    // Columns of the dirty rectangle and the widget's height: lines are
    // only drawn there.
    int clipLeft = 0;
    int clipRight = -1;
    int height = 0;
};

// The QPainter back end's curve renderer: no segment drawing of its own; it
// asks the widget to repaint what changed and paints the points of a dirty
// rectangle's time range.
class simpleCurveRenderer_t : public stripChartCurveRenderer_t
{
    Q_OBJECT

public:
    static constexpr int SegmentLength = 1000;

    explicit simpleCurveRenderer_t(stripChartCurveData_t *data);

    void attachWidget(QWidget *widget) override;
    int segmentLength() const override;
    void buildSegment(int first, int last, int id) override;
    void deleteSegment(int first, int last, int id) override;
    void rebuildHead(int first, int last) override;
    void rebuildTail(int first, int last) override;
    void pointsAdded(int count, double fromTime, double toTime) override;
    void pointsRemoved(int count, double fromTime, double toTime) override;

    void paint(paintContext_t &context);

private:
    // Guarded: a curve taken out of a chart may outlive the chart's widget.
    QPointer<simpleStripChartWidget_t> m_widget;
};

} // namespace zorvcommon_qt_gui
