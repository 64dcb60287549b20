/*
 * Builds the contents of the navigation commands, such as the time pulse, datum, dynamics, limits
 * and correction sources. Setters record a value and, where it is optional, that it is set: by a
 * mark, a flag or a text that is not empty. When build_contents() runs, it turns that state into a
 * bit pattern and an ordered list of values for the write methods of the base class. DATUM and
 * DYNAMICS switch between a single keyword and a full list, and NAVMEASUSE repeats a pair for each
 * entry.
 */
#include "decoding/receiver/commandbuilders_navigation.h"

#include "decoding/receiver/textmessages_navigation.h"

namespace yorra
{

// 1PPS

build_1pps_t::build_1pps_t(msg_builder_client_t *client) : build_marked_fields_t(MSG_ID_1PPS, client) {}

void build_1pps_t::build_contents()
{
    // The whole list is built each time, unset fields included, and the marks tell which of them
    // count. Setting the width and the interval gives 2 + 4 = 6.
    write_positional(marks(), {value_t::choice(positive_, msg_1pps_t::pol_positive, msg_1pps_t::pol_negative),
                               width_, interval_, delayMs_, delayNs_});
}

// 2DNAVMODE

build_2dnavmode_t::build_2dnavmode_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_2DNAVMODE, false, client)
{
}

void build_2dnavmode_t::build_contents()
{
    // The height has a flag of its own because 0 is a height that can be sent. A mode alone gives
    // 1, and a mode with a height gives 3.
    write_trailing((mode_.empty() ? 0u : 1u) | (heightSet_ ? 2u : 0u), {mode_, height_});
}

// DATUM

build_datum_t::build_datum_t(msg_builder_client_t *client) : msg_builder_t(MSG_ID_DATUM, false, client)
{
    set_query();
}

void build_datum_t::set_datum(const std::string &datum)
{
    datum_ = datum;
    // Only an exact match selects the long form. The numbers are left alone, so they may be set
    // before or after the datum.
    user_ = datum == msg_datum_t::datum_user;
}

void build_datum_t::set_ellipsoid(double semiMajorAxis, int code, double flattening)
{
    semiMajorAxis_ = semiMajorAxis;
    ellipsoidCode_ = code;
    flattening_ = flattening;
}

// Taking the array by reference fixes its size at three, so an array of another length does not
// compile.
void build_datum_t::setTriple(double (&triple)[3], double x, double y, double z)
{
    triple[0] = x;
    triple[1] = y;
    triple[2] = z;
}

void build_datum_t::set_query()
{
    // The numbers have no marks, so they must return to zero here; otherwise a later user datum
    // would send those of an earlier one.
    datum_.clear();
    user_ = false;
    set_ellipsoid(0, 0, 0);
    setTriple(translation_, 0, 0, 0);
    setTriple(rotation_, 0, 0, 0);
    translationScale_ = 0;
    setTriple(translationRate_, 0, 0, 0);
    setTriple(rotationRate_, 0, 0, 0);
    rotationRateScale_ = 0;
}

// The mask 0x3FFFF has 18 bits, one for each value: the name, 3 for the ellipsoid, 4 triples and 2
// scales, 1 + 3 + 12 + 2. A value added to the list needs one more bit.
void build_datum_t::build_contents()
{
    if (!user_) {
        write_single(!datum_.empty(), datum_);
        return;
    }
    // The order of the receiver's DATUM reply, the datum name first.
    write_positions(0x3FFFFu,
                    {datum_, semiMajorAxis_, ellipsoidCode_, flattening_, translation_[0], translation_[1],
                     translation_[2], rotation_[0], rotation_[1], rotation_[2], translationScale_,
                     translationRate_[0], translationRate_[1], translationRate_[2], rotationRate_[0],
                     rotationRate_[1], rotationRate_[2], rotationRateScale_});
}

// DYNAMICS

build_dynamics_t::build_dynamics_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_DYNAMICS, false, client)
{
}

void build_dynamics_t::set_overall(const std::string &mode)
{
    mode_ = mode;
    // Only set_user() turns the flag on, so even the user keyword passed to this setter is written
    // alone, without the three settings.
    user_ = false;
}

void build_dynamics_t::set_user(const std::string &rtgMode, const std::string &rtkMode,
                                bool velocitySmoothing)
{
    mode_ = msg_dynamics_t::mode_user;
    user_ = true;
    rtgMode_ = rtgMode;
    rtkMode_ = rtkMode;
    velocitySmoothing_ = velocitySmoothing;
}

void build_dynamics_t::set_query()
{
    mode_.clear();
    user_ = false;
    rtgMode_.clear();
    rtkMode_.clear();
    velocitySmoothing_ = false;
}

void build_dynamics_t::build_contents()
{
    // All four bits are set, so smoothing that is off is written as a value and not left out.
    if (user_)
        write_positions(0xFu, {mode_, rtgMode_, rtkMode_, velocitySmoothing_});
    else
        write_single(!mode_.empty(), mode_);
}

