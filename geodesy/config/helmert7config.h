#pragma once

#include "geodesy/config/datumconfig.h"

namespace zorvgeodesy
{

// Seven-parameter similarity transformation to WGS84: translations (m),
// rotations about the axes (rad) and a scale factor stored as given.
class helmert7Config_t : public datumConfig_t
{
public:
    static const std::string type;

    helmert7Config_t();
    helmert7Config_t(const helmert7Config_t &other);
    ~helmert7Config_t() override;
    helmert7Config_t *clone() const override;

    double translationX() const;
    double translationY() const;
    double translationZ() const;
    double rotationX() const;
    double rotationY() const;
    double rotationZ() const;
    double scaleFactor() const;

    void setTranslationX(double value);
    void setTranslationY(double value);
    void setTranslationZ(double value);
    void setRotationX(double value);
    void setRotationY(double value);
    void setRotationZ(double value);
    void setScaleFactor(double value);
    void setTranslation(double x, double y, double z);
    void setRotation(double x, double y, double z);

private:
    struct params_t;
    std::unique_ptr<params_t> p;
};

} // namespace zorvgeodesy
