#pragma once

#include "devicelink/messages/endiantypes.h"
#include "devicelink/model/dataitem.h"
#include "devicelink/satellites/constellation.h"

#include <QMap>
#include <QMetaType>
#include <QObject>

namespace quelt_test
{
class modelAccess_t;
}

namespace quelt_common_qt
{

class remoteController_t;

// One navigation satellite that a device tracks, by the controller's
// satellite id. Created by the device on first mention.
class remoteNavSat_t : public QObject
{
    Q_OBJECT

public:
    // One frequency of the satellite-tracking message.
    struct freq_t {
        bool valid = false;
        float value = 0;
    };

    remoteNavSat_t(quint32 id, QObject *parent);

    quint32 id() const { return m_id; }
    // From the satellite id: GPS 0-32, SBAS 33-64, GLONASS 65-96,
    // BeiDou 139-173, Galileo 174-209, anything else unknown.
    constellation_t constellation() const;
    // The satellite's number within its constellation.
    quint32 nativeId() const;

    const dataItem_t<float> &azimuth() const { return m_azimuth; }
    const dataItem_t<float> &elevation() const { return m_elevation; }
    const dataItem_t<bool> &isHealthy() const { return m_isHealthy; }
    const dataItem_t<bool> &inUse() const { return m_inUse; }
    // Null for a frequency index that was never reported.
    const dataItem_t<freq_t> *freq(quint32 index) const;

signals:
    void azimuthUpdated(endian::f32_t azimuth_);
    void elevationUpdated(endian::f32_t elevation_);
    void isHealthyUpdated(bool isHealthy_);
    void inUseUpdated(bool inUse_);
    void freqUpdated(uint index_, quelt_common_qt::remoteNavSat_t::freq_t freq_);

protected:
    void updateAzimuth(float value, double t);
    void updateElevation(float value, double t);
    void updateIsHealthy(bool value, double t);
    void updateInUse(bool value, double t);
    void updateFreq(quint32 index, bool valid, float value, double t);

private:
    friend class remoteController_t;
    friend class quelt_test::modelAccess_t;

    quint32 m_id;
    dataItem_t<float> m_azimuth;
    dataItem_t<float> m_elevation;
    dataItem_t<bool> m_isHealthy;
    dataItem_t<bool> m_inUse;
    QMap<quint32, dataItem_t<freq_t>> m_freqs;
};

} // namespace quelt_common_qt

Q_DECLARE_METATYPE(quelt_common_qt::remoteNavSat_t::freq_t)
