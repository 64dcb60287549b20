#pragma once

#include "decoding/receiver/commandbuilders_common.h"
#include "decoding/receiver/msgbuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace yorra
{

// Commands of the navigation settings: time pulse, 2D mode, datum, dynamics,
// masks and limits, measurements used, corrections, SBAS, geoid and tides.
// Each builder starts in its query form (no contents) unless said otherwise;
// the setters check no range or keyword.

// 1PPS: polarity, width, interval, and the delay in milliseconds and nanoseconds.
class build_1pps_t : public build_marked_fields_t
{
public:
    explicit build_1pps_t(msg_builder_client_t *client = nullptr);

    // "POSITIVE" for true, "NEGATIVE" for false.
    void set_positive(bool positive) { store(positive_, positive, 0); }
    void set_width(unsigned width) { store(width_, width, 1); }
    void set_interval(unsigned interval) { store(interval_, interval, 2); }
    void set_delay_ms(unsigned delay) { store(delayMs_, delay, 3); }
    void set_delay_ns(unsigned delay) { store(delayNs_, delay, 4); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    bool positive_ = true;
    unsigned width_ = 0;
    unsigned interval_ = 0;
    unsigned delayMs_ = 0;
    unsigned delayNs_ = 0;
};

// 2DNAVMODE: the mode as it stands, then the height when it is set.
class build_2dnavmode_t : public msg_builder_t
{
public:
    explicit build_2dnavmode_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { mode_ = mode; }
    void set_height(double height)
    {
        height_ = height;
        heightSet_ = true;
    }
    void set_query()
    {
        mode_.clear();
        heightSet_ = false;
    }

protected:
    void build_contents() override;

private:
    std::string mode_;
    double height_ = 0;
    bool heightSet_ = false;
};

// DATUM: the datum, followed by the user datum's 17 values when it is
// exactly "USERDATUM". Values never set are written as zero.
class build_datum_t : public msg_builder_t
{
public:
    explicit build_datum_t(msg_builder_client_t *client = nullptr);

    void set_datum(const std::string &datum);
    void set_ellipsoid(double semiMajorAxis, int code, double flattening);
    void set_translation(double x, double y, double z) { setTriple(translation_, x, y, z); }
    void set_rotation(double x, double y, double z) { setTriple(rotation_, x, y, z); }
    void set_translation_scale(double scale) { translationScale_ = scale; }
    void set_translation_rate(double x, double y, double z) { setTriple(translationRate_, x, y, z); }
    void set_rotation_rate(double x, double y, double z) { setTriple(rotationRate_, x, y, z); }
    void set_rotation_rate_scale(double scale) { rotationRateScale_ = scale; }
    void set_query();

protected:
    void build_contents() override;

private:
    static void setTriple(double (&triple)[3], double x, double y, double z);

    std::string datum_;
    bool user_ = false;
    double semiMajorAxis_ = 0;
    int ellipsoidCode_ = 0;
    double flattening_ = 0;
    double translation_[3] = {};
    double rotation_[3] = {};
    double translationScale_ = 0;
    double translationRate_[3] = {};
    double rotationRate_[3] = {};
    double rotationRateScale_ = 0;
};

// DYNAMICS: an overall mode, or "USER" with the RTG mode, the RTK mode and
// the velocity smoothing.
class build_dynamics_t : public msg_builder_t
{
public:
    explicit build_dynamics_t(msg_builder_client_t *client = nullptr);

    void set_overall(const std::string &mode);
    void set_user(const std::string &rtgMode, const std::string &rtkMode, bool velocitySmoothing);
    void set_query();

protected:
    void build_contents() override;

private:
    std::string mode_;
    bool user_ = false;
    std::string rtgMode_;
    std::string rtkMode_;
    bool velocitySmoothing_ = false;
};

// ENABLEGEOFENCE: "ON" or "OFF".
class build_enable_geofence_t : public build_single_switch_t
{
public:
    explicit build_enable_geofence_t(msg_builder_client_t *client = nullptr);

    void set_state(bool state) { set_switch(state); }
    using build_single_switch_t::set_query;
};

// ENABLERTCM2.3: "ON" or "OFF".
class build_enable_rtcm23_t : public build_single_switch_t
{
public:
    explicit build_enable_rtcm23_t(msg_builder_client_t *client = nullptr);

    void set_enabled(bool enabled) { set_switch(enabled); }
    using build_single_switch_t::set_query;
};

// GEOIDALMODEL: the model, then the operation when it is set.
class build_geoidal_model_t : public build_marked_fields_t
{
public:
    explicit build_geoidal_model_t(msg_builder_client_t *client = nullptr);

    void set_model(const std::string &model) { store(model_, model, 0); }
    void set_operation(const std::string &operation) { store(operation_, operation, 1); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string model_;
    std::string operation_;
};

// INCLINECONSTR: the state and the angle.
class build_incline_constr_t : public build_marked_fields_t
{
public:
    explicit build_incline_constr_t(msg_builder_client_t *client = nullptr);

    void set_state(bool state) { store(state_, state, 0); }
    void set_angle(double angle) { store(angle_, angle, 1); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    bool state_ = false;
    double angle_ = 0;
};

#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
// LEAPSECONDS: asks for the current and announced leap seconds.
class build_leap_second_t : public build_no_contents_t
{
public:
    explicit build_leap_second_t(msg_builder_client_t *client = nullptr);
};
#endif

// NAVELEVMASK: the elevation mask in degrees.
class build_nav_elev_mask_t : public build_single_real_t
{
public:
    explicit build_nav_elev_mask_t(msg_builder_client_t *client = nullptr);

    void set_mask(double mask) { set_real(mask); }
    using build_single_real_t::set_query;
};

// NAVMEASUSE: measurement names with "ON" or "OFF", in the order added.
class build_nav_meas_use_t : public msg_builder_t
{
public:
    explicit build_nav_meas_use_t(msg_builder_client_t *client = nullptr);
    build_nav_meas_use_t(const build_nav_meas_use_t &other) = default;
    build_nav_meas_use_t &operator=(const build_nav_meas_use_t &other) = delete;

    // Entries are never merged: a name added twice is written twice.
    void add_block(const std::string &measurement, bool used) { entries_.push_back({measurement, used}); }
    void set_query() { entries_.clear(); }

protected:
    void build_contents() override;

private:
    struct entry_t {
        std::string measurement;
        bool used;
    };
    std::vector<entry_t> entries_;
};

// PDOPLIMIT: the highest PDOP of a position.
class build_pdop_limit_t : public build_single_real_t
{
public:
    explicit build_pdop_limit_t(msg_builder_client_t *client = nullptr);

    void set_limit(double limit) { set_real(limit); }
    using build_single_real_t::set_query;
};

// PRDGPSMODE: a correction source's name; its state when set, and then the
// StarFire source when that is set too.
class build_pr_dgps_mode_t : public build_marked_fields_t
{
public:
    explicit build_pr_dgps_mode_t(msg_builder_client_t *client = nullptr);

    void set_query(const std::string &name)
    {
        name_ = name;
        clear_marks();
    }
    void set_enabled(const std::string &name, bool enabled)
    {
        name_ = name;
        enabled_ = enabled;
        mark(0);
    }
    void set_sf_source(const std::string &source) { store(sfSource_, source, 1); }

protected:
    void build_contents() override;

private:
    std::string name_;
    bool enabled_ = false;
    std::string sfSource_;
};

// PRDGPSTIMEOUT: a correction source's name, then its timeout when set.
class build_pr_dgps_timeout_t : public msg_builder_t
{
public:
    explicit build_pr_dgps_timeout_t(msg_builder_client_t *client = nullptr);

    void set_query(const std::string &name)
    {
        name_ = name;
        timeoutSet_ = false;
    }
    void set_timeout(const std::string &name, unsigned seconds)
    {
        name_ = name;
        timeout_ = seconds;
        timeoutSet_ = true;
    }

protected:
    void build_contents() override;

private:
    std::string name_;
    unsigned timeout_ = 0;
    bool timeoutSet_ = false;
};

// RAPIDRECOVERY: "ENABLE" or "DISABLE", then the figure of merit when set.
class build_rapid_recovery_t : public build_marked_fields_t
{
public:
    explicit build_rapid_recovery_t(msg_builder_client_t *client = nullptr);

    void set_enabled(bool enabled) { store(enabled_, enabled, 0); }
    void set_fom(unsigned fom) { store(fom_, fom, 1); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    bool enabled_ = false;
    unsigned fom_ = 0;
};

// SBASLIST: "DEFAULT" or "USER", then four satellite ids; once anything is
// set all five positions are written.
class build_sbas_list_t : public build_marked_fields_t
{
public:
    static constexpr unsigned ID_COUNT = 4;

    explicit build_sbas_list_t(msg_builder_client_t *client = nullptr);

    void set_default_mode(bool defaultMode) { store(defaultMode_, defaultMode, 0); }
    // An index of 4 or more is ignored.
    void set_id(unsigned id, unsigned index);
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    bool defaultMode_ = true;
    unsigned ids_[ID_COUNT] = {};
};

// SOLIDEARTHTIDE: "ON" or "OFF".
class build_solid_earth_tide_t : public build_single_switch_t
{
public:
    explicit build_solid_earth_tide_t(msg_builder_client_t *client = nullptr);

    void set_state(bool state) { set_switch(state); }
    using build_single_switch_t::set_query;
};

// STDDEVMODE: the mode alone.
class build_std_dev_mode_t : public build_single_text_t
{
public:
    explicit build_std_dev_mode_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { set_text(mode); }
    using build_single_text_t::set_query;
};

} // namespace yorra
