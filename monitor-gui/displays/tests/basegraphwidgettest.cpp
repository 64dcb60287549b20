/*
 * Checks a display that draws a polar grid of four rings and eight spokes, by reading back the
 * items in its scene. Many tests share shownGraph_t, whose display is 500 x 300 and has already
 * drawn once, so the expected numbers come from its centre (250, 150), ring step 30 and outer
 * radius 120. drawCount separates what a call does at once from what waits: a requested redraw is
 * served by the next tick of the redraw timer, or by the next show. Tests that alter the settings
 * from guiSettings_t::get() hold a settingsRestorer_t, and the colour tests compare snapshots
 * taken by lookOf().
 */
#include "monitor-gui/displays/tests/graphprobe.h"
#include "testsupport/qstringprinter.h"

#include "monitor-gui/displays/displaylabels.h"
#include "monitor-gui/frame/guisettings.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace quelt_common_qt_gui;
using namespace quelt_display_test;

namespace
{

const double Pi = M_PI;

using shownGraph_t = shownDisplay_t<probeGraphWidget_t>;

// Waits for the given number of further ticks of the display's redraw timer.
void waitForTicks(const QWidget *display, int ticks)
{
    // The spy counts only ticks that come after this line, so earlier ones never shorten the wait.
    // Each wait() runs the event loop for up to 5 seconds. On a timeout ASSERT_TRUE leaves just
    // this helper; the calling test goes on with its next line.
    QSignalSpy spy(redrawTimer(display), &QTimer::timeout);
    while (spy.count() < ticks)
        ASSERT_TRUE(spy.wait(5000)) << "the redraw timer does not tick";
}

QPointF sceneCentreOf(const QGraphicsItem *item)
{
    // mapToScene() applies the transforms of the item and its parents, so the result also holds
    // for a label that hangs on a turned spoke.
    return item->mapToScene(item->boundingRect().center());
}

TEST(BaseGraphWidget, RadiiStayAtTheirStartValuesUntilTheFirstRedraw)
{
    // The display is resized but never shown, so nothing has drawn and the new size has not yet
    // reached the radii. Even the start values keep the rule that the graph radius is four ring
    // radii.
    probeGraphWidget_t display;
    display.resize(500, 300);
    EXPECT_EQ(display.ringRadius(), 1.0);
    EXPECT_EQ(display.graphRadius(), 4.0);
    EXPECT_EQ(display.drawCount, 0);
}

TEST(BaseGraphWidget, AShownDisplayDrawsFourRingsAroundTheCentre)
{
    shownGraph_t shown;
    probeGraphWidget_t &display = *shown.display;
    ASSERT_EQ(display.drawCount, 1) << "a shown display draws at once";
    // Half the smaller side is 150; the 30 pixels kept free for the direction letters leave 120
    // for the outer ring, and a quarter of that is the ring step.
    EXPECT_EQ(display.ringRadius(), 30.0);
    EXPECT_EQ(display.graphRadius(), 120.0);
    EXPECT_EQ(display.sceneRect(), QRectF(0, 0, 500, 300));

    // gridRings() has to list the rings from the inside out, since the loop below takes entry k -
    // 1 as the ring of radius 30 k. The size is asserted first because the entries are then used
    // by index.
    const QList<QGraphicsEllipseItem *> rings = gridRings(display.scene());
    ASSERT_EQ(rings.size(), 4);
    for (int k = 1; k <= 4; ++k) {
        QGraphicsEllipseItem *ring = rings[k - 1];
        SCOPED_TRACE(k);
        // For k = 2 this is the square from (190, 90) with sides of 120, that is, a circle of
        // radius 60 around (250, 150).
        const QRectF expected(250 - 30 * k, 150 - 30 * k, 60 * k, 60 * k);
        EXPECT_EQ(ring->mapToScene(ring->rect()).boundingRect(), expected);
        // The ring's own origin must be the graph's centre too. Labels are placed relative to it,
        // and a ring drawn with offset coordinates would pass the check above but fail here.
        EXPECT_EQ(ring->mapToScene(0, 0), QPointF(250, 150));
    }
    // The outer disc lies behind the rest of the graph.
    EXPECT_EQ(rings[3]->zValue(), 0);
    EXPECT_EQ(rings[0]->zValue(), 1);
}

TEST(BaseGraphWidget, SpokesAreDiametersWithTheirLabelsJustOutsideTheOuterRing)
{
    shownGraph_t shown;
    // Every spoke crosses the whole disc, so spokes 0 and 4 cover the same line in opposite
    // directions. There are still eight, because each one carries a single label, at its first
    // end.
    const QList<QGraphicsLineItem *> spokes = gridSpokes(shown.display->scene());
    ASSERT_EQ(spokes.size(), 8);
    const char *names[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(names[k]);
        QGraphicsLineItem *spoke = spokes[k];
        EXPECT_EQ(spoke->rotation(), 45.0 * k);
        const double angle = k * Pi / 4; // clockwise from north
        // Scene y grows downwards, hence the minus before the cosine. For k = 2, east, the angle
        // is 90 degrees: the first end is (370, 150) and the far end (130, 150).
        const QPointF north(250 + 120 * std::sin(angle), 150 - 120 * std::cos(angle));
        const QPointF south(250 - 120 * std::sin(angle), 150 + 120 * std::cos(angle));
        const QPointF from = spoke->mapToScene(spoke->line().p1());
        const QPointF to = spoke->mapToScene(spoke->line().p2());
        EXPECT_NEAR(from.x(), north.x(), 1e-9);
        EXPECT_NEAR(from.y(), north.y(), 1e-9);
        EXPECT_NEAR(to.x(), south.x(), 1e-9);
        EXPECT_NEAR(to.y(), south.y(), 1e-9);

        QGraphicsTextItem *label = labelOf(spoke);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->toPlainText(), QString::fromLatin1(names[k]));
        // Its centre lies on the spoke's line, half its height beyond radius 120.
        const double h = label->boundingRect().height();
        // The distance grows by half the label's height in every direction, not by half its width
        // for east and west, which holds only if the label turns with its spoke. One pixel of
        // tolerance leaves room for rounding in the text layout.
        const QPointF expected(250 + (120 + h / 2) * std::sin(angle), 150 - (120 + h / 2) * std::cos(angle));
        const QPointF centre = sceneCentreOf(label);
        EXPECT_NEAR(centre.x(), expected.x(), 1.0);
        EXPECT_NEAR(centre.y(), expected.y(), 1.0);
    }
    // North and south labels fit the 30 pixels between the outer ring and
    // the widget's edges.
    const QRectF north = labelOf(spokes[0])->sceneBoundingRect();
    // The half pixel of slack applies on the ring's side only: the outer ring touches y = 30 and y
    // = 270, whereas the widget's edges at 0 and 300 are hard limits, beyond which letters would
    // be cut off.
    const QRectF south = labelOf(spokes[4])->sceneBoundingRect();
    EXPECT_GE(north.top(), 0);
    EXPECT_LE(north.bottom(), 30.5);
    EXPECT_GE(south.top(), 269.5);
    EXPECT_LE(south.bottom(), 300);
}

