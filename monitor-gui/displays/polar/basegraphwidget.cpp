#include "monitor-gui/displays/polar/basegraphwidget.h"

#include "devicelink/helpers/units.h"
#include "monitor-gui/displays/fontfit.h"
#include "monitor-gui/displays/polar/gradients.h"
#include "monitor-gui/frame/guisettings.h"

#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPen>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStackedLayout>
#include <QTextDocument>
#include <QTimer>

#include <array>
#include <climits>
#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

const int SpokeCount = 8;
const int RingCount = 4;
const int RedrawIntervalMs = 200;
// Ring labels shrink down to this size to fit between their rings.
const double SmallestRingLabelPointSize = 6.0;
// Least room between a ring label's text and the next ring.
const double RingLabelGap = 1.0;

// A truncated scene coordinate as a pixel; a NaN or a value beyond the int
// range (from a corrupt position) would be undefined as a plain cast.
int toPixel(double value)
{
    if (std::isnan(value))
        return 0;
    return int(qBound(double(INT_MIN), std::trunc(value), double(INT_MAX)));
}

QPen gridPen(const QColor &color)
{
    return QPen(QBrush(color), 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

} // namespace

struct baseGraphWidget_t::private_t {
    QGraphicsScene *scene = nullptr;
    QGraphicsView *view = nullptr;
    std::array<QGraphicsLineItem *, SpokeCount> spokes{};
    std::array<QGraphicsTextItem *, SpokeCount> spokeLabels{};
    std::array<QGraphicsEllipseItem *, RingCount> rings{};
    std::array<QGraphicsTextItem *, RingCount> ringLabels{};
    QColor drawColor = Qt::green;
    QColor backgroundColor;
    QColor gridColor;
    QColor textColor;
    double range = 1.0;
    bool first = true;
    graphLabelType_t labelType = graphLabelTypeNone;
    QRectF graphRect;
    bool defaultGrid = true;
    QTimer redrawTimer;
    bool redrawRequested = false;
    double ringRadius = 1.0;
    double graphRadius = 4.0;
    QFont ringLabelFont; // the font the ring labels were made with

    void fitBesideRings() const;
    static void setRingLabelLayout(QGraphicsTextItem *label, const QFont &font, bool wrapped);
    bool fitsBesideRing(const QGraphicsTextItem *label, int ring) const;

    QGraphicsEllipseItem *outerRing() const { return rings[RingCount - 1]; }
};

baseGraphWidget_t::baseGraphWidget_t(QWidget *parent, bool defaultGrid)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    d->defaultGrid = defaultGrid;
    d->scene = new QGraphicsScene(this);
    d->view = new QGraphicsView(d->scene, this);

    // The parent's background shows through the view.
    d->view->viewport()->setAutoFillBackground(false);
    d->view->setInteractive(true);
    d->view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->view->setFrameShape(QFrame::NoFrame);
    d->view->setFrameShadow(QFrame::Plain);
    d->view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    d->view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    d->view->show();

    const QPen blackPen = gridPen(Qt::black);
    for (int k = 0; k < SpokeCount; ++k) {
        auto *spoke = new QGraphicsLineItem();
        spoke->setPen(blackPen);
        spoke->setZValue(1);
        d->scene->addItem(spoke);
        auto *label = new QGraphicsTextItem(polarPlotLabels[std::size_t(k)], spoke);
        label->setDefaultTextColor(Qt::black);
        label->setZValue(1);
        d->spokes[std::size_t(k)] = spoke;
        d->spokeLabels[std::size_t(k)] = label;
    }
    for (int k = 0; k < RingCount; ++k) {
        auto *ring = new QGraphicsEllipseItem();
        ring->setPen(blackPen);
        ring->setZValue(1);
        d->scene->addItem(ring);
        auto *label = new QGraphicsTextItem(ring);
        label->setDefaultTextColor(Qt::black);
        label->setZValue(1);
        d->rings[std::size_t(k)] = ring;
        d->ringLabels[std::size_t(k)] = label;
        d->ringLabelFont = label->font();
    }
    // The outer ring's disc lies behind everything else of the graph.
    d->outerRing()->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    d->outerRing()->setZValue(0);

    auto *layout = new QStackedLayout(this);
    layout->setSpacing(0);
    layout->addWidget(d->view);

    guiSettings_t *settings = guiSettings_t::get();
    setBackgroundColor(settings->backgroundGraphColor());
    setGridColor(settings->gridGraphColor());
    setTextColor(settings->textGraphColor());

    d->range = 1.0;
    updateRange();
    d->labelType = graphLabelTypeNone;
    d->redrawRequested = true;
    d->first = true;

    connect(settings, &guiSettings_t::distanceUnitChanged, this, &baseGraphWidget_t::updateRange);
    connect(settings, &guiSettings_t::backgroundGraphColorChanged, this,
            &baseGraphWidget_t::setBackgroundColor);
    connect(settings, &guiSettings_t::gridGraphColorChanged, this, &baseGraphWidget_t::setGridColor);
    connect(settings, &guiSettings_t::textGraphColorChanged, this, &baseGraphWidget_t::setTextColor);

    clearDefaultGridItems();

    // Parented so that the timer can be found by its name; being a member it
    // leaves the widget's children before the widget deletes them.
    d->redrawTimer.setParent(this);
    d->redrawTimer.setObjectName(QStringLiteral("redrawTimer"));
    connect(&d->redrawTimer, &QTimer::timeout, this, &baseGraphWidget_t::handleRedraw);
    d->redrawTimer.start(RedrawIntervalMs);
}

