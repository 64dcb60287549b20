#pragma once

#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/msgdecl.h"

#include <string>

namespace yorra
{

// RTK rover and base station: modes, time-outs, third-party corrections, the reference station and its
// self-survey. Getters read one field by position and return false, leaving the value untouched, when the
// field is missing or cannot be read.

// 3RDPARTYRTKGLONASS: GLONASS biases of other makers' base stations.
class msg_3rd_party_rtk_glonass_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_3rd_party_rtk_glonass_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string state_auto;
    static const std::string type_nov;
    static const std::string type_tri;
    static const std::string type_jvd;
    static const std::string type_top;
    static const std::string type_lei;
    static const std::string type_unknown;
    static const std::string type_manual;

    bool get_state(std::string &state) const;
    bool get_type(std::string &type) const;
    bool get_bias(float &bias) const;
};

// 3RDPARTYRTKX: use of other makers' RTK corrections.
class msg_3rd_party_rtk_x_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_3rd_party_rtk_x_t, ascii_msg_t)

public:
    bool get_state(bool &state) const; // ON/OFF
};

// AUTOSCHEDULEDTM: automatic scheduling of the datum message.
class msg_auto_schedule_dtm_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_auto_schedule_dtm_t, ascii_msg_t)

public:
    bool get_state(bool &state) const; // ON/OFF
};

// EXTRAPBASE: extrapolation of base-station data.
class msg_extrap_base_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_extrap_base_t, ascii_msg_t)

public:
    bool get_state(bool &state) const; // ON/OFF
};

// FIXBASELINE: a fixed baseline length with its tolerance.
class msg_fix_baseline_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_fix_baseline_t, ascii_msg_t)

public:
    bool get_state(bool &state) const; // ON/OFF
    bool get_length(double &length) const;
    bool get_tolerance(double &tolerance) const;
};

// REFNAME: the reference station's name.
class msg_ref_name_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ref_name_t, ascii_msg_t)

public:
    bool get_name(std::string &name) const;
};

// REFSTNPOS: the reference station's position.
class msg_ref_stn_pos_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ref_stn_pos_t, ascii_msg_t)

public:
    bool get_height(double &height) const;

    // Radians, from degrees, minutes and seconds in fields 0 to 2 and 3 to 5.
    bool get_lat(double &latitude) const;
    bool get_lon(double &longitude) const;

protected:
    // Degrees and minutes as integers, seconds as a real. The sign is
    // written on the degrees only, so "-0" degrees still makes the
    // minutes and seconds negative.
    bool getLatLon(unsigned deg, unsigned min, unsigned sec, double &value) const;
};

// RTKFIXMODE: fixed or float RTK solutions.
class msg_rtk_fix_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rtk_fix_mode_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_fixed;
    static const std::string mode_float;

    bool get_mode(std::string &mode) const;
};

// RTKFLOATTIMEOUT: how long a float RTK solution is kept.
class msg_rtk_float_timeout_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rtk_float_timeout_t, ascii_msg_t)

public:
    bool get_timeout(unsigned &timeout) const;
};

// RTKMODE: rover or base, correction format, station id and port.
class msg_rtk_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rtk_mode_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_rover;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string mode_base_cmr;
    static const std::string mode_base_cmr_plus;
    static const std::string mode_base_msm3;
    static const std::string mode_base_msm4;
#endif
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string mode_base_nct_62;
#else
    static const std::string mode_base_62;
#endif
    static const std::string mode_base_rtcm1;
    static const std::string mode_base_rtcm9;
    static const std::string mode_base_rtcm1001;
    static const std::string mode_base_rtcm1002;
    static const std::string mode_base_rtcm1003;
    static const std::string mode_base_rtcm1004;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string rover_cmr;
    static const std::string rover_cmr_plus;
#endif
    static const std::string rover_nct;
    static const std::string rover_rtcm;
    static const std::string rover_rtcmv3;
    static const std::string base_dynamic;
    static const std::string base_static;
    static const std::string base_auto;
    static const std::string base_manual;

    bool get_mode(std::string &mode) const;
    bool get_rover_type(std::string &roverType) const;
    bool get_id(unsigned &id) const;
    bool get_port(std::string &port) const;
    bool get_dynamic(std::string &dynamic) const;
    bool get_auto_schedule(std::string &autoSchedule) const;
};

// RTKMULTIPATH: the multipath environment RTK expects.
class msg_rtk_multipath_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rtk_multipath_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_open_sky;
    static const std::string mode_survey;
    static const std::string mode_high;
    static const std::string mode_urban;

    bool get_mode(std::string &mode) const;
};

// RTKTIMEOUT: how long RTK corrections stay usable.
class msg_rtk_timeout_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rtk_timeout_t, ascii_msg_t)

public:
    bool get_timeout(double &timeout) const;
};

// SELFSURVEY: a self-survey of the reference position.
class msg_self_survey_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_self_survey_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string op_start;
    static const std::string op_stop;
    static const std::string op_quick_start;
    static const std::string op_cancel;

    bool get_operation(std::string &operation) const;
    bool get_slot(unsigned &slot) const;
    bool get_seconds(unsigned &seconds) const;
};

// SELFSURVEYSTATUS1A: progress and result of a self-survey.
class msg_self_survey_status_1a_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_self_survey_status_1a_t, ascii_msg_t)

public:
    bool get_gps_week_sec(double &gpsWeekSec) const;
    bool get_height(double &height) const;
    bool get_num_samples(unsigned &numSamples) const;
    bool get_duration(unsigned &duration) const;
    bool get_elapsed(unsigned &elapsed) const;

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Radians, from decimal degrees in fields 1 and 2.
    bool get_latitude(double &latitude) const;
    bool get_longitude(double &longitude) const;
};
#else
    // Radians, from degrees, minutes and seconds (all reals) in fields 1 to 3
    // and 4 to 6; negative when the degrees are written with "-", also "-0".
    bool get_latitude(double &latitude) const;
    bool get_longitude(double &longitude) const;

private:
    bool getAngle(unsigned first, double &value) const;
};
#endif

// SETL1RTK: single-frequency RTK.
class msg_set_l1_rtk_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_set_l1_rtk_t, ascii_msg_t)

public:
    bool get_state(bool &state) const; // ON/OFF
};

// WRAPPEDRTK: RTK corrections wrapped in another message.
class msg_wrapped_rtk_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_wrapped_rtk_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string state_set;

    bool get_state(std::string &state) const;
    bool get_port(std::string &port) const;
};

} // namespace yorra