TEST(BaseGraphWidget, AzimuthAndElevationMapToTheTruncatedScenePoint)
{
    struct caseRow_t {
        const char *what;
        double azimuth;
        double elevation;
        QPoint expected;
    };
    // The distance from the centre falls linearly with elevation, from 120 at the horizon to 0 at
    // the zenith: 45 degrees gives 60 and 60 degrees gives 40. The offset is truncated before the
    // centre is added. For north-east, y is 150 - 42 = 108, while truncating the sum 107.57 would
    // give 107.
    const caseRow_t cases[] = {
        {"zenith", 0, Pi / 2, {250, 150}},
        {"east horizon", Pi / 2, 0, {370, 150}},
        {"north horizon", 0, 0, {250, 30}},
        {"south horizon", Pi, 0, {250, 270}},
        {"west horizon", 3 * Pi / 2, 0, {130, 150}},
        // 60 pixels out at 45 degrees: 42.43 truncated to 42 each way.
        {"north-east at 45 degrees", Pi / 4, Pi / 4, {292, 108}},
        // Truncation goes toward zero, also west and south of the centre.
        {"south-west at 45 degrees", 5 * Pi / 4, Pi / 4, {208, 192}},
        // 40 pixels out, 60 degrees from east: (20, 34.64).
        {"azimuth 30, elevation 60", Pi / 6, Pi / 3, {270, 116}},
    };
    shownGraph_t shown;
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(shown.display->azimElevToXY(row.azimuth, row.elevation), row.expected);
    }
}

