/*
 * Builds the contents of the RTK rover and base station commands from values the setters have
 * kept. Where a command has several optional fields, bit n of the marks stands for position n,
 * counted from 0, and build_contents uses the marks to keep later fields in their places. Some
 * builders write their fields piece by piece because a bias, a sign or an empty angle needs its
 * own commas. Others replace the marks with a flag or an empty text.
 */
#include "decoding/receiver/commandbuilders_rtk.h"

#include "decoding/receiver/anglewriting.h"
#include "decoding/receiver/textmessages_rtk.h"

#include <cmath>

namespace yorra
{

// 3RDPARTYRTKGLONASS

build_3rd_party_rtk_glonass_t::build_3rd_party_rtk_glonass_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_3RDPARTYRTKGLONASS, client)
{
}

void build_3rd_party_rtk_glonass_t::build_contents()
{
    // The query form ends here; going on would write the comma that keeps the place of state and
    // type.
    if (marks() == 0)
        return;
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Brevon leaves unset trailing fields out: the state alone has no comma,
    // and a bias without a type keeps the type's empty place.
    if (marks() & 1u)
        write_value(state_);
    if (marks() & 2u) {
        write_separator();
        write_value(type_);
    } else if (marks() & 4u) {
        write_separator();
    }
#else
    write_positions(marks(), {state_, type_});
#endif
    // The bias is the third field. Set alone, it follows two commas in either variant, one written
    // above and one here.
    if (marks() & 4u) {
        write_separator();
        write_value(bias_);
    }
}

build_3rd_party_rtk_x_t::build_3rd_party_rtk_x_t(msg_builder_client_t *client)
    : build_single_switch_t(MSG_ID_3RDPARTYRTKX, client)
{
}

build_auto_schedule_dtm_t::build_auto_schedule_dtm_t(msg_builder_client_t *client)
    : build_single_switch_t(MSG_ID_AUTOSCHEDULEDTM, client)
{
}

build_extrap_base_t::build_extrap_base_t(msg_builder_client_t *client)
    : build_single_switch_t(MSG_ID_EXTRAPBASE, client)
{
}

// FIXBASELINE

build_fix_baseline_t::build_fix_baseline_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_FIXBASELINE, client)
{
}

void build_fix_baseline_t::build_contents()
{
    write_positional(marks(), {state_, length_, tolerance_});
}

build_ref_name_t::build_ref_name_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_REFNAME, true, client)
{
}

// REFSTNPOS

build_ref_stn_pos_t::build_ref_stn_pos_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_REFSTNPOS, client)
{
}

// Fills three positions and ends with a comma, so the next value can follow directly. The
// comparison is negated so that NaN, which fails every comparison, also takes the empty branch.
void build_ref_stn_pos_t::writeAngle(bool set, double radians)
{
    // An angle that is no number, or lies far beyond any coordinate, cannot
    // be written in whole degrees; it stays empty.
    if (!set || !(std::fabs(radians) <= MAX_DMS_ANGLE)) {
        write_text(",,,");
        return;
    }
    const degreesMinutesSeconds_t angle = toDegreesMinutesSeconds(radians);
    // The sign goes out ahead of the degrees because whole degrees of 0 cannot show it: -0.5
    // degrees is a minus, then 0, 30 and 0.
    if (angle.negative)
        write_text("-");
    write_positions(7u, {angle.degrees, angle.minutes, angle.seconds});
    write_separator();
}

void build_ref_stn_pos_t::build_contents()
{
    // Without this return the query form would carry the six commas of two empty angles.
    if (marks() == 0)
        return;
    writeAngle(marks() & 1u, lat_);
    writeAngle(marks() & 2u, lon_);
    // Both angles have already written their closing commas, so no separator is needed here. A
    // height set alone comes after six commas and is still read as the seventh field.
    write_single(marks() & 4u, height_);
}

// RTKFLOATTIMEOUT

build_rtk_float_timeout_t::build_rtk_float_timeout_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_RTKFLOATTIMEOUT, false, client)
{
}

void build_rtk_float_timeout_t::build_contents()
{
    // The flag decides, not the number, so a timeout of 0 can be sent and set_query need not reset
    // timeout_.
    write_single(set_, timeout_);
}

build_rtk_fix_mode_t::build_rtk_fix_mode_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_RTKFIXMODE, false, client)
{
}

// RTKMODE

build_rtk_mode_t::build_rtk_mode_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_RTKMODE, client)
{
}

void build_rtk_mode_t::set_rover(const std::string &correctionType)
{
    mode_ = msg_rtk_mode_t::mode_rover;
    roverType_ = correctionType;
    mark(0);
    mark(1);
}

void build_rtk_mode_t::set_base(const std::string &baseMode)
{
    mode_ = baseMode;
    mark(0);
    // Drops the type left by an earlier set_rover from the command. The text itself stays in
    // roverType_, and the marks of id, port and the later fields are untouched.
    unmark(1);
}

void build_rtk_mode_t::build_contents()
{
    // The list order must match the positions used by the setters. A base mode with a port, for
    // example, has marks 1 + 8 = 9.
    write_positional(marks(), {mode_, roverType_, id_, port_, dynamic_, autoSchedule_});
}

build_rtk_multipath_t::build_rtk_multipath_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_RTKMULTIPATH, false, client)
{
}

build_rtk_timeout_t::build_rtk_timeout_t(msg_builder_client_t *client)
    : build_single_real_t(MSG_ID_RTKTIMEOUT, client)
{
}

// SELFSURVEY

build_self_survey_t::build_self_survey_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_SELFSURVEY, false, client)
{
}

void build_self_survey_t::set_start(unsigned slot, unsigned seconds)
{
    // Must come first: setOperation clears the start flag, slot and seconds that the next lines
    // fill.
    setOperation(msg_self_survey_t::op_start);
    start_ = true;
    slot_ = slot;
    seconds_ = seconds;
}

void build_self_survey_t::set_stop()
{
    setOperation(msg_self_survey_t::op_stop);
}

void build_self_survey_t::set_quick_start()
{
    setOperation(msg_self_survey_t::op_quick_start);
}

void build_self_survey_t::set_cancel()
{
    setOperation(msg_self_survey_t::op_cancel);
}

// Each operation begins from a clean state, so a stop after a start carries no slot or duration.
void build_self_survey_t::setOperation(const std::string &operation)
{
    operation_ = operation;
    start_ = false;
    slot_ = 0;
    seconds_ = 0;
}

void build_self_survey_t::build_contents()
{
    // Mask 7 marks all three positions, so a slot or duration of 0 is passed on as given.
    if (start_)
        write_positions(7u, {operation_, slot_, seconds_});
    else
        write_single(!operation_.empty(), operation_);
}

build_set_l1_rtk_t::build_set_l1_rtk_t(msg_builder_client_t *client)
    : build_single_switch_t(MSG_ID_SETL1RTK, client)
{
}

// WRAPPEDRTK

build_wrapped_rtk_t::build_wrapped_rtk_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_WRAPPEDRTK, false, client)
{
}

void build_wrapped_rtk_t::build_contents()
{
    // A port set without a state is kept and appears once a state is given; the mask is then 3
    // instead of 1.
    if (!state_.empty())
        write_trailing(port_.empty() ? 1u : 3u, {state_, port_});
}

} // namespace yorra
