/*
 * Renders the gauge into images and compares the painted rows or columns with positions worked out
 * by hand. frameGauge() sets up one known geometry, in which 100 inner pixels cover the values 0
 * to 10, and painted() reports where a colour occurs along the middle of the gauge. To look at the
 * bar or the setpoint line alone, a test moves the line outside the widget or puts the feedback on
 * the reference point. The last tests cover range handling and the defaults.
 */
#include "widgets/slidinggauge.h"

#include "testsupport/messagelog.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

using namespace zorvcommon_qt_gui;

namespace
{

// Pixels are compared for exact equality, so the two colours must differ from each other and from
// the frame and background.
const QColor Fill(0, 200, 0);
const QColor Line(200, 0, 0);
// Frame width 2, inner rectangle 100 pixels along the gauge.
const int FrameWidth = 2;

void frameGauge(slidingGauge_t &gauge, Qt::Orientation orientation)
{
    // With Plain, a Box frame is exactly as wide as the line width. A raised or sunken one would
    // be wider and shift every expected position.
    gauge.setFrameStyle(QFrame::Box | QFrame::Plain);
    gauge.setLineWidth(FrameWidth);
    gauge.setOrientation(orientation);
    // 104 less the frame on both ends leaves 100 pixels, so one unit of the range takes 10.
    gauge.resize(orientation == Qt::Vertical ? QSize(40, 104) : QSize(104, 40));
    gauge.setFillColor(Fill);
    gauge.setLineColor(Line);
    gauge.showValue(false);
    gauge.setRange(0, 10);
    gauge.setReferencePoint(5);
}

// The rows (vertical) or columns (horizontal) through the gauge's middle
// painted in the colour.
std::vector<int> painted(const QImage &image, Qt::Orientation orientation, const QColor &color)
{
    std::vector<int> found;
    const int length = orientation == Qt::Vertical ? image.height() : image.width();
    // Positions count from the widget's edge, frame included, and are collected in ascending
    // order, so front() and back() are the ends of a bar.
    for (int i = 0; i < length; ++i) {
        const QColor pixel = orientation == Qt::Vertical ? image.pixelColor(image.width() / 2, i)
                                                         : image.pixelColor(i, image.height() / 2);
        if (pixel == color)
            found.push_back(i);
    }
    return found;
}

} // namespace

TEST(slidingGauge, barReachesFromTheReferencePointToTheFeedback)
{
    struct case_t {
        Qt::Orientation orientation;
        double feedback;
        int first; // after the frame width
        int last;
    };
    // A vertical value lies at 100 - 10 * value, a horizontal one at 10 * value. Vertical feedback
    // 2 gives row 80 and a bar of 30 rows, 50 to 79. Feedback 8 gives row 20, but a bar towards
    // smaller positions takes one more row at each end: 32 rows, 19 to 50.
    const case_t cases[] = {
        {Qt::Vertical, 2, 50, 79},   // below the reference: downward
        {Qt::Vertical, 8, 19, 50},   // above: upward, the reference row included
        {Qt::Horizontal, 8, 50, 79}, // right of the reference
        {Qt::Horizontal, 2, 19, 50}, // left of it
        {Qt::Vertical, 5, 0, -1},    // at the reference point: no bar
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.feedback);
        slidingGauge_t gauge;
        frameGauge(gauge, c.orientation);
        gauge.setSetpoint(-100); // line far outside the widget
        gauge.setFeedback(c.feedback);
        const std::vector<int> bar = painted(gauge.grab().toImage(), c.orientation, Fill);
        if (c.last < c.first) {
            EXPECT_TRUE(bar.empty());
            continue;
        }
        ASSERT_FALSE(bar.empty());
        EXPECT_EQ(bar.front(), FrameWidth + c.first);
        EXPECT_EQ(bar.back(), FrameWidth + c.last);
        // With both ends already checked, the count shows that the bar has no holes.
        EXPECT_EQ(int(bar.size()), c.last - c.first + 1);
    }
}

