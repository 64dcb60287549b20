#pragma once

#include "decoding/receiver/commandbuilders_common.h"
#include "decoding/receiver/msgbuilder.h"

#include <cstdint>
#include <string>

namespace yorra
{

// Commands of the output settings: scheduled messages, the GGA sentence, the
// NMEA standard, the talker id and the greeting. Each builder starts in its
// query form; the setters check no range or keyword.

// FORCETALKERID: the talker id.
class build_force_talker_id_t : public build_single_text_t
{
public:
    explicit build_force_talker_id_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { set_text(mode); }
    using build_single_text_t::set_query;
};

// GGAMODE: precision, quality and scaling (lunder and brevon: no scaling).
class build_gga_mode_t : public build_marked_fields_t
{
public:
    explicit build_gga_mode_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { store(mode_, mode, 0); }
    void set_quality(const std::string &quality) { store(quality_, quality, 1); }
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
    void set_scaling(const std::string &scaling)
    {
        store(scaling_, scaling, 2);
    }
#endif
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string mode_;
    std::string quality_;
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
    std::string scaling_;
#endif
};

// GREETING: "ON" or "OFF".
class build_greeting_t : public build_single_switch_t
{
public:
    explicit build_greeting_t(msg_builder_client_t *client = nullptr);

    void set_state(bool state) { set_switch(state); }
    using build_single_switch_t::set_query;
};

// MSGSTANDARD: "DEFAULT", or a standard with its version.
class build_msg_standard_t : public msg_builder_t
{
public:
    explicit build_msg_standard_t(msg_builder_client_t *client = nullptr);

    void set_default();
    void set_standard(const std::string &standard, unsigned version);
    void set_query();

protected:
    void build_contents() override;

private:
    std::string standard_;
    unsigned version_ = 0;
    bool versionSet_ = false;
};

// OUTPUT: message, method, interval and port; all four positions are always
// written, so the query form is three commas.
class build_output_t : public msg_builder_t
{
public:
    explicit build_output_t(msg_builder_client_t *client = nullptr);

    void set_msg(const std::string &msg) { msg_ = msg; }
    void set_method(const std::string &method) { method_ = method; }
    void set_interval(double interval)
    {
        interval_ = interval;
        intervalSet_ = true;
    }
    void set_port(const std::string &port) { port_ = port; }
    // Stops every output of the port: "NONE" without method or interval.
    void set_none();
    void clear_interval() { intervalSet_ = false; }
    void set_query();

protected:
    void build_contents() override;

private:
    std::string msg_;
    std::string method_;
    double interval_ = 0;
    bool intervalSet_ = false;
    std::string port_;
};

} // namespace yorra
