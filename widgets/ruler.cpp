/*
 * Draws a value axis with ticks, labels, an arrow and a highlighted band, and turns mouse gestures
 * into new ranges. Changes of range, size or appearance only clear the tick list, and the next
 * paint lays it out again. That layout tries ever larger steps until the labels no longer overlap,
 * working from the stored range, the axis length and the scale derived from both. The scale must
 * therefore be refreshed whenever the range, the length or the axis direction changes. The range
 * is stored in drawing order, and an inverted ruler swaps the ends on the way in and out.
 */
#include "widgets/ruler.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace zorvcommon_qt_gui
{

// One laid-out tick, independent of the side the ruler lies on. On vertical rulers the position
// counts upwards from the bottom, so painting subtracts it from the height.
struct ruler_t::tick_t {
    int kind;     // 1 major, 0 minor
    int position; // pixels along the axis from the stored start's end
    std::string label;
};

// The ticks of one candidate step. The first and last values are multiples of the step and follow
// the drawing direction, so first is the larger one when the stored range falls.
struct ruler_t::fit_t {
    double first = 0;
    double last = 0;
    std::vector<tick_t> ticks;
};

namespace
{

const int MajorTick = 1;
const int MinorTick = 0;
// A drag shorter than this is a click that recentres the range.
const int ClickTolerance = 4;
// Ticks closer than this are not drawn.
const double MinTickPixels = 2.0;
// How far the exponent of a step may move in one search. Beyond it no step
// of the table can help (the range or the ruler is degenerate), and a base
// at or below 1 would otherwise never end the search.
const int MaxExponentSteps = 2100;
const double MaxTicks = 1e6;

} // namespace

// An empty tick list is the mark for "lay out again", so there is no separate dirty flag.
struct ruler_t::private_t {
    location_t location = Below;
    Qt::Orientation textOrientation = Qt::Horizontal;
    unsigned tickLength = 8;
    unsigned minorTickLength = 4;
    unsigned spacing = 5;
    // Drawing order: the stored start lies at the left or bottom end, whatever order the caller
    // uses. start() and end() translate back.
    double storedStart = 0;
    double storedEnd = 0;
    bool interactive = false;
    bool inverted = false;
    bool showMinorTicks = true;
    bool showText = true;
    std::vector<tickEntry_t> table{{1.0, 10}, {2.0, 10}, {2.5, 10}, {5.0, 10}};
    double base = 10.0;
    int exponent = 0;
    // Must equal base raised to exponent, because the layout compares it with the scale before
    // computing any power anew.
    double power = 1.0;
    double mantissa = 1.0;
    unsigned length = 0;
    bool dragging = false;
    int pressPosition = 0;
    double span = 0;
    // Pixels per value, signed. It is negative when pixel coordinates run against the values, and
    // stays at 1 for an empty range so that pixelToValue() can divide by it.
    double pixelsPerUnit = 1.0;
    fit_t majorFit;
    fit_t minorFit;
    std::vector<tick_t> ticks;
    bool highlightShown = false;
    double highlightStart = 0;
    double highlightEnd = 0;
    bool indicatorShown = false;
    double indicatorValue = 0;
    // With these defaults finite ranges pass unchanged, while an infinite bound is pulled to the
    // largest finite double.
    double axisMinLimit = -DBL_MAX;
    double axisMaxLimit = DBL_MAX;
    // The step whose labels are being made, for numDecimals().
    double layoutStep = 1.0;
    // The ruler's own need, kept apart from the depth imposed from outside. Mixing the two would
    // stop a group of rulers from ever narrowing again.
    int neededDepth = 0;
    unsigned minimumDepth = 0;
};

// Several of these setters return at once because the private defaults already match.
// axisLocation() has no such check, so it is the call that sets the size policy and the initial
// length.
ruler_t::ruler_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>())
{
    tickLength(8);
    axisLocation(Below);
    textOrientation(Qt::Horizontal);
    range(0, 0);
    interactive(false);
    invert(false);
    showMinorTicks(true);
    showText(true);
    QFont smallFont = font();
    smallFont.setPointSize(8);
    setFont(smallFont);
}

