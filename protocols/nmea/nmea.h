#pragma once

#include "protocols/nmea/nmeatype.h"
#include "protocols/nmea/units.h"

#include <string>

namespace zorvnmea
{

class decoder_t;

// The base of the sentence views: a typed reader over the sentence that a
// decoder last decoded. A view copies and owns nothing and does not check the
// sentence type (the caller picks the view that matches type()); it is valid
// only while its decoder and the sentence text live. A view without decoder
// answers every read with false.
//
// Units of the views: angles in radians, speeds in m/s, distances in metres,
// times of day in seconds since midnight, timestamps in Unix seconds UTC.
class nmea_t
{
public:
    nmea_t() = default;
    explicit nmea_t(const decoder_t *decoder) : m_decoder(decoder) {}

    void init(const decoder_t *decoder) { m_decoder = decoder; }
    void init(const nmea_t &other) { m_decoder = other.m_decoder; }

    const char *sentence() const;
    unsigned sentence_length() const;
    nmea_type_t type() const;
    std::string address() const;
    // The decoder's hint timestamp, -1 when none.
    double decoder_tstamp() const;

protected:
    // The decoder, or an empty one (no tokens) when the view has none.
    const decoder_t &tokens() const;

    // True when the token is exactly the one character given.
    bool is(unsigned index, char letter) const;
    // The first character of a non-empty token.
    bool firstLetter(char &out, unsigned index) const;
    // A number token in degrees, as radians; 0 and false when unreadable.
    bool radians(double &out, unsigned index) const;
    // A number token whose unit token is exactly the unit given; the number
    // is multiplied by the factor. 0 and false otherwise.
    bool withUnit(double &out, unsigned valueIndex, unsigned unitIndex, char unit, double factor = 1.0) const;
    // A height in metres (unit token exactly "M") from 20 km below the geoid
    // to 100,000 km up, a
    // dilution of precision from 0 to a million, an error statistic in
    // metres within 100,000 km and an error ellipse's orientation of at most
    // a turn either way (degrees, as radians); 0 and false otherwise.
    bool heightWithUnit(double &out, unsigned valueIndex, unsigned unitIndex) const;
    // A number token that `accept` takes; 0 and false otherwise.
    bool accepted(double &out, unsigned index, bool (*accept)(double)) const;
    bool dilutionOfPrecision(double &out, unsigned index) const;
    bool error(double &out, unsigned index) const;
    bool errorOrientation(double &out, unsigned index) const;
    // Degrees with a direction token "E" (positive) or "W" (negative), as
    // radians; 0 and false otherwise.
    bool eastWest(double &out, unsigned valueIndex, unsigned directionIndex) const;

private:
    const decoder_t *m_decoder = nullptr;
};

// Keeps an angle within 0 to 2 pi after adding a correction to a heading.
double normaliseHeading(double radians);

} // namespace zorvnmea
