/*
 * Keeps the visible lines in a pixmap used as a ring, so that scrolling rotates the ring instead
 * of rendering old lines again. Model signals arrive in addItem and dropItem and reach regen
 * through position or changeItem; regen renders lines into the ring, and paintEvent copies them
 * out with the rotation undone. These methods share top, ringOffset and the geometry from
 * handleSizeChange, which therefore runs in the constructor and again after a change of size or
 * orientation.
 */
#include "widgets/basewaterfallview.h"

#include "widgets/basewaterfallmodel.h"
#include "widgets/basewaterfallrenderer.h"

#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace zorvcommon_qt_gui
{

namespace
{

const int NoItem = INT_MIN;

// x mod n in 0 ... n - 1 for negative x too.
long long wrapped(long long x, long long n)
{
    // The remainder takes the sign of x: for x = -1 and n = 100, r is -1 and the result 99. n must
    // be positive.
    const long long r = x % n;
    return r < 0 ? r + n : r;
}

} // namespace

struct baseWaterfallView_t::private_t {
    Qt::Orientation orientation = Qt::Vertical;
    // Pixels per item along the scroll direction.
    const int thickness = 1;
    double begBound = 0;
    double endBound = 1.0;
    // Becomes null by itself when the model is destroyed; regen and the slots test for that.
    QPointer<baseWaterfallModel_t> model;
    // The newest shown item's number plus one (wider than int: one past the
    // largest item number must fit).
    long long top = 0;
    QPointer<baseWaterfallRenderer_t> renderer;
    std::vector<unsigned int> lineBuffer;
    QImage lineImage; // wraps lineBuffer
    QPixmap ring;
    // Rotation of the ring in lines, 0 <= ringOffset < lines.
    long long ringOffset = 0;
    QPoint viewOffset; // the widget's origin in the ring before rotation
    QPoint origin;     // the newest shown item's line at ring offset 0
    QPoint step;       // from one item's line to the next older one's
    QSize lineSize;
    int across = 0;
    int along = 0;
    int lines = 0; // N, the number of lines shown
    // Outside any widget rectangle, so mapToItem fails until the mouse has moved over the view.
    QPoint pointer{-1, -1};

    bool vertical() const { return orientation == Qt::Vertical; }
    // Extent of the ring along the scroll direction.
    int ringAlong() const { return lines * thickness; }
};

baseWaterfallView_t::baseWaterfallView_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>())
{
    // Qt does not erase the background first, so paintEvent has to cover the whole exposed
    // rectangle. For an opaque widget, scroll() also repaints just the uncovered strip.
    setAttribute(Qt::WA_OpaquePaintEvent);
    handleSizeChange();
}

baseWaterfallView_t::~baseWaterfallView_t() = default;

baseWaterfallModel_t *baseWaterfallView_t::model() const
{
    return d->model;
}

baseWaterfallRenderer_t *baseWaterfallView_t::renderer() const
{
    return d->renderer;
}

const Qt::Orientation &baseWaterfallView_t::orientation() const
{
    return d->orientation;
}

void baseWaterfallView_t::orientation(Qt::Orientation orientation)
{
    d->orientation = orientation;
    handleSizeChange();
    signalPointedItemChanged();
}

double baseWaterfallView_t::begBound() const
{
    return d->begBound;
}

double baseWaterfallView_t::endBound() const
{
    return d->endBound;
}

int baseWaterfallView_t::position() const
{
    // Subtracted before narrowing, because top is 2147483648 when the newest shown item is the
    // largest int. The initial top of 0 gives -1.
    return int(d->top - 1);
}

QSize baseWaterfallView_t::minimumSizeHint() const
{
    return QSize(50, 50);
}

void baseWaterfallView_t::bounds(double begin, double end)
{
    d->begBound = begin;
    d->endBound = end;
    regenAll();
    emit boundsChanged(begin, end);
    signalPointedItemChanged();
}

void baseWaterfallView_t::position(int item)
{
    const long long delta = static_cast<long long>(item) + 1 - d->top;
    if (delta == 0)
        return;
    d->top = static_cast<long long>(item) + 1;
    // No old line stays visible after a jump this long. With zero lines this branch is taken too,
    // which keeps wrapped() from dividing by zero.
    if (std::llabs(delta) >= d->lines) {
        d->ringOffset = 0;
        regen(d->top - 1, d->lines);
        update();
    } else {
        // Set together with top before regen, which places lines by both. With 100 lines and
        // offset 0, delta 1 gives offset 1: the new item goes to row 99 and the previous one stays
        // in row 0. Going back by 3 to item 46 renders items -51 to -53, at distances 97 to 99.
        d->ringOffset = wrapped(d->ringOffset + delta, d->lines);
        if (delta > 0)
            regen(item, delta);
        else
            regen(static_cast<long long>(item) - d->lines - delta, -delta);
        // Only the uncovered strip is painted again.
        scroll(int(delta) * d->step.x(), int(delta) * d->step.y());
    }
    emit positionChanged(item);
    signalPointedItemChanged();
}

