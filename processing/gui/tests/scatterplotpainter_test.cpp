/*
 * Checks what a scatter plot painter computes and draws once it has a configuration and, for
 * points, a column map followed by data lines. Some tests compare the plot area, scale, ring radii
 * and ring labels with fixed numbers; others look for colours in the rendered image, black for
 * rings and spokes, red for points. The pixel positions rest on a centre at (600, 400) and an
 * outer ring 320 pixels in radius, so a change to that layout moves the expected values in nearly
 * all tests.
 */
#include "processing/gui/graphcontext.h"
#include "processing/gui/scatterplotpainter.h"
#include "processing/gui/tests/paintertesthelpers.h"

#include "processing/core/outputtypes.h"
#include "processing/core/scatterplotconfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace corvel_test
{
namespace
{

using corvel::csvColumnMap_t;
using corvel::csvData_t;
using corvel::scatterPlotConfig_t;
using corvel::scatterPlotPainter_t;

scatterPlotConfig_t scatterConfig(double radius, double ringInterval)
{
    scatterPlotConfig_t config;
    config.radius = radius;
    config.ringInterval = ringInterval;
    // Red differs from the black lines and the white ground, so counting red pixels counts the
    // points drawn.
    config.color = QStringLiteral("#ff0000");
    return config;
}

// A point of the circle of `radius` pixels around the image centre, at an
// angle that no radial line passes.
QPointF onCircle(double radius)
{
    const double angle = 22.5 * M_PI / 180;
    // The sine is subtracted because image rows grow downwards: radius 64 gives about (659.1,
    // 375.5), up and right of the centre.
    return QPointF(600 + radius * std::cos(angle), 400 - radius * std::sin(angle));
}

TEST(ScatterPlotPainter, SquarePlotCentredInTheImage)
{
    const corvel::graphContext_t context;
    scatterPlotPainter_t painter;
    painter.init(&context, scatterConfig(5, 1));
    EXPECT_EQ(painter.plotArea(), QRectF(280, 80, 640, 640));
    EXPECT_EQ(painter.centre(), QPointF(600, 400));
    // Half the side of 640 pixels over a radius of 5 gives 64 pixels per unit, the factor the
    // drawing tests below rely on.
    EXPECT_DOUBLE_EQ(painter.scale(), 64);
}

TEST(ScatterPlotPainter, RingsEveryIntervalInsideTheRadius)
{
    struct ringCase_t {
        double radius, interval;
        std::vector<double> rings;
    };
    // Rings lie strictly inside the radius: interval 2 in radius 5 gives 2 and 4, and interval 5
    // gives none because its first ring would fall on the outer one. An interval or radius that
    // cannot give a sensible number of rings must yield an empty list.
    const ringCase_t cases[] = {
        {5, 1, {1, 2, 3, 4}}, {5, 2, {2, 4}},        {5, 0, {}},      {5, -1, {}},
        {5, 5, {}},           {5, std::nan(""), {}}, {5, 1e-300, {}}, // bounded, not endless
        {1e20, 1, {}},                                                // adding no longer changes the radius
        {0, 1, {}},                                                   // no scale
        {-5, 1, {}},
    };
    const corvel::graphContext_t context;
    for (const ringCase_t &c : cases) {
        scatterPlotPainter_t painter;
        painter.init(&context, scatterConfig(c.radius, c.interval));
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " interval " << c.interval);
        const QList<double> &rings = painter.ringRadii();
        ASSERT_EQ(size_t(rings.size()), c.rings.size());
        for (size_t i = 0; i < c.rings.size(); ++i)
            EXPECT_NEAR(rings[int(i)], c.rings[i], 1e-12);
    }
}

TEST(ScatterPlotPainter, DrawsTheRingsAtTheirRadii)
{
    const corvel::graphContext_t context;
    scatterPlotPainter_t withRings;
    withRings.init(&context, scatterConfig(5, 1));
    // Interval 0 leaves just the outer ring, so this painter shows that the black found at the
    // inner radii comes from the rings and not from something else drawn there.
    scatterPlotPainter_t outerOnly;
    outerOnly.init(&context, scatterConfig(5, 0));
    // Rings 1 to 4 at 64 pixels per unit.
    for (double r : {64.0, 128.0, 192.0, 256.0}) {
        EXPECT_TRUE(colorNear(withRings.image(), onCircle(r), Qt::black)) << r;
        EXPECT_FALSE(colorNear(outerOnly.image(), onCircle(r), Qt::black)) << r;
    }
    EXPECT_TRUE(colorNear(withRings.image(), onCircle(320), Qt::black));
    EXPECT_TRUE(colorNear(outerOnly.image(), onCircle(320), Qt::black));
    // Twenty pixels beyond the outer ring, searched with a wider reach, nothing black may appear.
    EXPECT_FALSE(colorNear(outerOnly.image(), onCircle(340), Qt::black, 2));
    // The spokes: straight down and straight right of the centre.
    EXPECT_TRUE(colorNear(outerOnly.image(), QPointF(600, 600), Qt::black));
    EXPECT_TRUE(colorNear(outerOnly.image(), QPointF(800, 400), Qt::black));
}

TEST(ScatterPlotPainter, NoUsableRadiusLeavesOnlyTheTitle)
{
    const corvel::graphContext_t context;
    for (double radius : {0.0, -5.0, std::nan(""), HUGE_VAL}) {
        scatterPlotPainter_t painter;
        painter.init(&context, scatterConfig(radius, 1));
        painter.setColumnMap(corvel::OutputTypePvt, csvColumnMap_t{{"Delta X", 1}, {"Delta Y", 2}});
        // Both offsets are zero, so a point that got through would land in the plot without
        // needing a scale. The white count covers the full 1200 by 800 image, so a single stray
        // pixel fails the test.
        painter.handleColumnData(corvel::OutputTypePvt, 1, csvData_t{{1, 0.0}, {2, 0.0}});
        EXPECT_EQ(pixelsOf(painter.image(), Qt::white), 1200 * 800) << radius;
    }
}

// The numbers of the ring labels drawn, in drawing order.
std::vector<std::string> labelTexts(const scatterPlotPainter_t &painter)
{
    std::vector<std::string> texts;
    // Six significant digits are just enough for the longest label expected, 2.21875, and whole
    // radii come out without a decimal point.
    for (const scatterPlotPainter_t::ringLabel_t &label : painter.ringLabels())
        texts.push_back(QString::number(label.radius, 'g', 6).toStdString());
    return texts;
}

TEST(ScatterPlotPainter, FewRingsAreAllLabelledRightOfTheirRings)
{
    const corvel::graphContext_t context;
    scatterPlotPainter_t painter;
    painter.init(&context, scatterConfig(5, 1));
    // The outer ring's label comes first, ahead of the inner ones from the centre outwards. That
    // order decides which label survives when two would meet.
    EXPECT_EQ(labelTexts(painter), (std::vector<std::string>{"5", "1", "2", "3", "4"}));
    // Half a label's width right of where its ring crosses the horizontal
    // through the centre, the baseline an ascent below that line.
    for (const scatterPlotPainter_t::ringLabel_t &label : painter.ringLabels()) {
        const double crossing = 600 + 64 * label.radius;
        EXPECT_NEAR(label.rect.left(), crossing + label.rect.width() / 2, 2) << label.radius;
        EXPECT_NEAR(label.rect.top(), 400, 2) << label.radius;
    }
}

// 73.5 m in rings every 0.75 m: 97 rings 3.3 pixels apart, their labels about
// 40 pixels wide. A label that would run into one already drawn (or come
// closer than a blank) is left out; the outer ring's stays, and every ring
// is drawn.
TEST(ScatterPlotPainter, RingLabelsThatWouldMeetADrawnOneAreLeftOut)
{
    // 73.5 / 0.75 is 98, and the 98th ring would be the outer one, hence 97. At 320 / 73.5 pixels
    // per metre, the labels 0.75 and 9.75 are 12 rings or about 39 pixels apart.
    const struct {
        double radius, interval;
        int rings;
        std::vector<std::string> firstLabels;
    } cases[] = {
        {73.5, 0.75, 97, {"73.5", "0.75", "9.75", "18.75"}},
        {10, 0.03125, 319, {"10", "0.03125", "2.21875"}},
        {2.5, 0.125, 19, {"2.5", "0.125", "0.625", "1.125"}},
        {1000, 999, 1, {"1000"}}, // the inner ring's label would lie on the outer one's
    };
    const corvel::graphContext_t context;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " interval " << c.interval);
        scatterPlotPainter_t painter;
        painter.init(&context, scatterConfig(c.radius, c.interval));
        ASSERT_EQ(painter.ringRadii().size(), c.rings);
        const std::vector<std::string> texts = labelTexts(painter);
        // The prefix taken below must not reach past the end of texts, so a short list has to stop
        // the test here.
        ASSERT_GE(texts.size(), c.firstLabels.size());
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + c.firstLabels.size()),
                  c.firstLabels);
        const QList<scatterPlotPainter_t::ringLabel_t> &labels = painter.ringLabels();
        const double blank = 4;
        for (int i = 0; i < labels.size(); ++i) {
            for (int j = i + 1; j < labels.size(); ++j) {
                // Widening one rectangle by the blank on both sides finds a neighbour that is too
                // close on either side, whichever of the two was drawn first.
                EXPECT_FALSE(labels[i].rect.adjusted(-blank, 0, blank, 0).intersects(labels[j].rect))
                    << labels[i].radius << " and " << labels[j].radius;
            }
        }
        const QImage image = painter.image();
        // With the variable set, each case saves its picture for viewing; the ring count keeps the
        // file names apart. The result of save() is not checked, so a failed write does not fail
        // the test.
        if (const char *folder = std::getenv("QUELT_TEST_IMAGE_DIR"))
            image.save(QStringLiteral("%1/rings-%2.png").arg(QString::fromLocal8Bit(folder)).arg(c.rings));
        // The assertion ends the test at the first missing ring instead of reporting up to 319 of
        // them.
        for (double r : painter.ringRadii())
            ASSERT_TRUE(colorNear(image, onCircle(painter.scale() * r), Qt::black)) << "ring " << r;
        EXPECT_TRUE(colorNear(image, onCircle(320), Qt::black));
    }
}

