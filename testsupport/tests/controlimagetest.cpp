#include "testsupport/controlimage.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// A white picture with a 2 pixel wide vertical line at column x.
QImage lineAt(int x, const QColor &colour)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(x, 5, 2, 30), colour);
    return image;
}

class ControlImageComparison : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(lineAt(20, QColor(0, 0, 200)).save(dir.path() + "/line.png"));
    }

    ::testing::AssertionResult matches(const QImage &actual, int shift, double pixelShare = 0.0,
                                       bool sameColours = false)
    {
        quelt_test::imageTolerance_t tolerance;
        tolerance.pixelShare = pixelShare;
        tolerance.shift = shift;
        tolerance.sameColours = sameColours;
        return quelt_test::matchesControlImage({"line", [actual] { return actual; }}, dir.path(), tolerance);
    }

    QTemporaryDir dir;
};

// Another rasteriser may put a line a pixel off, but never in another colour.
TEST_F(ControlImageComparison, AShiftToleranceAcceptsMovedPixelsButNotOtherColours)
{
    const QColor blue(0, 0, 200);
    EXPECT_TRUE(matches(lineAt(20, blue), 0));
    EXPECT_FALSE(matches(lineAt(21, blue), 0));
    EXPECT_TRUE(matches(lineAt(21, blue), 1));
    EXPECT_FALSE(matches(lineAt(23, blue), 1));
    EXPECT_FALSE(matches(lineAt(20, QColor(225, 225, 18)), 1));
    // A line missing altogether leaves the control image's line unmatched.
    QImage blank(60, 40, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_FALSE(matches(blank, 1));
}

// A few pixels of a colour the control image does not have fail only when
// the colours must be the same.
TEST_F(ControlImageComparison, ColoursOfTheirOwnFailWhenTheColoursMustBeTheSame)
{
    QImage spotted = lineAt(20, QColor(0, 0, 200));
    spotted.setPixelColor(50, 20, QColor(225, 225, 18));
    EXPECT_TRUE(matches(spotted, 1, 0.01));
    EXPECT_FALSE(matches(spotted, 1, 0.01, true));
    // A colour missing from the drawing fails too.
    QImage blank(60, 40, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_FALSE(matches(blank, 1, 0.5, true));
    EXPECT_TRUE(matches(lineAt(21, QColor(10, 10, 190)), 1, 0.0, true));
}

} // namespace
