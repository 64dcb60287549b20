/*
 * Supplies the typed reads that the sentence views share, on top of the raw tokens of a decoder.
 * Every read goes through tokens(), which puts an empty decoder in place of a missing one, so the
 * other methods need no null check. The helpers build on each other: a letter test guards a
 * number, then a range test or a unit conversion follows.
 */
#include "protocols/nmea/nmea.h"

#include "base/common/receivervalues.h"
#include "protocols/nmea/decoder.h"

#include <cmath>

namespace zorvnmea
{

namespace
{

// Built on first use and kept until the program ends, so the reference stays valid. It is const
// because all views without a decoder share it.
const decoder_t &emptyDecoder()
{
    static const decoder_t empty;
    return empty;
}

constexpr double TWO_PI = 2.0 * M_PI;

} // namespace

const char *nmea_t::sentence() const
{
    return tokens().sentence();
}

unsigned nmea_t::sentence_length() const
{
    return tokens().sentence_length();
}

nmea_type_t nmea_t::type() const
{
    return tokens().type();
}

std::string nmea_t::address() const
{
    return tokens().address();
}

double nmea_t::decoder_tstamp() const
{
    return tokens().hint_tstamp();
}

const decoder_t &nmea_t::tokens() const
{
    return m_decoder ? *m_decoder : emptyDecoder();
}

bool nmea_t::is(unsigned index, char letter) const
{
    char c = 0;
    return tokens().value(c, index) && c == letter;
}

// The stored letter decides, not the result of value(), so callers must pass in a 0; an old letter
// could otherwise pass for a token.
bool nmea_t::firstLetter(char &out, unsigned index) const
{
    tokens().value(out, index);
    return out != 0;
}

bool nmea_t::radians(double &out, unsigned index) const
{
    if (!tokens().value(out, index)) {
        out = 0;
        return false;
    }
    out *= DEGREES_TO_RADIANS;
    return true;
}

bool nmea_t::withUnit(double &out, unsigned valueIndex, unsigned unitIndex, char unit, double factor) const
{
    if (!is(unitIndex, unit) || !tokens().value(out, valueIndex)) {
        out = 0;
        return false;
    }
    out *= factor;
    return true;
}

// The unit is tested before the range, since the limits are in metres.
bool nmea_t::heightWithUnit(double &out, unsigned valueIndex, unsigned unitIndex) const
{
    if (!withUnit(out, valueIndex, unitIndex, 'M') || !zorvcommon::isReceiverHeight(out)) {
        out = 0;
        return false;
    }
    return true;
}

bool nmea_t::accepted(double &out, unsigned index, bool (*accept)(double)) const
{
    if (!tokens().value(out, index) || !accept(out)) {
        out = 0;
        return false;
    }
    return true;
}

bool nmea_t::dilutionOfPrecision(double &out, unsigned index) const
{
    return accepted(out, index, zorvcommon::isDilutionOfPrecision);
}

bool nmea_t::error(double &out, unsigned index) const
{
    return accepted(out, index, zorvcommon::isReceiverError);
}

bool nmea_t::errorOrientation(double &out, unsigned index) const
{
    // The limits are in degrees, so the test comes before the conversion: 90 passes and becomes
    // 1.5708. Testing radians against them would let through angles far beyond a turn.
    if (!accepted(out, index, zorvcommon::isErrorEllipseOrientation))
        return false;
    out *= DEGREES_TO_RADIANS;
    return true;
}

bool nmea_t::eastWest(double &out, unsigned valueIndex, unsigned directionIndex) const
{
    if (is(directionIndex, 'E'))
        return radians(out, valueIndex);
    if (is(directionIndex, 'W')) {
        if (!radians(out, valueIndex))
            return false;
        out = -out;
        return true;
    }
    out = 0;
    return false;
}

// Shifts by one turn at most, so the sum must lie between -2 pi and 4 pi. Exactly 2 pi stays as it
// is and does not become 0.
double normaliseHeading(double radians)
{
    if (radians < 0)
        radians += TWO_PI;
    else if (radians > TWO_PI)
        radians -= TWO_PI;
    return radians;
}

} // namespace zorvnmea
