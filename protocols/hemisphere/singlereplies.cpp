/*
 * Turns the raw fields of several replies into typed values. One reply is parsed in its
 * constructor, which records each readable value with a presence bit that the decode methods
 * consult later. The others walk the fields anew on every call, starting after the address in
 * field 0. The exclusion list is read by two methods that share one field index, so each must
 * leave it on the next unread field. Composite fields become small objects that carry their own
 * validity.
 */
#include "protocols/hemisphere/singlereplies.h"

#include "decoding/framework/numberdecode.h"
#include "decoding/framework/textutil.h"

namespace hemisphere
{

namespace
{
constexpr double pi = 3.141592653589793;
} // namespace

// Does all the parsing for this reply; the decode methods below only hand out what was stored
// here, so a new key needs a branch here, a member and a presence bit.
jgeoMsg_t::jgeoMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jgeoMsgType, format)
{
    for (unsigned i = 1; i < fieldCount(); ++i) {
        const std::string &text = field(i)->toString();
        // Only the first '=' splits the pair, so any further '=' stays in the value. A field with
        // no '=' is passed over without disturbing the rest.
        const size_t equals = text.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = quelt::toUpper(text.substr(0, equals));
        const std::string value = text.substr(equals + 1);
        // Each value is kept only when it reads; a later repeat that reads wins.
        double number = 0.0;
        unsigned prn = 0;
        // When a key matches but its value does not read, the later branches cannot match either,
        // so the member and its bit stay as they were.
        if (key == "SENT" && quelt::decode(value, number)) {
            freqRequested_ = number;
            present_ |= hasFreqRequested;
        } else if (key == "USED" && quelt::decode(value, number)) {
            freqUsed_ = number;
            present_ |= hasFreqUsed;
        } else if (key == "PRN" && quelt::decode(value, prn, 10)) {
            prn_ = prn;
            present_ |= hasPrn;
        } else if (key == "LON" && quelt::decode(value, number)) {
            // The sentence gives degrees and the member holds radians: LON=-90 is stored as about
            // -1.5708.
            longitude_ = number * pi / 180.0;
            present_ |= hasLongitude;
        } else if (key == "EL" && quelt::decode(value, number)) {
            elevation_ = number * pi / 180.0;
            present_ |= hasElevation;
        } else if (key == "AZ" && quelt::decode(value, number)) {
            azimuth_ = number * pi / 180.0;
            present_ |= hasAzimuth;
        }
    }
}

bool jgeoMsg_t::decodeFreqRequested(double &mhz) const
{
    return copyIfPresent(present_, hasFreqRequested, freqRequested_, mhz);
}

bool jgeoMsg_t::decodeFreqUsed(double &mhz) const
{
    return copyIfPresent(present_, hasFreqUsed, freqUsed_, mhz);
}

bool jgeoMsg_t::decodePrn(unsigned &prn) const
{
    return copyIfPresent(present_, hasPrn, prn_, prn);
}

bool jgeoMsg_t::decodeLongitude(double &radians) const
{
    return copyIfPresent(present_, hasLongitude, longitude_, radians);
}

bool jgeoMsg_t::decodeElevation(double &radians) const
{
    return copyIfPresent(present_, hasElevation, elevation_, radians);
}

bool jgeoMsg_t::decodeAzimuth(double &radians) const
{
    return copyIfPresent(present_, hasAzimuth, azimuth_, radians);
}

// For the fields EXCLUDE,GPS,3,7,GLO,NONE the index starts at 2, the GPS list takes 3 and 7 and
// stops at 5, and the GLO list consumes NONE at 6. The result is GPS with {3, 7} and GLONASS with
// an empty set.
std::map<jprnMsg_t::constel_t, std::set<unsigned>> jprnMsg_t::decodeExcluded() const
{
    std::map<constel_t, std::set<unsigned>> excluded;
    const quelt::nmeaField_t *first = field(1);
    if (!first || *first != tokenEXCLUDE || !field(2))
        return excluded;
    unsigned index = 2;
    while (index < fieldCount()) {
        const quelt::nmeaField_t &f = *field(index);
        if (f == constelGPS || f == constelGLO) {
            const constel_t constel = f == constelGPS ? GPS : GLONASS;
            ++index;
            // The callee advances the index past the list. Assignment means a repeated
            // constellation replaces its earlier set rather than adding to it.
            excluded[constel] = decodePrns(index);
        } else {
            // Unknown text must still be stepped over, or the loop would never end.
            ++index;
        }
    }
    return excluded;
}

// Expects the index just after a constellation name. Duplicate numbers collapse in the set.
std::set<unsigned> jprnMsg_t::decodePrns(unsigned &index) const
{
    std::set<unsigned> prns;
    while (index < fieldCount()) {
        const quelt::nmeaField_t &f = *field(index);
        // NONE is consumed here and ends the list; numbers gathered before it are kept.
        if (f == tokenNONE) {
            ++index;
            break;
        }
        unsigned prn = 0;
        // A field that is no number (the next constellation) ends the list
        // and is read again by the caller.
        if (!f.decode(prn, 10))
            break;
        prns.insert(prn);
        ++index;
    }
    return prns;
}

bool jsignalMsg_t::decodeSignals(std::vector<std::string> &signals) const
{
    // The caller's vector is overwritten even when the result is false.
    signals = getFields(2);
    return !signals.empty();
}

std::vector<unsigned> jwaasprnMsg_t::decodePrns() const
{
    std::vector<unsigned> prns;
    for (unsigned i = 1; i < fieldCount(); ++i) {
        unsigned prn = 0;
        // A field that is no number is skipped, not taken as the end of the list, and repeated
        // numbers are kept.
        if (field(i)->decode(prn, 10))
            prns.push_back(prn);
    }
    return prns;
}

rd1Msg_t::bers_t::bers_t(const std::string &text)
{
    // Without a dash neither rate is valid. With one, each half is judged alone, so one rate can
    // be valid while the other is not.
    const size_t dash = text.find('-');
    if (dash == std::string::npos)
        return;
    if (quelt::decode(text.substr(0, dash), ber1_, 10))
        valid_ |= 0x1u;
    if (quelt::decode(text.substr(dash + 1), ber2_, 10))
        valid_ |= 0x2u;
}

bool rd1Msg_t::bers_t::ber1(unsigned &rate) const
{
    if (!(valid_ & 0x1u))
        return false;
    rate = ber1_;
    return true;
}

bool rd1Msg_t::bers_t::ber2(unsigned &rate) const
{
    if (!(valid_ & 0x2u))
        return false;
    rate = ber2_;
    return true;
}

rd1Msg_t::bers_t rd1Msg_t::decodeBers() const
{
    const quelt::nmeaField_t *f = field(5);
    // An absent field gives an object with both validity bits clear.
    return f ? bers_t(f->toString()) : bers_t();
}

rd1Msg_t::navcon_t rd1Msg_t::decodeNavcon() const
{
    unsigned word = 0;
    // A word that cannot be read gives an invalid object, which keeps it apart from a readable
    // word of zero.
    return hexAt(12, word) ? navcon_t(word) : navcon_t();
}

} // namespace hemisphere