class ScatterPointTest : public ::testing::Test
{
protected:
    void SetUp() override { painter.init(&context, scatterConfig(5, 1)); }

    // Puts the offsets in columns 8 and 9. A test has to set a column map naming those columns
    // first, or the line draws nothing.
    void feed(double dx, double dy, const QString &type = corvel::OutputTypePvt)
    {
        painter.handleColumnData(type, 1, csvData_t{{8, dx}, {9, dy}});
    }

    // Declared before the painter, which is given its address in SetUp(), so it is destroyed after
    // the painter.
    const corvel::graphContext_t context;
    scatterPlotPainter_t painter;
};

TEST_F(ScatterPointTest, DrawsPointsUpToTheOuterRing)
{
    painter.setColumnMap(corvel::OutputTypePvt, csvColumnMap_t{{"Delta X", 8}, {"Delta Y", 9}});
    feed(3, 4);    // on the outer ring: drawn, east and north of the centre
    // The distance is the square root of 9 + 16.81, about 5.08, just over the radius of 5.
    feed(-3, 4.1); // just outside: dropped
    feed(-1, -0.5);
    EXPECT_EQ(painter.image().pixelColor(600 + 192, 400 - 256), QColor(Qt::red));
    EXPECT_FALSE(colorNear(painter.image(), QPointF(600 - 192, 400 - 262.4), Qt::red, 2));
    // Offsets of -1 and -0.5 become 64 pixels left and 32 down.
    EXPECT_EQ(painter.image().pixelColor(600 - 64, 400 + 32), QColor(Qt::red));
    // Each point is a single pixel, so the total also rules out a dropped point showing up
    // anywhere else.
    EXPECT_EQ(pixelsOf(painter.image(), Qt::red), 2);
}

