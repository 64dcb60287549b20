#pragma once

#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/textmessages_rtk.h"

#include <string>

namespace yorra
{

// The text messages that only the brevon receiver knows: file system and
// logging, position and time setting, tracking and a few switches. Getters
// read one field by position and return false, leaving the value unchanged,
// when the field is missing or not in the required form.

// CHKDSK: the drive checked and the path reported.
class msg_chkdsk_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_chkdsk_t, ascii_msg_t)

public:
    // The whole body split into its drive ("A:", "B:" or empty) and the rest;
    // true when either is not empty.
    bool get_state(std::string &drive, std::string &path) const;
};

// DSBID, EVENTLATCH, MODEMCONFIG, MULTISATTRACK, MULTIPATH, RTKSYNCMODE,
// SETUTCOFFSET, TRACKELEVMASK: known by name only.
class msg_dsb_id_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_dsb_id_t, ascii_msg_t)
};

class msg_event_latch_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_event_latch_t, ascii_msg_t)
};

class msg_modem_config_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_modem_config_t, ascii_msg_t)
};

class msg_multi_sat_track_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_multi_sat_track_t, ascii_msg_t)
};

class msg_multipath_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_multipath_t, ascii_msg_t)
};

class msg_rtk_sync_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rtk_sync_mode_t, ascii_msg_t)
};

class msg_set_utc_offset_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_set_utc_offset_t, ascii_msg_t)
};

class msg_track_elev_mask_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_track_elev_mask_t, ascii_msg_t)
};

// ERASEALM and ERASEEPH: named, but not in the message table, so frames with
// these names are skipped; the views serve callers that frame them themselves.
class msg_erase_alm_t : public ascii_msg_t
{
public:
    static const std::string msg_name;
    msg_erase_alm_t() = default;
    msg_erase_alm_t(const msg_t &msg) : ascii_msg_t(msg) {}

    bool get_type(std::string &type) const;
};

class msg_erase_eph_t : public ascii_msg_t
{
public:
    static const std::string msg_name;
    msg_erase_eph_t() = default;
    msg_erase_eph_t(const msg_t &msg) : ascii_msg_t(msg) {}
};

// FSDRIVE: the drive in use.
class msg_fs_drive_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_fs_drive_t, ascii_msg_t)

public:
    // The whole body split into its drive and the rest.
    void parse(std::string &drive, std::string &rest) const;
};

// FSFORMAT: the drive formatted and a description.
class msg_fs_format_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_fs_format_t, ascii_msg_t)

public:
    bool get_drive(std::string &drive) const;
    bool get_desc(std::string &desc) const;
};

// GLONASSCORRECTION and L1FALLBACK: one switch.
class msg_glonass_correction_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_glonass_correction_t, ascii_msg_t)

public:
    bool get_state(bool &state) const; // ON/OFF
};

class msg_l1_fallback_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_l1_fallback_t, ascii_msg_t)

public:
    bool get_state(bool &state) const; // ON/OFF
};

// LOGFILE: one file name per field, each with its drive.
class msg_logfile_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_logfile_t, ascii_msg_t)

public:
    // Keywords of the logging state.
    static const std::string state_stopped;
    static const std::string state_paused;
    static const std::string state_ready;
    static const std::string state_running;

    // Walks the fields from the first on.
    class iter_t
    {
    public:
        explicit iter_t(const msg_logfile_t &msg) : msg_(msg) {}
        // The next field split into drive and name; false when the fields are used up.
        bool get_state(std::string &drive, std::string &name);

    private:
        const msg_logfile_t &msg_;
        unsigned field_ = 0;
    };
};

// LOGFILEAUTOSTART: whether logging starts by itself.
class msg_logfile_auto_start_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_logfile_auto_start_t, ascii_msg_t)

public:
    bool get_enabled(bool &enabled) const; // ON/OFF
};

// MPAUTOCONNECT: the switch and the mount points tried in turn.
class msg_mp_auto_connect_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_mp_auto_connect_t, ascii_msg_t)

public:
    bool get_enabled(bool &enabled) const; // ON/OFF
    // Mount point i (from 0), field i + 1.
    bool get_mount_point(unsigned i, std::string &mountPoint) const;
};

// NEWSFALMREADY: the report of a new correction-service almanac, as text.
class msg_new_sf_alm_ready_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_new_sf_alm_ready_t, ascii_msg_t)

public:
    // A new almanac: true when the ready set number differs from the one in
    // use. No almanac pending: false. Any other text leaves the value and
    // returns false.
    bool get_new_alm_ready(bool &ready) const;
};

// SDCARD: the card's description.
class msg_sdcard_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_sdcard_t, ascii_msg_t)

public:
    bool get_desc(std::string &desc) const;
};

// SETPOSITION: latitude and longitude in degrees, minutes and seconds
// (fields 0 to 2 and 3 to 5, read as REFSTNPOS reads them) and the height.
class msg_set_position_t : public msg_ref_stn_pos_t
{
    YORRA_MESSAGE(msg_set_position_t, msg_ref_stn_pos_t)

public:
    bool get_latitude(double &latitude) const;   // radians
    bool get_longitude(double &longitude) const; // radians
    bool get_height(double &height) const;
};

// SETTIME: date, time and the offset from UTC.
class msg_set_time_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_set_time_t, ascii_msg_t)

public:
    bool get_year(unsigned &year) const;
    bool get_month(unsigned &month) const;
    bool get_day(unsigned &day) const;
    bool get_hour(unsigned &hour) const;
    bool get_minute(unsigned &minute) const;
    bool get_second(unsigned &second) const;
    bool get_offset_hr(unsigned &hours) const;
    bool get_offset_min(unsigned &minutes) const;
};

// TRACKINGMODE: pairs of signal name and ON/OFF.
class msg_tracking_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_tracking_mode_t, ascii_msg_t)

public:
    // Keywords of the signals.
    static const std::string signal_all;
    static const std::string signal_l2;
    static const std::string signal_l2c;
    static const std::string signal_l5;
    static const std::string signal_waas_egnos;
    static const std::string signal_starfire;
    static const std::string signal_g1;
    static const std::string signal_g2;

    // Pair i (fields 2i and 2i + 1); true, and both written, only when both read.
    bool get_signal(unsigned i, std::string &name, bool &on) const;
};

// WEBPAGES: the web pages' function; known by name and keywords only.
class msg_webpages_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_webpages_t, ascii_msg_t)

public:
    static const std::string function_install;
    static const std::string function_format;
};

} // namespace yorra
