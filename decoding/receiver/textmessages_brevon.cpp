/*
 * Defines the text messages of the Brevon receiver and the getters that read them. Most getters
 * read one field by position; CHKDSK and FSDRIVE instead take the whole body, and NEWSFALMREADY
 * searches it for phrases. Messages that name a drive pass a local field to log_drive_split() and
 * use what remains in it as the path or name. LOGFILE and TRACKINGMODE hold repeated items, read
 * through an iterator and by index respectively.
 */
#include "decoding/receiver/textmessages_brevon.h"

#include "decoding/framework/textutil.h"

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_chkdsk_t, MSG_ID_CHKDSK, "CHKDSK", false);
YORRA_DEFINE_MESSAGE(msg_dsb_id_t, MSG_ID_DSBID, "DSBID", false);
YORRA_DEFINE_MESSAGE(msg_event_latch_t, MSG_ID_EVENTLATCH, "EVENTLATCH", false);
YORRA_DEFINE_MESSAGE(msg_fs_drive_t, MSG_ID_FSDRIVE, "FSDRIVE", false);
YORRA_DEFINE_MESSAGE(msg_fs_format_t, MSG_ID_FSFORMAT, "FSFORMAT", false);
YORRA_DEFINE_MESSAGE(msg_glonass_correction_t, MSG_ID_GLONASSCORRECTION, "GLONASSCORRECTION", false);
YORRA_DEFINE_MESSAGE(msg_l1_fallback_t, MSG_ID_L1FALLBACK, "L1FALLBACK", false);
YORRA_DEFINE_MESSAGE(msg_logfile_t, MSG_ID_LOGFILE, "LOGFILE", false);
YORRA_DEFINE_MESSAGE(msg_logfile_auto_start_t, MSG_ID_LOGFILEAUTOSTART, "LOGFILEAUTOSTART", false);
YORRA_DEFINE_MESSAGE(msg_modem_config_t, MSG_ID_MODEMCONFIG, "MODEMCONFIG", false);
YORRA_DEFINE_MESSAGE(msg_mp_auto_connect_t, MSG_ID_MPAUTOCONNECT, "MPAUTOCONNECT", false);
YORRA_DEFINE_MESSAGE(msg_multi_sat_track_t, MSG_ID_MULTISATTRACK, "MULTISATTRACK", false);
YORRA_DEFINE_MESSAGE(msg_multipath_t, MSG_ID_MULTIPATH, "MULTIPATH", false);
YORRA_DEFINE_MESSAGE(msg_new_sf_alm_ready_t, MSG_ID_NEWSFALMREADY, "NEWSFALMREADY", false);
YORRA_DEFINE_MESSAGE(msg_rtk_sync_mode_t, MSG_ID_RTKSYNCMODE, "RTKSYNCMODE", false);
YORRA_DEFINE_MESSAGE(msg_sdcard_t, MSG_ID_SDCARD, "SDCARD", false);
YORRA_DEFINE_MESSAGE(msg_set_position_t, MSG_ID_SETPOSITION, "SETPOSITION", false);
YORRA_DEFINE_MESSAGE(msg_set_time_t, MSG_ID_SETTIME, "SETTIME", false);
YORRA_DEFINE_MESSAGE(msg_set_utc_offset_t, MSG_ID_SETUTCOFFSET, "SETUTCOFFSET", false);
YORRA_DEFINE_MESSAGE(msg_track_elev_mask_t, MSG_ID_TRACKELEVMASK, "TRACKELEVMASK", false);
YORRA_DEFINE_MESSAGE(msg_tracking_mode_t, MSG_ID_TRACKINGMODE, "TRACKINGMODE", false);
YORRA_DEFINE_MESSAGE(msg_webpages_t, MSG_ID_WEBPAGES, "WEBPAGES", false);

// These two types get only their name defined here, without YORRA_DEFINE_MESSAGE.
const std::string msg_erase_alm_t::msg_name("ERASEALM");
const std::string msg_erase_eph_t::msg_name("ERASEEPH");

namespace
{

// The whole body as one field, for the messages whose text may hold commas.
ascii_msg_t::field_t wholeBody(const msg_t &msg)
{
    // The field points into the message's own body and copies nothing, so it must not outlive the
    // message.
    ascii_msg_t::field_t field;
    field.text = reinterpret_cast<const char *>(msg.body());
    field.length = msg.body_len();
    return field;
}

} // namespace

// CHKDSK

bool msg_chkdsk_t::get_state(std::string &drive, std::string &path) const
{
    field_t body = wholeBody(*this);
    // The split must come first: the path is whatever the field still holds afterwards. The empty
    // literal replaces a null text, because assign() needs a valid pointer even for zero
    // characters.
    log_drive_split(body, drive);
    path.assign(body.text ? body.text : "", body.length);
    // Either part is enough for success; the call fails only when both are empty. Both strings
    // have been overwritten by then, even on failure.
    return !drive.empty() || !path.empty();
}

// ERASEALM

bool msg_erase_alm_t::get_type(std::string &type) const
{
    return get_field(0, type);
}

// FSDRIVE

void msg_fs_drive_t::parse(std::string &drive, std::string &rest) const
{
    // Works like CHKDSK, but returns no result, so a caller has to look at the two strings to see
    // whether anything was there.
    field_t body = wholeBody(*this);
    log_drive_split(body, drive);
    rest.assign(body.text ? body.text : "", body.length);
}

// FSFORMAT

bool msg_fs_format_t::get_drive(std::string &drive) const
{
    return get_field(0, drive);
}

bool msg_fs_format_t::get_desc(std::string &desc) const
{
    return get_field(1, desc);
}

// GLONASSCORRECTION, L1FALLBACK

bool msg_glonass_correction_t::get_state(bool &state) const
{
    return get_on_off(0, state);
}

bool msg_l1_fallback_t::get_state(bool &state) const
{
    return get_on_off(0, state);
}

// LOGFILE

const std::string msg_logfile_t::state_stopped("STOPPED");
const std::string msg_logfile_t::state_paused("PAUSED");
const std::string msg_logfile_t::state_ready("READY");
const std::string msg_logfile_t::state_running("RUNNING");

bool msg_logfile_t::iter_t::get_state(std::string &drive, std::string &name)
{
    // Each call consumes one field. At the end field_ stays where it is, so further calls keep
    // returning false and leave both strings untouched.
    const field_t *next = msg_.fieldAt(field_);
    if (!next)
        return false;
    ++field_;
    // The split works on a copy, so the field stored in the message stays as it was and can be
    // read again.
    field_t field = *next;
    log_drive_split(field, drive);
    name.assign(field.text ? field.text : "", field.length);
    return true;
}

// LOGFILEAUTOSTART, MPAUTOCONNECT

bool msg_logfile_auto_start_t::get_enabled(bool &enabled) const
{
    return get_on_off(0, enabled);
}

bool msg_mp_auto_connect_t::get_enabled(bool &enabled) const
{
    return get_on_off(0, enabled);
}

bool msg_mp_auto_connect_t::get_mount_point(unsigned i, std::string &mountPoint) const
{
    // Field 0 is the on/off state, so mount point 0 is field 1. The first test catches the largest
    // unsigned index, for which i + 1 wraps to 0 and would return the state as a mount point.
    return i + 1 != 0 && get_field(i + 1, mountPoint);
}

// NEWSFALMREADY

