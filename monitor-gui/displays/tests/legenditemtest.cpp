/*
 * Checks how a legend entry, a round or square marker with a caption below it, is placed, painted
 * and clicked. The painting tests hand the item to paintCalls and examine the recorded drawing
 * operations with their rectangles, pens, brushes and fonts; shapesOf picks out the marker's two
 * shapes and textOf the caption. The caption's font size is worked out during painting, so a test
 * has to paint before it reads fittedTextSize. The expected coordinates rest on an entry of 75 by
 * 30 whose setPos position lies 25 to the right of its left edge.
 */
#include "monitor-gui/displays/tests/recordingpaintdevice.h"
#include "testsupport/qstringprinter.h"

#include "monitor-gui/displays/polar/legenditem.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace quelt_common_qt_gui;
using namespace quelt_display_test;

namespace
{

const QColor TextColour(Qt::black);
const QColor OuterColour(0, 151, 169);
const QColor InnerColour(30, 192, 5);

TEST(LegendItem, SetPosMovesTheDrawingInsideTheItem)
{
    legendItem_t item(QStringLiteral("GPS"), TextColour, OuterColour, InnerColour, false);
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 75, 30));
    // The x given lies 25 to the right of the drawing's left edge, so 100 gives a rectangle from
    // 100 - 25 = 75, while y is taken as it is.
    item.setPos(100, 50);
    EXPECT_EQ(item.boundingRect(), QRectF(75, 50, 75, 30));
    EXPECT_EQ(item.pos(), QPointF(0, 0));

    // Through the base the item itself moves and its drawing stays put.
    QGraphicsItem *base = &item;
    // QGraphicsItem::setPos is not virtual, so a call through the base pointer bypasses the item's
    // own setPos and shifts the item's coordinate system instead of the drawing within it.
    base->setPos(10, 20);
    EXPECT_EQ(item.pos(), QPointF(10, 20));
    EXPECT_EQ(item.boundingRect(), QRectF(75, 50, 75, 30));
}

TEST(LegendItem, APressTogglesWhetherTheEntryIsUsed)
{
    QGraphicsScene scene;
    // The scene takes ownership in addItem and deletes the item at the end, hence the plain new.
    auto *item = new legendItem_t(QStringLiteral("GPS"), TextColour, OuterColour, InnerColour, true);
    scene.addItem(item);
    EXPECT_TRUE(item->used());
    // The entry starts out used, so three presses must give false, true and false; a handler that
    // merely cleared the flag would fail on the second.
    for (bool expected : {false, true, false}) {
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        // Cleared beforehand, so that the state seen after sendEvent shows how the item handled
        // the press.
        press.setAccepted(false);
        scene.sendEvent(item, &press);
        EXPECT_EQ(item->used(), expected);
        EXPECT_TRUE(press.isAccepted());
    }
    item->setUsed(true);
    EXPECT_TRUE(item->used());
}

TEST(LegendItem, MarkersDrawWithTheirGradientsAndPens)
{
    // One marker to paint and the brush styles expected for it. An invalid QColor stands for a
    // colour that was not given.
    struct caseRow_t {
        const char *what;
        bool square;
        QColor outer;
        QColor inner;
        Qt::BrushStyle outerBrush;
        Qt::BrushStyle innerBrush;
    };
    // A missing colour changes the brush of round markers only: there the shape concerned falls
    // back to a solid brush, while the square keeps both gradients even with neither colour.
    const caseRow_t cases[] = {
        {"square", true, OuterColour, InnerColour, Qt::ConicalGradientPattern, Qt::RadialGradientPattern},
        {"square without colours", true, QColor(), QColor(), Qt::ConicalGradientPattern,
         Qt::RadialGradientPattern},
        {"round", false, OuterColour, InnerColour, Qt::ConicalGradientPattern, Qt::RadialGradientPattern},
        {"round without outer colour", false, QColor(), InnerColour, Qt::SolidPattern,
         Qt::RadialGradientPattern},
        {"round without inner colour", false, OuterColour, QColor(), Qt::ConicalGradientPattern,
         Qt::SolidPattern},
    };
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.what);
        legendItem_t item(QStringLiteral("GPS"), TextColour, row.outer, row.inner, row.square);
        item.setPos(125, 40); // the drawing starts at (100, 40)
        const std::vector<paintCall_t> shapes = shapesOf(paintCalls(item));
        ASSERT_EQ(shapes.size(), 2u);
        const paintCall_t::kind_t kind = row.square ? paintCall_t::Rect : paintCall_t::Ellipse;

        EXPECT_EQ(shapes[0].kind, kind);
        // The outer marker is centred across the entry: 100 + (75 - 15) / 2 = 130. The inner one
        // sits 2 further in on each side, which leaves 15 - 2 * 2 = 11.
        EXPECT_EQ(shapes[0].rect, QRectF(130, 40, 15, 15));
        EXPECT_EQ(shapes[0].pen.width(), 2);
        EXPECT_EQ(shapes[0].brush.style(), row.outerBrush);

        // The inner marker: 11 by 11 whole pixels from (132, 42).
        EXPECT_EQ(shapes[1].kind, kind);
        EXPECT_EQ(shapes[1].rect, QRectF(132, 42, 11, 11));
        EXPECT_EQ(shapes[1].pen.width(), 1);
        EXPECT_EQ(shapes[1].brush.style(), row.innerBrush);
        // A solid brush has no gradient and gradient() returns null for it, so the colour checks
        // run only for rows with a valid colour. The outer colour is the first stop of its
        // gradient, the inner colour the last stop of its own.
        if (row.outer.isValid()) {
            EXPECT_EQ(shapes[0].pen.color(), row.outer);
            EXPECT_EQ(shapes[0].brush.gradient()->stops().front().second, row.outer);
        }
        if (row.inner.isValid()) {
            EXPECT_EQ(shapes[1].pen.color(), row.inner);
            EXPECT_EQ(shapes[1].brush.gradient()->stops().back().second, row.inner);
        }
    }
}

