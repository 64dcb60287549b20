#pragma once

#include "devicelink/satellites/almanac.h"

#include <QList>
#include <QObject>
#include <memory>

namespace quelt_common_qt
{

class almMgrGps_t;
class almMgrGlonass_t;

struct satForecastSat_t {
    unsigned id = 0;        // GPS PRN 1..32, or GLONASS slot + 64 (65..88)
    double elevation = 0.0; // rad
    double azimuth = 0.0;   // rad, 0..2pi clockwise from north
};

struct satForecastOutput_t {
    unsigned status = 0;                // 0 success, 1 no valid position, 2 no valid forecast time
    QList<satForecastSat_t> satellites; // above the mask: GPS by PRN, then GLONASS by slot
    int dopStatus = 0;                  // 0 success, 3 not enough satellites, 4 poor geometry
    // Written only when dopStatus becomes 0.
    double pdop = 0.0;
    double hdop = 0.0;
    double vdop = 0.0;
    double tdop = 0.0; // all receiver clock terms
    double gdop = 0.0;
};

// Predicts from the GPS and GLONASS almanac stores which satellites stand
// above an elevation mask at a place and time, and the DOP they give. Orbit
// constants are cached per satellite until the store reports a change.
class satForecaster_t : public QObject
{
    Q_OBJECT
public:
    explicit satForecaster_t(QObject *parent = nullptr);
    ~satForecaster_t() override;

    void setPosition(double latitude, double longitude, double height);
    bool positionValid() const;
    double latitude() const;
    double longitude() const;
    double height() const;

    void setForecastTime(double unixSeconds);
    bool forecastTimeValid() const;
    double forecastTime() const;

    void setElevationMask(double radians);
    double elevationMask() const;

    // The stores are not owned.
    void setAlmMgrGps(almMgrGps_t *store);
    almMgrGps_t *almMgrGps() const;
    void setAlmMgrGlonass(almMgrGlonass_t *store);
    almMgrGlonass_t *almMgrGlonass() const;

    void forecast(satForecastOutput_t &out);

private slots:
    void clearGpsCache();
    void clearGpsCache(const quelt_common_qt::almanacGps_t &alm);
    void clearGlonassCache();
    void clearGlonassCache(const quelt_common_qt::almanacGlonass_t &alm);
    void noticeAlmMgrGpsDestroyed();
    void noticeAlmMgrGlonassDestroyed();

private:
    int checkInputs() const;
    void forecastGps(satForecastOutput_t &out);
    void forecastGlonass(satForecastOutput_t &out);
    void computeDops(satForecastOutput_t &out);
    // Adds a satellite at an ECEF position when it stands above the mask.
    void addSatellite(unsigned id, const double position[3], satForecastOutput_t &out);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt
