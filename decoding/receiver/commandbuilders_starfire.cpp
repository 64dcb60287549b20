/*
 * Builds the contents of the satellite correction commands. The builders with several fields keep
 * values and marks until build_contents runs, and there some marked fields are held back when the
 * field they depend on is missing. The other commands have one text or no contents and rely on
 * their base classes.
 */
#include "decoding/receiver/commandbuilders_starfire.h"

#include "decoding/receiver/msg.h"

namespace yorra
{

// DEFINESFSAT

build_define_sf_sat_t::build_define_sf_sat_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_DEFINESFSAT, client)
{
}

void build_define_sf_sat_t::build_contents()
{
    write_positional(marks(), {operation_, satId_, frequency_});
}

// SETSFALMSWITCHMODE

build_set_sf_alm_switch_mode_t::build_set_sf_alm_switch_mode_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_SETSFALMSWITCHMODE, client)
{
}

void build_set_sf_alm_switch_mode_t::build_contents()
{
    // Minutes without hours would stand where the receiver reads hours.
    const std::uint32_t shown = (marks() & 2u) ? marks() : (marks() & 1u);
    // With mode and minutes set but no hours, marks are 5 and shown is 1, so the mode goes out
    // alone.
    write_trailing(shown, {mode_, hours_, minutes_});
}

build_sf_alm_enable_new_t::build_sf_alm_enable_new_t(msg_builder_client_t *client)
    : build_no_contents_t(MSG_ID_SFALMENABLENEW, client)
{
}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
build_sf_corr_select_t::build_sf_corr_select_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_SFCORRSELECT, false, client)
{
}
#endif

build_sf_net_priority_t::build_sf_net_priority_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_SFNETPRIORITY, false, client)
{
}

// STARFIREALTSAT

build_starfire_alt_sat_t::build_starfire_alt_sat_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_STARFIREALTSAT, client)
{
}

void build_starfire_alt_sat_t::build_contents()
{
    // A mode set before set_on or set_off is held back, since it needs the state in front of it.
    if (!(marks() & 1u))
        return;
    if (on_)
        write_positions(3u, {msg_t::on_str, satId_});
    else
        write_text(msg_t::off_str);
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    // The mode is the third field after "ON" and its satellite id, but the second after "OFF",
    // which writes no id.
    if (marks() & 2u) {
        write_separator();
        write_text(mode_);
    }
#endif
}

build_starfire_mode_t::build_starfire_mode_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_STARFIREMODE, false, client)
{
}

} // namespace yorra
