#pragma once

#include "geodesy/math-plugin/definitionsource.h"

namespace zorvgeodesy
{
namespace projmath
{

// The definitions of the geodesy store of the process. An ellipsoid is
// tested with isValid before its numbers are read, so a definition file with
// a bad ellipsoid makes its datums unusable (with an error text) instead of
// ending the program.
class storeDefinitions_t : public definitionSource_t
{
public:
    bool ellipsoid(const std::string &id, ellipsoidParams_t &params, std::string &error) override;
    std::unique_ptr<datumConfig_t> datum(const std::string &id, std::string &error) override;
    std::unique_ptr<zoneConfig_t> zone(const std::string &id, std::string &error) override;
};

} // namespace projmath
} // namespace zorvgeodesy
