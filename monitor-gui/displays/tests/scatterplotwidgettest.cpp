/*
 * Checks the scatter plot by reading marker items back from its scene instead of comparing pixels.
 * The fixture tests get a fresh widget in a shown host, feed it positions through addPosition(),
 * thin the trail with clearPoints() or purgePoints(), and then take a new list from markers().
 * That list runs oldest first, and several checks depend on this order. The last test owns its
 * widget, so that it can destroy it while markers are still in the scene.
 */
#include "monitor-gui/displays/tests/graphprobe.h"
#include "monitor-gui/displays/tests/recordingpaintdevice.h"
#include "testsupport/qstringprinter.h"

#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quelt_common_qt_gui;
using namespace quelt_display_test;

namespace
{

// A scatter plot of 500 x 300 inside a shown host.
class ScatterPlotWidget : public ::testing::Test
{
protected:
    // The expected pixels below are worked out from this radius, so a failure here stops the test
    // before its body runs.
    void SetUp() override { ASSERT_EQ(display->graphRadius(), 120.0); }

    QList<scatterPlotItem_t *> markers() const { return scatterMarkers(display->scene()); }

    shownDisplay_t<probeScatterWidget_t> shown;
    // Must stay below shown, because members are initialised in the order they are declared.
    probeScatterWidget_t *display = shown.display;
};

TEST_F(ScatterPlotWidget, PlacesPositionsByRadiusAndBearing)
{
    struct caseRow_t {
        double radius;
        double bearing;
        scatterPlotItem_t::type_t type;
        QPointF position;
    };
    // With the centre at (250, 150), x is 250 + 120 * radius * sin(bearing) and y is 150 - 120 *
    // radius * cos(bearing). So 0.5 at a quarter turn gives (310, 150), and 2.5 at three quarters
    // is held at radius 1 and gives (130, 150).
    const caseRow_t cases[] = {
        {0.5, M_PI / 2, scatterPlotItem_t::dot, {310, 150}},
        {0, 0, scatterPlotItem_t::dot, {250, 150}},
        {0.25, M_PI, scatterPlotItem_t::dot, {250, 180}},
        {0.999, 0, scatterPlotItem_t::dot, {250, 150 - 119.88}},
        // At the range and beyond: an arrow on the outer ring.
        {1.0, 0, scatterPlotItem_t::arrow, {250, 30}},
        {2.5, 3 * M_PI / 2, scatterPlotItem_t::arrow, {130, 150}},
        {40, M_PI, scatterPlotItem_t::arrow, {250, 270}},
    };
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(testing::Message() << row.radius << " at " << row.bearing);
        // Leaves one marker per row, so found[0] belongs to the row under test.
        display->clearPoints();
        display->addPosition(row.radius, row.bearing);
        const QList<scatterPlotItem_t *> found = markers();
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0]->itemType(), row.type);
        EXPECT_NEAR(found[0]->markerPos().x(), row.position.x(), 1e-9);
        EXPECT_NEAR(found[0]->markerPos().y(), row.position.y(), 1e-9);
        EXPECT_DOUBLE_EQ(found[0]->angle(), row.bearing * 180 / M_PI);
    }
}

TEST_F(ScatterPlotWidget, OnlyTheNewestPositionIsDrawnInTheDrawColour)
{
    display->setDrawColor(Qt::magenta);
    display->addPosition(0.1, 0);
    QList<scatterPlotItem_t *> found = markers();
    ASSERT_EQ(found.size(), 1);
    scatterPlotItem_t *first = found[0];
    EXPECT_EQ(first->zValue(), 5);
    EXPECT_EQ(first->penColor(), QColor(Qt::black));
    EXPECT_EQ(first->brushColor(), QColor(Qt::magenta));

    display->addPosition(0.2, 0);
    display->addPosition(0.3, 0);
    found = markers();
    ASSERT_EQ(found.size(), 3);
    // The same item is restyled when it stops being the newest, not replaced by another.
    EXPECT_EQ(found[0], first) << "oldest first";
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i]->zValue(), 4);
        EXPECT_EQ(found[i]->penColor(), QColor(Qt::white));
        EXPECT_EQ(found[i]->brushColor(), QColor(Qt::white));
    }
    EXPECT_EQ(found[2]->zValue(), 5);
    EXPECT_EQ(found[2]->penColor(), QColor(Qt::black));
    EXPECT_EQ(found[2]->brushColor(), QColor(Qt::magenta));
    EXPECT_NEAR(found[2]->markerPos().y(), 150 - 36, 1e-9);
    // All in one group above the grid.
    ASSERT_NE(found[0]->parentItem(), nullptr);
    // The markers' 4 and 5 order them inside the group; this 5 places the whole group in the
    // scene.
    EXPECT_EQ(found[0]->parentItem()->zValue(), 5);
    EXPECT_EQ(found[2]->parentItem(), found[0]->parentItem());
}

