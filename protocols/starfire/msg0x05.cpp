/*
 * Reads GPS week and leap second parameters, each from a single byte and passed on unscaled.
 */
#include "protocols/starfire/msg0x05.h"

namespace starfire
{

unsigned msg_0x05_t::sub_frame() const
{
    return read_u8(SUB_FRAME_OFFSET);
}

unsigned msg_0x05_t::page_number() const
{
    return read_u8(PAGE_NUMBER_OFFSET);
}

// A byte stops at 255, so a present-day GPS week number cannot fit in full.
unsigned msg_0x05_t::week_number() const
{
    return read_u8(WEEK_NUMBER_OFFSET);
}

unsigned msg_0x05_t::leap_seconds() const
{
    return read_u8(LEAP_SECONDS_OFFSET);
}

unsigned msg_0x05_t::wnls_future() const
{
    return read_u8(WNLS_FUTURE_OFFSET);
}

unsigned msg_0x05_t::dnls_future() const
{
    return read_u8(DNLS_FUTURE_OFFSET);
}

unsigned msg_0x05_t::ls_future() const
{
    return read_u8(LS_FUTURE_OFFSET);
}

} // namespace starfire
