#pragma once

#include "monitor-gui/quality/qcgraphwidget.h"
#include "monitor-gui/quality/qcsummarygraph.h"

#include <QColor>

class QFrame;

namespace quelt_common_qt
{
struct qcSummary_t;
}

namespace zorvcommon_qt_gui
{
class stripChartCurve_t;
}

namespace quelt_common_qt_gui
{

// The unit variance of the solution and, on the same value axis, the F-test
// outcome as 1 (passed) or 0 (failed). The colours are the bad and good
// quality colours of the display mode in force when the widget is made.
class qcUnitVarianceGraphWidget_t : public qcGraphWidget_t
{
public:
    qcUnitVarianceGraphWidget_t(double duration, QWidget *parent = nullptr);
    ~qcUnitVarianceGraphWidget_t() override;

    void addSummary(const quelt_common_qt::qcSummary_t &summary, double time);

    void setUnitVarianceColor(QColor color);
    void setFTestColor(QColor color);
    QColor unitVarianceColor() const;
    QColor ftestColor() const;

    void clear() override;

    zorvcommon_qt_gui::stripChartCurve_t *unitVarianceCurve() const;
    zorvcommon_qt_gui::stripChartCurve_t *ftestCurve() const;

private:
    QColor m_unitVarianceColor;
    QColor m_ftestColor;
    zorvcommon_qt_gui::stripChartCurve_t *m_unitVarianceCurve;
    zorvcommon_qt_gui::stripChartCurve_t *m_ftestCurve;
};

class qcUnitVarianceGraphLegend_t : public QWidget
{
    Q_OBJECT

public:
    explicit qcUnitVarianceGraphLegend_t(QWidget *parent = nullptr);

    void setUnitVarianceColor(QColor color);
    void setFTestColor(QColor color);

private:
    QFrame *m_unitVarianceLine;
    QFrame *m_ftestLine;
};

class qcUnitVarianceGraph_t
    : public qcSummaryGraph_t<qcUnitVarianceGraphWidget_t, qcUnitVarianceGraphLegend_t>
{
public:
    qcUnitVarianceGraph_t(double duration, QObject *parent = nullptr);
};

} // namespace quelt_common_qt_gui