ruler_t::~ruler_t() = default;

bool ruler_t::isVertical() const
{
    return d->location == Left || d->location == Right;
}

// Several changes before the next paint cost a single layout, since the work is done only in
// paintEvent().
void ruler_t::invalidateTicks()
{
    d->ticks.clear();
    update();
}

// Screen y grows downwards, so a vertical axis negates the span. For 0 to 10 on 200 pixels the
// scale is -20: value 10 maps to pixel 0 at the top and value 0 to (0 - 10) * -20 = 200.
void ruler_t::updateScale()
{
    d->span = d->storedEnd - d->storedStart;
    if (isVertical())
        d->span = -d->span;
    d->pixelsPerUnit = d->span == 0 ? 1.0 : d->length / d->span;
}

// Takes the length from the side that now runs along the axis, so it must come before
// updateScale(), which divides that length by the span.
void ruler_t::axisLocation(const location_t &location)
{
    d->location = location;
    if (isVertical()) {
        d->length = unsigned(std::max(0, height()));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        d->length = unsigned(std::max(0, width()));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The sign of the span follows the direction of the axis.
    updateScale();
    invalidateTicks();
}

ruler_t::location_t ruler_t::axisLocation() const
{
    return d->location;
}

void ruler_t::textOrientation(const Qt::Orientation &orientation)
{
    if (d->textOrientation == orientation)
        return;
    d->textOrientation = orientation;
    invalidateTicks();
}

void ruler_t::showMinorTicks(bool show)
{
    if (d->showMinorTicks == show)
        return;
    d->showMinorTicks = show;
    invalidateTicks();
}

void ruler_t::showText(bool show)
{
    if (d->showText == show)
        return;
    d->showText = show;
    invalidateTicks();
}

void ruler_t::spacing(unsigned pixels)
{
    if (d->spacing == pixels)
        return;
    d->spacing = pixels;
    invalidateTicks();
}

// The minor length is an integer half: 5 gives 2, and 1 gives 0, which draws no minor ticks.
void ruler_t::tickLength(unsigned pixels)
{
    if (d->tickLength == pixels)
        return;
    d->tickLength = pixels;
    d->minorTickLength = pixels / 2;
    invalidateTicks();
}

// Mouse tracking also delivers moves without a pressed button. mouseMoveEvent() passes those on,
// as no drag is under way.
void ruler_t::interactive(bool enabled)
{
    d->interactive = enabled;
    setMouseTracking(enabled);
}

// The caller's ends must be read before the flag flips, since start() and end() depend on it. A
// range of 0 to 10 is then stored as 10 to 0, while start() still returns 0.
void ruler_t::invert(bool inverted)
{
    const double callerStart = start();
    const double callerEnd = end();
    d->inverted = inverted;
    range(callerStart, callerEnd);
}

void ruler_t::axisMinLimit(double limit)
{
    d->axisMinLimit = limit;
}

void ruler_t::axisMaxLimit(double limit)
{
    d->axisMaxLimit = limit;
}

double ruler_t::start() const
{
    return d->inverted ? d->storedEnd : d->storedStart;
}

double ruler_t::end() const
{
    return d->inverted ? d->storedStart : d->storedEnd;
}

// Returns the last value set, even after clearIndicator() has hidden the arrow.
double ruler_t::indicator() const
{
    return d->indicatorValue;
}

void ruler_t::indicator(double value_)
{
    // The shown flag is part of the test because a first value of 0 equals the default and would
    // otherwise not appear.
    if (d->indicatorShown && d->indicatorValue == value_)
        return;
    d->indicatorShown = true;
    d->indicatorValue = value_;
    update();
}

void ruler_t::clearIndicator()
{
    if (!d->indicatorShown)
        return;
    d->indicatorShown = false;
    update();
}

void ruler_t::highlightRange(double start_, double end_)
{
    if (d->highlightShown && d->highlightStart == start_ && d->highlightEnd == end_)
        return;
    d->highlightShown = true;
    d->highlightStart = start_;
    d->highlightEnd = end_;
    update();
}

void ruler_t::clearHighlight()
{
    if (!d->highlightShown)
        return;
    d->highlightShown = false;
    update();
}

// Both ends are swapped into drawing order before anything is compared or clamped. The early
// return for an unchanged range also ends the echo when two rulers or a plot pass their ranges to
// each other through boundsChanged().
void ruler_t::range(double start_, double end_)
{
    const double startCandidate = d->inverted ? end_ : start_;
    double endCandidate = d->inverted ? start_ : end_;
    if (startCandidate == d->storedStart && endCandidate == d->storedEnd)
        return;

    // With limits 0 to 1000, a request for -20 to 80 becomes 0 to 100, while 950 to 1050 becomes
    // 950 to 1000. The lower limit must not exceed the upper one, as std::clamp requires.
    const double clampedStart = std::clamp(startCandidate, d->axisMinLimit, d->axisMaxLimit);
    // The end moves with the start, so a range pushed against a limit keeps
    // its width where it can.
    endCandidate += clampedStart - startCandidate;
    d->storedStart = clampedStart;
    d->storedEnd = std::clamp(endCandidate, d->axisMinLimit, d->axisMaxLimit);

    // The scale has to match the new range before the signal goes out, because a connected slot
    // may convert values or set another range at once.
    updateScale();
    invalidateTicks();
    emit boundsChanged(start(), end());
}

// On an inverted ruler this swap and the one in range() cancel out, so the values are stored in
// the order given here.
void ruler_t::applyDrawingRange(double storedStart, double storedEnd)
{
    if (d->inverted)
        range(storedEnd, storedStart);
    else
        range(storedStart, storedEnd);
}

// The exponent and power of the last layout belong to the old base, so both go back to the neutral
// 0 and 1. Ticks already laid out stay until something else invalidates them.
void ruler_t::tickTable(const std::vector<tickEntry_t> &table, double base)
{
    d->table = table;
    d->base = base;
    d->exponent = 0;
    d->power = 1.0;
}

void ruler_t::minimumDepth(unsigned pixels)
{
    if (pixels == d->minimumDepth)
        return;
    d->minimumDepth = pixels;
    applyDepth();
}

unsigned ruler_t::minimumDepth() const
{
    return d->minimumDepth;
}

int ruler_t::neededDepth() const
{
    return d->neededDepth;
}

// The larger of the own need and the imposed depth wins, and the imposed one is capped to stay
// within int. A minimum size set this way takes precedence over minimumSizeHint() in Qt layouts.
void ruler_t::applyDepth()
{
    const int across = std::max(d->neededDepth, int(std::min<unsigned>(d->minimumDepth, INT_MAX)));
    if (isVertical())
        setMinimumSize(across, 0);
    else
        setMinimumSize(0, across);
}

// Covers the axis line, the ticks and the spacing but no labels, whose extent is known only after
// a layout.
QSize ruler_t::minimumSizeHint() const
{
    const int across = int(d->spacing + d->tickLength + 1);
    return isVertical() ? QSize(across, 0) : QSize(0, across);
}

// Measured from the left or top edge, so the reference is the stored end on a vertical ruler. Tick
// positions instead count from the stored start.
int ruler_t::valueToPixel(double value)
{
    const double reference = isVertical() ? d->storedEnd : d->storedStart;
    const double pixel = std::trunc((value - reference) * d->pixelsPerUnit);
    // Written as a negation so that NaN also yields 0, as do values before the edge. Values beyond
    // the far edge are not cut to the length, only to what an int holds.
    if (!(pixel > 0))
        return 0;
    return pixel >= INT_MAX ? INT_MAX : int(pixel);
}

double ruler_t::pixelToValue(int pixel)
{
    const double reference = isVertical() ? d->storedEnd : d->storedStart;
    return reference + pixel / d->pixelsPerUnit;
}

// Derived from the fractional part of the step. For 0.25 the negated logarithm is about 0.6,
// rounded up to 1, and one spare digit gives 2 decimals. A whole step needs none.
unsigned ruler_t::numDecimals() const
{
    const double step = d->layoutStep;
    const double fraction = step - std::floor(step);
    if (fraction == 0 || !std::isfinite(fraction))
        return 0;
    const int c = int(std::ceil(-std::log10(fraction)));
    return c < 0 ? 1 : unsigned(c + 1);
}

std::string ruler_t::textFromValue(double value) const
{
    // Fixed notation without the C library's locale: the labels of a chart
    // read the same in every language setting.
    std::string text = QByteArray::number(value, 'f', int(std::min(numDecimals(), 340u))).toStdString();
    // Trailing zeros go only when there is a decimal point. Without this test "100" would shrink
    // to "1".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

// Places ticks on the multiples of a positive step. For 3 to 27 and step 5, first is 5, last is 25
// and the count is 20 / 5 + 1 = 5. The falling range 27 to 3 yields the same values from 25 down
// to 5.
void ruler_t::calculateFit(double step, fit_t &fit)
{
    fit.ticks.clear();
    double direction = 1.0;
    if (d->storedStart <= d->storedEnd) {
        fit.first = step * std::ceil(d->storedStart / step);
        fit.last = step * std::floor(d->storedEnd / step);
    } else {
        fit.first = step * std::floor(d->storedStart / step);
        fit.last = step * std::ceil(d->storedEnd / step);
        direction = -1.0;
    }
    const double countValue = std::ceil(std::fabs(fit.last - fit.first) / step) + 1;
    // Labelled steps are two pixels or more apart and minor ones a table's
    // divisions of that, so a sane layout stays far below this; a step that
    // vanishes against huge values would not.
    if (!(countValue >= 1) || countValue > MaxTicks)
        return;
    const int count = int(countValue);
    const double pixelsPerUnit = std::fabs(d->pixelsPerUnit);
    // Must be set before the labels are made, because textFromValue() takes its decimals from this
    // step through numDecimals().
    d->layoutStep = step;
    fit.ticks.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Each value is computed from the first one rather than from its predecessor, so rounding
        // errors do not build up along the axis.
        const double value = fit.first + i * step * direction;
        const double position = std::trunc(std::fabs(value - d->storedStart) * pixelsPerUnit);
        fit.ticks.push_back({MinorTick, position >= INT_MAX ? INT_MAX : int(position), textFromValue(value)});
    }
}

// Horizontal text on a horizontal ruler runs along the axis, so its width counts there and its
// height counts across. Turning either the text or the axis swaps the two, and turning both
// restores them.
int ruler_t::labelExtent(const std::string &label, bool alongAxis) const
{
    const QRect box =
        fontMetrics().boundingRect(QRect(0, 0, 0, 0), Qt::AlignCenter, QString::fromStdString(label));
    const bool textAlongAxis = (d->textOrientation == Qt::Horizontal) != isVertical();
    return textAlongAxis == alongAxis ? box.width() : box.height();
}

// Tests whether neighbouring labels stay clear of each other, each centred on its tick; labels
// that just touch still fit. Only a successful step replaces the major fit. The 64-bit sums matter
// because a position may be as large as INT_MAX.
bool ruler_t::labelFit(double step)
{
    fit_t fit;
    calculateFit(step, fit);
    long long previousRight = -2147483647LL;
    for (const tick_t &tick : fit.ticks) {
        const int extent = labelExtent(tick.label, true);
        const long long left = (long long)tick.position - extent / 2;
        if (left < previousRight)
            return false;
        previousRight = (long long)tick.position + extent / 2;
    }
    d->majorFit = std::move(fit);
    return true;
}

void ruler_t::calculateTickPlacement()
{
    d->ticks.clear();
    const double pixelsPerUnit = std::fabs(d->pixelsPerUnit);
    const double span = std::fabs(d->span);
    // A range that is not finite has no ticks to place.
    if (d->table.empty() || !std::isfinite(d->storedStart) || !std::isfinite(d->storedEnd) ||
        !std::isfinite(span) || !std::isfinite(pixelsPerUnit) || !std::isfinite(d->base) || d->base <= 0)
        return;

    auto powerOf = [this](int exponent) { return std::pow(d->base, exponent); };

    // Start from the exponent of the last layout, lowered until even the
    // smallest step is closer than two pixels.
    for (int i = 0; i < MaxExponentSteps && d->base != 1.0 &&
                    pixelsPerUnit * d->table.front().mantissa * d->power >= MinTickPixels;
         ++i) {
        --d->exponent;
        d->power = powerOf(d->exponent);
    }

    size_t rememberedRow = d->table.size();
    int rememberedExponent = INT_MAX;
    bool found = false;
    bool withLabels = false;
    size_t chosenRow = 0;
    int chosenExponent = d->exponent;
    int exponent = d->exponent;
    for (int round = 0; round < MaxExponentSteps && !found; ++round, ++exponent) {
        const double power = powerOf(exponent);
        for (size_t row = 0; row < d->table.size(); ++row) {
            const double step = d->table[row].mantissa * power;
            // The negated comparison also skips a product that is not a number, which an infinite
            // power times a zero scale would give.
            if (!(step * pixelsPerUnit >= MinTickPixels) || !std::isfinite(step))
                continue;
            rememberedRow = std::min(rememberedRow, row);
            rememberedExponent = std::min(rememberedExponent, exponent);
            // The first mantissa is the smallest, so from here on each step would exceed the whole
            // range. The search ends with withLabels still false, which leads to unlabelled ticks.
            if (row == 0 && span < step) {
                found = true;
                break;
            }
            if (labelFit(step)) {
                found = true;
                withLabels = true;
                chosenRow = row;
                chosenExponent = exponent;
                break;
            }
        }
        // With a base of 1 every exponent offers the same steps: once the
        // table is exhausted there is nothing more to try.
        if (d->base == 1.0)
            break;
    }

    if (!withLabels) {
        // No labelled step fits: unlabelled ticks of the smallest usable
        // step, or none when no step is two pixels wide.
        if (rememberedRow == d->table.size())
            return;
        chosenRow = rememberedRow;
        chosenExponent = rememberedExponent;
    }

    // Kept for the next layout, so that a small change of range or size starts its search close to
    // the result.
    d->exponent = chosenExponent;
    d->power = powerOf(chosenExponent);
    d->mantissa = d->table[chosenRow].mantissa;
    const double majorStep = d->power * d->mantissa;
    if (!withLabels)
        calculateFit(majorStep, d->majorFit);

    for (const tick_t &tick : d->majorFit.ticks)
        d->ticks.push_back({MajorTick, tick.position, withLabels ? tick.label : std::string()});
    // A major step of 10 with 10 divisions gives minor ticks at each whole unit, including those
    // under the major ticks. Their labels are dropped.
    const unsigned divisions = d->table[chosenRow].minorDivisions;
    if (d->showMinorTicks && divisions > 0) {
        calculateFit(majorStep / divisions, d->minorFit);
        for (const tick_t &tick : d->minorFit.ticks)
            d->ticks.push_back({MinorTick, tick.position, std::string()});
    }
    // Major ticks were added first and the sort is stable, so at equal positions the major tick
    // stays ahead of the minor one.
    std::stable_sort(d->ticks.begin(), d->ticks.end(),
                     [](const tick_t &a, const tick_t &b) { return a.position < b.position; });
}

// Lays out the ticks if needed, updates the depth, then draws from back to front: highlight,
// arrow, axis line, and finally ticks with labels.
void ruler_t::paintEvent(QPaintEvent *)
{
    if (d->ticks.empty())
        calculateTickPlacement();

    const bool vertical = isVertical();
    const int w = width();
    const int h = height();

    int depth = 0;
    if (d->showText) {
        for (const tick_t &tick : d->ticks)
            if (tick.kind == MajorTick && !tick.label.empty())
                depth = std::max(depth, labelExtent(tick.label, false));
    }
    // A label 12 pixels high with spacing 5 and tick length 8 needs 12 + 5 + 8 + 1 = 26 pixels,
    // the last one being the axis line.
    const int across = depth + int(d->spacing + d->tickLength + 1);
    const bool depthChanged = across != d->neededDepth;
    d->neededDepth = across;
    applyDepth();

    QPainter painter(this);

    if (d->highlightShown) {
        const int a = valueToPixel(d->highlightStart);
        const int b = valueToPixel(d->highlightEnd);
        const int low = std::min(a, b);
        const int high = std::max(a, b);
        // Both end pixels belong to the band, so a highlight whose ends fall on the same pixel is
        // still one pixel wide.
        const QRect band = vertical ? QRect(0, low, w, high - low + 1) : QRect(low, 0, high - low + 1, h);
        painter.save();
        painter.setPen(palette().color(QPalette::Highlight));
        painter.setBrush(palette().brush(QPalette::Highlight));
        painter.fillRect(band, palette().brush(QPalette::Highlight));
        painter.restore();
    }

    if (d->indicatorShown) {
        // Already counted from the top on a vertical ruler, so unlike a tick position it is not
        // subtracted from the height.
        const int p = valueToPixel(d->indicatorValue);
        QStyle::StandardPixmap arrow = QStyle::SP_ArrowUp;
        QPoint corner(p - 8, 0);
        switch (d->location) {
        case Above:
            arrow = QStyle::SP_ArrowDown;
            // The 16-pixel arrow ends at row h - 2 and leaves the axis line at h - 1 visible. The
            // left ruler does the same with columns.
            corner = QPoint(p - 8, h - 17);
            break;
        case Below:
            break;
        case Left:
            arrow = QStyle::SP_ArrowRight;
            corner = QPoint(w - 17, p - 8);
            break;
        case Right:
            arrow = QStyle::SP_ArrowLeft;
            corner = QPoint(0, p - 8);
            break;
        }
        painter.drawPixmap(corner, style()->standardIcon(arrow, nullptr, this).pixmap(16, 16));
    }

    if (d->tickLength != 0) {
        switch (d->location) {
        case Above:
            painter.drawLine(0, h - 1, w - 1, h - 1);
            break;
        case Below:
            painter.drawLine(0, 0, w - 1, 0);
            break;
        case Left:
            painter.drawLine(w - 1, 0, w - 1, h - 1);
            break;
        case Right:
            painter.drawLine(0, 0, 0, h - 1);
            break;
        }
    }

    const int tickLength = int(d->tickLength);
    const int spacing = int(d->spacing);
    const int length = int(d->length);
    const QFontMetrics metrics = fontMetrics();
    for (const tick_t &tick : d->ticks) {
        const int p = tick.position;
        const int L = tick.kind == MajorTick ? tickLength : int(d->minorTickLength);
        if (L != 0) {
            switch (d->location) {
            case Above:
                painter.drawLine(p, h - 1, p, h - 1 - L);
                break;
            case Below:
                painter.drawLine(p, 0, p, L);
                break;
            case Left:
                painter.drawLine(w - 1, h - p, w - 1 - L, h - p);
                break;
            case Right:
                painter.drawLine(0, h - p, L, h - p);
                break;
            }
        }

        if (!d->showText || tick.kind != MajorTick || tick.label.empty())
            continue;
        const QString text = QString::fromStdString(tick.label);
        const QRect bounds = metrics.boundingRect(QRect(0, 0, 0, 0), Qt::AlignCenter, text);
        const bool rotated = d->textOrientation == Qt::Vertical;
        // The box in screen terms: rotated text is as wide as the text is high.
        const int boxWidth = rotated ? bounds.height() : bounds.width();
        const int boxHeight = rotated ? bounds.width() : bounds.height();
        const int along = vertical ? boxHeight : boxWidth;
        const int coordinate = vertical ? h - p : p;
        const int boxStart = coordinate - along / 2;
        // A label that would stick out past either end is left out although its tick is drawn. At
        // position 0 a label 20 pixels wide would start at -10.
        if (boxStart < 0 || boxStart + along > length)
            continue;
        QRect box;
        switch (d->location) {
        case Above:
            // Places the label's last row just beyond the spacing. At the needed height of 26 from
            // the example above the box starts at 26 - 2 - 8 - 5 - 12 + 1 = 0, so the label just
            // fits.
            box = QRect(boxStart, h - 2 - tickLength - spacing - boxHeight + 1, boxWidth, boxHeight);
            break;
        case Below:
            box = QRect(boxStart, tickLength + spacing, boxWidth, boxHeight);
            break;
        case Left:
            box = QRect(w - 2 - tickLength - spacing - boxWidth + 1, boxStart, boxWidth, boxHeight);
            break;
        case Right:
            box = QRect(tickLength + spacing, boxStart, boxWidth, boxHeight);
            break;
        }
        if (!rotated) {
            painter.drawText(box, Qt::AlignCenter, text);
        } else {
            // Reading top to bottom: turn a quarter clockwise about the box's
            // top right corner and draw the text in the turned box.
            painter.save();
            // QRect::right() is the last column inside the box, hence the added 1 to reach its
            // outer edge.
            painter.translate(box.right() + 1, box.top());
            painter.rotate(90);
            painter.drawText(QRect(0, 0, box.height(), box.width()), Qt::AlignCenter, text);
            painter.restore();
        }
    }
    // Comes after the drawing because a listener may respond at once by setting a new minimum
    // depth on this very ruler.
    if (depthChanged)
        emit neededDepthChanged(across);
}

int ruler_t::axisCoordinate(const QMouseEvent *event) const
{
    const QPoint point = event->position().toPoint();
    return isVertical() ? point.y() : point.x();
}

void ruler_t::mousePressEvent(QMouseEvent *event)
{
    if (!d->interactive)
        return QWidget::mousePressEvent(event);
    d->dragging = true;
    d->pressPosition = axisCoordinate(event);
}

// A drag only moves the highlight. The range, and with it the pixel scale, stays as it is until
// the button is released.
void ruler_t::mouseMoveEvent(QMouseEvent *event)
{
    if (!d->interactive || !d->dragging)
        return QWidget::mouseMoveEvent(event);
    highlightRange(pixelToValue(d->pressPosition), pixelToValue(axisCoordinate(event)));
}

void ruler_t::mouseReleaseEvent(QMouseEvent *event)
{
    if (!d->interactive || !d->dragging)
        return QWidget::mouseReleaseEvent(event);
    const int releasePosition = axisCoordinate(event);
    // A movement of 3 pixels still counts as a click and keeps the width of the range, while 4
    // pixels zoom to the dragged part.
    if (std::abs(releasePosition - d->pressPosition) < ClickTolerance) {
        const double span = d->storedEnd - d->storedStart;
        const double centre = pixelToValue(d->pressPosition);
        applyDrawingRange(centre - span / 2, centre + span / 2);
    } else {
        // Both ends are converted before the range changes, since the new range brings a new scale
        // that would misplace the second one.
        const double a = pixelToValue(d->pressPosition);
        const double b = pixelToValue(releasePosition);
        applyDrawingRange(std::min(a, b), std::max(a, b));
    }
    clearHighlight();
    d->dragging = false;
}

// Doubles the width around the centre: 0 to 10 becomes -5 to 15, subject to the axis limits.
void ruler_t::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!d->interactive)
        return QWidget::mouseDoubleClickEvent(event);
    const double span = d->storedEnd - d->storedStart;
    const double centre = (d->storedStart + d->storedEnd) / 2;
    applyDrawingRange(centre - span, centre + span);
}

void ruler_t::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int newLength = isVertical() ? height() : width();
    const unsigned length = unsigned(std::max(0, newLength));
    // Only the extent along the axis affects the ticks. Depth changes, such as those applyDepth()
    // causes during a paint, end here and do not trigger another layout.
    if (length == d->length)
        return;
    d->length = length;
    updateScale();
    invalidateTicks();
}

} // namespace zorvcommon_qt_gui
