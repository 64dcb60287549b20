#pragma once

#include "devicelink/model/datahistory.h"
#include "devicelink/model/qcrecords.h"

#include <QMap>
#include <QObject>

namespace quelt_common_qt
{

// One satellite's minimal detectable observation errors over time.
class qcSat_t : public QObject
{
    Q_OBJECT

public:
    qcSat_t(quint32 id, QObject *parent = nullptr);

    quint32 id() const { return m_id; }
    const dataHistory_t<qcMdeObs_t> &mdeObs() const { return m_mdeObs; }
    void addMdeObs(double t, float value1, float value2);

signals:
    void mdeObsUpdated(quelt_common_qt::qcMdeObs_t mdeObs_);

private:
    quint32 m_id;
    dataHistory_t<qcMdeObs_t> m_mdeObs;
};

// The quality-control results that one device reported over the last half
// hour. Lives in the GUI thread; the signals are emitted synchronously.
class qcDataStore_t : public QObject
{
    Q_OBJECT

public:
    static constexpr double HistoryAge = 1800.0;         // seconds
    static constexpr double MeanUnitVarianceSpan = 60.0; // seconds

    explicit qcDataStore_t(QObject *parent = nullptr);
    ~qcDataStore_t() override;

    const QMap<quint32, const qcSat_t *> &allSats() const { return m_sats; }
    const dataHistory_t<qcSummary_t> &summary() const { return m_summary; }
    const dataHistory_t<qcGbs_t> &gbs() const { return m_gbs; }
    const dataHistory_t<qcMdePos_t> &mdePos() const { return m_mdePos; }
    const dataHistory_t<qcMeanUnitVariance_t> &meanUnitVariance() const { return m_meanUnitVariance; }

    // Averages the unit variances from `it` back to fromTime; returns how
    // many entries were averaged (mean is untouched when none was).
    quint32 meanUnitVariance(double fromTime, dataHistory_t<qcSummary_t>::citer_t &it, float &mean) const;

    void addSummary(double t, float unitVariance, float semiMajor, float semiMinor, float orientation,
                    float latitude, float longitude, float height, bool ftest);
    void addMdeObs(double t, quint32 satId, float value1, float value2);
    void addMdePos(double t, quint32 satId, float x, float y, float z);
    void addGbs(double t, quint32 satId, float value, bool accepted);
    void clear();

signals:
    void summaryUpdated(quelt_common_qt::qcSummary_t summary_);
    void gbsUpdated(quelt_common_qt::qcGbs_t gbs_);
    void mdePosUpdated(quelt_common_qt::qcMdePos_t mdePos_);
    void satAdded(const quelt_common_qt::qcSat_t *sat_);

private:
    // A history whose newest entry can be changed in place: the per-second
    // records gather every report of their second.
    template <typename T> class mutableHistory_t : public dataHistory_t<T>
    {
    public:
        using dataHistory_t<T>::dataHistory_t;
        T &newestValue() { return const_cast<T &>(this->entry(this->size() - 1).value); }
    };

    QMap<quint32, const qcSat_t *> m_sats;
    dataHistory_t<qcSummary_t> m_summary{HistoryAge};
    mutableHistory_t<qcGbs_t> m_gbs{HistoryAge};
    mutableHistory_t<qcMdePos_t> m_mdePos{HistoryAge};
    dataHistory_t<qcMeanUnitVariance_t> m_meanUnitVariance{HistoryAge};
};

} // namespace quelt_common_qt