build_enable_geofence_t::build_enable_geofence_t(msg_builder_client_t *client)
    : build_single_switch_t(MSG_ID_ENABLEGEOFENCE, client)
{
}

build_enable_rtcm23_t::build_enable_rtcm23_t(msg_builder_client_t *client)
    : build_single_switch_t(MSG_ID_ENABLERTCM2_3, client)
{
}

// GEOIDALMODEL

build_geoidal_model_t::build_geoidal_model_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_GEOIDALMODEL, client)
{
}

void build_geoidal_model_t::build_contents()
{
    // The marks are tested and not the texts, so a model set to an empty text still counts as set.
    write_trailing(marks(), {model_, operation_});
}

// INCLINECONSTR

build_incline_constr_t::build_incline_constr_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_INCLINECONSTR, client)
{
}

void build_incline_constr_t::build_contents()
{
    write_positional(marks(), {state_, angle_});
}

#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
build_leap_second_t::build_leap_second_t(msg_builder_client_t *client)
    : build_no_contents_t(MSG_ID_LEAPSECONDS, client)
{
}
#endif

build_nav_elev_mask_t::build_nav_elev_mask_t(msg_builder_client_t *client)
    : build_single_real_t(MSG_ID_NAVELEVMASK, client)
{
}

// NAVMEASUSE

build_nav_meas_use_t::build_nav_meas_use_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_NAVMEASUSE, false, client)
{
}

void build_nav_meas_use_t::build_contents()
{
    // Separators go between pairs, so the first entry writes none. An empty list writes nothing,
    // which is the query form.
    bool first = true;
    for (const entry_t &entry : entries_) {
        if (!first)
            write_separator();
        // Both bits are constant, so an unused measurement is written with its state. Two entries
        // give four fields in a row.
        write_positions(3u, {entry.measurement, entry.used});
        first = false;
    }
}

build_pdop_limit_t::build_pdop_limit_t(msg_builder_client_t *client)
    : build_single_real_t(MSG_ID_PDOPLIMIT, client)
{
}

// PRDGPSMODE

build_pr_dgps_mode_t::build_pr_dgps_mode_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_PRDGPSMODE, client)
{
}

void build_pr_dgps_mode_t::build_contents()
{
    // The source means something only with the state before it.
    const std::uint32_t shown = (marks() & 1u) ? marks() : 0u;
    // The name takes position 0, so the marks move up by one. With the name, state and source all
    // set, shown is 3, shifted it is 6, and the mask is 1 + 6 = 7. A source without a state makes
    // shown 0, and the name goes out alone.
    write_trailing((name_.empty() ? 0u : 1u) | (shown << 1), {name_, enabled_, sfSource_});
}

// PRDGPSTIMEOUT

build_pr_dgps_timeout_t::build_pr_dgps_timeout_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_PRDGPSTIMEOUT, false, client)
{
}

void build_pr_dgps_timeout_t::build_contents()
{
    // A flag marks the timeout, so a timeout of 0 seconds is still sent and not taken for a query.
    write_trailing((name_.empty() ? 0u : 1u) | (timeoutSet_ ? 2u : 0u), {name_, timeout_});
}

// RAPIDRECOVERY

build_rapid_recovery_t::build_rapid_recovery_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_RAPIDRECOVERY, client)
{
}

void build_rapid_recovery_t::build_contents()
{
    // enabled_ starts as false, so only its mark tells an unset state from a chosen "DISABLE".
    write_trailing(marks(), {value_t::choice(enabled_, msg_t::enable_str, msg_t::disable_str), fom_});
}

// SBASLIST

build_sbas_list_t::build_sbas_list_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_SBASLIST, client)
{
}

void build_sbas_list_t::set_id(unsigned id, unsigned index)
{
    // Without this check an index of 4 would write past the end of ids_ and mark position 5, which
    // the list of values does not have.
    if (index >= ID_COUNT)
        return;
    ids_[index] = id;
    // Position 0 belongs to the mode, so indexes 0 to 3 mark positions 1 to 4.
    mark(1 + index);
}

void build_sbas_list_t::build_contents()
{
    // The ids are listed one by one, so a change of ID_COUNT must be followed here.
    write_positional(
        marks(), {value_t::choice(defaultMode_, msg_sbas_list_t::mode_default, msg_sbas_list_t::mode_user),
                  ids_[0], ids_[1], ids_[2], ids_[3]});
}

build_solid_earth_tide_t::build_solid_earth_tide_t(msg_builder_client_t *client)
    : build_single_switch_t(MSG_ID_SOLIDEARTHTIDE, client)
{
}

// The false asks for the mode without quotes.
build_std_dev_mode_t::build_std_dev_mode_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_STDDEVMODE, false, client)
{
}

} // namespace yorra
