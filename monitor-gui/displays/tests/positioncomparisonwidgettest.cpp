/*
 * Checks a polar plot that compares named positions, drawing for each name a marker and a line
 * from the centre to it. A position is a radius, as a fraction of the outer ring, and a bearing in
 * radians, clockwise from the top. The tests call addPosition(), removePosition() and clear(),
 * then search the graphics scene for the items that result. The name is the key: adding it again
 * updates its two items, and a redraw of the grid drops all names, so they have to be added again.
 */
#include "monitor-gui/displays/tests/graphprobe.h"
#include "testsupport/qstringprinter.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quelt_common_qt_gui;
using namespace quelt_display_test;

namespace
{

// The centre lines of the compared positions; the grid's spokes lie at z 1.
QList<QGraphicsLineItem *> centreLines(const QGraphicsScene *scene)
{
    // The cast gives null for items that are not lines, and the z value of 2 then leaves out the
    // spokes. Ascending order puts lines of equal z in the order they were added, which lets the
    // tests pair line i with name i.
    QList<QGraphicsLineItem *> lines;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder))
        if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item))
            if (line->zValue() == 2)
                lines.append(line);
    return lines;
}

// A position comparison of 500 x 300 inside a shown host.
class PositionComparisonWidget : public ::testing::Test
{
protected:
    // The end points expected below are worked out for a centre of (250, 150) and this radius.
    // With another radius they would all fail, so the test stops here instead.
    void SetUp() override { ASSERT_EQ(display->graphRadius(), 120.0); }

    QList<scatterPlotItem_t *> markers() const { return scatterMarkers(display->scene()); }
    QList<QGraphicsLineItem *> lines() const { return centreLines(display->scene()); }

    // This must be declared before display, which is initialised from it.
    shownDisplay_t<probeComparisonWidget_t> shown;
    probeComparisonWidget_t *display = shown.display;
};

TEST_F(PositionComparisonWidget, EachNameHasAMarkerAndALineInItsColour)
{
    display->addPosition(QStringLiteral("rover"), 0.5, M_PI / 2, Qt::red);
    display->addPosition(QStringLiteral("base"), 0.25, M_PI, Qt::blue);
    const QList<scatterPlotItem_t *> found = markers();
    const QList<QGraphicsLineItem *> foundLines = lines();
    ASSERT_EQ(found.size(), 2);
    ASSERT_EQ(foundLines.size(), 2);

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QColor colour = i == 0 ? QColor(Qt::red) : QColor(Qt::blue);
        // The end is x = 250 + r * 120 * sin(b) and y = 150 - r * 120 * cos(b). Radius 0.5 at a
        // quarter turn gives (310, 150), and 0.25 at half a turn points down to (250, 180).
        const QPointF end = i == 0 ? QPointF(310, 150) : QPointF(250, 180);
        EXPECT_EQ(found[i]->itemType(), scatterPlotItem_t::dot);
        EXPECT_EQ(found[i]->zValue(), 3);
        EXPECT_EQ(found[i]->penColor(), colour);
        EXPECT_EQ(found[i]->brushColor(), colour);
        // M_PI is rounded, so its sine and cosine are not exactly 0 or 1 and the end points need a
        // small tolerance.
        EXPECT_NEAR(found[i]->markerPos().x(), end.x(), 1e-9);
        EXPECT_NEAR(found[i]->markerPos().y(), end.y(), 1e-9);

        const QGraphicsLineItem *line = foundLines[i];
        // The line is not a child of its marker, so moving or deleting the marker does not take
        // the line along.
        EXPECT_EQ(line->parentItem(), nullptr);
        EXPECT_EQ(line->line().p1(), QPointF(250, 150));
        EXPECT_NEAR(line->line().p2().x(), end.x(), 1e-9);
        EXPECT_NEAR(line->line().p2().y(), end.y(), 1e-9);
        EXPECT_EQ(line->pen().color(), colour);
        EXPECT_EQ(line->pen().widthF(), 1.0);
        EXPECT_EQ(line->pen().capStyle(), Qt::RoundCap);
        EXPECT_EQ(line->pen().joinStyle(), Qt::BevelJoin);
    }
}

TEST_F(PositionComparisonWidget, AddingANameAgainMovesAndRecoloursItsMarkerAndLine)
{
    const QString name = QStringLiteral("rover");
    display->addPosition(name, 0.5, 0, Qt::red);
    // These pointers are compared after each update to prove that the same two items are reused,
    // not replaced by new ones.
    scatterPlotItem_t *marker = markers().value(0);
    QGraphicsLineItem *line = lines().value(0);

    // Crossing the outer ring turns the dot into an arrow in place, and back.
    struct caseRow_t {
        double radius;
        double bearing;
        QColor colour;
        scatterPlotItem_t::type_t type;
        QPointF end;
    };
    // Radius 1.0 already counts as outside. Beyond the ring the end is held on it: 1.7 to the
    // right ends at x = 370, not at 250 + 204 = 454. The last row comes back inside, so the arrow
    // has to become a dot again.
    const caseRow_t cases[] = {
        {0.5, M_PI / 2, Qt::green, scatterPlotItem_t::dot, {310, 150}},
        {1.0, 0, Qt::blue, scatterPlotItem_t::arrow, {250, 30}},
        {1.7, M_PI / 2, Qt::blue, scatterPlotItem_t::arrow, {370, 150}},
        {0.25, M_PI, Qt::red, scatterPlotItem_t::dot, {250, 180}},
    };
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(testing::Message() << row.radius << " at " << row.bearing);
        display->addPosition(name, row.radius, row.bearing, row.colour);
        ASSERT_EQ(markers().size(), 1);
        ASSERT_EQ(lines().size(), 1);
        EXPECT_EQ(markers()[0], marker);
        EXPECT_EQ(lines()[0], line);
        EXPECT_EQ(marker->itemType(), row.type);
        EXPECT_NEAR(marker->markerPos().x(), row.end.x(), 1e-9);
        EXPECT_NEAR(marker->markerPos().y(), row.end.y(), 1e-9);
        // The line ends at the dot, or at the arrow's base on the ring.
        EXPECT_NEAR(line->line().p2().x(), row.end.x(), 1e-9);
        EXPECT_NEAR(line->line().p2().y(), row.end.y(), 1e-9);
        EXPECT_EQ(marker->brushColor(), row.colour);
        EXPECT_EQ(line->pen().color(), row.colour);
    }
}