namespace
{

// The text from offset characters after the marker up to the next "." (or
// the end); empty when the marker is missing.
std::string setNumberText(const std::string &text, const std::string &marker, std::size_t offset)
{
    const std::size_t at = text.find(marker);
    // A missing marker gives an empty text, which the caller compares like any other.
    if (at == std::string::npos || at + offset > text.size())
        return std::string();
    const std::size_t begin = at + offset;
    const std::size_t end = text.find('.', begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

} // namespace

bool msg_new_sf_alm_ready_t::get_new_alm_ready(bool &ready) const
{
    // Upper-casing the body makes the phrase searches below independent of letter case.
    const std::string text = quelt::toUpper(std::string(reinterpret_cast<const char *>(body()), body_len()));
    if (text.find("NEW STARFIRE ALMANAC READY") != std::string::npos) {
        // "READY - " and "IN-USE - " lead to the words "SET NUMBER:".
        ready =
            setNumberText(text, "READY - SET NUMBER:", 8) != setNumberText(text, "IN-USE - SET NUMBER:", 9);
        return true;
    }
    if (text.find("NO OTA STARFIRE ALMANAC PENDING") != std::string::npos) {
        ready = false;
        return true;
    }
    // With neither phrase present, the state is unknown: the call fails and ready keeps its old
    // value.
    return false;
}

// SDCARD

bool msg_sdcard_t::get_desc(std::string &desc) const
{
    return get_field(0, desc);
}

// SETPOSITION

bool msg_set_position_t::get_latitude(double &latitude) const
{
    // An angle is spread over three fields: 0 to 2 for the latitude and 3 to 5 for the longitude,
    // which puts the height at field 6.
    return getLatLon(0, 1, 2, latitude);
}

bool msg_set_position_t::get_longitude(double &longitude) const
{
    return getLatLon(3, 4, 5, longitude);
}

bool msg_set_position_t::get_height(double &height) const
{
    return get_field(6, height);
}

// SETTIME

bool msg_set_time_t::get_year(unsigned &year) const
{
    // The parts of the time are separate fields, 0 to 5 from year to second, followed by the
    // offset in 6 and 7. No getter here checks a range or whether the parts form a valid date.
    return get_field(0, year);
}

bool msg_set_time_t::get_month(unsigned &month) const
{
    return get_field(1, month);
}

bool msg_set_time_t::get_day(unsigned &day) const
{
    return get_field(2, day);
}

bool msg_set_time_t::get_hour(unsigned &hour) const
{
    return get_field(3, hour);
}

bool msg_set_time_t::get_minute(unsigned &minute) const
{
    return get_field(4, minute);
}

bool msg_set_time_t::get_second(unsigned &second) const
{
    return get_field(5, second);
}

bool msg_set_time_t::get_offset_hr(unsigned &hours) const
{
    return get_field(6, hours);
}

bool msg_set_time_t::get_offset_min(unsigned &minutes) const
{
    return get_field(7, minutes);
}

// TRACKINGMODE

const std::string msg_tracking_mode_t::signal_all("ALL");
const std::string msg_tracking_mode_t::signal_l2("L2");
const std::string msg_tracking_mode_t::signal_l2c("L2C");
const std::string msg_tracking_mode_t::signal_l5("L5");
const std::string msg_tracking_mode_t::signal_waas_egnos("WAASEGNOS");
const std::string msg_tracking_mode_t::signal_starfire("STARFIRE");
const std::string msg_tracking_mode_t::signal_g1("G1");
const std::string msg_tracking_mode_t::signal_g2("G2");

bool msg_tracking_mode_t::get_signal(unsigned i, std::string &name, bool &on) const
{
    // Signal i occupies fields 2 * i and 2 * i + 1. The limit is the largest index for which
    // neither wraps; with 32-bit unsigned, i = 2147483648 would otherwise wrap to field 0 and
    // return the first signal again.
    if (i > (~0u - 1) / 2)
        return false;
    std::string signal;
    bool state = false;
    if (!get_field(2 * i, signal) || !get_on_off(2 * i + 1, state))
        return false;
    // The outputs are set only after both fields have been read, so a name without a valid state
    // changes neither. A caller looping until false therefore also stops at such a broken pair,
    // not just at the end.
    name = signal;
    on = state;
    return true;
}

// WEBPAGES

const std::string msg_webpages_t::function_install("INSTALL");
const std::string msg_webpages_t::function_format("FORMAT");

} // namespace yorra