bool baseWaterfallView_t::mapToItem(const QPoint &point, int &item, double &value) const
{
    // Set before the test, so a failed call still yields NoItem; value is left as the caller had
    // it.
    item = NoItem;
    if (!rect().contains(point))
        return false;
    int a = 0;
    int b = 0;
    if (d->vertical()) {
        a = point.x();
        b = point.y();
    } else {
        // The distance from the right edge.
        a = point.y();
        b = d->origin.x() + d->thickness - d->viewOffset.x() - point.x() - 1;
    }
    // Distance 0 gives top - 1, the newest shown item. Older numbers can fall below the int range,
    // hence the clamp.
    item = int(std::clamp<long long>(d->top - b / d->thickness - 1, INT_MIN, INT_MAX));
    // A point inside the widget implies across > 0. With bounds 0 and 1 and 200 pixels, pixel 50
    // gives 0.25.
    value = d->begBound + (d->endBound - d->begBound) / d->across * a;
    return true;
}

void baseWaterfallView_t::_model(baseWaterfallModel_t *model)
{
    if (d->model)
        disconnect(d->model, nullptr, this, nullptr);
    d->model = model;
    if (model) {
        // end() is one past the newest item, just as top is: an end of 10 shows item 9 first.
        // Without a model, top keeps its value and the lines turn to background.
        d->top = static_cast<long long>(model->end());
        connect(model, &baseWaterfallModel_t::itemAdded, this, &baseWaterfallView_t::addItem);
        connect(model, &baseWaterfallModel_t::itemDropped, this, &baseWaterfallView_t::dropItem);
    }
    regenAll();
    signalPointedItemChanged();
}

void baseWaterfallView_t::_renderer(baseWaterfallRenderer_t *renderer)
{
    if (d->renderer)
        disconnect(d->renderer, nullptr, this, nullptr);
    d->renderer = renderer;
    if (renderer)
        connect(renderer, &baseWaterfallRenderer_t::rendererChanged, this, &baseWaterfallView_t::regenAll);
    regenAll();
}

void baseWaterfallView_t::signalPointedItemChanged()
{
    int item = NoItem;
    double value = std::numeric_limits<double>::quiet_NaN();
    // When the pointer is outside, the presets NoItem and NaN are what gets emitted.
    mapToItem(d->pointer, item, value);
    emit pointedItemChanged(item, value);
}

void baseWaterfallView_t::mouseMoveEvent(QMouseEvent *event)
{
    d->pointer = event->position().toPoint();
    signalPointedItemChanged();
    QWidget::mouseMoveEvent(event);
}

void baseWaterfallView_t::enterEvent(QEnterEvent *event)
{
    setMouseTracking(true);
    QWidget::enterEvent(event);
}

void baseWaterfallView_t::leaveEvent(QEvent *event)
{
    setMouseTracking(false);
    d->pointer = QPoint(-1, -1);
    signalPointedItemChanged();
    QWidget::leaveEvent(event);
}

void baseWaterfallView_t::paintEvent(QPaintEvent *event)
{
    if (d->ring.isNull())
        return;
    // Widget pixel p shows ring pixel p + viewOffset - step * ringOffset,
    // wrapped along the scroll direction: the exposed rectangle is copied in
    // at most two pieces, split where the ring wraps.
    const QRect exposed = event->rect();
    const QPoint shift = d->viewOffset - d->step * int(d->ringOffset);
    const int extent = d->ringAlong();
    QPainter painter(this);
    if (d->vertical()) {
        const int start = int(wrapped(exposed.top() + shift.y(), extent));
        // The ring is at least as long as the widget, so whatever does not fit before its end
        // continues from 0. With extent 100, start 90 and height 30, the pieces are 10 and 20
        // pixels.
        const int first = std::min(exposed.height(), extent - start);
        const int x = exposed.left() + shift.x();
        painter.drawPixmap(exposed.topLeft(), d->ring, QRect(x, start, exposed.width(), first));
        if (first < exposed.height())
            painter.drawPixmap(QPoint(exposed.left(), exposed.top() + first), d->ring,
                               QRect(x, 0, exposed.width(), exposed.height() - first));
    } else {
        const int start = int(wrapped(exposed.left() + shift.x(), extent));
        const int first = std::min(exposed.width(), extent - start);
        const int y = exposed.top() + shift.y();
        painter.drawPixmap(exposed.topLeft(), d->ring, QRect(start, y, first, exposed.height()));
        if (first < exposed.width())
            painter.drawPixmap(QPoint(exposed.left() + first, exposed.top()), d->ring,
                               QRect(0, y, exposed.width() - first, exposed.height()));
    }
}

