/*
 * Paints a bar of equally long cells, one between each two neighbouring boundaries, with the
 * boundary values on one side and the differences between them on the other. Setters store their
 * value and, where texts are affected, measure them again; the measured blocks feed the size hint.
 * The layout step turns them into cell rectangles and text anchors on a resize or font change, and
 * painting only draws what is stored. Cell length depends on the number of cells, not on the
 * boundary values.
 */
#include "monitor-gui/quality/timeslicehistory.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <algorithm>

namespace quelt_common_qt_gui
{

namespace
{

// Room around every text, in pixels.
const int TextMargin = 4;

// Texts with their measured sizes and the extent of the whole block beside
// the bar.
struct textBlock_t {
    // Runs parallel to sizes: entry i of one belongs to entry i of the other, so both change only
    // through append and clear.
    QList<QString> texts;
    QList<QSize> sizes;
    int width = 0;
    int height = 0;

    void clear()
    {
        texts.clear();
        sizes.clear();
        width = 0;
        height = 0;
    }

    // Texts stack along the bar: a vertical bar piles them up, a horizontal
    // one lines them up side by side.
    void append(const QString &text, const QFontMetrics &metrics, Qt::Orientation orientation)
    {
        const QRect bounds = metrics.boundingRect(text);
        const QSize size(bounds.width(), bounds.height());
        texts.append(text);
        sizes.append(size);
        // Two texts of 30 x 10 and 20 x 10 pixels make a block 34 wide and 28 high beside a
        // vertical bar, and one 58 wide and 14 high beside a horizontal one.
        if (orientation == Qt::Vertical) {
            height += size.height() + TextMargin;
            width = std::max(width, size.width() + TextMargin);
        } else {
            width += size.width() + TextMargin;
            height = std::max(height, size.height() + TextMargin);
        }
    }
};

} // namespace

// Holds three kinds of state: the settings, the text blocks derived from them, and the rectangles
// and anchors that only layOut writes.
struct timeSliceHistory_t::private_t {
    int thickness = defaultThickness;
    int outlineWidth = defaultOutlineWidth;
    Qt::Orientation orientation = Qt::Vertical;
    QList<float> boundaries;
    // Matched to the cells by index; it may be shorter than the number of cells, and a missing or
    // invalid colour leaves the cell unfilled.
    QList<QColor> cellColors;
    int separationTextPrecision = 0;
    int boundaryTextPrecision = 0;
    bool showSeparationText = false;
    bool showBoundaryText = true;
    bool reversed = false;
    textBlock_t boundaryTexts;
    textBlock_t separationTexts;
    QList<QRect> cellRects;
    QList<QPoint> separationAnchors;
    QList<QPoint> boundaryAnchors;
};

timeSliceHistory_t::timeSliceHistory_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>())
{
    // Called directly, because setOrientation returns early when the orientation equals the
    // default.
    applySizePolicy();
    updateGeometry();
}

// Defined here because the unique_ptr needs the complete private_t to delete it.
timeSliceHistory_t::~timeSliceHistory_t() = default;

Qt::Orientation timeSliceHistory_t::orientation() const
{
    return d->orientation;
}

int timeSliceHistory_t::thickness() const
{
    return d->thickness;
}

int timeSliceHistory_t::outlineWidth() const
{
    return d->outlineWidth;
}

const QList<float> &timeSliceHistory_t::boundaries() const
{
    return d->boundaries;
}

const QList<QColor> &timeSliceHistory_t::cellColors() const
{
    return d->cellColors;
}

int timeSliceHistory_t::separationTextPrecision() const
{
    return d->separationTextPrecision;
}

int timeSliceHistory_t::boundaryTextPrecision() const
{
    return d->boundaryTextPrecision;
}

bool timeSliceHistory_t::showSeparationText() const
{
    return d->showSeparationText;
}

bool timeSliceHistory_t::showBoundaryText() const
{
    return d->showBoundaryText;
}

bool timeSliceHistory_t::reversed() const
{
    return d->reversed;
}

// Counts the separation texts, which are built for each pair of neighbouring boundaries even while
// hidden. Five boundaries give 4 cells; one or none gives 0.
int timeSliceHistory_t::cellCount() const
{
    return int(d->separationTexts.texts.size());
}

