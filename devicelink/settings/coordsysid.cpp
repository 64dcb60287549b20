/*
 * Writes and reads a coordinate system identifier as its two strings, in an order that both
 * operators must share.
 */
#include "devicelink/settings/coordsysid.h"

#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

namespace quelt_common_qt
{

msgEncoder_t &operator<<(msgEncoder_t &enc, const coordSysId_t &id)
{
    return enc << id.first << id.second;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, coordSysId_t &id)
{
    return dec >> id.first >> id.second;
}

} // namespace quelt_common_qt
