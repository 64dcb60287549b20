#pragma once

#include "geodesy/config/zoneconfig.h"

namespace zorvgeodesy
{

// Transverse Mercator projection.
// Parameters not set yet hold DBL_MAX; angles are radians, lengths metres.
class tmConfig_t : public zoneConfig_t
{
public:
    static const std::string type;

    tmConfig_t();
    tmConfig_t(const tmConfig_t &other);
    ~tmConfig_t() override;
    tmConfig_t *clone() const override;

    double originLatitude() const;
    double originLongitude() const;
    double falseNorthing() const;
    double falseEasting() const;
    double scale() const;

    void setOriginLatitude(double value);
    void setOriginLongitude(double value);
    void setFalseNorthing(double value);
    void setFalseEasting(double value);
    void setScale(double value);

private:
    struct params_t;
    std::unique_ptr<params_t> p;
};

} // namespace zorvgeodesy
