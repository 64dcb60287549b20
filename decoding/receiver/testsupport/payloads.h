#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Payloads of the binary messages that processing reads, in the receiver's
// units (raw counts), encoded by encode() into the bytes that follow the
// 9-byte block header. Unknown bytes of a layout are written as zeros.
namespace yorra_test {

// PVT1B: position, velocity and time.
struct pvt1bPayload_t
{
    // Satellites used in the position and in the velocity (bit 0 = the
    // constellation's first satellite).
    struct satUse_t
    {
        std::uint32_t posSats = 0;
        std::uint32_t velSats = 0;
    };

    std::uint8_t status = 0;
    // 36-bit signed counts of 2^-15 arc-second.
    std::int64_t latitude = 0;
    std::int64_t longitude = 0;
    std::int32_t ellipsoidalHeightMm = 0;
    // 24-bit signed, 2^-10 m.
    std::int32_t geoidSeparation = 0;
    // 2^-10 m.
    std::uint16_t latStddev = 0;
    std::uint16_t lonStddev = 0;
    std::uint16_t heightStddev = 0;
    // 0.1 units.
    std::uint8_t pdopNorth = 0;
    std::uint8_t pdopEast = 0;
    std::uint8_t pdopUp = 0;
    // 24-bit signed, 2^-10 m/s.
    std::int32_t velocityNorth = 0;
    std::int32_t velocityEast = 0;
    std::int32_t velocityUp = 0;
    std::uint8_t navMode = 0;   // 4 bits
    std::uint8_t navSource = 0; // 4 bits
    // 0.1 s.
    std::uint16_t maxCorrAge = 0;
    std::uint16_t dgpsStationId = 0;
    // 0.01 units.
    std::uint8_t figureOfMerit = 0;
    std::uint8_t failureCode = 0;
    // Millimetres.
    std::int16_t setDeltaNorth = 0;
    std::int16_t setDeltaEast = 0;
    std::int16_t setDeltaUp = 0;
    // One bit per constellation; the entries follow in bit order. The
    // entries are written as given, also when they do not match the mask.
    std::uint8_t constelMask = 0;
    std::vector<satUse_t> satUse;
    std::optional<std::uint8_t> addNavStatus;

    // The 36-bit count of an angle in degrees.
    static std::int64_t angleCount(double degrees);

    std::string encode() const;
};

// PSEUDORANGESTATSB: metres; the orientation in degrees.
struct pseudorangeStatsPayload_t
{
    double rangeRms = 0;
    double semiMajorOrientDeg = 0;
    double stddevSemiMajor = 0;
    double stddevSemiMinor = 0;
    double stddevLat = 0;
    double stddevLon = 0;
    double stddevAlt = 0;

    std::string encode() const;
};

// CHNLSTATUS1B: the channel status header and one block per satellite.
struct chnlStatus1bPayload_t
{
    struct signal_t
    {
        std::uint8_t type = 0; // 5 bits
        // 0.25 dB-Hz.
        std::uint8_t cn0 = 0;
    };
    struct satellite_t
    {
        std::uint8_t number = 0;
        std::uint16_t azimuthDeg = 0;  // 9 bits
        std::uint8_t elevationDeg = 0; // 7 bits
        std::vector<signal_t> signals;
    };

    bool coopTracking = false;
    std::uint8_t sfCn0 = 0; // 7 bits, 0.25 dB-Hz
    std::uint8_t sfTrackingStatus = 0;
    std::uint32_t sfSatId = 0;
    std::uint8_t startType = 0;      // 2 bits
    std::uint8_t numSatsVisible = 0; // 6 bits
    std::uint8_t posStatus = 0;      // 2 bits
    std::uint8_t numSatsTracked = 0; // 6 bits
    bool almAvail = false;
    std::uint8_t numSats = 0; // 6 bits
    std::vector<satellite_t> satellites;

    std::string encode() const;
};

// SFSATLIST1B: the correction satellites with their longitude and elevation.
struct sfSatList1bPayload_t
{
    struct entry_t
    {
        std::uint16_t id = 0;
        double longitudeDeg = 0;
        std::uint8_t elevationDeg = 0;
    };
    std::vector<entry_t> entries;

