/*
 * Keeps the original picture beside a copy scaled to the current size. setPixmap() and
 * resizeEvent() renew the copy through scalePixmap(), and paintEvent() only draws it, so repaints
 * cost no scaling.
 */
#include "widgets/imageframe.h"

#include <QPainter>

#include <cmath>

namespace zorvcommon_qt_gui
{

struct imageFrame_t::private_t {
    QPixmap source;
    QPixmap scaled;
};

imageFrame_t::imageFrame_t(QWidget *parent) : QFrame(parent), d(std::make_unique<private_t>()) {}

imageFrame_t::~imageFrame_t() = default;

void imageFrame_t::setPixmap(const QPixmap &pixmap)
{
    d->source = pixmap;
    // Dropped explicitly, because scalePixmap() returns early for a null source and the old
    // picture would remain on show.
    d->scaled = QPixmap();
    scalePixmap();
    update();
}

const QPixmap *imageFrame_t::pixmap() const
{
    return &d->source;
}

int imageFrame_t::heightForWidth(int width) const
{
    // Without a picture there is no aspect ratio to keep.
    if (d->source.isNull() || d->source.width() == 0)
        return -1;
    const int frame = 2 * frameWidth();
    // A 400x300 picture at width 204 with a frame width of 2 gets 0.75 * 200 + 4 = 154.
    const double pictureHeight = double(d->source.height()) / d->source.width() * (width - frame);
    return int(std::ceil(pictureHeight)) + frame;
}

void imageFrame_t::scalePixmap()
{
    if (d->source.isNull())
        return;
    const int frame = 2 * frameWidth();
    // Scaling starts from the source each time, so repeated resizing does not add up losses.
    d->scaled =
        d->source.scaled(width() - frame, height() - frame, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void imageFrame_t::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (d->scaled.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap((width() - d->scaled.width()) / 2, (height() - d->scaled.height()) / 2, d->scaled);
}

void imageFrame_t::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    scalePixmap();
}

} // namespace zorvcommon_qt_gui
