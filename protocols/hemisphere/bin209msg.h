#pragma once

#include "protocols/hemisphere/devicebinarymsg.h"

#include <cstdint>
#include <string>

namespace hemisphere
{

// One satellite's tracking word of message 209, kept as its two 32-bit
// halves (the low half first, as in the frame). Bits of the word:
//
//   0-5    satellite number within its constellation
//   6-8    constellation code (see constellationToString)
//   9-13   not used
//   14     healthy
//   15     used in the solution
//   16-23  elevation, whole degrees, unsigned
//   24-31  azimuth count, two degrees per count
//   32-41  first signal's raw SNR count
//   42-51  second signal's raw SNR count
//   52-61  third signal's raw SNR count
//   62-63  not used
class bin209SsvSnrData_t
{
public:
    bin209SsvSnrData_t() = default;
    explicit bin209SsvSnrData_t(std::uint64_t word);
    bin209SsvSnrData_t(const bin209SsvSnrData_t &other) = default;
    bin209SsvSnrData_t &operator=(const bin209SsvSnrData_t &other) = default;

    std::uint64_t word() const;

    unsigned short prnId() const;
    unsigned short constellation() const;
    bool isHealthy() const;
    bool isInUse() const;
    // Radians.
    double elevation() const;
    double azimuth() const;
    // dB-Hz: 10 log10(n x 0.8192) + 30 of the raw count n; a count of 0
    // (no signal) gives 0.
    double snr1() const;
    double snr2() const;
    double snr3() const;

    // "GPS", "GLONASS", "GALILEO", "BEIDOU", "QZSS", "SBAS", or "UNKNOWN".
    static std::string constellationToString(unsigned int code);

private:
    unsigned bits(unsigned first, unsigned count) const;

    // Zero rather than unset, so that a default word reads as no satellite.
    std::uint32_t low_ = 0;
    std::uint32_t high_ = 0;
};

// Message 209: per-satellite tracking status, read in place from a binary
// unit. A field outside the unit's body, or an entry index of
// SsvSnrDataCount or more, reads 0; make views only of complete units and
// ask isValid.
class bin209Msg_t : public deviceBinaryMsg_t
{
public:
    static constexpr unsigned short messageId = 209;
    static constexpr unsigned minBodySize = 332;
    static constexpr unsigned int SsvSnrDataCount = 40;

    bin209Msg_t();
    explicit bin209Msg_t(const deviceBinaryMsg_t &unit);
    bin209Msg_t(const bin209Msg_t &other) = default;
    bin209Msg_t &operator=(const bin209Msg_t &other) = default;
    ~bin209Msg_t() override;

    bool isValid() const;

    double GPSTimeOfWeek() const;
    unsigned short GPSWeek() const;
    // Low four bits of byte 10.
    unsigned short UTCTimeDiff() const;
    // Low four bits of byte 11, and the low two bits of the same byte.
    unsigned short page() const;
    unsigned short antenna() const;
    // The word of entry `index` at body offset 12 + 8 x index.
    bin209SsvSnrData_t getSsvSnrData(unsigned int index) const;
};

} // namespace hemisphere
