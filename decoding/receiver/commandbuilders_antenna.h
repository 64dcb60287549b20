#pragma once

#include "decoding/receiver/commandbuilders_common.h"
#include "decoding/receiver/msgbuilder.h"

#include <cstdint>
#include <string>

namespace yorra
{

// Commands of the antenna set-up. Each builder starts in its query form (no
// contents), which set_query restores; the setters check no range or keyword.
// Setters with a `second` argument address the first antenna (false) or the
// second (true).

// ANTALIGN: the axis, then the user angle when it is set.
class build_ant_align_t : public build_marked_fields_t
{
public:
    explicit build_ant_align_t(msg_builder_client_t *client = nullptr);

    void set_axis(const std::string &axis) { store(axis_, axis, 0); }
    void set_user_angle(float angle) { store(angle_, angle, 1); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string axis_;
    float angle_ = 0;
};

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// DUALANTENNAMODE: the mode alone.
class build_ant_dual_mode_t : public build_single_text_t
{
public:
    explicit build_ant_dual_mode_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { set_text(mode); }
    using build_single_text_t::set_query;
};
#endif

// ANTENNAHEIGHT: state, height, slant range and radius of each antenna, eight
// positions. A height position carries that antenna's height, empty when it
// is unset: the receiver reads a height from it, so a placeholder would set one.
class build_ant_height_t : public build_marked_fields_t
{
public:
    explicit build_ant_height_t(msg_builder_client_t *client = nullptr);

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Brevon has one antenna: four positions.
    void set_state(bool state)
    {
        store(first_.state, state, 0);
    }
    void set_height(double height)
    {
        store(first_.height, height, 1);
    }
    void set_slant_range(double range)
    {
        store(first_.slantRange, range, 2);
    }
    void set_radius(double radius)
    {
        store(first_.radius, radius, 3);
    }
#else
    void set_state(bool second, bool state)
    {
        store(antenna(second).state, state, fieldOf(second, 0));
    }
    void set_height(bool second, double height)
    {
        store(antenna(second).height, height, fieldOf(second, 1));
    }
    void set_slant_range(bool second, double range)
    {
        store(antenna(second).slantRange, range, fieldOf(second, 2));
    }
    void set_radius(bool second, double radius)
    {
        store(antenna(second).radius, radius, fieldOf(second, 3));
    }
#endif
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    struct antenna_t {
        bool state = false;
        double height = 0;
        double slantRange = 0;
        double radius = 0;
    };
    antenna_t &antenna(bool second)
    {
        return second ? second_ : first_;
    }
    static unsigned fieldOf(bool second, unsigned field)
    {
        return (second ? 4 : 0) + field;
    }

    antenna_t first_;
    antenna_t second_;
};

// ANTENNAINFO: quoted name, quoted serial number and set-up id of each
// antenna, six positions.
class build_ant_info_t : public build_marked_fields_t
{
public:
    explicit build_ant_info_t(msg_builder_client_t *client = nullptr);

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Brevon has one antenna: three positions.
    void set_name(const std::string &name)
    {
        store(first_.name, name, 0);
    }
    void set_serial(const std::string &serial)
    {
        store(first_.serial, serial, 1);
    }
    void set_setup_id(unsigned id)
    {
        store(first_.setupId, id, 2);
    }
#else
    void set_name(bool second, const std::string &name)
    {
        store(antenna(second).name, name, fieldOf(second, 0));
    }
    void set_serial(bool second, const std::string &serial)
    {
        store(antenna(second).serial, serial, fieldOf(second, 1));
    }
    void set_setup_id(bool second, unsigned id)
    {
        store(antenna(second).setupId, id, fieldOf(second, 2));
    }
#endif
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    struct antenna_t {
        std::string name;
        std::string serial;
        unsigned setupId = 0;
    };
    antenna_t &antenna(bool second)
    {
        return second ? second_ : first_;
    }
    static unsigned fieldOf(bool second, unsigned field)
    {
        return (second ? 3 : 0) + field;
    }

    antenna_t first_;
    antenna_t second_;
};

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// ANTLIST: asks for the list of antenna names; after set_last200 for the
// rest of a list the receiver cut short.
class build_ant_list_t : public msg_builder_t
{
public:
    explicit build_ant_list_t(msg_builder_client_t *client = nullptr);

    void set_last200() { last200_ = true; }

protected:
    void build_contents() override;

private:
    bool last200_ = false;
};
#else
// ANTLIST: asks for the list of antenna names.
class build_ant_list_t : public build_no_contents_t
{
public:
    explicit build_ant_list_t(msg_builder_client_t *client = nullptr);
};
#endif

// ANTREMOTE: "AUTO", or "MANUAL" with the quoted antenna name.
class build_ant_remote_t : public msg_builder_t
{
public:
    explicit build_ant_remote_t(msg_builder_client_t *client = nullptr);

    void set_auto();
    void set_manual(const std::string &name);
    void set_query()
    {
        mode_ = nullptr;
        name_.clear();
    }

protected:
    void build_contents() override;

private:
    // One of the message's keywords, or null before either setter.
    const std::string *mode_ = nullptr;
    std::string name_;
};

} // namespace yorra
