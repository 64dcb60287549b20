/*
 * Holds the view code that needs more than a single bounded read: joining split coordinates,
 * testing satellite masks and locating blocks whose position depends on earlier counts.
 */
#include "protocols/navcom/navmsgs.h"

namespace nct2000d
{

std::int32_t msg_0xB1_t::decode_s24(const unsigned char *p)
{
    if (p == nullptr)
        return 0;
    // Only the top byte is signed: FF FF FF gives 255 + 65280 - 65536 = -1. The caller must
    // provide three readable bytes.
    return p[0] + 256 * p[1] + 65536 * static_cast<signed char>(p[2]);
}

bool msg_0xB1_t::prn_bit(unsigned offset, unsigned prn) const
{
    // PRN 1 is bit 0; a PRN outside 1 to 32 would shift by more than the word holds.
    if (prn < 1 || prn > 32)
        return false;
    return (u32(offset) >> (prn - 1)) & 1u;
}

bool msg_0xB1_t::extension(unsigned offset, unsigned width) const
{
    // The field must end before the checksum.
    return msg_len() >= 82 && size() >= 2 && offset + width <= size() - 2;
}

double msg_0xB1_t::coordinate(unsigned highOffset, unsigned lowNibble) const
{
    // The nibble extends the value downwards even when it is negative: high -1 with nibble 15
    // gives -16 + 15 = -1.
    const std::int64_t raw = static_cast<std::int64_t>(s32(highOffset)) * 16 + lowNibble;
    return static_cast<double>(raw) * LAT_LON_SCALE * D2R;
}

const unsigned char *msg_0x9D_t::nth_block(unsigned first, unsigned count, unsigned size, unsigned i) const
{
    if (i >= count)
        return nullptr;
    return block(first + size * i, size);
}

bool msg_0x9D_t::get_gbs_block(unsigned i, gbs_t &reader) const
{
    reader.data = nth_block(28, gbs_block_count(), GBS_BLOCK_SIZE, i);
    return reader.data != nullptr;
}

bool msg_0x9D_t::get_mde_block(unsigned i, mde_t &reader) const
{
    reader.data = nth_block(mde_count_offset() + 1, mde_block_count(), MDE_BLOCK_SIZE, i);
    return reader.data != nullptr;
}

bool msg_0x9D_t::get_slownav_block(unsigned i, slownav_t &reader) const
{
    reader.data = nth_block(slownav_count_offset() + 1, slownav_block_count(), SLOWNAV_BLOCK_SIZE, i);
    return reader.data != nullptr;
}

unsigned char msg_0x86_t::sat_hw_channel_type(unsigned i) const
{
    const unsigned channel = sat_hw_channel(i);
    // Channels 0-15 give 0, 16-31 give 1, 32-47 give 2 and the rest 3.
    return channel < 48 ? static_cast<unsigned char>(channel / 16) : 3;
}

double ecef_coordinate(std::int32_t high, unsigned low, double scale)
{
    const std::int64_t raw = static_cast<std::int64_t>(high) * 4 + low;
    return static_cast<double>(raw) * scale;
}

} // namespace nct2000d
