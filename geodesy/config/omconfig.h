#pragma once

#include "geodesy/config/zoneconfig.h"

namespace zorvgeodesy
{

// Oblique Mercator projection. Parameters not set yet hold DBL_MAX; angles are
// radians and lengths metres, except the azimuth of the central line, which is
// in degrees.
class omConfig_t : public zoneConfig_t
{
public:
    static const std::string type;

    omConfig_t();
    omConfig_t(const omConfig_t &other);
    ~omConfig_t() override;
    omConfig_t *clone() const override;

    double originLatitude() const;
    double originLongitude() const;
    double falseNorthing() const;
    double falseEasting() const;
    double azimuth() const;
    double scale() const;

    void setOriginLatitude(double value);
    void setOriginLongitude(double value);
    void setFalseNorthing(double value);
    void setFalseEasting(double value);
    void setAzimuth(double value);
    void setScale(double value);

private:
    struct params_t;
    std::unique_ptr<params_t> p;
};

} // namespace zorvgeodesy
