/*
 * Gives typed access to the values of the receiver's replies. The constructors pass the reply kind
 * to the base, and the getters hand a fixed field number to decodeField(), where the type of the
 * output argument selects the conversion. Mode texts are returned as received, without a check
 * against the constants defined here; comparing them is up to the caller.
 */
#include "protocols/starfire/pnctrmsgs.h"

namespace starfire
{

namespace
{
// Field 1 is the keyword, so the values start at 2.
constexpr unsigned FIRST_VALUE = 2;
} // namespace

// The factory uses this text as its lookup key, so it must match the keyword in the sentence
// exactly.
const std::string pnctrNavMsg_t::command = "NAV";
const std::string pnctrNavMsg_t::vertModeAUTO = "AUTO";
const std::string pnctrNavMsg_t::vertMode2D = "2D";
const std::string pnctrNavMsg_t::vertMode3D = "3D";
const std::string pnctrNavMsg_t::solutionModeCA = "C/A";
const std::string pnctrNavMsg_t::solutionModeDUAL = "DUAL";

pnctrNavMsg_t::pnctrNavMsg_t(const quelt::nmeaFormat_t &format) : pnctrMsg_t(pnctrNav, format) {}

bool pnctrNavMsg_t::decodeElevationMask(unsigned &degrees) const
{
    // Field 0 is the address and field 1 the keyword, so the first setting is field 2. The numbers
    // below follow the order in which msg_nav_builder_t writes the same settings; a change to one
    // order must be matched in the other.
    return decodeField(2, degrees);
}

bool pnctrNavMsg_t::decodeVertMode(std::string &mode) const
{
    return decodeField(3, mode);
}

bool pnctrNavMsg_t::decode2DHeight(double &height) const
{
    return decodeField(4, height);
}

bool pnctrNavMsg_t::decodeDopThreshold(float &dop) const
{
    return decodeField(5, dop);
}

bool pnctrNavMsg_t::decodeMaxDiffAge(unsigned &seconds) const
{
    return decodeField(6, seconds);
}

bool pnctrNavMsg_t::decodeNavRate(unsigned &rate) const
{
    return decodeField(7, rate);
}

bool pnctrNavMsg_t::decodeSolutionMode(std::string &mode) const
{
    return decodeField(8, mode);
}

const std::string pnctrNmeaMsg_t::command = "NMEA";
// NONE and ALL get no special treatment in this class: "$PNCTR,NMEA,NONE" counts as one id, and
// the caller has to recognise the text.
const std::string pnctrNmeaMsg_t::msgNONE = "NONE";
const std::string pnctrNmeaMsg_t::msgALL = "ALL";
const std::string pnctrNmeaMsg_t::msgGGA = "GGA";
const std::string pnctrNmeaMsg_t::msgGSA = "GSA";
const std::string pnctrNmeaMsg_t::msgGST = "GST";
const std::string pnctrNmeaMsg_t::msgRMC = "RMC";
const std::string pnctrNmeaMsg_t::msgVTG = "VTG";
const std::string pnctrNmeaMsg_t::msgZDA = "ZDA";
const std::string pnctrNmeaMsg_t::msgNAVQ = "NAVQ";
const std::string pnctrNmeaMsg_t::msgNETQ = "NETQ";
const std::string pnctrNmeaMsg_t::msgRXQ = "RXQ";
const std::string pnctrNmeaMsg_t::msgSATS = "SATS";

pnctrNmeaMsg_t::pnctrNmeaMsg_t(const quelt::nmeaFormat_t &format) : pnctrMsg_t(pnctrNmea, format) {}

bool pnctrNmeaMsg_t::decodeMsgIdCount(unsigned &count) const
{
    // The comparison keeps the unsigned subtraction from wrapping when nothing follows the
    // keyword. Five fields in total give a count of 3.
    count = fieldCount() > FIRST_VALUE ? fieldCount() - FIRST_VALUE : 0;
    return true;
}

bool pnctrNmeaMsg_t::decodeMsgId(unsigned index, std::string &id) const
{
    unsigned count = 0;
    decodeMsgIdCount(count);
    // Testing the index first also keeps index + FIRST_VALUE from wrapping round to a low field
    // number for a huge index.
    return index < count && decodeField(index + FIRST_VALUE, id);
}

const std::string pnctrRtcmMsg_t::command = "RTCM";
const std::string pnctrRtcmMsg_t::modeIN = "IN";
const std::string pnctrRtcmMsg_t::modeOUT = "OUT";
const std::string pnctrRtcmMsg_t::modeOFF = "OFF";

pnctrRtcmMsg_t::pnctrRtcmMsg_t(const quelt::nmeaFormat_t &format) : pnctrMsg_t(pnctrRtcm, format) {}

bool pnctrRtcmMsg_t::decodeMode(std::string &mode) const
{
    return decodeField(2, mode);
}

const std::string pnctrRtgMsg_t::command = "RTG";
const std::string pnctrRtgMsg_t::modeON = "ON";
const std::string pnctrRtgMsg_t::modeOFF = "OFF";

pnctrRtgMsg_t::pnctrRtgMsg_t(const quelt::nmeaFormat_t &format) : pnctrMsg_t(pnctrRtg, format) {}

bool pnctrRtgMsg_t::decodeMode(std::string &mode) const
{
    return decodeField(2, mode);
}

const std::string pnctrSfchMsg_t::command = "SFCH";
const std::string pnctrSfchMsg_t::tokenDFLT = "DFLT";

pnctrSfchMsg_t::pnctrSfchMsg_t(const quelt::nmeaFormat_t &format) : pnctrMsg_t(pnctrSfch, format) {}

bool pnctrSfchMsg_t::decodeFreq(double &mhz) const
{
    return decodeField(2, mhz);
}

bool pnctrSfchMsg_t::isDefault() const
{
    // A sentence that ends after the frequency has no field 3. That gives false, the same answer
    // as a field holding some other text.
    const quelt::nmeaField_t *f = field(3);
    return f && *f == tokenDFLT;
}

const std::string pnctrWaasMsg_t::command = "WAAS";
const std::string pnctrWaasMsg_t::modeON = "ON";
const std::string pnctrWaasMsg_t::modeOFF = "OFF";

pnctrWaasMsg_t::pnctrWaasMsg_t(const quelt::nmeaFormat_t &format) : pnctrMsg_t(pnctrWaas, format) {}

bool pnctrWaasMsg_t::decodeMode(std::string &mode) const
{
    return decodeField(2, mode);
}

std::vector<unsigned> pnctrWaasMsg_t::decodePrns() const
{
    std::vector<unsigned> prns;
    // Field 2 is the mode, so the numbers start at 3. For "$PNCTR,WAAS,ON,120,x,124" the result is
    // 120 and 124; with no field after the mode it is empty.
    for (unsigned i = 3; i < fieldCount(); ++i) {
        unsigned prn = 0;
        if (decodeField(i, prn))
            prns.push_back(prn);
    }
    return prns;
}

const std::string pnctrWctMsg_t::command = "WCT";
const std::string pnctrWctMsg_t::modeON = "ON";
const std::string pnctrWctMsg_t::modeOFF = "OFF";

pnctrWctMsg_t::pnctrWctMsg_t(const quelt::nmeaFormat_t &format) : pnctrMsg_t(pnctrWct, format) {}

bool pnctrWctMsg_t::decodeMode(std::string &mode) const
{
    // The text is meant for comparison with modeON and modeOFF; on false the caller's string keeps
    // its old content.
    return decodeField(2, mode);
}

} // namespace starfire