bool timeSliceHistory_t::cellInfo(int index, cellInfo_t &info) const
{
    // The last boundary starts no cell, so valid indexes end at size - 2. The size is signed: an
    // empty list gives -1 here and rejects every index. On false, info is left untouched.
    if (index < 0 || index >= d->boundaries.size() - 1)
        return false;
    info.firstBoundary = d->boundaries[index];
    info.secondBoundary = d->boundaries[index + 1];
    info.color = index < d->cellColors.size() ? d->cellColors[index] : QColor();
    return true;
}

// Hidden blocks count as zero. A vertical bar of thickness 20 with a boundary block of 34 x 28 and
// no separation texts asks for 20 + 0 + 34 + 1 = 55 by 20 + 28 = 48 pixels.
QSize timeSliceHistory_t::sizeHint() const
{
    const int separationWidth = d->showSeparationText ? d->separationTexts.width : 0;
    const int separationHeight = d->showSeparationText ? d->separationTexts.height : 0;
    const int boundaryWidth = d->showBoundaryText ? d->boundaryTexts.width : 0;
    const int boundaryHeight = d->showBoundaryText ? d->boundaryTexts.height : 0;
    if (d->orientation == Qt::Vertical)
        return QSize(d->thickness + separationWidth + boundaryWidth + 1,
                     d->thickness + std::max(separationHeight, boundaryHeight));
    return QSize(d->thickness + std::max(separationWidth, boundaryWidth),
                 d->thickness + separationHeight + boundaryHeight + 1);
}

void timeSliceHistory_t::setOrientation(Qt::Orientation orientation_)
{
    if (orientation_ == d->orientation)
        return;
    d->orientation = orientation_;
    applySizePolicy();
    // The blocks' extents depend on the direction the texts stack in.
    rebuildBoundaryTexts();
    rebuildSeparationTexts();
    updateGeometry();
}

void timeSliceHistory_t::setThickness(int thickness_)
{
    if (thickness_ == d->thickness)
        return;
    d->thickness = thickness_;
    updateGeometry();
}

void timeSliceHistory_t::setOutlineWidth(int outlineWidth_)
{
    if (outlineWidth_ == d->outlineWidth)
        return;
    d->outlineWidth = outlineWidth_;
    updateGeometry();
}

// Both blocks are rebuilt, since the separation texts are differences of the boundaries. Colours
// are kept and stay tied to their cell index.
void timeSliceHistory_t::setBoundaries(const QList<float> &boundaries_)
{
    d->boundaries = boundaries_;
    rebuildBoundaryTexts();
    rebuildSeparationTexts();
}

void timeSliceHistory_t::setCellColors(const QList<QColor> &colors_)
{
    // Colours affect neither texts nor geometry, so a repaint is enough.
    d->cellColors = colors_;
    update();
}

void timeSliceHistory_t::setCellColor(int index_, QColor color_)
{
    if (index_ < 0 || index_ >= d->boundaries.size() - 1)
        return;
    // Fills the gap with invalid colours, which are painted as outlines only: setting index 3 on a
    // list of two appends two entries, and cell 2 stays without a fill.
    while (d->cellColors.size() <= index_)
        d->cellColors.append(QColor());
    d->cellColors[index_] = color_;
    update();
}

void timeSliceHistory_t::setSeparationTextPrecision(int prec_)
{
    if (prec_ == d->separationTextPrecision)
        return;
    d->separationTextPrecision = prec_;
    rebuildSeparationTexts();
}

void timeSliceHistory_t::setBoundaryTextPrecision(int prec_)
{
    if (prec_ == d->boundaryTextPrecision)
        return;
    d->boundaryTextPrecision = prec_;
    rebuildBoundaryTexts();
}

void timeSliceHistory_t::showSeparationText(bool show_)
{
    if (show_ == d->showSeparationText)
        return;
    // No rebuild is needed, because the texts are kept current while hidden; only the size hint
    // changes.
    d->showSeparationText = show_;
    updateGeometry();
}

