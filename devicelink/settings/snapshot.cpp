/*
 * Encodes and decodes snapshot settings and results for the message link. Each optional part
 * follows a flag that says whether it is there, so the flag has to travel first. Encoder and
 * decoder must test the same condition, or later reads would start at the wrong place.
 */
#include "devicelink/settings/snapshot.h"

#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

namespace quelt_common_qt
{

msgEncoder_t &operator<<(msgEncoder_t &enc, const snapshotSettings_t &settings)
{
    enc << settings.text1 << settings.text2 << settings.includeNetConfig;
    if (settings.includeNetConfig)
        enc << settings.netConfig;
    return enc;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, snapshotSettings_t &settings)
{
    dec >> settings.text1 >> settings.text2 >> settings.includeNetConfig;
    // Without the flag, netConfig keeps whatever it held before the decoding.
    if (settings.includeNetConfig)
        dec >> settings.netConfig;
    return dec;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const snapshotResult_t &result)
{
    enc << result.text << result.ok;
    if (!result.ok)
        enc << result.errorText;
    return enc;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, snapshotResult_t &result)
{
    dec >> result.text >> result.ok;
    if (!result.ok)
        dec >> result.errorText;
    return dec;
}

} // namespace quelt_common_qt
