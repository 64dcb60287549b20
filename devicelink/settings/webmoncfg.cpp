/*
 * Puts three settings records on the message stream and takes them back field by field. Nothing
 * here writes a tag, count or version, so each operator>> must read in exactly the order its
 * operator<< writes; a field added or moved on one side shifts all that follow it.
 */
#include "devicelink/settings/webmoncfg.h"

#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

namespace quelt_common_qt
{

msgEncoder_t &operator<<(msgEncoder_t &enc, const webmonSiteCfg_t &cfg)
{
    return enc << cfg.value8 << cfg.text1 << cfg.text2 << cfg.value32;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, webmonSiteCfg_t &cfg)
{
    return dec >> cfg.value8 >> cfg.text1 >> cfg.text2 >> cfg.value32;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const webmonServerCfg_t &cfg)
{
    return enc << cfg.value32 << cfg.value16;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, webmonServerCfg_t &cfg)
{
    return dec >> cfg.value32 >> cfg.value16;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const ethernetConfig_t &cfg)
{
    for (quint32 v : cfg.values)
        enc << v;
    return enc;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, ethernetConfig_t &cfg)
{
    // The loop variable must be a reference: with a copy the decoded numbers would never reach
    // cfg.values.
    for (quint32 &v : cfg.values)
        dec >> v;
    return dec;
}

} // namespace quelt_common_qt
