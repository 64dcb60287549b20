#include "protocols/starfire/pnctrmsg.h"

namespace starfire
{

const std::string pnctrMsg_t::prefix = "$PNCTR";

pnctrMsg_t::pnctrMsg_t(pnctrMsgType_t type, const quelt::nmeaFormat_t &format)
    : quelt::nmeaMsg_t(quelt::unknown, format), pnctrMsgType_(type)
{
}

pnctrMsg_t::~pnctrMsg_t() = default;

bool pnctrMsg_t::decodeUnsigned(unsigned index, unsigned &value) const
{
    return decodeField(index, value);
}

bool pnctrMsg_t::decodeText(unsigned index, std::string &text) const
{
    return decodeField(index, text);
}

} // namespace starfire
