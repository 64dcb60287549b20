/*
 * Derives the satellite count and the signal id's position from the number of fields alone.
 */
#include "decoding/framework/gsvmsg.h"

namespace quelt
{

gsvMsg_t::~gsvMsg_t() = default;

bool gsvMsg_t::decodeSatCount(unsigned &value) const
{
    const unsigned count = fieldCount();
    // Four leading fields plus four per satellite, and perhaps a signal id: 20 or 21 fields mean
    // 20 / 4 - 1 = 4 satellites. Requiring a full first group keeps the subtraction from wrapping.
    if (count % 4 == 2 || count % 4 == 3 || count / 4 == 0)
        return false;
    value = count / 4 - 1;
    return true;
}

bool gsvMsg_t::decodeSignalId(unsigned &value) const
{
    const unsigned count = fieldCount();
    if (count % 4 != 1)
        return false;
    return decodeField(count - 1, value);
}

} // namespace quelt
