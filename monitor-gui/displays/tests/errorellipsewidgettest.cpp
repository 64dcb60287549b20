/*
 * Checks how error ellipses are scaled, turned, coloured, rejected and removed on a polar display.
 * The tests add ellipses through addEllipse() and read the resulting items back from the scene,
 * where a z value of 5 tells them from the grid. The expected pixels rest on one geometry, centre
 * (250, 150) and graph radius 120, so a semi-axis a at range r is 120 * a / r pixels long.
 */
#include "monitor-gui/displays/tests/graphprobe.h"
#include "testsupport/qstringprinter.h"

#include <QGraphicsScene>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quelt_common_qt_gui;
using namespace quelt_display_test;

namespace
{

// The ellipses drawn over the grid, in the order they were added.
QList<QGraphicsEllipseItem *> ellipsesOf(const QGraphicsScene *scene)
{
    // Items of equal z value under the same parent stack in the order they were added, so walking
    // the scene in ascending order gives that order.
    QList<QGraphicsEllipseItem *> ellipses;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder))
        if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item))
            if (ellipse->zValue() == 5)
                ellipses.append(ellipse);
    return ellipses;
}

// An ellipse display of 500 x 300 (graph radius 120) inside a shown host.
class ErrorEllipseWidget : public ::testing::Test
{
protected:
    // The pixel values in the tests are derived from this radius. A fatal failure here keeps the
    // test body from running, so a changed layout shows up once and not as many odd mismatches.
    void SetUp() override { ASSERT_EQ(display->graphRadius(), 120.0); }

    // Must stay declared before display, whose initialiser reads shown.display.
    shownDisplay_t<probeEllipseWidget_t> shown;
    probeEllipseWidget_t *display = shown.display;
};

TEST_F(ErrorEllipseWidget, TheRangeReachesTheOuterRing)
{
    // The arguments are orientation in degrees, semi-major axis, semi-minor axis and the range
    // that the outer ring stands for.
    display->addEllipse(0, 5, 2.5, 10, Qt::red);
    const QList<QGraphicsEllipseItem *> ellipses = ellipsesOf(display->scene());
    ASSERT_EQ(ellipses.size(), 1);
    QGraphicsEllipseItem *ellipse = ellipses.front();
    // 12 pixels a unit: semi-minor 30 across, semi-major 60 north-south.
    EXPECT_EQ(ellipse->rect(), QRectF(220, 90, 60, 120));
    EXPECT_EQ(ellipse->pen().color(), QColor(Qt::red));
    EXPECT_EQ(ellipse->pen().width(), 2);
    EXPECT_EQ(ellipse->pen().capStyle(), Qt::RoundCap);
    EXPECT_EQ(ellipse->pen().joinStyle(), Qt::BevelJoin);
    EXPECT_EQ(ellipse->brush().style(), Qt::NoBrush);
}

TEST_F(ErrorEllipseWidget, TheOrientationTurnsTheMajorAxisClockwiseFromNorth)
{
    struct caseRow_t {
        double orientation;
        QPointF majorEnd; // where the northern end of the major axis lands
    };
    // At 45 degrees the tip moves 60 / sqrt(2) = 42.43 pixels both east and north, to about
    // (292.43, 107.57). Scene y grows downwards, so north is subtracted.
    const double s = 60 / std::sqrt(2.0);
    const caseRow_t cases[] = {
        {0, {250, 90}},
        {90, {310, 150}},
        {45, {250 + s, 150 - s}},
        {-30, {250 - 30, 150 - 60 * std::cos(M_PI / 6)}},
    };
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.orientation);
        // Ellipses add up until cleared; without this the second row would find two.
        display->clear();
        display->addEllipse(row.orientation, 5, 2.5, 10, Qt::blue);
        const QList<QGraphicsEllipseItem *> ellipses = ellipsesOf(display->scene());
        ASSERT_EQ(ellipses.size(), 1);
        // The item's rect stays upright in its own coordinates, so (250, 90) is the northern tip
        // before the turn, and mapToScene() applies the rotation.
        const QPointF end = ellipses.front()->mapToScene(250, 90);
        EXPECT_NEAR(end.x(), row.majorEnd.x(), 1e-9);
        EXPECT_NEAR(end.y(), row.majorEnd.y(), 1e-9);
        // The centre stays on the graph centre.
        const QPointF centre = ellipses.front()->mapToScene(250, 150);
        EXPECT_NEAR(centre.x(), 250, 1e-9);
        EXPECT_NEAR(centre.y(), 150, 1e-9);
    }
}

