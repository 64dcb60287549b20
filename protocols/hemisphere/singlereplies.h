/*
 * Gives typed access to receiver replies, one class per sentence address, on top of the field
 * helpers of the common base class. A caller matches the address against a class's id, constructs
 * that class from the parsed sentence and then asks for single values through the decode methods.
 * These return false or an empty or invalid object instead of throwing on their own account. Apart
 * from the KEY=value reply, which is parsed in its constructor, the classes keep no decoded values
 * and go back to the fields on each call. Field positions are therefore written directly in the
 * decoders and must follow the sentence layout.
 */
#pragma once

#include "protocols/hemisphere/commandmsg.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace hemisphere
{

// The replies of the commands that answer with one sentence shape per
// address; `id` is the address (field 0). Field numbers count the address
// as field 0.

// Automatic ionosphere/altitude-rate ("air") mode and its tolerance.
class jairMsg_t : public commandMsg_t
{
public:
    // A static inline member is one object for the whole program, however many sources include
    // this header, so it needs no definition elsewhere.
    static inline const std::string id = "$>JAIR";
    static inline const std::string modeAUTO = "AUTO";
    static inline const std::string modeMAN = "MAN";
    static inline const std::string toleranceLOW = "LOW";
    static inline const std::string toleranceNORM = "NORM";
    static inline const std::string toleranceHIGH = "HIGH";
    // Same text as the automatic mode; only the field it came from, 1 or 2, tells the two apart.
    static inline const std::string toleranceAUTO = "AUTO";

    // The constructor only passes the type tag and the sentence to the base. Being explicit, it
    // keeps a sentence from turning silently into a particular reply.
    explicit jairMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jairMsgType, format) {}
    jairMsg_t(const jairMsg_t &other) = default;

    // Hands out the field's text without comparing it with the mode constants, so a caller must be
    // ready for a text that is not listed.
    bool decodeMode(std::string &mode) const { return textAt(1, mode); }
    bool decodeTolerance(std::string &tolerance) const { return textAt(2, tolerance); }
};

// The baud rate reply, with the rate ahead of the port: in $>JBAUD,19200,A the rate is 19200 and
// the port is A.
class jbaudMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JBAUD";

    explicit jbaudMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jbaudMsgType, format) {}
    jbaudMsg_t(const jbaudMsg_t &other) = default;

    // The rate is read as a number but not checked against a list of usual rates.
    bool decodeBaudRate(unsigned &rate) const { return unsignedAt(1, rate); }
    bool decodePort(std::string &port) const { return textAt(2, port); }
};

// The source and type of the differential corrections.
class jdiffMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JDIFF";
    static inline const std::string sourceBEACON = "BEACON";
    // The source and the type both have a value SBAS, so compare each decoded text only with the
    // constants of its own group.
    static inline const std::string sourceSBAS = "SBAS";
    static inline const std::string sourceLBAND = "LBAND";
    static inline const std::string sourceRTK = "RTK";
    static inline const std::string sourceX = "X";
    // The space is part of the text and lies inside one field, so this must be compared whole and
    // not split into words.
    static inline const std::string sourceTHIS_PORT = "THIS PORT";
    static inline const std::string sourceOTHER_PORT = "OTHER PORT";
    static inline const std::string typeAUTO = "AUTO";
    static inline const std::string typeSBAS = "SBAS";
    static inline const std::string typeBEIDOU = "BEIDOU";
    static inline const std::string typeRTCM2 = "RTCM2";
    static inline const std::string typeRTCM23 = "RTCM23";
    static inline const std::string typeRTCM3 = "RTCM3";
    static inline const std::string typeCMR = "CMR";
    static inline const std::string typeROX = "ROX";
    static inline const std::string typeDFX = "DFX";
    static inline const std::string typeEDIF = "EDIF";
    static inline const std::string typeDORUD = "DORUD";
    static inline const std::string typeUNUSED = "UNUSED";

    explicit jdiffMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jdiffMsgType, format) {}
    jdiffMsg_t(const jdiffMsg_t &other) = default;

    // The source is field 1 and the type field 2. They are read independently, and no check is
    // made that the pair makes sense together.
    bool decodeSource(std::string &source) const { return textAt(1, source); }
    bool decodeType(std::string &type) const { return textAt(2, type); }
};

