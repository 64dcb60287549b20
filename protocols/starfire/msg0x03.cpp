/*
 * Reads one satellite's tracking and correction fields on demand, converting angles to radians and
 * week and seconds pairs to timestamps. The frame carries two such pairs, one for the correction
 * and one for the measurement, and they must not be mixed.
 */
#include "protocols/starfire/msg0x03.h"

namespace starfire
{

unsigned msg_0x03_t::wct_corr_utc_week() const
{
    return read_u16(WCT_CORR_UTC_WEEK_OFFSET);
}

unsigned msg_0x03_t::wct_corr_utc_week_seconds() const
{
    return read_u32(WCT_CORR_UTC_WEEK_SECONDS_OFFSET);
}

unsigned msg_0x03_t::wct_corr_zcount() const
{
    return read_u16(WCT_CORR_ZCOUNT_OFFSET);
}

unsigned msg_0x03_t::utc_week() const
{
    return read_u16(UTC_WEEK_OFFSET);
}

unsigned msg_0x03_t::utc_week_seconds() const
{
    return read_u32(UTC_WEEK_SECONDS_OFFSET);
}

unsigned msg_0x03_t::l1_snr() const
{
    return read_u8(L1_SNR_OFFSET);
}

bool msg_0x03_t::wct_corr_valid() const
{
    return read_flag(WCT_CORR_VALID_OFFSET);
}

// Both track states share one byte: 0x52 gives 2 here and 5 from l2_track_status(). Each state
// therefore lies between 0 and 15.
msg_0x03_t::track_status_t msg_0x03_t::l1_track_status() const
{
    return static_cast<track_status_t>(read_u8(TRACKING_STATUS_OFFSET) & 0x0F);
}

msg_0x03_t::track_status_t msg_0x03_t::l2_track_status() const
{
    return static_cast<track_status_t>(read_u8(TRACKING_STATUS_OFFSET) >> 4);
}

// The field is a whole number from 0 to 255; double holds each of these exactly, so comparing for
// equality works.
double msg_0x03_t::wct_corr_iode() const
{
    return read_u8(WCT_CORR_IODE_OFFSET);
}

double msg_0x03_t::wct_corr_prc() const
{
    return read_f32(WCT_CORR_PRC_OFFSET);
}

double msg_0x03_t::wct_corr_rrc() const
{
    return read_f32(WCT_CORR_RRC_OFFSET);
}

double msg_0x03_t::wct_corr_atm() const
{
    return read_f32(WCT_CORR_ATM_OFFSET);
}

double msg_0x03_t::elevation() const
{
    return radians(read_f32(ELEVATION_OFFSET));
}

double msg_0x03_t::azimuth() const
{
    return radians(read_f32(AZIMUTH_OFFSET));
}

unsigned msg_0x03_t::prn() const
{
    return read_u8(PRN_OFFSET);
}

unsigned msg_0x03_t::l2_snr() const
{
    return read_u8(L2_SNR_OFFSET);
}

// Built from whole seconds only, unlike the 0x02 timestamp, which adds hundredths.
double msg_0x03_t::wct_corr_utc_tstamp() const
{
    return tstamp(wct_corr_utc_week(), wct_corr_utc_week_seconds());
}

double msg_0x03_t::utc_tstamp() const
{
    return tstamp(utc_week(), utc_week_seconds());
}

} // namespace starfire
