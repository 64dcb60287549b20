#pragma once

#include "devicelink/model/quality.h"
#include "devicelink/model/qualitysettings.h"
#include "devicelink/satellites/satforecaster.h"
#include "monitor-gui/displays/satellites/forecastertype.h"
#include "widgets/stripchart/stripchartcurve.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>

namespace quelt_common_qt_gui
{

class forecastGraph_t;

// Takes one quantity, with its quality class, out of satellite forecast
// results and feeds it to a forecast graph, at once (addPointNow) or queued
// until update().
class forecasterGraph_t : public QObject
{
    Q_OBJECT

public:
    using point_t = zorvcommon_qt_gui::stripChartCurve_t::point_t;

    explicit forecasterGraph_t(forecasterType_t type, QObject *parent = nullptr);
    ~forecasterGraph_t() override;

    forecasterType_t type() const;
    forecastGraph_t *graph() const;
    const std::deque<point_t> &pendingPoints() const;
    bool debug() const;
    void setDebug(bool debug);

    // False when the result holds no value of the quantity; the quality
    // class is none without settings.
    virtual bool getValue(const quelt_common_qt::satForecastOutput_t &output,
                          const quelt_common_qt::qualitySettings_t *settings, double &value,
                          quelt_common_qt::quality_t &quality) = 0;

public slots:
    // Clears the new graph, forgets the pending points and gives the graph
    // this quantity's title.
    void setGraph(quelt_common_qt_gui::forecastGraph_t *graph_);
    void addPoint(double time_, quelt_common_qt::satForecastOutput_t output_,
                  const quelt_common_qt::qualitySettings_t *qualitySettings_);
    void addPoint(double time_, quelt_common_qt::satForecastOutput_t output_);
    // Hands the pending points to the graph; they stay queued, and the curve
    // ignores points not newer than its newest one. Without a graph it does
    // nothing.
    void update();
    void addPointNow(double time_, quelt_common_qt::satForecastOutput_t output_,
                     const quelt_common_qt::qualitySettings_t *qualitySettings_);
    void addPointNow(double time_, quelt_common_qt::satForecastOutput_t output_);
    void clear();

protected:
    void setTitle(const QString &title);
    QColor colorForQuality(const quelt_common_qt::quality_t &quality);

private:
    // The point of a result, when it has a value.
    bool pointFor(double time, const quelt_common_qt::satForecastOutput_t &output,
                  const quelt_common_qt::qualitySettings_t *settings, point_t &point);

    forecasterType_t m_type;
    QPointer<forecastGraph_t> m_graph;
    bool m_debug = false;
    QString m_title;
    std::deque<point_t> m_pending;
};

// The number of visible satellites; needs a successful forecast.
class numSatsForecasterGraph_t : public forecasterGraph_t
{
public:
    explicit numSatsForecasterGraph_t(QObject *parent = nullptr);
    bool getValue(const quelt_common_qt::satForecastOutput_t &output,
                  const quelt_common_qt::qualitySettings_t *settings, double &value,
                  quelt_common_qt::quality_t &quality) override;
};

// HDOP, VDOP and PDOP need a DOP status of 0.
class hdopForecasterGraph_t : public forecasterGraph_t
{
public:
    explicit hdopForecasterGraph_t(QObject *parent = nullptr);
    bool getValue(const quelt_common_qt::satForecastOutput_t &output,
                  const quelt_common_qt::qualitySettings_t *settings, double &value,
                  quelt_common_qt::quality_t &quality) override;
};

class vdopForecasterGraph_t : public forecasterGraph_t
{
public:
    explicit vdopForecasterGraph_t(QObject *parent = nullptr);
    bool getValue(const quelt_common_qt::satForecastOutput_t &output,
                  const quelt_common_qt::qualitySettings_t *settings, double &value,
                  quelt_common_qt::quality_t &quality) override;
};

class pdopForecasterGraph_t : public forecasterGraph_t
{
public:
    explicit pdopForecasterGraph_t(QObject *parent = nullptr);
    bool getValue(const quelt_common_qt::satForecastOutput_t &output,
                  const quelt_common_qt::qualitySettings_t *settings, double &value,
                  quelt_common_qt::quality_t &quality) override;
};

} // namespace quelt_common_qt_gui
