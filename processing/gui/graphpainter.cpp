#include "processing/gui/graphpainter.h"

#include "processing/core/graphconfig.h"

#include <QFontMetricsF>
#include <QPainter>

namespace corvel
{

namespace
{

// 96 dots per inch, so that the image's metrics never depend on a screen.
const int DotsPerMeter = 3780;

QImage blankImage()
{
    QImage image(graphPainter_t::ImageSize, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    image.fill(Qt::white);
    return image;
}

// Whole pixels toward zero; values far off the image (or not numbers at all)
// land far off the image instead of overflowing an int.
int truncatedPixel(double value)
{
    return int(qBound(-1e9, value, 1e9));
}

} // namespace

const QSize graphPainter_t::ImageSize(1200, 800);
const int graphPainter_t::MaxGridLines = 1000;

struct graphPainter_t::private_t {
    QImage image;
    std::unique_ptr<QPainter> painter;
    QString title;
    QPen gridLinePen;
    QPen gridBoxPen;
    QPen labelPen;
    QFont labelFont;
};

graphPainter_t::graphPainter_t(QObject *parent) : QObject(parent), d(new private_t)
{
    setImage(blankImage());
}

graphPainter_t::~graphPainter_t() = default;

void graphPainter_t::init(const graphContext_t *context, const graphConfig_t &config)
{
    d->title = config.title;
    d->gridLinePen = QPen(QBrush(QColor(0x80, 0x80, 0x80)), 1, Qt::DashLine);
    d->gridBoxPen = QPen(QBrush(Qt::black), 1, Qt::SolidLine);
    d->labelPen = QPen(QBrush(Qt::black), 1, Qt::SolidLine);
    // A font every build machine has (fonts-dejavu-core), so that images and
    // text metrics come out the same everywhere.
    d->labelFont = QFont(QStringLiteral("DejaVu Sans"));
    d->labelFont.setStyleHint(QFont::SansSerif);
    d->labelFont.setPixelSize(16);
}

QPixmap graphPainter_t::pixmap() const
{
    return QPixmap::fromImage(image());
}

QImage graphPainter_t::image() const
{
    // A deep copy: a shallow one would still change while painting goes on.
    return d->image.copy();
}

void graphPainter_t::finish()
{
    if (d->painter)
        d->painter->end();
    d->painter.reset();
}

void graphPainter_t::setImage(const QImage &image)
{
    d->painter.reset();
    d->image = image;
    d->painter.reset(new QPainter(&d->image));
}

QPainter *graphPainter_t::painter() const
{
    return d->painter.get();
}

const QString &graphPainter_t::title() const
{
    return d->title;
}

QPen &graphPainter_t::gridBoxPen()
{
    return d->gridBoxPen;
}

QPen &graphPainter_t::gridLinePen()
{
    return d->gridLinePen;
}

QPen &graphPainter_t::labelPen()
{
    return d->labelPen;
}

QFont &graphPainter_t::labelFont()
{
    return d->labelFont;
}

void graphPainter_t::drawLabel(double x, double baseline, const QString &text)
{
    QPainter *p = painter();
    if (p == nullptr)
        return;
    p->setPen(d->labelPen);
    p->setFont(d->labelFont);
    p->drawText(QPoint(truncatedPixel(x), truncatedPixel(baseline)), text);
}

QSizeF graphPainter_t::labelSize(const QString &text) const
{
    return QFontMetricsF(d->labelFont, &d->image).boundingRect(text).size();
}

double graphPainter_t::labelAscent() const
{
    return QFontMetricsF(d->labelFont, &d->image).ascent();
}

void graphPainter_t::drawTitle(const QRectF &plotArea)
{
    if (d->title.isEmpty())
        return;
    const QSizeF size = labelSize(d->title);
    drawLabel(plotArea.left() + plotArea.width() / 2 - size.width() / 2, size.height() + 10, d->title);
}

} // namespace corvel
