/*
 * Reads values out of the device's replies by field number, and builds the periodic status
 * sentence on those shared readers. The typed replies pick an index and a reader, and the reader
 * looks the field up in the sentence at that moment, so getters can be called in any order and
 * share no decoded state. Failure travels back as a false return or, for ids and options, as a
 * shorter or empty collection.
 */
#include "protocols/ins/devicenmeamsg.h"

#include <string_view>

namespace tobrin
{

const std::string deviceNmeaMsg_t::yesString = "YES";
const std::string deviceNmeaMsg_t::noString = "NO";

deviceNmeaMsg_t::deviceNmeaMsg_t(deviceNmeaMsgType_t type, const quelt::nmeaFormat_t &format)
    : quelt::nmeaMsg_t(quelt::unknown, format), deviceNmeaMsgType_(type)
{
}

deviceNmeaMsg_t::~deviceNmeaMsg_t() = default;

bool deviceNmeaMsg_t::decodeNumber(unsigned index, double &value) const
{
    return decodeField(index, value);
}

bool deviceNmeaMsg_t::decodeAngle(unsigned index, double &radians) const
{
    return decodeRadians(index, radians);
}

bool deviceNmeaMsg_t::decodeUnsigned(unsigned index, unsigned &value) const
{
    return decodeField(index, value);
}

bool deviceNmeaMsg_t::decodeId(unsigned index, uint8_t &id) const
{
    unsigned value = 0;
    if (!decodeUnsigned(index, value))
        return false;
    // Keeps the low byte instead of refusing large numbers: 300 is 0x12C and comes out as 44.
    // Callers that must tell 44 from 300 have to read the field with decodeUnsigned.
    id = static_cast<uint8_t>(value & 0xFFu);
    return true;
}

bool deviceNmeaMsg_t::decodePortNumber(unsigned index, uint16_t &port) const
{
    unsigned value = 0;
    // The range check comes before the narrowing cast, which would otherwise turn 65536 into port
    // 0. On failure the caller's port is not written.
    if (!decodeUnsigned(index, value) || value > 0xFFFFu)
        return false;
    port = static_cast<uint16_t>(value);
    return true;
}

bool deviceNmeaMsg_t::decodeIpv4(unsigned index, unsigned &address) const
{
    const quelt::nmeaField_t *f = field(index);
    // The null test must come first, because field() gives null for an index the sentence does not
    // have.
    return f && f->decodeIpv4Address(address);
}

bool deviceNmeaMsg_t::decodeText(unsigned index, std::string &text) const
{
    return decodeField(index, text);
}

bool deviceNmeaMsg_t::decodeYesNo(const quelt::nmeaField_t &field, bool &value) const
{
    if (field == yesString) {
        value = true;
        return true;
    }
    if (field == noString) {
        value = false;
        return true;
    }
    return false;
}

std::vector<uint8_t> deviceNmeaMsg_t::decodeIdList(unsigned first) const
{
    std::vector<uint8_t> ids;
    uint8_t id = 0;
    // The first failing decodeId ends the loop, so it also ends at the last field. Fields reading
    // 3, 7, x, 9 give 3 and 7; the 9 is never reached.
    for (unsigned i = first; decodeId(i, id); ++i)
        ids.push_back(id);
    return ids;
}

std::set<std::string> deviceNmeaMsg_t::decodeOptions(const quelt::nmeaField_t &field, char separator) const
{
    std::set<std::string> options;
    const std::string_view text = field.text();
    std::string_view::size_type start = 0;
    // Traced with "ALG--SEC" and '-': 0 to 3 gives "ALG", 4 to 4 is empty and skipped, 5 to 8
    // gives "SEC", then start is 9 and the loop ends.
    while (start <= text.size()) {
        std::string_view::size_type end = text.find(separator, start);
        // Without this, end + 1 would wrap from npos to 0 and the scan would start over forever.
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            options.emplace(text.substr(start, end - start));
        start = end + 1;
    }
    return options;
}

const std::string insMsg_t::prefix = "$PHINS";

insMsg_t::insMsg_t(deviceNmeaMsgType_t type, const quelt::nmeaFormat_t &format)
    : deviceNmeaMsg_t(type, format)
{
}

insMsg_t::~insMsg_t() = default;

const std::string stsMsg_t::idSuffix = "STS";
const std::string stsMsg_t::deviceModeGYC = "GYC";
const std::string stsMsg_t::deviceModeAHS = "AHS";
const std::string stsMsg_t::deviceModeINS = "INS";
const std::string stsMsg_t::deviceModeFLT = "FLT";
const std::string stsMsg_t::statusFlagOK = "OK";
const std::string stsMsg_t::statusFlagALG = "ALG";
const std::string stsMsg_t::statusFlagSEC = "SEC";
const std::string stsMsg_t::statusFlagSCR1 = "SCR1";
const std::string stsMsg_t::statusFlagSCR2 = "SCR2";
const std::string stsMsg_t::statusFlagNOPPS1 = "NOPPS1";
const std::string stsMsg_t::statusFlagNOPPS2 = "NOPPS2";
const std::string stsMsg_t::statusFlagNOINIT = "NOINIT";
const std::string stsMsg_t::statusFlagSCRA = "SCRA";
const std::string stsMsg_t::statusFlagNOACAL = "NOACAL";

namespace
{
// Sentences of at least this many fields (address included) carry the
// acoustic status in field 7 and move the flags to field 8.
constexpr unsigned fieldsWithAcousticStatus = 9;
} // namespace

stsMsg_t::stsMsg_t(const quelt::nmeaFormat_t &format) : deviceNmeaMsg_t(STS, format) {}

stsMsg_t::~stsMsg_t() = default;

bool stsMsg_t::decodeDeviceMode(std::string &mode) const
{
    return decodeText(1, mode);
}

bool stsMsg_t::decodeAidingSourceCount(unsigned &count) const
{
    return decodeUnsigned(2, count);
}

bool stsMsg_t::decodeHeadingVariance(double &radians) const
{
    return decodeAngle(3, radians);
}

bool stsMsg_t::decodeGps1Quality(unsigned &quality) const
{
    return decodeUnsigned(4, quality);
}

bool stsMsg_t::decodeGps2Quality(unsigned &quality) const
{
    return decodeUnsigned(5, quality);
}

bool stsMsg_t::decodeEmLogQuality(unsigned &quality) const
{
    return decodeUnsigned(6, quality);
}

bool stsMsg_t::decodeAcousticStatus(unsigned &status) const
{
    // In a shorter sentence field 7 holds the flags, so the count is tested before the field is
    // read as a number.
    return fieldCount() >= fieldsWithAcousticStatus && decodeUnsigned(7, status);
}

std::set<std::string> stsMsg_t::decodeStatusFlags() const
{
    // Eight fields have indexes 0 to 7 and the flags come last, in 7; with nine, the acoustic
    // status takes 7 and the flags are in 8. This choice must stay in step with
    // decodeAcousticStatus.
    const quelt::nmeaField_t *flags = field(fieldCount() >= fieldsWithAcousticStatus ? 8 : 7);
    return flags ? decodeOptions(*flags, '-') : std::set<std::string>();
}

} // namespace tobrin
