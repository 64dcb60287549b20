/*
 * Checks a compass display whose card of stars, degree markers and labels turns under a fixed
 * needle. roseItems_t sorts the scene's items by type and z value, and the tests read positions,
 * pens and fonts from that snapshot. Setting a heading turns the card at once. A new size or grid
 * colour is checked after a redraw, which also puts the heading back to zero, so tests that need
 * one wait for the redraw first and then take a fresh snapshot. The fixture's numbers follow from
 * a 400 x 300 display: centre (200, 150), outer radius 145, inner radius 87.
 */
#include "monitor-gui/displays/tests/graphprobe.h"
#include "testsupport/qstringprinter.h"

#include "monitor-gui/displays/polar/gradients.h"

#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextDocument>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

using namespace quelt_common_qt_gui;
using namespace quelt_display_test;
using ::testing::UnorderedElementsAre;

namespace
{

// Headings are floats and heading() is compared exactly, so the constant is rounded to float once
// instead of at each use.
const float HalfTurn = float(M_PI);

// The rose's items as its scene holds them.
struct roseItems_t {
    // Keyed by z value, so two discs at the same height would collapse into one entry. The item
    // pointers in this struct belong to the scene; a snapshot is taken again after a redraw.
    std::map<double, QGraphicsEllipseItem *> discs; // by z: 0 outer, 1 inner, 6 hub
    QGraphicsPolygonItem *needle = nullptr;
    std::vector<QGraphicsPolygonItem *> cardinalStar;      // z 4
    std::vector<QGraphicsPolygonItem *> intercardinalStar; // z 3
    std::vector<QGraphicsLineItem *> markers;
    std::map<QString, QGraphicsTextItem *> labels; // by text

    explicit roseItems_t(const QGraphicsScene *scene)
    {
        // A fixed stacking order gives two snapshots of an unchanged scene the same sequence,
        // which card() needs because its results are compared by index.
        for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
            if (auto *disc = qgraphicsitem_cast<QGraphicsEllipseItem *>(item))
                discs[disc->zValue()] = disc;
            else if (auto *polygon = qgraphicsitem_cast<QGraphicsPolygonItem *>(item))
                addPolygon(polygon);
            else if (auto *marker = qgraphicsitem_cast<QGraphicsLineItem *>(item))
                markers.push_back(marker);
            else if (auto *label = qgraphicsitem_cast<QGraphicsTextItem *>(item))
                labels[label->toPlainText()] = label;
        }
    }

    // Anything that is neither the needle at 5 nor a cardinal polygon at 4 counts as part of the
    // intercardinal star, so the tests check the number of polygons in each group.
    void addPolygon(QGraphicsPolygonItem *polygon)
    {
        if (polygon->zValue() == 5)
            needle = polygon;
        else if (polygon->zValue() == 4)
            cardinalStar.push_back(polygon);
        else
            intercardinalStar.push_back(polygon);
    }

    QGraphicsTextItem *label(const char *text) const
    {
        // The text is read as UTF-8 because of the degree sign. A missing label gives null, which
        // callers either rule out or, for bearings such as 90, expect.
        auto it = labels.find(QString::fromUtf8(text));
        return it == labels.end() ? nullptr : it->second;
    }

    // Every item that turns with the card, and how it stands in the scene.
    std::vector<QTransform> card() const
    {
        // Stars, markers and labels are added in a fixed order, the labels sorted by text. Needle
        // and discs are left out because they stay put when the heading changes.
        std::vector<QTransform> transforms;
        for (auto *polygon : cardinalStar)
            transforms.push_back(polygon->sceneTransform());
        for (auto *polygon : intercardinalStar)
            transforms.push_back(polygon->sceneTransform());
        for (auto *marker : markers)
            transforms.push_back(marker->sceneTransform());
        for (const auto &[text, label] : labels)
            transforms.push_back(label->sceneTransform());
        return transforms;
    }
};

