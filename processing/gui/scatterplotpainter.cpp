#include "processing/gui/scatterplotpainter.h"

#include "processing/core/outputtypes.h"
#include "processing/core/scatterplotconfig.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace corvel
{

struct scatterPlotPainter_t::private_t {
    double radius = 10.0;
    double ringInterval = 5.0;
    int deltaXIndex = -1;
    int deltaYIndex = -1;
    QList<double> ringRadii;
    QList<ringLabel_t> ringLabels;
    QRectF plotArea;
    double scale = 0;
    QPen pointPen;

    // A radius that is not a positive number gives no scale: rings, labels
    // and points are then left out.
    bool hasScale() const { return radius > 0 && std::isfinite(radius) && std::isfinite(scale); }
};

scatterPlotPainter_t::scatterPlotPainter_t(QObject *parent) : graphPainter_t(parent), d(new private_t) {}

scatterPlotPainter_t::~scatterPlotPainter_t() = default;

void scatterPlotPainter_t::init(const graphContext_t *context, const graphConfig_t &config)
{
    graphPainter_t::init(context, config);
    const auto *scatter = dynamic_cast<const scatterPlotConfig_t *>(&config);
    if (config.graphType() != graphScatterPlot || scatter == nullptr)
        return;

    d->radius = scatter->radius;
    d->ringInterval = scatter->ringInterval;

    const double halfSide = 0.4 * qMin(ImageSize.width(), ImageSize.height());
    d->plotArea = QRectF(ImageSize.width() / 2.0 - halfSide, ImageSize.height() / 2.0 - halfSide,
                         2 * halfSide, 2 * halfSide);
    d->scale = halfSide / d->radius;

    // Inner rings by repeated addition; none at all when there would be more
    // than the grid bound.
    d->ringRadii.clear();
    d->ringLabels.clear();
    if (d->hasScale() && d->ringInterval > 0) {
        for (double r = d->ringInterval; r < d->radius; r += d->ringInterval) {
            if (d->ringRadii.size() == MaxGridLines) {
                d->ringRadii.clear();
                break;
            }
            d->ringRadii.append(r);
        }
    }

    d->pointPen = QPen(QBrush(QColor::fromString(scatter->color)), 1, Qt::SolidLine);

    if (!painting())
        return;
    paint([](QPainter &p) { p.fillRect(QRect(QPoint(0, 0), ImageSize), Qt::white); });
    if (d->hasScale()) {
        drawRings();
        drawRadialLines();
        drawRingLabels();
    }
    drawTitle(d->plotArea);
}

void scatterPlotPainter_t::setColumnMap(const QString &inputType, const csvColumnMap_t &map)
{
    if (inputType != OutputTypePvt)
        return;
    d->deltaXIndex = map.columnIndex(scatterPlotConfig_t::DeltaXColumn);
    d->deltaYIndex = map.columnIndex(scatterPlotConfig_t::DeltaYColumn);
}

// x grows east (right), y north (up); points beyond the outer ring are
// dropped.
void scatterPlotPainter_t::handleColumnData(const QString &inputType, double tstamp, const csvData_t &values)
{
    double dx = 0;
    double dy = 0;
    if (!painting() || inputType != OutputTypePvt || !d->hasScale() || !values.getValue(d->deltaXIndex, dx) ||
        !values.getValue(d->deltaYIndex, dy))
        return;
    if (std::sqrt(dx * dx + dy * dy) > d->radius)
        return;
    const QPointF c = centre();
    const QPointF point(c.x() + d->scale * dx, c.y() - d->scale * dy);
    paint([&](QPainter &p) {
        p.setPen(d->pointPen);
        p.drawPoint(point);
    });
}

QRectF scatterPlotPainter_t::plotArea() const
{
    return d->plotArea;
}

QPointF scatterPlotPainter_t::centre() const
{
    return d->plotArea.center();
}

double scatterPlotPainter_t::scale() const
{
    return d->scale;
}

const QList<double> &scatterPlotPainter_t::ringRadii() const
{
    return d->ringRadii;
}

const QList<scatterPlotPainter_t::ringLabel_t> &scatterPlotPainter_t::ringLabels() const
{
    return d->ringLabels;
}

void scatterPlotPainter_t::drawRings()
{
    QList<double> radii = d->ringRadii;
    radii.append(d->radius);
    paint([&](QPainter &p) {
        p.setPen(gridBoxPen());
        p.setBrush(Qt::NoBrush);
        for (double r : qAsConst(radii))
            p.drawEllipse(centre(), d->scale * r, d->scale * r);
    });
}

// Eight spokes of the outer radius, the first straight down, 45 degrees apart.
void scatterPlotPainter_t::drawRadialLines()
{
    const int length = int(d->scale * d->radius);
    paint([&](QPainter &p) {
        p.save();
        p.setPen(gridBoxPen());
        p.translate(centre());
        for (int spoke = 0; spoke < 8; ++spoke) {
            p.drawLine(QPointF(0, 0), QPointF(0, length));
            p.rotate(45);
        }
        p.restore();
    });
}

// Each ring's radius just right of where it crosses the horizontal through
// the centre, below that line; the outer ring first. A label that would run
// into one already drawn (or come closer to it than a blank) is left out:
// rings closer together than their labels are wide would otherwise pile
// their numbers up into one unreadable spot. Its ring is drawn all the same.
void scatterPlotPainter_t::drawRingLabels()
{
    QList<double> radii{d->radius};
    radii.append(d->ringRadii);
    const QPointF c = centre();
    const double baseline = c.y() + labelAscent();
    const double gap = labelSize(QStringLiteral("0 0")).width() - labelSize(QStringLiteral("00")).width();
    d->ringLabels.clear();
    for (double r : qAsConst(radii)) {
        const QString text = QString::number(r, 'g', 6);
        const double x = c.x() + d->scale * r + labelSize(text).width() / 2;
        const QRectF rect = labelRect(x, baseline, text);
        const QRectF withGap = rect.adjusted(-gap, 0, gap, 0);
        const bool collides =
            std::any_of(d->ringLabels.cbegin(), d->ringLabels.cend(),
                        [&](const ringLabel_t &drawn) { return drawn.rect.intersects(withGap); });
        if (collides)
            continue;
        drawLabel(x, baseline, text);
        d->ringLabels.append(ringLabel_t{r, rect});
    }
}

} // namespace corvel