TEST(BaseGraphWidget, PlotCoordinatesAreNormalisedToTheGraphRadius)
{
    shownGraph_t shown;
    probeGraphWidget_t &display = *shown.display;
    // Plot coordinates run from -1 to 1 across the graph with y pointing up, so v = -0.5 maps to x
    // = 190 and y = 210. The result stays a double; unlike azimElevToXY() nothing is truncated.
    const double values[] = {0.0, 1.0, -0.5, 0.25};
    for (double v : values) {
        SCOPED_TRACE(v);
        EXPECT_DOUBLE_EQ(display.item2SceneX(v), 250 + 120 * v);
        EXPECT_DOUBLE_EQ(display.item2SceneY(v), 150 - 120 * v);
    }
}

TEST(BaseGraphWidget, RingLabelsShowQuarterRangesInTheUsersUnit)
{
    // Declared before the display, so it is destroyed after it and the display is already gone
    // when the settings are dealt with.
    settingsRestorer_t restore;
    shownGraph_t shown;
    probeGraphWidget_t &display = *shown.display;
    display.setGraphLabelType(graphLabelTypeHorizontal);
    display.setRange(100);

    // No event loop runs between the two setters and the checks, so text and position have to be
    // right without waiting for another redraw.
    const QList<QGraphicsEllipseItem *> rings = gridRings(display.scene());
    ASSERT_EQ(rings.size(), 4);
    const QString metres[] = {"25.00 m", "50.00 m", "75.00 m"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QGraphicsTextItem *label = labelOf(rings[i]);
        ASSERT_NE(label, nullptr);
        // Whether the text fits beside its ring at this size is the concern
        // of HorizontalRingLabelsSitBesideTheirRings.
        EXPECT_EQ(label->toPlainText(), metres[i]);
        // Right of the centre, its top left corner on the ring.
        EXPECT_EQ(label->scenePos(), QPointF(250 + 30 * (i + 1), 150));
    }
    EXPECT_FALSE(labelOf(rings[3])->isVisible()) << "the outer ring is never labelled";

    // The unit is changed in the settings alone, with no call on the display, and the texts must
    // follow at once. A quarter of 100 m is 25 m, or 82.02 survey feet; the range itself stays in
    // metres.
    guiSettings_t::get()->setDistanceUnit(quelt_common_qt::distanceUnitUsSurveyFoot);
    const QString feet[] = {"82.02 ft", "164.04 ft", "246.06 ft"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(labelOf(rings[i])->toPlainText(), feet[i]);

    // A range of zero is accepted and not replaced by a minimum, so all three labels read zero.
    display.setRange(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(labelOf(rings[i])->toPlainText(), QStringLiteral("0.00 ft"));
}

// The box of a label's text (without the document's margin) in the scene.
QRectF textBox(const QGraphicsTextItem *label)
{
    // The margin is empty space around the text. Leaving it in would report overlaps between
    // labels whose letters are well apart.
    const double margin = label->document()->documentMargin();
    return label->sceneBoundingRect().adjusted(margin, margin, -margin, -margin);
}

// Each horizontal label lies between its ring and the next, clear of the
// other labels and the direction letters, at the sizes the displays are
// used, in either unit and for short and long distances.
TEST(BaseGraphWidget, HorizontalRingLabelsSitBesideTheirRings)
{
    const QSize sizes[] = {{600, 450}, {480, 360}, {320, 380}, {500, 300}, {200, 200}};
    const struct {
        double range;
        quelt_common_qt::distanceUnit_t unit;
    } labellings[] = {{4, quelt_common_qt::distanceUnitMeter},
                      {1000, quelt_common_qt::distanceUnitMeter},
                      {100, quelt_common_qt::distanceUnitUsSurveyFoot}};
    for (const QSize &size : sizes) {
        for (const auto &labelling : labellings) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << ", range "
                                            << labelling.range << ", unit " << int(labelling.unit));
            // Built anew for each combination, ahead of the display, so that the unit chosen in
            // one pass does not reach the next.
            settingsRestorer_t restore;
            guiSettings_t::get()->setDistanceUnit(labelling.unit);
            probeGraphWidget_t display;
            display.resize(size);
            // Size, range and label type are all set before show(), so the single draw made by
            // show() already has the final layout and no timer tick is needed.
            display.setRange(labelling.range);
            display.setGraphLabelType(graphLabelTypeHorizontal);
            display.show(); // drawn at once

            const QPointF centre = display.graphRect().center();
            const double r = display.ringRadius();
            const QList<QGraphicsEllipseItem *> rings = gridRings(display.scene());
            // Starts with the eight direction letters and then takes in each visible ring label
            // after its check. Every ring label is thus compared with all the letters and with the
            // ring labels before it, each pair once.
            std::vector<QRectF> texts;
            double sharedSize = 0.0; // the labels look alike
            for (QGraphicsLineItem *spoke : gridSpokes(display.scene())) {
                const QGraphicsTextItem *letters = labelOf(spoke);
                const double margin = letters->document()->documentMargin();
                // The margin is taken off in the label's own coordinates, before mapping. For a
                // label turned by 45 degrees, shrinking the upright scene rectangle afterwards
                // would remove the wrong amount.
                texts.push_back(letters->mapRectToScene(
                    letters->boundingRect().adjusted(margin, margin, -margin, -margin)));
            }
            for (int k = 1; k <= 3; ++k) {
                SCOPED_TRACE(k);
                const QGraphicsTextItem *label = labelOf(rings[k - 1]);
                // Every distance finds room at the size the displays are
                // mostly used, short ones at the smaller sizes too; long
                // ones may be left out there rather than overlap.
                if (size == QSize(600, 450) || (size.height() >= 360 && labelling.range <= 4)) {
                    // At a range of 4 m this covers 600 x 450, 480 x 360 and 320 x 380; the lower
                    // sizes 500 x 300 and 200 x 200 may drop even short labels.
                    EXPECT_TRUE(label->isVisible());
                }
                // A hidden label has no place to check and must not enter the list either, or it
                // would block room that nobody sees occupied.
                if (!label->isVisible())
                    continue;
                EXPECT_GE(label->font().pointSizeF(), 6.0);
                // Zero means that no visible label has been met yet. The first one sets the size
                // that the others have to match, whichever ring it belongs to.
                if (sharedSize == 0.0)
                    sharedSize = label->font().pointSizeF();
                EXPECT_EQ(label->font().pointSizeF(), sharedSize);
                const QRectF box = textBox(label);
                EXPECT_GT(box.left() - centre.x(), k * r) << "right of its ring";
                // Every corner inside the next ring.
                for (const QPointF &corner : {box.topRight(), box.bottomRight()})
                    EXPECT_LT(std::hypot(corner.x() - centre.x(), corner.y() - centre.y()), (k + 1) * r);
                for (const QRectF &other : texts)
                    EXPECT_FALSE(box.intersects(other)) << label->toPlainText().toStdString();
                texts.push_back(box);
            }
        }
    }
}