TEST_F(ScatterPointTest, ReadsOnlyPvtLinesWithBothOffsets)
{
    painter.setColumnMap(corvel::OutputTypePvt, csvColumnMap_t{{"Delta Y", 9}}); // no "Delta X"
    feed(1, 1);
    painter.setColumnMap(corvel::OutputTypeQc, csvColumnMap_t{{"Delta X", 8}, {"Delta Y", 9}});
    feed(1, 1, corvel::OutputTypeQc);
    // A PVT line again: the map just given for the QC output must not stand in for the missing
    // "Delta X" of the PVT one.
    feed(2, 2);
    EXPECT_EQ(pixelsOf(painter.image(), Qt::red), 0);
    painter.setColumnMap(corvel::OutputTypePvt, csvColumnMap_t{{"Delta X", 8}, {"Delta Y", 9}});
    painter.handleColumnData(corvel::OutputTypePvt, 1, csvData_t{{8, 1.0}}); // one offset only
    EXPECT_EQ(pixelsOf(painter.image(), Qt::red), 0);
    // The same offsets as before now draw a point, which shows that the zero counts above came
    // from the missing column or offset and not from the values.
    feed(2, 2);
    EXPECT_EQ(pixelsOf(painter.image(), Qt::red), 1);
}

} // namespace
} // namespace corvel_test
