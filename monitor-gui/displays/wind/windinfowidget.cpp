#include "monitor-gui/displays/wind/windinfowidget.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/timeutil.h"
#include "devicelink/helpers/units.h"
#include "devicelink/model/dataitem.h"
#include "devicelink/model/remotedevice.h"
#include "monitor-gui/displays/displaylabels.h"
#include "monitor-gui/displays/fontfit.h"
#include "monitor-gui/displays/polar/gradients.h"
#include "monitor-gui/frame/guisettings.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPen>
#include <QTextDocument>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quelt_common_qt_gui
{

namespace
{

using quelt_common_qt::dataItem_t;

const int SectorCount = 24;
const double SectorDegrees = 15.0;
const int DirectionLineCount = 8;
const double MetresPerSecondPerBar = 5.0;
const int GreenBars = 3;  // up to 15 m/s
const int YellowBars = 3; // up to 30 m/s
// The gauge's height holds this many bar steps besides its fixed margins;
// never more bars than that, however thin they get.
const int MaxBars = 22;
const double GaugeMarginPixels = 46.0;
const double BarGap = 2.0;
const double RecentSeconds = 3.0;
// The gauge's labels and the speed text shrink down to this size to fit
// their room; a text already smaller to fit the box's height keeps its size.
const double SmallestTextPointSize = 6.0;
// Least room between a direction label's letters and the rose area's edges.
const double LabelGap = 2.0;
// The speed box's border is a line one pixel wide.
const double BoxPenWidth = 1.0;

const double DirectionLineZ = 0;
const double DiscZ = 1;
const double BubbleZ = 2;
const double BarZ = 2;
const double SpeedBoxZ = 2;
const double TextZ = 3;

QPen roundPen(const QColor &color, double width)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

// The 15-degree sector of a direction in radians; sector k covers 15 k - 7.5
// to 15 k + 7.5 degrees. -1 for a value that is no direction at all.
int sectorOf(double radians)
{
    if (!std::isfinite(radians))
        return -1;
    double degrees = std::fmod(radians * 180.0 / M_PI + SectorDegrees / 2.0, 360.0);
    if (degrees < 0)
        degrees += 360.0;
    // A tiny negative remainder rounds up to a whole turn.
    if (degrees >= 360.0)
        degrees -= 360.0;
    const int sector = int(std::floor(degrees / SectorDegrees));
    return qBound(0, sector, SectorCount - 1);
}

QColor litBarColor(int k)
{
    if (k < GreenBars)
        return Qt::green;
    if (k >= GreenBars + YellowBars)
        return Qt::red;
    return Qt::yellow;
}

QColor darkBarColor(int k)
{
    if (k < GreenBars)
        return Qt::darkGreen;
    if (k >= GreenBars + YellowBars)
        return Qt::darkRed;
    return Qt::darkYellow;
}

// Scales the text's font so that its height fills `height`. An area without
// height (a collapsed widget) leaves the font as it is: a zero or negative
// point size is no font.
void fitFontToHeight(QGraphicsTextItem *text, double height)
{
    const double current = text->boundingRect().height();
    const double pointSize = text->font().pointSizeF();
    if (!(height > 0) || !(current > 0) || !(pointSize > 0))
        return;
    const double scaled = pointSize * (height / current);
    if (!std::isfinite(scaled) || !(scaled > 0))
        return;
    QFont font;
    font.setPointSizeF(scaled);
    text->setFont(font);
}

// The width of the text itself, without the item's margins.
double inkWidth(const QGraphicsTextItem *text)
{
    return text->boundingRect().width() - 2.0 * text->document()->documentMargin();
}

// Label j of the gauge: 10 (j + 1) m/s in the display unit.
QString speedLabelText(std::size_t j, quelt_common_qt::speedUnit_t unit)
{
    const double value =
        quelt_common_qt::convertSpeed(10.0 * double(j + 1), quelt_common_qt::speedUnitMps, unit);
    return QString::number(value, 'f', 1);
}

// The scene rectangle of the letters of a one-line text, without the item's
// margins and the font's empty space above and below them.
QRectF letterRect(const QGraphicsTextItem *text)
{
    const QFontMetricsF metrics(text->font());
    const double margin = text->document()->documentMargin();
    const QRectF letters =
        metrics.tightBoundingRect(text->toPlainText()).translated(margin, margin + metrics.ascent());
    return text->mapRectToScene(letters);
}

// Keeps the vertical centre of the item where it was while its font changes.
void setFontKeepingCentre(QGraphicsTextItem *text, const QFont &font)
{
    const double centre = text->pos().y() + text->boundingRect().height() / 2.0;
    text->setFont(font);
    text->setY(centre - text->boundingRect().height() / 2.0);
}

// Gives the labels the largest font, down to the floor, at which `fits`
// holds for every one once `place` has laid it out at that font. A label
// that does not fit even at the floor is hidden rather than cut at an edge.
template <typename Labels, typename Place, typename Fits>
bool fitLabelsTogether(const Labels &labels, Place place, Fits fits)
{
    QFont font;
    const fontFit_t fit = shrinkFontToFit(pointSizeOf(font), SmallestTextPointSize, [&](double size) {
        font.setPointSizeF(size);
        bool allFit = true;
        for (QGraphicsTextItem *label : labels) {
            place(label, font);
            allFit = allFit && fits(label);
        }
        return allFit;
    });
    for (QGraphicsTextItem *label : labels)
        label->setVisible(fit.fits || fits(label));
    return fit.fits;
}

// The ink width of the widest label the speed gauge can show, in any unit,
// at the smallest font: the room the gauge keeps for its labels.
double widestSpeedLabelWidth()
{
    QGraphicsTextItem probe;
    QFont font = probe.font();
    font.setPointSizeF(SmallestTextPointSize);
    probe.setFont(font);
    double widest = 0.0;
    for (auto unit : {quelt_common_qt::speedUnitKnot, quelt_common_qt::speedUnitMps,
                      quelt_common_qt::speedUnitKph, quelt_common_qt::speedUnitMph}) {
        for (std::size_t j = 0; j < std::size_t(MaxBars / 2); ++j) {
            probe.setPlainText(speedLabelText(j, unit));
            widest = qMax(widest, inkWidth(&probe));
        }
    }
    return widest;
}

// In its line's coordinates, centred across the line just beyond its upper
// end.
void placeDirectionLabel(QGraphicsTextItem *label, double lineLength)
{
    const QRectF bounds = label->boundingRect();
    label->setPos(std::trunc(-bounds.width() / 2), std::trunc(-lineLength - bounds.height()));
}

template <typename Item> void deleteItems(QGraphicsScene *scene, std::vector<Item *> &items)
{
    for (Item *item : items) {
        scene->removeItem(item);
        delete item;
    }
    items.clear();
}

} // namespace

struct windInfoWidget_t::private_t {
    quelt_common_qt::remoteDevice_t *device = nullptr;
    dataItem_t<double> speed;
    dataItem_t<double> direction;
    std::vector<QGraphicsEllipseItem *> bubbles;
    std::vector<QGraphicsRectItem *> bars;
    std::vector<QGraphicsTextItem *> speedLabels;
    QGraphicsEllipseItem *disc = nullptr;
    QRectF textArea;
    QPointF roseCentre;
    QGraphicsTextItem *directionText = nullptr;
    QGraphicsRectItem *speedBox = nullptr;
    QGraphicsTextItem *speedText = nullptr;
    // The speed text's font that fills the box's height; narrower room
    // shrinks a copy of it.
    QFont speedTextFont;
    // The room of the gauge's labels: their texts end at the right edge and
    // stand this far apart.
    double labelRight = 0.0;
    double labelSpacing = 0.0;
    quelt_common_qt::speedUnit_t speedUnit = quelt_common_qt::speedUnitKnot;
    std::array<QGraphicsLineItem *, DirectionLineCount> lines{};
    std::array<QGraphicsTextItem *, DirectionLineCount> lineLabels{};
};

windInfoWidget_t::windInfoWidget_t(QWidget *parent)
    : baseGraphWidget_t(parent, false), d(std::make_unique<private_t>())
{
    QGraphicsScene *s = scene();

    d->disc = new QGraphicsEllipseItem();
    d->disc->setZValue(DiscZ);
    d->disc->setBrush(QBrush(graphObject(backgroundColor())));
    s->addItem(d->disc);

    d->directionText = new QGraphicsTextItem(quelt_common_qt::NoDataString);
    d->directionText->setZValue(TextZ);
    d->directionText->setDefaultTextColor(textColor());
    s->addItem(d->directionText);

    d->speedBox = new QGraphicsRectItem();
    d->speedBox->setZValue(SpeedBoxZ);
    d->speedBox->setPen(QPen(Qt::black));
    d->speedBox->setBrush(Qt::transparent);
    s->addItem(d->speedBox);

    d->speedText = new QGraphicsTextItem(quelt_common_qt::NoDataString);
    d->speedText->setZValue(TextZ);
    d->speedText->setDefaultTextColor(textColor());
    s->addItem(d->speedText);
    d->speedTextFont = d->speedText->font();

    const QPen linePen = roundPen(Qt::black, 1.0);
    for (int k = 0; k < DirectionLineCount; ++k) {
        auto *line = new QGraphicsLineItem();
        line->setPen(linePen);
        line->setZValue(DirectionLineZ);
        s->addItem(line);
        auto *label = new QGraphicsTextItem(windRoseLabels[std::size_t(k)], line);
        label->setDefaultTextColor(Qt::black);
        label->setZValue(1);
        d->lines[std::size_t(k)] = line;
        d->lineLabels[std::size_t(k)] = label;
    }

    guiSettings_t *settings = guiSettings_t::get();
    d->speedUnit = settings->speedUnit();
    connect(settings, &guiSettings_t::speedUnitChanged, this, &windInfoWidget_t::updateSpeedUnits);

    requestRedraw();
}

windInfoWidget_t::~windInfoWidget_t()
{
    delete d->disc;
    // Each label goes with its line.
    for (QGraphicsLineItem *line : d->lines)
        delete line;
    delete d->directionText;
    delete d->speedBox;
    delete d->speedText;
}

void windInfoWidget_t::setWindDevice(quelt_common_qt::remoteDevice_t *device)
{
    if (d->device)
        disconnect(d->device, &QObject::destroyed, this, &windInfoWidget_t::handleWindDeviceDestroyed);
    d->device = device;
    if (device)
        connect(device, &QObject::destroyed, this, &windInfoWidget_t::handleWindDeviceDestroyed);
}

quelt_common_qt::remoteDevice_t *windInfoWidget_t::windDevice() const
{
    return d->device;
}

void windInfoWidget_t::handleWindDeviceDestroyed()
{
    d->device = nullptr;
}

void windInfoWidget_t::update(double now)
{
    d->speed.valid = false;
    d->direction.valid = false;
    if (d->device) {
        const dataItem_t<double> &direction = d->device->trueWindDirection();
        if (direction.isRecent(now, RecentSeconds))
            d->direction = direction;
        const dataItem_t<double> &speed = d->device->trueWindSpeed();
        if (speed.isRecent(now, RecentSeconds))
            d->speed = speed;
    }
    updateDisplayText();
    colorBars();
    colorBubbles();
}

void windInfoWidget_t::setDrawColor(const QColor &color_)
{
    baseGraphWidget_t::setDrawColor(color_);
    redraw();
}

void windInfoWidget_t::setBackgroundColor(const QColor &color_)
{
    baseGraphWidget_t::setBackgroundColor(color_);
    d->disc->setBrush(QBrush(graphObject(backgroundColor())));
}

void windInfoWidget_t::setGridColor(const QColor &color_)
{
    baseGraphWidget_t::setGridColor(color_);
    redraw();
}

void windInfoWidget_t::setTextColor(const QColor &color_)
{
    baseGraphWidget_t::setTextColor(color_);
    for (QGraphicsTextItem *label : d->lineLabels)
        label->setDefaultTextColor(textColor());
    d->directionText->setDefaultTextColor(textColor());
    d->speedText->setDefaultTextColor(textColor());
}

void windInfoWidget_t::resizeEvent(QResizeEvent *event)
{
    baseGraphWidget_t::resizeEvent(event);
    redraw();
}

void windInfoWidget_t::showEvent(QShowEvent *event)
{
    baseGraphWidget_t::showEvent(event);
    redraw();
}

void windInfoWidget_t::redraw()
{
    clear();
    requestRedraw();
}

void windInfoWidget_t::drawGrid()
{
    updateRectangles();
    const QRectF r = graphRect();
    QGraphicsScene *s = scene();

    // The speed gauge takes the right fifth, the rose the rest.
    QRectF gauge(r.x() + 0.8 * r.width(), r.y() + 10, 0.2 * r.width(), r.height() - 10);
    QRectF roseArea(r.x(), r.y(), 0.8 * r.width(), r.height());
    // The gauge's labels stand right of its bars, which fill the gauge's
    // left half: a narrow widget's gauge takes from the rose the room its
    // widest label needs at the smallest font, so that the top of the scale
    // keeps its label whatever the unit. One pixel more on the right holds
    // a last glyph that reaches a little beyond its advance.
    const double labelsNeed = 2.0 * (1.0 + QGraphicsTextItem().document()->documentMargin() +
                                     widestSpeedLabelWidth() + 1.0 + (r.right() - sceneRect().right()));
    if (gauge.width() < labelsNeed && labelsNeed < 0.5 * r.width()) {
        gauge.setLeft(r.right() - labelsNeed);
        roseArea.setRight(gauge.left());
    }
    const QPointF c = roseArea.center();
    const double size = qMin(roseArea.width(), roseArea.height());
    d->roseCentre = c;
    const int outerRadius = fitRoseToLabels(roseArea, int(0.49 * size));
    const int roseRadius = int(0.8 * outerRadius);

    d->disc->setRect(QRectF(QRect(QPoint(int(c.x() - roseRadius), int(c.y() - roseRadius)),
                                  QPoint(int(c.x() + roseRadius), int(c.y() + roseRadius)))));

    d->textArea =
        QRectF(c.x() - outerRadius / 1.5, c.y() - roseRadius / 4.0, 1.33 * outerRadius, roseRadius / 2.0);
    fitFontToHeight(d->directionText, d->textArea.height());
    updateDisplayText();

    deleteItems(s, d->bubbles);
    const QPen bubblePen = roundPen(gridColor(), 2.0);
    const double bubbleRadius = 0.1 * roseRadius;
    for (int k = 0; k < SectorCount; ++k) {
        const double a = k * SectorDegrees * M_PI / 180.0;
        const QPointF centre(c.x() + roseRadius * std::sin(a), c.y() - roseRadius * std::cos(a));
        QGraphicsEllipseItem *bubble =
            s->addEllipse(centre.x() - bubbleRadius, centre.y() - bubbleRadius, 2 * bubbleRadius,
                          2 * bubbleRadius, bubblePen, QBrush(Qt::darkGray, Qt::SolidPattern));
        bubble->setZValue(BubbleZ);
        d->bubbles.push_back(bubble);
    }

    const double barHeight = (gauge.height() - GaugeMarginPixels) / MaxBars;
    const double barWidth = gauge.width() / 2;

    QPen boxPen(Qt::black);
    boxPen.setCosmetic(true);
    d->speedBox->setPen(boxPen);
    const double boxHeight = 2 * barHeight;
    QRectF box(gauge.x() - gauge.width() / 2, gauge.y() + gauge.height() - boxHeight, 1.5 * gauge.width(),
               boxHeight);
    // The box reaches the widget's right and bottom edges, where half of its
    // border would lie outside: those borders move in by half their width,
    // so that the whole frame shows. The bars above keep their places.
    const QRectF inside = sceneRect().adjusted(0, 0, -BoxPenWidth / 2.0, -BoxPenWidth / 2.0);
    if (box.right() > inside.right())
        box.setRight(inside.right());
    if (box.bottom() > inside.bottom())
        box.setBottom(inside.bottom());
    d->speedBox->setRect(box);
    // Fitted to the height from the last height fit, not from a copy
    // shrunk to fit a text's width.
    d->speedText->setFont(d->speedTextFont);
    fitFontToHeight(d->speedText, boxHeight);
    d->speedTextFont = d->speedText->font();
    placeSpeedText();

    deleteItems(s, d->bars);
    deleteItems(s, d->speedLabels);
    d->labelRight = sceneRect().right();
    d->labelSpacing = 2 * (barHeight + BarGap);
    // A widget too low for a bar of any height gets none: with the step
    // h + 2 at or below zero the stack would never reach the top.
    if (barHeight > 0) {
        QPen barPen(Qt::transparent);
        barPen.setWidthF(2.0);
        double y = d->speedBox->rect().top() - (barHeight + BarGap);
        for (int k = 0; y > gauge.y() && k < MaxBars; ++k, y -= barHeight + BarGap) {
            QGraphicsRectItem *bar = s->addRect(gauge.x(), y, barWidth, barHeight, barPen);
            bar->setZValue(BarZ);
            d->bars.push_back(bar);
            if (k % 2 == 1) {
                // At the top edge of every second bar: 10, 20, 30 ... m/s.
                QGraphicsTextItem *label = s->addText(QStringLiteral("0.0"));
                label->setPos(gauge.x() + barWidth + 1, y - label->boundingRect().height() / 2);
                d->speedLabels.push_back(label);
            }
        }
    }

    colorBars();
    colorBubbles();
    updateSpeedLabels();
}

// The eight lines through the rose's centre, each a full diameter, turned by
// 45 degrees from the next; each label stands just beyond its line's upper
// end, turned with it.
void windInfoWidget_t::placeDirectionLines(double lineLength)
{
    const QTransform toCentre = QTransform::fromTranslate(d->roseCentre.x(), d->roseCentre.y());
    for (int k = 0; k < DirectionLineCount; ++k) {
        QGraphicsLineItem *line = d->lines[std::size_t(k)];
        line->setTransform(toCentre);
        line->setLine(0, -lineLength, 0, std::trunc(lineLength));
        line->setRotation(45.0 * k);
        placeDirectionLabel(d->lineLabels[std::size_t(k)], lineLength);
    }
}

// The direction letters share the largest font, down to the floor, at which
// every one stays inside the rose's area; the lines reach 0.9 of the outer
// radius, which this returns. The letters stand a fixed distance beyond the
// lines' ends, so in a rose narrower than it is high "W" and "E" cannot come
// inside by a smaller font alone: there the rose shrinks (by at most half)
// as little as gives them room at the floor, and they then take the
// largest font that fits.
int windInfoWidget_t::fitRoseToLabels(const QRectF &roseArea, int outerRadius)
{
    const QRectF room = roseArea.adjusted(LabelGap, LabelGap, -LabelGap, -LabelGap);
    auto fits = [&room](const QGraphicsTextItem *label) { return room.contains(letterRect(label)); };
    auto fitFontAt = [&](int radius) {
        placeDirectionLines(0.9 * radius);
        return fitLabelsTogether(
            d->lineLabels,
            [&](QGraphicsTextItem *label, const QFont &font) {
                label->setFont(font);
                label->adjustSize();
                placeDirectionLabel(label, 0.9 * radius);
            },
            fits);
    };

    if (fitFontAt(outerRadius))
        return outerRadius;
    // The letters are at the floor now.
    for (int radius = outerRadius - 1; radius >= outerRadius / 2; --radius) {
        placeDirectionLines(0.9 * radius);
        if (std::all_of(d->lineLabels.begin(), d->lineLabels.end(), fits)) {
            fitFontAt(radius);
            return radius;
        }
    }
    // Not even half the rose gives every letter room: the full rose, with
    // the letters that do not fit at the floor hidden rather than cut.
    fitFontAt(outerRadius);
    return outerRadius;
}

void windInfoWidget_t::updateDisplayText()
{
    d->directionText->setPlainText(d->direction.valid
                                       ? QString::number(d->direction.value * 180.0 / M_PI, 'f', 2)
                                       : quelt_common_qt::NoDataString);
    const QRectF text = d->directionText->boundingRect();
    d->directionText->setPos(d->textArea.left() + (d->textArea.width() - text.width()) / 2,
                             d->textArea.top());

    d->speedText->setPlainText(d->speed.valid ? quelt_common_qt::speedString(d->speed.value, d->speedUnit, 2)
                                              : quelt_common_qt::NoDataString);
    placeSpeedText();
}

// The speed text fills the box's height; a text too wide for the box at
// that size takes a smaller font, down to the floor.
void windInfoWidget_t::placeSpeedText()
{
    const QRectF box = d->speedBox->rect();
    QFont font = d->speedTextFont;
    const double fullSize = font.pointSizeF();
    double size = fullSize;
    if (fullSize > 0) {
        // Inside the border on both sides.
        const double room = box.width() - 2.0 * BoxPenWidth;
        size = shrinkFontToFit(fullSize, qMin(fullSize, SmallestTextPointSize), [&](double tried) {
                   font.setPointSizeF(tried);
                   d->speedText->setFont(font);
                   return inkWidth(d->speedText) <= room;
               }).pointSize;
    }
    const QRectF text = d->speedText->boundingRect();
    // A text that fills the box's height starts at its top; a smaller one
    // stands in the middle.
    const double top = size < fullSize ? box.top() + (box.height() - text.height()) / 2 : box.top();
    d->speedText->setPos(box.left() + (box.width() - text.width()) / 2, top);
}

void windInfoWidget_t::updateSpeedLabels()
{
    for (std::size_t j = 0; j < d->speedLabels.size(); ++j)
        d->speedLabels[j]->setPlainText(speedLabelText(j, d->speedUnit));
    fitSpeedLabels();
}

// A label fits when it ends before the widget's right edge and is no taller
// than the room `spacing` up to the next label shown.
bool windInfoWidget_t::speedLabelFits(const QGraphicsTextItem *label, double spacing) const
{
    const QFontMetricsF metrics(label->font());
    return label->x() + label->document()->documentMargin() + inkWidth(label) <= d->labelRight &&
           metrics.height() <= spacing;
}

// The labels share the largest font, down to the floor, at which every one
// fits. A gauge too low for all of them at the floor shows every second,
// third ... label instead: always the lowest and the highest, with even
// steps between, the fewest left out.
void windInfoWidget_t::fitSpeedLabels()
{
    const std::size_t count = d->speedLabels.size();
    if (count == 0)
        return;
    const std::size_t last = count - 1;
    std::vector<std::size_t> strides;
    for (std::size_t stride = 1; stride <= std::max<std::size_t>(last, 1); ++stride)
        if (last % stride == 0)
            strides.push_back(stride);
    for (std::size_t stride : strides) {
        std::vector<QGraphicsTextItem *> shown;
        for (std::size_t j = 0; j < count; j += stride)
            shown.push_back(d->speedLabels[j]);
        const double spacing = d->labelSpacing * double(stride);
        const bool allFit =
            fitLabelsTogether(shown, setFontKeepingCentre,
                              [&](const QGraphicsTextItem *label) { return speedLabelFits(label, spacing); });
        if (allFit || stride == strides.back()) {
            for (std::size_t j = 0; j < count; ++j)
                if (j % stride != 0)
                    d->speedLabels[j]->setVisible(false);
            return;
        }
    }
}

void windInfoWidget_t::clearBars()
{
    for (std::size_t k = 0; k < d->bars.size(); ++k)
        d->bars[k]->setBrush(QBrush(darkBarColor(int(k)), Qt::SolidPattern));
}

void windInfoWidget_t::colorBars()
{
    clearBars();
    if (!d->speed.valid)
        return;
    // Bar k stands for 5 k to 5 k + 5 m/s: any speed above 0 lights bar 0.
    for (std::size_t k = 0; k < d->bars.size() && MetresPerSecondPerBar * double(k) < d->speed.value; ++k)
        d->bars[k]->setBrush(QBrush(litBarColor(int(k)), Qt::SolidPattern));
}

void windInfoWidget_t::clearBubbles()
{
    for (QGraphicsEllipseItem *bubble : d->bubbles)
        bubble->setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
}

void windInfoWidget_t::colorBubbles()
{
    clearBubbles();
    if (d->bubbles.size() != std::size_t(SectorCount))
        return;
    if (d->device) {
        const quelt_common_qt::dataHistory_t<double> &history = d->device->trueWindDirectionHistory();
        for (int i = 0; i < history.size(); ++i) {
            const int sector = sectorOf(history.entry(i).value);
            if (sector >= 0)
                d->bubbles[std::size_t(sector)]->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        }
    }
    if (d->direction.valid) {
        const int sector = sectorOf(d->direction.value);
        if (sector >= 0)
            d->bubbles[std::size_t(sector)]->setBrush(QBrush(drawColor(), Qt::SolidPattern));
    }
}

void windInfoWidget_t::updateSpeedUnits()
{
    d->speedUnit = guiSettings_t::get()->speedUnit();
    updateDisplayText();
    updateSpeedLabels();
}

} // namespace quelt_common_qt_gui
