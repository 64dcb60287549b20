/*
 * Keeps the books that split a curve's points into tail, segments and head while points arrive at
 * the back and age out at the front. Full runs of head points become segments and go to the back
 * end through buildSegment(). Ageing removes points, turns the oldest segment into the new tail
 * when the old tail is used up, and then has the head and tail rebuilt. All counts live in the
 * shared curve data, and the searches need the points in ascending order of time.
 */
#include "widgets/stripchart/stripchartcurverenderer.h"

#include "widgets/stripchart/stripchartcurvedata.h"

#include <QtGlobal>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zorvcommon_qt_gui
{

namespace
{

using point_t = stripChartCurve_t::point_t;
using pointIter_t = std::deque<point_t>::const_iterator;

// The points with from <= time <= to, found by binary search on time.
std::pair<pointIter_t, pointIter_t> pointsBetween(const std::deque<point_t> &points, double from, double to)
{
    const auto first = std::lower_bound(points.begin(), points.end(), from,
                                        [](const point_t &p, double t) { return p.time < t; });
    const auto last =
        std::upper_bound(first, points.end(), to, [](double t, const point_t &p) { return t < p.time; });
    return {first, last};
}

} // namespace

stripChartCurveRenderer_t::stripChartCurveRenderer_t(stripChartCurveData_t *data) : m_data(data) {}

stripChartCurveRenderer_t::~stripChartCurveRenderer_t() = default;

void stripChartCurveRenderer_t::segmentHead()
{
    const int length = segmentLength();
    if (length <= 0)
        return; // a back end without segments keeps everything in the head
    int first = m_data->pointCount() - m_data->headCount;
    // Strictly more, because makeSegment() also reads the point after the segment: with a length
    // of 100, 150 head points give one segment and leave 50, while exactly 100 stay in the head.
    while (m_data->headCount > length) {
        auto segment = makeSegment(first, first + length);
        // Read before the move below leaves segment null.
        const int id = segment->id;
        m_data->segments.push_back(std::move(segment));
        buildSegment(first, first + length, id);
        m_data->headCount -= length;
        first += length;
    }
}

// The point at last belongs to what follows, but the segment's line runs up to it, so its time and
// value close the segment and count in the extremes. The caller must make sure that it exists.
std::unique_ptr<stripChartCurve_t::segment_t> stripChartCurveRenderer_t::makeSegment(int first, int last)
{
    auto segment = std::make_unique<stripChartCurve_t::segment_t>();
    segment->id = m_data->nextSegmentId++;
    const point_t &start = m_data->points[std::size_t(first)];
    const point_t &end = m_data->points[std::size_t(last)];
    segment->startTime = start.time;
    segment->startValue = start.value;
    segment->endTime = end.time;
    segment->endValue = end.value;
    segment->minimum = scanValueMin(start.time, end.time);
    segment->maximum = scanValueMax(start.time, end.time);
    segment->pointCount = last - first;
    return segment;
}

void stripChartCurveRenderer_t::ageOut()
{
    auto &points = m_data->points;
    if (points.empty())
        return;
    const double cutoff = points.back().time - m_data->dataDuration;
    const double oldestBefore = points.front().time;
    int removed = 0;
    double toTime = oldestBefore;
    while (!points.empty() && points.front().time < cutoff) {
        toTime = points.front().time;
        points.pop_front();
        ++removed;
    }
    if (removed == 0)
        return;
    // The reported range reaches to the first surviving point, or to the last removed one when
    // none survives.
    if (!points.empty())
        toTime = points.front().time;

    // May go below zero for now: with no tail, a segment of 100 and a head of 50, removing 120
    // gives -120, the dropped segment brings it to -20, and the head shrinks to 30.
    m_data->tailCount -= removed;
    dropAgedSegments();
    if (m_data->tailCount < 0) {
        // The removal reached into the head.
        m_data->headCount += m_data->tailCount;
        m_data->tailCount = 0;
        if (m_data->headCount < 0)
            qFatal("Too many points removed");
        rebuildHead(m_data->pointCount() - m_data->headCount, m_data->pointCount());
    }
    rebuildTail(0, m_data->tailCount);
    pointsRemoved(removed, oldestBefore, toTime);
}

void stripChartCurveRenderer_t::dropAgedSegments()
{
    auto &segments = m_data->segments;
    while (!segments.empty() && m_data->tailCount <= 0) {
        const stripChartCurve_t::segment_t &oldest = *segments.front();
        const auto &points = m_data->points;
        // Indices shifted when points were popped, so the start is searched by time; it is 0 once
        // the start itself has gone.
        const int first = int(std::lower_bound(points.begin(), points.end(), oldest.startTime,
                                               [](const point_t &p, double t) { return p.time < t; }) -
                              points.begin());
        deleteSegment(first, first + oldest.pointCount, oldest.id);
        m_data->tailCount += oldest.pointCount;
        segments.pop_front();
    }
}

double stripChartCurveRenderer_t::scanValueMin(double from, double to) const
{
    if (m_data->points.empty())
        return 0.0;
    const auto range = pointsBetween(m_data->points, from, to);
    double result = DBL_MAX;
    for (auto it = range.first; it != range.second; ++it)
        result = std::fmin(result, it->value); // a NaN value adds nothing
    return result;
}

double stripChartCurveRenderer_t::scanValueMax(double from, double to) const
{
    if (m_data->points.empty())
        return 0.0;
    const auto range = pointsBetween(m_data->points, from, to);
    double result = -DBL_MAX;
    for (auto it = range.first; it != range.second; ++it)
        result = std::fmax(result, it->value);
    return result;
}

} // namespace zorvcommon_qt_gui