bool nearlyEqual(const std::vector<QTransform> &a, const std::vector<QTransform> &b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // These six entries hold the whole of an affine transform: rotation and scale in the first
        // four, the position in dx and dy. One tolerance serves both, so it has to suit factors
        // near 1 as well as pixels.
        const double values[][2] = {{a[i].m11(), b[i].m11()}, {a[i].m12(), b[i].m12()},
                                    {a[i].m21(), b[i].m21()}, {a[i].m22(), b[i].m22()},
                                    {a[i].dx(), b[i].dx()},   {a[i].dy(), b[i].dy()}};
        for (const auto &v : values)
            if (std::abs(v[0] - v[1]) > tolerance)
                return false;
    }
    return true;
}

QPointF sceneCentre(const QGraphicsItem *item)
{
    // The upright box around a turned rectangle has the same centre as the rectangle itself, so
    // this works for labels at any angle.
    return item->sceneBoundingRect().center();
}

// A rose of 400 x 300 in a shown host: drawn as soon as it shows, centre
// (200, 150), R = 145, L = 87.
class CompassRoseWidget : public ::testing::Test
{
protected:
    CompassRoseWidget()
    {
        // The host is larger than the display, so showing it does not squeeze the 400 x 300 that
        // all numbers in these tests rest on. The display is sized before show() so that its first
        // draw uses this size.
        host.resize(500, 400);
        display->resize(400, 300);
        host.show();
    }

    roseItems_t items() const { return roseItems_t(display->scene()); }
    // A failed assertion returns from this helper only, so a test that calls it carries on after
    // the failure is recorded.
    void waitForRedraw() { ASSERT_TRUE(waitForRedrawTicks(display)); }

    // Members are destroyed in reverse order: the host goes first and deletes the display, its
    // child, and the settings are dealt with when no widget is left.
    settingsRestorer_t restoreSettings;
    QWidget host;
    probeCompassWidget_t *display = new probeCompassWidget_t(&host);
};

TEST_F(CompassRoseWidget, SizesTheRoseFromTheSmallerSide)
{
    const roseItems_t rose = items();
    // Half the smaller side less a rim of 5 pixels: 300 / 2 - 5 = 145. The inner radius 87 is 0.6
    // of that.
    EXPECT_EQ(display->graphRadius(), 145);

    ASSERT_EQ(rose.discs.size(), 3u);
    const struct {
        double z;
        int radius;
    } discs[] = {{0, 145}, {1, 87}, {6, 4}};
    for (const auto &disc : discs) {
        SCOPED_TRACE(disc.z);
        QGraphicsEllipseItem *item = rose.discs.at(disc.z);
        // From -t to t inclusive.
        EXPECT_EQ(item->rect(), QRectF(-disc.radius, -disc.radius, 2 * disc.radius + 1, 2 * disc.radius + 1));
        // The origin is mapped, not the middle of the rectangle: with sides of 2t + 1 that middle
        // lies half a pixel off the centre.
        EXPECT_EQ(item->sceneTransform().map(QPointF(0, 0)), QPointF(200, 150));
    }

    ASSERT_NE(rose.needle, nullptr);
    // A kite with its tip at the inner radius, 15 pixels to each side and a tail of 21.75.
    // Dividing by 4.0 keeps the fraction that integer division would drop.
    EXPECT_EQ(rose.needle->polygon(),
              QPolygonF({QPointF(0, -87), QPointF(15, 0), QPointF(0, 87 / 4.0), QPointF(-15, 0)}));
    EXPECT_EQ(rose.needle->sceneTransform().map(QPointF(0, -87)), QPointF(200, 63));

    // The arms: a = L - 1, the intercardinal ones 0.65 a, turned by 45 degrees.
    ASSERT_EQ(rose.cardinalStar.size(), 2u);
    ASSERT_EQ(rose.intercardinalStar.size(), 2u);
    for (auto *polygon : rose.cardinalStar) {
        EXPECT_EQ(polygon->polygon().size(), 11);
        EXPECT_EQ(polygon->polygon().at(1), QPointF(0, -86));
        EXPECT_EQ(polygon->polygon().at(7), QPointF(86, 0));
    }
    for (auto *polygon : rose.intercardinalStar) {
        // 0.65 x 86 = 55.9. Turned by 45 degrees, this tip moves 39.53 pixels right and up from
        // the centre, to about (239.53, 110.47).
        EXPECT_NEAR(polygon->polygon().at(1).y(), -55.9, 1e-9);
        const QPointF tip = polygon->sceneTransform().map(polygon->polygon().at(1));
        EXPECT_NEAR(tip.x(), 200 + 55.9 / std::sqrt(2.0), 1e-9);
        EXPECT_NEAR(tip.y(), 150 - 55.9 / std::sqrt(2.0), 1e-9);
    }
}

