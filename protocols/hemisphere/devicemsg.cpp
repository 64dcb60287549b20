/*
 * Stores the kind, state and extent of one stream unit; the base decode accepts any range as
 * complete, even an empty one, while overriding classes record their own result through setData
 * and setState.
 */
#include "protocols/hemisphere/devicemsg.h"

namespace hemisphere
{

deviceMsg_t::deviceMsg_t() : type_(deviceMsgUnframed) {}

deviceMsg_t::deviceMsg_t(deviceMsgType_t type) : type_(type) {}

deviceMsg_t::~deviceMsg_t() = default;

void deviceMsg_t::decode(const unsigned char *data, unsigned length)
{
    setData(data, length);
    setState(deviceMsgComplete);
}

void deviceMsg_t::setData(const unsigned char *data, unsigned size)
{
    data_ = data;
    size_ = size;
}

void deviceMsg_t::setState(deviceMsgState_t state)
{
    state_ = state;
}

} // namespace hemisphere
