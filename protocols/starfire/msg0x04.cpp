/*
 * Reads the receiver's configuration, counters and version fields from a frame on demand. Numbers
 * pass through unscaled, three 32-bit masks answer which messages are switched on, and two text
 * fields are returned as pointers into the frame. Those pointers last only as long as the caller's
 * buffer, while the numeric results are independent of it.
 */
#include "protocols/starfire/msg0x04.h"

namespace starfire
{

// Major and minor versions are separate bytes, so order two versions by major first and by minor
// only on a tie.
unsigned msg_0x04_t::sf_sw_version_major() const
{
    return read_u8(SF_SW_VERSION_MAJOR_OFFSET);
}

unsigned msg_0x04_t::sf_sw_version_minor() const
{
    return read_u8(SF_SW_VERSION_MINOR_OFFSET);
}

unsigned msg_0x04_t::hobbs_counter() const
{
    return read_u32(HOBBS_COUNTER_OFFSET);
}

unsigned msg_0x04_t::sf_buffer_input_diago() const
{
    return read_u16(SF_BUFFER_INPUT_DIAGO_OFFSET);
}

unsigned msg_0x04_t::sf_buffer_output_diago() const
{
    return read_u16(SF_BUFFER_OUTPUT_DIAGO_OFFSET);
}

unsigned msg_0x04_t::sf_buffer_drop_count_diago() const
{
    return read_u16(SF_BUFFER_DROP_COUNT_DIAGO_OFFSET);
}

unsigned msg_0x04_t::sf_buffer_input_diagi() const
{
    return read_u16(SF_BUFFER_INPUT_DIAGI_OFFSET);
}

unsigned msg_0x04_t::sf_buffer_output_diagi() const
{
    return read_u16(SF_BUFFER_OUTPUT_DIAGI_OFFSET);
}

unsigned msg_0x04_t::sf_buffer_drop_count_diagi() const
{
    return read_u16(SF_BUFFER_DROP_COUNT_DIAGI_OFFSET);
}

// The id is used as a mask, not as a bit number: with 0x05 in the frame, an id of 0x04 gives true
// and 0x02 false. If an id has several bits set, one match is enough. The debug and NMEA tests
// below work alike on their own masks.
bool msg_0x04_t::diag_msg_enabled(diag_msg_id_t id) const
{
    return (read_u32(DIAG_MESSAGE_MASK_OFFSET) & id) != 0;
}

bool msg_0x04_t::debug_msg_enabled(debug_msg_id_t id) const
{
    return (read_u32(DEBUG_MESSAGE_MASK_OFFSET) & id) != 0;
}

bool msg_0x04_t::nmea_msg_enabled(nmea_msg_id_t id) const
{
    return (read_u32(NMEA_MESSAGE_MASK_OFFSET) & id) != 0;
}

unsigned msg_0x04_t::nav_rate() const
{
    return read_u8(NAV_RATE_OFFSET);
}

unsigned msg_0x04_t::sf_receive_count() const
{
    return read_u32(SF_RECEIVE_COUNT_OFFSET);
}

unsigned msg_0x04_t::sf_idle_count() const
{
    return read_u32(SF_IDLE_COUNT_OFFSET);
}

unsigned msg_0x04_t::sf_bad_count() const
{
    return read_u32(SF_BAD_COUNT_OFFSET);
}

unsigned msg_0x04_t::sf_serial_num() const
{
    return read_u32(SF_SERIAL_NUM_OFFSET);
}

unsigned msg_0x04_t::sf_hw_version() const
{
    return read_u16(SF_HW_VERSION_OFFSET);
}

// The byte is cast unchecked; the enum has unsigned char beneath it, so every code from 0 to 255
// is kept.
msg_0x04_t::can_bus_type_t msg_0x04_t::can_bus_type() const
{
    return static_cast<can_bus_type_t>(read_u8(CAN_BUS_TYPE_OFFSET));
}

bool msg_0x04_t::sflink_encrypted() const
{
    return read_flag(SFLINK_ENCRYPTED_OFFSET);
}

unsigned msg_0x04_t::nct_gps_sw_version_major() const
{
    return read_u8(NCT_GPS_SW_VERSION_MAJOR_OFFSET);
}

unsigned msg_0x04_t::nct_gps_sw_version_minor() const
{
    return read_u8(NCT_GPS_SW_VERSION_MINOR_OFFSET);
}

unsigned msg_0x04_t::nct_gps_serial_num() const
{
    return read_u16(NCT_GPS_SERIAL_NUM_OFFSET);
}

unsigned msg_0x04_t::nct_rf_serial_num() const
{
    return read_u16(NCT_RF_SERIAL_NUM_OFFSET);
}

// Covers bytes 94 to 109, with the boot block text directly behind, so string functions that look
// for a NUL would run on into it. Test for null and pass the length constant along.
const char *msg_0x04_t::nct_gps_sw_timestamp() const
{
    return read_text(NCT_GPS_SW_TIMESTAMP_OFFSET, NCT_GPS_SW_TIMESTAMP_LENGTH);
}

// Covers bytes 110 to 125; the hardware version byte follows at 126.
const char *msg_0x04_t::nct_gps_boot_block_version() const
{
    return read_text(NCT_GPS_BOOT_BLOCK_VERSION_OFFSET, NCT_GPS_BOOT_BLOCK_VERSION_LENGTH);
}

unsigned msg_0x04_t::nct_gps_hw_version() const
{
    return read_u8(NCT_GPS_HW_VERSION_OFFSET);
}

unsigned msg_0x04_t::nct_rf_hw_version() const
{
    return read_u8(NCT_RF_HW_VERSION_OFFSET);
}

unsigned msg_0x04_t::nct_gps_sw_download_status() const
{
    return read_u8(NCT_GPS_SW_DOWNLOAD_STATUS_OFFSET);
}

} // namespace starfire