TEST(BaseGraphWidget, VerticalRingLabelsStandOnTheNorthAxis)
{
    shownGraph_t shown;
    probeGraphWidget_t &display = *shown.display;
    display.setRange(100);
    display.setGraphLabelType(graphLabelTypeVertical);
    // The new range and the new type together cost one redraw, the second after the one made by
    // showing.
    QTRY_COMPARE(display.drawCount, 2);

    const QList<QGraphicsEllipseItem *> rings = gridRings(display.scene());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QRectF bounds = labelOf(rings[i])->sceneBoundingRect();
        EXPECT_TRUE(labelOf(rings[i])->isVisible());
        // The label's left edge is on the north axis and its bottom edge on the top of its ring: y
        // = 120, 90 and 60 for the three inner rings.
        EXPECT_DOUBLE_EQ(bounds.left(), 250);
        EXPECT_DOUBLE_EQ(bounds.bottom(), 150 - 30 * (i + 1));
    }
    EXPECT_FALSE(labelOf(rings[3])->isVisible());

    display.setGraphLabelType(graphLabelTypeNone);
    QTRY_COMPARE(display.drawCount, 3);
    // These pointers were collected before the last redraw and are still used here, so a redraw
    // has to keep the ring items and update them instead of building new ones.
    for (QGraphicsEllipseItem *ring : rings)
        EXPECT_FALSE(labelOf(ring)->isVisible());
}