TEST(slidingGauge, setpointLineLiesOnItsRow)
{
    struct case_t {
        Qt::Orientation orientation;
        double setpoint;
        int position; // after the frame width
    };
    const case_t cases[] = {
        {Qt::Vertical, 10, 0},  // the top inner row
        {Qt::Vertical, 0, 100}, // just below the inner rectangle
        {Qt::Vertical, 7.5, 25}, {Qt::Horizontal, 0, 0}, {Qt::Horizontal, 7.5, 75},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.setpoint);
        slidingGauge_t gauge;
        frameGauge(gauge, c.orientation);
        gauge.setFeedback(5); // no bar
        gauge.setSetpoint(c.setpoint);
        const std::vector<int> line = painted(gauge.grab().toImage(), c.orientation, Line);
        // The line must be exactly one pixel thick.
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(line.front(), FrameWidth + c.position);
    }
}

TEST(slidingGauge, valueIsShownWithoutDecimalsUnlessSwitchedOff)
{
    slidingGauge_t gauge;
    frameGauge(gauge, Qt::Vertical);
    gauge.setFeedback(5);
    gauge.setSetpoint(-100);
    // Neither this image nor the next has a bar or a line, so a difference can come only from the
    // number.
    const QImage blank = gauge.grab().toImage();
    gauge.showValue(true);
    gauge.setFeedback(2.4);
    gauge.setReferencePoint(2.4); // keeps the bar empty
    const QImage shown = gauge.grab().toImage();
    EXPECT_NE(shown, blank);

    // 2.4 and 2 draw the same number.
    slidingGauge_t two;
    frameGauge(two, Qt::Vertical);
    two.showValue(true);
    two.setSetpoint(-100);
    two.setReferencePoint(2);
    two.setFeedback(2);
    EXPECT_EQ(two.grab().toImage(), shown);
}

TEST(slidingGauge, rangeMustGrow)
{
    struct case_t {
        double minimum;
        double maximum;
        bool diagnostic;
    };
    const case_t cases[] = {
        {5, 5, true},
        {6, 2, true},
        {0, 10, false}, // the current range: nothing at all
        {-1, 1, false},
    };
    for (const case_t &c : cases) {
        slidingGauge_t gauge;
        gauge.setRange(0, 10);
        // Created after the first setRange(), so that just the call under test is recorded.
        messageLog_t log;
        gauge.setRange(c.minimum, c.maximum);
        if (c.diagnostic) {
            EXPECT_EQ(log.count(QtDebugMsg, "slidingGuauge_t::zorvcommon_qt_gui::slidingGauge_t::setRange: "
                                            "Failed to set range - Max does not exceed min"),
                      1)
                << qPrintable(log.all());
            // A refused range leaves the previous one in force.
            EXPECT_EQ(gauge.minimum(), 0);
            EXPECT_EQ(gauge.maximum(), 10);
        } else {
            EXPECT_TRUE(log.messages().empty()) << qPrintable(log.all());
            EXPECT_EQ(gauge.minimum(), c.minimum);
            EXPECT_EQ(gauge.maximum(), c.maximum);
            EXPECT_EQ(gauge.range(), c.maximum - c.minimum);
        }
    }
}

TEST(slidingGauge, defaults)
{
    slidingGauge_t gauge;
    EXPECT_EQ(gauge.minimum(), 0);
    EXPECT_EQ(gauge.maximum(), 1.0);
    EXPECT_EQ(gauge.referencePoint(), 0);
    EXPECT_EQ(gauge.setpoint(), 0);
    EXPECT_EQ(gauge.feedback(), 0);
    EXPECT_EQ(gauge.orientation(), Qt::Vertical);
    EXPECT_STREQ(gauge.metaObject()->className(), "zorvcommon_qt_gui::slidingGauge_t");
}
