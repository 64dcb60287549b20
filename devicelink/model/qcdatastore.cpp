/*
 * Files a device's quality-control results by data time in age-limited histories and announces
 * changes by signal. Each summary also yields a running mean of the unit variance, while position
 * errors and fault-detection reports are gathered into one record per whole second. Observation
 * errors go to one child object per satellite, created at its first report. Histories are changed
 * before the matching signal is emitted, so a slot can read the new entry from the store.
 */
#include "devicelink/model/qcdatastore.h"

#include <cmath>

namespace quelt_common_qt
{

qcSat_t::qcSat_t(quint32 id, QObject *parent) : QObject(parent), m_id(id), m_mdeObs(qcDataStore_t::HistoryAge)
{
}

void qcSat_t::addMdeObs(double t, float value1, float value2)
{
    qcMdeObs_t obs;
    obs.value1 = value1;
    obs.value2 = value2;
    m_mdeObs.add(obs, t);
    emit mdeObsUpdated(obs);
}

qcDataStore_t::qcDataStore_t(QObject *parent) : QObject(parent) {}

qcDataStore_t::~qcDataStore_t() = default; // the satellites are children

quint32 qcDataStore_t::meanUnitVariance(double fromTime, dataHistory_t<qcSummary_t>::citer_t &it,
                                        float &mean) const
{
    quint32 count = 0;
    float sum = 0.0f;
    // An entry exactly at fromTime still counts: with fromTime 40, one at 40.0 is summed and one
    // at 39.9 ends the loop. The caller's iterator is left on that older entry, or invalid when
    // the history ran out.
    while (it.isValid() && !(it.timestamp() < fromTime)) {
        sum += it.value().unitVariance;
        ++count;
        --it;
    }
    if (count != 0)
        mean = sum / float(count);
    return count;
}

void qcDataStore_t::addSummary(double t, float unitVariance, float semiMajor, float semiMinor,
                               float orientation, float latitude, float longitude, float height, bool ftest)
{
    qcSummary_t summary;
    summary.unitVariance = unitVariance;
    summary.semiMajor = semiMajor;
    summary.semiMinor = semiMinor;
    summary.orientation = orientation;
    summary.latitude = latitude;
    summary.longitude = longitude;
    summary.height = height;
    summary.ftest = ftest;
    summary.horizontal = std::sqrt(latitude * latitude + longitude * longitude);
    summary.aspectRatio = semiMajor / semiMinor; // infinite for a zero minor axis: every band rule copes
    m_summary.add(summary, t);
    emit summaryUpdated(summary);

    // Starting at the newest entry takes in the summary just added. The stored F-test flag is that
    // summary's own, not a combination over the minute.
    auto it = m_summary.newest();
    float mean = 0.0f;
    if (meanUnitVariance(t - MeanUnitVarianceSpan, it, mean) != 0) {
        qcMeanUnitVariance_t entry;
        entry.mean = mean;
        entry.ftest = ftest;
        m_meanUnitVariance.add(entry, t);
    }
}

void qcDataStore_t::addMdeObs(double t, quint32 satId, float value1, float value2)
{
    const qcSat_t *known = m_sats.value(satId, nullptr);
    // The map holds const pointers because allSats() hands it out for reading; the objects
    // themselves are created non-const below, so casting the const away is legal.
    qcSat_t *sat = const_cast<qcSat_t *>(known);
    if (!sat) {
        sat = new qcSat_t(satId, this);
        m_sats.insert(satId, sat);
        // Announced before the first observation is added, so a listener that connects to the
        // satellite here also receives that observation.
        emit satAdded(sat);
    }
    sat->addMdeObs(t, value1, value2);
}

void qcDataStore_t::addMdePos(double t, quint32 satId, float x, float y, float z)
{
    const float mde = std::sqrt(x * x + y * y + z * z);
    // Reports at 12.2 and 12.9 both become second 12. Whole numbers also make the equality test
    // below exact.
    const double second = std::floor(t);
    if (m_mdePos.size() > 0 && m_mdePos.newest().timestamp() == second) {
        // One entry per second: the largest position error and its satellite.
        qcMdePos_t &entry = m_mdePos.newestValue();
        // Errors of 2, 5 and 3 in one second leave 5 and signal twice. On a tie the satellite
        // reported first stays.
        if (mde > entry.mde) {
            entry.satId = satId;
            entry.mde = mde;
            emit mdePosUpdated(entry);
        }
        return;
    }
    qcMdePos_t entry;
    entry.satId = satId;
    entry.mde = mde;
    m_mdePos.add(entry, second);
    emit mdePosUpdated(entry);
}

void qcDataStore_t::addGbs(double t, quint32 satId, float value, bool accepted)
{
    const double second = std::floor(t);
    const QPair<quint32, float> report(satId, value);
    if (m_gbs.size() > 0 && m_gbs.newest().timestamp() == second) {
        qcGbs_t &entry = m_gbs.newestValue();
        (accepted ? entry.acceptedSats : entry.rejectedSats).append(report);
        // Each report signals again, carrying the whole second gathered so far.
        emit gbsUpdated(entry);
        return;
    }
    qcGbs_t entry;
    (accepted ? entry.acceptedSats : entry.rejectedSats).append(report);
    m_gbs.add(entry, second);
    emit gbsUpdated(entry);
}

void qcDataStore_t::clear()
{
    // Deleting a child also detaches it from this parent, so the destructor won't delete it again.
    // Pointers taken earlier from allSats() or satAdded are dangling afterwards.
    for (const qcSat_t *sat : std::as_const(m_sats))
        delete sat;
    m_sats.clear();
    m_summary.clear();
    m_gbs.clear();
    m_mdePos.clear();
    m_meanUnitVariance.clear();
}

} // namespace quelt_common_qt