TEST(BaseGraphWidget, AnUnknownLabelTypeChangesNothing)
{
    shownGraph_t shown;
    probeGraphWidget_t &display = *shown.display;
    display.setGraphLabelType(graphLabelTypeVertical);
    QTRY_COMPARE(display.drawCount, 2);

    // The cast passes a number outside the known types. The setter must refuse it before storing
    // anything, so the vertical type set above stays in force.
    display.setGraphLabelType(graphLabelType_t(3));
    EXPECT_EQ(display.graphLabelType(), graphLabelTypeVertical);
    // A wrongly made request would be served at the first of these ticks, so an unchanged count
    // after two shows that none was pending.
    waitForTicks(&display, 2);
    EXPECT_EQ(display.drawCount, 2) << "no redraw was requested";
}

TEST(BaseGraphWidget, RequestsBetweenTwoTicksCostOneRedraw)
{
    shownGraph_t shown;
    probeGraphWidget_t &display = *shown.display;
    ASSERT_EQ(display.drawCount, 1);

    display.requestRedraw();
    display.requestRedraw();
    // The size goes away and comes back, so the final geometry equals the one already drawn. These
    // calls and the requests around them must still merge into a single redraw.
    display.resize(520, 320);
    display.resize(500, 300);
    display.setGraphLabelType(graphLabelTypeHorizontal);
    display.requestRedraw();
    EXPECT_EQ(display.drawCount, 1) << "requests wait for the timer";

    QTRY_COMPARE(display.drawCount, 2);
    // The redraw has to clear the pending request; otherwise each further tick would draw again
    // and raise the count.
    waitForTicks(&display, 2);
    EXPECT_EQ(display.drawCount, 2);
}

TEST(BaseGraphWidget, AShowDrawsAtOnceOnlyWhenARedrawIsPending)
{
    shownGraph_t shown;
    probeGraphWidget_t &display = *shown.display;
    ASSERT_EQ(display.drawCount, 1);

    // Nothing has been requested since the first draw, so hiding and showing again finds the scene
    // still valid and leaves it alone.
    shown.host.hide();
    shown.host.show();
    EXPECT_EQ(display.drawCount, 1);

    shown.host.hide();
    // The request is made while the display is hidden and is served inside show() itself: the
    // count is read without running the event loop, so the timer cannot have done it.
    display.requestRedraw();
    shown.host.show();
    EXPECT_EQ(display.drawCount, 2);
}

// How the grid looks: pens of spokes and rings, the outer disc's brush and
// the labels' text colours.
struct gridLook_t {
    QList<QPen> pens;
    QBrush disc;
    QList<QColor> textColors;
    // Lists compare element by element in order. Two snapshots match only when spokes and rings
    // were visited in the same order, which lookOf() keeps to.
    bool operator==(const gridLook_t &o) const
    {
        return pens == o.pens && disc == o.disc && textColors == o.textColors;
    }
};