void baseWaterfallView_t::resizeEvent(QResizeEvent *event)
{
    handleSizeChange();
    QWidget::resizeEvent(event);
    signalPointedItemChanged();
}

void baseWaterfallView_t::addItem()
{
    if (!d->model)
        return;
    // The model's end() already counts the new item, so end equals top + 1 if the view showed the
    // newest one before. Otherwise the view stays put and the line is redrawn if it is in sight.
    const long long end = d->model->end();
    // Following the stream while the newest item is shown.
    if (end == d->top + 1)
        position(int(end - 1));
    else
        changeItem(end - 1);
}

void baseWaterfallView_t::dropItem()
{
    // begin() has already moved on, so the dropped item is the one before it; regen finds it out
    // of range and leaves background.
    if (d->model)
        changeItem(static_cast<long long>(d->model->begin()) - 1);
}

void baseWaterfallView_t::regenAll()
{
    // The rotation may be cleared here because every line is rendered again.
    d->ringOffset = 0;
    regen(d->top - 1, d->lines);
    update();
}

void baseWaterfallView_t::regen(long long last, long long count)
{
    if (d->ring.isNull())
        return;
    const baseWaterfallRenderer_t::lineInfo_t info{unsigned(d->across), d->begBound, d->endBound,
                                                   d->across / (d->endBound - d->begBound)};
    const unsigned int background = palette().color(QPalette::Window).rgb();
    const QRect ringRect = d->ring.rect();
    QPainter painter(&d->ring);
    for (long long item = last; item > last - count; --item) {
        // Distance 0 is the newest shown line; items outside the view have no place in the ring.
        const long long distance = d->top - 1 - item;
        if (distance < 0 || distance >= d->lines)
            continue;
        std::fill(d->lineBuffer.begin(), d->lineBuffer.end(), background);
        if (d->model && d->renderer && item >= d->model->begin() && item < d->model->end())
            d->renderer->render(info, d->lineBuffer.data(), d->model, int(item));
        // The position can lie up to one ring length before the origin; moving it by that length
        // brings it back inside.
        QRect place(d->origin + d->step * int(distance - d->ringOffset), d->lineSize);
        if (!ringRect.contains(place))
            place.translate(d->step * d->lines);
        painter.drawImage(place, d->lineImage);
    }
}

void baseWaterfallView_t::changeItem(long long item)
{
    const long long distance = d->top - 1 - item;
    if (distance < 0 || distance >= d->lines)
        return;
    regen(item, 1);
    // Widget coordinates leave out ringOffset, since paintEvent undoes the rotation.
    const QRect line(d->origin + d->step * int(distance) - d->viewOffset, d->lineSize);
    update(line);
    // The item number under a resting pointer is unchanged, but its content is not, so listeners
    // are told again.
    if (line.contains(d->pointer))
        signalPointedItemChanged();
}

void baseWaterfallView_t::handleSizeChange()
{
    const int thickness = d->thickness;
    if (d->vertical()) {
        d->across = width();
        d->along = height();
        d->lineSize = QSize(d->across, thickness);
    } else {
        d->across = height();
        d->along = width();
        d->lineSize = QSize(thickness, d->across);
    }
    // assign() may move the buffer, so the image that wraps its memory has to be rebuilt
    // afterwards.
    d->lineBuffer.assign(std::size_t(std::max(d->across, 0)), 0u);
    if (d->across > 0) {
        uchar *bits = reinterpret_cast<uchar *>(d->lineBuffer.data());
        // The same pixels serve as one row of across pixels or as one column with 4 bytes per row.
        d->lineImage = d->vertical() ? QImage(bits, d->across, 1, d->across * 4, QImage::Format_RGB32)
                                     : QImage(bits, 1, d->across, 4, QImage::Format_RGB32);
    } else {
        d->lineImage = QImage();
    }
    // Rounded up so that the lines cover the whole extent.
    d->lines = std::max((d->along + thickness - 1) / thickness, 0);

    const int ringAlong = d->ringAlong();
    if (d->vertical()) {
        d->origin = QPoint(0, 0);
        d->viewOffset = QPoint(0, 0);
        d->step = QPoint(0, thickness);
    } else {
        d->origin = QPoint(ringAlong - thickness, 0);
        // Lines beyond the width fall off at the left, keeping the newest line flush with the
        // right edge.
        d->viewOffset = QPoint(ringAlong - width(), 0);
        d->step = QPoint(-thickness, 0);
    }
    // A view of zero size has no ring and renders nothing.
    if (d->across <= 0 || ringAlong <= 0)
        d->ring = QPixmap();
    else
        d->ring = d->vertical() ? QPixmap(d->across, ringAlong) : QPixmap(ringAlong, d->across);
    // A new pixmap has undefined content, so all lines are rendered before it is shown.
    regenAll();
}

} // namespace zorvcommon_qt_gui