TEST_F(CompassRoseWidget, DrawsAMarkerForEveryDegree)
{
    const roseItems_t rose = items();
    ASSERT_EQ(rose.markers.size(), 360u);
    // The scale ends where the "W" label begins.
    const double scale = 145 - 87 - rose.label("W")->boundingRect().height() - 2;
    std::map<int, int> widths;
    for (QGraphicsLineItem *marker : rose.markers) {
        const int width = marker->pen().width();
        ++widths[width];
        EXPECT_EQ(marker->zValue(), 2);
        EXPECT_EQ(marker->pen().color(), display->gridColor());
        // Compares squares to avoid a root: every marker starts on the inner circle, so x² + y²
        // must be 87² = 7569.
        EXPECT_NEAR(marker->line().p1().x() * marker->line().p1().x() +
                        marker->line().p1().y() * marker->line().p1().y(),
                    87 * 87, 1e-6);
        const double length = marker->line().length();
        EXPECT_NEAR(length, width == 3 ? scale : width == 2 ? 0.66 * scale : 0.33 * scale, 1e-6);
    }
    // Of 360 degrees, 36 are multiples of ten. Four of those are the cardinal points with width 3,
    // the other 32 have width 2, and 324 single degrees remain.
    EXPECT_EQ(widths, (std::map<int, int>{{1, 324}, {2, 32}, {3, 4}}));

    // North's marker stands straight up from the needle's reach.
    const auto north = std::find_if(rose.markers.begin(), rose.markers.end(), [](QGraphicsLineItem *m) {
        // Width 3 narrows the search to the four cardinal markers, x near zero to north and south,
        // and a negative y to north, as y grows downwards. The tolerance allows for rounding in
        // the sine.
        return m->pen().width() == 3 && std::abs(m->line().p1().x()) < 1e-9 && m->line().p1().y() < 0;
    });
    ASSERT_NE(north, rose.markers.end());
    EXPECT_EQ((*north)->sceneTransform().map((*north)->line().p1()), QPointF(200, 63));
}

TEST_F(CompassRoseWidget, LabelsTheCardinalsAndEveryTenDegrees)
{
    // Large enough for every number at its full size.
    display->resize(540, 500);
    // The resize alone does not lay out the labels again, so the snapshot has to wait for the
    // redraw.
    waitForRedraw();
    const roseItems_t rose = items();
    // Four letters and 32 numbers; at 90, 180 and 270 degrees the letter takes the number's place,
    // as it does at north.
    EXPECT_EQ(rose.labels.size(), 36u);
    for (const char *text : {"N", "E", "S", "W"}) {
        QGraphicsTextItem *label = rose.label(text);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->font().pointSize(), 20);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->zValue(), 4);
    }
    for (int bearing = 10; bearing < 360; bearing += 10) {
        // The temporary byte array lives until the end of this full expression, so the pointer
        // handed to label() stays valid during the lookup.
        QGraphicsTextItem *label = rose.label(QStringLiteral("%1\u00B0").arg(bearing).toUtf8().constData());
        if (bearing % 90 == 0) {
            EXPECT_EQ(label, nullptr) << bearing;
            continue;
        }
        ASSERT_NE(label, nullptr) << bearing;
        EXPECT_TRUE(label->isVisible()) << bearing;
        EXPECT_EQ(label->font().pointSize(), 10);
        EXPECT_FALSE(label->font().bold());
    }
}