TEST_F(PositionComparisonWidget, RemovingANameRemovesOnlyItsItems)
{
    // The grid has its own items, so the tests count from here: each name adds two, a marker and a
    // line.
    const int gridItems = display->scene()->items().size();
    display->addPosition(QStringLiteral("a"), 0.5, 0, Qt::red);
    display->addPosition(QStringLiteral("b"), 0.5, 1, Qt::blue);

    display->removePosition(QStringLiteral("never added"));
    EXPECT_EQ(display->scene()->items().size(), gridItems + 4);

    display->removePosition(QStringLiteral("a"));
    ASSERT_EQ(markers().size(), 1);
    EXPECT_EQ(markers()[0]->brushColor(), QColor(Qt::blue));
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(lines()[0]->pen().color(), QColor(Qt::blue));

    // Removing the name a second time finds nothing, and the two items of "b" stay.
    display->removePosition(QStringLiteral("a"));
    EXPECT_EQ(display->scene()->items().size(), gridItems + 2);
}

TEST_F(PositionComparisonWidget, ClearRemovesEveryNameAndSetsTheFirstFlag)
{
    const int gridItems = display->scene()->items().size();
    // On an empty widget only the flag changes.
    display->setFirst(false);
    display->clear();
    EXPECT_TRUE(display->first());
    EXPECT_EQ(display->scene()->items().size(), gridItems);

    display->setFirst(false);
    display->addPosition(QStringLiteral("a"), 0.5, 0, Qt::red);
    EXPECT_FALSE(display->first()) << "adding leaves the flag alone";
    // Radius 2 makes this marker an arrow, so clear() has to remove both kinds.
    display->addPosition(QStringLiteral("b"), 2, 0, Qt::blue);
    display->clear();
    EXPECT_TRUE(display->first());
    EXPECT_TRUE(markers().isEmpty());
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(display->scene()->items().size(), gridItems);

    // A cleared name comes back as new.
    display->addPosition(QStringLiteral("a"), 0.5, 0, Qt::red);
    EXPECT_EQ(markers().size(), 1);
    EXPECT_EQ(lines().size(), 1);
}

TEST_F(PositionComparisonWidget, PositionsThatAreNotNumbersChangeNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    display->addPosition(QStringLiteral("a"), 0.5, 0, Qt::red);
    // The radius is bad for a name that exists, and on the next line the bearing is bad for a new
    // one. The first must neither move nor recolour "a", the second must not add "b".
    display->addPosition(QStringLiteral("a"), nan, 0, Qt::blue);
    display->addPosition(QStringLiteral("b"), 0.5, std::numeric_limits<double>::infinity(), Qt::blue);
    ASSERT_EQ(markers().size(), 1);
    EXPECT_EQ(markers()[0]->brushColor(), QColor(Qt::red));
    // Still the first position: 150 - 0.5 * 120 = 90.
    EXPECT_NEAR(markers()[0]->markerPos().y(), 90, 1e-9);
}

TEST_F(PositionComparisonWidget, ARedrawOfTheGridClearsTheNames)
{
    display->addPosition(QStringLiteral("a"), 0.5, 0, Qt::red);
    display->resize(400, 400);
    // The redraw may come later from the event loop, so this keeps processing events until the
    // markers are gone or the wait times out.
    QTRY_VERIFY(markers().isEmpty());
    EXPECT_TRUE(lines().isEmpty());

    // Added again, the line starts from the new centre.
    display->addPosition(QStringLiteral("a"), 0.5, 0, Qt::red);
    ASSERT_EQ(lines().size(), 1);
    // At 400 x 400 the centre is (200, 200) and the ring's radius 160, so half of it upwards ends
    // at y = 200 - 80 = 120.
    EXPECT_EQ(lines()[0]->line(), QLineF(200, 200, 200, 120));
}

TEST(PositionComparisonWidgetLifetime, AWidgetWithNamesIsDeletedCleanly)
{
    // Deleted by hand with a dot and an arrow still in the scene. Nothing is compared: the test
    // passes if the destructor gets through without a crash, such as one from deleting an item
    // twice.
    auto *display = new probeComparisonWidget_t;
    display->addPosition(QStringLiteral("a"), 0.5, 0, Qt::red);
    display->addPosition(QStringLiteral("b"), 1.5, 2, Qt::blue);
    delete display;
    SUCCEED();
}

} // namespace
