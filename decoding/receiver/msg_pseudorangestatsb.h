#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"

namespace yorra {

// PSEUDORANGESTATSB: pseudorange residual statistics and the error ellipse,
// in metres; the ellipse orientation in radians.
class msg_pseudorangestatsb_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_pseudorangestatsb_t, bin_msg_t)

public:
    static constexpr unsigned MIN_PAYLOAD_LEN = 56;

    bool is_valid() const;

    double nav_range_rms() const;
    double semi_major_orient() const;
    double stddev_semi_major_error() const;
    double stddev_semi_minor_error() const;
    double stddev_lat_error() const;
    double stddev_lon_error() const;
    double stddev_alt_error() const;
};

} // namespace yorra
