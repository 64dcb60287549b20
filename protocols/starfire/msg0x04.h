#pragma once

#include "protocols/starfire/diagmsg.h"
#include "protocols/starfire/msgselection.h"

namespace starfire
{

// Diagnostic frame 0x04, configuration and versions: each getter reads its
// field in place. Frames of at least 134 bytes hold every field; in a shorter
// one the fields past its body read 0. The caller picks the view by msg_id().
class msg_0x04_t : public diag_msg_t
{
public:
    // The receiver's own codes, passed on unchanged.
    enum can_bus_type_t : unsigned char {};

    static constexpr unsigned NCT_GPS_SW_TIMESTAMP_LENGTH = 16;
    static constexpr unsigned NCT_GPS_BOOT_BLOCK_VERSION_LENGTH = 16;

    msg_0x04_t() = default;
    explicit msg_0x04_t(const msg_t *msg) : diag_msg_t(msg) {}

    unsigned sf_sw_version_major() const;
    unsigned sf_sw_version_minor() const;
    // Running-time counter.
    unsigned hobbs_counter() const;
    unsigned sf_buffer_input_diago() const;
    unsigned sf_buffer_output_diago() const;
    unsigned sf_buffer_drop_count_diago() const;
    unsigned sf_buffer_input_diagi() const;
    unsigned sf_buffer_output_diagi() const;
    unsigned sf_buffer_drop_count_diagi() const;
    bool diag_msg_enabled(diag_msg_id_t id) const;
    bool debug_msg_enabled(debug_msg_id_t id) const;
    bool nmea_msg_enabled(nmea_msg_id_t id) const;
    unsigned nav_rate() const;
    unsigned sf_receive_count() const;
    unsigned sf_idle_count() const;
    unsigned sf_bad_count() const;
    unsigned sf_serial_num() const;
    unsigned sf_hw_version() const;
    can_bus_type_t can_bus_type() const;
    bool sflink_encrypted() const;
    unsigned nct_gps_sw_version_major() const;
    unsigned nct_gps_sw_version_minor() const;
    unsigned nct_gps_serial_num() const;
    unsigned nct_rf_serial_num() const;
    // 16 characters inside the frame, not NUL-terminated; null in a short frame.
    const char *nct_gps_sw_timestamp() const;
    // 16 characters inside the frame, not NUL-terminated; null in a short frame.
    const char *nct_gps_boot_block_version() const;
    unsigned nct_gps_hw_version() const;
    unsigned nct_rf_hw_version() const;
    unsigned nct_gps_sw_download_status() const;

private:
    static constexpr unsigned SF_SW_VERSION_MAJOR_OFFSET = 6;
    static constexpr unsigned SF_SW_VERSION_MINOR_OFFSET = 7;
    static constexpr unsigned HOBBS_COUNTER_OFFSET = 8;
    static constexpr unsigned SF_BUFFER_INPUT_DIAGO_OFFSET = 12;
    static constexpr unsigned SF_BUFFER_OUTPUT_DIAGO_OFFSET = 14;
    static constexpr unsigned SF_BUFFER_DROP_COUNT_DIAGO_OFFSET = 16;
    static constexpr unsigned SF_BUFFER_INPUT_DIAGI_OFFSET = 18;
    static constexpr unsigned SF_BUFFER_OUTPUT_DIAGI_OFFSET = 20;
    static constexpr unsigned SF_BUFFER_DROP_COUNT_DIAGI_OFFSET = 22;
    static constexpr unsigned DIAG_MESSAGE_MASK_OFFSET = 24;
    static constexpr unsigned DEBUG_MESSAGE_MASK_OFFSET = 28;
    static constexpr unsigned NMEA_MESSAGE_MASK_OFFSET = 32;
    static constexpr unsigned NAV_RATE_OFFSET = 36;
    static constexpr unsigned SF_RECEIVE_COUNT_OFFSET = 40;
    static constexpr unsigned SF_IDLE_COUNT_OFFSET = 44;
    static constexpr unsigned SF_BAD_COUNT_OFFSET = 48;
    static constexpr unsigned SF_SERIAL_NUM_OFFSET = 52;
    static constexpr unsigned SF_HW_VERSION_OFFSET = 56;
    static constexpr unsigned CAN_BUS_TYPE_OFFSET = 62;
    static constexpr unsigned SFLINK_ENCRYPTED_OFFSET = 63;
    static constexpr unsigned NCT_GPS_SW_VERSION_MAJOR_OFFSET = 88;
    static constexpr unsigned NCT_GPS_SW_VERSION_MINOR_OFFSET = 89;
    static constexpr unsigned NCT_GPS_SERIAL_NUM_OFFSET = 90;
    static constexpr unsigned NCT_RF_SERIAL_NUM_OFFSET = 92;
    static constexpr unsigned NCT_GPS_SW_TIMESTAMP_OFFSET = 94;
    static constexpr unsigned NCT_GPS_BOOT_BLOCK_VERSION_OFFSET = 110;
    static constexpr unsigned NCT_GPS_HW_VERSION_OFFSET = 126;
    static constexpr unsigned NCT_RF_HW_VERSION_OFFSET = 127;
    static constexpr unsigned NCT_GPS_SW_DOWNLOAD_STATUS_OFFSET = 129;
};

} // namespace starfire
