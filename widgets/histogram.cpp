/*
 * Gathers samples, sorts them into bins on demand and paints one bar per pixel column. Setters
 * that affect the counting only empty the count vector and ask for a repaint; the next
 * paintEvent() or binCounts() sees it empty and calls regen(). Painting then maps each exposed
 * column to the bins under it, draws the highlight band, and lays the bars over it.
 */
#include "widgets/histogram.h"

#include <QLine>
#include <QPaintEvent>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zorvcommon_qt_gui
{

namespace
{

// A tiny bin size or a huge bin count would ask for more memory than any
// display could use (a screen has a few thousand columns); values beyond the
// last bin still count into it.
const double MaxBins = double(1 << 20);

// Converts after clamping, so NaN or huge values never reach the int
// conversion (undefined in C++).
int clampedInt(double value, double low, double high)
{
    // std::clamp would hand a NaN back unchanged, so it is caught first and becomes the low bound.
    if (std::isnan(value))
        return int(low);
    return int(std::clamp(value, low, high));
}

} // namespace

// The width, bin number and largest count in use are results of regen() and describe the present
// settings only while the counts are not empty.
struct histogram_t::private_t {
    // Zero means that numBins decides; regen() tests this field alone to choose the mode.
    float binSize = 0;
    unsigned int numBins = 100;
    float minimum = 0;
    float maximum = 1.0f;
    std::vector<float> samples;
    // Low above high stands for no highlight, a state clearHighlight() restores.
    float highlightLow = FLT_MAX;
    float highlightHigh = -FLT_MAX;
    // Kept from paint to paint so that their storage is reused.
    QVector<QLine> normalBars;
    QVector<QLine> highlightedBars;
    float binWidthInUse = 0;
    int binsInUse = 0;
    unsigned int largestCount = 0;
    // Empty means that the bins must be counted again.
    std::vector<unsigned int> counts;
};

histogram_t::histogram_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>()) {}

histogram_t::~histogram_t() = default;

void histogram_t::range(float minimum, float maximum)
{
    // Written as a negated comparison so that a NaN bound is rejected too.
    if (!(maximum > minimum))
        qFatal("histogram_t::range:  Range must be positive");
    d->minimum = minimum;
    d->maximum = maximum;
    d->counts.clear();
    update();
}

void histogram_t::binSize(double size)
{
    if (!(size > 0))
        qFatal("histogram_t::binSize:  Bin size must be positive");
    // Limited before the cast, since a double beyond the float range has no defined conversion.
    d->binSize = float(std::min(size, double(FLT_MAX)));
    d->numBins = 0;
    d->counts.clear();
    update();
}

void histogram_t::numBins(unsigned int count)
{
    if (count == 0)
        qFatal("histogram_t::numBins:  Must have at least one bin");
    d->numBins = count;
    d->binSize = 0;
    d->counts.clear();
    update();
}

void histogram_t::addData(unsigned int count, const float *values)
{
    if (count == 0 || !values)
        return;
    d->samples.insert(d->samples.end(), values, values + count);
    d->counts.clear();
    update();
}

void histogram_t::clear()
{
    d->samples.clear();
    d->counts.clear();
    update();
}

std::vector<unsigned int> histogram_t::binCounts()
{
    if (!d->samples.empty() && d->counts.empty())
        regen();
    return d->counts;
}

QSize histogram_t::sizeHint() const
{
    return QSize(50, 50);
}

QSize histogram_t::minimumSizeHint() const
{
    return QSize(10, 10);
}

void histogram_t::highlightRange(float low, float high)
{
    // The counts stay valid here: a highlight changes colours, not bins.
    d->highlightLow = low;
    d->highlightHigh = high;
    update();
}

void histogram_t::clearHighlight()
{
    highlightRange(FLT_MAX, -FLT_MAX);
}

