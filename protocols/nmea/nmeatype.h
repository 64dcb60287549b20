#pragma once

#include <cstddef>
#include <string>

namespace zorvnmea
{

// Sentence kinds by number. The first three are not formatters; the rest
// follow the order of the formatter table, so a value is its table position.
enum nmea_type_t : unsigned {
    NMEA_INVALID = 0,
    NMEA_UNKNOWN,
    NMEA_PROPRIETARY,
    NMEA_AAM,
    NMEA_ABK,
    NMEA_ACA,
    NMEA_ACK,
    NMEA_ACS,
    NMEA_AIR,
    NMEA_ALM,
    NMEA_ALR,
    NMEA_APB,
    NMEA_BEC,
    NMEA_BOD,
    NMEA_BWC,
    NMEA_BWR,
    NMEA_BWW,
    NMEA_CUR,
    NMEA_DBT,
    NMEA_DCN,
    NMEA_DPT,
    NMEA_DSC,
    NMEA_DSE,
    NMEA_DSI,
    NMEA_DSR,
    NMEA_DTM,
    NMEA_FSI,
    NMEA_GBS,
    NMEA_GGA,
    NMEA_GLC,
    NMEA_GLL,
    NMEA_GMP,
    NMEA_GNS,
    NMEA_GRS,
    NMEA_GSA,
    NMEA_GST,
    NMEA_GSV,
    NMEA_HDG,
    NMEA_HDT,
    NMEA_HMR,
    NMEA_HMS,
    NMEA_HSC,
    NMEA_HTC,
    NMEA_HTD,
    NMEA_LCD,
    NMEA_LRF,
    NMEA_LRI,
    NMEA_LR1,
    NMEA_LR2,
    NMEA_LR3,
    NMEA_MLA,
    NMEA_MSK,
    NMEA_MSS,
    NMEA_MTW,
    NMEA_MWD,
    NMEA_MWV,
    NMEA_OSD,
    NMEA_RMA,
    NMEA_RMB,
    NMEA_RMC,
    NMEA_ROT,
    NMEA_RPM,
    NMEA_RSA,
    NMEA_RSD,
    NMEA_RTE,
    NMEA_SFI,
    NMEA_SSD,
    NMEA_STN,
    NMEA_THS,
    NMEA_TLB,
    NMEA_TLL,
    NMEA_TTM,
    NMEA_TUT,
    NMEA_TXT,
    NMEA_VBW,
    NMEA_VDR,
    NMEA_VHW,
    NMEA_VLW,
    NMEA_VPW,
    NMEA_VSD,
    NMEA_VTG,
    NMEA_WCV,
    NMEA_WNC,
    NMEA_WPL,
    NMEA_XDR,
    NMEA_XTE,
    NMEA_XTR,
    NMEA_ZDA,
    NMEA_ZDL,
    NMEA_ZFO,
    NMEA_ZTG,
    NMEA_ABM,
    NMEA_BBM,
    NMEA_VDM,
    NMEA_VDO
};

// Number of values of nmea_type_t (0 to NMEA_TYPE_COUNT - 1).
constexpr unsigned NMEA_TYPE_COUNT = NMEA_VDO + 1;

// Classifies an address field alone ("$GPGGA", "!AIVDM"), not a whole
// sentence: 0 for an unusable address, 1 for an unknown formatter, 2 for a
// proprietary sentence, else the formatter's value.
nmea_type_t nmea_type(const char *address);
nmea_type_t nmea_type(const std::string &address);
// The same on a text that need not end with a NUL (a token of a sentence).
nmea_type_t nmea_type(const char *address, std::size_t length);

// The stored name of a value ("GGA", "*UNKNOWN*"); "*INVALID*" for a value
// outside the table.
std::string nmea_type_name(nmea_type_t type);

// True for real formatters (values above 2 that are in the table).
bool nmea_type_known(nmea_type_t type);

} // namespace zorvnmea
