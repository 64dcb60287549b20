/*
 * Plots MDE values against time as one curve and feeds it from a device's QC store. updateData
 * looks up the store, and feedNewRecords passes records to addMdePos, which appends a point and
 * keeps its time. The kept time lets the next record detect a gap.
 */
#include "monitor-gui/quality/qcreliabilitygraph.h"

#include "devicelink/helpers/timeutil.h"
#include "devicelink/model/qcdatastore.h"
#include "widgets/stripchart/stripchartcurve.h"

#include <QLabel>

namespace quelt_common_qt_gui
{

using zorvcommon_qt_gui::stripChartCurve_t;

// m_mdePosColor is declared before m_curve, so it is already red when makeCurve reads it.
qcReliabilityGraphWidget_t::qcReliabilityGraphWidget_t(double duration, QWidget *parent)
    : qcGraphWidget_t(duration, parent), m_mdePosColor(Qt::red), m_curve(makeCurve(m_mdePosColor))
{
}

void qcReliabilityGraphWidget_t::addMdePos(const quelt_common_qt::qcMdePos_t &mde, double time)
{
    // A gap is filled by two zero points one second inside its ends: for records at 100 and 110
    // they lie at 101 and 109. A last time of 0 means no record yet, so the first one fills
    // nothing.
    if (m_lastTime > 0.0 && !quelt_common_qt::isDataRecent(m_lastTime, time, 3.0)) {
        m_curve->addPoint(m_lastTime + 1.0, 0.0, m_mdePosColor);
        m_curve->addPoint(time - 1.0, 0.0, m_mdePosColor);
    }
    m_curve->addPoint(time, mde.mde, m_mdePosColor);
    m_lastTime = time;
}

QColor qcReliabilityGraphWidget_t::mdePosColor() const
{
    return m_mdePosColor;
}

void qcReliabilityGraphWidget_t::setMdePosColor(QColor color)
{
    m_mdePosColor = color;
    m_curve->color(color);
}

void qcReliabilityGraphWidget_t::clear()
{
    m_curve->clear();
    // Otherwise the next record could draw a zero stretch reaching back to the erased points.
    m_lastTime = 0.0;
}

stripChartCurve_t *qcReliabilityGraphWidget_t::curve() const
{
    return m_curve;
}

qcReliabilityGraph_t::qcReliabilityGraph_t(double duration, QObject *parent)
    : qcGraph_t(parent), m_widget(new qcReliabilityGraphWidget_t(duration, nullptr)),
      m_legend(new QLabel(QStringLiteral("Reliability Time Series (m):  Max MDE(r)")))
{
    setTitle(QStringLiteral("Reliability"));
    setGraphWidget(m_widget);
}

QWidget *qcReliabilityGraph_t::legend()
{
    return m_legend;
}

qcReliabilityGraphWidget_t *qcReliabilityGraph_t::widget() const
{
    return m_widget;
}

void qcReliabilityGraph_t::updateData(quelt_common_qt::remoteDevice_t *device)
{
    const quelt_common_qt::qcDataStore_t *store = qcStoreOf(device);
    if (!store)
        return;
    feedNewRecords(store->mdePos(), [this](const quelt_common_qt::qcMdePos_t &mde, double time) {
        m_widget->addMdePos(mde, time);
    });
}

} // namespace quelt_common_qt_gui
