#pragma once

#include "geodesy/math-plugin/helmertshift.h"

#include <string>
#include <vector>

namespace zorvgeodesy
{
namespace projmath
{

// The datums the plug-in knows by a standard name (the "standardName" of a
// datum of type "standard"), each with its shift to WGS84. Names compare
// exactly.
bool standardDatumShift(const std::string &name, helmertShift_t &shift);
std::vector<std::string> standardDatumNames();

} // namespace projmath
} // namespace zorvgeodesy
