/*
 * Renders the fields that follow a command's identifier. A writer's id() gives the identifier, its
 * setters only store values and usually mark them in a bit mask, and writeContents later puts the
 * stored values on the stream. The order of the fields therefore comes from writeContents, not
 * from the order of the setter calls. Writers differ in how they treat a missing field: some leave
 * its place empty between commas, so that later fields keep their positions, while others drop it
 * together with its comma.
 */
#include "protocols/hemisphere/fieldwriters.h"

#include "decoding/framework/fieldmask.h"
#include "protocols/hemisphere/commandmsg.h"
#include "protocols/hemisphere/singlereplies.h"

namespace hemisphere
{

namespace
{

// The identifiers end without a comma, because each writeContents puts a comma before its first
// field.
const std::string idJAGE = "$JAGE";
const std::string idJAIR = "$JAIR";
const std::string idJASC = "$JASC";
const std::string idJBAUD = "$JBAUD";
const std::string idJBIN = "$JBIN";
const std::string idJBOOT = "$JBOOT";
const std::string idJDIFF = "$JDIFF";
const std::string idJFREQ = "$JFREQ";
const std::string idJGEO = "$JGEO";
const std::string idJI = "$JI";
const std::string idJLBEAM = "$JLBEAM";
const std::string idJMASK = "$JMASK";
const std::string idJMODE = "$JMODE";
const std::string idJOFF = "$JOFF";
const std::string idJPHOENIX = "$JPHOENIX";
// The command, not the reply's address of the same text.
const std::string idJQUERY = "$JQUERY";
const std::string idJRAIM = "$JRAIM";
const std::string idJRELAY = "$JRELAY";
const std::string idJRESET = "$JRESET";
const std::string idJSAVE = "$JSAVE";
const std::string idJSHOW = "$JSHOW";
const std::string idJSMOOTH = "$JSMOOTH";
const std::string idJSYSVER = "$JSYSVER";
const std::string idJT = "$JT";
const std::string idJTAU = "$JTAU";

const std::string keywordOMNI = "OMNI";
const std::string keywordBOOT = "BOOT";
const std::string keywordMODE = "MODE";

// Flags for mask_. Each writer gives them its own meaning, so bit2 is the sub-identifier in one
// and the port in another. Being separate powers of two they combine freely: an identifier and a
// rate in jascWriter_t make 1 | 4 = 5.
constexpr uint32_t bit1 = 1;
constexpr uint32_t bit2 = 2;
constexpr uint32_t bit4 = 4;
constexpr uint32_t bit8 = 8;

using quelt::isSet;

// A message rate reads as the receiver's own examples do ("1", "0.2"):
// general notation with the stream's precision.
void writeRate(std::ostream &os, double rate)
{
    // Clears a fixed or scientific setting left on the stream; with fixed and a precision of 6,
    // 0.2 would come out as "0.200000". The setting is not restored, so fields written afterwards
    // see general notation too.
    os.unsetf(std::ios_base::floatfield);
    os << rate;
}

} // namespace

// These strings are built during start-up, in an order that is unspecified against static objects
// of other source files, so initialisers there cannot rely on them.
const std::string jascWriter_t::msgIdGAGSA = "GAGSA";
const std::string jascWriter_t::msgIdGAGSV = "GAGSV";
const std::string jascWriter_t::msgIdGBGSA = "GBGSA";
const std::string jascWriter_t::msgIdGBGSV = "GBGSV";
const std::string jascWriter_t::msgIdGLMLA = "GLMLA";
const std::string jascWriter_t::msgIdGLGGA = "GLGGA";
const std::string jascWriter_t::msgIdGLGLL = "GLGLL";
const std::string jascWriter_t::msgIdGLGNS = "GLGNS";
const std::string jascWriter_t::msgIdGLGSA = "GLGSA";
const std::string jascWriter_t::msgIdGLGSV = "GLGSV";
const std::string jascWriter_t::msgIdGNGGA = "GNGGA";
const std::string jascWriter_t::msgIdGNGLL = "GNGLL";
const std::string jascWriter_t::msgIdGNGNS = "GNGNS";
const std::string jascWriter_t::msgIdGNGSA = "GNGSA";
const std::string jascWriter_t::msgIdGPALM = "GPALM";
const std::string jascWriter_t::msgIdGPDTM = "GPDTM";
const std::string jascWriter_t::msgIdGPGBS = "GPGBS";
const std::string jascWriter_t::msgIdGPGGA = "GPGGA";
const std::string jascWriter_t::msgIdGPGLL = "GPGLL";
const std::string jascWriter_t::msgIdGPGNS = "GPGNS";
const std::string jascWriter_t::msgIdGPGRS = "GPGRS";
const std::string jascWriter_t::msgIdGPGSA = "GPGSA";
const std::string jascWriter_t::msgIdGPGST = "GPGST";
const std::string jascWriter_t::msgIdGPGSV = "GPGSV";
const std::string jascWriter_t::msgIdGPHDG = "GPHDG";
const std::string jascWriter_t::msgIdGPHDM = "GPHDM";
const std::string jascWriter_t::msgIdGPHDT = "GPHDT";
const std::string jascWriter_t::msgIdGPHEV = "GPHEV";
const std::string jascWriter_t::msgIdGPHPR = "GPHPR";
const std::string jascWriter_t::msgIdGPRMC = "GPRMC";
const std::string jascWriter_t::msgIdGPROT = "GPROT";
const std::string jascWriter_t::msgIdGPRRE = "GPRRE";
const std::string jascWriter_t::msgIdGPVTG = "GPVTG";
const std::string jascWriter_t::msgIdGPZDA = "GPZDA";
const std::string jascWriter_t::msgIdHEHDG = "HEHDG";
const std::string jascWriter_t::msgIdHEHDM = "HEHDM";
const std::string jascWriter_t::msgIdHEHDT = "HEHDT";
const std::string jascWriter_t::msgIdHEROT = "HEROT";
const std::string jascWriter_t::msgIdCMR = "CMR";
const std::string jascWriter_t::msgIdD1 = "D1";
const std::string jascWriter_t::msgIdDFX = "DFX";
const std::string jascWriter_t::msgIdINTLT = "INTLT";
const std::string jascWriter_t::msgIdPASHR = "PASHR";
const std::string jascWriter_t::msgIdPSAT = "PSAT";
const std::string jascWriter_t::msgIdPTSS1 = "PTSS1";
const std::string jascWriter_t::msgIdROX = "ROX";
const std::string jascWriter_t::msgIdRTCM = "RTCM";
const std::string jascWriter_t::msgIdRTCM3 = "RTCM3";
const std::string jascWriter_t::msgIdVIRTUAL = "VIRTUAL";
const std::string jascWriter_t::subIdRTKPROG = "RTKPROG";
const std::string jascWriter_t::subIdRTKSTAT = "RTKSTAT";
const std::string jascWriter_t::subIdSMARTBASE = "SMARTBASE";

// One optional number or text.

void numberFieldWriter_t::setNumber(unsigned number)
{
    // The flag is what tells a number 0, written as ",0", from a number that was never set, which
    // writes nothing.
    number_ = number;
    mask_ |= bit1;
}

void numberFieldWriter_t::writeContents(std::ostream &os) const
{
    if (isSet(mask_, bit1))
        os << ',' << number_;
}

// Here an empty text itself means not set, so no flag is needed and a lone comma cannot come out.
void textFieldWriter_t::writeContents(std::ostream &os) const
{
    if (!text_.empty())
        os << ',' << text_;
}

// The reference is to a constant of static storage duration, so it does not depend on the writer's
// lifetime.
const std::string &jageWriter_t::id() const
{
    return idJAGE;
}

const std::string &jmaskWriter_t::id() const
{
    return idJMASK;
}

const std::string &joffWriter_t::id() const
{
    return idJOFF;
}

// The keyword takes the place of a port name in the one text field, so the command names either
// one port or all of them.
void joffWriter_t::setAllPorts()
{
    setText(commandMsg_t::tokenALL);
}

const std::string &jqueryWriter_t::id() const
{
    return idJQUERY;
}

// The keywords of the three queries come from the reply class, so the command and the recognition
// of its answer share one spelling.
void jqueryWriter_t::queryGuideStatus()
{
    setText(jqueryMsg_t::cmdGUIDE);
}

void jqueryWriter_t::queryRtkFixProgress()
{
    setText(jqueryMsg_t::cmdRTKPROG);
}

void jqueryWriter_t::queryRtkStatus()
{
    setText(jqueryMsg_t::cmdRTKSTAT);
}

const std::string &jresetWriter_t::id() const
{
    return idJRESET;
}

// Fills the same text field as setBoot, so the later of the two calls decides what is sent.
void jresetWriter_t::setAll()
{
    setText(commandMsg_t::tokenALL);
}

void jresetWriter_t::setBoot()
{
    setText(keywordBOOT);
}

const std::string &jshowWriter_t::id() const
{
    return idJSHOW;
}

// "$JAIR".

const std::string &jairWriter_t::id() const
{
    return idJAIR;
}

void jairWriter_t::setTolerance(const std::string &tolerance)
{
    tolerance_ = tolerance;
    mask_ |= bit1;
}

// With nothing set, only the identifier remains. A tolerance set to an empty text still has its
// flag and gives a lone comma, unlike in textFieldWriter_t.
void jairWriter_t::writeContents(std::ostream &os) const
{
    if (mask_ == 0)
        return;
    os << ',';
    if (isSet(mask_, bit1))
        os << tolerance_;
}

// "$JASC".

const std::string &jascWriter_t::id() const
{
    return idJASC;
}

void jascWriter_t::setMsgId(const std::string &msgId)
{
    msgId_ = msgId;
    mask_ |= bit1;
}

void jascWriter_t::setSubId(const std::string &subId)
{
    subId_ = subId;
    mask_ |= bit2;
}

// A rate of 0 is a value of its own: it is flagged and written as "0", whereas an unset rate
// leaves its field empty.
void jascWriter_t::setRate(double rate)
{
    rate_ = rate;
    mask_ |= bit4;
}

void jascWriter_t::setPortName(const std::string &port)
{
    portName_ = port;
    mask_ |= bit8;
}

// The commas before the message and the rate are unconditional, so the rate keeps its place even
// when empty: GPGGA with port PORTA and no rate gives ",GPGGA,,PORTA". The sub-identifier is an
// extra field that exists only when set: PSAT, RTKSTAT and rate 1 give ",PSAT,RTKSTAT,1".
void jascWriter_t::writeContents(std::ostream &os) const
{
    os << ',';
    if (isSet(mask_, bit1))
        os << msgId_;
    if (isSet(mask_, bit2))
        os << ',' << subId_;
    os << ',';
    if (isSet(mask_, bit4))
        writeRate(os, rate_);
    if (isSet(mask_, bit8))
        os << ',' << portName_;
}

// "$JBAUD".

const std::string &jbaudWriter_t::id() const
{
    return idJBAUD;
}

void jbaudWriter_t::setBaudRate(unsigned baudRate)
{
    baudRate_ = baudRate;
    mask_ |= bit1;
}

void jbaudWriter_t::setPortName(const std::string &port)
{
    portName_ = port;
    mask_ |= bit2;
}

// Can be taken back, unlike the other fields of this writer. Clearing touches only its own bit: a
// mask of 7 becomes 3, and the rate and port stay set.
void jbaudWriter_t::setSave(bool save)
{
    if (save)
        mask_ |= bit4;
    else
        mask_ &= ~bit4;
}

// A missing field disappears with its comma, so later ones move forward: rate 19200 and port PORTC
// give ",19200,PORTC", the port alone gives ",PORTC".
void jbaudWriter_t::writeContents(std::ostream &os) const
{
    if (isSet(mask_, bit1))
        os << ',' << baudRate_;
    if (isSet(mask_, bit2))
        os << ',' << portName_;
    if (isSet(mask_, bit4))
        os << ',' << commandMsg_t::tokenSAVE;
}

// "$JBIN".

const std::string &jbinWriter_t::id() const
{
    return idJBIN;
}

void jbinWriter_t::setMsgId(unsigned msgId)
{
    msgId_ = msgId;
    mask_ |= bit1;
}

void jbinWriter_t::setRate(double rate)
{
    rate_ = rate;
    mask_ |= bit2;
}

void jbinWriter_t::setPortName(const std::string &port)
{
    portName_ = port;
    mask_ |= bit4;
}

// The places of the message number and the rate are always written: message 1 at rate 0.2 gives
// ",1,0.2", and a port alone gives ",,,PORTA". Only the port takes its comma with it when missing.
void jbinWriter_t::writeContents(std::ostream &os) const
{
    os << ',';
    if (isSet(mask_, bit1))
        os << msgId_;
    os << ',';
    if (isSet(mask_, bit2))
        writeRate(os, rate_);
    if (isSet(mask_, bit4))
        os << ',' << portName_;
}

// "$JBOOT", "$JGEO".

const std::string &jbootWriter_t::id() const
{
    return idJBOOT;
}

// With a single yes-or-no option the bool replaces the mask; when it is false the identifier goes
// out alone.
void jbootWriter_t::writeContents(std::ostream &os) const
{
    if (omni_)
        os << ',' << keywordOMNI;
}

const std::string &jgeoWriter_t::id() const
{
    return idJGEO;
}

void jgeoWriter_t::writeContents(std::ostream &os) const
{
    if (queryAll_)
        os << ',' << commandMsg_t::tokenALL;
}

// "$JDIFF".

const std::string &jdiffWriter_t::id() const
{
    return idJDIFF;
}

// Type and save count only together with a source; without one they are ignored and the bare
// identifier results. Without a type, the save token moves up to directly follow the source.
void jdiffWriter_t::writeContents(std::ostream &os) const
{
    if (source_.empty())
        return;
    os << ',' << source_;
    if (!type_.empty())
        os << ',' << type_;
    if (save_)
        os << ',' << commandMsg_t::tokenSAVE;
}

// "$JFREQ".

const std::string &jfreqWriter_t::id() const
{
    return idJFREQ;
}

// Sets both values and the mode in one call, so manual mode cannot be written with only one of
// them given.
void jfreqWriter_t::setManual(double frequency, unsigned bitRate)
{
    frequency_ = frequency;
    bitRate_ = bitRate;
    mode_ = modeManual;
}

void jfreqWriter_t::writeContents(std::ostream &os) const
{
    switch (mode_) {
    case modeManual:
        // The scaling happens only here: frequency_ keeps the caller's unit, and a stored 1.5 goes
        // out with the value 1500.
        os << ',' << frequency_ * 1000.0 << ',' << bitRate_;
        break;
    case modeAuto:
        // Automatic mode is a literal 0 in the frequency's place, with no bit rate after it;
        // stored manual values are ignored.
        os << ",0";
        break;
    default:
        break;
    }
}

// "$JMODE".

const std::string &jmodeWriter_t::id() const
{
    return idJMODE;
}

void jmodeWriter_t::setModeName(const std::string &mode)
{
    modeName_ = mode;
    mask_ |= bit1;
}

// Needs its own flag, because false is also a value to send and must differ from a flag never set.
void jmodeWriter_t::setFlag(bool on)
{
    flag_ = on;
    mask_ |= bit2;
}

// Once something is set the first comma is written, so a flag without a name follows an empty
// field, as the second one. With an empty mask the identifier stands alone.
void jmodeWriter_t::writeContents(std::ostream &os) const
{
    if (mask_ == 0)
        return;
    os << ',';
    if (isSet(mask_, bit1))
        os << modeName_;
    if (isSet(mask_, bit2))
        os << ',' << yesNo(flag_);
}

// "$JPHOENIX".

const std::string &jphoenixWriter_t::id() const
{
    return idJPHOENIX;
}

void jphoenixWriter_t::setModeName(const std::string &mode)
{
    modeName_ = mode;
    mask_ |= bit1;
}

void jphoenixWriter_t::setTargetAccuracy(double accuracy)
{
    targetAccuracy_ = accuracy;
    mask_ |= bit2;
}

// Setting either value brings in the keyword and both places. A name X alone gives ",MODE,X," with
// a trailing comma, and an accuracy alone follows ",MODE,,".
void jphoenixWriter_t::writeContents(std::ostream &os) const
{
    if (mask_ == 0)
        return;
    os << ',' << keywordMODE << ',';
    if (isSet(mask_, bit1))
        os << modeName_;
    os << ',';
    if (isSet(mask_, bit2))
        os << targetAccuracy_;
}

// "$JRAIM".

const std::string &jraimWriter_t::id() const
{
    return idJRAIM;
}

void jraimWriter_t::setHpr(double hpr)
{
    hpr_ = hpr;
    mask_ |= bit1;
}

void jraimWriter_t::setOutsideHprPercent(double percent)
{
    outsideHprPercent_ = percent;
    mask_ |= bit2;
}

// The percentage is stored and written as given, not turned into a fraction.
void jraimWriter_t::setFalseAlarmPercent(double percent)
{
    falseAlarmPercent_ = percent;
    mask_ |= bit4;
}

// Either no field or all three places are written, so position alone tells the values apart: a
// false-alarm percentage alone comes after ",,,", and an hpr alone is followed by ",,".
void jraimWriter_t::writeContents(std::ostream &os) const
{
    if (mask_ == 0)
        return;
    os << ',';
    if (isSet(mask_, bit1))
        os << hpr_;
    os << ',';
    if (isSet(mask_, bit2))
        os << outsideHprPercent_;
    os << ',';
    if (isSet(mask_, bit4))
        os << falseAlarmPercent_;
}

// "$JRELAY".

const std::string &jrelayWriter_t::id() const
{
    return idJRELAY;
}

void jrelayWriter_t::setPortName(const std::string &port)
{
    portName_ = port;
    mask_ |= bit1;
}

void jrelayWriter_t::setText(const std::string &text)
{
    text_ = text;
    mask_ |= bit2;
}

// The port's comma is written even when nothing is set, which keeps the text in second place: port
// PORTC and text "$JI" give ",PORTC,$JI", the text alone gives ",,$JI".
void jrelayWriter_t::writeContents(std::ostream &os) const
{
    os << ',';
    if (isSet(mask_, bit1))
        os << portName_;
    if (isSet(mask_, bit2))
        os << ',' << text_;
}

// "$JSMOOTH".

const std::string &jsmoothWriter_t::id() const
{
    return idJSMOOTH;
}

// Constant and seconds exclude each other through kind_: the later setter wins, and the other
// value stays stored but is not written.
void jsmoothWriter_t::setConstant(const std::string &constant)
{
    constant_ = constant;
    kind_ = kindConstant;
}

void jsmoothWriter_t::setSeconds(int seconds)
{
    seconds_ = seconds;
    kind_ = kindSeconds;
}

// When neither setter has been called, both tests fail and only the identifier is sent; 300
// seconds give ",300".
void jsmoothWriter_t::writeContents(std::ostream &os) const
{
    if (kind_ == kindConstant)
        os << ',' << constant_;
    else if (kind_ == kindSeconds)
        os << ',' << seconds_;
}

// "$JTAU".

const std::string &jtauWriter_t::id() const
{
    return idJTAU;
}

void jtauWriter_t::setCommand(const std::string &command)
{
    command_ = command;
    mask_ |= bit1;
}

void jtauWriter_t::setInterval(double seconds)
{
    interval_ = seconds;
    mask_ |= bit2;
}

// The command's place is always written, so an interval without a command comes after ",,", and
// with nothing set a single comma remains.
void jtauWriter_t::writeContents(std::ostream &os) const
{
    os << ',';
    if (isSet(mask_, bit1))
        os << command_;
    if (isSet(mask_, bit2))
        os << ',' << interval_;
}

// The identifier-only commands.

const std::string &jiWriter_t::id() const
{
    return idJI;
}

const std::string &jlbeamWriter_t::id() const
{
    return idJLBEAM;
}

const std::string &jsaveWriter_t::id() const
{
    return idJSAVE;
}

const std::string &jsysverWriter_t::id() const
{
    return idJSYSVER;
}

// This identifier is also the beginning of "$JTAU", so telling the two commands apart takes a
// comparison of the whole identifier, not of a prefix.
const std::string &jtWriter_t::id() const
{
    return idJT;
}

} // namespace hemisphere
