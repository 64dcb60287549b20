/*
 * Checks how scalableTextWidget_t derives its font size from its text and its own size. Each test
 * pins a font, applies size and text in differing orders, then reads the font back. Expectations
 * are measured with QFontMetrics rather than written as sizes, except where the result is a fixed
 * bound.
 */
#include "testsupport/qstringprinter.h"

#include "widgets/scalabletextwidget.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace zorvcommon_qt_gui;

namespace
{

// Measures a single line; a text exactly as large as the area still fits.
bool fits(const QFont &font, const QString &text, QSize size)
{
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(text) <= size.width() && metrics.height() <= size.height();
}

QFont pinnedFont(int pointSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(pointSize);
    return font;
}

} // namespace

TEST(scalableTextWidget, fontIsTheLargestThatFits)
{
    const QSize sizes[] = {{200, 60}, {400, 40}, {80, 200}};
    for (const QSize &size : sizes) {
        SCOPED_TRACE(size.width());
        scalableTextWidget_t widget;
        widget.setFont(pinnedFont(10));
        widget.setText(QStringLiteral("12.5 m"));
        widget.show();
        widget.resize(size);
        const QFont font = widget.font();
        EXPECT_TRUE(fits(font, QStringLiteral("12.5 m"), size)) << font.pointSize();
        // One point more must be too large. With the check above, this pins the size exactly.
        QFont bigger = font;
        bigger.setPointSize(font.pointSize() + 1);
        EXPECT_FALSE(fits(bigger, QStringLiteral("12.5 m"), size)) << font.pointSize();
    }
}

TEST(scalableTextWidget, longTextStopsAtOnePoint)
{
    scalableTextWidget_t widget;
    widget.setFont(pinnedFont(12));
    widget.resize(10, 30);
    widget.show();
    // No size fits 200 letters into 10 pixels, so shrinking must end at its lower bound.
    widget.setText(QString(200, QChar('W')));
    EXPECT_EQ(widget.font().pointSize(), 1);
}

TEST(scalableTextWidget, emptyTextKeepsTheFont)
{
    scalableTextWidget_t widget;
    widget.setFont(pinnedFont(13));
    widget.resize(300, 100);
    widget.setText(QString());
    EXPECT_EQ(widget.font().pointSize(), 13);
}

TEST(scalableTextWidget, fontGivenInPixelsStillEnds)
{
    // Style sheets give fonts in pixels; such a font has no point size.
    scalableTextWidget_t widget;
    QFont pixels(QStringLiteral("DejaVu Sans"));
    pixels.setPixelSize(12);
    widget.setFont(pixels);
    widget.resize(300, 80);
    widget.show();
    widget.setText(QStringLiteral("Heading"));
    EXPECT_TRUE(fits(widget.font(), QStringLiteral("Heading"), widget.size()));
    EXPECT_FALSE(widget.grab().toImage().isNull());
}