// The SBAS satellite in use. Its fields are "KEY=value" pairs in any order
// and case of key, read once at construction.
class jgeoMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JGEO";

    // Reads every pair at once because the keys can come in any order, so no field number can be
    // tied to a value.
    explicit jgeoMsg_t(const quelt::nmeaFormat_t &format);
    jgeoMsg_t(const jgeoMsg_t &other) = default;

    // The two frequencies have separate presence bits, so one can be available without the other.
    // They are stored as sent, without scaling.
    bool decodeFreqRequested(double &mhz) const;
    bool decodeFreqUsed(double &mhz) const;
    bool decodePrn(unsigned &prn) const;
    // This angle and the two after it were converted from degrees during construction; converting
    // them again in the caller would be wrong.
    bool decodeLongitude(double &radians) const;
    bool decodeElevation(double &radians) const;
    bool decodeAzimuth(double &radians) const;

private:
    // One bit for each stored value, each a separate power of two so that they combine in a single
    // mask. With SENT and PRN read, the mask is 0x01 | 0x04 = 0x05.
    enum : uint32_t {
        hasFreqRequested = 0x01,
        hasFreqUsed = 0x02,
        hasPrn = 0x04,
        hasLongitude = 0x08,
        hasElevation = 0x10,
        hasAzimuth = 0x20,
    };

    // Needed because zero is a possible reading: the members below start at zero, and only this
    // mask tells a received zero from a missing value.
    uint32_t present_ = 0;
    double freqRequested_ = 0.0;
    double freqUsed_ = 0.0;
    unsigned prn_ = 0;
    double longitude_ = 0.0;
    double elevation_ = 0.0;
    double azimuth_ = 0.0;
};

// The receiver's identity.
class jiMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JI";

    explicit jiMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jiMsgType, format) {}
    jiMsg_t(const jiMsg_t &other) = default;

    // The serial number and the production date code are handed out as text, while the fleet and
    // hardware numbers must read as unsigned integers.
    bool decodeSerialNumber(std::string &serial) const { return textAt(1, serial); }
    bool decodeFleetNumber(unsigned &fleet) const { return unsignedAt(2, fleet); }
    bool decodeHardwareVersion(unsigned &version) const { return unsignedAt(3, version); }
    bool decodeProductionDateCode(std::string &code) const { return textAt(4, code); }
    // The field number jumps from 4 to 7 because fields 5 and 6 have no decoder here. Renumbering
    // this to follow the previous one would read the wrong field.
    bool decodeAppSoftwareVersion(std::string &version) const { return textAt(7, version); }
    bool decodeDspVersion(unsigned &version) const { return unsignedAt(8, version); }
};

// One receiver mode and whether it is on.
class jmodeMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JMODE";
    static inline const std::string modeGPSONLY = "GPSONLY";
    static inline const std::string modeGPSOFF = "GPSOFF";
    static inline const std::string modeL1ONLY = "L1ONLY";
    static inline const std::string modeFIXLOC = "FIXLOC";
    static inline const std::string modeNULLNMEA = "NULLNMEA";
    static inline const std::string modeBASE = "BASE";
    static inline const std::string modeSURETRACK = "SURETRACK";
    static inline const std::string modeSBASR = "SBASR";
    static inline const std::string modeSBASNORTK = "SBASNORTK";
    static inline const std::string modeFOREST = "FOREST";
    static inline const std::string modeTUNNEL = "TUNNEL";
    static inline const std::string modeGLOOFF = "GLOOFF";
    static inline const std::string modeGLOFIX = "GLOFIX";
    static inline const std::string modeBDSOFF = "BDSOFF";
    static inline const std::string modeTIMEKEEP = "TIMEKEEP";
    static inline const std::string modeMIXED = "MIXED";
    static inline const std::string modeCMRPLUS = "CMRPLUS";

    explicit jmodeMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jmodeMsgType, format) {}
    jmodeMsg_t(const jmodeMsg_t &other) = default;

    // The mode names what the flag in field 2 is about, so the two must be read together: the flag
    // alone does not say which mode is on.
    bool decodeMode(std::string &mode) const { return textAt(1, mode); }
    bool decodeFlag(bool &on) const { return yesNoAt(2, on); }
};

