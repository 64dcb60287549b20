/*
 * Checks the tape display, a strip of degree ticks and labels that slides under two fixed needles,
 * through the items in its scene. tapeItems_t sorts those items into background, ticks, labels and
 * needles, whose geometry and colours the tests compare. A heading change on a drawn tape moves
 * the two groups, whereas a resize or a new grid or text colour leads to a later redraw that makes
 * ticks and labels anew, so a snapshot must be taken again after it. At 25 pixels a degree, a 500
 * pixel tape shows 20 degrees.
 */
#include "monitor-gui/displays/tests/graphprobe.h"
#include "testsupport/qstringprinter.h"

#include "monitor-gui/displays/polar/gradients.h"

#include <QGraphicsItemGroup>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace quelt_common_qt_gui;
using namespace quelt_display_test;

namespace
{

// Headings are passed as float radians, so positions that follow from them are compared with a
// tolerance of 1e-3.
const float Degree = float(M_PI / 180.0);

// The tape's items as its scene holds them.
struct tapeItems_t {
    QGraphicsRectItem *background = nullptr;
    QGraphicsItemGroup *ticks = nullptr;
    QGraphicsItemGroup *labels = nullptr;
    QList<QGraphicsPolygonItem *> needles; // top first

    // Sorts by item type. The scene's list also holds the groups' children, which match none of
    // the casts and are passed over. The two groups are told apart by their z value, 1 for the
    // ticks.
    explicit tapeItems_t(const QGraphicsScene *scene)
    {
        for (QGraphicsItem *item : scene->items()) {
            if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(item))
                background = rect;
            else if (auto *group = qgraphicsitem_cast<QGraphicsItemGroup *>(item))
                (group->zValue() == 1 ? ticks : labels) = group;
            else if (auto *needle = qgraphicsitem_cast<QGraphicsPolygonItem *>(item))
                needles.append(needle);
        }
        // Both needles share a z value, so the scene's order does not tell which is the upper one.
        std::sort(needles.begin(), needles.end(), [](QGraphicsPolygonItem *a, QGraphicsPolygonItem *b) {
            return a->polygon().boundingRect().top() < b->polygon().boundingRect().top();
        });
    }

    // Sorted by x inside the group, so index i is the tick i degrees from the group's left end.
    QList<QGraphicsLineItem *> tickLines() const
    {
        QList<QGraphicsLineItem *> lines;
        for (QGraphicsItem *child : ticks->childItems())
            lines.append(qgraphicsitem_cast<QGraphicsLineItem *>(child));
        std::sort(lines.begin(), lines.end(),
                  [](QGraphicsLineItem *a, QGraphicsLineItem *b) { return a->line().x1() < b->line().x1(); });
        return lines;
    }

    QList<QGraphicsSimpleTextItem *> labelItems() const
    {
        QList<QGraphicsSimpleTextItem *> items;
        for (QGraphicsItem *child : labels->childItems())
            items.append(qgraphicsitem_cast<QGraphicsSimpleTextItem *>(child));
        std::sort(items.begin(), items.end(),
                  [](QGraphicsSimpleTextItem *a, QGraphicsSimpleTextItem *b) { return a->x() < b->x(); });
        return items;
    }
};

// Maps through the group, so its shift is included.
double sceneCentreX(const QGraphicsItem *item)
{
    return item->mapToScene(item->boundingRect().center()).x();
}

// The scene x of the centre of the labels with the text, left to right.
QList<double> labelCentres(const tapeItems_t &items, const QString &text)
{
    QList<double> centres;
    for (QGraphicsSimpleTextItem *label : items.labelItems())
        if (label->text() == text)
            centres.append(sceneCentreX(label));
    return centres;
}

// Whether a label with the text is centred on the scene x.
bool labelAt(const tapeItems_t &items, const char *text, double x)
{
    const QList<double> centres = labelCentres(items, QString::fromLatin1(text));
    return std::any_of(centres.begin(), centres.end(),
                       [x](double centre) { return std::abs(centre - x) < 1e-3; });
}

// A tape of 500 x 300 inside a shown host: drawn as soon as it shows.
class TapeDisplayWidget : public ::testing::Test
{
protected:
    tapeItems_t items() const { return tapeItems_t(display->scene()); }