TEST_F(ErrorEllipseWidget, EqualAxesDrawACircleWhateverTheOrientation)
{
    display->addEllipse(33, 4, 4, 8, Qt::green);
    const QList<QGraphicsEllipseItem *> ellipses = ellipsesOf(display->scene());
    ASSERT_EQ(ellipses.size(), 1);
    // rect() does not show a rotation, so the outline is measured after mapping to the scene. The
    // tolerance leaves room for an outline built from curves.
    const QRectF bounds = ellipses.front()->mapToScene(ellipses.front()->shape()).boundingRect();
    EXPECT_EQ(ellipses.front()->rect(), QRectF(190, 90, 120, 120));
    EXPECT_NEAR(bounds.width(), bounds.height(), 0.5);
    EXPECT_NEAR(bounds.center().x(), 250, 0.5);
    EXPECT_NEAR(bounds.center().y(), 150, 0.5);
}

TEST_F(ErrorEllipseWidget, BadEllipsesAreIgnored)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct caseRow_t {
        const char *what;
        double orientation, semiMajor, semiMinor, range;
    };
    // The rows need separate checks. The axes -1 and -2 are in the right order, so only their sign
    // gives them away, and an infinite semi-major axis is also above the semi-minor one. NaN makes
    // ordered comparisons false, so a test such as "minor > major" would let it through.
    const caseRow_t cases[] = {
        {"semi-minor above semi-major", 0, 1, 2, 10},
        {"zero range", 0, 2, 1, 0},
        {"negative range", 0, 2, 1, -5},
        {"negative axes", 0, -1, -2, 10},
        {"NaN range", 0, 2, 1, nan},
        {"NaN axis", 0, nan, 1, 10},
        {"infinite axis", 0, inf, 1, 10},
        {"NaN orientation", nan, 2, 1, 10},
    };
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.what);
        display->addEllipse(row.orientation, row.semiMajor, row.semiMinor, row.range, Qt::red);
        EXPECT_TRUE(ellipsesOf(display->scene()).isEmpty());
    }
}

TEST_F(ErrorEllipseWidget, EllipsesKeepTheirOwnColoursUntilCleared)
{
    display->addEllipse(0, 5, 2.5, 10, Qt::red);
    display->addEllipse(30, 8, 3, 10, Qt::blue);
    const QList<QGraphicsEllipseItem *> ellipses = ellipsesOf(display->scene());
    ASSERT_EQ(ellipses.size(), 2);
    EXPECT_EQ(ellipses[0]->pen().color(), QColor(Qt::red));
    EXPECT_EQ(ellipses[1]->pen().color(), QColor(Qt::blue));

    display->clear();
    EXPECT_TRUE(ellipsesOf(display->scene()).isEmpty());
    EXPECT_EQ(gridRings(display->scene()).size(), 4) << "the grid stays";
}

TEST_F(ErrorEllipseWidget, ARedrawRemovesEveryEllipse)
{
    display->addEllipse(0, 5, 2.5, 10, Qt::red);
    display->addEllipse(10, 6, 2.5, 10, Qt::blue);
    display->resize(400, 400);
    ASSERT_EQ(ellipsesOf(display->scene()).size(), 2) << "removed only by the next redraw";
    // The resize only requests the redraw, which comes later from the event loop; QTRY_VERIFY
    // keeps that loop running until the ellipses are gone.
    QTRY_VERIFY(ellipsesOf(display->scene()).isEmpty());

    // Added again, the next one uses the new geometry: radius 160 at 400 x 400.
    display->addEllipse(0, 5, 2.5, 10, Qt::red);
    // Now 160 / 10 = 16 pixels a unit around centre (200, 200): 40 to each side and 80 up and
    // down.
    ASSERT_EQ(ellipsesOf(display->scene()).size(), 1);
    EXPECT_EQ(ellipsesOf(display->scene()).front()->rect(), QRectF(160, 120, 80, 160));
}

TEST(ErrorEllipseWidgetLifetime, ADisplayWithEllipsesAndGridIsDeletedCleanly)
{
    // The display and its base both delete items of one scene: a double
    // delete would end the test here.
    auto *display = new probeEllipseWidget_t;
    display->addEllipse(0, 5, 2.5, 10, Qt::red);
    delete display;
    SUCCEED();
}

} // namespace
