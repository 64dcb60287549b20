/*
 * Tests a strip chart curve: which points it keeps, how it splits them into tail, segments and
 * head, which renderer hooks it calls and what extents it reports. Most structural tests first
 * install a recording renderer factory, then build the curve, and read the hook calls back as
 * text. The random run at the end ties these together by comparing the curve's counts and extents
 * with a plain scan over its points after each change.
 */
#include "testsupport/qstringprinter.h"
#include "widgets/stripchart/stripchartcurve.h"

#include "widgets/stripchart/simplecurverenderer.h"
#include "widgets/stripchart/stripchartcurvedata.h"
#include "widgets/tests/stripchartrecordingrenderer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <random>

using namespace zorvcommon_qt_gui;
using zorvcommon_qt_gui_test::recordingRenderer_t;
using zorvcommon_qt_gui_test::recordingRenderers_t;
using point_t = stripChartCurve_t::point_t;

namespace
{

// The unchecked cast holds only for a curve constructed while a recordingRenderers_t is alive, so
// tests declare that object before the curve.
recordingRenderer_t *recorder(const stripChartCurve_t &curve)
{
    return static_cast<recordingRenderer_t *>(curve.renderer());
}

// Each point belongs to exactly one of tail, segment or head, so this sum must equal the size of
// the point list.
int countedPoints(const stripChartCurveData_t &data)
{
    int count = data.tailCount + data.headCount;
    for (const auto &segment : data.segments)
        count += segment->pointCount;
    return count;
}

std::vector<double> times(const stripChartCurve_t &curve)
{
    std::vector<double> result;
    for (const point_t &p : curve.data().points)
        result.push_back(p.time);
    return result;
}

TEST(StripChartCurve, PointsThatDoNotAdvanceInTimeAreSkipped)
{
    recordingRenderers_t renderers;
    stripChartCurve_t curve;
    // Each time must exceed the last one kept: the second 10 and the 9 are dropped, and 11 is then
    // compared with 10, not with 9.
    curve.addPoints({{10, 1}, {10, 2}, {9, 3}, {11, 4}});
    EXPECT_EQ(times(curve), (std::vector<double>{10, 11}));
    EXPECT_EQ(curve.data().points.back().value, 4);
    EXPECT_EQ(recorder(curve)->calls, QStringList({"rebuildHead(0,2)", "pointsAdded(2,10,11)"}));

    recorder(curve)->calls.clear();
    // Time 11 repeats the last point, and NaN never compares as later, so neither gets in.
    curve.addPoints({{11, 5}, {std::nan(""), 6}});
    curve.addPoints({});
    EXPECT_TRUE(recorder(curve)->calls.isEmpty()) << "nothing appended, nothing reported";
}

TEST(StripChartCurve, AgesOutPointsOlderThanTheDataDuration)
{
    recordingRenderers_t renderers;
    stripChartCurve_t curve;
    curve.addPoint(0, 1);
    curve.addPoint(7200, 2);
    EXPECT_EQ(times(curve), (std::vector<double>{0, 7200})) << "exactly the data duration old stays";
    // The limit is the newest time less 7200, here 0.001, so the point at 0 now falls out.
    curve.addPoint(7200.001, 3);
    EXPECT_EQ(times(curve), (std::vector<double>{7200, 7200.001}));

    curve.dataDuration(0.5);
    EXPECT_EQ(curve.data().points.size(), 2u) << "a shorter duration applies at the next addition";
    // With 0.5 s kept, the limit is 7200.5 and both older points go.
    curve.addPoint(7201, 4);
    EXPECT_EQ(times(curve), (std::vector<double>{7201}));
}

TEST(StripChartCurve, HooksComeInTheirOrder)
{
    recordingRenderers_t renderers(3);
    stripChartCurve_t curve;
    curve.dataDuration(10);
    curve.addPoints({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}});
    curve.addPoint(12, 6);
    curve.clear();
    // With segments of 3, the first batch closes points 0 to 3 as segment 0; point 3 is drawn by
    // it but counted in the head, whose range 3 to 5 excludes its end. Adding time 12 puts the
    // limit at 2, so times 0 and 1 leave: segment 0 is deleted and its one remaining point, time
    // 2, becomes the tail. Additions are reported before removals, and their head indices still
    // count the points about to go.
    EXPECT_EQ(recorder(curve)->calls,
              QStringList({"buildSegment(0,3,0)", "rebuildHead(3,5)", "pointsAdded(5,0,4)", //
                           "rebuildHead(3,6)", "pointsAdded(1,4,12)",                       //
                           "deleteSegment(0,3,0)", "rebuildTail(0,1)", "pointsRemoved(2,0,2)",
                           "rebuildHead(0,0)", "rebuildTail(0,0)", "pointsRemoved(4,2,12)"}));
    EXPECT_TRUE(curve.data().segments.empty());
    EXPECT_EQ(curve.data().headCount + curve.data().tailCount, 0);
    EXPECT_EQ(curve.dataDuration(), 10) << "clear restores the data duration";

