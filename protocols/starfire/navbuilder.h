#pragma once

#include "protocols/starfire/msgbuilder.h"

namespace starfire
{

// "$PNCTS,NAV," and seven fields separated by ",": elevation mask, height
// mode, fixed height, DOP threshold, differential age limit, navigation rate
// and solution mode. A field not set stays empty; each setter without an
// argument clears its field again.
class msg_nav_builder_t : public nmea_msg_builder_t
{
public:
    enum height_mode_t : unsigned { HEIGHT_AUTO = 0, HEIGHT_2D = 1, HEIGHT_3D = 2 };

    // Radians, written as whole degrees (rounded); a value below -0.5
    // degrees or beyond the unsigned range cannot be written and fails the build.
    void elevation_mask(double radians);
    void elevation_mask();
    void height_mode(height_mode_t mode);
    void height_mode();
    void fixed_height(double height);
    void fixed_height();
    void auto_switch_dop(double dop);
    void auto_switch_dop();
    void diff_age_limit(unsigned seconds);
    void diff_age_limit();
    // "5" for 5 Hz, "1" for 1 Hz.
    void nav_rate_5Hz(bool fast);
    void nav_rate_5Hz();
    // "DUAL" for dual frequency, "C/A" for L1 C/A only.
    void dual_freq(bool dual);
    void dual_freq();

protected:
    void buildBody() override;

private:
    enum field_t : unsigned {
        ELEVATION_MASK,
        HEIGHT_MODE,
        FIXED_HEIGHT,
        AUTO_SWITCH_DOP,
        DIFF_AGE_LIMIT,
        NAV_RATE,
        DUAL_FREQ,
        FIELD_COUNT
    };
    void set(field_t field, bool on) { set_[field] = on; }

    bool set_[FIELD_COUNT] = {};
    double elevation_mask_ = 0.0;
    height_mode_t height_mode_ = HEIGHT_AUTO;
    double fixed_height_ = 0.0;
    double auto_switch_dop_ = 0.0;
    unsigned diff_age_limit_ = 0;
    bool nav_rate_5Hz_ = false;
    bool dual_freq_ = false;
};

} // namespace starfire
