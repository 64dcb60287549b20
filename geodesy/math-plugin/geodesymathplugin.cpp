/*
 * Hands the factory a newly made storeDefinitions_t, shared by the coordinate systems and datums
 * it creates.
 */
#include "geodesy/math-plugin/geodesymathplugin.h"

#include "geodesy/math-plugin/storedefinitions.h"

namespace zorvgeodesy
{
namespace projmath
{

geodesyMathPlugin_t::geodesyMathPlugin_t() : mathFactory_t(std::make_shared<storeDefinitions_t>()) {}

geodesyMathPlugin_t::~geodesyMathPlugin_t() = default;

} // namespace projmath
} // namespace zorvgeodesy
