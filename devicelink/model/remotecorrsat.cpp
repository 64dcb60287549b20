/*
 * Stores each new satellite reading with its time and then announces it. Every update method
 * writes the item before it emits, so a slot that reads the accessor already finds the new value.
 */
#include "devicelink/model/remotecorrsat.h"

namespace quelt_common_qt
{

remoteCorrSat_t::remoteCorrSat_t(const std::string &name, QObject *parent) : QObject(parent), m_name(name) {}

void remoteCorrSat_t::updateAzimuth(float value, double t)
{
    m_azimuth.update(value, t);
    emit azimuthUpdated(value);
}

void remoteCorrSat_t::updateElevation(float value, double t)
{
    m_elevation.update(value, t);
    emit elevationUpdated(value);
}

void remoteCorrSat_t::updateSNR(float value, double t)
{
    m_snr.update(value, t);
    emit snrUpdated(value);
}

void remoteCorrSat_t::updateID(quint32 value, double t)
{
    m_id.update(value, t);
    emit idUpdated(value);
}

} // namespace quelt_common_qt
