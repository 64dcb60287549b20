#include "processing/gui/timedatagraphpainter.h"

#include "processing/core/timedatagraphconfig.h"
#include "processing/gui/graphcontext.h"
#include "processing/gui/pointstore.h"

#include <QDateTime>
#include <QPainter>

#include <cmath>
#include <vector>

namespace corvel
{

namespace
{

// The UTC time of a label in whole seconds; times far outside any calendar
// give empty texts rather than an overflowing conversion.
QDateTime labelTime(double tstamp)
{
    const double seconds = qBound(-1e15, std::trunc(tstamp), 1e15);
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
}

// Automatic time grid spacings in seconds: 10 and 30 minutes, 1, 2, 4, 12
// and 24 hours; the first that needs at most 10 lines is taken.
const double autoTimeIntervals[] = {600, 1800, 3600, 7200, 14400, 43200, 86400};
const double maxAutoTimeLines = 10;

// The time axis of a run without a span.
const double minimumTimeSpan = 60;

// Points further apart in time than this are not joined.
const double largestJoinedSeconds = 2;

// Grid positions first + interval, first + 2 interval, ... below `last`,
// left out altogether when there would be more than MaxGridLines of them.
QList<double> makeTimeGrid(double first, double last, double interval)
{
    QList<double> positions;
    if (!(interval > 0))
        return positions;
    for (int k = 1;; ++k) {
        const double position = first + k * interval;
        if (!(position < last))
            break;
        if (positions.size() == graphPainter_t::MaxGridLines)
            return {};
        positions.append(position);
    }
    return positions;
}

// The value grid counts up from the lower end by repeated addition; a
// position within a thousandth of an interval of zero is put at exactly 0
// so that the zero line gets a clean label.
QList<double> makeValueGrid(double bottom, double top, double interval)
{
    QList<double> positions;
    if (!(interval > 0))
        return positions;
    const double low = qMin(bottom, top);
    const double high = qMax(bottom, top);
    for (double v = low + interval; v < high; v += interval) {
        if (std::fabs(v) < 0.001 * interval)
            v = 0;
        if (positions.size() == graphPainter_t::MaxGridLines)
            return {};
        positions.append(v);
    }
    return positions;
}

// Whether [a, b] and [low, high] share a point.
bool overlaps(double a, double b, double low, double high)
{
    return (a >= low && a <= high) || (b >= low && b <= high) || (a < low && b > high);
}

// Widens the occupied span [low, high] (negative: nothing yet) by [a, b].
void occupy(double a, double b, double &low, double &high)
{
    low = low < 0 ? a : qMin(low, a);
    high = high < 0 ? b : qMax(high, b);
}

} // namespace

struct timeDataGraphPainter_t::curve_t {
    QString source;
    QString column;
    int columnIndex = -1;
    QColor color;
    pointStore_t points;
};

// Where one curve's legend entry goes: its line starts at lineX, its label
// at labelX, both on the row of that baseline.
struct legendEntry_t {
    double lineX = 0;
    double labelX = 0;
    double baseline = 0;
};

struct timeDataGraphPainter_t::private_t {
    QString axisLabel;
    QList<legendEntry_t> legend;
    QList<curve_t *> curves;
    double bottomValue = 0;
    double topValue = 10.0;
    double valueLineInterval = 5.0;
    QRectF plotArea;
    double startTime = 0;
    double endTime = 0;
    double timeScale = 0;
    double valueScale = 0;
    QList<double> timeGrid;
    // "hh:mm" tells apart only times a minute or more apart: a shorter span
    // (or grid interval) would put one minute under several labels.
    QString timeOfDayFormat = QStringLiteral("hh:mm");
    QList<double> valueGrid;
    QPen dataPen;
    double largestJoinedGap = 0;
    // The curves of the source that sent the last line: lines come by the
    // thousand from one source, whose name then is the very same string.
    QString lastSource;
    bool lastSourceKnown = false;
    std::vector<curve_t *> lastSourceCurves;

    const std::vector<curve_t *> &curvesOf(const QString &source)
    {
        if (lastSourceKnown && source.constData() == lastSource.constData() &&
            source.size() == lastSource.size())
            return lastSourceCurves;
        if (!lastSourceKnown || source != lastSource) {
            lastSourceCurves.clear();
            for (curve_t *curve : qAsConst(curves)) {
                if (curve->source == source)
                    lastSourceCurves.push_back(curve);
            }
        }
        lastSource = source;
        lastSourceKnown = true;
        return lastSourceCurves;
    }

