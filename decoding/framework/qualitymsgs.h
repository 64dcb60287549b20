#pragma once

#include "decoding/framework/nmeamsg.h"

#include <vector>

namespace quelt
{

// Fault detection (GBS).
class gbsMsg_t : public nmeaMsg_t
{
public:
    explicit gbsMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(GBS, format) {}
    ~gbsMsg_t() override;
    unsigned capabilities() const override { return hasTimeOfDay; }
    bool decodeTimeOfDay(timeOfDay_t &time) const override { return decodeTimeAt(1, time); }

    // Errors, the failed satellite's bias and its standard deviation in
    // metres within 100,000 km: a damaged field ("1e308") reads as missing.
    bool decodeLatitudeError(double &value) const { return decodeErrorAt(2, value); }
    bool decodeLongitudeError(double &value) const { return decodeErrorAt(3, value); }
    bool decodeAltitudeError(double &value) const { return decodeErrorAt(4, value); }
    bool decodeFailedSatId(unsigned &value) const { return decodeField(5, value); }
    bool decodeFailedSatProbability(double &value) const { return decodeField(6, value); }
    bool decodeFailedSatBias(double &value) const { return decodeErrorAt(7, value); }
    bool decodeBiasStdDev(double &value) const { return decodeErrorAt(8, value); }
};

// DOP and active satellites (GSA).
class gsaMsg_t : public nmeaMsg_t
{
public:
    explicit gsaMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(GSA, format) {}
    ~gsaMsg_t() override;

    bool decodeManualMode(char &value) const { return decodeField(1, value); }
    bool decodeFixMode(unsigned &value) const { return decodeField(2, value); }
    // Appends the satellite numbers of fields 3-14 to `ids` (not cleared
    // first), skipping empty fields. False for a sentence with fewer than 15
    // fields or a number that does not decode; what was appended then stays.
    bool decodeSatIds(std::vector<unsigned> &ids) const;
    // Dilutions of precision are never negative.
    bool decodePdop(double &value) const { return decodeDilutionOfPrecisionAt(15, value); }
    bool decodeHdop(double &value) const { return decodeDilutionOfPrecisionAt(16, value); }
    bool decodeVdop(double &value) const { return decodeDilutionOfPrecisionAt(17, value); }
    bool decodeSignalId(unsigned &value) const { return decodeField(18, value); }
};

// The error-statistics fields that GST and the receivers' $PNCTGST share.
class gstFields_t : public nmeaMsg_t
{
public:
    ~gstFields_t() override;
    unsigned capabilities() const override { return hasTimeOfDay; }
    bool decodeTimeOfDay(timeOfDay_t &time) const override { return decodeTimeAt(1, time); }

    // Errors in metres within 100,000 km and an orientation of at most a
    // turn either way: a damaged field ("1e308") reads as missing.
    bool decodeRangeRms(double &value) const { return decodeErrorAt(2, value); }
    bool decodeSemiMajor(double &value) const { return decodeErrorAt(3, value); }
    bool decodeSemiMinor(double &value) const { return decodeErrorAt(4, value); }
    bool decodeOrientation(double &radians) const { return decodeErrorOrientationAt(5, radians); }
    bool decodeLatitudeError(double &value) const { return decodeErrorAt(6, value); }
    bool decodeLongitudeError(double &value) const { return decodeErrorAt(7, value); }
    bool decodeAltitudeError(double &value) const { return decodeErrorAt(8, value); }

protected:
    gstFields_t(nmeaMsgType_t type, const nmeaFormat_t &format) : nmeaMsg_t(type, format) {}
};

// Pseudorange error statistics (GST).
class gstMsg_t : public gstFields_t
{
public:
    explicit gstMsg_t(const nmeaFormat_t &format) : gstFields_t(GST, format) {}
    ~gstMsg_t() override;
};

// The receivers' GST with the result of their F-test.
class pnctGstMsg_t : public gstFields_t
{
public:
    explicit pnctGstMsg_t(const nmeaFormat_t &format) : gstFields_t(PNCTGST, format) {}
    ~pnctGstMsg_t() override;

    // The receivers write their unit variance in the range RMS field: a
    // variance from 0 to a million.
    bool decodeUnitVariance(double &value) const { return decodeUnitVarianceAt(2, value); }
    bool decodeFtest(unsigned &value) const { return decodeField(9, value); }
};

// The receivers' minimal detectable errors.
class pnctMdeMsg_t : public nmeaMsg_t
{
public:
    explicit pnctMdeMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(PNCTMDE, format) {}
    ~pnctMdeMsg_t() override;
    unsigned capabilities() const override { return hasTimeOfDay; }
    bool decodeTimeOfDay(timeOfDay_t &time) const override { return decodeTimeAt(1, time); }

    bool decodePrn(unsigned &value) const { return decodeField(2, value); }
    bool decodeMeasType(unsigned &value) const { return decodeField(3, value); }
    // The test statistic within a million, the minimal detectable errors in
    // metres within 100,000 km: a damaged field reads as missing.
    bool decodeNoncentrality(double &value) const { return decodeTestStatisticAt(4, value); }
    bool decodeMde(double &value) const { return decodeErrorAt(5, value); }
    bool decodeLatitudeError(double &value) const { return decodeErrorAt(6, value); }
    bool decodeLongitudeError(double &value) const { return decodeErrorAt(7, value); }
    bool decodeAltitudeError(double &value) const { return decodeErrorAt(8, value); }
};

} // namespace quelt
