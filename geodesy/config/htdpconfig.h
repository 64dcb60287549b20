#pragma once

#include "geodesy/config/datumconfig.h"

namespace zorvgeodesy
{

// Time-dependent seven-parameter transformation: the parameters at the
// reference epoch (a year number), their rates of change, and the epoch.
// It repeats the seven parameters of helmert7Config_t rather than deriving
// from it, so that a time-dependent datum never passes for a static one.
class htdpConfig_t : public datumConfig_t
{
public:
    static const std::string type;

    htdpConfig_t();
    htdpConfig_t(const htdpConfig_t &other);
    ~htdpConfig_t() override;
    htdpConfig_t *clone() const override;

    double translationX() const;
    double translationY() const;
    double translationZ() const;
    double rotationX() const;
    double rotationY() const;
    double rotationZ() const;
    double scaleFactor() const;
    double htdpTranslationX() const;
    double htdpTranslationY() const;
    double htdpTranslationZ() const;
    double htdpRotationX() const;
    double htdpRotationY() const;
    double htdpRotationZ() const;
    double htdpScaleFactor() const;
    double epoch() const;

    void setTranslationX(double value);
    void setTranslationY(double value);
    void setTranslationZ(double value);
    void setRotationX(double value);
    void setRotationY(double value);
    void setRotationZ(double value);
    void setScaleFactor(double value);
    void setTranslation(double x, double y, double z);
    void setRotation(double x, double y, double z);
    void setTimeDepTranslationX(double value);
    void setTimeDepTranslationY(double value);
    void setTimeDepTranslationZ(double value);
    void setTimeDepRotationX(double value);
    void setTimeDepRotationY(double value);
    void setTimeDepRotationZ(double value);
    void setTimeDepScaleFactor(double value);
    void setTimeDepTranslation(double x, double y, double z);
    void setTimeDepRotation(double x, double y, double z);
    void setEpoch(double value);

private:
    struct params_t;
    std::unique_ptr<params_t> p;
};

} // namespace zorvgeodesy
