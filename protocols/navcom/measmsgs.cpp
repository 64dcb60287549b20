/*
 * Does the decoding that takes more than one read: joining split or 20-bit signed fields,
 * combining code range with carrier phase, and checking an almanac page before handing out a
 * reader. The bit readers turn GPS word and bit numbers into a position in the packed subframe
 * bytes.
 */
#include "protocols/navcom/measmsgs.h"

#include "protocols/navcom/subframebits.h"

namespace nct2000d
{

std::int32_t msg_0xB0_t::phase(unsigned offset) const
{
    // The low 4 bits hold the slip counter and are dropped. Raw 0xFFFFF becomes -1 below.
    std::int32_t value = static_cast<std::int32_t>((u24(offset) >> 4) & 0xFFFFFu);
    if (value & 0x80000)
        value -= 0x100000;
    return value;
}

double msg_0xB0_t::sat_l1_carrier_phase_cycle(unsigned i) const
{
    return phase(base(i) + 6) / 256.0 + pseudorange(i) * 0.0625;
}

double msg_0xB0_t::sat_l2_carrier_phase_cycle(unsigned i) const
{
    const double l1Cycles = s16(base(i) + 11) / 16.0 + pseudorange(i) * 0.0625;
    // The sum is in L1 cycles; 120/154 is the L2 to L1 frequency ratio, applied before the L2
    // phase is added.
    return l1Cycles * 120.0 / 154.0 + phase(base(i) + 13) / 256.0;
}

const unsigned char *msg_0x81_t::word(unsigned sf, unsigned w) const
{
    if (sf < 1 || sf > 3 || w < 3 || w > 10)
        return nullptr;
    // Subframe 1, word 3 gives byte 15, the same start as subframe(0).
    return block(3 * (w + 8 * sf - 6), 3);
}

std::uint32_t msg_0x81_t::bits(unsigned sf, unsigned word, unsigned firstBit, unsigned width) const
{
    return subframe_bits(subframe(sf - 1), subframe_position(word, firstBit), width);
}

std::int32_t msg_0x81_t::sbits(unsigned sf, unsigned word, unsigned firstBit, unsigned width) const
{
    return subframe_signed_bits(subframe(sf - 1), subframe_position(word, firstBit), width);
}

double msg_0x81_t::sub1_ura() const
{
    static const double ura_metres[16] = {2.0,  2.8,   4.0,   5.7,   8.0,    11.3,   16.0,   32.0,
                                          64.0, 128.0, 256.0, 512.0, 1024.0, 2048.0, 4096.0, 0.0};
    return ura_metres[sub1_ura_index() & 0x0F];
}

std::uint32_t msg_0x44_t::alm_t::bits(unsigned word, unsigned firstBit, unsigned width) const
{
    return subframe_bits(m_data, subframe_position(word, firstBit), width);
}

std::int32_t msg_0x44_t::alm_t::sbits(unsigned word, unsigned firstBit, unsigned width) const
{
    return subframe_signed_bits(m_data, subframe_position(word, firstBit), width);
}

double msg_0x44_t::alm_t::af0() const
{
    // Eight MSBs at the start of word 10, three LSBs after af1.
    std::int32_t raw = static_cast<std::int32_t>(bits(10, 1, 8) << 3 | bits(10, 20, 3));
    // The joined value has 11 bits, so 0x7FF must become -1.
    if (raw & 0x400)
        raw -= 0x800;
    return raw * POW2N20;
}

std::unique_ptr<msg_0x44_t::alm_t> msg_0x44_t::get_alm() const
{
    const unsigned page = data_page();
    const bool carriesAlmanac = data_is_subframe5() ? (page >= 1 && page <= 24) : (page >= 2 && page <= 10);
    const unsigned char *data = data_msg();
    if (!carriesAlmanac || data == nullptr)
        return nullptr;
    return std::make_unique<alm_t>(data);
}

unsigned msg_0x8D_t::rtcm_msg_len() const
{
    const unsigned length = valid() ? msg_len() : 0;
    // Avoids unsigned wrap-around: a length of 13 gives 0, 50 gives 36.
    return length >= 14 ? length - 14 : 0;
}

} // namespace nct2000d
