/*
 * Gives typed access to the fields of text messages that report navigation settings such as the
 * pulse output, datum, dynamics, masks, limits and measurement use. A getter maps a value to its
 * field position and lets a base class helper convert it, so the positions written here are the
 * message layout. Getters that deliver several values read them into locals first and write the
 * results only when all were read, so callers do not see a half-filled set. Mode and model words
 * are returned as received, for the caller to compare with the keywords. Build switches remove
 * LEAPSECONDS and some keywords from certain receiver variants.
 */
#include "decoding/receiver/textmessages_navigation.h"

namespace yorra
{

// Links each class to its id and its name in the message. The getters below do not check the name,
// so a view put over another message would read that message's fields by these positions.
YORRA_DEFINE_MESSAGE(msg_1pps_t, MSG_ID_1PPS, "1PPS", false);
YORRA_DEFINE_MESSAGE(msg_2dnavmode_t, MSG_ID_2DNAVMODE, "2DNAVMODE", false);
YORRA_DEFINE_MESSAGE(msg_datum_t, MSG_ID_DATUM, "DATUM", false);
YORRA_DEFINE_MESSAGE(msg_dynamics_t, MSG_ID_DYNAMICS, "DYNAMICS", false);
YORRA_DEFINE_MESSAGE(msg_enable_geofence_t, MSG_ID_ENABLEGEOFENCE, "ENABLEGEOFENCE", false);
// The message name contains a dot, which a C++ identifier cannot, so the id is written with an
// underscore instead. The two spellings are meant to differ.
YORRA_DEFINE_MESSAGE(msg_enable_rtcm23_t, MSG_ID_ENABLERTCM2_3, "ENABLERTCM2.3", false);
YORRA_DEFINE_MESSAGE(msg_geoidal_model_t, MSG_ID_GEOIDALMODEL, "GEOIDALMODEL", false);
YORRA_DEFINE_MESSAGE(msg_incline_constr_t, MSG_ID_INCLINECONSTR, "INCLINECONSTR", false);
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
// Built under the same condition as the LEAPSECONDS getters further down; the two guards have to
// change together.
YORRA_DEFINE_MESSAGE(msg_leap_second_t, MSG_ID_LEAPSECONDS, "LEAPSECONDS", false);
#endif
YORRA_DEFINE_MESSAGE(msg_nav_elev_mask_t, MSG_ID_NAVELEVMASK, "NAVELEVMASK", false);
YORRA_DEFINE_MESSAGE(msg_nav_meas_use_t, MSG_ID_NAVMEASUSE, "NAVMEASUSE", false);
YORRA_DEFINE_MESSAGE(msg_pdop_limit_t, MSG_ID_PDOPLIMIT, "PDOPLIMIT", false);
YORRA_DEFINE_MESSAGE(msg_pr_dgps_mode_t, MSG_ID_PRDGPSMODE, "PRDGPSMODE", false);
YORRA_DEFINE_MESSAGE(msg_pr_dgps_timeout_t, MSG_ID_PRDGPSTIMEOUT, "PRDGPSTIMEOUT", false);
YORRA_DEFINE_MESSAGE(msg_rapid_recovery_t, MSG_ID_RAPIDRECOVERY, "RAPIDRECOVERY", false);
YORRA_DEFINE_MESSAGE(msg_sbas_list_t, MSG_ID_SBASLIST, "SBASLIST", false);
YORRA_DEFINE_MESSAGE(msg_solid_earth_tide_t, MSG_ID_SOLIDEARTHTIDE, "SOLIDEARTHTIDE", false);
YORRA_DEFINE_MESSAGE(msg_std_dev_mode_t, MSG_ID_STDDEVMODE, "STDDEVMODE", false);

// 1PPS

const std::string msg_1pps_t::pol_positive("POSITIVE");
const std::string msg_1pps_t::pol_negative("NEGATIVE");

// Numbering starts at 1 because field 0 holds the polarity, which get_positive reads.
bool msg_1pps_t::get_width(unsigned &width) const
{
    return get_field(1, width);
}

bool msg_1pps_t::get_interval(unsigned &interval) const
{
    return get_field(2, interval);
}

bool msg_1pps_t::get_delay_ms(unsigned &delayMs) const
{
    return get_field(3, delayMs);
}

// Fields 3 and 4 are two parts of the delay. Neither is scaled or added to the other here, so a
// caller that wants one total has to combine them.
bool msg_1pps_t::get_delay_ns(unsigned &delayNs) const
{
    return get_field(4, delayNs);
}

// Turns the polarity word into a bool. "NEGATIVE" returns true with positive set to false, so the
// return value says whether the word was understood and not which polarity it is.
bool msg_1pps_t::get_positive(bool &positive) const
{
    std::string text;
    // Both words are tested before anything is written; otherwise an unknown word would pass as
    // negative. The comparison is exact, so "positive" in lower case is refused. If the field is
    // missing, the comparisons are skipped.
    if (!get_field(0, text) || (text != pol_positive && text != pol_negative))
        return false;
    positive = text == pol_positive;
    return true;
}

// 2DNAVMODE

const std::string msg_2dnavmode_t::mode_never("NEVER");
const std::string msg_2dnavmode_t::mode_always("ALWAYS");
const std::string msg_2dnavmode_t::mode_auto("AUTO");

bool msg_2dnavmode_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

// The height is a field of its own and is read whatever the mode in field 0 says.
bool msg_2dnavmode_t::get_height(double &height) const
{
    return get_field(1, height);
}

// DATUM

const std::string msg_datum_t::datum_default("DEFAULT");
const std::string msg_datum_t::datum_wgs84("WGS84");
const std::string msg_datum_t::datum_gda94("GDA94");
const std::string msg_datum_t::datum_user("USERDATUM");

// The message is laid out as datum name 0, ellipsoid 1 to 3, translation 4 to 6, rotation 7 to 9,
// translation scale 10, translation rate 11 to 13, rotation rate 14 to 16 and rotation rate scale
// 17. Moving one block shifts every position after it.
bool msg_datum_t::get_datum(std::string &datum) const
{
    return get_field(0, datum);
}

// This scale stands between the rotation and the translation rate, so the triples do not follow
// one another without a gap: 7 to 9 is followed by 11, not 10.
bool msg_datum_t::get_translation_scale(double &translationScale) const
{
    return get_field(10, translationScale);
}

bool msg_datum_t::get_rotation_rate_scale(double &rotationRateScale) const
{
    return get_field(17, rotationRateScale);
}

// Reads three neighbouring fields as one unit. The middle one is an integer code between two
// floating-point values, which is why getTriple cannot be used here.
bool msg_datum_t::get_ellipsoid(double &semiMajorAxis, int &code, double &flattening) const
{
    double axis;
    int number;
    double third;
    // Evaluation stops at the first field that fails. The locals have no initial value, so they
    // may be used only after this test has passed.
    if (!get_field(1, axis) || !get_field(2, number) || !get_field(3, third))
        return false;
    semiMajorAxis = axis;
    code = number;
    flattening = third;
    return true;
}

// Shared by the translation, rotation and rate getters, which differ only in the first position.
// With first = 11 it reads fields 11, 12 and 13. If field 13 cannot be read, x, y and z all keep
// their old values, even though the first two fields were good.
bool msg_datum_t::getTriple(unsigned first, double &x, double &y, double &z) const
{
    double a, b, c;
    if (!get_field(first, a) || !get_field(first + 1, b) || !get_field(first + 2, c))
        return false;
    x = a;
    y = b;
    z = c;
    return true;
}

bool msg_datum_t::get_translation(double &x, double &y, double &z) const
{
    return getTriple(4, x, y, z);
}

bool msg_datum_t::get_rotation(double &x, double &y, double &z) const
{
    return getTriple(7, x, y, z);
}

bool msg_datum_t::get_translation_rate(double &x, double &y, double &z) const
{
    return getTriple(11, x, y, z);
}

// Ends at field 16, directly before the rotation rate scale in field 17.
bool msg_datum_t::get_rotation_rate(double &x, double &y, double &z) const
{
    return getTriple(14, x, y, z);
}

// DYNAMICS

const std::string msg_dynamics_t::mode_static("STATIC");
const std::string msg_dynamics_t::mode_low("LOW");
const std::string msg_dynamics_t::mode_medium("MEDIUM");
const std::string msg_dynamics_t::mode_high("HIGH");
const std::string msg_dynamics_t::mode_user("USER");

// Fields 0 to 2 hold three separate mode words, overall, RTK and RTG, and each is read without
// regard to the other two.
bool msg_dynamics_t::get_overall_mode(std::string &overallMode) const
{
    return get_field(0, overallMode);
}

bool msg_dynamics_t::get_rtk_mode(std::string &rtkMode) const
{
    return get_field(1, rtkMode);
}

bool msg_dynamics_t::get_rtg_mode(std::string &rtgMode) const
{
    return get_field(2, rtgMode);
}

// Unlike the three modes before it, this field is a switch and goes through the ON/OFF helper.
bool msg_dynamics_t::get_vel_smooth(bool &velSmooth) const
{
    return get_on_off(3, velSmooth);
}

// ENABLEGEOFENCE

bool msg_enable_geofence_t::get_state(bool &state) const
{
    return get_on_off(0, state);
}

// ENABLERTCM2.3

bool msg_enable_rtcm23_t::get_enabled(bool &enabled) const
{
    return get_on_off(0, enabled);
}

// GEOIDALMODEL

const std::string msg_geoidal_model_t::model_none("NONE");
const std::string msg_geoidal_model_t::model_geoidal99("GEOIDAL99");
const std::string msg_geoidal_model_t::model_ggm02("GGM02");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// EGM2008 is left out of brevon-only builds and EGM96 exists only in builds of the yorra family.
// Code that compares a model with either keyword needs the same guard.
const std::string msg_geoidal_model_t::model_egm2008("EGM2008");
#endif
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
const std::string msg_geoidal_model_t::model_egm96("EGM96");
#endif
const std::string msg_geoidal_model_t::model_default("DEFAULT");
const std::string msg_geoidal_model_t::op_delete("DELETE");

bool msg_geoidal_model_t::get_model(std::string &model) const
{
    return get_field(0, model);
}

// The operation is a second field beside the model name, so a message that carries only the model
// makes this getter return false.
bool msg_geoidal_model_t::get_operation(std::string &operation) const
{
    return get_field(1, operation);
}

// INCLINECONSTR

bool msg_incline_constr_t::get_state(bool &state) const
{
    return get_on_off(0, state);
}

// The angle is read without looking at the switch in field 0, so a value obtained here does not
// mean that the constraint is on.
bool msg_incline_constr_t::get_angle(double &angle) const
{
    return get_field(1, angle);
}

#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
// LEAPSECONDS

bool msg_leap_second_t::getCompleteField(unsigned index, unsigned &value) const
{
    return field_count() == 4 && get_field(index, value);
}

bool msg_leap_second_t::get_current_leapseconds(unsigned &seconds) const
{
    return getCompleteField(0, seconds);
}

bool msg_leap_second_t::get_future_leapseconds(unsigned &seconds) const
{
    return getCompleteField(1, seconds);
}

bool msg_leap_second_t::get_gps_week(unsigned &week) const
{
    return getCompleteField(2, week);
}

// The day is handed on as the receiver numbers it; no range check or conversion happens here.
bool msg_leap_second_t::get_gps_day_of_week(unsigned &day) const
{
    return getCompleteField(3, day);
}
#endif

// NAVELEVMASK

bool msg_nav_elev_mask_t::get_mask(double &mask) const
{
    return get_field(0, mask);
}

// NAVMEASUSE

const std::string msg_nav_meas_use_t::meas_l1("L1");
// Several names begin with others, such as "L2", "L2C" and "L2CL", so they have to be compared
// whole; a prefix test for "L2" would match all three.
const std::string msg_nav_meas_use_t::meas_l2("L2");
const std::string msg_nav_meas_use_t::meas_l2c("L2C");
const std::string msg_nav_meas_use_t::meas_l5("L5");
const std::string msg_nav_meas_use_t::meas_glonass("GLONASS");
const std::string msg_nav_meas_use_t::meas_all("ALL");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_nav_meas_use_t::meas_l2cl("L2CL");
const std::string msg_nav_meas_use_t::meas_l2cx("L2CX");
const std::string msg_nav_meas_use_t::meas_l5q("L5Q");
const std::string msg_nav_meas_use_t::meas_l5x("L5X");
#endif
// Stands between two guarded groups because it exists in every variant; moving it into either
// group would remove it from brevon-only builds.
const std::string msg_nav_meas_use_t::meas_waas_egnos("WAASEGNOS");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_nav_meas_use_t::meas_g1c("G1C");
const std::string msg_nav_meas_use_t::meas_g1p("G1P");
const std::string msg_nav_meas_use_t::meas_g2c("G2C");
const std::string msg_nav_meas_use_t::meas_g2p("G2P");
const std::string msg_nav_meas_use_t::meas_e1b("E1B");
const std::string msg_nav_meas_use_t::meas_e1x("E1X");
const std::string msg_nav_meas_use_t::meas_e5ab("E5AB");
const std::string msg_nav_meas_use_t::meas_e5aq("E5AQ");
const std::string msg_nav_meas_use_t::meas_e5bq("E5BQ");
const std::string msg_nav_meas_use_t::meas_b1cd("B1CD");
const std::string msg_nav_meas_use_t::meas_b1cp("B1CP");
const std::string msg_nav_meas_use_t::meas_b1i("B1I");
const std::string msg_nav_meas_use_t::meas_b2ai("B2AI");
const std::string msg_nav_meas_use_t::meas_b2aq("B2AQ");
const std::string msg_nav_meas_use_t::meas_b2i("B2I");
const std::string msg_nav_meas_use_t::meas_ql1ca("QL1CA");
const std::string msg_nav_meas_use_t::meas_ql2cl("QL2CL");
const std::string msg_nav_meas_use_t::meas_ql2cx("QL2CX");
const std::string msg_nav_meas_use_t::meas_ql5q("QL5Q");
const std::string msg_nav_meas_use_t::meas_ql5x("QL5X");
#endif

// The body is a list of name and switch pairs, so pair 0 uses fields 0 and 1, and pair 3 uses
// fields 6 and 7. A caller can count i up from 0 until the result is false, but a pair that cannot
// be read ends such a loop as well, not only the end of the list.
bool msg_nav_meas_use_t::get_meas(unsigned i, std::string &name, bool &state) const
{
    std::string text;
    bool used;
    // Both halves go into locals first, so a readable name with a bad switch does not leave a new
    // name beside an old state.
    if (!get_field(2 * i, text) || !get_on_off(2 * i + 1, used))
        return false;
    name = text;
    state = used;
    return true;
}

// PDOPLIMIT

bool msg_pdop_limit_t::get_limit(double &limit) const
{
    return get_field(0, limit);
}

// PRDGPSMODE

const std::string msg_pr_dgps_mode_t::sf_src_internal("INTERNAL");
const std::string msg_pr_dgps_mode_t::sf_src_external("EXTERNAL");

bool msg_pr_dgps_mode_t::get_name(std::string &name) const
{
    return get_field(0, name);
}

bool msg_pr_dgps_mode_t::get_enabled(bool &enabled) const
{
    return get_on_off(1, enabled);
}

// The source is the third field, after name and switch, and its absence does not affect the other
// two getters.
bool msg_pr_dgps_mode_t::get_sf_source(std::string &sfSource) const
{
    return get_field(2, sfSource);
}

// PRDGPSTIMEOUT

bool msg_pr_dgps_timeout_t::get_name(std::string &name) const
{
    return get_field(0, name);
}

// The timeout belongs to the correction type named in field 0, so the two getters are read
// together to know what the number applies to.
bool msg_pr_dgps_timeout_t::get_timeout(unsigned &timeout) const
{
    return get_field(1, timeout);
}

// RAPIDRECOVERY

bool msg_rapid_recovery_t::get_enabled(bool &enabled) const
{
    return get_enable_disable(0, enabled);
}

bool msg_rapid_recovery_t::get_fom(unsigned &fom) const
{
    return get_field(1, fom);
}

// SBASLIST

const std::string msg_sbas_list_t::mode_default("DEFAULT");
const std::string msg_sbas_list_t::mode_user("USER");

bool msg_sbas_list_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

// Field 0 is the mode, so entry i lies one further on: i = 0 reads field 1 and i = 2 reads field
// 3. The output comes before the index here, the reverse of get_meas, and both are unsigned, so
// two swapped variables would still compile.
bool msg_sbas_list_t::get_id(unsigned &id, unsigned i) const
{
    return get_field(i + 1, id);
}

// SOLIDEARTHTIDE

bool msg_solid_earth_tide_t::get_state(bool &state) const
{
    return get_on_off(0, state);
}

// STDDEVMODE

const std::string msg_std_dev_mode_t::mode_fix("FIX");
const std::string msg_std_dev_mode_t::mode_smooth("SMOOTH");

// Returns the word unchecked; a text other than FIX or SMOOTH still gives true.
bool msg_std_dev_mode_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

} // namespace yorra
