/*
 * Plain value type: copies take the file names and times along, and both times start at 0.
 */
#include "processing/gui/graphcontext.h"

namespace corvel
{

graphContext_t::graphContext_t() : startTime(0), endTime(0) {}

graphContext_t::graphContext_t(const graphContext_t &other) = default;

graphContext_t &graphContext_t::operator=(const graphContext_t &other) = default;

graphContext_t::~graphContext_t() = default;

} // namespace corvel
