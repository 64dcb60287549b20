/*
 * Defines what the replies share: the address text and the constructor that records their kind.
 */
#include "protocols/starfire/pnctrmsg.h"

namespace starfire
{

const std::string pnctrMsg_t::prefix = "$PNCTR";

// The framework base is told only "unknown"; pnctrMsgType_ distinguishes the replies.
pnctrMsg_t::pnctrMsg_t(pnctrMsgType_t type, const quelt::nmeaFormat_t &format)
    : quelt::nmeaMsg_t(quelt::unknown, format), pnctrMsgType_(type)
{
}

pnctrMsg_t::~pnctrMsg_t() = default;

} // namespace starfire
