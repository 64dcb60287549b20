#pragma once

#include "geodesy/math-plugin/projdefinitions.h"

#include <memory>
#include <string>

namespace zorvgeodesy
{

class datumConfig_t;
class zoneConfig_t;

namespace projmath
{

// Where the implementations find the definitions a configuration refers to
// by id: the ellipsoid of a datum, and the datum and zone of a coordinate
// system. Each answer is false or null with the reason in `error`.
class definitionSource_t
{
public:
    virtual ~definitionSource_t();

    virtual bool ellipsoid(const std::string &id, ellipsoidParams_t &params, std::string &error) = 0;
    // A copy of the datum's or zone's configuration, for a usable one only.
    virtual std::unique_ptr<datumConfig_t> datum(const std::string &id, std::string &error) = 0;
    virtual std::unique_ptr<zoneConfig_t> zone(const std::string &id, std::string &error) = 0;
};

} // namespace projmath
} // namespace zorvgeodesy
