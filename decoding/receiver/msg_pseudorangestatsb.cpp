/*
 * Decodes a PSEUDORANGESTATSB payload, which is a run of seven consecutive doubles, so each
 * getter's offset is a multiple of 8. The getters read without a length check and rely on
 * is_valid(); the orientation alone is converted, the rest are returned as stored.
 */
#include "decoding/receiver/msg_pseudorangestatsb.h"

#include "decoding/receiver/bytereader.h"

namespace yorra {

YORRA_DEFINE_MESSAGE(msg_pseudorangestatsb_t, MSG_ID_PSEUDORANGESTATSB, "PSEUDORANGESTATSB", true);

bool msg_pseudorangestatsb_t::is_valid() const
{
    return bin_len() >= MIN_PAYLOAD_LEN;
}

double msg_pseudorangestatsb_t::nav_range_rms() const { return read_f64(bin_body()); }

double msg_pseudorangestatsb_t::semi_major_orient() const
{
    // Sent in degrees.
    return read_f64(bin_body() + 8) * msg_t::D2R;
}

double msg_pseudorangestatsb_t::stddev_semi_major_error() const { return read_f64(bin_body() + 16); }
double msg_pseudorangestatsb_t::stddev_semi_minor_error() const { return read_f64(bin_body() + 24); }
double msg_pseudorangestatsb_t::stddev_lat_error() const { return read_f64(bin_body() + 32); }
double msg_pseudorangestatsb_t::stddev_lon_error() const { return read_f64(bin_body() + 40); }
// The last double covers bytes 48 to 55, hence the minimum length of 56.
double msg_pseudorangestatsb_t::stddev_alt_error() const { return read_f64(bin_body() + 48); }

} // namespace yorra
