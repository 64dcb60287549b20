/*
 * Composes the navigation settings command from whichever fields the caller has set. A setter
 * stores its value and raises the field's flag in set_; its overload without an argument lowers
 * only the flag. The inherited build() calls buildBody(), which consults the flags, and then adds
 * the checksum and line end.
 */
#include "protocols/starfire/navbuilder.h"

#include "base/common/angleunits.h"

#include <climits>

namespace starfire
{

void msg_nav_builder_t::elevation_mask(double radians)
{
    // Kept in radians; rounding and the range check wait until buildBody(), so a bad value shows
    // up only as a failed build.
    elevation_mask_ = radians;
    set(ELEVATION_MASK, true);
}

void msg_nav_builder_t::elevation_mask()
{
    set(ELEVATION_MASK, false);
}

void msg_nav_builder_t::height_mode(height_mode_t mode)
{
    height_mode_ = mode;
    set(HEIGHT_MODE, true);
}

void msg_nav_builder_t::height_mode()
{
    set(HEIGHT_MODE, false);
}

void msg_nav_builder_t::fixed_height(double height)
{
    fixed_height_ = height;
    set(FIXED_HEIGHT, true);
}

void msg_nav_builder_t::fixed_height()
{
    set(FIXED_HEIGHT, false);
}

void msg_nav_builder_t::auto_switch_dop(double dop)
{
    auto_switch_dop_ = dop;
    set(AUTO_SWITCH_DOP, true);
}

void msg_nav_builder_t::auto_switch_dop()
{
    set(AUTO_SWITCH_DOP, false);
}

void msg_nav_builder_t::diff_age_limit(unsigned seconds)
{
    diff_age_limit_ = seconds;
    set(DIFF_AGE_LIMIT, true);
}

void msg_nav_builder_t::diff_age_limit()
{
    set(DIFF_AGE_LIMIT, false);
}

void msg_nav_builder_t::nav_rate_5Hz(bool fast)
{
    nav_rate_5Hz_ = fast;
    set(NAV_RATE, true);
}

void msg_nav_builder_t::nav_rate_5Hz()
{
    set(NAV_RATE, false);
}

void msg_nav_builder_t::dual_freq(bool dual)
{
    dual_freq_ = dual;
    set(DUAL_FREQ, true);
}

void msg_nav_builder_t::dual_freq()
{
    set(DUAL_FREQ, false);
}

void msg_nav_builder_t::buildBody()
{
    // The separators are written whether or not a field is set, because position alone identifies
    // a field. With only the 5 Hz rate set the text is "$PNCTS,NAV,,,,,,5,".
    encode("$PNCTS,NAV");
    encode(",");
    if (set_[ELEVATION_MASK]) {
        // Adding 0.5 makes the truncating conversion round: 10.6 degrees becomes 11.1 and is
        // written as 11, while -0.3 becomes 0.2 and is written as 0.
        const double degrees = elevation_mask_ * zorvcommon::DegreesPerRadian + 0.5;
        // Converting a negative, NaN or too large value to unsigned is undefined.
        if (degrees >= 0.0 && degrees < double(UINT_MAX) + 1.0)
            encode_unsigned(static_cast<unsigned>(degrees));
        else
            fail();
    }
    encode(",");
    if (set_[HEIGHT_MODE]) {
        // Indexed by height_mode_t, so the order must follow the enumerator values.
        static const char *const modes[] = {"AUTO", "2D", "3D"};
        encode_choice(height_mode_, modes, 3);
    }
    encode(",");
    if (set_[FIXED_HEIGHT])
        encode_fixed(fixed_height_, 2);
    encode(",");
    if (set_[AUTO_SWITCH_DOP])
        encode_fixed(auto_switch_dop_, 1);
    encode(",");
    if (set_[DIFF_AGE_LIMIT])
        encode_unsigned(diff_age_limit_);
    encode(",");
    if (set_[NAV_RATE])
        encode(nav_rate_5Hz_ ? "5" : "1");
    encode(",");
    if (set_[DUAL_FREQ])
        encode(dual_freq_ ? "DUAL" : "C/A");
}

} // namespace starfire
