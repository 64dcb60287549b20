#pragma once

#include "devicelink/model/datahistory.h"

#include <QObject>
#include <QString>

namespace quelt_common_qt
{
class qcDataStore_t;
class remoteDevice_t;
} // namespace quelt_common_qt

namespace quelt_common_qt_gui
{

class dialogPage_t;
class qcGraphWidget_t;

// One QC time series of a device: knows which records of the device's QC
// store to read and feeds the ones it has not drawn yet into its chart
// widget. The widget (and the legend) belong to the view the graph is added
// to; a graph never added to a view does not delete them.
class qcGraph_t : public QObject
{
    Q_OBJECT

public:
    explicit qcGraph_t(QObject *parent = nullptr);
    ~qcGraph_t() override;

    // Empties the widget; the next update feeds the whole history again.
    virtual void clear();
    virtual QWidget *legend();
    virtual dialogPage_t *infoDialog();
    virtual void prepareInfoDialog();

    // Moves the chart's window to end at `now`, feeds the new records and
    // lets the value ruler follow the chart.
    void update(quelt_common_qt::remoteDevice_t *device, double now);

    const QString &title() const;
    qcGraphWidget_t *graphWidget();
    double lastTimestamp() const;

protected:
    virtual void updateData(quelt_common_qt::remoteDevice_t *device) = 0;

    void setTitle(const QString &title);
    void setGraphWidget(qcGraphWidget_t *widget);
    void setLastTimestamp(double time);

    // The device's QC store, or null without a device or before it has one.
    static const quelt_common_qt::qcDataStore_t *qcStoreOf(quelt_common_qt::remoteDevice_t *device);

    // Hands every record newer than the last timestamp, oldest first, to
    // `add(record, time)` and remembers the time of the last one.
    template <typename T, typename Adder>
    void feedNewRecords(const quelt_common_qt::dataHistory_t<T> &history, Adder add)
    {
        if (history.size() == 0)
            return;
        int index = history.size() - 1;
        while (history.entry(index).timestamp > m_lastTimestamp && index > 0)
            --index;
        if (history.entry(index).timestamp <= m_lastTimestamp)
            ++index;
        for (; index < history.size(); ++index) {
            const auto &entry = history.entry(index);
            add(entry.value, entry.timestamp);
            m_lastTimestamp = entry.timestamp;
        }
    }

private:
    qcGraphWidget_t *m_graphWidget = nullptr;
    double m_lastTimestamp = 0.0;
    QString m_title;
};

} // namespace quelt_common_qt_gui
