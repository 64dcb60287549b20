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

// The semi-major and semi-minor axes of the error ellipse and the horizontal
// precision, in metres.
class qcPrecisionGraphWidget_t : public qcGraphWidget_t
{
    Q_OBJECT

public:
    qcPrecisionGraphWidget_t(double duration, QWidget *parent = nullptr);
    ~qcPrecisionGraphWidget_t() override;

    void addSummary(const quelt_common_qt::qcSummary_t &summary, double time);

    // Points added earlier keep the colour they were added with.
    void setSemiMajorColor(QColor color);
    void setSemiMinorColor(QColor color);
    void setHorizontalColor(QColor color);
    QColor semiMajorColor() const;
    QColor semiMinorColor() const;
    QColor horizontalColor() const;

    void clear() override;

    // The curves, in the order semi-major, semi-minor, horizontal.
    zorvcommon_qt_gui::stripChartCurve_t *semiMajorCurve() const;
    zorvcommon_qt_gui::stripChartCurve_t *semiMinorCurve() const;
    zorvcommon_qt_gui::stripChartCurve_t *horizontalCurve() const;

private:
    QColor m_semiMajorColor;
    QColor m_semiMinorColor;
    QColor m_horizontalColor;
    zorvcommon_qt_gui::stripChartCurve_t *m_semiMajorCurve;
    zorvcommon_qt_gui::stripChartCurve_t *m_semiMinorCurve;
    zorvcommon_qt_gui::stripChartCurve_t *m_horizontalCurve;
};

// Names the three curves and shows their colours as short thick lines.
class qcPrecisionGraphLegend_t : public QWidget
{
    Q_OBJECT

public:
    explicit qcPrecisionGraphLegend_t(QWidget *parent = nullptr);

    void setSemiMajorColor(QColor color);
    void setSemiMinorColor(QColor color);
    void setHorizontalColor(QColor color);

private:
    QFrame *m_semiMajorLine;
    QFrame *m_semiMinorLine;
    QFrame *m_horizontalLine;
};

class qcPrecisionGraph_t : public qcSummaryGraph_t<qcPrecisionGraphWidget_t, qcPrecisionGraphLegend_t>
{
public:
    qcPrecisionGraph_t(double duration, QObject *parent = nullptr);
};

} // namespace quelt_common_qt_gui
