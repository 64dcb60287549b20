#include "testsupport/qstringprinter.h"

#include "widgets/ruler.h"
#include "widgets/rulerdepthgroup.h"

#include "widgets/tests/widgetscontrolimages.h"

#include "testsupport/controlimage.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace zorvcommon_qt_gui;

namespace
{

// Records every label the ruler asks for, with the decimals of the step
// being laid out, so the tick search can be followed from outside.
class recordingRuler_t : public ruler_t
{
public:
    struct label_t {
        double value;
        unsigned decimals;
        std::string text;
    };
    mutable std::vector<label_t> labels;

    void place() { calculateTickPlacement(); }

protected:
    std::string textFromValue(double value) const override
    {
        const std::string text = ruler_t::textFromValue(value);
        labels.push_back({value, numDecimals(), text});
        return text;
    }
};

// A horizontal ruler of the given length below a plot.
void sizeRuler(ruler_t &ruler, int length, int depth = 30)
{
    ruler.resize(length, depth);
}

} // namespace

TEST(ruler, labelsCarryTheDecimalsOfTheirStep)
{
    struct case_t {
        double mantissa;
        double end;
        double value;
        unsigned decimals;
        const char *label;
    };
    const case_t cases[] = {
        {0.25, 1, 0.5, 2, "0.5"}, {0.25, 1, 0.75, 2, "0.75"}, {0.25, 1, 1, 2, "1"},
        {2.5, 10, 7.5, 2, "7.5"}, {1, 5, 3, 0, "3"},          {0.5, 2, 1.5, 2, "1.5"},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.mantissa);
        recordingRuler_t ruler;
        sizeRuler(ruler, 400);
        ruler.showMinorTicks(false);
        // Base 1: the table row itself is the only candidate step.
        ruler.tickTable({{c.mantissa, 5}}, 1.0);
        ruler.range(0, c.end);
        ruler.place();
        bool seen = false;
        for (const auto &label : ruler.labels) {
            EXPECT_EQ(label.decimals, c.decimals);
            if (label.value == c.value) {
                EXPECT_EQ(label.text, c.label);
                seen = true;
            }
        }
        EXPECT_TRUE(seen);
    }
}

TEST(ruler, fitRunsFromTheFirstToTheLastMultipleInsideTheRange)
{
    struct case_t {
        double start;
        double end;
        double mantissa;
        std::vector<double> values;
    };
    const case_t cases[] = {
        {0.3, 2.1, 0.5, {0.5, 1, 1.5, 2}},
        // Drawing order from high to low: the ticks walk down.
        {2.1, 0.3, 0.5, {2, 1.5, 1, 0.5}},
        // No multiple inside: the first lies beyond the last, and the two
        // ticks produced both lie outside the range.
        {1.1, 1.4, 0.5, {1.5, 2}},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.start);
        recordingRuler_t ruler;
        sizeRuler(ruler, 400);
        ruler.showMinorTicks(false);
        ruler.tickTable({{c.mantissa, 5}}, 1.0);
        ruler.range(c.start, c.end);
        ruler.place();
        std::vector<double> values;
        for (const auto &label : ruler.labels)
            values.push_back(label.value);
        ASSERT_GE(values.size(), c.values.size());
        values.resize(c.values.size());
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.values[i], 1e-12) << i;
    }
}

TEST(ruler, searchStartsAtTheFirstStepOfTwoPixels)
{
    recordingRuler_t ruler;
    sizeRuler(ruler, 400);
    ruler.showMinorTicks(false);
    ruler.range(0, 10);
    ruler.place();

    // Group the recorded labels into layouts: each starts again at 0.
    std::vector<double> steps;
    for (size_t i = 0; i + 1 < ruler.labels.size(); ++i)
        if (ruler.labels[i].value == 0)
            steps.push_back(ruler.labels[i + 1].value - ruler.labels[i].value);
    const std::vector<double> expectedStart = {0.05, 0.1, 0.2, 0.25, 0.5};
    ASSERT_GE(steps.size(), 2u);
    for (size_t i = 0; i < steps.size() && i < expectedStart.size(); ++i)
        EXPECT_NEAR(steps[i], expectedStart[i], 1e-9) << i;
    for (double step : steps)
        for (double never : {0.01, 0.02, 0.025})
            EXPECT_GT(std::fabs(step - never), 1e-9);
}

