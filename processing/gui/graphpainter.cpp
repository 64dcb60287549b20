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

// An image of ImageSize logical pixels, `ratio` device pixels each.
QImage blankImage(qreal ratio = 1)
{
    QImage image(QSize(qRound(graphPainter_t::ImageSize.width() * ratio),
                       qRound(graphPainter_t::ImageSize.height() * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    image.fill(Qt::white);
    return image;
}

// No screen has more than a few device pixels to a logical one; an image for
// a ratio far beyond would take gigabytes.
const qreal MaxDevicePixelRatio = 8;

bool usableRatio(qreal ratio)
{
    return ratio > 0 && ratio <= MaxDevicePixelRatio && ratio != 1;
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

// An image with the painter open on it while painting goes on.
struct paintTarget_t {
    QImage image;
    std::unique_ptr<QPainter> painter;

    void open(const QImage &from)
    {
        painter.reset();
        image = from;
        painter.reset(new QPainter(&image));
    }
};

struct graphPainter_t::private_t {
    // The image of the file, the one of the screen (null when there is no
    // other).
    paintTarget_t file;
    paintTarget_t screen;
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

void graphPainter_t::setDevicePixelRatio(qreal ratio)
{
    if (usableRatio(ratio)) {
        d->screen.open(blankImage(ratio));
    } else {
        d->screen.painter.reset();
        d->screen.image = QImage();
    }
}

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
    return d->file.image.copy();
}

QPixmap graphPainter_t::screenPixmap() const
{
    const QImage shown = screenImage();
    QPixmap pixmap = QPixmap::fromImage(shown);
    pixmap.setDevicePixelRatio(shown.devicePixelRatio());
    return pixmap;
}

QImage graphPainter_t::screenImage() const
{
    return d->screen.image.isNull() ? image() : d->screen.image.copy();
}

void graphPainter_t::finish()
{
    for (paintTarget_t *target : {&d->file, &d->screen}) {
        if (target->painter)
            target->painter->end();
        target->painter.reset();
    }
}

void graphPainter_t::setImage(const QImage &image)
{
    if (!d->screen.image.isNull()) {
        const qreal ratio = d->screen.image.devicePixelRatio();
        QImage scaled = image.scaled(d->screen.image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        d->screen.open(scaled);
    }
    d->file.open(image);
}

bool graphPainter_t::painting() const
{
    return d->file.painter != nullptr;
}

std::vector<QPainter *> graphPainter_t::painters() const
{
    std::vector<QPainter *> open;
    for (const paintTarget_t *target : {&d->file, &d->screen}) {
        if (target->painter)
            open.push_back(target->painter.get());
    }
    return open;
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
    const QPoint at(truncatedPixel(x), truncatedPixel(baseline));
    paint([&](QPainter &p) {
        p.setPen(d->labelPen);
        p.setFont(d->labelFont);
        p.drawText(at, text);
    });
}

QSizeF graphPainter_t::labelSize(const QString &text) const
{
    return QFontMetricsF(d->labelFont, &d->file.image).boundingRect(text).size();
}

QRectF graphPainter_t::labelRect(double x, double baseline, const QString &text) const
{
    return QFontMetricsF(d->labelFont, &d->file.image)
        .boundingRect(text)
        .translated(truncatedPixel(x), truncatedPixel(baseline));
}

double graphPainter_t::labelAscent() const
{
    return QFontMetricsF(d->labelFont, &d->file.image).ascent();
}

void graphPainter_t::drawTitle(const QRectF &plotArea)
{
    if (d->title.isEmpty())
        return;
    const QSizeF size = labelSize(d->title);
    drawLabel(plotArea.left() + plotArea.width() / 2 - size.width() / 2, size.height() + 10, d->title);
}

} // namespace corvel
