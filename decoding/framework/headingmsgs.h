/*
 * Gives heading, turn-rate and attitude sentences typed getters. Each class passes its type tag
 * and the parsed format to nmeaMsg_t, and most getters just pair a field index with a base-class
 * decoder. The bool result tells whether the output may be used. Units depend on the decoder
 * chosen: decodeRadians yields radians, while decodeField applies no conversion.
 */
#pragma once

#include "decoding/framework/nmeamsg.h"

namespace quelt
{

// True heading (HDT).
class hdtMsg_t : public nmeaMsg_t
{
public:
    explicit hdtMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(HDT, format) {}
    ~hdtMsg_t() override;

    bool decodeHeading(double &radians) const { return decodeRadians(1, radians); }
};

// Rate of turn (ROT).
class rotMsg_t : public nmeaMsg_t
{
public:
    explicit rotMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(ROT, format) {}
    ~rotMsg_t() override;

    // Radians per second (sent in degrees per minute).
    bool decodeRateOfTurn(double &value) const;
    // decodeRateOfTurn() does not look at this letter, so a caller that cares about validity has
    // to read both.
    bool decodeValidity(char &value) const { return decodeField(2, value); }
};

// True heading with its mode (THS).
class thsMsg_t : public nmeaMsg_t
{
public:
    explicit thsMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(THS, format) {}
    ~thsMsg_t() override;

    bool decodeHeading(double &radians) const { return decodeRadians(1, radians); }
    // Independent of decodeHeading(), which can succeed whatever the mode letter says.
    bool decodeValidity(char &value) const { return decodeField(2, value); }
};

// Attitude and antenna geometry ($PTPSR). Its time of day is readable,
// although capabilities() does not announce it.
class ptpsrMsg_t : public nmeaMsg_t
{
public:
    explicit ptpsrMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(PTPSR, format) {}
    ~ptpsrMsg_t() override;
    // The time sits in field 2 because field 1 holds the formatter.
    bool decodeTimeOfDay(timeOfDay_t &time) const override { return decodeTimeAt(2, time); }

    // The other getters do not consult this text; they read their fixed positions whatever it
    // holds.
    bool decodeSentenceFormatter(std::string &value) const { return decodeField(1, value); }
    bool decodeAttitudeAvailability(char &value) const { return decodeField(3, value); }
    bool decodePOSAntennaPositionType(char &value) const { return decodeField(4, value); }
    // As sent, without unit conversion.
    bool decodeHeading(double &value) const { return decodeField(5, value); }
    // As sent, like the heading, so it cannot be mixed with the radians of decodeInclinationRMS()
    // without converting.
    bool decodeInclination(double &value) const { return decodeField(6, value); }
    bool decodeSlopeDistance(double &value) const { return decodeField(7, value); }
    bool decodeHeadingRMS(double &value) const { return decodeField(8, value); }
    // Converted to radians, unlike the heading's RMS one field earlier, which stays as sent.
    bool decodeInclinationRMS(double &radians) const { return decodeRadians(9, radians); }
    bool decodeAzimuthOffset(double &radians) const { return decodeRadians(10, radians); }
    // The satellite counts fill fields 11 to 15, one per system, and are read separately; no total
    // is formed here.
    bool decodeNumGPSSatellites(unsigned short &value) const { return decodeField(11, value); }
    bool decodeNumGLONASSSatellites(unsigned short &value) const { return decodeField(12, value); }
    bool decodeNumBeiDouSatellites(unsigned short &value) const { return decodeField(13, value); }
    bool decodeNumGalileoSatellites(unsigned short &value) const { return decodeField(14, value); }
    bool decodeNumOtherSatellites(unsigned short &value) const { return decodeField(15, value); }
};

} // namespace quelt
