/*
 * Writes and reads four device records as message fields. Each pair of operators must use the same
 * member order, since the reader goes by position alone. Two of the records vary in length: a
 * leading byte tells the reader which members follow.
 */
#include "devicelink/settings/datarecords.h"

#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

namespace quelt_common_qt
{

msgEncoder_t &operator<<(msgEncoder_t &enc, const pseudorangeStats_t &stats)
{
    // Seven statistics fit the one-byte mask. With only rangeRms and heightSigma valid it is 0x41,
    // and two floats follow.
    unsigned char mask = 0;
    for (int i = 0; i < pseudorangeStats_t::StatCount; ++i)
        if (stats.valid[i])
            mask |= 1u << i;
    enc << mask;
    for (int i = 0; i < pseudorangeStats_t::StatCount; ++i)
        if (stats.valid[i])
            enc << stats.values[i];
    return enc;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, pseudorangeStats_t &stats)
{
    unsigned char mask = 0;
    // Without a mask nothing can be placed, so stats stays untouched.
    if (!dec.decodeBlob(&mask, 1))
        return dec;
    for (int i = 0; i < pseudorangeStats_t::StatCount; ++i) {
        // A statistic absent from the mask is marked invalid but keeps its earlier number, so
        // check valid before using values.
        stats.valid[i] = mask & (1u << i);
        if (stats.valid[i])
            dec >> stats.values[i];
    }
    return dec;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const mbrtkBaseline_t &baseline)
{
    return enc << baseline.values[0] << baseline.values[1] << baseline.values[2];
}

msgDecoder_t &operator>>(msgDecoder_t &dec, mbrtkBaseline_t &baseline)
{
    return dec >> baseline.values[0] >> baseline.values[1] >> baseline.values[2];
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const positionTargetStatus_t &status)
{
    return enc << status.statusCode << status.errorCode;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, positionTargetStatus_t &status)
{
    return dec >> status.statusCode >> status.errorCode;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const datumInfo_t &info)
{
    enc << info.flags;
    // The flags go first because they decide what follows: flags 0x05 sends type and then param1.
    if (info.flags & datumInfo_t::hasType)
        enc << info.type;
    if (info.flags & datumInfo_t::hasName)
        enc << info.name;
    if (info.flags & datumInfo_t::hasParam1)
        enc << info.param1;
    if (info.flags & datumInfo_t::hasParam2)
        enc << info.param2;
    if (info.flags & datumInfo_t::hasParam3)
        enc << info.param3;
    if (info.flags & datumInfo_t::hasKind)
        enc << info.kind;
    return enc;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, datumInfo_t &info)
{
    dec >> info.flags;
    // These checks must mirror the encoder's order; one skipped or swapped would shift the members
    // after it.
    if (info.flags & datumInfo_t::hasType)
        dec >> info.type;
    if (info.flags & datumInfo_t::hasName)
        dec >> info.name;
    if (info.flags & datumInfo_t::hasParam1)
        dec >> info.param1;
    if (info.flags & datumInfo_t::hasParam2)
        dec >> info.param2;
    if (info.flags & datumInfo_t::hasParam3)
        dec >> info.param3;
    if (info.flags & datumInfo_t::hasKind)
        dec >> info.kind;
    return dec;
}

} // namespace quelt_common_qt
