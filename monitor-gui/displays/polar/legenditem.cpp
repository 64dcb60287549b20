#include "monitor-gui/displays/polar/legenditem.h"

#include "devicelink/satellites/constellation.h"
#include "monitor-gui/displays/fontfit.h"
#include "monitor-gui/displays/polar/gradients.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <limits>

namespace quelt_common_qt_gui
{

namespace
{

const double ItemWidth = 75.0;
const double ItemHeight = 30.0;
const double TextHeight = 15.0;
const double MarkerSize = 15.0;
// The drawing's left edge lies this far left of the x given to setPos.
const double PosOffset = 25.0;
const int UnusedAlpha = 80;
const double StartTextSize = 11.0;
const double SmallestTextSize = 6.0;

QPen markerPen(const QColor &color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

// The largest size, from the start size down to the floor, at which the text
// fits the width and the entry's height.
double fitTextSize(QFont font, const QString &text, double width)
{
    return shrinkFontToFit(StartTextSize, SmallestTextSize,
                           [&](double size) {
                               font.setPointSizeF(size);
                               const QFontMetricsF metrics(font);
                               return metrics.horizontalAdvance(text) <= width &&
                                      metrics.height() <= ItemHeight;
                           })
        .pointSize;
}

} // namespace

struct legendItem_t::private_t {
    bool used = true;
    bool square = false;
    QColor textColor;
    QColor outerColor;
    QColor innerColor;
    double x = 0.0;
    double y = 0.0;
    QString text;
    double textSize = 0.0;
    // The horizontal extent the text may use besides the entry's own width,
    // when the owner gave one.
    double textLeft = -std::numeric_limits<double>::infinity();
    double textRight = std::numeric_limits<double>::infinity();

    // The part of the text row below the marker that lies within the bounds.
    QRectF textArea() const
    {
        const double left = qMax(x, textLeft);
        const double right = qMax(left, qMin(x + ItemWidth, textRight));
        return QRectF(left, y + MarkerSize, right - left, TextHeight);
    }
};

legendItem_t::legendItem_t(QWidget *parent) : QGraphicsItem(nullptr), d(std::make_unique<private_t>()) {}

legendItem_t::legendItem_t(QString text, QColor penColor, QColor outerColor, QColor brushColor, bool square,
                           QWidget *parent)
    : legendItem_t(parent)
{
    d->text = text;
    d->textColor = penColor;
    d->outerColor = outerColor;
    d->innerColor = brushColor;
    d->square = square;
}

legendItem_t::~legendItem_t() = default;

bool legendItem_t::used() const
{
    return d->used;
}

void legendItem_t::setUsed(bool used)
{
    d->used = used;
    update();
}

void legendItem_t::setRect(bool square)
{
    d->square = square;
    update();
}

void legendItem_t::setPenColor(QColor color)
{
    d->textColor = color;
    update();
}

void legendItem_t::setBrushColor(QColor color)
{
    d->innerColor = color;
    update();
}

void legendItem_t::setText(QString text)
{
    d->text = text;
    update();
}

void legendItem_t::setTextBounds(double left, double right)
{
    if (d->textLeft == left && d->textRight == right)
        return;
    d->textLeft = left;
    d->textRight = right;
    d->textSize = 0.0; // fitted again for the new width
    update();
}

void legendItem_t::setPos(float x, float y)
{
    // The bounding rectangle moves: the scene's index must learn of it first.
    prepareGeometryChange();
    d->x = double(x) - PosOffset;
    d->y = y;
    update();
}

double legendItem_t::fittedTextSize() const
{
    return d->textSize;
}

QRectF legendItem_t::boundingRect() const
{
    return QRectF(d->x, d->y, ItemWidth, ItemHeight);
}

void legendItem_t::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();

    QColor outer = d->outerColor;
    QColor inner = d->innerColor;
    if (!d->used) {
        outer.setAlpha(UnusedAlpha);
        inner.setAlpha(UnusedAlpha);
    }
    const QRectF marker(d->x + 30, d->y, MarkerSize, MarkerSize);
    const QPoint innerTopLeft(int(std::trunc(d->x + 32)), int(std::trunc(d->y + 2)));
    const QRect innerMarker(innerTopLeft, innerTopLeft + QPoint(10, 10));

    if (d->square) {
        painter->setPen(markerPen(outer, 2));
        painter->setBrush(satelliteOuterObject(outer));
        painter->drawRect(marker);
        painter->setPen(markerPen(inner, 1));
        painter->setBrush(satelliteInnerObject(inner));
        painter->drawRect(innerMarker);
    } else {
        // A marker without a colour gets a plain brush: a gradient to an
        // invalid colour would shade it from white.
        painter->setPen(markerPen(outer, 2));
        painter->setBrush(d->outerColor.isValid() ? QBrush(satelliteOuterObject(outer)) : QBrush(outer));
        painter->drawEllipse(marker);
        painter->setPen(markerPen(inner, 1));
        painter->setBrush(d->innerColor.isValid() ? QBrush(satelliteInnerObject(inner)) : QBrush(inner));
        painter->drawEllipse(innerMarker);
    }

    painter->setPen(markerPen(d->textColor, 2));
    painter->setBrush(QBrush(d->textColor));
    QFont font = painter->font();
    const QRectF area = d->textArea();
    if (d->textSize <= 0.0) {
        // Every entry of a legend shares the size at which the longest
        // constellation name fits; longer texts are elided.
        const QString longest = quelt_common_qt::toString(quelt_common_qt::constellationGlonass, false);
        d->textSize = fitTextSize(font, longest, area.width());
    }
    font.setPointSizeF(d->textSize);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(d->text, Qt::ElideRight, area.width());
    // Centred under the marker as far as the area allows.
    const double shownWidth = qMin(metrics.horizontalAdvance(shown), area.width());
    QRectF textRect(d->x + ItemWidth / 2.0 - shownWidth / 2.0, area.top(), shownWidth, TextHeight);
    if (textRect.right() > area.right())
        textRect.moveRight(area.right());
    if (textRect.left() < area.left())
        textRect.moveLeft(area.left());
    painter->drawText(textRect, Qt::AlignCenter, shown);

    painter->restore();
}

void legendItem_t::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    d->used = !d->used;
    update();
    event->accept();
}

} // namespace quelt_common_qt_gui
