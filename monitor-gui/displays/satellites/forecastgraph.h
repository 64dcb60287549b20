#pragma once

#include "monitor-gui/displays/satellites/forecastertype.h"
#include "widgets/stripchart/stripchartcurve.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <deque>

class QGroupBox;

namespace quelt_common_qt_gui
{

class forecastGraphWidget_t;

// A forecast graph inside a group box that the caller owns: keeps the
// graph's title and, while the mouse is over the chart, shows the time and
// value under it in the box's title.
class forecastGraph_t : public QObject
{
    Q_OBJECT

public:
    explicit forecastGraph_t(QGroupBox *box, QObject *parent = nullptr);
    ~forecastGraph_t() override;

    int dataWidth() const;
    forecastGraphWidget_t *graphWidget() const;
    // Steps longer than this are drawn faded, as gaps in the forecast.
    void setGapThreshold(double seconds);

public slots:
    void setTitle(QString title_);
    // The group box's current title, which may carry the mouse read-out.
    QString title();
    // Shows the box exactly when the text is not empty.
    void updateTitle(QString title_);
    void setForecasterType(quelt_common_qt_gui::forecasterType_t forecasterType_);
    quelt_common_qt_gui::forecasterType_t forecasterType();
    void setGraphDuration(int duration_);
    void timeBounds(double min_, double max_);
    void scrollTime(double time_);
    void addPoint(double time_, double value_, QColor color_);
    void addPoint(double time_, double value_);
    void addValues(const std::deque<zorvcommon_qt_gui::stripChartCurve_t::point_t> &points_);
    void clear();
    // NaN for both restores the plain title (the mouse left the chart).
    void displayMousePos(double x_, double y_);

private:
    QGroupBox *m_box;
    forecastGraphWidget_t *m_widget;
    forecasterType_t m_forecasterType = NumSatsForecaster;
    QString m_title;
};

} // namespace quelt_common_qt_gui
