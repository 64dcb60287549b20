#pragma once

#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/msgdecl.h"

#include <string>

namespace yorra
{

// Navigation settings: time pulse, 2D mode, datum, dynamics, masks and limits, measurements used, SBAS,
// geoid, tides and leap seconds. Getters read one field by position and return false, leaving the value
// untouched, when the field is missing or cannot be read.

// 1PPS: the time pulse: polarity, width, interval and delay.
class msg_1pps_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_1pps_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string pol_positive;
    static const std::string pol_negative;

    bool get_width(unsigned &width) const;
    bool get_interval(unsigned &interval) const;
    bool get_delay_ms(unsigned &delayMs) const;
    bool get_delay_ns(unsigned &delayNs) const;

    // Field 0: POSITIVE (true) or NEGATIVE (false); other text fails.
    bool get_positive(bool &positive) const;
};

// 2DNAVMODE: when positions are fixed to a height.
class msg_2dnavmode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_2dnavmode_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_never;
    static const std::string mode_always;
    static const std::string mode_auto;

    bool get_mode(std::string &mode) const;
    bool get_height(double &height) const;
};

// DATUM: the datum and its transformation from the receiver's frame.
class msg_datum_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_datum_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string datum_default;
    static const std::string datum_wgs84;
    static const std::string datum_gda94;
    static const std::string datum_user;

    bool get_datum(std::string &datum) const;
    bool get_translation_scale(double &translationScale) const;
    bool get_rotation_rate_scale(double &rotationRateScale) const;

    // Fields 1 to 3: semi-major axis, a code and the flattening value.
    bool get_ellipsoid(double &semiMajorAxis, int &code, double &flattening) const;
    // The triples below need all three fields; on failure nothing is written.
    bool get_translation(double &x, double &y, double &z) const;
    bool get_rotation(double &x, double &y, double &z) const;
    bool get_translation_rate(double &x, double &y, double &z) const;
    bool get_rotation_rate(double &x, double &y, double &z) const;

private:
    bool getTriple(unsigned first, double &x, double &y, double &z) const;
};

// DYNAMICS: the dynamics the receiver expects.
class msg_dynamics_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_dynamics_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_static;
    static const std::string mode_low;
    static const std::string mode_medium;
    static const std::string mode_high;
    static const std::string mode_user;

    bool get_overall_mode(std::string &overallMode) const;
    bool get_rtk_mode(std::string &rtkMode) const;
    bool get_rtg_mode(std::string &rtgMode) const;
    bool get_vel_smooth(bool &velSmooth) const; // ON/OFF
};

// ENABLEGEOFENCE: the correction-service geofence.
class msg_enable_geofence_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_enable_geofence_t, ascii_msg_t)

public:
    bool get_state(bool &state) const; // ON/OFF
};

// ENABLERTCM2.3: RTCM 2.3 corrections.
class msg_enable_rtcm23_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_enable_rtcm23_t, ascii_msg_t)

public:
    bool get_enabled(bool &enabled) const; // ON/OFF
};

// GEOIDALMODEL: the geoid model.
class msg_geoidal_model_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_geoidal_model_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string model_none;
    static const std::string model_geoidal99;
    static const std::string model_ggm02;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string model_egm2008;
#endif
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
    static const std::string model_egm96;
#endif
    static const std::string model_default;
    static const std::string op_delete;

    bool get_model(std::string &model) const;
    bool get_operation(std::string &operation) const;
};

// INCLINECONSTR: the incline constraint and its angle.
class msg_incline_constr_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_incline_constr_t, ascii_msg_t)

public:
    bool get_state(bool &state) const; // ON/OFF
    bool get_angle(double &angle) const;
};

#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
// LEAPSECONDS: current and announced leap seconds.
class msg_leap_second_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_leap_second_t, ascii_msg_t)

