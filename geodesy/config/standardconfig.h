#pragma once

#include "geodesy/config/datumconfig.h"

namespace zorvgeodesy
{

// A datum whose transformation the math plug-in knows by a standard name.
class standardConfig_t : public datumConfig_t
{
public:
    static const std::string type;

    standardConfig_t();
    standardConfig_t(const standardConfig_t &other);
    ~standardConfig_t() override;
    standardConfig_t *clone() const override;

    std::string standardName() const;
    void setStandardName(const std::string &standardName);

private:
    struct params_t;
    std::unique_ptr<params_t> p;
};

} // namespace zorvgeodesy
