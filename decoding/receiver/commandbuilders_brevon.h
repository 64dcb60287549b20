#pragma once

#include "decoding/receiver/anglewriting.h"
#include "decoding/receiver/commandbuilders_common.h"
#include "decoding/receiver/msgbuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace yorra
{

// The commands that only the brevon receiver takes: file system and logging,
// position and time setting, tracking and a few switches. Each builder starts
// in its query form; the setters check no range or keyword.

// CHKDSK: the device as it stands, then the command when it is not empty.
class build_chkdsk_t : public msg_builder_t
{
public:
    static const std::string cmd_create;

    explicit build_chkdsk_t(msg_builder_client_t *client = nullptr);

    void set_device(const std::string &device) { device_ = device; }
    void set_cmd(const std::string &command) { command_ = command; }

protected:
    void build_contents() override;

private:
    std::string device_;
    std::string command_;
};

// FSDRIVE: the drive.
class build_fs_drive_t : public build_single_text_t
{
public:
    explicit build_fs_drive_t(msg_builder_client_t *client = nullptr);

    void set_drive(const std::string &drive) { set_text(drive); }
    using build_single_text_t::set_query;
};

// FSFORMAT: the drive and the file system, two positions.
class build_fs_format_t : public build_marked_fields_t
{
public:
    static const std::string fs_default;
    static const std::string fs_fat;
    static const std::string fs_fat32;

    explicit build_fs_format_t(msg_builder_client_t *client = nullptr);

    void set_drive(const std::string &drive) { store(drive_, drive, 0); }
    void set_format(const std::string &format) { store(format_, format, 1); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string drive_;
    std::string format_;
};

// GLONASSCORRECTION: "ON" or "OFF".
class build_glonass_correction_t : public build_single_switch_t
{
public:
    explicit build_glonass_correction_t(msg_builder_client_t *client = nullptr);

    void set_state(bool state) { set_switch(state); }
    using build_single_switch_t::set_query;
};

// L1FALLBACK: "ON" or "OFF".
class build_l1_fallback_t : public build_single_switch_t
{
public:
    explicit build_l1_fallback_t(msg_builder_client_t *client = nullptr);

    void set_state(bool state) { set_switch(state); }
    using build_single_switch_t::set_query;
};

// LOGFILE: the device as it stands, then the command when it is not empty.
class build_logfile_t : public msg_builder_t
{
public:
    static const std::string cmd_start;
    static const std::string cmd_stop;
    static const std::string cmd_pause;
    static const std::string cmd_resume;
    static const std::string cmd_force_start;

    explicit build_logfile_t(msg_builder_client_t *client = nullptr);

    void set_device(const std::string &device) { device_ = device; }
    void set_cmd(const std::string &command) { command_ = command; }
    void set_query()
    {
        device_.clear();
        command_.clear();
    }

protected:
    void build_contents() override;

private:
    std::string device_;
    std::string command_;
};

// LOGFILEAUTOSTART: "ON" or "OFF".
class build_logfile_auto_start_t : public build_single_switch_t
{
public:
    explicit build_logfile_auto_start_t(msg_builder_client_t *client = nullptr);

    void set_enabled(bool enabled) { set_switch(enabled); }
    using build_single_switch_t::set_query;
};

// MPAUTOCONNECT: nothing until set_enabled; then "ON" or "OFF" and each
// mount point, quoted, in the order added.
class build_mp_auto_connect_t : public msg_builder_t
{
public:
    explicit build_mp_auto_connect_t(msg_builder_client_t *client = nullptr);
    build_mp_auto_connect_t(const build_mp_auto_connect_t &other) = default;
    build_mp_auto_connect_t &operator=(const build_mp_auto_connect_t &other) = delete;

    void set_enabled(bool enabled)
    {
        enabled_ = enabled;
        set_ = true;
    }
    void add_mount_point(const std::string &mountPoint) { mountPoints_.push_back(mountPoint); }
    void set_query()
    {
        set_ = false;
        mountPoints_.clear();
    }

protected:
    void build_contents() override;

private:
    bool set_ = false;
    bool enabled_ = false;
    std::vector<std::string> mountPoints_;
};

// SETPOSITION: latitude and longitude (given in radians, written as signed
// degrees, minutes and seconds as REFSTNPOS writes them) and the height.
class build_set_position_t : public build_marked_fields_t
{
public:
    explicit build_set_position_t(msg_builder_client_t *client = nullptr);

    // The angle is split into degrees, minutes and seconds at once.
    void set_lat(double radians) { setAngle(lat_, radians, 0); }
    void set_lon(double radians) { setAngle(lon_, radians, 1); }
    void set_height(double height) { store(height_, height, 2); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    struct angle_t {
        // False for an angle that is no number or lies far beyond any
        // coordinate: it is written empty.
        bool writable = false;
        degreesMinutesSeconds_t dms{false, 0, 0, 0.0};
    };
    void setAngle(angle_t &angle, double radians, unsigned position);
    void writeAngle(bool set, const angle_t &angle);

    angle_t lat_;
    angle_t lon_;
    double height_ = 0;
};

// SETTIME: nothing until set_year; then all eight values. The other setters
// only store their values, which start at zero.
class build_set_time_t : public msg_builder_t
{
public:
    explicit build_set_time_t(msg_builder_client_t *client = nullptr);

    void set_year(unsigned year)
    {
        year_ = year;
        set_ = true;
    }
    void set_month(unsigned month) { month_ = month; }
    void set_day(unsigned day) { day_ = day; }
    void set_hour(unsigned hour) { hour_ = hour; }
    void set_minute(unsigned minute) { minute_ = minute; }
    void set_second(unsigned second) { second_ = second; }
    void set_offset_hr(unsigned hours) { offsetHours_ = hours; }
    void set_offset_min(unsigned minutes) { offsetMinutes_ = minutes; }
    void set_query() { set_ = false; }

protected:
    void build_contents() override;

private:
    bool set_ = false;
    unsigned year_ = 0;
    unsigned month_ = 0;
    unsigned day_ = 0;
    unsigned hour_ = 0;
    unsigned minute_ = 0;
    unsigned second_ = 0;
    unsigned offsetHours_ = 0;
    unsigned offsetMinutes_ = 0;
};

// TRACKINGMODE: the signals in the order added, each with "ON" or "OFF".
class build_tracking_mode_t : public msg_builder_t
{
public:
    explicit build_tracking_mode_t(msg_builder_client_t *client = nullptr);
    build_tracking_mode_t(const build_tracking_mode_t &other) = default;
    build_tracking_mode_t &operator=(const build_tracking_mode_t &other) = delete;

    // Entries are never merged: a signal added twice is written twice.
    void add_signal(const std::string &signal, bool used) { entries_.push_back({signal, used}); }
    void set_query() { entries_.clear(); }

protected:
    void build_contents() override;

private:
    struct entry_t {
        std::string signal;
        bool used;
    };
    std::vector<entry_t> entries_;
};

// WEBPAGES: the function.
class build_webpages_t : public build_single_text_t
{
public:
    explicit build_webpages_t(msg_builder_client_t *client = nullptr);

    void set_function(const std::string &function) { set_text(function); }
    using build_single_text_t::set_query;
};

} // namespace yorra
