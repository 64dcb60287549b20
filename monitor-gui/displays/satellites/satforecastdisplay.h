#pragma once

#include "devicelink/model/qualitysettings.h"
#include "devicelink/satellites/satforecastconfig.h"

#include <QList>
#include <QWidget>

#include <memory>

class QDialogButtonBox;
class QGroupBox;

namespace quelt_common_qt
{
class almMgrGps_t;
class almMgrGlonass_t;
} // namespace quelt_common_qt

namespace quelt_common_qt_gui
{

class forecastGraph_t;
class forecasterGraph_t;

// Forecasts from the stored GPS and GLONASS almanacs how many satellites an
// observer will see, and the HDOP, VDOP and PDOP they give, over a period,
// and plots the four quantities. One forecast epoch is computed per pass of
// a zero-interval timer, so the GUI stays responsive while the graphs fill
// from left to right; each pixel column of the widest graph gets one epoch.
// Above the graphs it shows the settings in use and the state of the
// almanac stores.
class satForecastDisplay_t : public QWidget
{
    Q_OBJECT

public:
    explicit satForecastDisplay_t(QWidget *parent = nullptr);
    ~satForecastDisplay_t() override;

    // The stores are not owned. Setting one does not refresh its labels:
    // they follow the store's next change.
    quelt_common_qt::almMgrGps_t *almMgrGps() const;
    quelt_common_qt::almMgrGlonass_t *almMgrGlonass() const;
    void setAlmMgrGps(quelt_common_qt::almMgrGps_t *store);
    void setAlmMgrGlonass(quelt_common_qt::almMgrGlonass_t *store);

    // The thresholds that colour the graph points.
    const quelt_common_qt::qualitySettings_t &qualitySettings() const;
    void setQualitySettings(const quelt_common_qt::qualitySettings_t &settings);

    // False until the first forecast; then the settings of the last one.
    bool configValid() const;
    const quelt_common_qt::satForecastConfig_t &config() const;

    // Empty; the host adds its own buttons.
    QDialogButtonBox *buttonBox() const;
    bool forecastInProgress() const;

    // The number-of-satellites, HDOP, VDOP and PDOP graphs, in this order.
    QList<forecastGraph_t *> graphs() const;

public slots:
    // Starts a forecast over the period of the settings, from its beginning
    // also when one is running.
    void forecast(quelt_common_qt::satForecastConfig_t cfg_);
    void stopForecast();
    // Empties the graphs; a running forecast goes on adding points.
    void clear();

signals:
    void forecastDone();

private slots:
    void handleForecastTimer();
    void updateGpsAlmInfo();
    void updateGlonassAlmInfo();
    void updateConfigDisplay();

private:
    void addGraph(QGroupBox *box, forecasterGraph_t *series);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
