#include "widgets/imageframe.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace zorvcommon_qt_gui;

namespace
{

const QColor Picture(10, 20, 200);

QPixmap picture(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Picture);
    return pixmap;
}

// The bounding box of the pixels in the picture's colour.
QRect pictureArea(const QImage &image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Picture)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

TEST(imageFrame, pictureIsScaledToFitAndCentred)
{
    imageFrame_t frame;
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setLineWidth(5);
    frame.resize(110, 110);
    frame.setPixmap(picture(400, 200));
    EXPECT_EQ(frame.pixmap()->size(), QSize(400, 200));
    EXPECT_EQ(pictureArea(frame.grab().toImage()), QRect(5, 30, 100, 50));

    // Resizing scales again.
    frame.resize(60, 110);
    EXPECT_EQ(pictureArea(frame.grab().toImage()), QRect(5, 42, 50, 25));
}

TEST(imageFrame, withoutPictureOnlyTheFrameIsPainted)
{
    imageFrame_t frame;
    frame.resize(50, 50);
    EXPECT_TRUE(frame.pixmap()->isNull());
    EXPECT_TRUE(pictureArea(frame.grab().toImage()).isNull());
}

TEST(imageFrame, heightForWidthKeepsTheAspectRatio)
{
    imageFrame_t frame;
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setLineWidth(5);
    // No picture: no preference, and no division by a zero width.
    EXPECT_EQ(frame.heightForWidth(210), -1);
    frame.setPixmap(picture(400, 200));
    EXPECT_EQ(frame.heightForWidth(210), 110);
    // 101 inner pixels make 50.5 picture rows, rounded up.
    EXPECT_EQ(frame.heightForWidth(111), 61);
}
