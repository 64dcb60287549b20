#pragma once

#include "devicelink/model/qcdatastore.h"
#include "monitor-gui/quality/qcgraph.h"

namespace quelt_common_qt_gui
{

// A QC graph fed from the device's QC summaries: the widget's
// addSummary(summary, time) draws them; the legend names its curves. Both are
// made without a parent, for the view to adopt.
template <typename Widget, typename Legend> class qcSummaryGraph_t : public qcGraph_t
{
public:
    QWidget *legend() override { return m_legend; }
    Widget *widget() const { return m_widget; }

protected:
    qcSummaryGraph_t(const QString &title, double duration, QObject *parent)
        : qcGraph_t(parent), m_widget(new Widget(duration, nullptr)), m_legend(new Legend(nullptr))
    {
        setTitle(title);
        setGraphWidget(m_widget);
    }

    Legend *legendForm() const { return m_legend; }

    void updateData(quelt_common_qt::remoteDevice_t *device) override
    {
        const quelt_common_qt::qcDataStore_t *store = qcStoreOf(device);
        if (!store)
            return;
        feedNewRecords(store->summary(), [this](const quelt_common_qt::qcSummary_t &summary, double time) {
            m_widget->addSummary(summary, time);
        });
    }

private:
    Widget *m_widget;
    Legend *m_legend;
};

} // namespace quelt_common_qt_gui
