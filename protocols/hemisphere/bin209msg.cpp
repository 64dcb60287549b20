/*
 * Decodes satellite tracking status from a message 209 unit in two stages. The message view reads
 * header fields and 64-bit words straight from the unit's body, and getSsvSnrData wraps one word
 * in a small value object that unpacks its bit fields. That object holds its own copy of the word,
 * so it stays usable after the buffer is gone, while the message view does not.
 */
#include "protocols/hemisphere/bin209msg.h"

#include "protocols/hemisphere/bodyreader.h"

#include <cmath>

namespace hemisphere
{

namespace
{

// A count of 100 gives 10 log10(81.92) + 30, about 49.1. The smallest nonzero count, 1, already
// gives about 29.1, so the 0 returned for no signal cannot be mistaken for a measured value.
double snrOfCount(unsigned count)
{
    // The logarithm of 0 is minus infinity, which nobody can show or store.
    if (count == 0)
        return 0.0;
    return 10.0 * std::log10(count * 0.8192) + 30.0;
}

} // namespace

bin209SsvSnrData_t::bin209SsvSnrData_t(std::uint64_t word)
    : low_(static_cast<std::uint32_t>(word & 0xFFFFFFFFu)), high_(static_cast<std::uint32_t>(word >> 32))
{
}

std::uint64_t bin209SsvSnrData_t::word() const
{
    // The high half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    return (static_cast<std::uint64_t>(high_) << 32) | low_;
}

unsigned bin209SsvSnrData_t::bits(unsigned first, unsigned count) const
{
    // Moves the field down to bit 0, then masks it: bits(6, 3) shifts by 6 and keeps the low three
    // bits with mask 7. The count must stay below 64 for the mask's shift to be defined, and at
    // most 32 for the result to fit.
    return static_cast<unsigned>((word() >> first) & ((std::uint64_t(1) << count) - 1));
}

unsigned short bin209SsvSnrData_t::prnId() const
{
    return static_cast<unsigned short>(bits(0, 6));
}

unsigned short bin209SsvSnrData_t::constellation() const
{
    return static_cast<unsigned short>(bits(6, 3));
}

bool bin209SsvSnrData_t::isHealthy() const
{
    return bits(14, 1) != 0;
}

bool bin209SsvSnrData_t::isInUse() const
{
    return bits(15, 1) != 0;
}

double bin209SsvSnrData_t::elevation() const
{
    return degreesToRadians(bits(16, 8));
}

double bin209SsvSnrData_t::azimuth() const
{
    // Eight bits reach only 255, so the count is doubled: 135 means 270 degrees, or 3 pi / 2.
    return degreesToRadians(2.0 * bits(24, 8));
}

double bin209SsvSnrData_t::snr1() const
{
    return snrOfCount(bits(32, 10));
}

double bin209SsvSnrData_t::snr2() const
{
    return snrOfCount(bits(42, 10));
}

double bin209SsvSnrData_t::snr3() const
{
    return snrOfCount(bits(52, 10));
}

std::string bin209SsvSnrData_t::constellationToString(unsigned int code)
{
    switch (code) {
    case 0:
        return "GPS";
    case 1:
        return "GLONASS";
    case 2:
        return "GALILEO";
    case 3:
        return "BEIDOU";
    case 4:
        return "QZSS";
    case 7:
        return "SBAS";
    // Codes 5 and 6 fit the three-bit field but have no name here, so they end up here with larger
    // arguments.
    default:
        return "UNKNOWN";
    }
}

bin209Msg_t::bin209Msg_t() = default;

bin209Msg_t::bin209Msg_t(const deviceBinaryMsg_t &unit) : deviceBinaryMsg_t(unit) {}

bin209Msg_t::~bin209Msg_t() = default;

bool bin209Msg_t::isValid() const
{
    // The minimum covers the 12 bytes before the table and all 40 words: 12 + 40 x 8 = 332.
    return id() == messageId && bodySize() >= minBodySize;
}

double bin209Msg_t::GPSTimeOfWeek() const
{
    return bodyReader_t(*this).f64(0);
}

unsigned short bin209Msg_t::GPSWeek() const
{
    return bodyReader_t(*this).u16(8);
}

unsigned short bin209Msg_t::UTCTimeDiff() const
{
    return bodyReader_t(*this).u8(10) & 0x0Fu;
}

unsigned short bin209Msg_t::page() const
{
    return bodyReader_t(*this).u8(11) & 0x0Fu;
}

unsigned short bin209Msg_t::antenna() const
{
    return bodyReader_t(*this).u8(11) & 0x03u;
}

bin209SsvSnrData_t bin209Msg_t::getSsvSnrData(unsigned int index) const
{
    // The index is checked before the offset is computed. An index of 0x20000000 would wrap 8 x
    // index to 0 and return entry 0, and in a body longer than 332 bytes index 40 would read bytes
    // after the table.
    if (index >= SsvSnrDataCount)
        return bin209SsvSnrData_t(0);
    return bin209SsvSnrData_t(bodyReader_t(*this).u64(12 + 8 * index));
}

} // namespace hemisphere