TEST_F(ScatterPlotWidget, AWhiteDrawColourGivesASolidDotWithABlackOutline)
{
    display->setDrawColor(Qt::white);
    display->addPosition(0.5, 1);
    const QList<scatterPlotItem_t *> found = markers();
    ASSERT_EQ(found.size(), 1);
    recordingPaintDevice_t device;
    QPainter painter(&device);
    found[0]->paint(&painter, nullptr, nullptr);
    painter.end();
    // Fill and outline must come from a single draw call, as both are read from calls()[0].
    ASSERT_EQ(device.calls().size(), 1u);
    EXPECT_EQ(device.calls()[0].brush.style(), Qt::SolidPattern);
    EXPECT_EQ(device.calls()[0].brush.color(), QColor(Qt::white));
    EXPECT_EQ(device.calls()[0].pen.color(), QColor(Qt::black));
}

TEST_F(ScatterPlotWidget, TheFirstFlagTellsWhetherAPositionWasAdded)
{
    EXPECT_TRUE(display->first());
    display->addPosition(0.5, 0);
    EXPECT_FALSE(display->first());
    display->clearPoints();
    EXPECT_TRUE(display->first());
    EXPECT_TRUE(markers().isEmpty());
    display->addPosition(0.5, 0);
    EXPECT_FALSE(display->first());
    EXPECT_EQ(markers().size(), 1);
}

TEST_F(ScatterPlotWidget, PurgingRemovesTheOldestFirst)
{
    struct caseRow_t {
        int count;
        int remaining;
    };
    // Counts of zero or less remove nothing, and counts above the three markers empty the trail.
    const caseRow_t cases[] = {{0, 3}, {-2, 3}, {1, 2}, {2, 1}, {3, 0}, {10, 0}};
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.count);
        display->clearPoints();
        for (double radius : {0.1, 0.2, 0.3})
            display->addPosition(radius, 0);
        const QList<scatterPlotItem_t *> before = markers();
        display->purgePoints(row.count);
        const QList<scatterPlotItem_t *> after = markers();
        ASSERT_EQ(after.size(), row.remaining);
        // Compares addresses, so before may hold markers already removed; they must not be
        // dereferenced. A count of 1 leaves 2, and mid(1) drops the oldest.
        EXPECT_EQ(after, before.mid(3 - row.remaining)) << "the newest ones stay";
    }

    display->clearPoints();
    display->purgePoints(5);
    EXPECT_TRUE(markers().isEmpty());
    // The trail goes on after a purge that emptied it.
    display->addPosition(0.5, 0);
    display->addPosition(0.6, 0);
    ASSERT_EQ(markers().size(), 2);
    EXPECT_EQ(markers()[0]->brushColor(), QColor(Qt::white));
}

TEST_F(ScatterPlotWidget, PositionsThatAreNotNumbersAreIgnored)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    display->addPosition(0.5, 0);
    // An infinite radius is dropped, not pinned to the outer ring like a large finite one.
    const std::pair<double, double> cases[] = {{nan, 0}, {0.5, nan}, {inf, 0}, {0.5, -inf}};
    for (const auto &row : cases)
        display->addPosition(row.first, row.second);
    ASSERT_EQ(markers().size(), 1);
    EXPECT_EQ(markers()[0]->zValue(), 5) << "the newest stays the newest";
}

TEST_F(ScatterPlotWidget, ARedrawOfTheGridKeepsTheTrail)
{
    display->addPosition(0.5, 0);
    display->addPosition(1.5, 1);
    display->resize(400, 400);
    // The grid's redraw sets the first flag again.
    QTRY_VERIFY(display->first());
    // Counted after the wait: the flag was false after the two positions, so its return to true
    // shows that the redraw has run.
    EXPECT_EQ(markers().size(), 2);
}

TEST(ScatterPlotWidgetLifetime, AWidgetWithMarkersIsDeletedCleanly)
{
    auto *display = new probeScatterWidget_t;
    display->resize(200, 200);
    display->show();
    // Radii run from 0 to 1.9, so dots and arrows are both present when the widget goes.
    for (int i = 0; i < 20; ++i)
        display->addPosition(0.1 * i, 0.3 * i);
    display->purgePoints(3);
    delete display;
    SUCCEED();
}

} // namespace