baseGraphWidget_t::~baseGraphWidget_t()
{
    d->redrawTimer.stop();
    for (QGraphicsTextItem *&label : d->spokeLabels) {
        delete label;
        label = nullptr;
    }
    for (QGraphicsLineItem *&spoke : d->spokes) {
        delete spoke;
        spoke = nullptr;
    }
    for (QGraphicsTextItem *&label : d->ringLabels) {
        delete label;
        label = nullptr;
    }
    for (QGraphicsEllipseItem *&ring : d->rings) {
        delete ring;
        ring = nullptr;
    }
    delete d->view;
    delete d->scene;
}

void baseGraphWidget_t::clear()
{
    setFirst(true);
}

const QColor &baseGraphWidget_t::drawColor() const
{
    return d->drawColor;
}

const QColor &baseGraphWidget_t::backgroundColor() const
{
    return d->backgroundColor;
}

const QColor &baseGraphWidget_t::gridColor() const
{
    return d->gridColor;
}

const QColor &baseGraphWidget_t::textColor() const
{
    return d->textColor;
}

double baseGraphWidget_t::range() const
{
    return d->range;
}

void baseGraphWidget_t::setRange(double range)
{
    d->range = range;
    updateRange();
}

graphLabelType_t baseGraphWidget_t::graphLabelType() const
{
    return d->labelType;
}

void baseGraphWidget_t::setGraphLabelType(graphLabelType_t type)
{
    if (int(type) < int(graphLabelTypeNone) || int(type) > int(graphLabelTypeVertical))
        return;
    d->labelType = type;
    requestRedraw();
}

bool baseGraphWidget_t::first() const
{
    return d->first;
}

void baseGraphWidget_t::setFirst(bool first)
{
    d->first = first;
}

void baseGraphWidget_t::setDrawColor(const QColor &color_)
{
    if (!color_.isValid() || color_ == d->drawColor)
        return;
    // Derived displays read it when they draw their data.
    d->drawColor = color_;
}

void baseGraphWidget_t::setBackgroundColor(const QColor &color_)
{
    if (!color_.isValid() || color_ == d->backgroundColor)
        return;
    d->backgroundColor = color_;
    if (d->defaultGrid)
        d->outerRing()->setBrush(QBrush(graphObject(color_)));
}

void baseGraphWidget_t::setGridColor(const QColor &color_)
{
    if (!color_.isValid() || color_ == d->gridColor)
        return;
    d->gridColor = color_;
    if (!d->defaultGrid)
        return;
    const QPen pen = gridPen(color_);
    for (QGraphicsLineItem *spoke : d->spokes)
        spoke->setPen(pen);
    for (QGraphicsEllipseItem *ring : d->rings)
        ring->setPen(pen);
}

