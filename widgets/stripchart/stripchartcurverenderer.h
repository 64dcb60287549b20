#pragma once

#include "widgets/stripchart/stripchartcurve.h"

#include <QObject>

#include <memory>

class QWidget;

namespace zorvcommon_qt_gui
{

struct stripChartCurveData_t;

// The back end's part of a curve. The base keeps the segment bookkeeping
// over the curve's points; the hooks tell the back end what to build, drop
// and repaint.
class stripChartCurveRenderer_t : public QObject
{
    Q_OBJECT

public:
    explicit stripChartCurveRenderer_t(stripChartCurveData_t *data);
    ~stripChartCurveRenderer_t() override;

    // Attach to the drawing widget of the chart that now holds the curve;
    // attaching to another widget takes the curve out of the previous chart.
    virtual void attachWidget(QWidget *widget) = 0;
    // How many points make one segment.
    virtual int segmentLength() const = 0;
    virtual void buildSegment(int first, int last, int id) = 0;
    virtual void deleteSegment(int first, int last, int id) = 0;
    // The head (tail) now spans the indices first .. last - 1.
    virtual void rebuildHead(int first, int last) = 0;
    virtual void rebuildTail(int first, int last) = 0;
    virtual void pointsAdded(int count, double fromTime, double toTime) = 0;
    virtual void pointsRemoved(int count, double fromTime, double toTime) = 0;

    // Turns head points into segments while more than a segment's worth wait.
    void segmentHead();
    std::unique_ptr<stripChartCurve_t::segment_t> makeSegment(int first, int last);
    // Drops points older than the newest point's time less the data duration.
    void ageOut();
    void dropAgedSegments();
    // Exact extremes of the points with from <= time <= to: 0 for an empty
    // curve, the largest double (minus it) when no point lies in the range.
    double scanValueMin(double from, double to) const;
    double scanValueMax(double from, double to) const;

protected:
    stripChartCurveData_t *curveData() const { return m_data; }

private:
    stripChartCurveData_t *m_data;
};

} // namespace zorvcommon_qt_gui
