/*
 * Writes each request's body and returns the id for its frame.
 */
#include "protocols/starfire/requestbuilders.h"

namespace starfire
{

unsigned msg_0xFF_builder_t::buildBody()
{
    encode(&request_msg_, 1);
    return MSG_ID;
}

unsigned msg_eph_builder_t::buildBody()
{
    return MSG_ID;
}

} // namespace starfire
