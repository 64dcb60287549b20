/*
 * Recognises one fixed-size record at the start of a byte range; every exit sets the unit's bytes
 * and its state together.
 */
#include "protocols/hemisphere/devicetssmsg.h"

namespace hemisphere
{

deviceTssMsg_t::deviceTssMsg_t() : deviceMsg_t(deviceMsgTss) {}

deviceTssMsg_t::~deviceTssMsg_t() = default;

void deviceTssMsg_t::decode(const unsigned char *data, unsigned length)
{
    auto finish = [&](deviceMsgState_t state, unsigned size) {
        setData(data, size);
        setState(state);
    };
    if (length == 0)
        return finish(deviceMsgIncomplete, 0);
    if (data[0] != ':')
        return finish(deviceMsgInvalid, 1);
    // Must precede the tests of bytes 25 and 26, which a shorter range does not have.
    if (length < recordSize)
        return finish(deviceMsgIncomplete, length);
    if (data[25] != '\r')
        return finish(deviceMsgInvalid, 25);
    if (data[26] != '\n')
        return finish(deviceMsgInvalid, 26);
    finish(deviceMsgComplete, recordSize);
}

} // namespace hemisphere