    void waitForRedrawTicks() { ASSERT_TRUE(quelt_display_test::waitForRedrawTicks(display)); }

    shownDisplay_t<probeTapeWidget_t> shown;
    probeTapeWidget_t *display = shown.display;
};

TEST_F(TapeDisplayWidget, DrawsTicksForAScreenAndLabelsForATurnAndAScreen)
{
    const tapeItems_t tape = items();
    ASSERT_NE(tape.background, nullptr);
    ASSERT_NE(tape.ticks, nullptr);
    ASSERT_NE(tape.labels, nullptr);
    EXPECT_EQ(tape.background->rect(), QRectF(0, 0, 500, 300));
    EXPECT_EQ(tape.background->zValue(), 0);
    EXPECT_EQ(tape.labels->zValue(), 2);

    const QList<QGraphicsLineItem *> ticks = tape.tickLines();
    // 500 pixels hold 20 degrees; 10 spare ones let the group shift left by up to a label step and
    // still cover the screen.
    ASSERT_EQ(ticks.size(), 30);
    for (int i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(i);
        // Longest with a label every 10 degrees, middle every 5.
        const double length = i % 10 == 0 ? 200 : i % 5 == 0 ? 0.67 * 200 : 0.33 * 200;
        const int width = i % 10 == 0 ? 3 : i % 5 == 0 ? 2 : 1;
        EXPECT_EQ(ticks[i]->line().p1(), QPointF(25 * i, 300));
        EXPECT_NEAR(ticks[i]->line().p2().y(), 300 - length, 1e-9);
        EXPECT_EQ(ticks[i]->line().p2().x(), 25 * i);
        EXPECT_EQ(ticks[i]->pen().width(), width);
        EXPECT_EQ(ticks[i]->pen().capStyle(), Qt::FlatCap);
        EXPECT_EQ(ticks[i]->pen().color(), display->gridColor());
        EXPECT_EQ(ticks[i]->zValue(), 1);
    }

    const QList<QGraphicsSimpleTextItem *> labels = tape.labelItems();
    // 36 labels make up the turn and two more, 0 and 10 again, fill the screen past its end: the
    // last sits at 250 * 37 = 9250.
    ASSERT_EQ(labels.size(), 38);
    for (int i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels[i]->text(), QString::number(10 * i % 360));
        EXPECT_NEAR(labels[i]->x() + labels[i]->boundingRect().width() / 2, 250 * i, 1e-9);
        EXPECT_EQ(labels[i]->y(), 25);
        EXPECT_EQ(labels[i]->font().pointSize(), 25);
        EXPECT_EQ(labels[i]->brush().color(), display->textColor());
    }
}

TEST_F(TapeDisplayWidget, TheNeedlesPointIntoTheTapeAtItsCentre)
{
    const tapeItems_t tape = items();
    ASSERT_EQ(tape.needles.size(), 2);
    // The tips reach 75 pixels in from either edge, and the bases lie 5 pixels outside. The
    // polygons compare point by point, so the tip has to stay the first vertex.
    EXPECT_EQ(tape.needles[0]->polygon(), QPolygonF({QPointF(250, 75), QPointF(265, -5), QPointF(235, -5)}));
    EXPECT_EQ(tape.needles[1]->polygon(),
              QPolygonF({QPointF(250, 225), QPointF(265, 305), QPointF(235, 305)}));
    for (QGraphicsPolygonItem *needle : tape.needles) {
        EXPECT_EQ(needle->zValue(), 3);
        EXPECT_EQ(needle->pen().color(), display->drawColor());
        EXPECT_EQ(needle->pen().widthF(), 1.0);
        EXPECT_EQ(needle->brush().color(), display->drawColor());
        EXPECT_EQ(needle->brush().style(), Qt::SolidPattern);
    }
}