TEST(ruler, emptyRangePlacesOneMajorTickWithoutDrawnLabel)
{
    recordingRuler_t ruler;
    sizeRuler(ruler, 200);
    ruler.range(0, 0);
    ruler.place();
    // Step 2 is the first of two pixels at one pixel per unit.
    ASSERT_FALSE(ruler.labels.empty());
    EXPECT_EQ(ruler.labels.front().text, "0");

    // The label box would begin left of the ruler, so nothing is drawn
    // beyond the axis line and the tick at the left edge.
    QFont pinned(QStringLiteral("DejaVu Sans"));
    pinned.setPointSize(8);
    ruler.setFont(pinned);
    const QImage image = ruler.grab().toImage();
    const QColor background = image.pixelColor(image.width() - 1, image.height() - 1);
    for (int y = 10; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), background) << x << "," << y;
}

TEST(ruler, baseOneWithoutFittingLabelsStillEnds)
{
    // The QC graphs' time table on a ruler only a few pixels long: no row
    // fits its labels and raising the exponent changes nothing at base 1.
    recordingRuler_t ruler;
    sizeRuler(ruler, 20);
    ruler.tickTable({{5.0, 5}}, 1.0);
    ruler.range(0, 30);
    ruler.place();
    const QImage image = ruler.grab().toImage();
    EXPECT_FALSE(image.isNull());
}

TEST(ruler, rangesThatAreNotFiniteDrawNoTicks)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct case_t {
        double start;
        double end;
        bool ticks;
    };
    const case_t cases[] = {
        {nan, 1, false},
        {-inf, inf, false},
        {-1e308, 1e308, false}, // the span overflows
        {0, inf, true},         // the end is held at the largest double
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.end);
        recordingRuler_t ruler;
        sizeRuler(ruler, 300);
        ruler.range(c.start, c.end);
        ruler.place();
        EXPECT_EQ(!ruler.labels.empty(), c.ticks);
        EXPECT_FALSE(ruler.grab().toImage().isNull());
    }
}

TEST(ruler, rangeIsClampedToTheAxisLimitsKeepingItsWidth)
{
    ruler_t ruler;
    ruler.axisMinLimit(0);
    ruler.axisMaxLimit(100);
    QSignalSpy bounds(&ruler, &ruler_t::boundsChanged);
    ruler.range(-5, 20);
    EXPECT_EQ(ruler.start(), 0);
    EXPECT_EQ(ruler.end(), 25);
    ASSERT_EQ(bounds.count(), 1);
    EXPECT_EQ(bounds.at(0).at(0).toDouble(), 0);
    EXPECT_EQ(bounds.at(0).at(1).toDouble(), 25);

    // The same range again changes nothing.
    ruler.range(0, 25);
    EXPECT_EQ(bounds.count(), 1);
}

TEST(ruler, invertingKeepsTheCallersRange)
{
    recordingRuler_t ruler;
    sizeRuler(ruler, 400);
    ruler.range(0, 10);
    QSignalSpy bounds(&ruler, &ruler_t::boundsChanged);
    ruler.invert(true);
    EXPECT_EQ(ruler.start(), 0);
    EXPECT_EQ(ruler.end(), 10);
    ASSERT_EQ(bounds.count(), 1);
    EXPECT_EQ(bounds.at(0).at(0).toDouble(), 0);
    EXPECT_EQ(bounds.at(0).at(1).toDouble(), 10);

    // The axis now runs from 10 at the left to 0 at the right.
    ruler.showMinorTicks(false);
    ruler.place();
    ASSERT_FALSE(ruler.labels.empty());
    EXPECT_EQ(ruler.labels.front().value, 10);
}

TEST(ruler, clickRecentresAndDoubleClickZoomsOut)
{
    ruler_t ruler;
    sizeRuler(ruler, 100);
    ruler.interactive(true);
    ruler.range(0, 10);
    ruler.show();

    // Ten pixels per unit: the value 7 lies at x = 70.
    QTest::mouseClick(&ruler, Qt::LeftButton, Qt::NoModifier, QPoint(70, 5));
    EXPECT_DOUBLE_EQ(ruler.start(), 2);
    EXPECT_DOUBLE_EQ(ruler.end(), 12);

    // Over 2 … 12 the centre 7 lies at x = 50: the click part of the double
    // click keeps the range, the double click doubles it.
    QTest::mouseDClick(&ruler, Qt::LeftButton, Qt::NoModifier, QPoint(50, 5));
    EXPECT_DOUBLE_EQ(ruler.start(), -3);
    EXPECT_DOUBLE_EQ(ruler.end(), 17);
}

