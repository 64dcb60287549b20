#include "monitor-gui/displays/polar/compassrosewidget.h"

#include "base/common/angleunits.h"
#include "devicelink/helpers/latlontext.h"
#include "monitor-gui/displays/displaylabels.h"
#include "monitor-gui/displays/fontfit.h"
#include "monitor-gui/displays/polar/gradients.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPen>
#include <QTextDocument>
#include <QTransform>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

// A float of 2 pi rounds above the double; a heading of exactly a whole turn
// must still be accepted.
const float FullTurn = float(2.0 * M_PI);
using zorvcommon::DegreesPerRadian;

const double RimMargin = 5.0;
const double NeedleShare = 0.6;
const double NeedleHalfWidth = 15.0;
const double IntercardinalShare = 0.65;
const double StarWaist = 0.15;
const int SecondToneLightness = 125;
const int CardinalPointSize = 20;
const int DegreePointSize = 10;
// Below this the numbers are hard to read at a glance: fewer numbers read
// better than smaller ones.
const double SmallestDegreePointSize = 7.0;
// Bearings between the numbers shown, tried in this order: every ten
// degrees, every other number, every third (30, 60, 120, ...).
const int DegreeLabelSpacings[] = {10, 20, 30};
// Least gap between the texts of neighbouring labels.
const double LabelGap = 2.0;

const double DiscZ = 0;
const double InnerDiscZ = 1;
const double MarkerZ = 2;
const double IntercardinalZ = 3;
const double CardinalZ = 4;
const double LabelZ = 4;
const double NeedleZ = 5;
const double HubZ = 6;

QPen rosePen(const QColor &color, int width = 1)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

void setTone(QGraphicsPolygonItem *polygon, const QColor &color)
{
    polygon->setPen(rosePen(color));
    polygon->setBrush(QBrush(color, Qt::SolidPattern));
}

// Black cannot be lightened: it takes a fixed dark grey instead.
QColor secondTone(const QColor &grid)
{
    if (grid.rgb() == QColor(Qt::black).rgb())
        return QColor(compassRoseDarkShade);
    return grid.lighter(SecondToneLightness);
}

// The two halves of a four-armed star with arms of length a. Filled with the
// odd-even rule, the first covers the clockwise half of every arm and the
// second the other half, so every arm shows both tones along its centre line.
QPolygonF starFirstTone(double a)
{
    const double q = StarWaist * a;
    return QPolygonF(
        {{0, 0}, {0, -a}, {q, -q}, {-q, q}, {0, a}, {0, 0}, {q, q}, {a, 0}, {-a, 0}, {-q, -q}, {0, 0}});
}

QPolygonF starSecondTone(double a)
{
    const double q = StarWaist * a;
    return QPolygonF(
        {{0, 0}, {0, -a}, {-q, -q}, {q, q}, {0, a}, {0, 0}, {q, -q}, {a, 0}, {-a, 0}, {-q, q}, {0, 0}});
}

// The point turned by c radians about the origin, clockwise on the screen
// as Qt turns in y-down coordinates.
QPointF rotated(QPointF point, double c)
{
    return QPointF(point.x() * std::cos(c) - point.y() * std::sin(c),
                   point.x() * std::sin(c) + point.y() * std::cos(c));
}

} // namespace

struct compassRoseWidget_t::private_t {
    float heading = 0.0f;
    float previousHeading = 0.0f;
    std::array<QGraphicsTextItem *, 4> cardinalLabels{};
    QVector<QGraphicsTextItem *> degreeLabels;
    QVector<int> labelDegrees; // the bearing of each degree label
    QFont degreeFont;          // at the size in use
    QGraphicsPolygonItem *needle = nullptr;
    // Cardinal first and second tone, then intercardinal first and second.
    std::array<QGraphicsPolygonItem *, 4> star{};
    QVector<QGraphicsLineItem *> markers;
    // Outer disc, inner disc, hub.
    std::array<QGraphicsEllipseItem *, 3> discs{};
    double roseRadius = 0.0;
    double needleLength = 0.0;
    double centreX = 0.0;
    double centreY = 0.0;
    QTransform centreTransform;

    QGraphicsPolygonItem *cardinalFirst() const { return star[0]; }
    QGraphicsPolygonItem *cardinalSecond() const { return star[1]; }
    QGraphicsPolygonItem *intercardinalFirst() const { return star[2]; }
    QGraphicsPolygonItem *intercardinalSecond() const { return star[3]; }
};

