/*
 * Handles the text messages that have a view of their own shape on Brevon; readTextView() passes
 * on the ids it has no case for. One view is chosen by id, its getters fill a handful of shared
 * variables, and these are summed into sink at the end. What the getters return is ignored, apart
 * from the log file iterator, whose answer ends its loop. A getter therefore has to cope by itself
 * with fields that are missing or malformed.
 */
#include "decoding/receiver/fuzz/readviews.h"

#include "decoding/receiver/textmessages.h"

#include <string>

namespace yorra_fuzz
{

using namespace yorra;

// Calls every getter of brevon's own text views, with indexes up to one past
// the last field where a getter takes one.
void readBrevonTextView(const msg_t &msg)
{
    // All of these need a start value, since the sum at the end reads them even when a getter
    // fails or the case does not fill them.
    std::string s;
    std::string t;
    unsigned u = 0;
    double d = 0;
    bool b = false;
    // Counted on the plain text view because the loops below need a bound whatever the id is.
    const unsigned fields = ascii_msg_t(msg).field_count();
    switch (msg.msg_id()) {
    case MSG_ID_ANTENNAHEIGHT: {
        const msg_ant_height_t view(msg);
        view.get_state(b);
        view.get_height(d);
        view.get_slant_range(d);
        view.get_radius(d);
        break;
    }
    case MSG_ID_ANTENNAINFO: {
        const msg_ant_info_t view(msg);
        view.get_name(s);
        view.get_serial(t);
        view.get_setup_id(u);
        break;
    }
    case MSG_ID_NTRIPSTAT: {
        const msg_ntrip_stat_t view(msg);
        view.get_gps_week(u);
        view.get_rest(d, s);
        break;
    }
    case MSG_ID_CHKDSK:
        msg_chkdsk_t(msg).get_state(s, t);
        break;
    case MSG_ID_FSDRIVE:
        msg_fs_drive_t(msg).parse(s, t);
        break;
    case MSG_ID_FSFORMAT: {
        const msg_fs_format_t view(msg);
        view.get_drive(s);
        view.get_desc(t);
        break;
    }
    case MSG_ID_SDCARD:
        msg_sdcard_t(msg).get_desc(s);
        break;
    case MSG_ID_GLONASSCORRECTION:
        msg_glonass_correction_t(msg).get_state(b);
        break;
    case MSG_ID_L1FALLBACK:
        msg_l1_fallback_t(msg).get_state(b);
        break;
    case MSG_ID_LOGFILE: {
        const msg_logfile_t view(msg);
        msg_logfile_t::iter_t it(view);
        // The loop ends when the iterator reports no further state, so each successful call must
        // move it forward. The count goes into u and so into the sum.
        while (it.get_state(s, t))
            ++u;
        break;
    }
    case MSG_ID_LOGFILEAUTOSTART:
        msg_logfile_auto_start_t(msg).get_enabled(b);
        break;
    case MSG_ID_MPAUTOCONNECT: {
        const msg_mp_auto_connect_t view(msg);
        view.get_enabled(b);
        for (unsigned i = 0; i <= fields; ++i)
            view.get_mount_point(i, s);
        break;
    }
    case MSG_ID_NEWSFALMREADY:
        msg_new_sf_alm_ready_t(msg).get_new_alm_ready(b);
        break;
    case MSG_ID_SETPOSITION: {
        const msg_set_position_t view(msg);
        view.get_latitude(d);
        view.get_longitude(d);
        view.get_height(d);
        break;
    }
    case MSG_ID_SETTIME: {
        const msg_set_time_t view(msg);
        view.get_year(u);
        view.get_month(u);
        view.get_day(u);
        view.get_hour(u);
        view.get_minute(u);
        view.get_second(u);
        view.get_offset_hr(u);
        view.get_offset_min(u);
        break;
    }
    case MSG_ID_TRACKINGMODE: {
        const msg_tracking_mode_t view(msg);
        // A signal yields a name and a flag, so the bound allows for two fields each and then goes
        // further: with 5 fields, 5 / 2 + 1 = 3 and i runs from 0 to 3.
        for (unsigned i = 0; i <= fields / 2 + 1; ++i)
            view.get_signal(i, s, b);
        break;
    }
    default:
        // Frames are never named ERASEALM here (the table does not know
        // the name), but the view reads any text message.
        msg_erase_alm_t(msg).get_type(s);
        break;
    }
    sink = s.size() + t.size() + u + d + b;
}

} // namespace yorra_fuzz