gridLook_t lookOf(const QGraphicsScene *scene)
{
    gridLook_t look;
    for (QGraphicsLineItem *spoke : gridSpokes(scene)) {
        look.pens.append(spoke->pen());
        look.textColors.append(labelOf(spoke)->defaultTextColor());
    }
    for (QGraphicsEllipseItem *ring : gridRings(scene)) {
        look.pens.append(ring->pen());
        look.textColors.append(labelOf(ring)->defaultTextColor());
    }
    // back() is the outermost ring, whose brush fills the disc. It needs at least one ring, so
    // this helper suits only displays built with the default grid.
    look.disc = gridRings(scene).back()->brush();
    return look;
}

// Gives every grid item a look that no setter produces.
void paintGridByHand(const QGraphicsScene *scene)
{
    // The grid's own pens are 1 pixel wide, so a width of 7 in yellow makes any repaint by a
    // setter visible in the next snapshot.
    for (QGraphicsLineItem *spoke : gridSpokes(scene)) {
        spoke->setPen(QPen(Qt::yellow, 7));
        labelOf(spoke)->setDefaultTextColor(Qt::yellow);
    }
    for (QGraphicsEllipseItem *ring : gridRings(scene)) {
        ring->setPen(QPen(Qt::yellow, 7));
        ring->setBrush(Qt::yellow);
        labelOf(ring)->setDefaultTextColor(Qt::yellow);
    }
}

// Pairs each setter with its getter as member pointers, so that one loop can put all the colours
// through the same checks.
struct colourSetter_t {
    const char *name;
    void (baseGraphWidget_t::*set)(const QColor &);
    const QColor &(baseGraphWidget_t::*get)() const;
};

const colourSetter_t ColourSetters[] = {
    {"draw", &baseGraphWidget_t::setDrawColor, &baseGraphWidget_t::drawColor},
    {"background", &baseGraphWidget_t::setBackgroundColor, &baseGraphWidget_t::backgroundColor},
    {"grid", &baseGraphWidget_t::setGridColor, &baseGraphWidget_t::gridColor},
    {"text", &baseGraphWidget_t::setTextColor, &baseGraphWidget_t::textColor},
};

TEST(BaseGraphWidget, AnInvalidOrUnchangedColourTouchesNoItem)
{
    probeGraphWidget_t display;
    // Without this step a setter that repainted the items in their present colour would go
    // unnoticed, since the grid would look the same before and after.
    paintGridByHand(display.scene());
    const gridLook_t before = lookOf(display.scene());
    for (const colourSetter_t &setter : ColourSetters) {
        SCOPED_TRACE(setter.name);
        // A copy, not a reference: the getter returns a reference into the display, which would
        // follow any change made by the setter and make the comparison below pass regardless.
        const QColor stored = (display.*setter.get)();
        (display.*setter.set)(QColor());
        (display.*setter.set)(stored);
        EXPECT_EQ((display.*setter.get)(), stored);
        EXPECT_TRUE(lookOf(display.scene()) == before);
    }
}

TEST(BaseGraphWidget, StartsWithTheSettingsColoursAndGreenData)
{
    settingsRestorer_t restore;
    guiSettings_t::get()->setBackgroundGraphColor(Qt::darkBlue);
    guiSettings_t::get()->setGridGraphColor(Qt::gray);
    guiSettings_t::get()->setTextGraphColor(Qt::white);
    // The settings are changed before this line, so the colours must be read during construction.
    // The display is never shown, hence the grid items carry them before any redraw.
    probeGraphWidget_t display;
    EXPECT_EQ(display.drawColor(), QColor(Qt::green));
    EXPECT_EQ(display.backgroundColor(), QColor(Qt::darkBlue));
    EXPECT_EQ(display.gridColor(), QColor(Qt::gray));
    EXPECT_EQ(display.textColor(), QColor(Qt::white));
    EXPECT_EQ(display.range(), 1.0);
    EXPECT_EQ(display.graphLabelType(), graphLabelTypeNone);
    EXPECT_TRUE(display.first());
    const gridLook_t look = lookOf(display.scene());
    for (const QPen &pen : look.pens)
        EXPECT_EQ(pen.color(), QColor(Qt::gray));
    for (const QColor &color : look.textColors)
        EXPECT_EQ(color, QColor(Qt::white));
}

