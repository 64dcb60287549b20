#pragma once

#include "monitor-gui/quality/qcgraph.h"
#include "monitor-gui/quality/qcgraphwidget.h"

#include <QColor>

class QLabel;

namespace quelt_common_qt
{
struct qcMdePos_t;
}

namespace zorvcommon_qt_gui
{
class stripChartCurve_t;
}

namespace quelt_common_qt_gui
{

// The largest minimal detectable position error of each second, in metres,
// and 0 where records are missing.
class qcReliabilityGraphWidget_t : public qcGraphWidget_t
{
public:
    qcReliabilityGraphWidget_t(double duration, QWidget *parent = nullptr);

    void addMdePos(const quelt_common_qt::qcMdePos_t &mde, double time);

    QColor mdePosColor() const;
    // Later points carry the new colour.
    void setMdePosColor(QColor color);

    void clear() override;

    zorvcommon_qt_gui::stripChartCurve_t *curve() const;

private:
    QColor m_mdePosColor;
    zorvcommon_qt_gui::stripChartCurve_t *m_curve;
    double m_lastTime = 0.0;
};

class qcReliabilityGraph_t : public qcGraph_t
{
public:
    qcReliabilityGraph_t(double duration, QObject *parent = nullptr);

    QWidget *legend() override;
    qcReliabilityGraphWidget_t *widget() const;

protected:
    void updateData(quelt_common_qt::remoteDevice_t *device) override;

private:
    qcReliabilityGraphWidget_t *m_widget;
    QLabel *m_legend;
};

} // namespace quelt_common_qt_gui