TEST_F(TapeDisplayWidget, TheHeadingStandsUnderTheNeedles)
{
    struct caseRow_t {
        const char *what;
        float heading;
        const char *centreLabel; // the label under the needles
        double labelGroupX;
        double tickGroupX;
    };
    // The left edge shows heading - 10 degrees, taken within a turn. For 5 degrees that is 355, so
    // the labels shift by -25 * 355; the ticks repeat every 10 degrees and need just the remainder
    // 5, which gives -125.
    const caseRow_t cases[] = {
        {"north", 0.0f, "0", -25 * 350, 0},
        {"5 degrees", 5 * Degree, nullptr, -25 * 355, -125},
        {"east", float(M_PI / 2), "90", -25 * 80, 0},
        {"355 degrees", 355 * Degree, nullptr, -25 * 345, -125},
        {"a whole turn", float(2 * M_PI), "0", -25 * 350, 0},
    };
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.what);
        display->setHeading(row.heading);
        // A whole turn is kept as given and not folded to 0.
        EXPECT_EQ(display->heading(), row.heading);
        const tapeItems_t tape = items();
        EXPECT_NEAR(tape.labels->x(), row.labelGroupX, 1e-3);
        EXPECT_NEAR(tape.ticks->x(), row.tickGroupX, 1e-3);
        if (row.centreLabel) {
            EXPECT_TRUE(labelAt(tape, row.centreLabel, 250));
        }
    }
}

TEST_F(TapeDisplayWidget, LabelsWrapFrom350To0)
{
    display->setHeading(0.0f);
    tapeItems_t tape = items();
    EXPECT_TRUE(labelAt(tape, "0", 250));
    // The label strip carries 0 and 10 twice but 350 once. It sits at 250 * 35 = 8750, and the
    // shift of -8750 for north brings it to the left edge.
    EXPECT_EQ(labelCentres(tape, QStringLiteral("350")).size(), 1);
    EXPECT_TRUE(labelAt(tape, "350", 0));
    EXPECT_TRUE(labelAt(tape, "340", -250));

    display->setHeading(355 * Degree);
    tape = items();
    // The shift is now -25 * 345 = -8625, so the second 0 at 9000 lands on 375.
    EXPECT_TRUE(labelAt(tape, "0", 375));
    EXPECT_TRUE(labelAt(tape, "350", 125));
}

TEST_F(TapeDisplayWidget, AtFiveDegreesAMiddleTickStandsUnderTheNeedles)
{
    display->setHeading(5 * Degree);
    // The snapshot is a temporary, but the ticks belong to the scene and outlive it.
    const QList<QGraphicsLineItem *> ticks = items().tickLines();
    struct caseRow_t {
        double sceneX;
        int width;
    };
    // 5 degrees under the needles, 0 and 10 degrees 125 pixels either side.
    const caseRow_t cases[] = {{250, 2}, {125, 3}, {375, 3}, {150, 1}};
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.sceneX);
        const auto at = std::find_if(ticks.begin(), ticks.end(), [&](QGraphicsLineItem *tick) {
            return std::abs(tick->mapToScene(tick->line().p1()).x() - row.sceneX) < 1e-3;
        });
        ASSERT_NE(at, ticks.end());
        EXPECT_EQ((*at)->pen().width(), row.width);
    }
}

TEST_F(TapeDisplayWidget, HeadingsOutsideATurnAreIgnored)
{
    display->setHeading(30 * Degree);
    const double labelX = items().labels->x();
    const double tickX = items().ticks->x();
    // 2 pi as a float is still accepted as a whole turn; nextafter() gives the first float above
    // it. Not-a-number fails every ordered comparison, so a range check has to ask whether the
    // heading is inside, not whether it is outside.
    const float cases[] = {-0.001f,
                           -Degree,
                           std::nextafter(float(2 * M_PI), 10.0f),
                           7.0f,
                           1000.0f,
                           std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity()};
    for (float heading : cases) {
        SCOPED_TRACE(heading);
        display->setHeading(heading);
        EXPECT_EQ(display->heading(), 30 * Degree);
        EXPECT_EQ(items().labels->x(), labelX);
        EXPECT_EQ(items().ticks->x(), tickX);
    }
}

TEST_F(TapeDisplayWidget, HeadingUpdatesOnlyMoveTheGroups)
{
    const int itemCount = display->scene()->items().size();
    // The left edge passes from 359 to 0 degrees at a heading of 10, so the labels jump back by a
    // turn three times in this loop, around steps 10, 370 and 730.
    for (int i = 0; i < 1000; ++i)
        display->setHeading(float(i % 360) * Degree);
    EXPECT_EQ(display->scene()->items().size(), itemCount);
    EXPECT_NEAR(items().labels->x(), -25 * (279 - 10), 1e-3) << "the last heading, 999 % 360 degrees";
}

