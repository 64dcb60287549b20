/*
 * Reads a failure reason, short-circuiting so that a missing field 2 returns false.
 */
#include "protocols/hemisphere/jrtkmsgs.h"

namespace hemisphere
{

bool jrtkMsg_t::decodeErrorMessage(std::string &message) const
{
    const quelt::nmeaField_t *status = field(2);
    return status && *status == tokenFAILED && textAt(3, message);
}

} // namespace hemisphere