TEST(LegendItem, AnUnusedEntryFadesItsMarkerButNotItsText)
{
    legendItem_t item(QStringLiteral("GPS"), TextColour, OuterColour, InnerColour, true);
    item.setUsed(false);
    const std::vector<paintCall_t> calls = paintCalls(item);
    const std::vector<paintCall_t> shapes = shapesOf(calls);
    ASSERT_EQ(shapes.size(), 2u);
    for (const paintCall_t &shape : shapes) {
        EXPECT_EQ(shape.pen.color().alpha(), 80);
        EXPECT_EQ(shape.brush.gradient()->stops().back().second.alpha(), 80);
    }
    // rgb() leaves the alpha out, so these lines show that fading keeps red, green and blue as
    // they were.
    EXPECT_EQ(shapes[0].pen.color().rgb(), OuterColour.rgb());
    EXPECT_EQ(shapes[1].pen.color().rgb(), InnerColour.rgb());
    ASSERT_NE(textOf(calls), nullptr);
    EXPECT_EQ(textOf(calls)->pen.color(), TextColour);
}

TEST(LegendItem, TheTextIsCentredBelowTheMarkerAndElided)
{
    legendItem_t item(QStringLiteral("GPS"), QColor(Qt::darkRed), OuterColour, InnerColour, false);
    std::vector<paintCall_t> calls = paintCalls(item);
    ASSERT_NE(textOf(calls), nullptr);
    EXPECT_EQ(textOf(calls)->text, QStringLiteral("GPS"));
    EXPECT_EQ(textOf(calls)->pen.color(), QColor(Qt::darkRed));
    EXPECT_EQ(textOf(calls)->pen.width(), 2);

    const QString longName = QStringLiteral("A correction service with a long name");
    item.setText(longName);
    item.setPenColor(Qt::blue);
    calls = paintCalls(item);
    ASSERT_NE(textOf(calls), nullptr);
    const QString shown = textOf(calls)->text;
    EXPECT_NE(shown, longName);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // The shortened text is measured in the font it was drawn with, because the item picks the
    // size itself while painting.
    EXPECT_LE(QFontMetricsF(textOf(calls)->font).horizontalAdvance(shown), 75.0);
    EXPECT_EQ(textOf(calls)->pen.color(), QColor(Qt::blue));
}

