/*
 * Decodes almanac payloads in place. A view checks the payload length once and keeps a pointer
 * just past the constellation byte; if the check fails the pointer stays null. Iterators built
 * from a view then step through its entries, and their getters pick bit fields out of the current
 * entry and scale them. The getters test nothing themselves, so callers check is_valid() on the
 * view and again after each step. Views and iterators point into the message's own buffer, so the
 * message must outlive them.
 */
#include "decoding/receiver/msg_alm1b.h"

#include "decoding/receiver/bytereader.h"

namespace yorra {

YORRA_DEFINE_MESSAGE(msg_alm1b_t, MSG_ID_ALM1B, "ALM1B", true);

namespace {

// A sign-and-magnitude value: the sign bit set means negative.
double signMagnitude(std::uint32_t magnitude, bool negative, double scale)
{
    const double value = magnitude * scale;
    // Magnitude 3 with scale 0.5 and the sign bit set gives -1.5; this is not two's complement, so
    // the sign bit must stay out of the magnitude.
    return negative ? -value : value;
}

bool bit(std::uint32_t word, unsigned n)
{
    return (word >> n) & 1u;
}

// Both ends are inclusive: bits(word, 26, 25) shifts by 25 and masks with 3. The width must stay
// below 32 for the mask's shift to be defined; the widest field here has 21 bits.
std::uint32_t bits(std::uint32_t word, unsigned high, unsigned low)
{
    return (word >> low) & ((1u << (high - low + 1)) - 1u);
}

} // namespace

bool msg_alm1b_t::get_constellation(constel_t &constellation) const
{
    if (bin_len() == 0)
        return false;
    constellation = static_cast<constel_t>(bin_body()[0]);
    return true;
}

msg_alm1b_t::alm_view_t::alm_view_t(const msg_alm1b_t &msg, unsigned minPayloadLen)
{
    // minPayloadLen counts the constellation byte, while offsets into buf_ start after it.
    if (msg.bin_body() && msg.bin_len() >= minPayloadLen)
        buf_ = msg.bin_body() + 1;
}

// GPS

msg_alm1b_t::gps_alm_t::gps_alm_t(const msg_alm1b_t &msg) : alm_view_t(msg, MIN_PAYLOAD_LEN) {}

unsigned short msg_alm1b_t::gps_alm_t::gps_week() const { return read_u16(buf_); }
// Sent in milliseconds, returned in seconds.
double msg_alm1b_t::gps_alm_t::gps_week_sec() const { return read_u32(buf_ + 2) / 1000.0; }
unsigned short msg_alm1b_t::gps_alm_t::alm_ref_week() const { return read_u16(buf_ + 6); }
std::uint32_t msg_alm1b_t::gps_alm_t::alm_ref_week_sec() const { return read_u32(buf_ + 8); }
std::uint8_t msg_alm1b_t::gps_alm_t::source_prn() const { return buf_[12]; }

const unsigned char *msg_alm1b_t::gps_alm_t::sf_t::word(unsigned i) const
{
    if (!page_ || i < 3 || i > 10)
        return nullptr;
    // Word 3 is at offset 0 and word 10 at 21, the last three of the page's 24 bytes.
    return page_ + 3 * (i - 3);
}

void msg_alm1b_t::gps_alm_t::alm_t::take(int index)
{
    index_ = index;
    // Page 31 starts at 13 + 24 * 31 = 757 and ends at 781, well inside the minimum length.
    page_ = buf_ ? buf_ + FIRST_PAGE_OFFSET + PAGE_LEN * static_cast<unsigned>(index) : nullptr;
}

void msg_alm1b_t::gps_alm_t::alm_t::begin()
{
    take(0);
}

void msg_alm1b_t::gps_alm_t::alm_t::next()
{
    // Past the last page, or before begin(), there is no current page, and further calls keep it
    // that way until begin().
    if (page_ && index_ < static_cast<int>(PAGE_COUNT) - 1)
        take(index_ + 1);
    else
        page_ = nullptr;
}

// The top two bits of the byte are not part of the number.
std::uint8_t msg_alm1b_t::gps_alm_t::alm_t::get_sat_id() const { return page_[0] & 0x3F; }
double msg_alm1b_t::gps_alm_t::alm_t::eccentricity() const { return read_be_u16(page_ + 1) * msg_t::POW2N21; }
double msg_alm1b_t::gps_alm_t::alm_t::gps_week_sec() const { return page_[3] * 4096.0; }
// The page holds only the offset from 0.3 semicircles, so the constant is added after scaling to
// radians.
double msg_alm1b_t::gps_alm_t::alm_t::i0() const { return read_be_s16(page_ + 4) * msg_t::PI2N19 + RADIAN_DOT3; }
double msg_alm1b_t::gps_alm_t::alm_t::omega_dot() const { return read_be_s16(page_ + 6) * msg_t::PI2N38; }
std::uint8_t msg_alm1b_t::gps_alm_t::alm_t::health() const { return page_[8]; }
double msg_alm1b_t::gps_alm_t::alm_t::sqrt_a() const { return read_be_u24(page_ + 9) * msg_t::POW2N11; }
double msg_alm1b_t::gps_alm_t::alm_t::omega0() const { return read_be_s24(page_ + 12) * msg_t::PI2N23; }
double msg_alm1b_t::gps_alm_t::alm_t::arg_perigee() const { return read_be_s24(page_ + 15) * msg_t::PI2N23; }
double msg_alm1b_t::gps_alm_t::alm_t::mean_anomaly() const { return read_be_s24(page_ + 18) * msg_t::PI2N23; }

double msg_alm1b_t::gps_alm_t::alm_t::af0() const
{
    // 11 bits: the 8 high ones in byte 21, the 3 low ones in bits 4-2 of byte 23.
    std::int32_t value = (page_[21] << 3) | ((page_[23] >> 2) & 0x07);
    // Bit 10 is the sign of the 11-bit value: 0x7FF becomes 2047 - 2048 = -1.
    if (value & 0x400)
        value -= 0x800;
    return value * msg_t::POW2N20;
}

double msg_alm1b_t::gps_alm_t::alm_t::af1() const
{
    // The 11 bits are byte 22 and the top three bits of byte 23. Reading them as a signed 16-bit
    // value before shifting carries the sign down.
    return (read_be_s16(page_ + 22) >> 5) * msg_t::POW2N38;
}

msg_alm1b_t::gps_alm_t::iono_utc_t::iono_utc_t(const gps_alm_t &alm)
{
    if (alm.is_valid())
        page_ = alm.buf() + IONO_UTC_PAGE_OFFSET;
}

// GLONASS

msg_alm1b_t::glonass_alm_t::glonass_alm_t(const msg_alm1b_t &msg) : alm_view_t(msg, MIN_PAYLOAD_LEN) {}

unsigned msg_alm1b_t::glonass_alm_t::Na() const
{
    // Word bit n of a string's first word is string bit n + 53, so these are string bits 80 to 70.
    return bits(read_u32(buf_), 27, 17);
}

unsigned msg_alm1b_t::glonass_alm_t::N4() const
{
    // In the second word, bit n is string bit n + 21: string bits 36 to 32.
    return bits(read_u32(buf_ + 4), 15, 11);
}

msg_alm1b_t::glonass_alm_t::alm_t::alm_t(const glonass_alm_t &alm) : buf_(alm.buf())
{
    // Loads the first almanac at once, so unlike the GPS iterator this one is usable without
    // begin().
    set_strings();
}

void msg_alm1b_t::glonass_alm_t::alm_t::begin()
{
    index_ = 0;
    set_strings();
}

void msg_alm1b_t::glonass_alm_t::alm_t::next()
{
    // The index stops at 24, where is_valid() turns false; words_ then still holds the last
    // almanac.
    if (index_ < ALMANAC_COUNT) {
        ++index_;
        set_strings();
    }
}

void msg_alm1b_t::glonass_alm_t::alm_t::set_strings()
{
    if (!is_valid())
        return;
    // Two strings of 12 bytes make one almanac. The last starts at 24 + 24 * 23 = 576 and ends at
    // 600, exactly the minimum payload less the constellation byte.
    const unsigned char *almanac = buf_ + FIRST_ALMANAC_OFFSET + 2 * STRING_LEN * index_;
    for (unsigned i = 0; i < 6; ++i)
        words_[i] = read_u32(almanac + 4 * i);
}

bool msg_alm1b_t::glonass_alm_t::alm_t::C() const { return bit(words_[0], 27); }
unsigned msg_alm1b_t::glonass_alm_t::alm_t::M() const { return bits(words_[0], 26, 25); }
unsigned msg_alm1b_t::glonass_alm_t::alm_t::n() const { return bits(words_[0], 24, 20); }

double msg_alm1b_t::glonass_alm_t::alm_t::tau() const
{
    return signMagnitude(bits(words_[0], 18, 10), bit(words_[0], 19), msg_t::POW2N18);
}

double msg_alm1b_t::glonass_alm_t::alm_t::lambda() const
{
    // The 20-bit magnitude straddles two words: 9 high bits end the first, 11 low bits begin the
    // second.
    const std::uint32_t magnitude = (bits(words_[0], 8, 0) << 11) | bits(words_[1], 31, 21);
    return signMagnitude(magnitude, bit(words_[0], 9), msg_t::PI2N20);
}

double msg_alm1b_t::glonass_alm_t::alm_t::delta_i() const
{
    return signMagnitude(bits(words_[1], 19, 3), bit(words_[1], 20), msg_t::PI2N20);
}

double msg_alm1b_t::glonass_alm_t::alm_t::i() const
{
    return delta_i() + GLONASS_MEAN_INCLINATION;
}

double msg_alm1b_t::glonass_alm_t::alm_t::epsilon() const
{
    // Unsigned, 3 + 12 bits; the string's third word carries only 20 bits, hence 19 as its top
    // bit.
    return ((bits(words_[1], 2, 0) << 12) | bits(words_[2], 19, 8)) * msg_t::POW2N20;
}

double msg_alm1b_t::glonass_alm_t::alm_t::omega() const
{
    return signMagnitude(bits(words_[3], 26, 12), bit(words_[3], 27), msg_t::PI2N15);
}

double msg_alm1b_t::glonass_alm_t::alm_t::t_lambda() const
{
    return ((bits(words_[3], 11, 0) << 9) | bits(words_[4], 31, 23)) * msg_t::POW2N5;
}

double msg_alm1b_t::glonass_alm_t::alm_t::delta_T() const
{
    return signMagnitude(bits(words_[4], 21, 1), bit(words_[4], 22), msg_t::POW2N9);
}

double msg_alm1b_t::glonass_alm_t::alm_t::T() const
{
    return delta_T() + GLONASS_MEAN_DRACONIAN;
}

double msg_alm1b_t::glonass_alm_t::alm_t::dot_delta_T() const
{
    // The sign is the lowest bit of the previous word, the magnitude the top of this one.
    return signMagnitude(bits(words_[5], 19, 14), bit(words_[4], 0), msg_t::POW2N14);
}

unsigned msg_alm1b_t::glonass_alm_t::alm_t::H() const { return bits(words_[5], 13, 9); }
bool msg_alm1b_t::glonass_alm_t::alm_t::ln() const { return bit(words_[5], 8); }
// The two flags have opposite senses: C set is good, ln set is bad.
bool msg_alm1b_t::glonass_alm_t::alm_t::healthy() const { return C() && !ln(); }

// SBAS

msg_alm1b_t::sbas_alm_t::sbas_alm_t(const msg_alm1b_t &msg) : alm_view_t(msg, MIN_PAYLOAD_LEN)
{
    // The minimum length of 2 guarantees that the count byte is there.
    if (buf_)
        len_ = msg.bin_len() - 1;
}

msg_alm1b_t::sbas_alm_t::alm_t::alm_t(const sbas_alm_t &alm)
    : buf_(alm.buf()), len_(alm.len()), num_alms_(alm.num_alms())
{
    set_buf();
}

void msg_alm1b_t::sbas_alm_t::alm_t::begin()
{
    count_ = 0;
    set_buf();
}

void msg_alm1b_t::sbas_alm_t::alm_t::next()
{
    if (count_ < num_alms_)
        ++count_;
    set_buf();
}

void msg_alm1b_t::sbas_alm_t::alm_t::set_buf()
{
    // The count byte comes first, so entry 2 starts at 1 + 22 * 2 = 45 and needs a buffer of 67
    // bytes. A count larger than the buffer can hold ends the walk early.
    const unsigned offset = 1 + ENTRY_LEN * count_;
    entry_ = (buf_ && count_ < num_alms_ && offset + ENTRY_LEN <= len_) ? buf_ + offset : nullptr;
}

} // namespace yorra
