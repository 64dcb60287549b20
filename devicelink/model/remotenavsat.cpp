/*
 * Keeps the latest reported values of one satellite and derives its constellation and native
 * number from the id on demand. Both derivations go through one table of id ranges. Each update
 * method stores the value with its time stamp before it emits, so a directly connected slot that
 * reads the accessor finds the new value.
 */
#include "devicelink/model/remotenavsat.h"

namespace quelt_common_qt
{

namespace
{

struct constellationRange_t {
    quint32 first;
    quint32 last;
    constellation_t constellation;
    // Signed, because most ranges are shifted down: GLONASS id 65 becomes 65 - 64 = 1, while SBAS
    // id 33 becomes 33 + 87 = 120.
    qint64 nativeOffset; // added to the id
};

// Tested in this order.
const constellationRange_t constellationRanges[] = {
    {0, 32, constellationGps, 0},          {65, 96, constellationGlonass, -64},
    {139, 173, constellationBeidou, -138}, {174, 209, constellationGalileo, -173},
    {33, 64, constellationSbas, 87}, // SBAS PRNs start at 120
};

// Both ends of a range belong to it. Ids in the gap from 97 to 138 and ids above 209 match no
// entry and give null.
const constellationRange_t *rangeOf(quint32 id)
{
    for (const constellationRange_t &range : constellationRanges)
        if (id >= range.first && id <= range.last)
            return &range;
    return nullptr;
}

} // namespace

remoteNavSat_t::remoteNavSat_t(quint32 id, QObject *parent) : QObject(parent), m_id(id) {}

constellation_t remoteNavSat_t::constellation() const
{
    const constellationRange_t *range = rangeOf(m_id);
    return range ? range->constellation : constellationUnknown;
}

quint32 remoteNavSat_t::nativeId() const
{
    const constellationRange_t *range = rangeOf(m_id);
    // The sum is made in signed 64 bits so that a negative offset cannot wrap: 174 - 173 gives 1.
    // An id outside the table is returned unchanged.
    return range ? quint32(qint64(m_id) + range->nativeOffset) : m_id;
}

const dataItem_t<remoteNavSat_t::freq_t> *remoteNavSat_t::freq(quint32 index) const
{
    // constFind adds no entry for an unknown index, unlike the operator[] in updateFreq, which
    // creates the entry on the first report.
    const auto it = m_freqs.constFind(index);
    return it == m_freqs.constEnd() ? nullptr : &it.value();
}

void remoteNavSat_t::updateAzimuth(float value, double t)
{
    m_azimuth.update(value, t);
    emit azimuthUpdated(value);
}

void remoteNavSat_t::updateElevation(float value, double t)
{
    m_elevation.update(value, t);
    emit elevationUpdated(value);
}

void remoteNavSat_t::updateIsHealthy(bool value, double t)
{
    m_isHealthy.update(value, t);
    emit isHealthyUpdated(value);
}

void remoteNavSat_t::updateInUse(bool value, double t)
{
    m_inUse.update(value, t);
    emit inUseUpdated(value);
}

void remoteNavSat_t::updateFreq(quint32 index, bool valid, float value, double t)
{
    freq_t freq;
    freq.valid = valid;
    freq.value = value;
    // The entry's own valid flag says the index was reported; the pair's
    // flag is the satellite's.
    m_freqs[index].update(freq, t);
    emit freqUpdated(index, freq);
}

} // namespace quelt_common_qt
