/*
 * Decodes a PVT1B payload: a fixed part of 50 bytes, then one 8-byte entry per bit set in the
 * constellation mask, then an optional status byte. The fixed getters scale raw integers on each
 * call and depend on the caller having tested is_valid(). The code for the variable part,
 * get_add_nav_status() and the iterator, checks lengths itself and derives its offsets from the
 * mask in byte 49.
 */
#include "decoding/receiver/msg_pvt1b.h"

#include "decoding/receiver/bytereader.h"

#include <bitset>

namespace yorra {

YORRA_DEFINE_MESSAGE(msg_pvt1b_t, MSG_ID_PVT1B, "PVT1B", true);

const double msg_pvt1b_t::LAT_LON_SCALE = msg_t::POW2N15 / 3600;

namespace {
// Highest constellation bit of the mask that carries an entry.
constexpr unsigned LAST_CONSTEL_BIT = 0x10;
} // namespace

bool msg_pvt1b_t::is_valid() const
{
    return bin_len() >= MIN_PAYLOAD_LEN;
}

std::uint8_t msg_pvt1b_t::nav_status() const { return bin_body()[0]; }
bool msg_pvt1b_t::is_nav_valid() const { return nav_status() & 0x01; }
bool msg_pvt1b_t::is_set_applied() const { return nav_status() & 0x02; }
bool msg_pvt1b_t::is_nav_3d() const { return nav_status() & 0x04; }
bool msg_pvt1b_t::is_dual_freq() const { return nav_status() & 0x08; }
bool msg_pvt1b_t::is_datum_non_default() const { return nav_status() & 0x10; }
bool msg_pvt1b_t::is_datum_itrf() const { return nav_status() & 0x20; }
bool msg_pvt1b_t::is_geoid_geoid99() const { return nav_status() & 0x40; }
bool msg_pvt1b_t::is_geoid_ggm02() const { return nav_status() & 0x80; }

double msg_pvt1b_t::angle36(unsigned offset, unsigned lowNibble) const
{
    // Widening to 64 bits before the multiplication leaves room for the four extra bits. The
    // nibble is added unsigned even to a negative high part: -1 with nibble 15 gives -16 + 15 =
    // -1.
    const std::int64_t count =
        static_cast<std::int64_t>(read_s32(bin_body() + offset)) * 16 + lowNibble;
    return static_cast<double>(count) * LAT_LON_SCALE * msg_t::D2R;
}

// Byte 9 is shared by both angles: the high nibble extends latitude, the low one longitude. A byte
// of 0xA3 gives 10 and 3.
double msg_pvt1b_t::latitude() const { return angle36(1, bin_body()[9] >> 4); }
double msg_pvt1b_t::longitude() const { return angle36(5, bin_body()[9] & 0x0F); }

double msg_pvt1b_t::ellipsoidal_height() const
{
    return read_s32(bin_body() + 10) * ELL_HEIGHT_SCALE;
}

double msg_pvt1b_t::geoid_separation() const
{
    return decode_s24(bin_body() + 14) * GEOID_SEP_SCALE;
}

double msg_pvt1b_t::lat_stddev() const { return read_u16(bin_body() + 17) * POS_STDDEV_SCALE; }
double msg_pvt1b_t::lon_stddev() const { return read_u16(bin_body() + 19) * POS_STDDEV_SCALE; }
double msg_pvt1b_t::height_stddev() const { return read_u16(bin_body() + 21) * POS_STDDEV_SCALE; }
double msg_pvt1b_t::pdop_north() const { return bin_body()[23] * PDOP_SCALE; }
double msg_pvt1b_t::pdop_east() const { return bin_body()[24] * PDOP_SCALE; }
double msg_pvt1b_t::pdop_up() const { return bin_body()[25] * PDOP_SCALE; }
double msg_pvt1b_t::velocity_north() const { return decode_s24(bin_body() + 26) * VELOCITY_SCALE; }
double msg_pvt1b_t::velocity_east() const { return decode_s24(bin_body() + 29) * VELOCITY_SCALE; }
// This field ends at byte 34 and the next getter reads byte 36; no getter uses byte 35.
double msg_pvt1b_t::velocity_up() const { return decode_s24(bin_body() + 32) * VELOCITY_SCALE; }

nav_mode_t msg_pvt1b_t::nav_mode() const
{
    return static_cast<nav_mode_t>(bin_body()[36] >> 4);
}

nav_source_t msg_pvt1b_t::nav_source() const
{
    return static_cast<nav_source_t>(bin_body()[36] & 0x0F);
}

double msg_pvt1b_t::max_corr_age() const { return read_u16(bin_body() + 37) * MAX_CORR_AGE_SCALE; }
unsigned short msg_pvt1b_t::dgps_station_id() const { return read_u16(bin_body() + 39); }
double msg_pvt1b_t::figure_of_merit() const { return bin_body()[41] * FOM_SCALE; }

failure_code_t msg_pvt1b_t::failure_code() const
{
    return static_cast<failure_code_t>(bin_body()[42]);
}

double msg_pvt1b_t::set_delta_north() const { return read_s16(bin_body() + 43) * SET_DELTA_SCALE; }
double msg_pvt1b_t::set_delta_east() const { return read_s16(bin_body() + 45) * SET_DELTA_SCALE; }
double msg_pvt1b_t::set_delta_up() const { return read_s16(bin_body() + 47) * SET_DELTA_SCALE; }

std::uint8_t msg_pvt1b_t::constel_mask() const { return bin_body()[49]; }

unsigned msg_pvt1b_t::constel_use_count() const
{
    return static_cast<unsigned>(std::bitset<8>(constel_mask()).count());
}

bool msg_pvt1b_t::get_add_nav_status(std::uint8_t &status) const
{
    if (!is_valid())
        return false;
    // The position depends on the mask: 0x05 has two bits set, so the status lies at 50 + 2 * 8 =
    // 66 and the payload needs at least 67 bytes.
    const unsigned offset = MIN_PAYLOAD_LEN + SAT_USE_ENTRY_LEN * constel_use_count();
    if (bin_len() <= offset)
        return false;
    status = bin_body()[offset];
    return true;
}

std::int32_t msg_pvt1b_t::decode_s24(const unsigned char *p)
{
    return read_s24(p);
}

// The iterator holds its own message object, and entry_ points into that object's body. Until
// start() is called entry_ is null, so is_valid() is false and next() does nothing.
msg_pvt1b_t::sat_use_iter_t::sat_use_iter_t(const msg_pvt1b_t &msg) : msg_(msg) {}

std::uint32_t msg_pvt1b_t::sat_use_iter_t::pos_sats() const { return read_u32(entry_); }
std::uint32_t msg_pvt1b_t::sat_use_iter_t::vel_sats() const { return read_u32(entry_ + 4); }

void msg_pvt1b_t::sat_use_iter_t::find_valid()
{
    // Clearing the entry first makes every early return below end the walk.
    invalidate();
    if (!msg_.is_valid())
        return;
    const std::uint8_t mask = msg_.constel_mask();
    // With mask 0x05, start() stops at bit 0x01; next() shifts to 0x02, which is clear, and goes
    // on to 0x04.
    while (bit_ <= LAST_CONSTEL_BIT && !(mask & bit_))
        bit_ <<= 1;
    if (bit_ > LAST_CONSTEL_BIT)
        return;
    // The index counts entries, not bit positions, because clear bits have no entry. Bit 0x04 of
    // mask 0x05 therefore has index 1 and offset 58.
    ++index_;
    const unsigned offset = MIN_PAYLOAD_LEN + SAT_USE_ENTRY_LEN * static_cast<unsigned>(index_);
    // An entry cut off by the payload end leaves entry_ null, so a partial entry is not read.
    if (offset + SAT_USE_ENTRY_LEN <= msg_.bin_len())
        entry_ = msg_.bin_body() + offset;
}

} // namespace yorra
