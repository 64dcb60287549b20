/*
 * Plots the unit variance and the F-test outcome of QC summaries as two curves, with a legend that
 * shows their colours. The summary graph base creates the widget and the legend and passes records
 * to addSummary, which gives both curves a point at the same time.
 */
#include "monitor-gui/quality/qcunitvariancegraph.h"

#include "devicelink/model/qcrecords.h"
#include "monitor-gui/frame/stylemanager.h"
#include "monitor-gui/quality/qcgraphlegendform.h"
#include "monitor-gui/quality/qualitycolor.h"
#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartcurve.h"

#include <QFrame>
#include <QHBoxLayout>

namespace quelt_common_qt_gui
{

using zorvcommon_qt_gui::stripChartCurve_t;

// Both colours are declared before the curves, so they are set when makeCurve reads them.
qcUnitVarianceGraphWidget_t::qcUnitVarianceGraphWidget_t(double duration, QWidget *parent)
    : qcGraphWidget_t(duration, parent), m_unitVarianceColor(qualityColor(quelt_common_qt::bad)),
      m_ftestColor(qualityColor(quelt_common_qt::good)), m_unitVarianceCurve(makeCurve(m_unitVarianceColor)),
      m_ftestCurve(makeCurve(m_ftestColor))
{
}

// This body runs before the QObject base deletes the children, so both curve pointers are still
// valid here.
qcUnitVarianceGraphWidget_t::~qcUnitVarianceGraphWidget_t()
{
    // The curves die as our children; the chart must not delete them too.
    stripChart()->removeCurve(m_unitVarianceCurve);
    stripChart()->removeCurve(m_ftestCurve);
}

void qcUnitVarianceGraphWidget_t::addSummary(const quelt_common_qt::qcSummary_t &summary, double time)
{
    // The colour is passed with each point, which is why the setters below store it as well as
    // giving it to the curve.
    m_unitVarianceCurve->addPoint(time, summary.unitVariance, m_unitVarianceColor);
    m_ftestCurve->addPoint(time, summary.ftest ? 1.0 : 0.0, m_ftestColor);
}

void qcUnitVarianceGraphWidget_t::setUnitVarianceColor(QColor color)
{
    m_unitVarianceColor = color;
    m_unitVarianceCurve->color(color);
}

void qcUnitVarianceGraphWidget_t::setFTestColor(QColor color)
{
    m_ftestColor = color;
    m_ftestCurve->color(color);
}

QColor qcUnitVarianceGraphWidget_t::unitVarianceColor() const
{
    return m_unitVarianceColor;
}

QColor qcUnitVarianceGraphWidget_t::ftestColor() const
{
    return m_ftestColor;
}

void qcUnitVarianceGraphWidget_t::clear()
{
    m_unitVarianceCurve->clear();
    // Both curves are emptied together; no time of a last record is kept, so nothing else needs
    // resetting.
    m_ftestCurve->clear();
}

stripChartCurve_t *qcUnitVarianceGraphWidget_t::unitVarianceCurve() const
{
    return m_unitVarianceCurve;
}

stripChartCurve_t *qcUnitVarianceGraphWidget_t::ftestCurve() const
{
    return m_ftestCurve;
}

qcUnitVarianceGraphLegend_t::qcUnitVarianceGraphLegend_t(QWidget *parent) : QWidget(parent)
{
    static const char context[] = "qcUnitVarianceGraphLegend";
    QHBoxLayout *row = legendRow(this, context);
    addLegendCaption(this, row, context, "Unit Variance Time Series     ");
    // The returned frame is kept because its style sheet is what later sets the line's colour.
    m_unitVarianceLine = addLegendLine(this, row, context, "label_2", "Unit Variance", "unitVarianceLine");
    m_ftestLine = addLegendLine(this, row, context, "label_3", "F-Test", "ftestLine");
}

void qcUnitVarianceGraphLegend_t::setUnitVarianceColor(QColor color)
{
    m_unitVarianceLine->setStyleSheet(colorStyleSheet(color));
}

void qcUnitVarianceGraphLegend_t::setFTestColor(QColor color)
{
    m_ftestLine->setStyleSheet(colorStyleSheet(color));
}

qcUnitVarianceGraph_t::qcUnitVarianceGraph_t(double duration, QObject *parent)
    : qcSummaryGraph_t(QStringLiteral("Unit Variance"), duration, parent)
{
    // The base constructor has already made the widget and the legend. The colours are copied once
    // here; the widget's setters do not reach the legend.
    legendForm()->setUnitVarianceColor(widget()->unitVarianceColor());
    legendForm()->setFTestColor(widget()->ftestColor());
}

} // namespace quelt_common_qt_gui
