/*
 * Checks the scatter plot marker by what it asks the painter to draw, not by rendered pixels. Each
 * drawing test sets up an item on the stack, with no scene or view, paints it through one helper
 * onto a recording device, and compares the recorded shape, pen and brush with expected values.
 * The remaining tests read the item's state and bounding rectangle directly, since the rectangle
 * must cover what is painted.
 */
#include "monitor-gui/displays/tests/recordingpaintdevice.h"
#include "testsupport/qstringprinter.h"

#include "monitor-gui/displays/polar/gradients.h"
#include "monitor-gui/displays/polar/scatterplotitem.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace quelt_common_qt_gui;
using namespace quelt_display_test;

namespace
{

// Runs one paint pass and returns the recorded calls. The style option and widget are null, so
// paint() has to work without them. When transformAfter is given, it receives the painter's
// transform as paint() left it.
std::vector<paintCall_t> paintCalls(scatterPlotItem_t &item, QTransform *transformAfter = nullptr)
{
    recordingPaintDevice_t device;
    QPainter painter(&device);
    item.paint(&painter, nullptr, nullptr);
    // Read before end(): a painter that is no longer active has no transform of its own to report,
    // so a leftover rotation would go unnoticed.
    if (transformAfter)
        *transformAfter = painter.transform();
    painter.end();
    return device.calls();
}

TEST(ScatterPlotItem, StartsWhiteAtTheOrigin)
{
    scatterPlotItem_t item(scatterPlotItem_t::arrow);
    EXPECT_EQ(item.itemType(), scatterPlotItem_t::arrow);
    EXPECT_EQ(item.penColor(), QColor(Qt::white));
    EXPECT_EQ(item.brushColor(), QColor(Qt::white));
    EXPECT_EQ(item.markerPos(), QPointF(0, 0));
    EXPECT_EQ(item.angle(), 0.0);
    EXPECT_EQ(item.parentItem(), nullptr);
    EXPECT_EQ(item.scene(), nullptr);

    item.setItemType(scatterPlotItem_t::dot);
    EXPECT_EQ(item.itemType(), scatterPlotItem_t::dot);
}

// The bearing goes in as radians and comes back as degrees, so pi/2 reads as 90. The bounding
// rectangle keeps the fraction of the position: 100.5 - 4 = 96.5 and 40.25 - 4 = 36.25.
TEST(ScatterPlotItem, SetPosStoresSceneCoordinatesAndTheBearingInDegrees)
{
    scatterPlotItem_t item(scatterPlotItem_t::dot);
    item.setPos(100.5, 40.25, M_PI / 2);
    EXPECT_EQ(item.markerPos(), QPointF(100.5, 40.25));
    EXPECT_DOUBLE_EQ(item.angle(), 90.0);
    EXPECT_EQ(item.pos(), QPointF(0, 0)) << "the item itself stays at its parent's origin";
    EXPECT_EQ(item.boundingRect(), QRectF(96.5, 36.25, 8, 8));
}

TEST(ScatterPlotItem, ADotIsAnEightPixelCircleOnWholePixels)
{
    scatterPlotItem_t item(scatterPlotItem_t::dot);
    item.setPos(10.7, 20.2, 0);
    item.setPenColor(Qt::black);
    const std::vector<paintCall_t> calls = paintCalls(item);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, paintCall_t::Ellipse);
    // The fractions are dropped, not rounded: 10.7 and 20.2 give the centre (10, 20), and 4 pixels
    // less give the corner (6, 16). Rounding would put the left edge at 7.
    EXPECT_EQ(calls[0].rect, QRectF(6, 16, 8, 8));
    EXPECT_EQ(calls[0].pen.color(), QColor(Qt::black));
    EXPECT_EQ(calls[0].pen.widthF(), 1.0);
    EXPECT_EQ(calls[0].pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(calls[0].pen.joinStyle(), Qt::BevelJoin);
}

TEST(ScatterPlotItem, OnlyWhiteIsFilledFlat)
{
    struct caseRow_t {
        QColor brush;
        Qt::BrushStyle style;
    };
    // The near-white row, one step off in red, shows that the flat fill needs an exact match with
    // white.
    const caseRow_t cases[] = {
        {Qt::white, Qt::SolidPattern},
        {Qt::green, Qt::RadialGradientPattern},
        {QColor(254, 255, 255), Qt::RadialGradientPattern},
        {Qt::black, Qt::RadialGradientPattern},
    };
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.brush.name().toStdString());
        for (scatterPlotItem_t::type_t type : {scatterPlotItem_t::dot, scatterPlotItem_t::arrow}) {
            scatterPlotItem_t item(type);
            item.setBrushColor(row.brush);
            const std::vector<paintCall_t> calls = paintCalls(item);
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].brush.style(), row.style);
            if (row.style == Qt::SolidPattern) {
                EXPECT_EQ(calls[0].brush.color(), row.brush);
            } else {
                const QRadialGradient expected = satelliteInnerObject(row.brush);
                ASSERT_NE(calls[0].brush.gradient(), nullptr);
                // Only the colour stops are compared; the gradient's centre and radius are not
                // checked here.
                EXPECT_EQ(calls[0].brush.gradient()->stops(), expected.stops());
            }
        }
    }
}