compassRoseWidget_t::compassRoseWidget_t(QWidget *parent)
    : baseGraphWidget_t(parent, false), d(std::make_unique<private_t>())
{
    const std::array<double, 3> discZ = {DiscZ, InnerDiscZ, HubZ};
    for (std::size_t i = 0; i < d->discs.size(); ++i) {
        d->discs[i] = new QGraphicsEllipseItem();
        d->discs[i]->setBrush(QBrush(graphObject(backgroundColor())));
        d->discs[i]->setZValue(discZ[i]);
        scene()->addItem(d->discs[i]);
    }

    d->needle = new QGraphicsPolygonItem();
    d->needle->setPen(rosePen(drawColor()));
    d->needle->setBrush(QBrush(drawColor(), Qt::SolidPattern));
    d->needle->setZValue(NeedleZ);
    scene()->addItem(d->needle);

    for (std::size_t i = 0; i < d->star.size(); ++i) {
        d->star[i] = new QGraphicsPolygonItem();
        d->star[i]->setZValue(i < 2 ? CardinalZ : IntercardinalZ);
        scene()->addItem(d->star[i]);
    }
    setGridColor(gridColor());

    QFont cardinalFont;
    for (std::size_t k = 0; k < d->cardinalLabels.size(); ++k) {
        auto *label = new QGraphicsTextItem(compassRoseLabels[k]);
        if (k == 0) {
            cardinalFont = label->font();
            cardinalFont.setPointSize(CardinalPointSize);
            cardinalFont.setWeight(QFont::Bold);
        }
        label->setFont(cardinalFont);
        label->setDefaultTextColor(textColor());
        label->setZValue(LabelZ);
        scene()->addItem(label);
        d->cardinalLabels[k] = label;
    }

    QFont degreeFont = cardinalFont;
    degreeFont.setPointSize(DegreePointSize);
    degreeFont.setWeight(QFont::Normal);
    for (int bearing = 0; bearing < 360; bearing += 10) {
        if (bearing % 90 == 0)
            continue;
        auto *label = new QGraphicsTextItem(quelt_common_qt::angleString(bearing / DegreesPerRadian, 0));
        label->setFont(degreeFont);
        label->setDefaultTextColor(textColor());
        label->setZValue(LabelZ);
        scene()->addItem(label);
        d->degreeLabels.append(label);
        d->labelDegrees.append(bearing);
    }
    d->degreeFont = degreeFont;
}

compassRoseWidget_t::~compassRoseWidget_t()
{
    qDeleteAll(d->discs);
    qDeleteAll(d->cardinalLabels);
    qDeleteAll(d->star);
    qDeleteAll(d->degreeLabels);
    qDeleteAll(d->markers);
    delete d->needle;
}

void compassRoseWidget_t::clear()
{
    baseGraphWidget_t::clear();
    setHeading(0.0f);
}

float compassRoseWidget_t::heading() const
{
    return d->heading;
}

void compassRoseWidget_t::setHeading(endian::f32_t heading)
{
    // Written so that a NaN fails the range check too.
    if (!(heading >= 0.0f && heading <= FullTurn))
        return;
    d->previousHeading = d->heading;
    d->heading = heading;

    // The card turns by the change, so it stands at minus the heading since
    // the last redraw built it at 0.
    QTransform turn;
    turn.rotate((double(d->previousHeading) - double(heading)) * DegreesPerRadian);
    for (QGraphicsPolygonItem *polygon : d->star)
        polygon->setTransform(turn, true);
    for (QGraphicsLineItem *marker : d->markers)
        marker->setTransform(turn, true);
    placeLabels();
}

void compassRoseWidget_t::placeLabels()
{
    const double heading = d->heading;
    const double radius = d->roseRadius;
    // Each label stands upright on the card: its top-left corner turned about
    // the centre, the text turned with it.
    auto place = [this](QGraphicsTextItem *label, QPointF corner, double c) {
        label->setPos(rotated(corner, c));
        label->setTransform(QTransform(d->centreTransform).rotate(c * DegreesPerRadian));
    };
    for (std::size_t k = 0; k < d->cardinalLabels.size(); ++k) {
        QGraphicsTextItem *label = d->cardinalLabels[k];
        const double c = double(k) * M_PI / 2.0 - heading;
        // The top on the rim.
        place(label, QPointF(-label->boundingRect().width() / 2.0, -radius), c);
    }
    for (int i = 0; i < d->degreeLabels.size(); ++i) {
        QGraphicsTextItem *label = d->degreeLabels[i];
        const double c = d->labelDegrees[i] / DegreesPerRadian - heading;
        const QRectF bounds = label->boundingRect();
        // The top half a text height inside the rim.
        place(label, QPointF(-bounds.width() / 2.0, bounds.height() / 2.0 - radius), c);
    }
}

