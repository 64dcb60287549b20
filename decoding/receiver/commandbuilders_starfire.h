#pragma once

#include "decoding/receiver/commandbuilders_common.h"
#include "decoding/receiver/msgbuilder.h"

#include <cstdint>
#include <string>

namespace yorra
{

// Commands of the satellite correction service: defined satellites, almanac
// switching, correction and network selection. Each builder starts in its
// query form (no contents); the setters check no range or keyword.

// DEFINESFSAT: operation, satellite id and frequency.
class build_define_sf_sat_t : public build_marked_fields_t
{
public:
    explicit build_define_sf_sat_t(msg_builder_client_t *client = nullptr);

    void set_operation(const std::string &operation) { store(operation_, operation, 0); }
    void set_sat_id(unsigned id) { store(satId_, id, 1); }
    void set_frequency(float frequency) { store(frequency_, frequency, 2); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string operation_;
    unsigned satId_ = 0;
    float frequency_ = 0;
};

// SETSFALMSWITCHMODE: the mode, the hours, and the minutes only after the hours.
class build_set_sf_alm_switch_mode_t : public build_marked_fields_t
{
public:
    explicit build_set_sf_alm_switch_mode_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { store(mode_, mode, 0); }
    void set_hours(unsigned hours) { store(hours_, hours, 1); }
    void set_minutes(unsigned minutes) { store(minutes_, minutes, 2); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string mode_;
    unsigned hours_ = 0;
    unsigned minutes_ = 0;
};

// SFALMENABLENEW: takes the new correction almanac.
class build_sf_alm_enable_new_t : public build_no_contents_t
{
public:
    explicit build_sf_alm_enable_new_t(msg_builder_client_t *client = nullptr);
};

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// SFCORRSELECT: the correction set.
class build_sf_corr_select_t : public build_single_text_t
{
public:
    explicit build_sf_corr_select_t(msg_builder_client_t *client = nullptr);

    void set_selection(const std::string &selection) { set_text(selection); }
    using build_single_text_t::set_query;
};
#endif

// SFNETPRIORITY: the order of the correction networks.
class build_sf_net_priority_t : public build_single_text_t
{
public:
    explicit build_sf_net_priority_t(msg_builder_client_t *client = nullptr);

    void set_priority(const std::string &priority) { set_text(priority); }
    using build_single_text_t::set_query;
};

// STARFIREALTSAT: "ON" with a satellite id, or "OFF"; then the mode when set.
// Nothing before set_on or set_off.
class build_starfire_alt_sat_t : public build_marked_fields_t
{
public:
    explicit build_starfire_alt_sat_t(msg_builder_client_t *client = nullptr);

    void set_on(int satId)
    {
        on_ = true;
        satId_ = satId;
        mark(0);
    }
    void set_off() { store(on_, false, 0); }
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    void set_mode(const std::string &mode)
    {
        store(mode_, mode, 1);
    }
#endif
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    bool on_ = false;
    int satId_ = 0;
    std::string mode_;
};

// STARFIREMODE: the constellations of the service.
class build_starfire_mode_t : public build_single_text_t
{
public:
    explicit build_starfire_mode_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { set_text(mode); }
    using build_single_text_t::set_query;
};

} // namespace yorra