    recorder(curve)->calls.clear();
    curve.clear();
    EXPECT_TRUE(recorder(curve)->calls.isEmpty()) << "clearing an empty curve does nothing";
}

TEST(StripChartCurve, QPainterSegmentsHoldAThousandPoints)
{
    stripChartCurve_t curve;
    ASSERT_NE(qobject_cast<simpleCurveRenderer_t *>(curve.renderer()), nullptr);
    // A thousand points just fill the head; a segment is closed only when one more arrives.
    for (int i = 0; i < 1000; ++i)
        curve.addPoint(i, i % 7);
    EXPECT_TRUE(curve.data().segments.empty());
    EXPECT_EQ(curve.data().headCount, 1000);

    // This point joins both parts: the segment ends at its time and includes its 100 in the
    // maximum, yet the point is counted in the head. Without it the maximum would be 6.
    curve.addPoint(1000, 100);
    ASSERT_EQ(curve.data().segments.size(), 1u);
    const stripChartCurve_t::segment_t &segment = *curve.data().segments.front();
    EXPECT_EQ(segment.id, 0);
    EXPECT_EQ(segment.pointCount, 1000);
    EXPECT_EQ(segment.startTime, 0);
    EXPECT_EQ(segment.endTime, 1000);
    EXPECT_EQ(segment.maximum, 100) << "the segment's last point is scanned with it";
    EXPECT_EQ(curve.data().headCount, 1);

    // Half of the segment still answers with its whole maximum.
    EXPECT_EQ(curve.valueMax(0, 500), 100);
    EXPECT_EQ(curve.valueMin(0, 500), 0);
}

TEST(StripChartCurve, EmptyCurveAnswersZero)
{
    stripChartCurve_t curve;
    EXPECT_EQ(curve.timeMin(), 0);
    EXPECT_EQ(curve.timeMax(), 0);
    EXPECT_EQ(curve.valueMin(), 0);
    EXPECT_EQ(curve.valueMax(), 0);
    EXPECT_EQ(curve.valueMin(-10, 10), 0);
    EXPECT_EQ(curve.valueMax(-10, 10), 0);
    EXPECT_EQ(curve.timeMin(-1, 1), 0);
    EXPECT_EQ(curve.timeMax(-1, 1), 0);
}

TEST(StripChartCurve, AnswersAboutItsPoints)
{
    stripChartCurve_t curve;
    curve.addPoints({{1, 5}, {2, -3}, {3, 8}, {4, 0}, {5, 6}});
    EXPECT_EQ(curve.timeMin(), 1);
    EXPECT_EQ(curve.timeMax(), 5);
    EXPECT_EQ(curve.valueMin(), -3);
    EXPECT_EQ(curve.valueMax(), 8);
    EXPECT_EQ(curve.valueMin(3, 5), 0);
    EXPECT_EQ(curve.valueMax(3.5, 10), 6);
    // A curve with points answers an empty time range with the neutral start values of a minimum
    // and maximum search, not with the 0 of an empty curve.
    EXPECT_EQ(curve.valueMin(10, 20), DBL_MAX) << "no point in the range";
    EXPECT_EQ(curve.valueMax(10, 20), -DBL_MAX);
    // The arguments here are values, not times: 5 at time 1 and 6 at time 5 lie within 5 .. 7.
    EXPECT_EQ(curve.timeMin(5, 7), 1);
    EXPECT_EQ(curve.timeMax(5, 7), 5);
    EXPECT_EQ(curve.timeMin(100, 200), 0);
}

