#pragma once

#include "decoding/receiver/commandbuilders_common.h"
#include "decoding/receiver/msgbuilder.h"

#include <cstdint>
#include <string>

namespace yorra
{

// Commands of the RTK rover and base station: modes, time-outs, other makers'
// corrections, the reference station and its self-survey. Each builder starts
// in its query form (no contents) unless said otherwise; the setters check no
// range or keyword.

// 3RDPARTYRTKGLONASS: state and type always keep their positions once
// anything is set (brevon: only up to the last field set); the bias follows
// when it is set.
class build_3rd_party_rtk_glonass_t : public build_marked_fields_t
{
public:
    explicit build_3rd_party_rtk_glonass_t(msg_builder_client_t *client = nullptr);

    void set_state(const std::string &state) { store(state_, state, 0); }
    void set_type(const std::string &type) { store(type_, type, 1); }
    void set_bias(float bias) { store(bias_, bias, 2); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string state_;
    std::string type_;
    float bias_ = 0;
};

// 3RDPARTYRTKX: "ON" or "OFF".
class build_3rd_party_rtk_x_t : public build_single_switch_t
{
public:
    explicit build_3rd_party_rtk_x_t(msg_builder_client_t *client = nullptr);

    void set_state(bool state) { set_switch(state); }
    using build_single_switch_t::set_query;
};

// AUTOSCHEDULEDTM: "ON" or "OFF".
class build_auto_schedule_dtm_t : public build_single_switch_t
{
public:
    explicit build_auto_schedule_dtm_t(msg_builder_client_t *client = nullptr);

    void set_state(bool state) { set_switch(state); }
    using build_single_switch_t::set_query;
};

// EXTRAPBASE: "ON" or "OFF".
class build_extrap_base_t : public build_single_switch_t
{
public:
    explicit build_extrap_base_t(msg_builder_client_t *client = nullptr);

    void set_state(bool state) { set_switch(state); }
    using build_single_switch_t::set_query;
};

// FIXBASELINE: state, length and tolerance.
class build_fix_baseline_t : public build_marked_fields_t
{
public:
    explicit build_fix_baseline_t(msg_builder_client_t *client = nullptr);

    void set_state(bool state) { store(state_, state, 0); }
    void set_length(double length) { store(length_, length, 1); }
    void set_tolerance(double tolerance) { store(tolerance_, tolerance, 2); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    bool state_ = false;
    double length_ = 0;
    double tolerance_ = 0;
};

// REFNAME: the reference station's name, quoted.
class build_ref_name_t : public build_single_text_t
{
public:
    explicit build_ref_name_t(msg_builder_client_t *client = nullptr);

    void set_name(const std::string &name) { set_text(name); }
    using build_single_text_t::set_query;
};

// REFSTNPOS: latitude and longitude (given in radians, written as signed
// degrees, minutes and seconds) and the height.
class build_ref_stn_pos_t : public build_marked_fields_t
{
public:
    explicit build_ref_stn_pos_t(msg_builder_client_t *client = nullptr);

    void set_lat(double radians) { store(lat_, radians, 0); }
    void set_lon(double radians) { store(lon_, radians, 1); }
    void set_height(double height) { store(height_, height, 2); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    // Writes "-" when negative, degrees, minutes and seconds, each followed
    // by a comma; three commas alone when the angle is unset.
    void writeAngle(bool set, double radians);

    double lat_ = 0;
    double lon_ = 0;
    double height_ = 0;
};

// RTKFIXMODE: fixed or float solutions.
class build_rtk_fix_mode_t : public build_single_text_t
{
public:
    explicit build_rtk_fix_mode_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { set_text(mode); }
    using build_single_text_t::set_query;
};

// RTKFLOATTIMEOUT: how long a float solution is kept, in seconds.
class build_rtk_float_timeout_t : public msg_builder_t
{
public:
    explicit build_rtk_float_timeout_t(msg_builder_client_t *client = nullptr);

    void set_timeout(unsigned timeout)
    {
        timeout_ = timeout;
        set_ = true;
    }
    void set_query() { set_ = false; }

protected:
    void build_contents() override;

private:
    unsigned timeout_ = 0;
    bool set_ = false;
};

// RTKMODE: mode, rover correction type, reference id, port, dynamic and
// automatic schedule, six positions.
class build_rtk_mode_t : public build_marked_fields_t
{
public:
    explicit build_rtk_mode_t(msg_builder_client_t *client = nullptr);

    // "ROVER" with the correction type it expects.
    void set_rover(const std::string &correctionType);
    // A base mode such as "BASERTCM1004"; a base has no rover type.
    void set_base(const std::string &baseMode);
    void set_id(unsigned id) { store(id_, id, 2); }
    void set_port(const std::string &port) { store(port_, port, 3); }
    void set_dynamic(const std::string &dynamic) { store(dynamic_, dynamic, 4); }
    void set_auto_schedule(const std::string &autoSchedule) { store(autoSchedule_, autoSchedule, 5); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string mode_;
    std::string roverType_;
    unsigned id_ = 0;
    std::string port_;
    std::string dynamic_;
    std::string autoSchedule_;
};

// RTKMULTIPATH: the multipath environment.
class build_rtk_multipath_t : public build_single_text_t
{
public:
    explicit build_rtk_multipath_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { set_text(mode); }
    using build_single_text_t::set_query;
};

// RTKTIMEOUT: how long corrections stay usable, in seconds.
class build_rtk_timeout_t : public build_single_real_t
{
public:
    explicit build_rtk_timeout_t(msg_builder_client_t *client = nullptr);

    void set_timeout(double timeout) { set_real(timeout); }
    using build_single_real_t::set_query;
};

// SELFSURVEY: an operation; a start also carries its slot and duration.
// Starts without an operation, which writes no contents.
class build_self_survey_t : public msg_builder_t
{
public:
    explicit build_self_survey_t(msg_builder_client_t *client = nullptr);

    void set_start(unsigned slot, unsigned seconds);
    void set_stop();
    void set_quick_start();
    void set_cancel();

protected:
    void build_contents() override;

private:
    void setOperation(const std::string &operation);

    std::string operation_;
    bool start_ = false;
    unsigned slot_ = 0;
    unsigned seconds_ = 0;
};

// SETL1RTK: "ON" or "OFF".
class build_set_l1_rtk_t : public build_single_switch_t
{
public:
    explicit build_set_l1_rtk_t(msg_builder_client_t *client = nullptr);

    void set_state(bool state) { set_switch(state); }
    using build_single_switch_t::set_query;
};

// WRAPPEDRTK: the state, then the port when it is not empty; nothing without a state.
class build_wrapped_rtk_t : public msg_builder_t
{
public:
    explicit build_wrapped_rtk_t(msg_builder_client_t *client = nullptr);

    void set_state(const std::string &state) { state_ = state; }
    void set_port(const std::string &port) { port_ = port; }
    void set_query()
    {
        state_.clear();
        port_.clear();
    }

protected:
    void build_contents() override;

private:
    std::string state_;
    std::string port_;
};

} // namespace yorra
