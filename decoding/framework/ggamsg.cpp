/*
 * Defines the GGA sentence classes' destructors out of line.
 */
#include "decoding/framework/ggamsg.h"

namespace quelt
{

ggaMsgBase_t::~ggaMsgBase_t() = default;
ggaMsg_t::~ggaMsg_t() = default;
pnctGgaMsg_t::~pnctGgaMsg_t() = default;

} // namespace quelt