void compassRoseWidget_t::setDrawColor(const QColor &color_)
{
    baseGraphWidget_t::setDrawColor(color_);
    d->needle->setPen(rosePen(drawColor()));
    d->needle->setBrush(QBrush(drawColor(), Qt::SolidPattern));
    requestRedraw();
}

void compassRoseWidget_t::setBackgroundColor(const QColor &color_)
{
    baseGraphWidget_t::setBackgroundColor(color_);
    for (QGraphicsEllipseItem *disc : d->discs)
        disc->setBrush(QBrush(graphObject(backgroundColor())));
}

void compassRoseWidget_t::setGridColor(const QColor &color_)
{
    baseGraphWidget_t::setGridColor(color_);
    const QColor grid = gridColor();
    setTone(d->cardinalFirst(), grid);
    setTone(d->intercardinalFirst(), grid);
    setTone(d->cardinalSecond(), secondTone(grid));
    setTone(d->intercardinalSecond(), secondTone(grid));
    requestRedraw();
}

void compassRoseWidget_t::setTextColor(const QColor &color_)
{
    // The degree numbers keep the colour they were made with.
    baseGraphWidget_t::setTextColor(color_);
    for (QGraphicsTextItem *label : d->cardinalLabels)
        label->setDefaultTextColor(textColor());
}

double compassRoseWidget_t::graphRadius() const
{
    return d->roseRadius;
}

void compassRoseWidget_t::updateCache()
{
    const QRectF rect = graphRect();
    d->roseRadius = qMin(rect.width() / 2.0, rect.height() / 2.0) - RimMargin;
    d->needleLength = NeedleShare * d->roseRadius;
    d->centreX = rect.center().x();
    d->centreY = rect.center().y();
    d->centreTransform = QTransform::fromTranslate(d->centreX, d->centreY);
}

void compassRoseWidget_t::drawGrid()
{
    clear();
    updateRectangles();
    calculateRingRadius();
    updateCache();
    drawRose();
    drawNeedle();

    const std::array<double, 3> radii = {d->roseRadius, d->needleLength, d->needleLength / 20.0};
    for (std::size_t i = 0; i < d->discs.size(); ++i) {
        const int t = int(std::trunc(radii[i]));
        d->discs[i]->setRect(QRect(QPoint(-t, -t), QPoint(t, t)));
        d->discs[i]->setTransform(d->centreTransform);
    }

    drawDegreeMarkers();
    setHeading(d->heading);
    fitDegreeLabels();
}

void compassRoseWidget_t::drawRose()
{
    const double a = d->needleLength - 1.0;
    const QColor grid = gridColor();
    setTone(d->cardinalFirst(), grid);
    setTone(d->cardinalSecond(), secondTone(grid));
    setTone(d->intercardinalFirst(), grid);
    setTone(d->intercardinalSecond(), secondTone(grid));

    // Setting the transform outright drops the turn of the last heading.
    d->cardinalFirst()->setPolygon(starFirstTone(a));
    d->cardinalSecond()->setPolygon(starSecondTone(a));
    d->cardinalFirst()->setTransform(d->centreTransform);
    d->cardinalSecond()->setTransform(d->centreTransform);

    const double intercardinal = IntercardinalShare * a;
    const QTransform diagonal = QTransform(d->centreTransform).rotate(45.0);
    d->intercardinalFirst()->setPolygon(starFirstTone(intercardinal));
    d->intercardinalSecond()->setPolygon(starSecondTone(intercardinal));
    d->intercardinalFirst()->setTransform(diagonal);
    d->intercardinalSecond()->setTransform(diagonal);
}

void compassRoseWidget_t::drawNeedle()
{
    const double length = d->needleLength;
    // A kite pointing up, with a tail of a quarter of its length.
    d->needle->setPolygon(QPolygonF({QPointF(0, -length), QPointF(NeedleHalfWidth, 0),
                                     QPointF(0, length / 4.0), QPointF(-NeedleHalfWidth, 0)}));
    d->needle->setTransform(d->centreTransform);
}

