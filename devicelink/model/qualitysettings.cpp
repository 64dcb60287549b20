/*
 * Rates a device's position and motion values as good, warn or bad against pairs of limits, and
 * keeps those limits in a configuration. Most ratings go through two helpers, one for values where
 * higher is worse and one where lower is worse; yes/no conditions use a configured reaction code
 * instead. The class at the end applies load, save and reset to the devices of a controller's
 * ports, giving each device a numbered key prefix and storing the port id under it to find the
 * device again.
 */
#include "devicelink/model/qualitysettings.h"

#include "base/common/angleunits.h"
#include "base/config/config.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remoteport.h"

#include <cmath>
#include <cstring>

namespace quelt_common_qt
{

namespace
{

float fromBits(quint32 bits)
{
    // Copying the bytes reinterprets the bits without breaking the aliasing rules, and yields
    // exactly the given float with no decimal rounding.
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// 5 degrees and 5 degrees per minute in single precision.
const float FiveDegrees = fromBits(0x3DB2B8C2u);
// Kept in radians per second, like the rate fields it initializes.
const float FiveDegreesPerMinute = fromBits(0x3ABEA2F1u);

using zorvcommon::DegreesPerRadian;
constexpr double SecondsPerMinute = 60.0;

quality_t reaction(int code)
{
    // Any code other than 1 or 2, including 0, means the condition is not held against the device.
    return code == 1 ? warn : code == 2 ? bad : good;
}

// Higher is worse.
quality_t rateAbove(double x, double goodLimit, double badLimit)
{
    // NaN is tested explicitly because its comparisons are false and it would otherwise end up
    // good. A value on a limit gets the better rating: with 4 and 8, 4.0 is good, 8.0 warns and
    // 8.1 is bad.
    if (std::isnan(x) || x > badLimit)
        return bad;
    return x > goodLimit ? warn : good;
}

// Lower is worse.
quality_t rateBelow(double x, double goodLimit, double badLimit)
{
    // With limits 5 and 4, five is good, four warns and three is bad.
    if (std::isnan(x) || x < badLimit)
        return bad;
    return x < goodLimit ? warn : good;
}

std::string allPrefix(int index)
{
    // Gives keys such as quality_0_port and quality_0_pdop_good.
    return "quality_" + std::to_string(index) + "_";
}

} // namespace

qualitySettings_t::qualitySettings_t()
{
    // The qualified call names the version that runs in a constructor anyway: an override in a
    // derived class is not reached from here.
    qualitySettings_t::reset();
}

qualitySettings_t::~qualitySettings_t() = default;

void qualitySettings_t::reset()
{
    pdopGood = 4.0f;
    pdopBad = 8.0f;
    hdopGood = 2.0f;
    hdopBad = 4.0f;
    vdopGood = 3.0f;
    vdopBad = 6.0f;
    fomGood = 2.0f;
    fomBad = 4.0f;
    // For this pair, the satellite count and the differential type the good limit lies above the
    // bad one, since lower is worse; the other pairs run the opposite way.
    corrSatSnrGood = 4.0f;
    corrSatSnrBad = 2.0f;
    // This field and singleFreq are codes for reaction(), not limits; 1 means warn.
    auto2d = 1;
    diffAgeGood = 15;
    diffAgeBad = 30;
    numSatsGood = 5;
    numSatsBad = 4;
    singleFreq = 1;
    diffTypeGood = 2;
    diffTypeBad = 1;
    // Equal limits leave no warn range, so by default roll, pitch and rate of turn go straight
    // from good to bad.
    rollGood = rollBad = FiveDegrees;
    pitchGood = pitchBad = FiveDegrees;
    heaveGood = 5.0f;
    heaveBad = 15.0f;
    rateOfTurnGood = rateOfTurnBad = FiveDegreesPerMinute;
}

void qualitySettings_t::save(zorvconfig::config_t &cfg, const std::string &prefix) const
{
    // The fields hold radians and radians per second, while the configuration holds degrees and
    // degrees per minute. About 0.001454 rad/s is 0.0833 degrees per second, written as 5.
    auto angle = [](float radians) { return double(radians) * DegreesPerRadian; };
    auto rate = [](float radiansPerSecond) {
        return double(radiansPerSecond) * DegreesPerRadian * SecondsPerMinute;
    };
    cfg.set(prefix + "pdop_good", pdopGood);
    cfg.set(prefix + "pdop_bad", pdopBad);
    cfg.set(prefix + "hdop_good", hdopGood);
    cfg.set(prefix + "hdop_bad", hdopBad);
    cfg.set(prefix + "vdop_good", vdopGood);
    cfg.set(prefix + "vdop_bad", vdopBad);
    cfg.set(prefix + "fom_good", fomGood);
    cfg.set(prefix + "fom_bad", fomBad);
    cfg.set(prefix + "corr_sat_snr_good", corrSatSnrGood);
    cfg.set(prefix + "corr_sat_snr_bad", corrSatSnrBad);
    cfg.set(prefix + "auto_2d", auto2d);
    cfg.set(prefix + "diff_age_good", diffAgeGood);
    cfg.set(prefix + "diff_age_bad", diffAgeBad);
    cfg.set(prefix + "num_sats_good", numSatsGood);
    cfg.set(prefix + "num_sats_bad", numSatsBad);
    cfg.set(prefix + "single_freq", singleFreq);
    cfg.set(prefix + "diff_type_good", diffTypeGood);
    cfg.set(prefix + "diff_type_bad", diffTypeBad);
    cfg.set(prefix + "roll_good", angle(rollGood));
    cfg.set(prefix + "roll_bad", angle(rollBad));
    cfg.set(prefix + "pitch_good", angle(pitchGood));
    cfg.set(prefix + "pitch_bad", angle(pitchBad));
    cfg.set(prefix + "heave_good", heaveGood);
    cfg.set(prefix + "heave_bad", heaveBad);
    cfg.set(prefix + "rate_of_turn_good", rate(rateOfTurnGood));
    cfg.set(prefix + "rate_of_turn_bad", rate(rateOfTurnBad));
}

void qualitySettings_t::load(zorvconfig::config_t &cfg, const std::string &prefix)
{
    cfg.get(prefix + "pdop_good", pdopGood);
    cfg.get(prefix + "pdop_bad", pdopBad);
    cfg.get(prefix + "hdop_good", hdopGood);
    cfg.get(prefix + "hdop_bad", hdopBad);
    cfg.get(prefix + "vdop_good", vdopGood);
    cfg.get(prefix + "vdop_bad", vdopBad);
    cfg.get(prefix + "fom_good", fomGood);
    cfg.get(prefix + "fom_bad", fomBad);
    cfg.get(prefix + "corr_sat_snr_good", corrSatSnrGood);
    cfg.get(prefix + "corr_sat_snr_bad", corrSatSnrBad);
    cfg.get(prefix + "auto_2d", auto2d);
    cfg.get(prefix + "diff_age_good", diffAgeGood);
    cfg.get(prefix + "diff_age_bad", diffAgeBad);
    cfg.get(prefix + "num_sats_good", numSatsGood);
    cfg.get(prefix + "num_sats_bad", numSatsBad);
    cfg.get(prefix + "single_freq", singleFreq);
    cfg.get(prefix + "diff_type_good", diffTypeGood);
    cfg.get(prefix + "diff_type_bad", diffTypeBad);
    // Reads into a local, so a failed read leaves the field alone and degrees never land in a
    // field kept in radians. The conversions here must stay the exact inverse of those in save().
    auto angle = [&](const char *key, float &field) {
        double degrees;
        if (cfg.get(prefix + key, degrees))
            field = float(degrees / DegreesPerRadian);
    };
    auto rate = [&](const char *key, float &field) {
        double degreesPerMinute;
        if (cfg.get(prefix + key, degreesPerMinute))
            field = float(degreesPerMinute / DegreesPerRadian / SecondsPerMinute);
    };
    angle("roll_good", rollGood);
    angle("roll_bad", rollBad);
    angle("pitch_good", pitchGood);
    angle("pitch_bad", pitchBad);
    cfg.get(prefix + "heave_good", heaveGood);
    cfg.get(prefix + "heave_bad", heaveBad);
    rate("rate_of_turn_good", rateOfTurnGood);
    rate("rate_of_turn_bad", rateOfTurnBad);
}

quality_t qualitySettings_t::qualityDiffAge(double age) const
{
    // By default an age of 15 is good, 15.5 warns and anything over 30 is bad.
    return rateAbove(age, diffAgeGood, diffAgeBad);
}

quality_t qualitySettings_t::qualityPdop(float x) const
{
    return rateAbove(x, pdopGood, pdopBad);
}
quality_t qualitySettings_t::qualityHdop(float x) const
{
    return rateAbove(x, hdopGood, hdopBad);
}
quality_t qualitySettings_t::qualityVdop(float x) const
{
    return rateAbove(x, vdopGood, vdopBad);
}
quality_t qualitySettings_t::qualityFigureOfMerit(float x) const
{
    return rateAbove(x, fomGood, fomBad);
}
quality_t qualitySettings_t::qualityCorrSatSnr(float x) const
{
    return rateBelow(x, corrSatSnrGood, corrSatSnrBad);
}
quality_t qualitySettings_t::qualitySatsUsed(quint32 n) const
{
    return rateBelow(n, numSatsGood, numSatsBad);
}
quality_t qualitySettings_t::qualityDiffType(quint32 type) const
{
    // The type value itself is ranked: by default 0 is bad, 1 warns and 2 or more is good.
    return rateBelow(type, diffTypeGood, diffTypeBad);
}

quality_t qualitySettings_t::qualityDualFreq(bool dual) const
{
    // The configured code matters only for single frequency, which warns by default.
    return dual ? good : reaction(singleFreq);
}

quality_t qualitySettings_t::qualityFixType(fixType_t type, bool auto2D3D) const
{
    // A missing fix is bad whatever the flag says. Any other fix that is not 3D is held against
    // the device only when auto2D3D is set; otherwise it rates good.
    if (type == fixTypeNoFix)
        return bad;
    if (type != fixType3D && auto2D3D)
        return reaction(auto2d);
    return good;
}

// Compared in single precision, as the thresholds are kept.
quality_t qualitySettings_t::qualityRoll(float x) const
{
    // The sign is dropped, so a tilt to either side rates the same.
    return rateAbove(std::fabs(x), rollGood, rollBad);
}
quality_t qualitySettings_t::qualityPitch(float x) const
{
    return rateAbove(std::fabs(x), pitchGood, pitchBad);
}
quality_t qualitySettings_t::qualityHeave(float x) const
{
    // With the default limits 5 and 15, -6 is taken as 6 and warns.
    return rateAbove(std::fabs(x), heaveGood, heaveBad);
}
quality_t qualitySettings_t::qualityRateOfTurn(float x) const
{
    return rateAbove(std::fabs(x), rateOfTurnGood, rateOfTurnBad);
}

allQualitySettings_t::allQualitySettings_t(remoteController_t *controller) : m_controller(controller) {}

qualitySettings_t *allQualitySettings_t::settings(quint32 portId) const
{
    // The clamp keeps a large unsigned id from turning negative in the conversion to int. The
    // result is null without a controller or without a device on that port.
    remoteDevice_t *device =
        m_controller ? m_controller->device(int(qMin<quint32>(portId, 0x7fffffffu))) : nullptr;
    return device ? device->qualitySettings() : nullptr;
}

void allQualitySettings_t::load(zorvconfig::config_t &cfg)
{
    for (int i = 0;; ++i) {
        const std::string prefix = allPrefix(i);
        unsigned int portId = 0;
        // The first index without a port key ends the list, so the entries must be numbered
        // without gaps.
        if (!cfg.get(prefix + "port", portId))
            break;
        // An entry whose port has no device at this moment is skipped and the following ones are
        // still read; devices must therefore exist before loading to receive their limits.
        if (qualitySettings_t *quality = settings(portId))
            quality->load(cfg, prefix);
    }
}

void allQualitySettings_t::save(zorvconfig::config_t &cfg) const
{
    if (!m_controller)
        return;
    int i = 0;
    for (remotePort_t *port : m_controller->allPorts()) {
        if (!port->device())
            continue;
        // The index advances only for ports that have a device, which keeps the numbering gapless
        // for load(). If ports 3 and 8 have devices and port 5 has none, the entries are 0 for
        // port 3 and 1 for port 8.
        const std::string prefix = allPrefix(i++);
        cfg.set(prefix + "port", port->id());
        port->device()->qualitySettings()->save(cfg, prefix);
    }
}

void allQualitySettings_t::useDefaults()
{
    if (!m_controller)
        return;
    // Only devices present now are reset, the same set that save() would write.
    for (remotePort_t *port : m_controller->allPorts())
        if (port->device())
            port->device()->qualitySettings()->reset();
}

} // namespace quelt_common_qt
