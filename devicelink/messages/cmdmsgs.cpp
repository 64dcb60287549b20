/*
 * Encodes and decodes the commands whose fields depend on a flag, an action or a count. That
 * deciding value is written first, because the decoder must know it before it can tell what
 * follows. Each pair must keep the same order and conditions, or later fields would be read from
 * the wrong bytes.
 */
#include "devicelink/messages/cmdmsgs.h"

namespace quelt_common_qt
{

void cmdSerialPortCfgMsg_t::encodeContents(msgEncoder_t &enc) const
{
    enc << autoDetect;
    if (!autoDetect)
        enc << cfg.speed << cfg.charSize << cfg.parity << cfg.stopBits;
    enc << cfg.flowControl << cfg.useRts;
}

void cmdSerialPortCfgMsg_t::decodeContents(msgDecoder_t &dec)
{
    dec >> autoDetect;
    // With automatic detection the line settings are not in the frame, and cfg keeps the values it
    // had.
    if (!autoDetect)
        dec >> cfg.speed >> cfg.charSize >> cfg.parity >> cfg.stopBits;
    dec >> cfg.flowControl >> cfg.useRts;
}

void cmdLogCfgMsg_t::encodeContents(msgEncoder_t &enc) const
{
    enc << action;
    if (action == ActionSet)
        enc << channel << cfg;
}

void cmdLogCfgMsg_t::decodeContents(msgDecoder_t &dec)
{
    dec >> action;
    if (action == ActionSet)
        dec >> channel >> cfg;
}

void cmdAlmanacRequestMsg_t::encodeContents(msgEncoder_t &enc) const
{
    const unsigned char count = static_cast<unsigned char>(ids.size());
    enc << almanacType << count;
    for (int i = 0; i < count; ++i)
        enc << static_cast<unsigned char>(ids.at(i));
}

void cmdAlmanacRequestMsg_t::decodeContents(msgDecoder_t &dec)
{
    ids.clear();
    unsigned char count = 0;
    dec >> almanacType >> count;
    for (unsigned i = 0; i < count; ++i) {
        unsigned char id = 0;
        // Stops at the end of a truncated frame, whatever count was announced; the ids read so far
        // are kept.
        if (!dec.decodeBlob(&id, 1))
            break;
        ids.append(id);
    }
}

void cmdRotSampleSizeMsg_t::encodeContents(msgEncoder_t &enc) const
{
    enc << action;
    if (action == ActionSet)
        enc << sampleSize;
}

void cmdRotSampleSizeMsg_t::decodeContents(msgDecoder_t &dec)
{
    dec >> action;
    if (action == ActionSet)
        dec >> sampleSize;
}

} // namespace quelt_common_qt
