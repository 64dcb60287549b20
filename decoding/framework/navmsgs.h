/*
 * Maps the position, course and datum sentences to typed getters over nmeaMsg_t. Each class fixes
 * the field positions of its sentence, and the base class does the parsing and unit handling.
 * Classes that carry a time or date announce it through capabilities() and override the matching
 * decoder. Position and speed getters do not consult the validity or mode letters, so callers
 * combine those themselves.
 */
#pragma once

#include "decoding/framework/nmeamsg.h"

namespace quelt
{

// Geographic position (GLL).
class gllMsg_t : public nmeaMsg_t
{
public:
    explicit gllMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(GLL, format) {}
    ~gllMsg_t() override;
    unsigned capabilities() const override { return hasTimeOfDay; }
    // Time follows the two coordinate pairs here, whereas RMC sends it first.
    bool decodeTimeOfDay(timeOfDay_t &time) const override { return decodeTimeAt(5, time); }

    // The index names the coordinate itself; its hemisphere letter takes the next field, which is
    // why longitude starts at 3.
    bool decodeLatitude(double &radians) const { return decodeLatitudeAt(1, radians); }
    bool decodeLongitude(double &radians) const { return decodeLongitudeAt(3, radians); }
    bool decodeValidity(char &value) const { return decodeField(6, value); }
    bool decodeFixMode(char &value) const { return decodeField(7, value); }
};

// Recommended minimum data (RMC).
class rmcMsg_t : public nmeaMsg_t
{
public:
    explicit rmcMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(RMC, format) {}
    ~rmcMsg_t() override;
    // Both flags are set because RMC carries a date as well as a time, enough to form a full
    // dateTime_t.
    unsigned capabilities() const override { return hasDate | hasTimeOfDay; }
    bool decodeDate(date_t &date) const override;
    bool decodeTimeOfDay(timeOfDay_t &time) const override { return decodeTimeAt(1, time); }

    // A position may still decode when this letter marks the data as invalid, so check it
    // separately.
    bool decodeValidity(char &value) const { return decodeField(2, value); }
    bool decodeLatitude(double &radians) const { return decodeLatitudeAt(3, radians); }
    bool decodeLongitude(double &radians) const { return decodeLongitudeAt(5, radians); }
    // m/s
    bool decodeSpeedOverGround(double &value) const;
    bool decodeCourseOverGround(double &radians) const { return decodeRadians(8, radians); }
    // East positive, west negative.
    bool decodeMagneticVariation(double &radians) const
    {
        // The two member pointers say how to read the angle and its letter. The letter supplies
        // the sign, so 3 degrees with W comes out as minus 3 degrees in radians.
        return decodeWithHemisphere(10, &nmeaField_t::decodeAsRadians, &nmeaField_t::decodeEW, radians);
    }
    bool decodeFixMode(char &value) const { return decodeField(12, value); }
};

// Course and speed over ground (VTG).
class vtgMsg_t : public nmeaMsg_t
{
public:
    explicit vtgMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(VTG, format) {}
    ~vtgMsg_t() override;

    // Values sit at odd indices because each is followed by its own letter: true course at 1,
    // magnetic course at 3, speeds at 5 and 7.
    bool decodeTrueCourseOverGround(double &radians) const { return decodeRadians(1, radians); }
    bool decodeMagneticCourseOverGround(double &radians) const { return decodeRadians(3, radians); }
    // m/s, from the knots pair or else the km/h pair.
    bool decodeSpeedOverGround(double &value) const;
    // Sentences of NMEA 2.3 and later carry a mode indicator.
    bool hasFixMode() const { return fieldCount() > 9; }
    // Four value and letter pairs fill fields 1 to 8, so the mode is field 9 and exists only when
    // hasFixMode() is true.
    bool decodeFixMode(char &value) const { return decodeField(9, value); }
};

// Datum reference (DTM).
class dtmMsg_t : public nmeaMsg_t
{
public:
    explicit dtmMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(DTM, format) {}
    ~dtmMsg_t() override;

    bool decodeLocalDatum(std::string &value) const { return decodeField(1, value); }
    bool decodeLocalDatumSubdivision(std::string &value) const { return decodeField(2, value); }
    // Offsets given in minutes with their hemisphere letter.
    bool decodeLatitudeOffset(double &radians) const
    {
        // The reader must suit the axis: N and S for latitude here, E and W for longitude below.
        return decodeMinutesOffset(3, &nmeaField_t::decodeNS, radians);
    }
    bool decodeLongitudeOffset(double &radians) const
    {
        return decodeMinutesOffset(5, &nmeaField_t::decodeEW, radians);
    }
    // A single field without a hemisphere letter, returned as sent.
    bool decodeAltitudeOffset(double &value) const { return decodeField(7, value); }
    bool decodeReferenceDatum(std::string &value) const { return decodeField(8, value); }

private:
    // Shared by both offsets: reads the minutes at index, applies the sign from readSign and
    // converts to radians. On failure radians is left unchanged.
    bool decodeMinutesOffset(unsigned index, fieldReader_t readSign, double &radians) const;
};

} // namespace quelt
