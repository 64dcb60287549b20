#pragma once

#include "decoding/framework/nmeafield.h"
#include "decoding/framework/nmeaformat.h"
#include "decoding/framework/timetypes.h"

#include <string>
#include <vector>

namespace quelt
{

// Base of the typed views of checked NMEA sentences. A view keeps a pointer
// to the nmeaFormat_t it was made from: that object must outlive the view
// and must not be re-initialised while the view is used.
//
// The decode... accessors of the derived classes read one field, convert it
// to SI units and radians and return false, leaving the output alone, when
// the field is missing or not in the required form.
class nmeaMsg_t
{
public:
    // Bits of capabilities().
    static constexpr unsigned hasDate = 1;
    static constexpr unsigned hasTimeOfDay = 2;

    // A new object of the class for the sentence's type, owned by the caller;
    // null for a refused sentence and for types without a class (unknown, ALM, VDM).
    static nmeaMsg_t *create(const nmeaFormat_t &format);

    virtual ~nmeaMsg_t();
    // What decodeDate and decodeTimeOfDay can deliver (hasDate, hasTimeOfDay).
    virtual unsigned capabilities() const;
    virtual bool decodeDate(date_t &date) const;
    virtual bool decodeTimeOfDay(timeOfDay_t &time) const;

    nmeaMsgType_t type() const { return type_; }
    const nmeaFormat_t &format() const { return *format_; }
    // Field 0, the address field ("$GPGGA").
    const nmeaField_t *addressField() const { return field(0); }

protected:
    nmeaMsg_t(nmeaMsgType_t type, const nmeaFormat_t &format) : type_(type), format_(&format) {}
    nmeaMsg_t(const nmeaMsg_t &other) = default;
    nmeaMsg_t &operator=(const nmeaMsg_t &other) = default;

    unsigned fieldCount() const { return format_->fieldCount(); }
    const nmeaField_t *field(unsigned index) const { return format_->field(index); }
    // The index of the first field at or after `start` whose text equals `text`, or -1.
    int findField(const std::string &text, unsigned start) const;
    // The texts of fields start .. start + count - 1, fewer at the end of the sentence.
    std::vector<std::string> getFields(unsigned start, unsigned count) const;
    // The texts from field `start` to the last.
    std::vector<std::string> getFields(unsigned start) const;

    // Typed reads of one field through nmeaField_t::decode (integers in radix 10).
    template <typename T> bool decodeField(unsigned index, T &value) const
    {
        const nmeaField_t *f = field(index);
        return f && f->decode(value);
    }
    bool decodeRadians(unsigned index, double &radians) const;
    // A value read by `readValue` at `index`, times the sign that `readSign`
    // gives for the hemisphere letter in the next field.
    using fieldReader_t = bool (nmeaField_t::*)(double &) const;
    bool decodeWithHemisphere(unsigned index, fieldReader_t readValue, fieldReader_t readSign,
                              double &value) const;
    // Latitude at `index`, its "N"/"S" in the next field; south is negative.
    bool decodeLatitudeAt(unsigned index, double &radians) const;
    // Longitude at `index`, its "E"/"W" in the next field; west is negative.
    bool decodeLongitudeAt(unsigned index, double &radians) const;
    bool decodeTimeAt(unsigned index, timeOfDay_t &time) const;
    // Numbers within what a receiver can report (receivervalues.h): an
    // altitude or geoidal separation (m) from 20 km below the geoid to
    // 100,000 km up, a dilution of precision and a unit variance from 0 to a
    // million, an error statistic (m) within 100,000 km, an error ellipse's
    // orientation of at most a turn either way (degrees, given in radians),
    // an age of corrections from 0 to a day (s), a test statistic within a
    // million and a signal to noise ratio within 200 dB-Hz; the value is
    // untouched when the field holds anything else.
    bool decodeHeightAt(unsigned index, double &metres) const;
    bool decodeDilutionOfPrecisionAt(unsigned index, double &dop) const;
    bool decodeUnitVarianceAt(unsigned index, double &variance) const;
    bool decodeErrorAt(unsigned index, double &metres) const;
    bool decodeErrorOrientationAt(unsigned index, double &radians) const;
    bool decodeCorrectionAgeAt(unsigned index, double &seconds) const;
    bool decodeTestStatisticAt(unsigned index, double &value) const;
    bool decodeSignalToNoiseAt(unsigned index, double &dbHz) const;
    // A value whose unit is given in the next field: the value scaled by
    // `factor` when that field equals `unit`.
    bool decodeWithUnit(unsigned index, const char *unit, double factor, double &value) const;

private:
    // A number at `index` that `accept` takes; the value is untouched
    // otherwise.
    bool decodeAccepted(unsigned index, bool (*accept)(double), double &value) const;

    nmeaMsgType_t type_;
    const nmeaFormat_t *format_;
};

} // namespace quelt
