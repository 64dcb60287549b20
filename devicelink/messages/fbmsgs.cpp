/*
 * Holds the hand-written parts of the feedback messages: bit access with a range check, and
 * contents that pack flags into a byte or leave a text out.
 */
#include "devicelink/messages/fbmsgs.h"

namespace quelt_common_qt
{

void fbDataReceivedMsg_t::setMessageReceived(unsigned i)
{
    if (i < BitCount)
        received |= 1ull << i;
}

bool fbDataReceivedMsg_t::messageReceived(unsigned i) const
{
    // The range test must come first, because shifting a 64-bit value by 64 or more is undefined.
    return i < BitCount && (received >> i) & 1u;
}

void fbNetPortActivityMsg_t::encodeContents(msgEncoder_t &enc) const
{
    enc << static_cast<unsigned char>((sent ? 0x01 : 0) | (received ? 0x02 : 0));
}

void fbNetPortActivityMsg_t::decodeContents(msgDecoder_t &dec)
{
    unsigned char bits = 0;
    if (!dec.decodeBlob(&bits, 1))
        return;
    sent = bits & 0x01;
    received = bits & 0x02;
}

void fbWebmonServerCfgMsg_t::encodeContents(msgEncoder_t &enc) const
{
    enc << cfg << flag;
    if (!flag)
        enc << text;
}

void fbWebmonServerCfgMsg_t::decodeContents(msgDecoder_t &dec)
{
    dec >> cfg >> flag;
    if (!flag)
        dec >> text;
}

} // namespace quelt_common_qt
