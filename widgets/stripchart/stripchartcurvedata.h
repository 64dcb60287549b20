#pragma once

#include "widgets/stripchart/stripchartcurve.h"
#include "widgets/stripchart/stripchartcurverenderer.h"

#include <QColor>

#include <deque>
#include <memory>

namespace zorvcommon_qt_gui
{

// The state of one curve, shared by the curve and its renderer.
// Invariant: points.size() == tailCount + the segments' point counts + headCount;
// the tail comes first, then each segment's points, then the head.
struct stripChartCurveData_t {
    std::deque<stripChartCurve_t::point_t> points;
    QColor color;
    double dataDuration = 7200.0;
    double gapThreshold = 1.1;
    std::deque<std::unique_ptr<stripChartCurve_t::segment_t>> segments;
    int nextSegmentId = 0;
    // Newest points that belong to no segment yet.
    int headCount = 0;
    // Oldest points whose segment has been dropped.
    int tailCount = 0;
    std::unique_ptr<stripChartCurveRenderer_t> renderer;
    stripChartCurve_t *owner = nullptr;

    int pointCount() const { return int(points.size()); }
};

} // namespace zorvcommon_qt_gui
