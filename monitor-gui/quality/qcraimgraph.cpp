/*
 * Plots the number of rejected satellites over time and offers the recent rejections in a dialog.
 * New records reach the graph through updateData, which passes each one on to the widget's addGbs;
 * there it becomes a curve point and its satellites enter a short history. The dialog is not
 * updated along the way: prepareInfoDialog copies that history into it on request.
 */
#include "monitor-gui/quality/qcraimgraph.h"

#include "devicelink/helpers/timeutil.h"
#include "devicelink/model/qcdatastore.h"
#include "monitor-gui/frame/dialogpage.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/qcraiminfodialog.h"
#include "widgets/ruler.h"
#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartcurve.h"

#include <QLabel>

namespace quelt_common_qt_gui
{

using zorvcommon_qt_gui::stripChartCurve_t;

qcRaimGraphWidget_t::qcRaimGraphWidget_t(double duration, QWidget *parent)
    : qcGraphWidget_t(duration, parent), m_gbsColor(Qt::red)
{
    stripChart()->valueBounds(-1.0, 3.0);
    stripChart()->autoscaleValue(false);
    valueRuler()->tickTable({{2.0, 2}}, 1.0);
    m_curve = makeCurve(m_gbsColor);
}

void qcRaimGraphWidget_t::addGbs(const quelt_common_qt::qcGbs_t &gbs, double time)
{
    // A gap of more than 3 s is drawn at -1, from one second after the last record to one second
    // before the new one. With records at 100 and 110, points at 101 and 109 go in before the one
    // at 110. A last time of 0 means no record yet, so the first record draws no gap.
    if (m_lastTime > 0.0 && !quelt_common_qt::isDataRecent(m_lastTime, time, 3.0)) {
        m_curve->addPoint(m_lastTime + 1.0, -1.0, m_gbsColor);
        m_curve->addPoint(time - 1.0, -1.0, m_gbsColor);
    }
    m_curve->addPoint(time, double(gbs.rejectedSats.size()), m_gbsColor);
    m_lastTime = time;
    for (const sat_t &sat : gbs.rejectedSats)
        m_recentRejections.add(sat, time);
}

quelt_common_qt::dataHistory_t<qcRaimGraphWidget_t::sat_t> &qcRaimGraphWidget_t::recentRejections()
{
    return m_recentRejections;
}

QColor qcRaimGraphWidget_t::gbsColor() const
{
    return m_gbsColor;
}

void qcRaimGraphWidget_t::setGbsColor(QColor color)
{
    m_gbsColor = color;
    m_curve->color(color);
}

void qcRaimGraphWidget_t::clear()
{
    m_curve->clear();
    // Without this reset the next record would draw a gap reaching back to before the clear.
    m_lastTime = 0.0;
    m_recentRejections.clear();
}

stripChartCurve_t *qcRaimGraphWidget_t::curve() const
{
    return m_curve;
}

qcRaimGraph_t::qcRaimGraph_t(double duration, QObject *parent)
    : qcGraph_t(parent), m_widget(new qcRaimGraphWidget_t(duration, nullptr)),
      m_legend(
          new QLabel(QStringLiteral("RAIM Time Series:  Number of Rejected SVs (-1 = no RAIM Possible)"))),
      m_dialog(new qcRaimInfoDialog_t(nullptr)), m_page(new dialogPage_t(m_dialog))
{
    setTitle(QStringLiteral("RAIM"));
    setGraphWidget(m_widget);
}

// The page deletes the dialog; widget and legend belong to the view.
qcRaimGraph_t::~qcRaimGraph_t()
{
    // If the page has already deleted itself, the QPointer is null and the delete does nothing.
    delete m_page;
}

void qcRaimGraph_t::clear()
{
    if (m_dialog)
        m_dialog->clear();
    qcGraph_t::clear();
}

QWidget *qcRaimGraph_t::legend()
{
    return m_legend;
}

dialogPage_t *qcRaimGraph_t::infoDialog()
{
    return m_page;
}

void qcRaimGraph_t::prepareInfoDialog()
{
    if (!m_dialog)
        return;
    // Cleared first because addRejections adds to the rows already there, and repeated calls would
    // list the same rejections again.
    m_dialog->clear();
    m_dialog->setTimeSpec(Qt::UTC, guiSettings_t::get()->utcOffset());
    m_dialog->addRejections(m_widget->recentRejections());
}

qcRaimGraphWidget_t *qcRaimGraph_t::widget() const
{
    return m_widget;
}

qcRaimInfoDialog_t *qcRaimGraph_t::dialog() const
{
    return m_dialog;
}

void qcRaimGraph_t::updateData(quelt_common_qt::remoteDevice_t *device)
{
    const quelt_common_qt::qcDataStore_t *store = qcStoreOf(device);
    if (!store)
        return;
    feedNewRecords(store->gbs(),
                   [this](const quelt_common_qt::qcGbs_t &gbs, double time) { m_widget->addGbs(gbs, time); });
}

} // namespace quelt_common_qt_gui
