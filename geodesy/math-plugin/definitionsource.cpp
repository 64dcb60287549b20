#include "geodesy/math-plugin/definitionsource.h"

namespace zorvgeodesy
{
namespace projmath
{

definitionSource_t::~definitionSource_t() = default;

} // namespace projmath
} // namespace zorvgeodesy
