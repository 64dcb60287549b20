/*
 * Provides the common part of a QC graph: title, chart widget, time of the last data and the
 * update sequence. The chart widget is optional; without it, update still calls updateData. Legend
 * and info dialog default to none.
 */
#include "monitor-gui/quality/qcgraph.h"

#include "devicelink/model/remotedevice.h"
#include "monitor-gui/quality/qcgraphwidget.h"

namespace quelt_common_qt_gui
{

qcGraph_t::qcGraph_t(QObject *parent) : QObject(parent) {}

qcGraph_t::~qcGraph_t() = default;

void qcGraph_t::clear()
{
    if (m_graphWidget)
        m_graphWidget->clear();
    // Reset even without a chart widget, so the stored time never outlasts a clear.
    m_lastTimestamp = 0.0;
}

QWidget *qcGraph_t::legend()
{
    return nullptr;
}

dialogPage_t *qcGraph_t::infoDialog()
{
    return nullptr;
}

void qcGraph_t::prepareInfoDialog() {}

void qcGraph_t::update(quelt_common_qt::remoteDevice_t *device, double now)
{
    if (m_graphWidget)
        m_graphWidget->setCurrentTimestamp(now);
    // Runs between the two widget calls, so the new current time is already set and the scale is
    // computed after the data step.
    updateData(device);
    if (m_graphWidget)
        m_graphWidget->updateScale();
}

const QString &qcGraph_t::title() const
{
    return m_title;
}

qcGraphWidget_t *qcGraph_t::graphWidget()
{
    return m_graphWidget;
}

double qcGraph_t::lastTimestamp() const
{
    return m_lastTimestamp;
}

void qcGraph_t::setTitle(const QString &title)
{
    m_title = title;
}

void qcGraph_t::setGraphWidget(qcGraphWidget_t *widget)
{
    m_graphWidget = widget;
}

void qcGraph_t::setLastTimestamp(double time)
{
    m_lastTimestamp = time;
}

const quelt_common_qt::qcDataStore_t *qcGraph_t::qcStoreOf(quelt_common_qt::remoteDevice_t *device)
{
    return device ? device->qcDataStore() : nullptr;
}

} // namespace quelt_common_qt_gui