TEST(StripChartCurve, ColourChangesAreSignalled)
{
    stripChartCurve_t curve;
    QSignalSpy spy(&curve, &stripChartCurve_t::colorChanged);
    curve.color(Qt::red);
    curve.color(Qt::red);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(curve.color(), QColor(Qt::red));
}

// The extent over a range is exact outside the segmented part and may take in
// whole segments that only partly overlap the range.
void checkExtent(const stripChartCurve_t &curve, double from, double to)
{
    const stripChartCurveData_t &data = curve.data();
    auto bruteMin = [&](double f, double t) {
        double result = DBL_MAX;
        for (const point_t &p : data.points)
            if (p.time >= f && p.time <= t)
                result = std::min(result, p.value);
        return result;
    };
    auto bruteMax = [&](double f, double t) {
        double result = -DBL_MAX;
        for (const point_t &p : data.points)
            if (p.time >= f && p.time <= t)
                result = std::max(result, p.value);
        return result;
    };
    double extendedFrom = from;
    double extendedTo = to;
    bool overlapsSegments = false;
    for (const auto &segment : data.segments) {
        // Tested against the range as asked, not the extended one, so widening for one segment
        // does not pull in its neighbours.
        if (segment->endTime >= from && segment->startTime <= to) {
            overlapsSegments = true;
            extendedFrom = std::min(extendedFrom, segment->startTime);
            extendedTo = std::max(extendedTo, segment->endTime);
        }
    }
    const double min = curve.valueMin(from, to);
    const double max = curve.valueMax(from, to);
    SCOPED_TRACE(testing::Message() << "range " << from << " .. " << to);
    if (!overlapsSegments) {
        EXPECT_EQ(min, bruteMin(from, to));
        EXPECT_EQ(max, bruteMax(from, to));
        return;
    }
    // The answer may be wider than the exact extent but no wider than that of the range stretched
    // over the overlapped segments.
    EXPECT_LE(min, bruteMin(from, to));
    EXPECT_GE(min, bruteMin(extendedFrom, extendedTo));
    EXPECT_GE(max, bruteMax(from, to));
    EXPECT_LE(max, bruteMax(extendedFrom, extendedTo));
}

TEST(StripChartCurve, RandomRunKeepsCountsAndExtents)
{
    // Short segments and a 40 s duration make segments close and age out many times within the
    // run.
    recordingRenderers_t renderers(7);
    stripChartCurve_t curve;
    curve.dataDuration(40);
    std::mt19937 random(20261217);
    // Negative steps mix in points that go back in time, which the curve has to skip.
    std::uniform_real_distribution<double> step(-0.2, 1.5);
    std::uniform_real_distribution<double> value(-50, 50);
    std::uniform_int_distribution<int> batch(0, 12);
    std::uniform_int_distribution<int> action(0, 99);
    double now = 0;
    for (int round = 0; round < 3000; ++round) {
        const int what = action(random);
        if (what < 2) {
            curve.clear();
        } else if (what < 4) {
            curve.dataDuration(std::uniform_real_distribution<double>(1, 60)(random));
        } else {
            std::deque<point_t> points;
            for (int i = batch(random); i > 0; --i) {
                now += step(random);
                points.emplace_back(now, value(random));
            }
            curve.addPoints(points);
        }
        const stripChartCurveData_t &data = curve.data();
        ASSERT_EQ(countedPoints(data), data.pointCount()) << "round " << round;
        ASSERT_GE(data.headCount, 0);
        ASSERT_GE(data.tailCount, 0);
        ASSERT_TRUE(std::is_sorted(data.points.begin(), data.points.end(),
                                   [](const point_t &a, const point_t &b) { return a.time < b.time; }));
        if (!data.points.empty()) {
            const double first = data.points.front().time;
            const double last = data.points.back().time;
            checkExtent(curve, first, last);
            // The ranges cover all points, a part reaching past either end, and a stretch after
            // the last point where nothing matches.
            checkExtent(curve, first - 5, first + (last - first) / 3);
            checkExtent(curve, first + (last - first) / 2, last + 5);
            checkExtent(curve, last + 1, last + 2);
            EXPECT_EQ(curve.valueMin(), curve.valueMin(first, last));
        }
        // The expectations inside checkExtent do not end this test, so stop here at the first bad
        // round rather than repeat the failure thousands of times.
        if (testing::Test::HasFailure())
            FAIL() << "stopped after round " << round;
    }
}

} // namespace
