#pragma once

namespace starfire
{

// Single-bit selections of message groups, as they appear in the message
// masks of frame 0x04 and in the selection commands. The comments give the
// receiver's keyword of each group.

enum diag_msg_id_t : unsigned {
    DIAG_SF = 0x01,      // "SF"
    DIAG_GPS = 0x02,     // "GPS"
    DIAG_SATS = 0x04,    // "SATS"
    DIAG_SYS = 0x08,     // "SYS"
    DIAG_ALM = 0x10,     // "ALM"
    DIAG_REFMON = 0x20,  // "REFMON"
    DIAG_SL_PANIC = 0x40 // "SL_PANIC"
};

enum debug_msg_id_t : unsigned {
    DEBUG_SYS = 0x01,  // "SYS"
    DEBUG_GPS = 0x02,  // "GPS"
    DEBUG_TIME = 0x04, // "TIME"
    DEBUG_ADSP = 0x08, // "ADSP"
    DEBUG_FROM = 0x10, // "FROM"
    DEBUG_SF = 0x20,   // "SF"
    DEBUG_WCT = 0x40,  // "WCT"
    DEBUG_GSD = 0x80   // "GSD"
};

enum nmea_msg_id_t : unsigned {
    NMEA_GGA = 0x001,  // "GGA"
    NMEA_GSA = 0x002,  // "GSA"
    NMEA_ZDA = 0x004,  // "ZDA"
    NMEA_VTG = 0x008,  // "VTG"
    NMEA_RMC = 0x010,  // "RMC"
    NMEA_NAVQ = 0x020, // "NAVQ"
    NMEA_NETQ = 0x040, // "NETQ"
    NMEA_RXQ = 0x080,  // "RXQ"
    NMEA_SATS = 0x100, // "SATS"
    NMEA_GST = 0x200   // "GST"
};

} // namespace starfire
