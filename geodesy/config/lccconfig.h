#pragma once

#include "geodesy/config/zoneconfig.h"

namespace zorvgeodesy
{

// Lambert conformal conic projection with one or two standard parallels.
// Parameters not set yet hold DBL_MAX; angles are radians, lengths metres.
class lccConfig_t : public zoneConfig_t
{
public:
    // How many standard parallels the projection uses.
    // Fixed to int: values other than these two can be stored and are written
    // with neither parameter.
    enum type_t : int { ONE_STANDARD_PARALLEL = 0, TWO_STANDARD_PARALLELS = 1 };

    static const std::string type;

    lccConfig_t();
    lccConfig_t(const lccConfig_t &other);
    ~lccConfig_t() override;
    lccConfig_t *clone() const override;

    type_t lccType() const;
    void setLccType(type_t lccType);

    double secantLatitude1() const;
    double secantLatitude2() const;
    double originLatitude() const;
    double originLongitude() const;
    double falseNorthing() const;
    double falseEasting() const;
    double scale() const;

    void setSecantLatitude1(double value);
    void setSecantLatitude2(double value);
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