void baseGraphWidget_t::setTextColor(const QColor &color_)
{
    if (!color_.isValid() || color_ == d->textColor)
        return;
    d->textColor = color_;
    if (!d->defaultGrid)
        return;
    for (QGraphicsTextItem *label : d->spokeLabels)
        label->setDefaultTextColor(color_);
    for (QGraphicsTextItem *label : d->ringLabels)
        label->setDefaultTextColor(color_);
}

void baseGraphWidget_t::requestRedraw()
{
    d->redrawRequested = true;
}

void baseGraphWidget_t::handleRedraw()
{
    redrawIfRequested();
}

void baseGraphWidget_t::redrawIfRequested()
{
    if (!d->redrawRequested)
        return;
    d->redrawRequested = false;
    drawGrid();
}

void baseGraphWidget_t::resizeEvent(QResizeEvent *event)
{
    // The stacked layout resizes the view by itself; the grid waits for the
    // next tick so that a burst of resizes costs one redraw.
    requestRedraw();
    event->accept();
}

void baseGraphWidget_t::showEvent(QShowEvent *event)
{
    // A display that becomes visible draws at once instead of showing an
    // empty scene until the next tick.
    redrawIfRequested();
    event->accept();
}

QGraphicsScene *baseGraphWidget_t::scene() const
{
    return d->scene;
}

QGraphicsView *baseGraphWidget_t::view() const
{
    return d->view;
}

void baseGraphWidget_t::setSceneRect(QRectF rect)
{
    d->scene->setSceneRect(rect);
}

QRectF baseGraphWidget_t::sceneRect() const
{
    return d->scene->sceneRect();
}

void baseGraphWidget_t::setGraphRect(QRectF rect)
{
    d->graphRect = rect;
}

QRectF baseGraphWidget_t::graphRect() const
{
    return d->graphRect;
}

double baseGraphWidget_t::ringRadius() const
{
    return d->ringRadius;
}

double baseGraphWidget_t::graphRadius() const
{
    return d->graphRadius;
}

void baseGraphWidget_t::updateRectangles()
{
    const QRectF rect(0, 0, width(), height());
    setSceneRect(rect);
    setGraphRect(rect);
}

void baseGraphWidget_t::calculateRingRadius()
{
    // One ring's width stays free outside the outer ring for the spoke labels.
    const int size = int(qMin(d->graphRect.width(), d->graphRect.height()));
    d->ringRadius = size * 0.5 / 5.0;
    d->graphRadius = d->ringRadius * 4.0;
}

void baseGraphWidget_t::clearDefaultGridItems()
{
    if (d->defaultGrid)
        return;
    for (std::size_t k = 0; k < d->spokes.size(); ++k) {
        delete d->spokeLabels[k];
        delete d->spokes[k];
    }
    for (std::size_t k = 0; k < d->rings.size(); ++k) {
        delete d->ringLabels[k];
        delete d->rings[k];
    }
    d->spokeLabels.fill(nullptr);
    d->spokes.fill(nullptr);
    d->ringLabels.fill(nullptr);
    d->rings.fill(nullptr);
}

void baseGraphWidget_t::drawGrid()
{
    updateRectangles();
    calculateRingRadius();
    clear();
    if (!d->defaultGrid)
        return;

    const QPointF centre = d->graphRect.center();
    const double r = d->ringRadius;
    // Every grid item has its origin on the graph centre. The transform is
    // set outright rather than moved by the offset of the bounding
    // rectangle: a spoke's truncated lower half would shift that centre.
    const QTransform toCentre = QTransform::fromTranslate(centre.x(), centre.y());
    for (int k = 1; k <= RingCount; ++k) {
        QGraphicsEllipseItem *ring = d->rings[std::size_t(k - 1)];
        ring->setTransform(toCentre);
        ring->setRect(-k * r, -k * r, 2 * k * r, 2 * k * r);
    }

    updateRange();

    const double outer = 4 * r;
    for (int k = 0; k < SpokeCount; ++k) {
        QGraphicsLineItem *spoke = d->spokes[std::size_t(k)];
        spoke->setTransform(toCentre);
        spoke->setLine(0, -outer, 0, std::trunc(outer));
        spoke->setRotation(45.0 * k);
        // Centred on the spoke just outside the outer ring, turned with it.
        QGraphicsTextItem *label = d->spokeLabels[std::size_t(k)];
        label->adjustSize();
        const QRectF bounds = label->boundingRect();
        label->setPos(std::trunc(-bounds.width() / 2), std::trunc(-outer - bounds.height()));
    }
}