// The box that a label's glyphs cover as the scene shows it.
QPolygonF inkOutline(const QGraphicsTextItem *label)
{
    const QFontMetricsF metrics(label->font());
    const double margin = label->document()->documentMargin();
    // The tight rectangle is measured from the baseline, which lies one ascent below the
    // document's margin. An item's bounding rectangle would be too large, since it includes the
    // margin and the full line height.
    const QRectF ink =
        metrics.tightBoundingRect(label->toPlainText()).translated(margin, margin + metrics.ascent());
    // Mapping a polygon keeps the label's tilt. An upright box around a turned label would report
    // contacts that the glyphs do not have.
    return label->sceneTransform().map(QPolygonF(ink));
}

// Smaller roses get smaller numbers, then fewer, but no two labels ever
// touch, whatever the heading.
TEST(CompassRoseLabels, NoNumberTouchesAnotherOrALetterAtAnySize)
{
    // The four outcomes allowed for a size: all 32 numbers at 10 points, all at less, only some of
    // them, or some with none accepted too.
    enum numbers_t { AllAtFullSize, AllSmaller, Fewer, FewerOrNone };
    const struct {
        QSize size;
        numbers_t numbers;
    } cases[] = {
        {{700, 700}, AllAtFullSize}, {{540, 500}, AllAtFullSize}, {{440, 400}, AllSmaller},
        {{400, 300}, Fewer},         {{600, 360}, Fewer},         {{260, 240}, Fewer},
        {{500, 200}, Fewer},         {{150, 150}, FewerOrNone},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << " x " << c.size.height());
        settingsRestorer_t restore;
        probeCompassWidget_t display;
        display.resize(c.size);
        display.show(); // drawn at once
        // One upright card and one at 237 degrees, where no label is level. The set of numbers
        // chosen by the draw has to hold for both, as a new heading only turns them.
        for (float heading : {0.0f, float(237.0 * M_PI / 180.0)}) {
            display.setHeading(heading);
            std::vector<QGraphicsTextItem *> shown;
            std::vector<int> bearings;
            double numberSize = 0.0;
            // The snapshot holds hidden labels as well, so visibility is tested before a label
            // counts as shown.
            for (const auto &[text, label] : roseItems_t(display.scene()).labels) {
                if (!label->isVisible())
                    continue;
                shown.push_back(label);
                if (text.size() == 1) {
                    EXPECT_EQ(label->font().pointSizeF(), 20.0) << "letters keep their size";
                    continue;
                }
                // Drops the degree sign: "120°" becomes 120.
                bearings.push_back(text.chopped(1).toInt());
                numberSize = label->font().pointSizeF();
                EXPECT_GE(numberSize, 7.0) << text.toStdString();
            }
            switch (c.numbers) {
            case AllAtFullSize:
                EXPECT_EQ(bearings.size(), 32u);
                EXPECT_EQ(numberSize, 10.0);
                break;
            case AllSmaller:
                EXPECT_EQ(bearings.size(), 32u);
                EXPECT_LT(numberSize, 10.0);
                break;
            case Fewer:
                // Thinning to every 30 degrees leaves 12 places, 4 of them taken by letters, hence
                // 8 numbers; every 20 degrees would leave 16.
                EXPECT_GE(bearings.size(), 8u);
                EXPECT_LT(bearings.size(), 32u);
                break;
            case FewerOrNone:
                EXPECT_LT(bearings.size(), 32u);
                break;
            }
            // Those left are evenly spaced.
            if (!bearings.empty() && bearings.size() < 32u) {
                // Bearing 0 carries a letter, so the smallest number shown is the step itself.
                // With 20 as the smallest, the others must be multiples of 20.
                const int spacing = *std::min_element(bearings.begin(), bearings.end());
                for (int bearing : bearings)
                    EXPECT_EQ(bearing % spacing, 0) << bearing;
            }
            // Each pair is tested once, and letters are in the list too, so numbers are checked
            // against them as well as against each other.
            for (std::size_t i = 0; i < shown.size(); ++i)
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(inkOutline(shown[i]).intersects(inkOutline(shown[j])))
                        << shown[i]->toPlainText().toStdString() << " and "
                        << shown[j]->toPlainText().toStdString();
        }
    }
}