// Not made by the reply factory: a caller constructs it from the sentence.
class jphoenixMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JPHOENIX";
    // The constants spell the modes in capitals, unlike their own names, and a comparison has to
    // use the text.
    static inline const std::string modeBaseLink = "BASELINK";
    static inline const std::string modeOff = "OFF";
    static inline const std::string modeSmartLink = "SMARTLINK";

    explicit jphoenixMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jphoenixMsgType, format) {}
    jphoenixMsg_t(const jphoenixMsg_t &other) = default;

    // Field 1 is passed through as plain text with no meaning attached, which is why the mode
    // starts at field 2.
    bool decodeField1(std::string &text) const { return textAt(1, text); }
    bool decodeMode(std::string &mode) const { return textAt(2, mode); }
    // Read from field 3 whatever the mode is, so a caller interested in one mode must check it
    // separately.
    bool decodeTargetAccuracy(double &accuracy) const { return numberAt(3, accuracy); }
};

// The satellites excluded from the solution, by constellation.
class jprnMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JPRN";
    static inline const std::string tokenEXCLUDE = "EXCLUDE";
    static inline const std::string constelGPS = "GPS";
    static inline const std::string constelGLO = "GLO";

    // Serves as the key of the exclusion map, so iteration visits GPS before GLONASS. It is kept
    // apart from the GPS and GLO texts, which exist only to recognise the fields.
    enum constel_t { GPS = 0, GLONASS = 1 };

    // The exclusion list is not parsed here; each call of its decoder builds a new map, so a
    // caller that needs it often should keep the result.
    explicit jprnMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jprnMsgType, format) {}
    jprnMsg_t(const jprnMsg_t &other) = default;

    // "EXCLUDE" followed by "GPS" or "GLO", each with its satellite numbers
    // or "NONE"; a constellation without numbers maps to an empty set.
    std::map<constel_t, std::set<unsigned>> decodeExcluded() const;

private:
    // The numbers from field `index` on; leaves `index` after the list.
    std::set<unsigned> decodePrns(unsigned &index) const;
};

// The reply to a query command, where field 1 repeats what was asked and the later fields depend
// on it.
class jqueryMsg_t : public commandMsg_t
{
public:
    // Unlike most addresses nearby, this one has no '>' after the dollar sign, so a match on a
    // "$>" prefix would miss it.
    static inline const std::string id = "$JQUERY";
    static inline const std::string cmdGUIDE = "GUIDE";
    static inline const std::string cmdRTKPROG = "RTKPROG";
    static inline const std::string cmdRTKSTAT = "RTKSTAT";

    explicit jqueryMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jqueryMsgType, format) {}
    jqueryMsg_t(const jqueryMsg_t &other) = default;

    bool decodeCommand(std::string &command) const { return textAt(1, command); }
    // Reads field 2 as a yes or no without looking at the command, so the result means a guide
    // status only when the command is GUIDE.
    bool decodeGuideStatus(bool &on) const { return yesNoAt(2, on); }
};

// Integrity monitoring limits.
class jraimMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JRAIM";

    explicit jraimMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jraimMsgType, format) {}
    jraimMsg_t(const jraimMsg_t &other) = default;

    // The three limits sit in fields 1 to 3. The two percentages are returned as sent, not divided
    // by 100, so a field of 5 gives 5.0 and not 0.05.
    bool decodeHpr(double &hpr) const { return numberAt(1, hpr); }
    bool decodeOutsideHprPercent(double &percent) const { return numberAt(2, percent); }
    bool decodeFalseAlarmPercent(double &percent) const { return numberAt(3, percent); }
};

