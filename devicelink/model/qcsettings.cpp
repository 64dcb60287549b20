/*
 * Rates quality-control results by counting how many thresholds a value satisfies, which gives a
 * band, and then folding the bands into good, warn or bad. The history scans share one backward
 * loop and differ only in the function that rates a record. Thresholds come from a default set,
 * from the setters or from a configuration, where lists are kept as numbered keys.
 */
#include "devicelink/model/qcsettings.h"

#include "base/config/config.h"

namespace quelt_common_qt
{

namespace
{

const char *const IsLunderKey = "isLunder";
const char *const UnitVarianceWarnKey = "unit_variance_warn";
const char *const UnitVarianceBadKey = "unit_variance_bad";
const char *const AspectRatioKey = "aspect_ratio";
const char *const SemiMajorKey = "semi_major";
const char *const MdePosKey = "mde_pos";

void saveList(zorvconfig::config_t &cfg, const std::string &base, const QList<float> &list)
{
    // The index follows the base directly, as in aspect_ratio0 and aspect_ratio1; loadList depends
    // on this gapless numbering from 0.
    for (int k = 0; k < list.size(); ++k)
        cfg.set(base + std::to_string(k), list[k], 2);
}

// Reads base0, base1, ... up to the first missing key; a list without any
// key in the file keeps what it holds.
void loadList(const zorvconfig::config_t &cfg, const std::string &base, QList<float> &list)
{
    QList<float> read;
    float value = 0.0f;
    // The count read so far is the next index, so keys 0, 1 and 3 give a list of two values.
    while (cfg.get(base + std::to_string(read.size()), value))
        read.append(value);
    if (!read.isEmpty())
        list = read;
}

template <typename T, typename Quality>
quality_t scanHistory(quality_t current, double fromTime, typename dataHistory_t<T>::citer_t &it,
                      Quality quality)
{
    // When nothing differs, the iterator ends on the first entry older than fromTime or becomes
    // invalid, so a caller can tell the cases apart only by the returned quality.
    while (it.isValid() && !(it.timestamp() < fromTime)) {
        const quality_t q = quality(it.value());
        if (q != current)
            return q;
        --it;
    }
    return current;
}

} // namespace

quality_t qualityFromBand(int band)
{
    if (band > 5)
        return none;
    if (band >= 4)
        return good;
    if (band >= 2)
        return warn;
    return bad;
}

qcSettings_t::qcSettings_t(bool isLunder) : m_isLunder(isLunder)
{
    // Reads the flag, which the initializer has already set.
    setDefaultsPlv();
}

void qcSettings_t::setIsLunder(bool isLunder) const
{
    m_isLunder = isLunder;
}

void qcSettings_t::setDefaultsPlv()
{
    // The order matters, because the band functions stop at the first threshold that fails: aspect
    // ratios must rise, the other two lists must fall.
    m_aspectRatio = {1.5f, 2.0f};
    m_semiMajor = {6.0f, 3.0f, 2.0f, 1.0f, 0.5f};
    m_mdePos = {20.0f, 10.0f, 5.0f, 2.0f, 1.0f};
    m_unitVarianceWarn = 2.0f;
    m_unitVarianceBad = 5.0f;
    if (m_isLunder) {
        m_unitVarianceWarn *= 2.0f;
        m_unitVarianceBad *= 2.0f;
    }
}

void qcSettings_t::setDefaultsSbas()
{
    // Starting from the unscaled set keeps repeated calls from multiplying the factor. The
    // unit-variance limits become 5 and 12.5, or 10 and 25 with the flag set; the aspect ratios
    // are not scaled.
    setDefaultsPlv();
    const float factor = 2.5f;
    for (float &value : m_semiMajor)
        value *= factor;
    for (float &value : m_mdePos)
        value *= factor;
    m_unitVarianceWarn *= factor;
    m_unitVarianceBad *= factor;
}

void qcSettings_t::reset()
{
    // Returns to this set even if the SBAS defaults were in use before.
    setDefaultsPlv();
}

void qcSettings_t::setUnitVarianceThresholds(float warn, float bad)
{
    m_unitVarianceWarn = warn;
    m_unitVarianceBad = bad;
}

int qcSettings_t::unitVarianceQualityBand(float value, bool valid) const
{
    if (!valid)
        return 0;
    // A value equal to a limit falls into the worse band: with limits 2 and 5, 1.9 gives 5, 2.0
    // gives 3 and 5.0 gives 1.
    if (value < m_unitVarianceWarn)
        return 5;
    if (value < m_unitVarianceBad)
        return 3;
    return 1;
}

int qcSettings_t::raimQualityBand(int rejected) const
{
    // After qualityFromBand, up to one rejected satellite is good, two or three warn, and four or
    // more are bad.
    switch (rejected) {
    case 0:
        return 5;
    case 1:
        return 4;
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        return 1;
    }
}

int qcSettings_t::precisionQualityBand(float semiMajor, float aspectRatio) const
{
    // Every aspect-ratio threshold exceeded skips one semi-major threshold
    // and costs one band.
    int i = 0;
    // With the default lists, a semi-major axis of 0.8 and a ratio of 1.7 give i = 1; j then runs
    // from 1 to 4, so the band is 3 (warn). A ratio of 1.2 gives band 4 (good). An infinite ratio
    // skips both steps and caps the band at 3.
    while (i < m_aspectRatio.size() && aspectRatio > m_aspectRatio[i])
        ++i;
    int j = i;
    while (j < m_semiMajor.size() && semiMajor < m_semiMajor[j])
        ++j;
    return j - i;
}

int qcSettings_t::reliabilityQualityBand(float mde) const
{
    // By default an error of 1.5 is below 20, 10, 5 and 2, giving band 4. NaN is below nothing and
    // gets band 0.
    int band = 0;
    while (band < m_mdePos.size() && mde < m_mdePos[band])
        ++band;
    return band;
}

quality_t
qcSettings_t::scanOtherQualityMeanUnitVariance(quality_t current, double fromTime,
                                               dataHistory_t<qcMeanUnitVariance_t>::citer_t &it) const
{
    return scanHistory<qcMeanUnitVariance_t>(current, fromTime, it, [this](const qcMeanUnitVariance_t &v) {
        // The F-test result serves as the validity flag, so a failed test rates bad whatever the
        // mean is.
        return qualityFromBand(unitVarianceQualityBand(v.mean, v.ftest));
    });
}

quality_t qcSettings_t::scanOtherQualityGbs(quality_t current, double fromTime,
                                            dataHistory_t<qcGbs_t>::citer_t &it) const
{
    return scanHistory<qcGbs_t>(current, fromTime, it, [this](const qcGbs_t &v) {
        return qualityFromBand(raimQualityBand(int(v.rejectedSats.size())));
    });
}

quality_t qcSettings_t::scanOtherQualityPrecision(quality_t current, double fromTime,
                                                  dataHistory_t<qcSummary_t>::citer_t &it) const
{
    return scanHistory<qcSummary_t>(current, fromTime, it, [this](const qcSummary_t &v) {
        return qualityFromBand(precisionQualityBand(v.semiMajor, v.aspectRatio));
    });
}

quality_t qcSettings_t::scanOtherQualityMdePos(quality_t current, double fromTime,
                                               dataHistory_t<qcMdePos_t>::citer_t &it) const
{
    return scanHistory<qcMdePos_t>(current, fromTime, it, [this](const qcMdePos_t &v) {
        return qualityFromBand(reliabilityQualityBand(v.mde));
    });
}

void qcSettings_t::save(zorvconfig::config_t &cfg, const std::string &prefix) const
{
    cfg.set(prefix + IsLunderKey, m_isLunder);
    cfg.set(prefix + UnitVarianceWarnKey, m_unitVarianceWarn, 2);
    cfg.set(prefix + UnitVarianceBadKey, m_unitVarianceBad, 2);
    saveList(cfg, prefix + AspectRatioKey, m_aspectRatio);
    saveList(cfg, prefix + SemiMajorKey, m_semiMajor);
    saveList(cfg, prefix + MdePosKey, m_mdePos);
}

void qcSettings_t::load(zorvconfig::config_t &cfg, const std::string &prefix)
{
    bool lunder = m_isLunder;
    // A changed flag does not rescale the thresholds; they come from the keys below or stay as
    // they are.
    if (cfg.get(prefix + IsLunderKey, lunder))
        setIsLunder(lunder);

    // The two unit-variance thresholds only make sense as a pair.
    float warnValue = 0.0f;
    float badValue = 0.0f;
    if (cfg.exists(prefix + UnitVarianceWarnKey) && cfg.exists(prefix + UnitVarianceBadKey)) {
        cfg.get(prefix + UnitVarianceWarnKey, warnValue);
        cfg.get(prefix + UnitVarianceBadKey, badValue);
        setUnitVarianceThresholds(warnValue, badValue);
    }

    // Each list is replaced on its own and may differ in length from the defaults. With more than
    // five entries a band can exceed 5, which qualityFromBand rates as none.
    loadList(cfg, prefix + AspectRatioKey, m_aspectRatio);
    loadList(cfg, prefix + SemiMajorKey, m_semiMajor);
    loadList(cfg, prefix + MdePosKey, m_mdePos);
}

} // namespace quelt_common_qt
