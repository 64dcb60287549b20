/*
 * Holds the longer readers of the status messages: self-test bit groups, a data rate table and the
 * bounds checks for satellite blocks.
 */
#include "protocols/navcom/statusmsgs.h"

namespace nct2000d
{

unsigned msg_0x80_t::group(unsigned channel) const
{
    if (channel >= 20)
        return 0;
    // Each word packs ten groups of three bits: channel 13 uses the word at byte 10, shifted right
    // by 9.
    const std::uint32_t word = channel < 10 ? u32(6) : u32(10);
    return (word >> (3 * (channel % 10))) & 7u;
}

unsigned msg_0x30_t::data_rate() const
{
    switch (u8(11)) {
    case 2:
        return 5;
    case 3:
        return 10;
    case 4:
        return 25;
    case 5:
        return 50;
    default:
        return 0;
    }
}

bool msg_0xDB_t::get_sat(unsigned i, sat_t &reader) const
{
    if (i >= num_sats())
        return false;
    const unsigned char *data = block(8 + 6 * i, 6);
    if (data == nullptr)
        return false;
    reader.data = data;
    return true;
}

bool msg_0xDB_t::check_length(const unsigned char *frame, unsigned length)
{
    return length >= 6 && length >= 6u * frame[6] + 6u;
}

} // namespace nct2000d
