#pragma once

#include "geodesy/plugin/datumimpl.h"

#include <memory>

namespace zorvgeodesy
{
namespace projmath
{

class definitionSource_t;

// A datum of type "standard", "helmert7" or "htdp". Configuring checks that
// its ellipsoid is defined and valid and that PROJ accepts its shift to
// WGS84, whose PROJ definition becomes the plug-in string.
class mathDatum_t : public datumImpl_t
{
public:
    explicit mathDatum_t(std::shared_ptr<definitionSource_t> source);
    ~mathDatum_t() override;

    // Seconds since 1970; a negative date stands for the datum's reference
    // epoch. Always accepted: only time-dependent datums use it.
    bool setDate(double date) override;

private:
    bool _configure(const datumConfig_t &config) override;

    std::shared_ptr<definitionSource_t> m_source;
    double m_date = -1.0;
};

} // namespace projmath
} // namespace zorvgeodesy
