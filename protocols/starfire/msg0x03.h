#pragma once

#include "protocols/starfire/diagmsg.h"

namespace starfire
{

// Diagnostic frame 0x03, one satellite's tracking and correction data: each
// getter reads its field in place. Frames of at least 50 bytes hold every
// field; in a shorter one the fields past its body read 0. The caller picks
// the view by msg_id().
class msg_0x03_t : public diag_msg_t
{
public:
    // The receiver's own codes, passed on unchanged.
    enum track_status_t : unsigned char {};

    msg_0x03_t() = default;
    explicit msg_0x03_t(const msg_t *msg) : diag_msg_t(msg) {}

    unsigned wct_corr_utc_week() const;
    unsigned wct_corr_utc_week_seconds() const;
    unsigned wct_corr_zcount() const;
    unsigned utc_week() const;
    unsigned utc_week_seconds() const;
    unsigned l1_snr() const;
    bool wct_corr_valid() const;
    // Low four bits.
    track_status_t l1_track_status() const;
    // High four bits.
    track_status_t l2_track_status() const;
    double wct_corr_iode() const;
    double wct_corr_prc() const;
    double wct_corr_rrc() const;
    double wct_corr_atm() const;
    // Radians.
    double elevation() const;
    // Radians.
    double azimuth() const;
    unsigned prn() const;
    unsigned l2_snr() const;
    // Unix seconds UTC of the correction's and of the measurement's week and seconds.
    double wct_corr_utc_tstamp() const;
    double utc_tstamp() const;

private:
    static constexpr unsigned WCT_CORR_UTC_WEEK_OFFSET = 6;
    static constexpr unsigned WCT_CORR_UTC_WEEK_SECONDS_OFFSET = 8;
    static constexpr unsigned WCT_CORR_ZCOUNT_OFFSET = 12;
    static constexpr unsigned UTC_WEEK_OFFSET = 14;
    static constexpr unsigned UTC_WEEK_SECONDS_OFFSET = 16;
    static constexpr unsigned L1_SNR_OFFSET = 20;
    static constexpr unsigned WCT_CORR_VALID_OFFSET = 21;
    static constexpr unsigned TRACKING_STATUS_OFFSET = 22;
    static constexpr unsigned WCT_CORR_IODE_OFFSET = 23;
    static constexpr unsigned WCT_CORR_PRC_OFFSET = 24;
    static constexpr unsigned WCT_CORR_RRC_OFFSET = 28;
    static constexpr unsigned WCT_CORR_ATM_OFFSET = 32;
    static constexpr unsigned ELEVATION_OFFSET = 36;
    static constexpr unsigned AZIMUTH_OFFSET = 40;
    static constexpr unsigned PRN_OFFSET = 44;
    static constexpr unsigned L2_SNR_OFFSET = 45;
};

} // namespace starfire