// The signals included in or excluded from tracking.
class jsignalMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JSIGNAL";
    static inline const std::string filterInclude = "INCLUDE";
    static inline const std::string filterExclude = "EXCLUDE";
    static inline const std::string signalL1CA = "L1CA";
    static inline const std::string signalL1P = "L1P";
    static inline const std::string signalL2P = "L2P";
    static inline const std::string signalL2C = "L2C";
    static inline const std::string signalL5 = "L5";
    static inline const std::string signalG1 = "G1";
    static inline const std::string signalG2 = "G2";
    static inline const std::string signalB1 = "B1";
    static inline const std::string signalB2 = "B2";
    static inline const std::string signalB3 = "B3";
    static inline const std::string signalE1BC = "E1BC";
    static inline const std::string signalE5A = "E5A";
    static inline const std::string signalE5B = "E5B";
    static inline const std::string signalQZSL1CA = "QZSL1CA";
    static inline const std::string signalQZSL2C = "QZSL2C";

    explicit jsignalMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jsignalMsgType, format) {}
    jsignalMsg_t(const jsignalMsg_t &other) = default;

    // The filter decides how the signal list is to be understood: the same names mean tracked
    // signals after INCLUDE and dropped ones after EXCLUDE. Neither decoder checks the other.
    bool decodeFilter(std::string &filter) const { return textAt(1, filter); }
    // Fields 2 to the last; false when there are none.
    bool decodeSignals(std::vector<std::string> &signals) const;
};

// The carrier smoothing setting, given as a named constant in field 1 and a number of seconds in
// field 2.
class jsmoothMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JSMOOTH";
    // The digits belong to the text, so a comparison with plain SHORT, DEFAULT or LONG fails.
    static inline const std::string constantSHORT = "SHORT300";
    static inline const std::string constantDEFAULT = "DEFAULT900";
    static inline const std::string constantLONG = "LONG900";

    explicit jsmoothMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jsmoothMsgType, format) {}
    jsmoothMsg_t(const jsmoothMsg_t &other) = default;

    bool decodeConstant(std::string &constant) const { return textAt(1, constant); }
    // Taken from its own field and not from the digits inside the named constant, so the two can
    // be available independently.
    bool decodeSeconds(double &seconds) const { return numberAt(2, seconds); }
};

// Carries a single unsigned version number, so a version written with letters or dots has no place
// in this class.
class jsysverMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JSYSVER";

    explicit jsysverMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jsysverMsgType, format) {}
    jsysverMsg_t(const jsysverMsg_t &other) = default;

    bool decodeVersion(unsigned &version) const { return unsignedAt(1, version); }
};

// Carries one type code, which stays text and is not interpreted.
class jtMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JT";

    explicit jtMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jtMsgType, format) {}
    jtMsg_t(const jtMsg_t &other) = default;

    bool decodeTypeCode(std::string &code) const { return textAt(1, code); }
};

// The time constant of course or speed smoothing.
class jtauMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JTAU";
    static inline const std::string cmdCOG = "COG";
    static inline const std::string cmdSPEED = "SPEED";

    explicit jtauMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jtauMsgType, format) {}
    jtauMsg_t(const jtauMsg_t &other) = default;

    // Tells whether the interval in field 2 applies to course or to speed; read it before using
    // the interval.
    bool decodeCommand(std::string &command) const { return textAt(1, command); }
    bool decodeInterval(double &seconds) const { return numberAt(2, seconds); }
};

// Pairs a model name with a menu version. Both are text here, in contrast to the numeric version
// of the system version reply.
class jversionMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JVERSION";

    explicit jversionMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jversionMsgType, format) {}
    jversionMsg_t(const jversionMsg_t &other) = default;

    bool decodeModelName(std::string &name) const { return textAt(1, name); }
    bool decodeMenuVersion(std::string &version) const { return textAt(2, version); }
};

