/*
 * Writes the contents of the commands for the Brevon receiver from the values their setters
 * stored. What gets written is decided by position marks, by a flag that one particular setter
 * raises, or by whether a string or list is empty. SETPOSITION does the most work: its setters
 * convert the angles at once, and build_contents only writes the stored parts.
 */
#include "decoding/receiver/commandbuilders_brevon.h"

#include <cmath>

namespace yorra
{

// CHKDSK

const std::string build_chkdsk_t::cmd_create("CREATE");

build_chkdsk_t::build_chkdsk_t(msg_builder_client_t *client) : msg_builder_t(MSG_ID_CHKDSK, false, client) {}

void build_chkdsk_t::build_contents()
{
    // Bit 0 is fixed, so the device keeps its place even when empty; a command such as CREATE adds
    // bit 1, making the mask 3.
    write_trailing(1u | (command_.empty() ? 0u : 2u), {device_, command_});
}

build_fs_drive_t::build_fs_drive_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_FSDRIVE, false, client)
{
}

// FSFORMAT

const std::string build_fs_format_t::fs_default("DEFAULT");
const std::string build_fs_format_t::fs_fat("FAT");
const std::string build_fs_format_t::fs_fat32("FAT32");

build_fs_format_t::build_fs_format_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_FSFORMAT, client)
{
}

void build_fs_format_t::build_contents()
{
    write_positional(marks(), {drive_, format_});
}

build_glonass_correction_t::build_glonass_correction_t(msg_builder_client_t *client)
    : build_single_switch_t(MSG_ID_GLONASSCORRECTION, client)
{
}

build_l1_fallback_t::build_l1_fallback_t(msg_builder_client_t *client)
    : build_single_switch_t(MSG_ID_L1FALLBACK, client)
{
}

// LOGFILE

const std::string build_logfile_t::cmd_start("START");
const std::string build_logfile_t::cmd_stop("STOP");
const std::string build_logfile_t::cmd_pause("PAUSE");
const std::string build_logfile_t::cmd_resume("RESUME");
const std::string build_logfile_t::cmd_force_start("FORCESTART");

build_logfile_t::build_logfile_t(msg_builder_client_t *client) : msg_builder_t(MSG_ID_LOGFILE, false, client)
{
}

void build_logfile_t::build_contents()
{
    // After set_query both strings are empty and the mask is 1, leaving just the empty device.
    write_trailing(1u | (command_.empty() ? 0u : 2u), {device_, command_});
}

build_logfile_auto_start_t::build_logfile_auto_start_t(msg_builder_client_t *client)
    : build_single_switch_t(MSG_ID_LOGFILEAUTOSTART, client)
{
}

// MPAUTOCONNECT

build_mp_auto_connect_t::build_mp_auto_connect_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_MPAUTOCONNECT, false, client)
{
}

void build_mp_auto_connect_t::build_contents()
{
    // Mount points added before set_enabled stay stored but are not written until it is called.
    if (!set_)
        return;
    write_value(enabled_);
    // The switch always comes first, so each mount point can put its separator in front of itself.
    for (const std::string &mountPoint : mountPoints_) {
        write_separator();
        write_value(value_t::quoted(mountPoint));
    }
}

// SETPOSITION

build_set_position_t::build_set_position_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_SETPOSITION, client)
{
}

// A NaN fails the range comparison and so counts as not writable. The position is marked even
// then, which makes the command carry contents with that angle left empty instead of falling back
// to the query form.
void build_set_position_t::setAngle(angle_t &angle, double radians, unsigned position)
{
    // The conversion to whole degrees needs a number within reach of an unsigned.
    angle.writable = std::fabs(radians) <= MAX_DMS_ANGLE;
    angle.dms = angle.writable ? toDegreesMinutesSeconds(radians) : degreesMinutesSeconds_t{false, 0, 0, 0.0};
    mark(position);
}

// Writes the three fields of one angle and the separator after them, so the next value can follow
// directly.
void build_set_position_t::writeAngle(bool set, const angle_t &angle)
{
    if (!set || !angle.writable) {
        // Three empty fields and the closing separator, which keeps the values after this angle in
        // their places.
        write_text(",,,");
        return;
    }
    // The sign is held apart from the degrees: minus half a degree has 0 whole degrees, which
    // could not carry it.
    if (angle.dms.negative)
        write_text("-");
    write_positions(7u, {angle.dms.degrees, angle.dms.minutes, angle.dms.seconds});
    write_separator();
}

void build_set_position_t::build_contents()
{
    // Without this return, the two unset angles would still write their separators and the query
    // form would be lost.
    if (marks() == 0)
        return;
    writeAngle(marks() & 1u, lat_);
    writeAngle(marks() & 2u, lon_);
    write_single(marks() & 4u, height_);
}

// SETTIME

build_set_time_t::build_set_time_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_SETTIME, false, client)
{
}

void build_set_time_t::build_contents()
{
    // Mask 0xFF selects all eight values. set_query only clears the flag, so values stored earlier
    // are written again after the next set_year.
    if (set_)
        write_positions(0xFFu, {year_, month_, day_, hour_, minute_, second_, offsetHours_, offsetMinutes_});
}

// TRACKINGMODE

build_tracking_mode_t::build_tracking_mode_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_TRACKINGMODE, false, client)
{
}

void build_tracking_mode_t::build_contents()
{
    // An empty list writes nothing, which is the query form; separators go between the pairs, with
    // none after the last.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i > 0)
            write_separator();
        write_positions(3u, {entries_[i].signal, entries_[i].used});
    }
}

build_webpages_t::build_webpages_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_WEBPAGES, false, client)
{
}

} // namespace yorra
