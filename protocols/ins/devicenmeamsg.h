#pragma once

#include "decoding/framework/nmeamsg.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace tobrin
{

// The kinds of reply the device sends: its status sentence and one kind per
// "$PHINS" keyword. The numbers are part of the interface.
enum deviceNmeaMsgType_t : uint32_t {
    STS = 1,
    ACOUSTICCALSTATUS = 2,
    ACOUSTICERRORS = 3,
    BEACONACCEPT = 4,
    BEACONCALIBRATED = 5,
    BEACONINFO = 6,
    BEACONLIST = 7,
    BEACONREJECT = 8,
    BEACONTYPE = 9,
    DATUMTOACOUSTICLA = 10,
    DATUMTODEVICELA = 11,
    DATUMTOGPSCALCLA = 12,
    DATUMTOGPSLA = 13,
    DATUMTOOUTPUTLA = 14,
    DEVICEMODEL = 15,
    DEVICESERIALNO = 16,
    DEVICEHWPN = 17,
    INPUTPORT = 18,
    NETWORK = 22,
    OUTPUTPORT = 23,
    OUTPUTPORTSENTENCE = 24,
    OUTPUTSENID = 25,
    POWERSTATUS = 26,
    DEVICESWPN = 27,
    TRAYMISALIGNMENTS = 28,
    TRAYORIENTATION = 29,
    VELOCITY = 30,
};

// Base of every reply of the device. A reply is a view: it reads the checked
// sentence it was made from on demand, so that sentence must outlive it.
//
// Field 0 is the address ("$PHINS"), field 1 the keyword, field 2 the first
// value. Every getter returns false when its field is missing or does not
// read as the required kind; the output then holds no meaningful value.
class deviceNmeaMsg_t : public quelt::nmeaMsg_t
{
public:
    static const std::string yesString;
    static const std::string noString;

    deviceNmeaMsg_t(const deviceNmeaMsg_t &other) = default;
    ~deviceNmeaMsg_t() override;

    deviceNmeaMsgType_t deviceNmeaMsgType() const { return deviceNmeaMsgType_; }

protected:
    deviceNmeaMsg_t(deviceNmeaMsgType_t type, const quelt::nmeaFormat_t &format);

    // The field readers every reply shares, by the kind of value the field holds.
    bool decodeNumber(unsigned index, double &value) const;      // decimal, as sent
    bool decodeAngle(unsigned index, double &radians) const;     // degrees, returned in radians
    bool decodeUnsigned(unsigned index, unsigned &value) const;  // decimal, the whole field
    bool decodeId(unsigned index, uint8_t &id) const;            // decimal, its low eight bits
    bool decodePortNumber(unsigned index, uint16_t &port) const; // decimal, at most 65535
    bool decodeIpv4(unsigned index, unsigned &address) const;    // dotted quad, first octet high
    bool decodeText(unsigned index, std::string &text) const;    // the field as it stands
    // Decimal ids from field `first` on, up to the first field that is missing or unreadable.
    std::vector<uint8_t> decodeIdList(unsigned first) const;
    // Exactly "YES" (true) or "NO" (false); anything else fails and leaves the flag alone.
    bool decodeYesNo(const quelt::nmeaField_t &field, bool &value) const;
    // The non-empty pieces of the field's text split at `separator`, ordered and without repeats.
    std::set<std::string> decodeOptions(const quelt::nmeaField_t &field, char separator) const;

private:
    deviceNmeaMsgType_t deviceNmeaMsgType_;
};

// Base of the replies to configuration commands: "$PHINS", the keyword, its values.
class insMsg_t : public deviceNmeaMsg_t
{
public:
    static const std::string prefix;

    insMsg_t(const insMsg_t &other) = default;
    ~insMsg_t() override;

protected:
    insMsg_t(deviceNmeaMsgType_t type, const quelt::nmeaFormat_t &format);
};

// The device's periodic status sentence (any address ending in "STS").
// Field 1 the mode, then counts, variances and qualities; the acoustic
// status is present only in sentences of nine or more fields.
class stsMsg_t : public deviceNmeaMsg_t
{
public:
    static const std::string idSuffix;

    static const std::string deviceModeGYC;
    static const std::string deviceModeAHS;
    static const std::string deviceModeINS;
    static const std::string deviceModeFLT;

    static const std::string statusFlagOK;
    static const std::string statusFlagALG;
    static const std::string statusFlagSEC;
    static const std::string statusFlagSCR1;
    static const std::string statusFlagSCR2;
    static const std::string statusFlagNOPPS1;
    static const std::string statusFlagNOPPS2;
    static const std::string statusFlagNOINIT;
    static const std::string statusFlagSCRA;
    static const std::string statusFlagNOACAL;

    explicit stsMsg_t(const quelt::nmeaFormat_t &format);
    stsMsg_t(const stsMsg_t &other) = default;
    ~stsMsg_t() override;

    bool decodeDeviceMode(std::string &mode) const;
    bool decodeAidingSourceCount(unsigned &count) const;
    bool decodeHeadingVariance(double &radians) const;
    bool decodeGps1Quality(unsigned &quality) const;
    bool decodeGps2Quality(unsigned &quality) const;
    bool decodeEmLogQuality(unsigned &quality) const;
    bool decodeAcousticStatus(unsigned &status) const;
    // The flags of the "-"-separated status field; empty when the sentence has none.
    std::set<std::string> decodeStatusFlags() const;
};

} // namespace tobrin
