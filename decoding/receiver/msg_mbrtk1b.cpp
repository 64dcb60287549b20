/*
 * Decodes the fixed fields of an MBRTK1B payload straight from the message bytes, at packed
 * offsets with no padding between them. Each getter reads the body anew through the bytereader
 * helpers, so nothing is cached. No getter checks the length; a caller tests is_valid() first.
 */
#include "decoding/receiver/msg_mbrtk1b.h"

#include "decoding/receiver/bytereader.h"

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_mbrtk1b_t, MSG_ID_MBRTK1B, "MBRTK1B", true);

std::uint32_t msg_mbrtk1b_t::tow() const
{
    return read_u32(bin_body());
}
std::uint16_t msg_mbrtk1b_t::station_id() const
{
    return read_u16(bin_body() + 4);
}
std::uint8_t msg_mbrtk1b_t::status() const
{
    return bin_body()[6];
}
float msg_mbrtk1b_t::heading() const
{
    // Heading starts at the odd offset 7, right behind the one-byte status, so the value is taken
    // from bytes rather than through a float pointer.
    return read_f32(bin_body() + 7);
}
float msg_mbrtk1b_t::heading_rms() const
{
    return read_f32(bin_body() + 11);
}
float msg_mbrtk1b_t::baseline_north() const
{
    return read_f32(bin_body() + 15);
}
float msg_mbrtk1b_t::baseline_east() const
{
    return read_f32(bin_body() + 19);
}
float msg_mbrtk1b_t::baseline_up() const
{
    return read_f32(bin_body() + 23);
}
std::uint16_t msg_mbrtk1b_t::baseline_rms_north() const
{
    return read_u16(bin_body() + 27);
}
std::uint16_t msg_mbrtk1b_t::baseline_rms_east() const
{
    return read_u16(bin_body() + 29);
}
std::uint16_t msg_mbrtk1b_t::baseline_rms_up() const
{
    return read_u16(bin_body() + 31);
}
float msg_mbrtk1b_t::baseline_vel_north() const
{
    return read_f32(bin_body() + 33);
}
float msg_mbrtk1b_t::baseline_vel_east() const
{
    return read_f32(bin_body() + 37);
}
float msg_mbrtk1b_t::baseline_vel_up() const
{
    return read_f32(bin_body() + 41);
}
std::uint16_t msg_mbrtk1b_t::rtk_latency() const
{
    return read_u16(bin_body() + 45);
}
std::uint16_t msg_mbrtk1b_t::base_delta_pos_latency() const
{
    // Bytes 47 and 48 are the last ones read, which gives MIN_PAYLOAD_LEN its value of 49.
    return read_u16(bin_body() + 47);
}

} // namespace yorra
