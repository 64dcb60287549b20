/*
 * Draws three values of each summary record as curves, with a legend that names and colours them.
 * addSummary adds one point per curve at the same time, so the curves stay aligned. The widget
 * holds the current colours and passes them to the curves and to each new point. The graph class
 * copies these colours to the legend once, when it is built.
 */
#include "monitor-gui/quality/qcprecisiongraph.h"

#include "devicelink/model/qcrecords.h"
#include "monitor-gui/frame/stylemanager.h"
#include "monitor-gui/quality/qcgraphlegendform.h"
#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartcurve.h"

#include <QFrame>
#include <QHBoxLayout>

namespace quelt_common_qt_gui
{

using zorvcommon_qt_gui::stripChartCurve_t;

// The colours are declared before the curves and so are initialised first, which matters because
// makeCurve is given them here. With the order in the header reversed it would read colours not
// yet constructed.
qcPrecisionGraphWidget_t::qcPrecisionGraphWidget_t(double duration, QWidget *parent)
    : qcGraphWidget_t(duration, parent), m_semiMajorColor(Qt::red), m_semiMinorColor(255, 165, 0),
      m_horizontalColor(Qt::blue), m_semiMajorCurve(makeCurve(m_semiMajorColor)),
      m_semiMinorCurve(makeCurve(m_semiMinorColor)), m_horizontalCurve(makeCurve(m_horizontalColor))
{
}

// Runs before the base destructors delete the chart and the curves, so stripChart() and the three
// pointers are still valid.
qcPrecisionGraphWidget_t::~qcPrecisionGraphWidget_t()
{
    // The curves die as our children; the chart must not delete them too.
    stripChart()->removeCurve(m_semiMajorCurve);
    stripChart()->removeCurve(m_semiMinorCurve);
    stripChart()->removeCurve(m_horizontalCurve);
}

void qcPrecisionGraphWidget_t::addSummary(const quelt_common_qt::qcSummary_t &summary, double time)
{
    m_semiMajorCurve->addPoint(time, summary.semiMajor, m_semiMajorColor);
    m_semiMinorCurve->addPoint(time, summary.semiMinor, m_semiMinorColor);
    m_horizontalCurve->addPoint(time, summary.horizontal, m_horizontalColor);
}

// Sets the colour of the curve and of points added from now on. The legend is not told, so a
// caller that changes a colour has to set it there as well.
void qcPrecisionGraphWidget_t::setSemiMajorColor(QColor color)
{
    m_semiMajorColor = color;
    m_semiMajorCurve->color(color);
}

void qcPrecisionGraphWidget_t::setSemiMinorColor(QColor color)
{
    m_semiMinorColor = color;
    m_semiMinorCurve->color(color);
}

void qcPrecisionGraphWidget_t::setHorizontalColor(QColor color)
{
    m_horizontalColor = color;
    m_horizontalCurve->color(color);
}

QColor qcPrecisionGraphWidget_t::semiMajorColor() const
{
    return m_semiMajorColor;
}

QColor qcPrecisionGraphWidget_t::semiMinorColor() const
{
    return m_semiMinorColor;
}

QColor qcPrecisionGraphWidget_t::horizontalColor() const
{
    return m_horizontalColor;
}

// The curves stay attached to the chart, so addSummary can go on without new setup.
void qcPrecisionGraphWidget_t::clear()
{
    m_semiMajorCurve->clear();
    m_semiMinorCurve->clear();
    m_horizontalCurve->clear();
}

stripChartCurve_t *qcPrecisionGraphWidget_t::semiMajorCurve() const
{
    return m_semiMajorCurve;
}

stripChartCurve_t *qcPrecisionGraphWidget_t::semiMinorCurve() const
{
    return m_semiMinorCurve;
}

stripChartCurve_t *qcPrecisionGraphWidget_t::horizontalCurve() const
{
    return m_horizontalCurve;
}

qcPrecisionGraphLegend_t::qcPrecisionGraphLegend_t(QWidget *parent) : QWidget(parent)
{
    static const char context[] = "qcPrecisionGraphLegend";
    QHBoxLayout *row = legendRow(this, context);
    addLegendCaption(this, row, context, "Precision Time Series (m)");
    // The frames are kept because the setters colour them. The caption already has the object name
    // "label", so the names go on from label_2.
    m_semiMajorLine = addLegendLine(this, row, context, "label_2", "Semi Major", "semiMajorLine");
    m_semiMinorLine = addLegendLine(this, row, context, "label_3", "Semi Minor", "semiMinorLine");
    m_horizontalLine = addLegendLine(this, row, context, "label_4", "Horizontal", "horizontalLine");
}

void qcPrecisionGraphLegend_t::setSemiMajorColor(QColor color)
{
    m_semiMajorLine->setStyleSheet(colorStyleSheet(color));
}

void qcPrecisionGraphLegend_t::setSemiMinorColor(QColor color)
{
    m_semiMinorLine->setStyleSheet(colorStyleSheet(color));
}

void qcPrecisionGraphLegend_t::setHorizontalColor(QColor color)
{
    m_horizontalLine->setStyleSheet(colorStyleSheet(color));
}

// The legend lines get their first colour here, taken from the widget so that the two agree at the
// start.
qcPrecisionGraph_t::qcPrecisionGraph_t(double duration, QObject *parent)
    : qcSummaryGraph_t(QStringLiteral("Precision"), duration, parent)
{
    legendForm()->setSemiMajorColor(widget()->semiMajorColor());
    legendForm()->setSemiMinorColor(widget()->semiMinorColor());
    legendForm()->setHorizontalColor(widget()->horizontalColor());
}

} // namespace quelt_common_qt_gui
