#include "monitor-gui/displays/polar/tapedisplaywidget.h"

#include "monitor-gui/displays/polar/gradients.h"

#include <QFont>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

const double PixelsPerDegree = 25.0;
const int DegreesPerLabel = 10;
const double LabelSpacing = PixelsPerDegree * DegreesPerLabel;
// The labels cover a whole turn plus one screen width, so the wrap from 350
// to 0 shows without a gap wherever the tape stands.
const double FullTurnWidth = 360 * PixelsPerDegree;
// The tallest tick leaves this much of the tape's height for the labels.
const double LabelSpace = 100.0;
const int LabelPointSize = 25;
const double LabelTop = 25.0;
const double NeedleHalfWidth = 15.0;
const double NeedleOverhang = 5.0;

const double BackgroundZ = 0;
const double TickZ = 1;
const double LabelZ = 2;
const double NeedleZ = 3;

// A float of 2 pi rounds above the double; a heading of exactly a whole turn
// must still be accepted.
const float FullTurn = float(2.0 * M_PI);

QPen needlePen(const QColor &color)
{
    return QPen(QBrush(color, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

// Deleting a child takes it out of its group, so walk a copy.
void deleteChildren(QGraphicsItemGroup *group)
{
    const QList<QGraphicsItem *> children = group->childItems();
    qDeleteAll(children);
}

} // namespace

struct tapeDisplayWidget_t::private_t {
    float heading = 0.0f;
    QGraphicsRectItem *background = nullptr;
    QGraphicsItemGroup *ticks = nullptr;
    QGraphicsItemGroup *labels = nullptr;
    QGraphicsPolygonItem *topNeedle = nullptr;
    QGraphicsPolygonItem *bottomNeedle = nullptr;
    bool gridDrawn = false;
};

tapeDisplayWidget_t::tapeDisplayWidget_t(QWidget *parent)
    : baseGraphWidget_t(parent, false), d(std::make_unique<private_t>())
{
    d->background = new QGraphicsRectItem();
    // A hairline outline: the tape's geometry below measures the background's
    // bounding rectangle, which a wider pen would grow.
    d->background->setPen(QPen(Qt::black, 0));
    d->background->setBrush(QBrush(graphObject(backgroundColor())));
    d->background->setZValue(BackgroundZ);
    scene()->addItem(d->background);

    d->ticks = scene()->createItemGroup({});
    d->ticks->setZValue(TickZ);
    d->labels = scene()->createItemGroup({});
    d->labels->setZValue(LabelZ);

    for (QGraphicsPolygonItem **needle : {&d->topNeedle, &d->bottomNeedle}) {
        *needle = new QGraphicsPolygonItem();
        (*needle)->setZValue(NeedleZ);
        (*needle)->setPen(needlePen(drawColor()));
        (*needle)->setBrush(QBrush(drawColor(), Qt::SolidPattern));
        scene()->addItem(*needle);
    }
}

tapeDisplayWidget_t::~tapeDisplayWidget_t()
{
    clear();
    delete d->labels;
    delete d->ticks;
    delete d->topNeedle;
    delete d->bottomNeedle;
    delete d->background;
}

void tapeDisplayWidget_t::clear()
{
    baseGraphWidget_t::clear();
    deleteChildren(d->ticks);
    deleteChildren(d->labels);
    d->gridDrawn = false;
}

float tapeDisplayWidget_t::heading() const
{
    return d->heading;
}

void tapeDisplayWidget_t::setHeading(float heading)
{
    if (std::isnan(heading) || heading < 0.0f || heading > FullTurn)
        return;
    if (d->gridDrawn && heading == d->heading)
        return;
    d->heading = heading;
    if (!d->gridDrawn)
        requestRedraw();
    updateTapePosition();
}

void tapeDisplayWidget_t::setDrawColor(const QColor &color_)
{
    baseGraphWidget_t::setDrawColor(color_);
    d->topNeedle->setPen(needlePen(drawColor()));
    d->topNeedle->setBrush(QBrush(drawColor(), Qt::SolidPattern));
    d->bottomNeedle->setPen(needlePen(drawColor()));
    d->bottomNeedle->setBrush(QBrush(drawColor(), Qt::SolidPattern));
    requestRedraw();
}

void tapeDisplayWidget_t::setBackgroundColor(const QColor &color_)
{
    baseGraphWidget_t::setBackgroundColor(color_);
    d->background->setBrush(QBrush(graphObject(backgroundColor())));
    requestRedraw();
}

void tapeDisplayWidget_t::setGridColor(const QColor &color_)
{
    // The ticks take the colour when they are made again.
    baseGraphWidget_t::setGridColor(color_);
    requestRedraw();
}

void tapeDisplayWidget_t::setTextColor(const QColor &color_)
{
    baseGraphWidget_t::setTextColor(color_);
    requestRedraw();
}

void tapeDisplayWidget_t::drawGrid()
{
    updateRectangles();
    calculateRingRadius();
    clear();
    d->gridDrawn = true;

    const QRectF r = graphRect();
    d->background->setRect(r);

    // The tick pattern repeats every 10 degrees: one screen width plus 10
    // degrees of ticks, moved by the phase within 10 degrees, cover any
    // heading.
    d->ticks->setPos(r.x(), 0);
    const QColor gridColour = gridColor();
    const int tickCount = int(std::floor(r.width() / PixelsPerDegree) + DegreesPerLabel);
    const double fullLength = r.height() - LabelSpace;
    const double bottom = r.y() + r.height();
    for (int i = 0; i < tickCount; ++i) {
        double length = 0.33 * fullLength;
        int width = 1;
        if (i % 10 == 0) {
            length = fullLength;
            width = 3;
        } else if (i % 5 == 0) {
            length = 0.67 * fullLength;
            width = 2;
        }
        const double x = r.x() + PixelsPerDegree * i;
        auto *tick = new QGraphicsLineItem(x, bottom, x, bottom - length, d->ticks);
        tick->setZValue(TickZ);
        tick->setPen(
            QPen(QBrush(gridColour, Qt::SolidPattern), width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    }

    d->labels->setPos(r.x(), 0);
    QFont font;
    font.setPointSize(LabelPointSize);
    const QBrush textBrush(textColor(), Qt::SolidPattern);
    int value = 0;
    for (double x = r.x(); x < r.width() + FullTurnWidth; x += LabelSpacing) {
        auto *label = new QGraphicsSimpleTextItem(QString::number(value), d->labels);
        label->setFont(font);
        label->setBrush(textBrush);
        label->setPos(x - label->boundingRect().width() / 2, r.y() + LabelTop);
        value = (value + DegreesPerLabel) % 360;
    }

    drawNeedles();
    updateTapePosition();
}

void tapeDisplayWidget_t::drawNeedles()
{
    const QRectF r = graphRect();
    const double centre = r.x() + r.width() / 2;
    const int length = int(0.25 * d->background->boundingRect().height());
    const double top = r.y();
    const double bottom = r.y() + r.height();
    // Each a triangle whose base lies just outside the tape and whose tip
    // points into it.
    d->topNeedle->setPolygon(
        QPolygonF({QPointF(centre, top + length), QPointF(centre + NeedleHalfWidth, top - NeedleOverhang),
                   QPointF(centre - NeedleHalfWidth, top - NeedleOverhang)}));
    d->bottomNeedle->setPolygon(QPolygonF({QPointF(centre, bottom - length),
                                           QPointF(centre + NeedleHalfWidth, bottom + NeedleOverhang),
                                           QPointF(centre - NeedleHalfWidth, bottom + NeedleOverhang)}));
}

void tapeDisplayWidget_t::updateTapePosition()
{
    const QRectF b = d->background->boundingRect();
    // The heading at the left edge, so that the needles in the middle stand
    // over the current heading.
    const double left = d->heading - (b.width() * 0.5 / PixelsPerDegree) * M_PI / 180.0;
    double a = std::fmod(left, 2.0 * M_PI);
    if (a < 0)
        a += 2.0 * M_PI;
    if (a >= 2.0 * M_PI)
        a -= 2.0 * M_PI;
    const double degrees = a * 180.0 / M_PI;
    d->labels->setPos(b.x() - PixelsPerDegree * degrees, 0);
    d->ticks->setPos(b.x() - PixelsPerDegree * std::fmod(degrees, double(DegreesPerLabel)), 0);
}

} // namespace quelt_common_qt_gui
