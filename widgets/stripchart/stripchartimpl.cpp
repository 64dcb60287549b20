/*
 * Holds a chart's set of curves and turns its time window, value bounds and widget size into pixel
 * scales. Changes to the window, the size or the autoscale settings end in autoscaleValues(),
 * which fits the value bounds to the data in view when autoscaling is on and otherwise only
 * refreshes the centre and scale. New state is stored before the matching signal goes out, so a
 * slot reads the new bounds. The chart deletes the curves still in its set when it is destroyed;
 * one that is deleted earlier leaves the set through its destroyed() signal.
 */
#include "widgets/stripchart/stripchartimpl.h"

#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartcurve.h"
#include "widgets/stripchart/stripchartcurverenderer.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtDebug>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace zorvcommon_qt_gui
{

namespace
{

// Pixels per unit for a span, or the previous scale when the span has no
// length, the widget no size, or the result would not be a finite number: a
// window of zero length must not leave an infinite scale behind, nor a
// collapsed widget a zero scale that mouse positions divide by.
double scaleFor(unsigned pixels, double span, double previous)
{
    if (span == 0.0 || pixels == 0)
        return previous;
    const double scale = pixels / span;
    return std::isfinite(scale) ? scale : previous;
}

} // namespace

stripChartImpl_t::stripChartImpl_t(stripChart_t *chart)
    : QObject(chart), m_backgroundColor(QGuiApplication::palette().color(QPalette::Window))
{
}

stripChartImpl_t::~stripChartImpl_t()
{
    // Each curve's destroyed() would erase it from the set while we walk it:
    // disconnect first and delete from a copy.
    const std::vector<entry_t> curves = std::move(m_curves);
    // A moved-from vector has unspecified contents; clearing it makes the set surely empty while
    // the curves go.
    m_curves.clear();
    for (const entry_t &entry : curves)
        disconnect(entry.object, &QObject::destroyed, this, &stripChartImpl_t::cleanupCurve);
    for (const entry_t &entry : curves)
        delete entry.curve;
}

// With the initial window of -15 .. 0, scrolling to 100 gives 85 .. 100.
void stripChartImpl_t::scrollTime(double time)
{
    const double span = m_maxTime - m_minTime;
    timeBounds(time - span, time);
}

void stripChartImpl_t::timeBounds(double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max)) {
        qWarning("zorvcommon_qt_gui::stripChartImpl_t::timeBounds: ignoring the window %g .. %g", min, max);
        return;
    }
    if (min == m_minTime && max == m_maxTime)
        return;
    m_minTime = min;
    m_maxTime = max;
    m_timeCenter = (min + max) * 0.5;
    m_timeScale = scaleFor(m_width, max - min, m_timeScale);
    emit timeBoundsChanged(min, max);
    autoscaleValues();
}

void stripChartImpl_t::valueBounds(double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max)) {
        qWarning("zorvcommon_qt_gui::stripChartImpl_t::valueBounds: ignoring the bounds %g .. %g", min, max);
        return;
    }
    // Done before the comparison below, so that setting the bounds already shown still freezes
    // them.
    if (m_autoscale) {
        m_autoscale = false;
        emit valueAutoscaleChanged(false);
        autoscaleValues();
    }
    if (min == m_minValue && max == m_maxValue)
        return;
    m_minValue = min;
    m_maxValue = max;
    m_valueCenter = (max + min) * 0.5;
    m_valueScale = scaleFor(m_height, max - min, m_valueScale);
    emit valueBoundsChanged(min, max);
    autoscaleValues();
}

void stripChartImpl_t::minValueRange(double range)
{
    // Written as a negation so that NaN is refused as well.
    if (!(range > 0.0))
        qFatal("stripChart_t::minValueRange: Range must be positive");
    m_minValueRange = range;
    autoscaleValues();
}

void stripChartImpl_t::autoscaleValue(bool enable)
{
    if (enable == m_autoscale)
        return;
    m_autoscale = enable;
    emit valueAutoscaleChanged(enable);
    autoscaleValues();
}

void stripChartImpl_t::setBackgroundColor(const QColor &color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    emit colorChanged();
}

bool stripChartImpl_t::addCurve(stripChartCurve_t *curve)
{
    if (!curve || find(curve) != m_curves.end())
        return false;
    m_curves.push_back({curve, curve});
    // Attaching also takes the curve out of any chart that held it before.
    curve->renderer()->attachWidget(widget());
    connect(curve, &QObject::destroyed, this, &stripChartImpl_t::cleanupCurve);
    return true;
}