TEST(BaseGraphWidget, SettingsColourChangesRecolourTheGrid)
{
    settingsRestorer_t restore;
    probeGraphWidget_t display;
    // The display exists already and gets no call of its own; the changes reach its items through
    // the settings, without a redraw.
    guiSettings_t *settings = guiSettings_t::get();
    settings->setGridGraphColor(Qt::blue);
    settings->setTextGraphColor(Qt::red);
    settings->setBackgroundGraphColor(Qt::darkCyan);

    const gridLook_t look = lookOf(display.scene());
    // Eight spokes and four rings. The count guards the loop below, which would pass without
    // checking anything on an empty list.
    ASSERT_EQ(look.pens.size(), 12);
    for (const QPen &pen : look.pens) {
        EXPECT_EQ(pen.color(), QColor(Qt::blue));
        EXPECT_EQ(pen.width(), 1);
        EXPECT_EQ(pen.style(), Qt::SolidLine);
        EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
        EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
    }
    for (const QColor &color : look.textColors)
        EXPECT_EQ(color, QColor(Qt::red));
    // The disc is filled with a gradient, not a plain brush, so the background colour is looked
    // for in its last stop.
    ASSERT_NE(look.disc.gradient(), nullptr);
    EXPECT_EQ(look.disc.gradient()->type(), QGradient::ConicalGradient);
    EXPECT_EQ(look.disc.gradient()->stops().back().second, QColor(Qt::darkCyan));

    // The data colour is the display's own; only derived displays use it.
    display.setDrawColor(Qt::magenta);
    EXPECT_EQ(display.drawColor(), QColor(Qt::magenta));
    EXPECT_TRUE(lookOf(display.scene()) == look);
}

TEST(BaseGraphWidget, ClearAndEveryRedrawSetTheFirstFlagAgain)
{
    shownGraph_t shown;
    probeGraphWidget_t &display = *shown.display;
    // The flag is lowered by hand before each step, since it starts out true and would otherwise
    // prove nothing about clear() or the redraw.
    display.setFirst(false);
    display.clear();
    EXPECT_TRUE(display.first());

    display.setFirst(false);
    display.requestRedraw();
    QTRY_COMPARE(display.drawCount, 2);
    EXPECT_TRUE(display.first());
}

TEST(BaseGraphWidget, WithoutTheDefaultGridOnlySettingsAndGeometryAreKept)
{
    settingsRestorer_t restore;
    // The argument leaves out the default grid. The scene stays empty, yet the display still draws
    // and works out its radius and scene rectangle as usual.
    shownGraph_t shown(false);
    probeGraphWidget_t &display = *shown.display;
    EXPECT_TRUE(display.scene()->items().isEmpty());
    EXPECT_EQ(display.drawCount, 1);
    EXPECT_EQ(display.graphRadius(), 120.0);
    EXPECT_EQ(display.sceneRect(), QRectF(0, 0, 500, 300));

    // With no grid items to recolour or relabel, these setters must still store their values and
    // must not create items or rely on any. All the calls up to the wait share one redraw.
    display.setGridColor(Qt::blue);
    display.setTextColor(Qt::red);
    display.setBackgroundColor(Qt::darkBlue);
    display.setRange(50);
    display.setGraphLabelType(graphLabelTypeHorizontal);
    guiSettings_t::get()->setDistanceUnit(quelt_common_qt::distanceUnitUsSurveyFoot);
    QTRY_COMPARE(display.drawCount, 2);

    EXPECT_TRUE(display.scene()->items().isEmpty());
    EXPECT_EQ(display.gridColor(), QColor(Qt::blue));
    EXPECT_EQ(display.textColor(), QColor(Qt::red));
    EXPECT_EQ(display.backgroundColor(), QColor(Qt::darkBlue));
    EXPECT_EQ(display.range(), 50.0);
    EXPECT_EQ(display.graphLabelType(), graphLabelTypeHorizontal);
}

} // namespace