TEST(LegendItem, TheTextSizeIsFittedOnceToTheLongestConstellationName)
{
    legendItem_t item(QStringLiteral("GPS"), TextColour, OuterColour, InnerColour, false);
    // Zero means that no size has been fitted yet; the first paint sets it.
    EXPECT_EQ(item.fittedTextSize(), 0.0);

    // A wide font needs a few steps down from 11 points.
    QFont wide(QStringLiteral("DejaVu Sans"));
    wide.setBold(true);
    wide.setStretch(QFont::UltraExpanded);
    wide.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const std::vector<paintCall_t> calls = paintCalls(item, wide);
    const double size = item.fittedTextSize();
    ASSERT_GT(size, 0.0);
    EXPECT_LT(size, 11.0);
    EXPECT_GE(size, 6.0);

    QFont fitted = wide;
    fitted.setPointSizeF(size);
    // The fit is measured on GLONASS, not on the entry's own GPS, so that entries with different
    // captions can share one size. At the floor of 6 points the name may still be wider than 75,
    // hence the alternative.
    EXPECT_TRUE(size == 6.0 || QFontMetricsF(fitted).horizontalAdvance(QStringLiteral("GLONASS")) <= 75.0);
    EXPECT_LE(QFontMetricsF(fitted).height(), 30.0);
    // One step larger would not have fitted.
    QFont larger = wide;
    // Dividing by 0.9 undoes one shrinking step: a size of 8.91 goes back to 9.9, which must have
    // been too wide.
    larger.setPointSizeF(size / 0.9);
    EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(QStringLiteral("GLONASS")), 75.0);
    ASSERT_NE(textOf(calls), nullptr);
    EXPECT_DOUBLE_EQ(textOf(calls)->font.pointSizeF(), size);

    // Kept for every later paint, whatever the text and the painter's font.
    item.setText(QStringLiteral("SBAS"));
    // This font has 5 points, below the floor of 6, so a size taken over from the painter would
    // show up at once.
    QFont small(QStringLiteral("DejaVu Sans"), 5);
    const std::vector<paintCall_t> later = paintCalls(item, small);
    EXPECT_EQ(item.fittedTextSize(), size);
    ASSERT_NE(textOf(later), nullptr);
    EXPECT_DOUBLE_EQ(textOf(later)->font.pointSizeF(), size);
}

// A column that ends inside the entry: the text is fitted to the part of
// the entry within the column and moves left only as far as it must.
TEST(LegendItem, TextBoundsKeepTheTextInsideItsColumn)
{
    // Column and entry overlap from 100 to 155. Around the centre at 137.5 that leaves 17.5 on the
    // right, so a text up to 35 wide can stay centred and a wider one has to move left.
    const struct {
        const char *text;
        bool centredUnderTheMarker;
    } cases[] = {{"GPS", true}, {"BeiDou", false}, {"A correction service with a long name", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        legendItem_t item(QString::fromLatin1(c.text), TextColour, OuterColour, InnerColour, false);
        item.setPos(125, 40); // the drawing spans 100 to 175, the marker's centre 137.5
        item.setTextBounds(80, 155);
        const std::vector<paintCall_t> calls = paintCalls(item);
        const paintCall_t *text = textOf(calls);
        ASSERT_NE(text, nullptr);
        EXPECT_GE(text->rect.left(), 100.0);
        EXPECT_LE(text->rect.right(), 155.0);
        EXPECT_EQ(item.boundingRect(), QRectF(100, 40, 75, 30)) << "the entry keeps its size";
        if (c.centredUnderTheMarker) {
            EXPECT_NEAR(text->rect.center().x(), 137.5, 1.0);
        }
    }
    // The size is fitted again for a new column.
    legendItem_t item(QStringLiteral("GPS"), TextColour, OuterColour, InnerColour, false);
    // The first paint fits the size to the full width of 75. The column set next ends at 40, which
    // leaves less room, so the following paint must arrive at a smaller size.
    paintCalls(item);
    const double wide = item.fittedTextSize();
    item.setTextBounds(0, 40);
    paintCalls(item);
    EXPECT_LT(item.fittedTextSize(), wide);
}

TEST(LegendItem, AnyTextFitsAtTheSmallestSize)
{
    // A font so wide that nothing fits stops at 6 points.
    legendItem_t item(QStringLiteral("GPS"), TextColour, OuterColour, InnerColour, false);
    QFont huge(QStringLiteral("DejaVu Sans"));
    // Absolute spacing does not shrink with the font: the 7 letters of GLONASS get 7 * 40 = 280 of
    // spacing alone, far over 75, which drives the search down to its lower limit.
    huge.setLetterSpacing(QFont::AbsoluteSpacing, 40);
    paintCalls(item, huge);
    EXPECT_EQ(item.fittedTextSize(), 6.0);
}

TEST(LegendItem, DefaultEntryIsUsedRoundAndEmpty)
{
    legendItem_t item;
    EXPECT_TRUE(item.used());
    EXPECT_EQ(item.parentItem(), nullptr);
    EXPECT_EQ(item.scene(), nullptr);
    const std::vector<paintCall_t> calls = paintCalls(item);
    const std::vector<paintCall_t> shapes = shapesOf(calls);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].kind, paintCall_t::Ellipse);
    // No outer colour is set, so the shape has the solid brush that a round marker falls back to.
    EXPECT_EQ(shapes[0].brush.style(), Qt::SolidPattern);
}

} // namespace
