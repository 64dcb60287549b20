/*
 * Carries log channel settings and the CSV field selection to and from device messages, and names
 * the channel types for display. Encoding and decoding must keep the same member order.
 */
#include "devicelink/settings/logcfg.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

namespace quelt_common_qt
{

QString logChannelTypeString(logChannelType_t type)
{
    switch (type) {
    case logChannelRaw:
        return QStringLiteral("Raw - use for diagnostic logging");
    case logChannelCsv:
        return QStringLiteral("CSV - NMEA, not used for diagnostic logging");
    }
    // Reached by type values with no case above.
    return UnknownString;
}

void logCfg_t::reset()
{
    firstFlag = false;
    code = 0;
    text.clear();
    secondFlag = false;
    value32 = 0;
}

void csvOutputCfg_t::setField(unsigned field, bool enabled)
{
    // The modulo keeps the shift below 32, where it is defined: field 33 selects bit 1, the same
    // as field 1.
    const quint32 bit = 1u << (field % 32);
    fields = enabled ? (fields | bit) : (fields & ~bit);
}

void csvOutputCfg_t::encode(msgEncoder_t &enc) const
{
    enc << fields;
}

void csvOutputCfg_t::decode(msgDecoder_t &dec)
{
    dec >> fields;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const logCfg_t &cfg)
{
    return enc << cfg.firstFlag << static_cast<unsigned char>(cfg.code) << cfg.text << cfg.secondFlag
               << cfg.value32;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, logCfg_t &cfg)
{
    dec >> cfg.firstFlag;
    // The code is an int in memory but a single byte in the message, so it is read through a byte;
    // if that fails, the former code stays.
    unsigned char code = 0;
    if (dec.decodeBlob(&code, 1))
        cfg.code = code;
    return dec >> cfg.text >> cfg.secondFlag >> cfg.value32;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const csvOutputCfg_t &cfg)
{
    cfg.encode(enc);
    return enc;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, csvOutputCfg_t &cfg)
{
    cfg.decode(dec);
    return dec;
}

} // namespace quelt_common_qt