void baseGraphWidget_t::updateRange()
{
    if (!d->defaultGrid)
        return;
    const quelt_common_qt::distanceUnit_t unit = guiSettings_t::get()->distanceUnit();
    const double r = d->ringRadius;
    for (int i = 0; i < RingCount; ++i) {
        QGraphicsTextItem *label = d->ringLabels[std::size_t(i)];
        // The outer ring is the range itself and stays unlabelled.
        if (d->labelType == graphLabelTypeNone || i == RingCount - 1) {
            label->hide();
            continue;
        }
        label->setPlainText(quelt_common_qt::distanceString((i + 1) * d->range / 4.0, unit, 2));
        label->show();
        if (d->labelType == graphLabelTypeHorizontal) {
            label->setPos((i + 1) * r, 0);
        } else {
            label->setFont(d->ringLabelFont);
            label->setTextWidth(-1);
            label->setPos(0, -(i + 1) * r - label->sceneBoundingRect().height());
        }
    }
    if (d->labelType == graphLabelTypeHorizontal)
        d->fitBesideRings();
}

// A horizontal label starts at its ring and must end before the next one,
// which curves inwards below the axis. The labels share the largest font,
// down to a floor, at which every one fits; failing that they put the unit
// under the number. A label that does not fit even so is hidden rather than
// run into the next ring or label.
void baseGraphWidget_t::private_t::fitBesideRings() const
{
    const int labelled = RingCount - 1;
    QFont font = ringLabelFont;
    const double largest = pointSizeOf(font);
    for (bool wrapped : {false, true}) {
        const fontFit_t fit = shrinkFontToFit(largest, SmallestRingLabelPointSize, [&](double size) {
            font.setPointSizeF(size);
            bool allFit = true;
            for (int i = 0; i < labelled; ++i) {
                QGraphicsTextItem *label = ringLabels[std::size_t(i)];
                setRingLabelLayout(label, font, wrapped);
                allFit = allFit && fitsBesideRing(label, i + 1);
            }
            return allFit;
        });
        if (fit.fits)
            return;
    }
    // Left at the smallest wrapped layout.
    for (int i = 0; i < labelled; ++i) {
        QGraphicsTextItem *label = ringLabels[std::size_t(i)];
        if (!fitsBesideRing(label, i + 1))
            label->hide();
    }
}

void baseGraphWidget_t::private_t::setRingLabelLayout(QGraphicsTextItem *label, const QFont &font,
                                                      bool wrapped)
{
    label->setFont(font);
    label->setTextWidth(-1);
    if (!wrapped)
        return;
    // As wide as the widest word, so that each word takes a line of its own.
    const QFontMetricsF metrics(font);
    double widest = 0.0;
    for (const QString &word : label->toPlainText().split(QLatin1Char(' ')))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    label->setTextWidth(widest + 2.0 * label->document()->documentMargin() + 1.0);
}

bool baseGraphWidget_t::private_t::fitsBesideRing(const QGraphicsTextItem *label, int ring) const
{
    // The text's far corner (right, below the axis) as the ring sees it.
    const double margin = label->document()->documentMargin();
    const QPointF corner = label->mapToParent(label->boundingRect().bottomRight() - QPointF(margin, margin));
    return std::hypot(corner.x(), corner.y()) < (ring + 1) * ringRadius - RingLabelGap;
}

double baseGraphWidget_t::item2SceneX(double x)
{
    return d->graphRect.center().x() + d->graphRadius * x;
}

double baseGraphWidget_t::item2SceneY(double y)
{
    return d->graphRect.center().y() - d->graphRadius * y;
}

QPoint baseGraphWidget_t::azimElevToXY(double azimuth, double elevation)
{
    const QPointF centre = d->graphRect.center();
    const double distance = (1.0 - elevation / (M_PI / 2.0)) * d->graphRadius;
    const double angle = M_PI / 2.0 - azimuth;
    const double x = std::trunc(distance * std::cos(angle)) + centre.x();
    const double y = centre.y() - std::trunc(distance * std::sin(angle));
    return QPoint(toPixel(x), toPixel(y));
}

} // namespace quelt_common_qt_gui