TEST(ruler, dragZoomsToTheDraggedRange)
{
    ruler_t ruler;
    sizeRuler(ruler, 100);
    ruler.interactive(true);
    ruler.range(0, 10);
    ruler.show();

    QTest::mousePress(&ruler, Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
    QTest::mouseMove(&ruler, QPoint(30, 5));
    QTest::mouseRelease(&ruler, Qt::LeftButton, Qt::NoModifier, QPoint(30, 5));
    EXPECT_DOUBLE_EQ(ruler.start(), 3);
    EXPECT_DOUBLE_EQ(ruler.end(), 6);
}

TEST(ruler, mouseDoesNothingUnlessInteractive)
{
    ruler_t ruler;
    sizeRuler(ruler, 100);
    ruler.range(0, 10);
    ruler.show();
    QTest::mouseClick(&ruler, Qt::LeftButton, Qt::NoModifier, QPoint(70, 5));
    QTest::mouseDClick(&ruler, Qt::LeftButton, Qt::NoModifier, QPoint(70, 5));
    EXPECT_EQ(ruler.start(), 0);
    EXPECT_EQ(ruler.end(), 10);
}

TEST(ruler, sizeHintAndSettingsFollowTheLocation)
{
    ruler_t ruler;
    EXPECT_EQ(ruler.axisLocation(), ruler_t::Below);
    EXPECT_EQ(ruler.minimumSizeHint(), QSize(0, 14));
    ruler.axisLocation(ruler_t::Left);
    ruler.tickLength(10);
    ruler.spacing(2);
    EXPECT_EQ(ruler.minimumSizeHint(), QSize(13, 0));
    EXPECT_EQ(ruler.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(ruler.font().pointSize(), 8);
}

// Rulers beside stacked plots take the depth of the deepest one's labels,
// follow it when those labels narrow again, and stop counting a ruler that
// is gone.
TEST(ruler, rulersOfAGroupShareTheDeepestLabels)
{
    auto narrow = std::make_unique<ruler_t>();
    auto wide = std::make_unique<ruler_t>();
    rulerDepthGroup_t group;
    for (ruler_t *ruler : {narrow.get(), wide.get()}) {
        ruler->axisLocation(ruler_t::Left);
        ruler->resize(40, 200);
        group.addRuler(ruler);
    }
    narrow->range(0, 5);
    wide->range(1000, 1250.5);
    QSignalSpy needed(wide.get(), &ruler_t::neededDepthChanged);
    narrow->grab();
    wide->grab();
    ASSERT_EQ(needed.count(), 1);
    ASSERT_LT(narrow->neededDepth(), wide->neededDepth());
    EXPECT_EQ(group.depth(), wide->neededDepth());
    EXPECT_EQ(narrow->minimumWidth(), wide->neededDepth());
    EXPECT_EQ(wide->minimumWidth(), wide->neededDepth());

    wide->range(0, 5);
    wide->grab();
    EXPECT_EQ(wide->neededDepth(), narrow->neededDepth());
    EXPECT_EQ(narrow->minimumWidth(), narrow->neededDepth());

    wide->range(1000, 1250.5);
    wide->grab();
    ASSERT_EQ(narrow->minimumWidth(), wide->neededDepth());
    wide.reset();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(narrow->minimumWidth(), narrow->neededDepth());
}

TEST(ruler, indicatorAndHighlightAreDrawnWhereTheirValuesLie)
{
    ruler_t ruler;
    sizeRuler(ruler, 200);
    ruler.showText(false);
    ruler.range(0, 20);
    ruler.highlightRange(5, 10);
    const QImage image = ruler.grab().toImage();
    const QColor highlight = ruler.palette().color(QPalette::Highlight);
    // Ten pixels per unit: columns 50 to 100, the full height.
    EXPECT_EQ(image.pixelColor(75, 20), highlight);
    EXPECT_EQ(image.pixelColor(50, 20), highlight);
    EXPECT_EQ(image.pixelColor(100, 20), highlight);
    EXPECT_NE(image.pixelColor(101, 20), highlight);
    EXPECT_NE(image.pixelColor(49, 20), highlight);

    ruler.clearHighlight();
    EXPECT_NE(ruler.grab().toImage().pixelColor(75, 20), highlight);

    ruler.indicator(3.5);
    EXPECT_EQ(ruler.indicator(), 3.5);
}

class rulerControlImageTest : public ::testing::TestWithParam<quelt_test::controlImage_t>
{
};

TEST_P(rulerControlImageTest, matchesTheControlImage)
{
    EXPECT_TRUE(quelt_test::matchesControlImage(GetParam(), zorvcommon_qt_gui_test::controlImageDir()));
}

INSTANTIATE_TEST_SUITE_P(rulers, rulerControlImageTest,
                         ::testing::ValuesIn(zorvcommon_qt_gui_test::controlImages()),
                         quelt_test::controlImageName);