// The SBAS satellites to use, or automatic selection.
class jwaasprnMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JWAASPRN";

    explicit jwaasprnMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jwaasprnMsgType, format) {}
    jwaasprnMsg_t(const jwaasprnMsg_t &other) = default;

    // Searches from field 1, the same range the number list is read from. The two answers are
    // independent, and an empty number list does not by itself mean automatic mode.
    bool decodeAutoMode() const { return hasAutoFrom(1); }
    // Every field from 1 on that is an unsigned decimal number, in order.
    std::vector<unsigned> decodePrns() const;
};

// The receiver's L-band diagnostics.
class rd1Msg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$RD1";

    // The two bit-error rates, written "first-second"; either may be unreadable.
    class bers_t
    {
    public:
        // Leaves both validity bits clear, so both getters return false.
        bers_t() = default;
        explicit bers_t(const std::string &text);
        bers_t(const bers_t &other) = default;
        bers_t &operator=(const bers_t &other) = default;

        // Both getters leave the caller's variable untouched when they return false, so a default
        // set beforehand survives.
        bool ber1(unsigned &rate) const;
        bool ber2(unsigned &rate) const;

    private:
        unsigned valid_ = 0; // bit 0: first rate, bit 1: second rate
        unsigned ber1_ = 0;
        unsigned ber2_ = 0;
    };

    // The satellite counts packed four bits each into one word.
    class navcon_t
    {
    public:
        navcon_t() = default;
        // Any word given here counts as valid, zero included; only the default constructor makes
        // an invalid object.
        explicit navcon_t(unsigned word) : valid_(true), word_(word) {}

        // Check this before the counts: an invalid object holds a zero word, so each of its counts
        // reads 0 just as for a real zero.
        bool isValid() const { return valid_; }
        unsigned satTrackCount() const { return nibble(0); }
        unsigned satEphemerisCount() const { return nibble(1); }
        unsigned satHealthyCount() const { return nibble(2); }
        unsigned satGoodCount() const { return nibble(3); }
        unsigned satUnmaskedCount() const { return nibble(4); }
        unsigned satDiffCount() const { return nibble(5); }
        unsigned satNoDiffCount() const { return nibble(6); }

    private:
        // Index 0 is the lowest four bits. For the word 0x654321, index 2 shifts right by 8 to
        // 0x6543 and keeps 3. A count can be at most 15, and the highest index used, 6, needs a
        // shift of 24, within the 32 bits.
        unsigned nibble(unsigned index) const { return (word_ >> (4 * index)) & 0xFu; }

        bool valid_ = false;
        uint32_t word_ = 0;
    };

    explicit rd1Msg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(rd1MsgType, format) {}
    rd1Msg_t(const rd1Msg_t &other) = default;

    // The time within the week and the week number are separate fields; a full time needs both,
    // and either can fail to read alone.
    bool decodeGpsWeekSeconds(double &seconds) const { return numberAt(1, seconds); }
    bool decodeGpsWeek(unsigned &week) const { return unsignedAt(2, week); }
    bool decodeFrequency(double &frequency) const { return numberAt(3, frequency); }
    bool decodeDspLock(unsigned &lock) const { return unsignedAt(4, lock); }
    bers_t decodeBers() const;
    bool decodeAgc(unsigned &agc) const { return unsignedAt(6, agc); }
    bool decodeDds(double &dds) const { return numberAt(7, dds); }
    bool decodeDoppler(unsigned &doppler) const { return unsignedAt(8, doppler); }
    // Fields 9 and 10 are hexadecimal, as is the packed word in field 12, while field 11 between
    // them is read as a plain unsigned number. The text 10 in field 9 therefore means 16.
    bool decodeDspStatus(unsigned &status) const { return hexAt(9, status); }
    bool decodeArmStatus(unsigned &status) const { return hexAt(10, status); }
    bool decodeDiffStatus(unsigned &status) const { return unsignedAt(11, status); }
    navcon_t decodeNavcon() const;
};

} // namespace hemisphere
