#pragma once

#include "decoding/framework/nmeamsg.h"

namespace quelt
{

// Depth below transducer (DBT).
class dbtMsg_t : public nmeaMsg_t
{
public:
    explicit dbtMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(DBT, format) {}
    ~dbtMsg_t() override;

    // Metres, from the first pair that decodes: feet, metres, fathoms.
    bool decodeDepth(double &metres) const;
};

// Depth (DPT).
class dptMsg_t : public nmeaMsg_t
{
public:
    explicit dptMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(DPT, format) {}
    ~dptMsg_t() override;

    bool decodeDepth(double &metres) const { return decodeField(1, metres); }
};

// Wind direction and speed (MWD).
class mwdMsg_t : public nmeaMsg_t
{
public:
    explicit mwdMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(MWD, format) {}
    ~mwdMsg_t() override;

    bool decodeTrueWindDirection(double &radians) const { return decodeRadians(1, radians); }
    bool decodeMagneticWindDirection(double &radians) const { return decodeRadians(3, radians); }
    // m/s, from the knots pair or else the metres-per-second pair.
    bool decodeWindSpeed(double &value) const;
};

// Wind speed and angle (MWV).
class mwvMsg_t : public nmeaMsg_t
{
public:
    explicit mwvMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(MWV, format) {}
    ~mwvMsg_t() override;

    bool decodeWindDirection(double &radians) const { return decodeRadians(1, radians); }
    bool decodeReference(char &value) const { return decodeField(2, value); }
    // m/s, by the unit letter K, M, N or S.
    bool decodeWindSpeed(double &value) const;
    bool decodeValidity(char &value) const { return decodeField(5, value); }
};

} // namespace quelt