// Gives the curve back without deleting it: once it is out of the set, the destructor no longer
// reaches it.
bool stripChartImpl_t::removeCurve(stripChartCurve_t *curve)
{
    const auto it = curve ? find(curve) : m_curves.end();
    if (it == m_curves.end())
        return false;
    disconnect(curve, &QObject::destroyed, this, &stripChartImpl_t::cleanupCurve);
    m_curves.erase(it);
    return true;
}

void stripChartImpl_t::setSize(unsigned width, unsigned height)
{
    m_width = width;
    m_height = height;
    // Only the time scale is set here; the value scale follows in autoscaleValues(), where a new
    // height can also move the bounds.
    m_timeScale = scaleFor(m_width, m_maxTime - m_minTime, m_timeScale);
    autoscaleValues();
}

void stripChartImpl_t::autoscaleValues()
{
    double lo = m_minValue;
    double hi = m_maxValue;
    if (m_autoscale) {
        double dataLo = DBL_MAX;
        double dataHi = -DBL_MAX;
        for (const entry_t &entry : m_curves) {
            dataLo = std::fmin(dataLo, entry.curve->valueMin(m_minTime, m_maxTime));
            dataHi = std::fmax(dataHi, entry.curve->valueMax(m_minTime, m_maxTime));
        }
        // The starting extremes are still crossed when no curve supplied a usable value.
        if (dataHi < dataLo)
            dataLo = dataHi = 0.0;
        // Data from 4 to 4.5 with a minimum range of 2 is widened about its centre to 3.25 ..
        // 5.25.
        if (dataHi - dataLo < m_minValueRange) {
            const double centre = (dataLo + dataHi) / 2;
            dataLo = centre - m_minValueRange / 2;
            dataHi = centre + m_minValueRange / 2;
        }
        // Signed arithmetic, since the height can be less than two margins: 1 pixel with a margin
        // of 3 gives -5, not a huge unsigned number.
        const int usable = int(m_height) - 2 * int(m_margin);
        // Bounds that still hold the data stay as they are while the data fill at least half of
        // the usable height, so the scale does not change with every new point.
        const bool keep = dataLo >= m_minValue && dataHi <= m_maxValue &&
                          std::trunc((dataHi - dataLo) * m_valueScale) >= usable / 2;
        if (!keep) {
            // Example: 0 .. 10 in a height of 106 with a margin of 3 has 100 usable pixels, a half
            // span of 6.36 and bounds of -1.36 .. 11.36.
            const double mid = (dataLo + dataHi) / 2;
            // Before the widget is laid out there is no usable height; the
            // limit of the formula for tall widgets still frames the data.
            const double halfSpan =
                usable > 0 ? (dataHi - dataLo) / usable * 1.2 * (m_height / 2.0) : (dataHi - dataLo) * 0.6;
            lo = mid - halfSpan;
            hi = mid + halfSpan;
        }
        if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo)) {
            // Data too large to frame: keep what is shown.
            lo = m_minValue;
            hi = m_maxValue;
        }
    }
    m_valueCenter = (lo + hi) / 2;
    m_valueScale = scaleFor(m_height, hi - lo, m_valueScale);
    if (lo != m_minValue || hi != m_maxValue) {
        m_minValue = lo;
        m_maxValue = hi;
        emit valueBoundsChanged(lo, hi);
    }
}

QList<stripChartCurve_t *> stripChartImpl_t::curves() const
{
    QList<stripChartCurve_t *> result;
    result.reserve(qsizetype(m_curves.size()));
    for (const entry_t &entry : m_curves)
        result.append(entry.curve);
    return result;
}

void stripChartImpl_t::cleanupCurve()
{
    const auto it = find(sender());
    if (it != m_curves.end())
        m_curves.erase(it);
}

std::vector<stripChartImpl_t::entry_t>::iterator stripChartImpl_t::find(const QObject *object)
{
    return std::find_if(m_curves.begin(), m_curves.end(),
                        [object](const entry_t &entry) { return entry.object == object; });
}

QPointF stripChartImpl_t::dataAt(bool inside, double x, double y) const
{
    if (!inside) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return QPointF(nan, nan);
    }
    // Pixel rows count downwards from the maximum value. For 200 x 100 pixels over 100 .. 120 and
    // -1 .. 1, the scales are 10 and 50, so (50, 25) gives time 105 and value 0.5.
    return QPointF(m_minTime + x / m_timeScale, m_maxValue - y / m_valueScale);
}

} // namespace zorvcommon_qt_gui
