#pragma once

#include "geodesy/config/zoneconfig.h"

namespace zorvgeodesy
{

// Oblique stereographic projection.
// Parameters not set yet hold DBL_MAX; angles are radians, lengths metres.
class saConfig_t : public zoneConfig_t
{
public:
    static const std::string type;

    saConfig_t();
    saConfig_t(const saConfig_t &other);
    ~saConfig_t() override;
    saConfig_t *clone() const override;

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