void timeSliceHistory_t::showBoundaryText(bool show_)
{
    if (show_ == d->showBoundaryText)
        return;
    d->showBoundaryText = show_;
    updateGeometry();
}

void timeSliceHistory_t::setReversed(bool reversed_)
{
    if (reversed_ == d->reversed)
        return;
    d->reversed = reversed_;
    updateGeometry();
}

// The bar takes all the room it can get along its length; across it, the size hint is the minimum.
void timeSliceHistory_t::applySizePolicy()
{
    if (d->orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    else
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
}

void timeSliceHistory_t::rebuildBoundaryTexts()
{
    const QFontMetrics metrics = fontMetrics();
    d->boundaryTexts.clear();
    // as_const keeps the loop from detaching the implicitly shared list.
    for (float boundary : std::as_const(d->boundaries))
        d->boundaryTexts.append(QString::number(boundary, 'f', d->boundaryTextPrecision), metrics,
                                d->orientation);
    updateGeometry();
}

void timeSliceHistory_t::rebuildSeparationTexts()
{
    const QFontMetrics metrics = fontMetrics();
    d->separationTexts.clear();
    // Writing i + 1 < size covers empty and single-entry lists without a special case. Boundaries
    // 0, 5, 15 give the texts "5" and "10"; descending boundaries give negative ones.
    for (int i = 0; i + 1 < d->boundaries.size(); ++i)
        d->separationTexts.append(
            QString::number(d->boundaries[i + 1] - d->boundaries[i], 'f', d->separationTextPrecision),
            metrics, d->orientation);
    updateGeometry();
}

// Works from the widget's current size and the measured text blocks, so the texts must be rebuilt
// before it runs.
void timeSliceHistory_t::layOut()
{
    d->cellRects.clear();
    d->separationAnchors.clear();
    d->boundaryAnchors.clear();
    const int n = cellCount();
    // Leaves the lists empty, so nothing is painted, and keeps the division by n below from
    // dividing by zero.
    if (n == 0)
        return;

    const bool vertical = d->orientation == Qt::Vertical;
    const int t = d->thickness;
    // Offset of the bar from the left or top edge, leaving room for the boundary texts that stand
    // before it.
    int across = 0;
    if (d->showBoundaryText)
        across = vertical ? d->boundaryTexts.width : d->boundaryTexts.height;
    const int extent = vertical ? height() : width();
    const int length = extent / n;
    for (int i = 0; i < n; ++i) {
        // For an extent of 100 and 3 cells, length is 33: the cells start at 0, 33 and 66, leaving
        // pixel 99 empty. Reversed they start at 67, 34 and 1, leaving pixel 0 empty.
        const int s = i * length;
        // The pixels that the division leaves over stay empty past the last
        // cell (before the first one when reversed).
        const int start = d->reversed ? extent - s - length : s;
        // QRect built from two points includes both corners, hence the - 1 in each direction.
        if (vertical)
            d->cellRects.append(QRect(QPoint(across, start), QPoint(across + t - 1, start + length - 1)));
        else
            d->cellRects.append(QRect(QPoint(start, across), QPoint(start + length - 1, across + t - 1)));
    }

    if (d->showSeparationText) {
        for (int i = 0; i < n; ++i) {
            const QRect &cell = d->cellRects[i];
            const QSize text = d->separationTexts.sizes[i];
            // drawText takes the left end of the baseline, so half the text height is added to
            // centre the text on the cell.
            if (vertical)
                d->separationAnchors.append(
                    QPoint(cell.right() + TextMargin, cell.top() + cell.height() / 2 + text.height() / 2));
            else
                d->separationAnchors.append(QPoint(cell.left() + cell.width() / 2 - text.width() / 2,
                                                   cell.bottom() + text.height() + TextMargin));
        }
    }

    if (d->showBoundaryText) {
        // Every boundary text stands at its own boundary: the first and the
        // last one inside the bar's ends, the others centred on the line
        // between two cells. Boundary i is the near edge of cell i and the
        // far edge of cell i - 1; reversing swaps which edge is near.
        for (int i = 0; i <= n; ++i) {
            // There is one more boundary than there are cells, so the last one has no cell of its
            // own and uses the far edge of cell n - 1.
            const QSize text = d->boundaryTexts.sizes[i];
            const bool last = i == n;
            const QRect &cell = d->cellRects[last ? n - 1 : i];
            // Where boundary i lies along the bar, in the pixel just past its
            // line towards larger coordinates.
            int edge;
            // With the 3 cells of 33 pixels in an extent of 100, the edges are 0, 33, 66 and 99;
            // reversed they are 100, 67, 34 and 1.
            if (!d->reversed)
                edge = last ? (vertical ? cell.bottom() + 1 : cell.right() + 1)
                            : (vertical ? cell.top() : cell.left());
            else
                edge = last ? (vertical ? cell.top() : cell.left())
                            : (vertical ? cell.bottom() + 1 : cell.right() + 1);
            // Start and end refer to the coordinates, not to the order of the boundaries: when
            // reversed, the last boundary is at the top or left.
            const bool atStart = !d->reversed ? i == 0 : last;
            const bool atEnd = !d->reversed ? last : i == 0;
            if (vertical) {
                const int x = cell.left() - text.width() - TextMargin;
                // Centred on the edge by default. At the start the baseline moves down by the
                // whole text height and at the end it sits just above the edge, so that the end
                // texts stay within the bar's length.
                int y = edge + text.height() / 2;
                if (atStart)
                    y = edge + text.height();
                else if (atEnd)
                    y = edge - 1;
                d->boundaryAnchors.append(QPoint(x, y));
            } else {
                const int y = cell.top() - TextMargin;
                // The same three cases along x, where the anchor is the left end of the text:
                // centred, starting at the edge, or ending just before it.
                int x = edge - text.width() / 2;
                if (atStart)
                    x = edge;
                else if (atEnd)
                    x = edge - 1 - text.width();
                d->boundaryAnchors.append(QPoint(x, y));
            }
        }
    }
}

void timeSliceHistory_t::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The stored sizes were measured with the old font, and layOut reads them, so both
        // rebuilds come first.
        rebuildBoundaryTexts();
        rebuildSeparationTexts();
        // The anchors depend on the text sizes.
        layOut();
        update();
    }
}

