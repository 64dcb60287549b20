/*
 * Holds the latest azimuth, elevation, SNR and id of a correction satellite, each with its own
 * time. Readers get const access and signals, while the update methods stay protected, so writing
 * is left to subclasses and the two friends. The name is fixed at construction.
 */
#pragma once

#include "devicelink/messages/endiantypes.h"
#include "devicelink/model/dataitem.h"

#include <QObject>
#include <string>

namespace quelt_test
{
class modelAccess_t;
}

namespace quelt_common_qt
{

class remoteController_t;

// One correction satellite that a device receives, by name. Created by the
// device on first mention.
class remoteCorrSat_t : public QObject
{
    Q_OBJECT

public:
    remoteCorrSat_t(const std::string &name, QObject *parent);

    const std::string &name() const { return m_name; }
    const dataItem_t<float> &azimuth() const { return m_azimuth; }
    const dataItem_t<float> &elevation() const { return m_elevation; }
    const dataItem_t<float> &snr() const { return m_snr; }
    const dataItem_t<quint32> &id() const { return m_id; }

signals:
    void azimuthUpdated(endian::f32_t azimuth_);
    void elevationUpdated(endian::f32_t elevation_);
    void snrUpdated(endian::f32_t snr_);
    void idUpdated(uint id_);

protected:
    // Each update touches one item only, so the four readings may carry different times and one
    // can be present while another is not.
    void updateAzimuth(float value, double t);
    void updateElevation(float value, double t);
    void updateSNR(float value, double t);
    void updateID(quint32 value, double t);

private:
    friend class remoteController_t;
    friend class quelt_test::modelAccess_t;

    std::string m_name;
    dataItem_t<float> m_azimuth;
    dataItem_t<float> m_elevation;
    dataItem_t<float> m_snr;
    dataItem_t<quint32> m_id;
};

} // namespace quelt_common_qt