    // Equal or non-finite axis ends give no scale: the value axis, its labels
    // and the curves are then left out.
    bool hasValueScale() const
    {
        return std::isfinite(valueScale) && std::isfinite(topValue) && std::isfinite(bottomValue);
    }
    bool hasTimeScale() const { return std::isfinite(timeScale) && timeScale != 0; }
};

timeDataGraphPainter_t::timeDataGraphPainter_t(QObject *parent) : graphPainter_t(parent), d(new private_t) {}

timeDataGraphPainter_t::~timeDataGraphPainter_t()
{
    clearLineInfo();
}

void timeDataGraphPainter_t::clearLineInfo()
{
    qDeleteAll(d->curves);
    d->curves.clear();
    d->lastSourceKnown = false;
    d->lastSourceCurves.clear();
}

void timeDataGraphPainter_t::init(const graphContext_t *context, const graphConfig_t &config)
{
    graphPainter_t::init(context, config);
    const auto *timeData = dynamic_cast<const timeDataGraphConfig_t *>(&config);
    if (config.graphType() != graphTimeData || timeData == nullptr)
        return;

    d->axisLabel = timeData->yAxisLabel;
    d->bottomValue = timeData->yAxisBottomValue;
    d->topValue = timeData->yAxisTopValue;
    d->valueLineInterval = timeData->yAxisLineInterval;

    clearLineInfo();
    for (const dataSetConfig_t &dataSet : timeData->dataSets) {
        auto *curve = new curve_t;
        curve->source = dataSet.source;
        curve->column = dataSet.column;
        curve->color = QColor::fromString(dataSet.color);
        d->curves.append(curve);
    }

    const QSizeF size = ImageSize;
    d->plotArea = QRectF(0.1 * size.width(), 0.1 * size.height(), 0.8 * size.width(), 0.8 * size.height());
    layoutLegend();
    initTimeExtents(context, *timeData);
    d->timeScale = d->plotArea.width() / (d->endTime - d->startTime);
    d->largestJoinedGap = largestJoinedSeconds * d->timeScale;
    d->valueScale = d->plotArea.height() / (d->topValue - d->bottomValue);

    double timeInterval = 0;
    if (timeData->autoLineInterval) {
        for (double interval : autoTimeIntervals) {
            if ((d->endTime - d->startTime) / interval <= maxAutoTimeLines) {
                timeInterval = interval;
                break;
            }
        }
    } else {
        timeInterval = timeData->lineInterval;
    }
    d->timeGrid = d->hasTimeScale() ? makeTimeGrid(d->startTime, d->endTime, timeInterval) : QList<double>();
    const double minuteResolution = 60.0;
    const bool belowAMinute = d->endTime - d->startTime < minuteResolution ||
                              (!d->timeGrid.isEmpty() && timeInterval < minuteResolution);
    d->timeOfDayFormat = belowAMinute ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm");
    d->valueGrid = d->hasValueScale() ? makeValueGrid(d->bottomValue, d->topValue, d->valueLineInterval)
                                      : QList<double>();

    d->dataPen = QPen(QBrush(Qt::black), 1, Qt::SolidLine);

    if (!painting())
        return;
    paint([](QPainter &p) { p.fillRect(QRect(QPoint(0, 0), ImageSize), Qt::white); });
    drawGridLines();
    paint([&](QPainter &p) {
        p.setPen(gridBoxPen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(d->plotArea);
    });
    drawTimeLabels();
    drawValueLabels();
    drawLegend();
    drawTitle(d->plotArea);
    drawYAxisLabel();
}

void timeDataGraphPainter_t::initTimeExtents(const graphContext_t *context,
                                             const timeDataGraphConfig_t &config)
{
    const double contextStart = context != nullptr ? context->startTime : 0;
    const double contextEnd = context != nullptr ? context->endTime : 0;
    d->startTime = config.startTime != 0 ? config.startTime : contextStart;
    d->endTime = config.endTime != 0 ? config.endTime : contextEnd;
    if (d->endTime == d->startTime)
        d->endTime = d->startTime + minimumTimeSpan;
}

void timeDataGraphPainter_t::setColumnMap(const QString &inputType, const csvColumnMap_t &map)
{
    for (curve_t *curve : qAsConst(d->curves)) {
        if (curve->source == inputType)
            curve->columnIndex = map.columnIndex(curve->column);
    }
}

void timeDataGraphPainter_t::handleColumnData(const QString &inputType, double tstamp,
                                              const csvData_t &values)
{
    if (tstamp > d->endTime || tstamp < d->startTime || !d->hasTimeScale() || !d->hasValueScale())
        return;
    const double x = plotX(tstamp);
    for (curve_t *curve : d->curvesOf(inputType)) {
        double value = 0;
        if (curve->columnIndex >= 0 && values.getValue(curve->columnIndex, value))
            curve->points.addPoint(QPointF(x, plotY(value)));
    }
}

void timeDataGraphPainter_t::finish()
{
    for (curve_t *curve : qAsConst(d->curves))
        drawData(*curve);
    graphPainter_t::finish();
}

QRectF timeDataGraphPainter_t::plotArea() const
{
    return d->plotArea;
}

double timeDataGraphPainter_t::startTime() const
{
    return d->startTime;
}

double timeDataGraphPainter_t::endTime() const
{
    return d->endTime;
}

const QList<double> &timeDataGraphPainter_t::timeGridPositions() const
{
    return d->timeGrid;
}

const QList<double> &timeDataGraphPainter_t::valueGridPositions() const
{
    return d->valueGrid;
}

double timeDataGraphPainter_t::plotX(double tstamp) const
{
    return d->plotArea.left() + (tstamp - d->startTime) * d->timeScale;
}

double timeDataGraphPainter_t::plotY(double value) const
{
    // A top value below the bottom value turns the axis upside down.
    return d->plotArea.top() + (d->topValue - value) * d->valueScale;
}

QString timeDataGraphPainter_t::timeOfDayLabel(double tstamp) const
{
    return labelTime(tstamp).toString(d->timeOfDayFormat);
}

void timeDataGraphPainter_t::drawGridLines()
{
    paint([&](QPainter &p) {
        p.setPen(gridLinePen());
        for (double tstamp : qAsConst(d->timeGrid)) {
            const double x = plotX(tstamp);
            p.drawLine(QPointF(x, d->plotArea.top()), QPointF(x, d->plotArea.bottom()));
        }
        for (double value : qAsConst(d->valueGrid)) {
            const double y = plotY(value);
            p.drawLine(QPointF(d->plotArea.left(), y), QPointF(d->plotArea.right(), y));
        }
    });
}

// Grid labels are always drawn; the labels of the axis ends only where they
// do not run into them.
void timeDataGraphPainter_t::drawTimeLabels()
{
    if (!d->hasTimeScale())
        return;
    double occupiedLeft = -1;
    double occupiedRight = -1;
    for (double tstamp : qAsConst(d->timeGrid))
        drawTimeLabel(tstamp, true, occupiedLeft, occupiedRight);
    drawTimeLabel(d->startTime, false, occupiedLeft, occupiedRight);
    drawTimeLabel(d->endTime, false, occupiedLeft, occupiedRight);
}

void timeDataGraphPainter_t::drawTimeLabel(double tstamp, bool always, double &occupiedLeft,
                                           double &occupiedRight)
{
    const QDateTime utc = labelTime(tstamp);
    const QString texts[3] = {utc.toString(QStringLiteral("yyyy")), utc.toString(QStringLiteral("MM/dd")),
                              timeOfDayLabel(tstamp)};
    const double centre = plotX(tstamp);
    double lefts[3];
    double rights[3];
    double baselines[3];
    double baseline = d->plotArea.top() + d->plotArea.height() + 10;
    bool free = always || occupiedLeft < 0 || occupiedRight < 0;
    for (int k = 0; k < 3; ++k) {
        const QSizeF size = labelSize(texts[k]);
        lefts[k] = centre - size.width() / 2;
        rights[k] = lefts[k] + size.width();
        baseline += size.height();
        baselines[k] = baseline;
    }
    if (!free) {
        free = true;
        for (int k = 0; k < 3; ++k)
            free = free && !overlaps(lefts[k], rights[k], occupiedLeft, occupiedRight);
    }
    if (!free)
        return;
    for (int k = 0; k < 3; ++k)
        drawLabel(lefts[k], baselines[k], texts[k]);
    if (always) {
        for (int k = 0; k < 3; ++k)
            occupy(lefts[k], rights[k], occupiedLeft, occupiedRight);
    }
}

void timeDataGraphPainter_t::drawValueLabels()
{
    if (!d->hasValueScale())
        return;
    double occupiedTop = -1;
    double occupiedBottom = -1;
    for (double value : qAsConst(d->valueGrid))
        drawValueLabel(value, true, occupiedTop, occupiedBottom);
    drawValueLabel(d->topValue, false, occupiedTop, occupiedBottom);
    drawValueLabel(d->bottomValue, false, occupiedTop, occupiedBottom);
}

void timeDataGraphPainter_t::drawValueLabel(double value, bool always, double &occupiedTop,
                                            double &occupiedBottom)
{
    const QString text = QString::number(value, 'g', 6);
    const double y = plotY(value);
    const double halfAscent = labelAscent() / 2;
    const double top = y - halfAscent;
    const double bottom = y + halfAscent;
    if (!always && occupiedTop >= 0 && occupiedBottom >= 0 &&
        overlaps(top, bottom, occupiedTop, occupiedBottom))
        return;
    drawLabel(d->plotArea.left() - (labelSize(text).width() + 10), y + halfAscent, text);
    if (always)
        occupy(top, bottom, occupiedTop, occupiedBottom);
}

// Entries run leftward from the plot's right edge, the first curve
// rightmost. An entry that would reach past the plot's left edge starts a
// new row below: every entry stays whole, and the plot starts below the
// last row.
void timeDataGraphPainter_t::layoutLegend()
{
    d->legend.clear();
    if (d->curves.size() < 2)
        return;
    const double rowHeight = labelSize(QStringLiteral("Xg")).height() + 4;
    const double firstBaseline = d->plotArea.top() - 10;
    double x = d->plotArea.right();
    int row = 0;
    for (const curve_t *curve : qAsConst(d->curves)) {
        const double width = 30 + labelSize(curve->column).width() + 5;
        if (x - width < d->plotArea.left() && x < d->plotArea.right()) {
            ++row;
            x = d->plotArea.right();
        }
        legendEntry_t entry;
        entry.lineX = x - 30;
        entry.labelX = x - width;
        entry.baseline = firstBaseline + row * rowHeight;
        d->legend.append(entry);
        x -= width + 30;
    }
    d->plotArea.setTop(d->plotArea.top() + row * rowHeight);
}

void timeDataGraphPainter_t::drawLegend()
{
    for (int i = 0; i < d->legend.size() && i < d->curves.size(); ++i) {
        const legendEntry_t &entry = d->legend[i];
        const curve_t *curve = d->curves[i];
        const double lineY = entry.baseline - labelAscent() / 2;
        paint([&](QPainter &p) {
            p.setPen(QPen(QBrush(curve->color), 2, Qt::SolidLine));
            p.drawLine(QPointF(entry.lineX, lineY), QPointF(entry.lineX + 30, lineY));
        });
        drawLabel(entry.labelX, entry.baseline, curve->column);
    }
}

// Reads upward, its baseline just right of the image's left edge, centred on
// the plot's height.
void timeDataGraphPainter_t::drawYAxisLabel()
{
    if (d->axisLabel.isEmpty())
        return;
    const QSizeF size = labelSize(d->axisLabel);
    paint([&](QPainter &p) {
        p.save();
        p.translate(size.height() + 10, d->plotArea.top() + d->plotArea.height() / 2 + size.width() / 2);
        p.rotate(-90);
    });
    drawLabel(0, 0, d->axisLabel);
    paint([](QPainter &p) { p.restore(); });
}

// Lines join points at most two seconds apart; y is clamped to the plot, and
// a segment whose both ends were clamped is left out. Lone points stay
// invisible. Points come back and lines go to the painter many at a time:
// one drawLines call per chunk colours exactly the pixels that a call per
// segment would. Joined segments that continue one horizontal line to the
// right (a value that stays the same, as sats counts and DOPs do for long
// stretches) go as that one line: it covers the same row of pixels, from
// the first segment's start to the last one's end.
void timeDataGraphPainter_t::drawData(curve_t &curve)
{
    if (!painting())
        return;
    const double top = d->plotArea.top();
    const double bottom = d->plotArea.top() + d->plotArea.height();
    QPointF previous;
    curve.points.startRead();
    if (!curve.points.readPoint(previous))
        return;
    bool previousClamped = previous.y() < top || previous.y() > bottom;
    previous.setY(qBound(top, previous.y(), bottom));

    d->dataPen.setColor(curve.color);
    paint([&](QPainter &p) { p.setPen(d->dataPen); });
    const int chunk = 4096;
    std::vector<QPointF> points(chunk);
    std::vector<QLineF> lines;
    lines.reserve(chunk + 1);
    // The last line, still open to growing to the right.
    QLineF open;
    bool haveOpen = false;
    for (int count = curve.points.readPoints(points.data(), chunk); count > 0;
         count = curve.points.readPoints(points.data(), chunk)) {
        for (int i = 0; i < count; ++i) {
            QPointF point = points[i];
            const bool clamped = point.y() < top || point.y() > bottom;
            point.setY(qBound(top, point.y(), bottom));
            if (!(clamped && previousClamped) && std::fabs(point.x() - previous.x()) <= d->largestJoinedGap) {
                const bool continuesOpen = haveOpen && open.p2() == previous && open.y1() == open.y2() &&
                                           point.y() == open.y2() && open.x1() < open.x2() &&
                                           open.x2() < point.x();
                if (continuesOpen) {
                    open.setP2(point);
                } else {
                    if (haveOpen)
                        lines.push_back(open);
                    open = QLineF(previous, point);
                    haveOpen = true;
                }
            }
            previous = point;
            previousClamped = clamped;
        }
        if (!lines.empty())
            paint([&](QPainter &p) { p.drawLines(lines.data(), int(lines.size())); });
        lines.clear();
    }
    if (haveOpen)
        paint([&](QPainter &p) { p.drawLine(open); });
}

} // namespace corvel