void timeSliceHistory_t::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The widget already has its new size when this event arrives, and Qt sends a paint event
    // after it, so no update is requested.
    layOut();
}

void timeSliceHistory_t::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette::ColorGroup group = palette().currentColorGroup();
    painter.setBrush(palette().brush(group, QPalette::Text));
    // Text is drawn with the pen: give it the same colour as the outlines.
    painter.setPen(palette().color(group, QPalette::Text));

    // A text is drawn only where both the text and its anchor exist: new
    // boundaries get their anchors at the next resize.
    const int separations = std::min(d->separationAnchors.size(), d->separationTexts.texts.size());
    // Texts that were hidden at the last layOut have no anchors, so the count is 0 and nothing is
    // drawn for them.
    for (int i = 0; i < separations; ++i)
        painter.drawText(d->separationAnchors[i], d->separationTexts.texts[i]);
    const int boundaries = std::min(d->boundaryAnchors.size(), d->boundaryTexts.texts.size());
    for (int i = 0; i < boundaries; ++i)
        painter.drawText(d->boundaryAnchors[i], d->boundaryTexts.texts[i]);

    QPen outline(palette().color(group, QPalette::Text));
    outline.setWidth(d->outlineWidth);
    for (int i = 0; i < d->cellRects.size(); ++i) {
        const QRect &cell = d->cellRects[i];
        if (i < d->cellColors.size() && d->cellColors[i].isValid()) {
            // Without a pen the fill covers exactly the cell's pixels; the outline is drawn over
            // it afterwards.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QBrush(d->cellColors[i], Qt::SolidPattern));
            painter.drawRect(cell);
        }
        // A stroked rectangle reaches one pixel past its right and bottom
        // edges; pulled in by one, the outline stays on the cell's own
        // pixels and the rows the division leaves over stay empty.
        painter.setBrush(Qt::NoBrush);
        // Set again for each cell, because filling a cell switches the pen off.
        painter.setPen(outline);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
}

} // namespace quelt_common_qt_gui