void histogram_t::regen()
{
    const float span = d->maximum - d->minimum;
    if (d->binSize == 0) {
        d->binWidthInUse = span / float(d->numBins);
        d->binsInUse = clampedInt(double(d->numBins), 1, MaxBins);
    } else {
        d->binWidthInUse = d->binSize;
        // Rounded up so that the bins cover the whole range: a span of 1 with bin size 0.3 gives 4
        // bins, the last reaching past the maximum.
        d->binsInUse = clampedInt(std::ceil(double(span / d->binSize)), 1, MaxBins);
    }
    d->largestCount = 0;
    d->counts.assign(std::size_t(d->binsInUse), 0u);
    const float perBin = 1.0f / d->binWidthInUse;
    const double lastBin = double(d->binsInUse - 1);
    for (const float sample : d->samples) {
        // NaN passes no comparison, so it has no bin: it is not counted.
        if (!(sample >= d->minimum && sample <= d->maximum))
            continue;
        // A sample equal to the maximum computes an index one past the end and is pulled back:
        // with range 0 to 1 and 100 bins, 1.0 gives 100 and lands in bin 99.
        const int index = clampedInt(double((sample - d->minimum) * perBin), 0, lastBin);
        unsigned int &bin = d->counts[std::size_t(index)];
        ++bin;
        d->largestCount = std::max(d->largestCount, bin);
    }
}

void histogram_t::paintEvent(QPaintEvent *event)
{
    if (d->samples.empty())
        return;
    if (d->counts.empty())
        regen();

    const int bottom = height() - 1;
    const float valuePerPixel = (d->maximum - d->minimum) / float(width());
    // The largest count is 0 when all samples lie outside the range; the test avoids dividing by
    // it.
    const float pixelsPerCount = d->largestCount > 0 ? float(bottom) / float(d->largestCount) : 0.0f;
    const float binsPerValue = 1.0f / d->binWidthInUse;
    // Highlight limits become offsets from the minimum, the same scale as the column edges a and b
    // below.
    const float lowOffset = d->highlightLow - d->minimum;
    const float highOffset = d->highlightHigh - d->minimum;
    const double bins = double(d->binsInUse);

    d->normalBars.clear();
    d->highlightedBars.clear();
    const QRect exposed = event->rect();
    // Only exposed columns are computed. Bar heights still match their neighbours, because the
    // scale comes from the largest count of all bins.
    for (int x = exposed.left(); x <= exposed.right(); ++x) {
        const float a = float(x) * valuePerPixel;
        const float b = float(x + 1) * valuePerPixel;
        // The column covers bins first up to, but not including, last. With range 0 to 1 and 64
        // bins, column 5 of 32 takes bins 10 and 11; column 5 of 128 takes bin 2 alone. Clamping
        // to the bin count keeps the loop's index inside the vector.
        const int first = clampedInt(std::trunc(double(a * binsPerValue)), 0, bins);
        const int last = clampedInt(std::ceil(double(b * binsPerValue)), 0, bins);
        unsigned int most = 0;
        // The maximum, not the sum, is drawn, so a narrow peak stays visible when several bins
        // share a column.
        for (int bin = first; bin < last; ++bin)
            most = std::max(most, d->counts[std::size_t(bin)]);
        if (most == 0)
            continue;
        const int barHeight = clampedInt(std::trunc(double(float(most) * pixelsPerCount)), 0, bottom);
        const QLine bar(x, bottom, x, bottom - barHeight);
        if (a <= highOffset && lowOffset <= b)
            d->highlightedBars.append(bar);
        else
            d->normalBars.append(bar);
    }

    QPainter painter(this);
    if (lowOffset <= highOffset) {
        const double columns = double(width());
        // Clamping to just outside the widget keeps far-off limits within int while the band still
        // runs to the edge.
        const int firstColumn = clampedInt(std::trunc(double(lowOffset / valuePerPixel)), -1, columns + 1);
        const int endColumn = clampedInt(std::ceil(double(highOffset / valuePerPixel)), -1, columns + 1);
        QColor band = palette().color(QPalette::Highlight);
        band.setAlpha(255);
        // A band narrower than a column covers none (fillRect would flip a
        // rectangle of negative width).
        if (endColumn > firstColumn)
            painter.fillRect(QRect(QPoint(firstColumn, 0), QPoint(endColumn - 1, bottom)), band);
    }
    QColor text = palette().color(QPalette::Text);
    text.setAlpha(255);
    painter.setPen(text);
    painter.drawLines(d->normalBars);
    QColor highlighted = palette().color(QPalette::HighlightedText);
    highlighted.setAlpha(255);
    painter.setPen(highlighted);
    painter.drawLines(d->highlightedBars);
}

} // namespace zorvcommon_qt_gui
