/*
 * Maps the address field of a sentence to its type number and a number back to its name. One
 * constant table serves both ways: a vector indexed by the number, and a map from name to number
 * filled from that vector. Classification sorts out unusable and proprietary addresses first and
 * looks up only the rest.
 */
#include "protocols/nmea/nmeatype.h"

#include <cstring>
#include <map>
#include <string_view>
#include <vector>

namespace zorvnmea
{

namespace
{

// The names by value and the formatters back to their value. Built when the
// library loads and only read afterwards, so classification is thread-safe.
class typeTable_t
{
public:
    // The order must match nmea_type_t entry for entry, because the position becomes the value:
    // "GGA" is at index 28, as is NMEA_GGA. A new formatter goes into both at the same place.
    typeTable_t()
        : names{"*INVALID*", "*UNKNOWN*", "*PROPRIETARY*", "AAM", "ABK", "ACA", "ACK", "ACS", "AIR", "ALM",
                "ALR",       "APB",       "BEC",           "BOD", "BWC", "BWR", "BWW", "CUR", "DBT", "DCN",
                "DPT",       "DSC",       "DSE",           "DSI", "DSR", "DTM", "FSI", "GBS", "GGA", "GLC",
                "GLL",       "GMP",       "GNS",           "GRS", "GSA", "GST", "GSV", "HDG", "HDT", "HMR",
                "HMS",       "HSC",       "HTC",           "HTD", "LCD", "LRF", "LRI", "LR1", "LR2", "LR3",
                "MLA",       "MSK",       "MSS",           "MTW", "MWD", "MWV", "OSD", "RMA", "RMB", "RMC",
                "ROT",       "RPM",       "RSA",           "RSD", "RTE", "SFI", "SSD", "STN", "THS", "TLB",
                "TLL",       "TTM",       "TUT",           "TXT", "VBW", "VDR", "VHW", "VLW", "VPW", "VSD",
                "VTG",       "WCV",       "WNC",           "WPL", "XDR", "XTE", "XTR", "ZDA", "ZDL", "ZFO",
                "ZTG",       "ABM",       "BBM",           "VDM", "VDO"}
    {
        for (unsigned i = 0; i < names.size(); ++i)
            values.emplace(names[i], static_cast<nmea_type_t>(i));
    }

    std::vector<std::string> names;
    // std::less<> lets a token be looked up without building a string.
    std::map<std::string, nmea_type_t, std::less<>> values;
};

// Constructed during static initialisation, so static objects in other source files must not
// classify from their constructors: the order between files is not fixed.
const typeTable_t typeTable;

} // namespace

nmea_type_t nmea_type(const char *address, std::size_t length)
{
    if (!address || length == 0)
        return NMEA_INVALID;
    if (address[0] != '$' && address[0] != '!')
        return NMEA_INVALID;
    // Must come before the length test, as a proprietary address has no two-character talker. In
    // "$GPGGA" the P is the second talker character and does not count.
    if (length >= 2 && address[1] == 'P')
        return NMEA_PROPRIETARY;
    // Two talker characters and at least one formatter character.
    if (length <= 3)
        return NMEA_INVALID;
    // Skips the start character and the talker: "$GPGGA" leaves "GGA". The match is exact and
    // case-sensitive, so "GG" or "gga" gives NMEA_UNKNOWN.
    const auto hit = typeTable.values.find(std::string_view(address + 3, length - 3));
    return hit == typeTable.values.end() ? NMEA_UNKNOWN : hit->second;
}

nmea_type_t nmea_type(const char *address)
{
    return address ? nmea_type(address, std::strlen(address)) : NMEA_INVALID;
}

nmea_type_t nmea_type(const std::string &address)
{
    return nmea_type(address.data(), address.size());
}

std::string nmea_type_name(nmea_type_t type)
{
    // The enum is unsigned, so this one comparison covers every value outside the table.
    return type < typeTable.names.size() ? typeTable.names[type] : typeTable.names[NMEA_INVALID];
}

bool nmea_type_known(nmea_type_t type)
{
    return type > NMEA_PROPRIETARY && type < NMEA_TYPE_COUNT;
}

} // namespace zorvnmea
