#pragma once

#include "devicelink/model/datahistory.h"
#include "monitor-gui/quality/qcgraph.h"
#include "monitor-gui/quality/qcgraphwidget.h"

#include <QColor>
#include <QPair>
#include <QPointer>

class QLabel;

namespace quelt_common_qt
{
struct qcGbs_t;
}

namespace zorvcommon_qt_gui
{
class stripChartCurve_t;
}

namespace quelt_common_qt_gui
{

class qcRaimInfoDialog_t;

// The number of satellites rejected by the receiver's integrity monitoring
// in each second, -1 where records are missing (no RAIM possible), on a
// fixed axis of -1 to 3. Keeps the rejections within 10 s of the newest one.
class qcRaimGraphWidget_t : public qcGraphWidget_t
{
public:
    // A rejected satellite: its id and estimated bias.
    using sat_t = QPair<quint32, float>;

    qcRaimGraphWidget_t(double duration, QWidget *parent = nullptr);

    void addGbs(const quelt_common_qt::qcGbs_t &gbs, double time);
    quelt_common_qt::dataHistory_t<sat_t> &recentRejections();

    QColor gbsColor() const;
    // Later points carry the new colour.
    void setGbsColor(QColor color);

    void clear() override;

    zorvcommon_qt_gui::stripChartCurve_t *curve() const;

private:
    QColor m_gbsColor;
    zorvcommon_qt_gui::stripChartCurve_t *m_curve;
    double m_lastTime = 0.0;
    quelt_common_qt::dataHistory_t<sat_t> m_recentRejections{10.0};
};

class qcRaimGraph_t : public qcGraph_t
{
public:
    qcRaimGraph_t(double duration, QObject *parent = nullptr);
    ~qcRaimGraph_t() override;

    void clear() override;
    QWidget *legend() override;
    dialogPage_t *infoDialog() override;
    // Fills the dialog with the recent rejections, times in UTC plus the
    // GUI settings' offset.
    void prepareInfoDialog() override;

    qcRaimGraphWidget_t *widget() const;
    qcRaimInfoDialog_t *dialog() const;

protected:
    void updateData(quelt_common_qt::remoteDevice_t *device) override;

private:
    qcRaimGraphWidget_t *m_widget;
    QLabel *m_legend;
    // The page may go first (it deletes itself after its dialog was closed
    // for good), so both are watched.
    QPointer<qcRaimInfoDialog_t> m_dialog;
    QPointer<dialogPage_t> m_page;
};

} // namespace quelt_common_qt_gui
