#pragma once

#include "devicelink/model/datahistory.h"
#include "devicelink/model/qcrecords.h"
#include "devicelink/model/quality.h"

#include <QList>
#include <string>

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt
{

// What a device hands out as its QC settings; device plug-ins return a
// qcSettings_t.
class qcSettingsBase_t
{
public:
    virtual ~qcSettingsBase_t() = default;
    virtual void setIsLunder(bool isLunder) const = 0;
    virtual void reset() = 0;
    virtual void save(zorvconfig::config_t &cfg, const std::string &prefix) const = 0;
    virtual void load(zorvconfig::config_t &cfg, const std::string &prefix) = 0;
};

// Thresholds that turn QC results into quality bands 0 (worst) to 5 (best)
// and into good/warn/bad.
class qcSettings_t : public qcSettingsBase_t
{
public:
    // Leaves the lists empty; the caller applies a default set next.
    qcSettings_t() = default;
    explicit qcSettings_t(bool isLunder);

    bool isLunder() const { return m_isLunder; }
    // Changes only the flag; the thresholds stay as they are.
    void setIsLunder(bool isLunder) const override;

    void setDefaultsPlv();
    void setDefaultsSbas();
    void reset() override;

    const QList<float> &aspectRatioThresholds() const { return m_aspectRatio; }
    const QList<float> &semiMajorThresholds() const { return m_semiMajor; }
    const QList<float> &mdePosThresholds() const { return m_mdePos; }
    void setAspectRatioThresholds(const QList<float> &thresholds) { m_aspectRatio = thresholds; }
    void setSemiMajorThresholds(const QList<float> &thresholds) { m_semiMajor = thresholds; }
    void setMdePosThresholds(const QList<float> &thresholds) { m_mdePos = thresholds; }

    float unitVarianceWarn() const { return m_unitVarianceWarn; }
    float unitVarianceBad() const { return m_unitVarianceBad; }
    void setUnitVarianceThresholds(float warn, float bad);

    int unitVarianceQualityBand(float value, bool valid) const;
    int raimQualityBand(int rejected) const;
    int precisionQualityBand(float semiMajor, float aspectRatio) const;
    int reliabilityQualityBand(float mde) const;

    // Each scan walks `it` back from where it stands while the entries are
    // not older than fromTime, and returns the first quality that differs
    // from `current` (leaving `it` on that entry), or `current` when none
    // does.
    quality_t scanOtherQualityMeanUnitVariance(quality_t current, double fromTime,
                                               dataHistory_t<qcMeanUnitVariance_t>::citer_t &it) const;
    quality_t scanOtherQualityGbs(quality_t current, double fromTime,
                                  dataHistory_t<qcGbs_t>::citer_t &it) const;
    quality_t scanOtherQualityPrecision(quality_t current, double fromTime,
                                        dataHistory_t<qcSummary_t>::citer_t &it) const;
    quality_t scanOtherQualityMdePos(quality_t current, double fromTime,
                                     dataHistory_t<qcMdePos_t>::citer_t &it) const;

    void save(zorvconfig::config_t &cfg, const std::string &prefix) const override;
    void load(zorvconfig::config_t &cfg, const std::string &prefix) override;

private:
    // The flag is set through the const interface of the base class.
    mutable bool m_isLunder = false;
    QList<float> m_aspectRatio;
    QList<float> m_semiMajor;
    QList<float> m_mdePos;
    float m_unitVarianceWarn = 0.0f;
    float m_unitVarianceBad = 0.0f;
};

// Bands 4 and 5 are good, 2 and 3 warn, 0 and 1 bad; a higher band (only
// possible with more than five thresholds) has no quality.
quality_t qualityFromBand(int band);

} // namespace quelt_common_qt