TEST(ScatterPlotItem, TheArrowPointsAlongTheBearingFromItsBase)
{
    struct caseRow_t {
        double bearing;
        QPointF tip; // relative to the base centre
    };
    // The tip lies 10 pixels from the base, so at 45 degrees each axis gets about 7.07. Bearing 0
    // points up, which is negative y on screen, and angles grow clockwise.
    const double s = 10 / std::sqrt(2.0);
    const caseRow_t cases[] = {
        {0, {0, -10}},   {M_PI / 4, {s, -s}},      {M_PI / 2, {10, 0}},
        {M_PI, {0, 10}}, {3 * M_PI / 2, {-10, 0}}, {-M_PI / 2, {-10, 0}},
    };
    const QPointF base(200, 120);
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.bearing);
        scatterPlotItem_t item(scatterPlotItem_t::arrow);
        item.setPos(base.x(), base.y(), row.bearing);
        QTransform after;
        const std::vector<paintCall_t> calls = paintCalls(item, &after);
        EXPECT_TRUE(after.isIdentity()) << "the painter is left as it was found";
        ASSERT_EQ(calls.size(), 1u);
        ASSERT_EQ(calls[0].kind, paintCall_t::Polygon);
        const QPolygonF &arrow = calls[0].polygon;
        ASSERT_EQ(arrow.size(), 3);
        // Point 0 is the tip, and points 1 and 2 are the base corners. The tolerance absorbs
        // rounding in the trigonometry.
        EXPECT_NEAR(arrow[0].x(), base.x() + row.tip.x(), 1e-9);
        EXPECT_NEAR(arrow[0].y(), base.y() + row.tip.y(), 1e-9);
        // The base corners lie 3 pixels either side of the position.
        const QPointF baseCentre = (arrow[1] + arrow[2]) / 2;
        EXPECT_NEAR(baseCentre.x(), base.x(), 1e-9);
        EXPECT_NEAR(baseCentre.y(), base.y(), 1e-9);
        EXPECT_NEAR(QLineF(arrow[1], arrow[2]).length(), 6.0, 1e-9);
        // Drawn wholly inside the item's bounding rectangle, so the view
        // repaints all of it.
        EXPECT_TRUE(item.boundingRect().contains(arrow.boundingRect())) << arrow.boundingRect().x();
    }
}

TEST(ScatterPlotItem, TheBoundingRectangleFollowsTheType)
{
    scatterPlotItem_t item(scatterPlotItem_t::dot);
    item.setPos(50, 50, 0);
    const QRectF dotRect = item.boundingRect();
    item.setItemType(scatterPlotItem_t::arrow);
    EXPECT_TRUE(item.boundingRect().contains(dotRect));
    // The tip of an upright arrow is at y = 40, so this point requires half a pixel of room beyond
    // it. The dot's rectangle ends at 46.
    EXPECT_TRUE(item.boundingRect().contains(QPointF(50, 39.5)));
    item.setItemType(scatterPlotItem_t::dot);
    EXPECT_EQ(item.boundingRect(), dotRect);
}

} // namespace
