/*
 * Separates the two forms of the L-band reply and parses the selected-satellite form. The
 * constructor scans the fields once, storing values and marking each in a bit mask; the getters
 * then consult the mask, so a missing value differs from a genuine zero.
 */
#include "protocols/hemisphere/jlbeammsgs.h"

#include "decoding/framework/numberdecode.h"
#include "decoding/framework/textutil.h"

namespace hemisphere
{

bool jlbeamMsg_t::isSatInfo() const
{
    double frequency = 0.0;
    // The number is thrown away; just its readability matters.
    return numberAt(1, frequency);
}

jlbeamSelectedSatMsg_t::jlbeamSelectedSatMsg_t(const quelt::nmeaFormat_t &format)
    : jlbeamMsg_t(jlbeamSelectedSatMsgType, format)
{
    // Starts at 1 to skip the address. The keys may come in any order.
    for (unsigned i = 1; i < fieldCount(); ++i) {
        const std::string &text = field(i)->toString();
        // Needs the whole field in this exact case, whereas the keys below are upper-cased first.
        if (text == tokenAUTO) {
            autoMode_ = true;
            continue;
        }
        const size_t blank = text.find(' ');
        if (blank == std::string::npos)
            continue;
        const std::string key = quelt::toUpper(text.substr(0, blank));
        const std::string value = text.substr(blank + 1);
        // Each value is kept only when it reads; a later repeat that reads wins.
        double number = 0.0;
        unsigned rate = 0;
        if (key == "SENT" && quelt::decode(value, number)) {
            freqRequested_ = number;
            present_ |= hasFreqRequested;
        } else if (key == "USED" && quelt::decode(value, number)) {
            freqUsed_ = number;
            present_ |= hasFreqUsed;
        } else if (key == "BAUD" && quelt::decode(value, rate, 10)) {
            baudRate_ = rate;
            present_ |= hasBaudRate;
        } else if (key == "GEO" && quelt::decode(value, number)) {
            // Stored in radians: -98 degrees becomes about -1.7104.
            longitude_ = number * 3.141592653589793 / 180.0;
            present_ |= hasLongitude;
        }
    }
}

bool jlbeamSelectedSatMsg_t::decodeFreqRequested(double &frequency) const
{
    // Depends on the presence bit, not on the stored 0.0.
    return copyIfPresent(present_, hasFreqRequested, freqRequested_, frequency);
}

bool jlbeamSelectedSatMsg_t::decodeFreqUsed(double &frequency) const
{
    return copyIfPresent(present_, hasFreqUsed, freqUsed_, frequency);
}

bool jlbeamSelectedSatMsg_t::decodeBaudRate(unsigned &rate) const
{
    return copyIfPresent(present_, hasBaudRate, baudRate_, rate);
}

bool jlbeamSelectedSatMsg_t::decodeLongitude(double &radians) const
{
    return copyIfPresent(present_, hasLongitude, longitude_, radians);
}

} // namespace hemisphere