public:
    // Only an answer of exactly four fields is read.
    bool get_current_leapseconds(unsigned &seconds) const;
    bool get_future_leapseconds(unsigned &seconds) const;
    bool get_gps_week(unsigned &week) const;
    bool get_gps_day_of_week(unsigned &day) const;

private:
    bool getCompleteField(unsigned index, unsigned &value) const;
};
#endif

// NAVELEVMASK: the elevation mask of the navigation, in degrees.
class msg_nav_elev_mask_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_nav_elev_mask_t, ascii_msg_t)

public:
    bool get_mask(double &mask) const;
};

// NAVMEASUSE: which measurements the navigation uses, as name and ON/OFF pairs.
class msg_nav_meas_use_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_nav_meas_use_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string meas_l1;
    static const std::string meas_l2;
    static const std::string meas_l2c;
    static const std::string meas_l5;
    static const std::string meas_glonass;
    static const std::string meas_all;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string meas_l2cl;
    static const std::string meas_l2cx;
    static const std::string meas_l5q;
    static const std::string meas_l5x;
#endif
    static const std::string meas_waas_egnos;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string meas_g1c;
    static const std::string meas_g1p;
    static const std::string meas_g2c;
    static const std::string meas_g2p;
    static const std::string meas_e1b;
    static const std::string meas_e1x;
    static const std::string meas_e5ab;
    static const std::string meas_e5aq;
    static const std::string meas_e5bq;
    static const std::string meas_b1cd;
    static const std::string meas_b1cp;
    static const std::string meas_b1i;
    static const std::string meas_b2ai;
    static const std::string meas_b2aq;
    static const std::string meas_b2i;
    static const std::string meas_ql1ca;
    static const std::string meas_ql2cl;
    static const std::string meas_ql2cx;
    static const std::string meas_ql5q;
    static const std::string meas_ql5x;
#endif

    // Pair i: the measurement's name (field 2i) and whether it is used
    // (field 2i + 1, ON/OFF). Both or nothing are written.
    bool get_meas(unsigned i, std::string &name, bool &state) const;
};

// PDOPLIMIT: the highest PDOP of a position.
class msg_pdop_limit_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_pdop_limit_t, ascii_msg_t)

public:
    bool get_limit(double &limit) const;
};

// PRDGPSMODE: a pseudorange correction source.
class msg_pr_dgps_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_pr_dgps_mode_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string sf_src_internal;
    static const std::string sf_src_external;

    bool get_name(std::string &name) const;
    bool get_enabled(bool &enabled) const; // ON/OFF
    bool get_sf_source(std::string &sfSource) const;
};

// PRDGPSTIMEOUT: how long pseudorange corrections of a source stay usable.
class msg_pr_dgps_timeout_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_pr_dgps_timeout_t, ascii_msg_t)

public:
    bool get_name(std::string &name) const;
    bool get_timeout(unsigned &timeout) const;
};

// RAPIDRECOVERY: rapid recovery of the correction service.
class msg_rapid_recovery_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rapid_recovery_t, ascii_msg_t)

public:
    bool get_enabled(bool &enabled) const; // ENABLE/DISABLE, any case
    bool get_fom(unsigned &fom) const;
};

// SBASLIST: the SBAS satellites to use.
class msg_sbas_list_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_sbas_list_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_default;
    static const std::string mode_user;

    bool get_mode(std::string &mode) const;

    // The i-th satellite of the user list (field i + 1).
    bool get_id(unsigned &id, unsigned i) const;
};

// SOLIDEARTHTIDE: the solid earth tide correction.
class msg_solid_earth_tide_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_solid_earth_tide_t, ascii_msg_t)

public:
    bool get_state(bool &state) const; // ON/OFF
};

// STDDEVMODE: how standard deviations are reported.
class msg_std_dev_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_std_dev_mode_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_fix;
    static const std::string mode_smooth;

    bool get_mode(std::string &mode) const;
};

} // namespace yorra