    std::string encode() const;
};

// SFSTATUS1B: one block per correction-satellite channel, then the code of
// the satellite in use.
struct sfStatus1bPayload_t
{
    struct block_t
    {
        std::uint8_t code = 0;
        // 0.25 dB-Hz.
        float signalStrength = 0;
    };
    std::vector<block_t> blocks;
    std::optional<std::uint8_t> satelliteInUse;

    std::string encode() const;
};

// One GPS almanac page (words 3 to 10 of the navigation subframe, without
// parity), in the units of the navigation message.
struct gpsAlmanacPage_t
{
    std::uint8_t dataId = 1; // 2 bits
    std::uint8_t satId = 0;  // 6 bits
    std::uint16_t eccentricity = 0;
    std::uint8_t toa = 0;
    std::int16_t deltaI = 0;
    std::int16_t omegaDot = 0;
    std::uint8_t health = 0;
    std::uint32_t sqrtA = 0;      // 24 bits
    std::int32_t omega0 = 0;      // 24 bits
    std::int32_t argPerigee = 0;  // 24 bits
    std::int32_t meanAnomaly = 0; // 24 bits
    std::int16_t af0 = 0;         // 11 bits
    std::int16_t af1 = 0;         // 11 bits

    std::string encode() const;
};

// ALM1B of the GPS constellation (constellation byte 0).
struct gpsAlm1bPayload_t
{
    static constexpr unsigned PAYLOAD_LEN = 854;

    std::uint16_t gpsWeek = 0;
    std::uint32_t timeOfWeekMs = 0;
    std::uint16_t almRefWeek = 0;
    std::uint32_t almRefWeekSec = 0;
    std::uint8_t sourcePrn = 0;
    // Up to 32 pages; missing ones are zeros.
    std::vector<gpsAlmanacPage_t> pages;
    std::uint8_t leapSeconds = 0;
    std::uint8_t futureLsGpsWeek = 0;
    std::uint8_t futureLsWeekday = 0;
    std::uint8_t futureLeapSeconds = 0;

    std::string encode() const;
};

// One GLONASS almanac (two navigation strings), sign-and-magnitude values
// given as signed counts.
struct glonassAlmanac_t
{
    bool C = false;
    std::uint8_t M = 0;         // 2 bits
    std::uint8_t n = 0;         // 5 bits
    std::int32_t tau = 0;       // 9-bit magnitude, 2^-18 s
    std::int32_t lambda = 0;    // 20-bit magnitude, 2^-20 semicircle
    std::int32_t deltaI = 0;    // 17-bit magnitude, 2^-20 semicircle
    std::uint16_t epsilon = 0;  // 15 bits, 2^-20
    std::int32_t omega = 0;     // 15-bit magnitude, 2^-15 semicircle
    std::uint32_t tLambda = 0;  // 21 bits, 2^-5 s
    std::int32_t deltaT = 0;    // 21-bit magnitude, 2^-9 s
    std::int32_t dotDeltaT = 0; // 6-bit magnitude, 2^-14 s/revolution^2
    std::uint8_t H = 0;         // 5 bits
    bool ln = false;

    // The six 32-bit words of the two strings.
    std::array<std::uint32_t, 6> words() const;
};

// ALM1B of the GLONASS constellation.
struct glonassAlm1bPayload_t
{
    static constexpr unsigned PAYLOAD_LEN = 601;

    std::uint8_t constellation = 1;
    std::uint16_t Na = 0; // 11 bits
    std::uint8_t N4 = 0;  // 5 bits
    // Up to 24 almanacs; missing ones are zeros.
    std::vector<glonassAlmanac_t> almanacs;

    std::string encode() const;
};

// ALM1B of the SBAS satellites: a count and entries of 22 bytes.
struct sbasAlm1bPayload_t
{
    struct entry_t
    {
        std::uint8_t satId = 0;
        std::uint8_t health = 0;
    };
    std::uint8_t constellation = 4;
    std::vector<entry_t> entries;

    std::string encode() const;
};

} // namespace yorra_test
