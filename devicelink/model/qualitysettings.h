#pragma once

#include "devicelink/messages/msgenums.h"
#include "devicelink/model/quality.h"

#include <QtGlobal>
#include <string>

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt
{

class remoteController_t;

// A device's good and bad thresholds of each navigation quantity. A value
// that is not a number is always rated bad: the displays must never show a
// broken value as good.
class qualitySettings_t
{
public:
    qualitySettings_t();
    qualitySettings_t(const qualitySettings_t &) = default;
    qualitySettings_t &operator=(const qualitySettings_t &) = default;
    virtual ~qualitySettings_t();

    virtual void reset();
    // Keys are the prefix followed by "pdop_good" and so on; angles are
    // kept in degrees and rates of turn in degrees per minute.
    virtual void save(zorvconfig::config_t &cfg, const std::string &prefix) const;
    // An absent key leaves its field as it is.
    virtual void load(zorvconfig::config_t &cfg, const std::string &prefix);
    virtual quality_t qualityDiffAge(double age) const;

    quality_t qualityPdop(float x) const;
    quality_t qualityHdop(float x) const;
    quality_t qualityVdop(float x) const;
    quality_t qualityFigureOfMerit(float x) const;
    quality_t qualityCorrSatSnr(float x) const;
    quality_t qualitySatsUsed(quint32 n) const;
    quality_t qualityDiffType(quint32 type) const;
    quality_t qualityDualFreq(bool dual) const;
    quality_t qualityFixType(fixType_t type, bool auto2D3D) const;
    quality_t qualityRoll(float x) const;
    quality_t qualityPitch(float x) const;
    quality_t qualityHeave(float x) const;
    quality_t qualityRateOfTurn(float x) const;

    float pdopGood, pdopBad;
    float hdopGood, hdopBad;
    float vdopGood, vdopBad;
    float fomGood, fomBad;
    float corrSatSnrGood, corrSatSnrBad;
    int auto2d;                      // reaction code: 1 warn, 2 bad, else good
    quint32 diffAgeGood, diffAgeBad; // seconds
    quint32 numSatsGood, numSatsBad;
    int singleFreq; // reaction code
    quint32 diffTypeGood, diffTypeBad;
    float rollGood, rollBad;   // radians
    float pitchGood, pitchBad; // radians
    float heaveGood, heaveBad;
    float rateOfTurnGood, rateOfTurnBad; // radians per second
};

// The quality settings of every device of one controller client, saved
// under "quality_0_", "quality_1_", ... with the port id in "port".
class allQualitySettings_t
{
public:
    explicit allQualitySettings_t(remoteController_t *controller);

    // Null when the port or its device does not exist.
    qualitySettings_t *settings(quint32 portId) const;
    // Entries whose port has no device are ignored.
    void load(zorvconfig::config_t &cfg);
    void save(zorvconfig::config_t &cfg) const;
    void useDefaults();

private:
    remoteController_t *m_controller;
};

} // namespace quelt_common_qt
