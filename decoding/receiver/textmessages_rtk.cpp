/*
 * Gives typed access to the fields of the RTK messages, from rover and base modes to the reference
 * station and its self-survey. The YORRA_DEFINE_MESSAGE lines tie each class to a message id and a
 * name, and the getters then pick fields by fixed index, through get_field for text and numbers or
 * get_on_off for switches. Positions are the exception: their getters turn degrees into radians
 * before handing them out. No getter changes its message or depends on another having run, so they
 * can be called in any order. QUELT_RECEIVER_MODEL_BREVON_ONLY selects at build time which
 * keywords exist and how the self-survey status is laid out.
 */
#include "decoding/receiver/textmessages_rtk.h"

#include <cmath>

namespace yorra
{

// Class, id and name must stay matched in every entry. The name is the same word that heads the
// message's section below, so a new message needs an entry here as well as its getters.
YORRA_DEFINE_MESSAGE(msg_3rd_party_rtk_glonass_t, MSG_ID_3RDPARTYRTKGLONASS, "3RDPARTYRTKGLONASS", false);
YORRA_DEFINE_MESSAGE(msg_3rd_party_rtk_x_t, MSG_ID_3RDPARTYRTKX, "3RDPARTYRTKX", false);
YORRA_DEFINE_MESSAGE(msg_auto_schedule_dtm_t, MSG_ID_AUTOSCHEDULEDTM, "AUTOSCHEDULEDTM", false);
YORRA_DEFINE_MESSAGE(msg_extrap_base_t, MSG_ID_EXTRAPBASE, "EXTRAPBASE", false);
YORRA_DEFINE_MESSAGE(msg_fix_baseline_t, MSG_ID_FIXBASELINE, "FIXBASELINE", false);
YORRA_DEFINE_MESSAGE(msg_ref_name_t, MSG_ID_REFNAME, "REFNAME", false);
YORRA_DEFINE_MESSAGE(msg_ref_stn_pos_t, MSG_ID_REFSTNPOS, "REFSTNPOS", false);
YORRA_DEFINE_MESSAGE(msg_rtk_fix_mode_t, MSG_ID_RTKFIXMODE, "RTKFIXMODE", false);
YORRA_DEFINE_MESSAGE(msg_rtk_float_timeout_t, MSG_ID_RTKFLOATTIMEOUT, "RTKFLOATTIMEOUT", false);
YORRA_DEFINE_MESSAGE(msg_rtk_mode_t, MSG_ID_RTKMODE, "RTKMODE", false);
YORRA_DEFINE_MESSAGE(msg_rtk_multipath_t, MSG_ID_RTKMULTIPATH, "RTKMULTIPATH", false);
YORRA_DEFINE_MESSAGE(msg_rtk_timeout_t, MSG_ID_RTKTIMEOUT, "RTKTIMEOUT", false);
YORRA_DEFINE_MESSAGE(msg_self_survey_t, MSG_ID_SELFSURVEY, "SELFSURVEY", false);
YORRA_DEFINE_MESSAGE(msg_self_survey_status_1a_t, MSG_ID_SELFSURVEYSTATUS1A, "SELFSURVEYSTATUS1A", false);
YORRA_DEFINE_MESSAGE(msg_set_l1_rtk_t, MSG_ID_SETL1RTK, "SETL1RTK", false);
YORRA_DEFINE_MESSAGE(msg_wrapped_rtk_t, MSG_ID_WRAPPEDRTK, "WRAPPEDRTK", false);

// 3RDPARTYRTKGLONASS

const std::string msg_3rd_party_rtk_glonass_t::state_auto("AUTO");
// These are objects built at program start, not compile-time literals. A static initializer in
// another source file may run before them and must not rely on their contents.
const std::string msg_3rd_party_rtk_glonass_t::type_nov("NOV");
const std::string msg_3rd_party_rtk_glonass_t::type_tri("TRI");
const std::string msg_3rd_party_rtk_glonass_t::type_jvd("JVD");
const std::string msg_3rd_party_rtk_glonass_t::type_top("TOP");
const std::string msg_3rd_party_rtk_glonass_t::type_lei("LEI");
const std::string msg_3rd_party_rtk_glonass_t::type_unknown("UNKNOWN");
const std::string msg_3rd_party_rtk_glonass_t::type_manual("MANUAL");

// The state is handed back as text, unlike the ON/OFF states of the messages below, so the caller
// compares it with state_auto.
bool msg_3rd_party_rtk_glonass_t::get_state(std::string &state) const
{
    return get_field(0, state);
}

bool msg_3rd_party_rtk_glonass_t::get_type(std::string &type) const
{
    return get_field(1, type);
}

// The bias is passed on as written, with no scaling or range check here.
bool msg_3rd_party_rtk_glonass_t::get_bias(float &bias) const
{
    return get_field(2, bias);
}

// 3RDPARTYRTKX

bool msg_3rd_party_rtk_x_t::get_state(bool &state) const
{
    // get_on_off turns the switch word into a bool. The return value tells whether the read worked
    // and the argument tells the state, so a caller has to test both: a false result does not mean
    // OFF.
    return get_on_off(0, state);
}

// AUTOSCHEDULEDTM

bool msg_auto_schedule_dtm_t::get_state(bool &state) const
{
    return get_on_off(0, state);
}

// EXTRAPBASE

bool msg_extrap_base_t::get_state(bool &state) const
{
    return get_on_off(0, state);
}

// FIXBASELINE

bool msg_fix_baseline_t::get_state(bool &state) const
{
    return get_on_off(0, state);
}

// Length and tolerance are read without looking at the state in field 0. A caller that cares
// whether the baseline is in force asks get_state as well.
bool msg_fix_baseline_t::get_length(double &length) const
{
    return get_field(1, length);
}

bool msg_fix_baseline_t::get_tolerance(double &tolerance) const
{
    return get_field(2, tolerance);
}

// REFNAME

bool msg_ref_name_t::get_name(std::string &name) const
{
    return get_field(0, name);
}

// REFSTNPOS

bool msg_ref_stn_pos_t::get_height(double &height) const
{
    // Height is field 6 because latitude takes fields 0 to 2 and longitude fields 3 to 5, three
    // for each angle.
    return get_field(6, height);
}

bool msg_ref_stn_pos_t::get_lat(double &latitude) const
{
    return getLatLon(0, 1, 2, latitude);
}

bool msg_ref_stn_pos_t::get_lon(double &longitude) const
{
    return getLatLon(3, 4, 5, longitude);
}

// Shared by get_lat and get_lon, which differ only in the three indexes they pass. The sum is
// built in degrees and scaled by D2R once at the end, so value is written only after all three
// reads have worked.
bool msg_ref_stn_pos_t::getLatLon(unsigned deg, unsigned min, unsigned sec, double &value) const
{
    int degrees;
    int minutes;
    double seconds;
    // The reads stop at the first failure. They also have to come before the sign test below,
    // which dereferences fieldAt(deg) without a check of its own.
    if (!get_field(deg, degrees) || !get_field(min, minutes) || !get_field(sec, seconds))
        return false;
    // Held as a double so that the division by 60.0 keeps its fraction and the sign can be flipped
    // without touching the integer.
    double minutesPart = minutes;
    // The sign is taken from the text because an int cannot hold minus zero. For "-0", 30 and 36
    // the degrees read as 0, the minutes become -30 and the seconds -36, giving -0.5 - 0.01 =
    // -0.51 degrees. Testing degrees < 0 would give +0.51 instead.
    if (fieldAt(deg)->startsWith("-")) {
        minutesPart = -minutesPart;
        seconds = -seconds;
    }
    // The degrees already carry their own sign from the integer read, so only minutes and seconds
    // were negated above. With "-12", 30 and 36 the sum is -12 - 0.5 - 0.01 = -12.51 degrees.
    value = (degrees + minutesPart / 60.0 + seconds / 3600.0) * msg_t::D2R;
    return true;
}

// RTKFIXMODE

const std::string msg_rtk_fix_mode_t::mode_fixed("FIXED");
const std::string msg_rtk_fix_mode_t::mode_float("FLOAT");

bool msg_rtk_fix_mode_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

// RTKFLOATTIMEOUT

bool msg_rtk_float_timeout_t::get_timeout(unsigned &timeout) const
{
    // Read as an unsigned integer, while RTKTIMEOUT below reads its field as a double, so the two
    // getters cannot share a variable.
    return get_field(0, timeout);
}

// RTKMODE

const std::string msg_rtk_mode_t::mode_rover("ROVER");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// These keywords exist only when the Brevon-only switch is off. The header declares them under the
// same condition, and the two must change together or the build breaks.
const std::string msg_rtk_mode_t::mode_base_cmr("BASECMR");
const std::string msg_rtk_mode_t::mode_base_cmr_plus("BASECMRPLUS");
const std::string msg_rtk_mode_t::mode_base_msm3("BASEMSM3");
const std::string msg_rtk_mode_t::mode_base_msm4("BASEMSM4");
#endif
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// The keyword text is the same in both builds but the member's name is not, so code that uses it
// has to pick the name under the same condition.
const std::string msg_rtk_mode_t::mode_base_nct_62("BASENCT62");
#else
const std::string msg_rtk_mode_t::mode_base_62("BASENCT62");
#endif
const std::string msg_rtk_mode_t::mode_base_rtcm1("BASERTCM1");
const std::string msg_rtk_mode_t::mode_base_rtcm9("BASERTCM9");
const std::string msg_rtk_mode_t::mode_base_rtcm1001("BASERTCM1001");
const std::string msg_rtk_mode_t::mode_base_rtcm1002("BASERTCM1002");
const std::string msg_rtk_mode_t::mode_base_rtcm1003("BASERTCM1003");
const std::string msg_rtk_mode_t::mode_base_rtcm1004("BASERTCM1004");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// The rover spells this format "CMR+" while the base mode above spells it "BASECMRPLUS", so one
// word cannot be derived from the other.
const std::string msg_rtk_mode_t::rover_cmr("CMR");
const std::string msg_rtk_mode_t::rover_cmr_plus("CMR+");
#endif
const std::string msg_rtk_mode_t::rover_nct("NCT");
const std::string msg_rtk_mode_t::rover_rtcm("RTCM");
const std::string msg_rtk_mode_t::rover_rtcmv3("RTCMV3");
const std::string msg_rtk_mode_t::base_dynamic("DYNAMIC");
const std::string msg_rtk_mode_t::base_static("STATIC");
const std::string msg_rtk_mode_t::base_auto("AUTO");
const std::string msg_rtk_mode_t::base_manual("MANUAL");

bool msg_rtk_mode_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

// The type is returned whatever the mode in field 0 says. The caller reads get_mode first to know
// whether a rover type is meaningful.
bool msg_rtk_mode_t::get_rover_type(std::string &roverType) const
{
    return get_field(1, roverType);
}

bool msg_rtk_mode_t::get_id(unsigned &id) const
{
    return get_field(2, id);
}

bool msg_rtk_mode_t::get_port(std::string &port) const
{
    return get_field(3, port);
}

// Despite the name this gives the field's word, not a bool; compare it with keywords such as
// base_dynamic and base_static.
bool msg_rtk_mode_t::get_dynamic(std::string &dynamic) const
{
    return get_field(4, dynamic);
}

bool msg_rtk_mode_t::get_auto_schedule(std::string &autoSchedule) const
{
    return get_field(5, autoSchedule);
}

// RTKMULTIPATH

const std::string msg_rtk_multipath_t::mode_open_sky("OPENSKY");
const std::string msg_rtk_multipath_t::mode_survey("SURVEYENVIRON");
const std::string msg_rtk_multipath_t::mode_high("HIGHMULTIPATH");
const std::string msg_rtk_multipath_t::mode_urban("URBANCANYON");

bool msg_rtk_multipath_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

// RTKTIMEOUT

bool msg_rtk_timeout_t::get_timeout(double &timeout) const
{
    return get_field(0, timeout);
}

// SELFSURVEY

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// Brevon takes the operations in lower case.
const std::string msg_self_survey_t::op_start("start");
const std::string msg_self_survey_t::op_stop("stop");
const std::string msg_self_survey_t::op_quick_start("quick-start");
const std::string msg_self_survey_t::op_cancel("cancel");
#else
const std::string msg_self_survey_t::op_start("START");
const std::string msg_self_survey_t::op_stop("STOP");
const std::string msg_self_survey_t::op_quick_start("QUICK-START");
const std::string msg_self_survey_t::op_cancel("CANCEL");
#endif

bool msg_self_survey_t::get_operation(std::string &operation) const
{
    return get_field(0, operation);
}

bool msg_self_survey_t::get_slot(unsigned &slot) const
{
    return get_field(1, slot);
}

bool msg_self_survey_t::get_seconds(unsigned &seconds) const
{
    return get_field(2, seconds);
}

// SELFSURVEYSTATUS1A

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// Brevon writes the position in decimal degrees, so every field after it
// comes four places earlier.
bool msg_self_survey_status_1a_t::get_gps_week_sec(double &gpsWeekSec) const
{
    return get_field(0, gpsWeekSec);
}

// One decimal field holds the whole angle, so the sign comes with the number and needs no separate
// handling. The local variable keeps latitude unchanged if the read fails; 180 degrees would come
// out as pi.
bool msg_self_survey_status_1a_t::get_latitude(double &latitude) const
{
    double degrees = 0;
    if (!get_field(1, degrees))
        return false;
    latitude = degrees * msg_t::D2R;
    return true;
}

bool msg_self_survey_status_1a_t::get_longitude(double &longitude) const
{
    double degrees = 0;
    if (!get_field(2, degrees))
        return false;
    longitude = degrees * msg_t::D2R;
    return true;
}

bool msg_self_survey_status_1a_t::get_height(double &height) const
{
    return get_field(3, height);
}

bool msg_self_survey_status_1a_t::get_num_samples(unsigned &numSamples) const
{
    return get_field(4, numSamples);
}

bool msg_self_survey_status_1a_t::get_duration(unsigned &duration) const
{
    return get_field(5, duration);
}

bool msg_self_survey_status_1a_t::get_elapsed(unsigned &elapsed) const
{
    return get_field(6, elapsed);
}
#else
bool msg_self_survey_status_1a_t::get_gps_week_sec(double &gpsWeekSec) const
{
    return get_field(0, gpsWeekSec);
}

// Time is field 0 and the two angles take three fields each, 1 to 3 and 4 to 6, which puts height
// at 7. In the Brevon layout each angle takes one field, hence 3 there.
bool msg_self_survey_status_1a_t::get_height(double &height) const
{
    return get_field(7, height);
}

bool msg_self_survey_status_1a_t::get_num_samples(unsigned &numSamples) const
{
    return get_field(8, numSamples);
}

bool msg_self_survey_status_1a_t::get_duration(unsigned &duration) const
{
    return get_field(9, duration);
}

bool msg_self_survey_status_1a_t::get_elapsed(unsigned &elapsed) const
{
    return get_field(10, elapsed);
}

// The index of the degrees field is enough, as minutes and seconds follow it directly: first = 4
// reads fields 4, 5 and 6.
bool msg_self_survey_status_1a_t::getAngle(unsigned first, double &value) const
{
    double degrees, minutes, seconds;
    if (!get_field(first, degrees) || !get_field(first + 1, minutes) || !get_field(first + 2, seconds))
        return false;
    // The size is worked out without a sign, which is why fabs is applied to the degrees: "-12",
    // 30 and 36 give 12 + 0.5 + 0.01 = 12.51 degrees here. Without it the minutes would be added
    // to -12 and pull the angle towards zero.
    const double magnitude = (std::fabs(degrees) + minutes / 60.0 + seconds / 3600.0) * msg_t::D2R;
    // The sign goes on last and covers all three parts. It is read from the text, so "-0" counts
    // as negative without inspecting the sign bit of a double. The successful reads above must
    // come first, since fieldAt is dereferenced unchecked.
    value = fieldAt(first)->startsWith("-") ? -magnitude : magnitude;
    return true;
}

bool msg_self_survey_status_1a_t::get_latitude(double &latitude) const
{
    return getAngle(1, latitude);
}

bool msg_self_survey_status_1a_t::get_longitude(double &longitude) const
{
    return getAngle(4, longitude);
}
#endif

// SETL1RTK

bool msg_set_l1_rtk_t::get_state(bool &state) const
{
    return get_on_off(0, state);
}

// WRAPPEDRTK

const std::string msg_wrapped_rtk_t::state_set("SET");

// Returns text to compare with state_set, not an ON/OFF bool as in SETL1RTK.
bool msg_wrapped_rtk_t::get_state(std::string &state) const
{
    return get_field(0, state);
}

bool msg_wrapped_rtk_t::get_port(std::string &port) const
{
    return get_field(1, port);
}

} // namespace yorra