TEST_F(TapeDisplayWidget, ClearLeavesTheBackgroundAndTheNeedlesUntilTheNextRedraw)
{
    display->setHeading(20 * Degree);
    display->clear();
    EXPECT_TRUE(display->first());
    tapeItems_t tape = items();
    EXPECT_TRUE(tape.ticks->childItems().isEmpty());
    EXPECT_TRUE(tape.labels->childItems().isEmpty());
    // The background, two needles and the two empty groups.
    EXPECT_EQ(display->scene()->items().size(), 5);
    EXPECT_EQ(tape.needles.size(), 2);
    ASSERT_NE(tape.background, nullptr);

    // Nothing asks for a redraw, so the tape stays empty.
    waitForRedrawTicks();
    EXPECT_TRUE(items().ticks->childItems().isEmpty());

    // The same heading once more: ignored on a drawn tape, but on a cleared
    // one it asks for the tape to be drawn again.
    display->setHeading(20 * Degree);
    QTRY_COMPARE(items().tickLines().size(), 30);
    EXPECT_EQ(items().labelItems().size(), 38);
    EXPECT_NEAR(items().labels->x(), -25 * 10.0, 1e-3);
}

TEST_F(TapeDisplayWidget, ColourChangesReachTheTape)
{
    // Needles and background take their colours at once, so neither check waits.
    display->setDrawColor(Qt::red);
    for (QGraphicsPolygonItem *needle : items().needles) {
        EXPECT_EQ(needle->pen().color(), QColor(Qt::red));
        EXPECT_EQ(needle->brush().color(), QColor(Qt::red));
    }

    display->setBackgroundColor(QColor(10, 20, 30));
    // brush() returns a copy that shares its data with the item's brush; the gradient pointer is
    // good while the item keeps that brush.
    const QGradient *gradient = items().background->brush().gradient();
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->stops(), graphObject(QColor(10, 20, 30)).stops());

    // Ticks and labels take their colours when they are made again.
    display->setGridColor(Qt::blue);
    display->setTextColor(Qt::darkGreen);
    // Each try takes a new snapshot, and the test for an empty list keeps front() from being
    // called on a tape without ticks.
    QTRY_VERIFY(!items().tickLines().isEmpty() &&
                items().tickLines().front()->pen().color() == QColor(Qt::blue));
    QTRY_VERIFY(!items().labelItems().isEmpty() &&
                items().labelItems().front()->brush().color() == QColor(Qt::darkGreen));
    EXPECT_EQ(items().tickLines().size(), 30);
    EXPECT_EQ(items().labelItems().size(), 38);
}

TEST_F(TapeDisplayWidget, AResizeLaysTheTapeOutAgain)
{
    display->setHeading(0.0f);
    display->resize(300, 200);
    // 300 pixels: 22 ticks and labels up to 9300.
    QTRY_COMPARE(items().tickLines().size(), 22);
    EXPECT_EQ(items().labelItems().size(), 38);
    EXPECT_EQ(items().background->rect(), QRectF(0, 0, 300, 200));
    EXPECT_TRUE(labelAt(items(), "0", 150));
    // The lower tip stays at three quarters of the height: 225 of 300 before, 150 of 200 now.
    EXPECT_EQ(items().needles[1]->polygon().front(), QPointF(150, 150));
}

TEST(TapeDisplayWidgetBeforeShow, AHeadingBeforeTheFirstShowIsDrawnOnShow)
{
    // Made here and not by the fixture, whose display is already shown.
    probeTapeWidget_t display;
    display.resize(500, 300);
    display.setHeading(90 * Degree);
    EXPECT_TRUE(tapeItems_t(display.scene()).ticks->childItems().isEmpty());
    display.show();
    // Read straight after show() with no wait, so the first show has to draw the tape before it
    // returns.
    const tapeItems_t tape(display.scene());
    EXPECT_EQ(tape.tickLines().size(), 30);
    EXPECT_TRUE(labelAt(tape, "90", 250));
}

} // namespace
