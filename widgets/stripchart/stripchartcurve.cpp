/*
 * Keeps a curve's points in strictly rising time order and answers questions about their extent.
 * New points join the head, after which the renderer is told in a fixed order to segment, rebuild,
 * repaint and age out. Range queries combine the segments' stored extremes with exact scans by the
 * renderer, while searches by value walk the points themselves.
 */
#include "widgets/stripchart/stripchartcurve.h"

#include "widgets/stripchart/stripchartbackend.h"
#include "widgets/stripchart/stripchartcurvedata.h"

#include <cfloat>
#include <cmath>

namespace zorvcommon_qt_gui
{

stripChartCurve_t::stripChartCurve_t(QObject *parent)
    : QObject(parent), d(std::make_unique<stripChartCurveData_t>())
{
    d->owner = this;
    // The renderer gets a plain pointer into data the curve owns, so the owner is filled in first
    // and the destructor drops the renderer before the data.
    d->renderer.reset(createCurveRenderer(d.get()));
}

stripChartCurve_t::~stripChartCurve_t()
{
    // The renderer goes first: it must not outlive the points it refers to.
    d->renderer.reset();
}

void stripChartCurve_t::dataDuration(double seconds)
{
    d->dataDuration = seconds;
}

double stripChartCurve_t::dataDuration() const
{
    return d->dataDuration;
}

void stripChartCurve_t::gapThreshold(double seconds)
{
    d->gapThreshold = seconds;
}

double stripChartCurve_t::gapThreshold() const
{
    return d->gapThreshold;
}

const QColor &stripChartCurve_t::color() const
{
    return d->color;
}

void stripChartCurve_t::color(const QColor &color_)
{
    if (color_ == d->color)
        return;
    d->color = color_;
    emit colorChanged(d->color);
}

stripChartCurveRenderer_t *stripChartCurve_t::renderer() const
{
    return d->renderer.get();
}

const stripChartCurveData_t &stripChartCurve_t::data() const
{
    return *d;
}

void stripChartCurve_t::addPoint(double time_, double value_, QColor color_)
{
    addPoints({point_t(time_, value_, color_)});
}

void stripChartCurve_t::addPoints(const std::deque<stripChartCurve_t::point_t> &points_)
{
    auto &points = d->points;
    int appended = 0;
    double fromTime = 0.0;
    for (const point_t &point : points_) {
        // A time that is not a number would break the ordering every search
        // relies on.
        if (!std::isfinite(point.time))
            continue;
        if (points.empty()) {
            points.push_back(point);
            fromTime = point.time;
            // Points not newer than the last one are dropped, duplicates included. With a last
            // time of 10, adding 9, 10 and 11 appends just 11.
            ++appended;
        } else if (point.time > points.back().time) {
            // The line to the first new point starts at the previous last point, so the changed
            // span starts there too: from 10, not 11, in that case.
            if (appended == 0)
                fromTime = points.back().time;
            points.push_back(point);
            ++appended;
        }
    }
    if (appended == 0)
        return;

    stripChartCurveRenderer_t *renderer = d->renderer.get();
    // Count the new points before segmentHead, which works on the head. The head is the last
    // headCount points, so with 1500 points and 500 in the head it starts at index 1000; both
    // counts are read afresh after segmentation.
    d->headCount += appended;
    renderer->segmentHead();
    renderer->rebuildHead(d->pointCount() - d->headCount, d->pointCount());
    renderer->pointsAdded(appended, fromTime, points.back().time);
    renderer->ageOut();
}

void stripChartCurve_t::clear()
{
    if (d->points.empty())
        return;
    // Every point is older than the newest one plus a second.
    const double duration = d->dataDuration;
    // A duration of -1 puts the age limit one second past the newest point, at 11 if that is 10,
    // so clearing takes the renderer's ordinary removal path. The configured duration is put back
    // afterwards for later additions.
    d->dataDuration = -1.0;
    d->renderer->ageOut();
    d->dataDuration = duration;
}

double stripChartCurve_t::timeMin() const
{
    return d->points.empty() ? 0.0 : d->points.front().time;
}

double stripChartCurve_t::timeMax() const
{
    return d->points.empty() ? 0.0 : d->points.back().time;
}

double stripChartCurve_t::valueMin() const
{
    return d->points.empty() ? 0.0 : valueMin(timeMin(), timeMax());
}

double stripChartCurve_t::valueMax() const
{
    return d->points.empty() ? 0.0 : valueMax(timeMin(), timeMax());
}

namespace
{

// The extent over [from, to] from the segment summaries, scanning exactly
// only outside the segmented part. `pick` folds two values, `scan` is the
// exact scan and `extreme` the whole-segment value.
template <typename Pick, typename Scan, typename Extreme>
double segmentedExtent(const stripChartCurveData_t &data, double from, double to, double start, Pick pick,
                       Scan scan, Extreme extreme)
{
    const auto &segments = data.segments;
    // No segment overlaps the range, for instance when it lies wholly in the head, so the exact
    // scan gives the whole answer.
    if (segments.empty() || segments.front()->startTime > to || segments.back()->endTime < from)
        return scan(from, to);
    // The start value is one that loses to any ordinary value: DBL_MAX for a minimum, -DBL_MAX for
    // a maximum.
    double result = start;
    if (from < segments.front()->startTime)
        result = pick(result, scan(from, segments.front()->startTime));
    if (to > segments.back()->endTime)
        result = pick(result, scan(segments.back()->endTime, to));
    auto it = segments.begin();
    while (it != segments.end() && (*it)->endTime < from)
        ++it;
    // With segments over 0 to 10 and 10 to 20, a query from 5 to 25 scans 20 to 25 and folds in
    // both summaries. Values between 0 and 5 therefore count too, and the result may be wider than
    // the exact extent but costs no scan of those points.
    for (; it != segments.end() && (*it)->startTime < to; ++it)
        result = pick(result, extreme(**it));
    return result;
}

} // namespace

double stripChartCurve_t::valueMin(double from, double to) const
{
    const stripChartCurveRenderer_t *renderer = d->renderer.get();
    // std::fmin returns the other operand when one is NaN, so a NaN value does not displace a real
    // minimum; std::fmax does the same for the maximum.
    return segmentedExtent(
        *d, from, to, DBL_MAX, [](double a, double b) { return std::fmin(a, b); },
        [renderer](double f, double t) { return renderer->scanValueMin(f, t); },
        [](const segment_t &s) { return s.minimum; });
}

double stripChartCurve_t::valueMax(double from, double to) const
{
    const stripChartCurveRenderer_t *renderer = d->renderer.get();
    return segmentedExtent(
        *d, from, to, -DBL_MAX, [](double a, double b) { return std::fmax(a, b); },
        [renderer](double f, double t) { return renderer->scanValueMax(f, t); },
        [](const segment_t &s) { return s.maximum; });
}

double stripChartCurve_t::timeMin(double low, double high) const
{
    // Points are in time order, so the first match from the front is the oldest, and timeMax walks
    // from the back for the newest. Both limits are inclusive, and NaN values never match.
    for (const point_t &point : d->points)
        if (point.value >= low && point.value <= high)
            return point.time;
    return 0.0;
}

double stripChartCurve_t::timeMax(double low, double high) const
{
    for (auto it = d->points.rbegin(); it != d->points.rend(); ++it)
        if (it->value >= low && it->value <= high)
            return it->time;
    return 0.0;
}

} // namespace zorvcommon_qt_gui
