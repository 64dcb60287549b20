/*
 * Draws one satellite marker as an outlined shape with a smaller fill and a centred label. The
 * setters store colours, text and shape and ask for a repaint; paint reads them back on each
 * drawing. A corner kept in the private data places the marker, and both boundingRect and paint
 * derive from it together with the shape's size. Changes of corner or shape are therefore
 * announced to the scene before they are made.
 */
#include "monitor-gui/displays/satellites/satelliteitem.h"

#include "monitor-gui/displays/polar/gradients.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

const QSizeF RectSize(60, 25);
const QSizeF CircleSize(30, 30);
// The fill lies this far inside the outline.
const int InnerInset = 4;
// The inner sizes are the outer ones less InnerInset on both sides: 60 - 2 * 4 = 52, 25 - 8 = 17
// and 30 - 8 = 22. Change the three together, or the fill sits off centre.
const QSize RectInnerSize(52, 17);
const QSize CircleInnerSize(22, 22);
const int DefaultZ = 5;

// Every marker fits its label for the widest name it can get, so that all
// markers of a plot share one text size whatever their own names.
const QString WidestText = QStringLiteral("G99");
const double StartTextSize = 13.0;
const double SmallestTextSize = 6.0;

QPen outlinePen(const QColor &color)
{
    return QPen(QBrush(color), 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

// Shrinks the font by a tenth per step until WidestText fits the box in both directions: 13, 11.7,
// 10.53 and so on down to about 6.2. The next step would fall below SmallestTextSize, so 6 is
// returned without measuring, and a label may then exceed a very tight box.
double fitTextSize(QFont font, QSize box)
{
    double size = StartTextSize;
    for (;;) {
        font.setPointSizeF(size);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(WidestText) <= box.width() && metrics.height() <= box.height())
            return size;
        size *= 0.9;
        if (size <= SmallestTextSize)
            return SmallestTextSize;
    }
}

} // namespace

struct satelliteItem_t::private_t {
    QString text;
    bool rect = false;
    QColor textColor;
    QColor penColor;
    QColor brushColor;
    double x = 0.0;
    double y = 0.0;
    double textSize = 0.0;

    QSizeF size() const { return rect ? RectSize : CircleSize; }
};

satelliteItem_t::satelliteItem_t(QGraphicsScene *scene)
    : QGraphicsItem(nullptr), d(std::make_unique<private_t>())
{
    setZValue(DefaultZ);
    // The scene takes ownership with addItem; without a scene the marker belongs to the caller.
    if (scene)
        scene->addItem(this);
}

satelliteItem_t::satelliteItem_t(QString text, QColor textColor, QColor penColor, QColor brushColor, int z,
                                 bool rect, QGraphicsScene *scene)
    : QGraphicsItem(nullptr), d(std::make_unique<private_t>())
{
    d->text = text;
    d->rect = rect;
    d->textColor = textColor;
    d->penColor = penColor;
    d->brushColor = brushColor;
    setZValue(z);
    if (scene)
        scene->addItem(this);
}

satelliteItem_t::~satelliteItem_t() = default;

void satelliteItem_t::setRect(bool rect)
{
    // The bounding rectangle changes: the scene's index must learn of it first.
    prepareGeometryChange();
    // The corner stays while the size changes, so the centre moves; the next setPos centres the
    // marker again.
    d->rect = rect;
    update();
}

void satelliteItem_t::setTextColor(QColor color)
{
    d->textColor = color;
    update();
}

void satelliteItem_t::setPenColor(QColor color)
{
    d->penColor = color;
    update();
}

void satelliteItem_t::setBrushColor(QColor color)
{
    d->brushColor = color;
    update();
}

void satelliteItem_t::setText(QString text)
{
    d->text = text;
    update();
}

void satelliteItem_t::setPos(QPointF centre)
{
    prepareGeometryChange();
    const QSizeF size = d->size();
    // A circle centred on (100, 100) gets the corner (85, 85), a rectangle (70, 87.5).
    d->x = centre.x() - size.width() / 2;
    d->y = centre.y() - size.height() / 2;
    update();
}

QString satelliteItem_t::text() const
{
    return d->text;
}

bool satelliteItem_t::isRect() const
{
    return d->rect;
}

QColor satelliteItem_t::textColor() const
{
    return d->textColor;
}

QColor satelliteItem_t::penColor() const
{
    return d->penColor;
}

QColor satelliteItem_t::brushColor() const
{
    return d->brushColor;
}

double satelliteItem_t::fittedTextSize() const
{
    return d->textSize;
}

QRectF satelliteItem_t::boundingRect() const
{
    return QRectF(QPointF(d->x, d->y), d->size());
}

void satelliteItem_t::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();

    const QRectF outer = boundingRect();
    const QSize innerSize = d->rect ? RectInnerSize : CircleInnerSize;
    // Whole pixels keep the fill sharp inside the antialiased outline.
    const QRect inner(QPoint(int(std::trunc(d->x + InnerInset)), int(std::trunc(d->y + InnerInset))),
                      innerSize);

    painter->setPen(outlinePen(d->penColor));
    painter->setBrush(satelliteOuterObject(d->penColor));
    if (d->rect)
        painter->drawRect(outer);
    else
        painter->drawEllipse(outer);
    painter->setPen(QPen(d->brushColor, 1));
    painter->setBrush(satelliteInnerObject(d->brushColor));
    if (d->rect)
        painter->drawRect(inner);
    else
        painter->drawEllipse(inner);

    QFont font = painter->font();
    // The painter's font is known only here, so the fit waits for the first paint. It measures
    // WidestText, not the label, so setText need not reset it.
    if (d->textSize < 1.0)
        d->textSize = fitTextSize(font, innerSize);
    font.setPointSizeF(d->textSize);
    painter->setFont(font);
    painter->setPen(QPen(d->textColor, 2));
    painter->setBrush(d->textColor);
    painter->drawText(outer, Qt::AlignCenter, d->text);

    painter->restore();
}

} // namespace quelt_common_qt_gui