TEST_F(CompassRoseWidget, TheHeadingComesUnderTheNeedle)
{
    // At a heading of 90 degrees east stands at the top and south to the right. Returning to zero
    // after three quarters of a turn shows that a heading replaces the last one and is not added
    // to it.
    const struct {
        float heading;
        const char *top;
        const char *right;
    } cases[] = {
        {0.0f, "N", "E"},     {HalfTurn / 2, "E", "S"},
        {HalfTurn, "S", "W"}, {3 * HalfTurn / 2, "W", "N"},
        {0.0f, "N", "E"},     {float(M_PI / 18), "10\u00B0", "100\u00B0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.heading);
        display->setHeading(c.heading);
        EXPECT_EQ(display->heading(), c.heading);
        const roseItems_t rose = items();
        // Upright on the card with its top on the rim (a degree label half
        // a text height inside it).
        QGraphicsTextItem *top = rose.label(c.top);
        // Counts bytes: a cardinal letter has one, while "10°" has four, since the degree sign
        // takes two in UTF-8.
        const bool cardinal = std::string(c.top).size() == 1;
        EXPECT_NEAR(sceneCentre(top).x(), 200, 1e-3);
        // The rim is at 150 - 145 = 5. The check holds for numbers left hidden at this size too,
        // since hidden labels turn with the card.
        EXPECT_NEAR(top->sceneBoundingRect().top(), 5 + (cardinal ? 0 : top->boundingRect().height() / 2),
                    1e-3);
        QGraphicsTextItem *right = rose.label(c.right);
        EXPECT_NEAR(sceneCentre(right).y(), 150, 1e-3);
        EXPECT_GT(sceneCentre(right).x(), 300);

        // The north arm of the star points to bearing minus the heading.
        QGraphicsPolygonItem *star = rose.cardinalStar.front();
        const QPointF north = star->sceneTransform().map(QPointF(0, -86));
        // The card turns against the heading. At 90 degrees the north arm points left, to (200 -
        // 86, 150) = (114, 150). The tolerance covers the rounding of float headings.
        EXPECT_NEAR(north.x(), 200 - 86 * std::sin(c.heading), 1e-3);
        EXPECT_NEAR(north.y(), 150 - 86 * std::cos(c.heading), 1e-3);
    }
}

TEST_F(CompassRoseWidget, HeadingsOutsideATurnChangeNothing)
{
    // Starts from a heading other than zero, so that a setter which fell back to zero on bad input
    // would be noticed.
    display->setHeading(1.0f);
    const std::vector<QTransform> before = items().card();
    // nextafter() gives the first float above a whole turn, which pins the upper limit exactly.
    // NaN is false in every comparison, so it is refused only by a check that asks whether the
    // heading lies within the range.
    for (float heading : {-0.1f, 7.0f, std::nextafter(float(2 * M_PI), 7.0f),
                          std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(heading);
        display->setHeading(heading);
        EXPECT_EQ(display->heading(), 1.0f);
        // Compared without tolerance: a refused heading must leave the transforms untouched, not
        // merely close to what they were.
        EXPECT_TRUE(items().card() == before);
    }
}

TEST_F(CompassRoseWidget, AWholeTurnShowsLikeZero)
{
    const std::vector<QTransform> atZero = items().card();
    // Moves the card away from zero first; otherwise a whole turn that did nothing at all would
    // pass. The value is then kept as given and not wrapped to 0, and only the picture matches
    // zero.
    display->setHeading(2.5f);
    display->setHeading(float(2 * M_PI));
    EXPECT_EQ(display->heading(), float(2 * M_PI));
    EXPECT_TRUE(nearlyEqual(items().card(), atZero, 1e-3));
}

TEST_F(CompassRoseWidget, ARedrawShowsZeroUntilTheNextHeading)
{
    display->setHeading(HalfTurn / 2);
    // The smaller side stays 300, so the radius remains 145 and only the centre moves, from x =
    // 200 to x = 150.
    display->resize(300, 300);
    waitForRedraw();
    EXPECT_EQ(display->heading(), 0.0f);
    EXPECT_EQ(display->graphRadius(), 145);
    roseItems_t rose = items();
    EXPECT_NEAR(sceneCentre(rose.label("N")).x(), 150, 1e-3);
    EXPECT_EQ(rose.markers.size(), 360u);

    // The same heading as before the redraw must turn the card again, which works because the
    // redraw has put the stored heading back to zero.
    display->setHeading(HalfTurn / 2);
    rose = items();
    EXPECT_NEAR(sceneCentre(rose.label("E")).x(), 150, 1e-3);
    EXPECT_NEAR(rose.label("E")->sceneBoundingRect().top(), 5, 1e-3);

    // Unlike the resize, clear() needs no wait: heading and labels are back at zero as soon as it
    // returns.
    display->clear();
    EXPECT_EQ(display->heading(), 0.0f);
    EXPECT_NEAR(sceneCentre(items().label("N")).x(), 150, 1e-3);
}

TEST_F(CompassRoseWidget, TheSecondToneIsTheGridColourLightenedOrDarkGreyForBlack)
{
    // lighter(125) multiplies the brightness by 1.25, and zero stays zero, so black needs a fixed
    // grey for the two tones to differ.
    const struct {
        QColor grid;
        QColor second;
    } cases[] = {
        {Qt::black, QColor(QStringLiteral("#555555"))},
        {QColor(40, 90, 200), QColor(40, 90, 200).lighter(125)},
        {Qt::darkGreen, QColor(Qt::darkGreen).lighter(125)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.grid.name().toStdString());
        display->setGridColor(c.grid);
        // The new grid colour is checked only after the redraw, and the snapshot is taken
        // afterwards so that it holds the items of that redraw.
        waitForRedraw();
        const roseItems_t rose = items();
        for (const auto *star : {&rose.cardinalStar, &rose.intercardinalStar}) {
            std::vector<QColor> brushes;
            for (QGraphicsPolygonItem *polygon : *star) {
                EXPECT_EQ(polygon->pen().color(), polygon->brush().color());
                brushes.push_back(polygon->brush().color());
            }
            // Both polygons of a star share one z value, so which of them comes first in the
            // snapshot is left open.
            EXPECT_THAT(brushes, UnorderedElementsAre(c.grid, c.second));
        }
        for (QGraphicsLineItem *marker : rose.markers)
            ASSERT_EQ(marker->pen().color(), c.grid);
    }
}

TEST_F(CompassRoseWidget, ANewTextColourRecoloursTheCardinalLettersOnly)
{
    // Read before the change, as the degree numbers must still show this colour afterwards. The
    // snapshot follows without a wait, so it sees what the setter itself does.
    const QColor before = display->textColor();
    display->setTextColor(Qt::magenta);
    const roseItems_t rose = items();
    for (const auto &[text, label] : rose.labels) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(label->defaultTextColor(), text.size() == 1 ? QColor(Qt::magenta) : before);
    }
}

TEST_F(CompassRoseWidget, DrawAndBackgroundColoursReachNeedleAndDiscs)
{
    display->setDrawColor(Qt::red);
    display->setBackgroundColor(Qt::blue);
    const roseItems_t rose = items();
    EXPECT_EQ(rose.needle->brush().color(), QColor(Qt::red));
    EXPECT_EQ(rose.needle->pen().color(), QColor(Qt::red));
    EXPECT_EQ(rose.needle->pen().capStyle(), Qt::RoundCap);
    for (const auto &[z, disc] : rose.discs) {
        ASSERT_NE(disc->brush().gradient(), nullptr);
        // Only the colour stops are compared, because the discs differ in size while their
        // gradients share the colours derived from the background.
        EXPECT_EQ(disc->brush().gradient()->stops(), graphObject(Qt::blue).stops());
    }
    // An invalid colour keeps the one shown.
    display->setDrawColor(QColor());
    EXPECT_EQ(items().needle->brush().color(), QColor(Qt::red));
}

} // namespace