namespace
{

// The box that a label's glyphs cover (not the line's full height, which
// leaves room for descenders that digits and capitals do not have), widened
// by half the gap, as the scene shows it.
QPolygonF inkOutline(const QGraphicsTextItem *label)
{
    const QFontMetricsF metrics(label->font());
    const double margin = label->document()->documentMargin();
    const double halfGap = LabelGap / 2.0;
    const QRectF ink = metrics.tightBoundingRect(label->toPlainText())
                           .translated(margin, margin + metrics.ascent())
                           .adjusted(-halfGap, -halfGap, halfGap, halfGap);
    return label->sceneTransform().map(QPolygonF(ink));
}

} // namespace

bool compassRoseWidget_t::labelsOverlap() const
{
    // Every shown label by bearing; the card turns as a whole, so overlaps do
    // not depend on the heading.
    std::vector<std::pair<int, const QGraphicsTextItem *>> shown;
    for (std::size_t k = 0; k < d->cardinalLabels.size(); ++k)
        shown.emplace_back(int(k) * 90, d->cardinalLabels[k]);
    for (int i = 0; i < d->degreeLabels.size(); ++i)
        if (d->degreeLabels[i]->isVisible())
            shown.emplace_back(d->labelDegrees[i], d->degreeLabels[i]);
    std::sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<QPolygonF> outlines;
    outlines.reserve(shown.size());
    for (const auto &entry : shown)
        outlines.push_back(inkOutline(entry.second));
    // A large letter may reach past its nearest neighbour: look a few ahead.
    const std::size_t count = outlines.size();
    const std::size_t reach = std::min<std::size_t>(3, count - 1);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t step = 1; step <= reach; ++step)
            if (outlines[i].intersects(outlines[(i + step) % count]))
                return true;
    return false;
}

void compassRoseWidget_t::fitDegreeLabels()
{
    // The degree numbers scale with the rose: the largest size, down to a
    // floor, at which no number touches its neighbours or the letters; when
    // even the floor is too large, fewer numbers are shown.
    for (int spacing : DegreeLabelSpacings) {
        for (int i = 0; i < d->degreeLabels.size(); ++i)
            d->degreeLabels[i]->setVisible(d->labelDegrees[i] % spacing == 0);
        const fontFit_t fit = shrinkFontToFit(DegreePointSize, SmallestDegreePointSize, [this](double size) {
            setDegreeLabelSize(size);
            return !labelsOverlap();
        });
        if (fit.fits)
            return;
    }
    for (QGraphicsTextItem *label : d->degreeLabels)
        label->hide();
}

void compassRoseWidget_t::setDegreeLabelSize(double pointSize)
{
    if (d->degreeFont.pointSizeF() == pointSize)
        return;
    d->degreeFont.setPointSizeF(pointSize);
    for (QGraphicsTextItem *label : d->degreeLabels)
        label->setFont(d->degreeFont);
    // The labels' sizes changed: centre them on their bearings again.
    placeLabels();
}

void compassRoseWidget_t::drawDegreeMarkers()
{
    qDeleteAll(d->markers);
    d->markers.clear();

    // The scale fills the ring between the needle's reach and the letters;
    // the "W" label lies along the west radius here, so its width is its
    // radial extent.
    const double inner = d->needleLength;
    const double scale = d->roseRadius - inner - d->cardinalLabels[3]->sceneBoundingRect().width() - 2.0;
    const QColor grid = gridColor();
    d->markers.reserve(360);
    for (int bearing = 0; bearing < 360; ++bearing) {
        int width = 1;
        double length = 0.33 * scale;
        if (bearing % 90 == 0) {
            width = 3;
            length = scale;
        } else if (bearing % 10 == 0) {
            width = 2;
            length = 0.66 * scale;
        }
        const double b = bearing / DegreesPerRadian;
        const QPointF direction(std::sin(b), -std::cos(b));
        auto *marker = new QGraphicsLineItem(QLineF(direction * inner, direction * (inner + length)));
        marker->setPen(rosePen(grid, width));
        marker->setZValue(MarkerZ);
        marker->setTransform(d->centreTransform);
        scene()->addItem(marker);
        d->markers.append(marker);
    }
}

} // namespace quelt_common_qt_gui
