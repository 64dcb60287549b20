/*
 * Builds binary message payloads byte by byte for tests: each encode() appends its struct's fields
 * to a byteWriter_t in layout order and returns the bytes. The order of the calls is the layout,
 * so moving one shifts the fields around it. Where list entries have a fixed length, a nested
 * writer fills the leading fields and sized() pads the rest with zeros. Bit fields are masked or
 * cast to their width rather than checked, so an oversized value is cut without an error. The GPS
 * and GLONASS almanac payloads combine page or word encoders into one fixed total length.
 */
#include "decoding/receiver/testsupport/payloads.h"

#include "decoding/receiver/testsupport/bytewriter.h"

#include <cmath>
#include <cstdlib>

namespace yorra_test {

namespace {

constexpr unsigned CHNL_SIGNAL_LEN = 6;
constexpr unsigned SF_SAT_LIST_ENTRY_LEN = 12;
constexpr unsigned SF_STATUS_BLOCK_LEN = 35;
constexpr unsigned GPS_PAGE_LEN = 24;
constexpr unsigned GPS_PAGE_COUNT = 32;
constexpr unsigned GPS_IONO_UTC_OFFSET = 805;
constexpr unsigned GLONASS_STRING_LEN = 12;
constexpr unsigned GLONASS_ALMANAC_COUNT = 24;
constexpr unsigned SBAS_ENTRY_LEN = 22;

// Bits of a field placed at bit `low` of a word.
std::uint32_t field(std::uint32_t value, unsigned width, unsigned low)
{
    // The width must stay below 32, because shifting a 32-bit value by 32 is undefined. The mask
    // keeps an oversized value out of the neighbouring fields: field(0x25, 5, 20) stores only
    // 0x05.
    return (value & ((1u << width) - 1u)) << low;
}

// Works with signBit() to turn a signed count into sign and magnitude: -5 becomes magnitude 5 with
// sign bit 1, not a two's complement pattern.
std::uint32_t magnitude(std::int32_t value)
{
    return static_cast<std::uint32_t>(std::abs(value));
}

std::uint32_t signBit(std::int32_t value)
{
    return value < 0 ? 1u : 0u;
}

// Pads or cuts the bytes to the given length.
std::string sized(std::string bytes, std::size_t length)
{
    bytes.resize(length, '\0');
    return bytes;
}

} // namespace

std::int64_t pvt1bPayload_t::angleCount(double degrees)
{
    // A degree has 3600 arc-seconds of 32768 counts each, so 1 degree gives 117964800. The result
    // needs 64 bits: 180 degrees is 21233664000 counts, beyond 32 bits but within 36.
    return std::llround(degrees * 3600.0 * 32768.0);
}

std::string pvt1bPayload_t::encode() const
{
    byteWriter_t w;
    // Each 36-bit angle is split: the upper 32 bits go out first, and the two low nibbles share
    // one byte, latitude in the high half. This also holds for negative angles: -1 splits into -1
    // and 15, and -1 * 16 + 15 is -1 again.
    w.u8(status)
        .s32(static_cast<std::int32_t>(latitude >> 4))
        .s32(static_cast<std::int32_t>(longitude >> 4))
        .u8(static_cast<std::uint8_t>(((latitude & 0x0F) << 4) | (longitude & 0x0F)))
        .s32(ellipsoidalHeightMm)
        .s24(geoidSeparation)
        .u16(latStddev)
        .u16(lonStddev)
        .u16(heightStddev)
        .u8(pdopNorth)
        .u8(pdopEast)
        .u8(pdopUp)
        .s24(velocityNorth)
        .s24(velocityEast)
        .s24(velocityUp)
        .u8(0)
        .u8(static_cast<std::uint8_t>((navMode << 4) | (navSource & 0x0F)))
        .u16(maxCorrAge)
        .u16(dgpsStationId)
        .u8(figureOfMerit)
        .u8(failureCode)
        .s16(setDeltaNorth)
        .s16(setDeltaEast)
        .s16(setDeltaUp)
        .u8(constelMask);
    for (const satUse_t &use : satUse)
        w.u32(use.posSats).u32(use.velSats);
    // The optional byte comes last, so leaving it out only shortens the payload and moves no other
    // field.
    if (addNavStatus)
        w.u8(*addNavStatus);
    return w.data();
}

std::string pseudorangeStatsPayload_t::encode() const
{
    byteWriter_t w;
    w.f64(rangeRms)
        .f64(semiMajorOrientDeg)
        .f64(stddevSemiMajor)
        .f64(stddevSemiMinor)
        .f64(stddevLat)
        .f64(stddevLon)
        .f64(stddevAlt);
    return w.data();
}

std::string chnlStatus1bPayload_t::encode() const
{
    byteWriter_t w;
    // The flag or 2-bit code takes the top of the byte and the value below it is masked, so a
    // large count cannot spill into it. The satellite counts come from their own fields, not from
    // satellites.size(), so a test can make them disagree.
    w.u8(static_cast<std::uint8_t>((coopTracking ? 0x80 : 0) | (sfCn0 & 0x7F)))
        .u8(sfTrackingStatus)
        .u32(sfSatId)
        .u8(static_cast<std::uint8_t>((startType << 6) | (numSatsVisible & 0x3F)))
        .u8(static_cast<std::uint8_t>((posStatus << 6) | (numSatsTracked & 0x3F)))
        .u8(static_cast<std::uint8_t>((almAvail ? 0x80 : 0) | (numSats & 0x3F)));
    for (const satellite_t &sat : satellites) {
        // Unlike the header's counts, the signal count is taken from the vector. Azimuth fills the
        // upper 9 bits and elevation the lower 7: 180 and 45 degrees give (180 << 7) | 45 = 23085.
        w.u8(sat.number)
            .u8(static_cast<std::uint8_t>(sat.signals.size()))
            .u16(static_cast<std::uint16_t>(((sat.azimuthDeg & 0x1FF) << 7) | (sat.elevationDeg & 0x7F)));
        for (const signal_t &signal : sat.signals) {
            byteWriter_t entry;
            // The signal type sits in bits 2 to 6 of the second byte. These four bytes are then
            // padded to the six of an entry.
            entry.u8(0).u8(static_cast<std::uint8_t>((signal.type & 0x1F) << 2)).u8(0).u8(signal.cn0);
            w.bytes(sized(entry.data(), CHNL_SIGNAL_LEN));
        }
    }
    return w.data();
}

std::string sfSatList1bPayload_t::encode() const
{
    byteWriter_t w;
    w.u8(static_cast<std::uint8_t>(entries.size()));
    for (const entry_t &entry : entries) {
        byteWriter_t e;
        // The fields take 2 + 8 + 1 = 11 bytes, and sized() adds the twelfth, so that the next
        // entry starts at its place.
        e.u16(entry.id).f64(entry.longitudeDeg).u8(entry.elevationDeg);
        w.bytes(sized(e.data(), SF_SAT_LIST_ENTRY_LEN));
    }
    return w.data();
}

std::string sfStatus1bPayload_t::encode() const
{
    byteWriter_t w;
    w.u8(static_cast<std::uint8_t>(blocks.size()));
    for (const block_t &block : blocks) {
        byteWriter_t b;
        // Only the first 10 of the 35 bytes carry data: four zeros, the code, a zero and the
        // 4-byte signal strength.
        b.zeros(4).u8(block.code).u8(0).f32(block.signalStrength);
        w.bytes(sized(b.data(), SF_STATUS_BLOCK_LEN));
    }
    if (satelliteInUse)
        w.u8(*satelliteInUse);
    return w.data();
}

std::string gpsAlmanacPage_t::encode() const
{
    // Masking to 11 bits keeps the two's complement pattern of a negative value (-1 becomes 0x7FF)
    // and drops the sign extension that would otherwise overwrite neighbouring bits.
    const std::uint32_t af0Bits = static_cast<std::uint32_t>(af0) & 0x7FF;
    const std::uint32_t af1Bits = static_cast<std::uint32_t>(af1) & 0x7FF;
    byteWriter_t w;
    w.u8(static_cast<std::uint8_t>((dataId << 6) | (satId & 0x3F)))
        .be_u16(eccentricity)
        .u8(toa)
        .be_u16(static_cast<std::uint16_t>(deltaI))
        .be_u16(static_cast<std::uint16_t>(omegaDot))
        .u8(health)
        .be_u24(sqrtA)
        .be_u24(static_cast<std::uint32_t>(omega0))
        .be_u24(static_cast<std::uint32_t>(argPerigee))
        .be_u24(static_cast<std::uint32_t>(meanAnomaly))
        .u8(static_cast<std::uint8_t>(af0Bits >> 3))
        .be_u16(static_cast<std::uint16_t>((af1Bits << 5) | ((af0Bits & 0x07) << 2)));
    return w.data();
}

std::string gpsAlm1bPayload_t::encode() const
{
    byteWriter_t buffer;
    buffer.u16(gpsWeek).u32(timeOfWeekMs).u16(almRefWeek).u32(almRefWeekSec).u8(sourcePrn);
    // The loop runs over all 32 slots, so missing pages still take up their 24 bytes and pages
    // beyond the 32nd are ignored.
    for (unsigned i = 0; i < GPS_PAGE_COUNT; ++i)
        buffer.bytes(i < pages.size() ? pages[i].encode() : std::string(GPS_PAGE_LEN, '\0'));
    // The 13 header bytes and 32 * 24 page bytes make 781, so 24 zeros are added to reach offset
    // 805. That offset does not count the constellation byte, which is put in front only at the
    // end.
    std::string bytes = sized(buffer.data(), GPS_IONO_UTC_OFFSET);
    byteWriter_t ionoUtc;
    ionoUtc.zeros(18).u8(leapSeconds).u8(futureLsGpsWeek).u8(futureLsWeekday).u8(futureLeapSeconds);
    bytes += sized(ionoUtc.data(), GPS_PAGE_LEN);
    return sized(std::string(1, '\0') + bytes, PAYLOAD_LEN);
}

std::array<std::uint32_t, 6> glonassAlmanac_t::words() const
{
    const std::uint32_t lambdaBits = magnitude(lambda);
    const std::uint32_t epsilonBits = epsilon;
    const std::uint32_t tLambdaBits = tLambda;
    // Fields that cross a word boundary are split, upper bits first: lambda as 9 + 11 bits,
    // epsilon as 3 + 12, tLambda as 12 + 9. With lambda = 2049, the first word gets 2049 >> 11 = 1
    // and the second gets the low 11 bits, 1.
    return {
        field(C, 1, 27) | field(M, 2, 25) | field(n, 5, 20) | field(signBit(tau), 1, 19) |
            field(magnitude(tau), 9, 10) | field(signBit(lambda), 1, 9) | field(lambdaBits >> 11, 9, 0),
        field(lambdaBits, 11, 21) | field(signBit(deltaI), 1, 20) | field(magnitude(deltaI), 17, 3) |
            field(epsilonBits >> 12, 3, 0),
        field(epsilonBits, 12, 8),
        field(signBit(omega), 1, 27) | field(magnitude(omega), 15, 12) | field(tLambdaBits >> 9, 12, 0),
        field(tLambdaBits, 9, 23) | field(signBit(deltaT), 1, 22) | field(magnitude(deltaT), 21, 1) |
            field(signBit(dotDeltaT), 1, 0),
        field(magnitude(dotDeltaT), 6, 14) | field(H, 5, 9) | field(ln, 1, 8),
    };
}

std::string glonassAlm1bPayload_t::encode() const
{
    byteWriter_t w;
    // This prefix takes 1 + 4 + 4 + 16 = 25 bytes. With 24 almanacs of 24 bytes each, it gives
    // exactly the 601 of PAYLOAD_LEN.
    w.u8(constellation).u32(field(Na, 11, 17)).u32(field(N4, 5, 11)).zeros(4 + GLONASS_STRING_LEN);
    for (unsigned i = 0; i < GLONASS_ALMANAC_COUNT; ++i) {
        if (i < almanacs.size())
            for (std::uint32_t word : almanacs[i].words())
                w.u32(word);
        else
            w.zeros(2 * GLONASS_STRING_LEN);
    }
    return sized(w.data(), PAYLOAD_LEN);
}

std::string sbasAlm1bPayload_t::encode() const
{
    byteWriter_t w;
    w.u8(constellation).u8(static_cast<std::uint8_t>(entries.size()));
    for (const entry_t &entry : entries) {
        byteWriter_t e;
        // Only the first two of an entry's 22 bytes are set; the rest are zeros.
        e.u8(entry.satId).u8(entry.health);
        w.bytes(sized(e.data(), SBAS_ENTRY_LEN));
    }
    return w.data();
}

} // namespace yorra_test
