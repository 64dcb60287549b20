// Arbitrary bytes as one sentence through the reply factory, then every
// getter of the reply it makes (the indexed ones past the last field), and
// the classes the factory does not make directly.
#include "protocols/hemisphere/commandmsgfactory.h"
#include "protocols/hemisphere/familymsgfactories.h"
#include "protocols/hemisphere/singlereplies.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace hemisphere;

namespace
{

// Keeps the values alive so that the reads are not optimised away.
volatile double sink;

// Collects the results of all getters for one input. The fields are scratch space that getters
// fill, and sum is the running total. No field is cleared between reads, so a getter that reports
// failure without storing anything leaves the earlier value, which is then added again. That is
// acceptable because the total is never compared with an expected result.
struct reader_t {
    double sum = 0.0;
    std::string text;
    double number = 0.0;
    float single = 0.0f;
    unsigned whole = 0;
    bool flag = false;
    // The decoded time and date do not enter the sum, only the success of decoding them does. Both
    // start zeroed, so they hold defined values before the first read.
    quelt::timeOfDay_t time{};
    quelt::date_t date{};

    // The argument is evaluated before the body runs, so the getter called in the argument has
    // already stored its value when the fields are summed. For a fresh reader, a getter that
    // returns true and stores "AUTO" adds 1 + 4 = 5.
    void add(bool read) { sum += read + text.size() + number + single + whole + flag; }
    // Overload for getters that give a list of texts. It adds the lengths only and leaves the
    // scratch fields out; an empty list adds nothing.
    void add(const std::vector<std::string> &list)
    {
        for (const std::string &s : list)
            sum += s.size();
    }
};

// The reply must be of the class its kind names.
template <typename msg_t> const msg_t &as(const commandMsg_t &msg)
{
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing. It also
    // accepts a base class of the reply's real class, which lets several kinds share one case in
    // readReply.
    const auto *typed = dynamic_cast<const msg_t *>(&msg);
    // A mismatch stops the run at once, in any build type, since the trap does not depend on
    // assertions being enabled. The fuzzer then keeps the input that caused it.
    if (!typed)
        __builtin_trap();
    // The result refers to the caller's reply and is valid only as long as that reply lives.
    return *typed;
}

// Reads the getters common to all replies, then picks the concrete class by the reply's kind and
// calls that class's getters whatever the earlier ones returned. The reply must come from the
// factory, as an unlisted kind traps. The field count serves only to bound the signal indexes of
// the RTKSTAT reply.
void readReply(const commandMsg_t &msg, unsigned fieldCount, reader_t &r)
{
    // Date and time are asked of every kind through the base class, including kinds whose sentence
    // has neither, so these two getters must cope with any field layout.
    r.add(msg.decodeDate(r.date));
    r.add(msg.decodeTimeOfDay(r.time));
    r.sum += msg.capabilities();
    switch (msg.commandMsgType()) {
    // The braces limit m to its case. Without them the later case labels would jump past its
    // initialisation, which C++ does not allow.
    case jairMsgType: {
        const auto &m = as<jairMsg_t>(msg);
        // Getters with the same output type share one scratch field, so each result must be added
        // before the next call overwrites it.
        r.add(m.decodeMode(r.text));
        r.add(m.decodeTolerance(r.text));
        break;
    }
    case jbaudMsgType: {
        const auto &m = as<jbaudMsg_t>(msg);
        r.add(m.decodeBaudRate(r.whole));
        r.add(m.decodePort(r.text));
        break;
    }
    case jdiffMsgType: {
        const auto &m = as<jdiffMsg_t>(msg);
        r.add(m.decodeSource(r.text));
        r.add(m.decodeType(r.text));
        break;
    }
    case jgeoMsgType: {
        const auto &m = as<jgeoMsg_t>(msg);
        r.add(m.decodeFreqRequested(r.number));
        r.add(m.decodeFreqUsed(r.number));
        r.add(m.decodePrn(r.whole));
        r.add(m.decodeLongitude(r.number));
        r.add(m.decodeElevation(r.number));
        r.add(m.decodeAzimuth(r.number));
        break;
    }
    case jiMsgType: {
        const auto &m = as<jiMsg_t>(msg);
        r.add(m.decodeSerialNumber(r.text));
        r.add(m.decodeFleetNumber(r.whole));
        r.add(m.decodeHardwareVersion(r.whole));
        r.add(m.decodeProductionDateCode(r.text));
        r.add(m.decodeAppSoftwareVersion(r.text));
        r.add(m.decodeDspVersion(r.whole));
        break;
    }
    case jmodeMsgType: {
        const auto &m = as<jmodeMsg_t>(msg);
        r.add(m.decodeMode(r.text));
        r.add(m.decodeFlag(r.flag));
        break;
    }
    case jprnMsgType:
        // The range-based for keeps the returned container alive for the whole loop. The reply
        // itself is owned by the caller, so nothing the loop walks over ends early.
        for (const auto &entry : as<jprnMsg_t>(msg).decodeExcluded())
            r.sum += entry.first + entry.second.size();
        break;
    case jqueryMsgType: {
        const auto &m = as<jqueryMsg_t>(msg);
        r.add(m.decodeCommand(r.text));
        // Asked whatever command was decoded above, so the getter also runs on replies to the
        // other queries.
        r.add(m.decodeGuideStatus(r.flag));
        break;
    }
    case jraimMsgType: {
        const auto &m = as<jraimMsg_t>(msg);
        r.add(m.decodeHpr(r.number));
        r.add(m.decodeOutsideHprPercent(r.number));
        r.add(m.decodeFalseAlarmPercent(r.number));
        break;
    }
    case jsignalMsgType: {
        const auto &m = as<jsignalMsg_t>(msg);
        // The list starts empty for each reply and is added even when decodeSignals returns false,
        // so whatever a failed decode left in it is read too.
        std::vector<std::string> signals;
        r.add(m.decodeFilter(r.text));
        r.add(m.decodeSignals(signals));
        r.add(signals);
        break;
    }
    case jsmoothMsgType: {
        const auto &m = as<jsmoothMsg_t>(msg);
        // Both forms of the interval are tried on the same reply, so each getter also meets the
        // form meant for the other one.
        r.add(m.decodeConstant(r.text));
        r.add(m.decodeSeconds(r.number));
        break;
    }
    case jsysverMsgType:
        r.add(as<jsysverMsg_t>(msg).decodeVersion(r.whole));
        break;
    case jtMsgType:
        r.add(as<jtMsg_t>(msg).decodeTypeCode(r.text));
        break;
    case jtauMsgType: {
        const auto &m = as<jtauMsg_t>(msg);
        r.add(m.decodeCommand(r.text));
        r.add(m.decodeInterval(r.number));
        break;
    }
    case jversionMsgType: {
        const auto &m = as<jversionMsg_t>(msg);
        r.add(m.decodeModelName(r.text));
        r.add(m.decodeMenuVersion(r.text));
        break;
    }
    case jwaasprnMsgType: {
        const auto &m = as<jwaasprnMsg_t>(msg);
        r.add(m.decodeAutoMode());
        for (unsigned prn : m.decodePrns())
            r.sum += prn;
        break;
    }
    case rd1MsgType: {
        const auto &m = as<rd1Msg_t>(msg);
        r.add(m.decodeGpsWeekSeconds(r.number));
        r.add(m.decodeGpsWeek(r.whole));
        r.add(m.decodeFrequency(r.number));
        r.add(m.decodeDspLock(r.whole));
        // The sub-object is kept in a local so that both of its getters work on one decoded value.
        const rd1Msg_t::bers_t bers = m.decodeBers();
        r.add(bers.ber1(r.whole));
        r.add(bers.ber2(r.whole));
        r.add(m.decodeAgc(r.whole));
        r.add(m.decodeDds(r.number));
        r.add(m.decodeDoppler(r.whole));
        r.add(m.decodeDspStatus(r.whole));
        r.add(m.decodeArmStatus(r.whole));
        r.add(m.decodeDiffStatus(r.whole));
        const rd1Msg_t::navcon_t navcon = m.decodeNavcon();
        // The validity is added as a number and not used as a condition, so every count is also
        // read from a status word that did not decode. The counts must therefore be callable in
        // that state.
        r.sum += navcon.isValid() + navcon.satTrackCount() + navcon.satEphemerisCount() +
                 navcon.satHealthyCount() + navcon.satGoodCount() + navcon.satUnmaskedCount() +
                 navcon.satDiffCount() + navcon.satNoDiffCount();
        break;
    }
    case jattCogTauMsgType:
    case jattHrTauMsgType:
    case jattHTauMsgType:
    case jattPTauMsgType:
    case jattSpdTauMsgType:
        // These kinds share one class. The second cast checks in addition that the same object is
        // a jattMsg_t, through which the command text is read.
        r.add(as<jattSmoothingIntervalMsg_t>(msg).decodeSmoothingInterval(r.number));
        r.add(as<jattMsg_t>(msg).decodeCommand(r.text));
        break;
    case jattCsepMsgType:
    case jattMsepMsgType:
        r.add(as<jattAntennaSeparationMsg_t>(msg).decodeAntennaSeparation(r.number));
        break;
    case jattHBiasMsgType:
    case jattPBiasMsgType:
        r.add(as<jattAngleBiasMsg_t>(msg).decodeAngleBias(r.number));
        break;
    case jattExactMsgType:
    case jattFlipBrdMsgType:
    case jattGyroAidMsgType:
    case jattHighMpMsgType:
    case jattLevelMsgType:
    case jattMoveBasMsgType:
    case jattNegTiltMsgType:
    case jattNmeaHeMsgType:
    case jattRollMsgType:
    case jattTiltAidMsgType:
        // All these kinds carry a single on/off value, so one cast to the shared class covers
        // them. A new kind of this sort needs its label here as well as its class in the factory.
        r.add(as<jattFlagMsg_t>(msg).decodeFlag(r.flag));
        break;
    case jnmeaBdsOffsetMsgType:
        r.add(as<jnmeaBdsOffsetMsg_t>(msg).decodeBdsOffset(r.whole));
        break;
    case jnmeaGgaAllGnssMsgType:
        r.add(as<jnmeaGgaAllGnssMsg_t>(msg).decodeGgaAllGnss(r.flag));
        break;
    case jnmeaPrecisionMsgType:
        r.add(as<jnmeaPrecisionMsg_t>(msg).decodePrecision(r.whole));
        break;
    case jrtk1MsgType: {
        const auto &m = as<jrtk1Msg_t>(msg);
        r.add(m.decodeRefLatitude(r.number));
        r.add(m.decodeRefLongitude(r.number));
        r.add(m.decodeRefHeight(r.number));
        r.add(m.decodeErrorMessage(r.text));
        r.add(m.decodeCommand(r.whole));
        break;
    }
    case jrtk5MsgType:
        r.add(as<jrtk5Msg_t>(msg).decodeTransmitEnabled(r.flag));
        break;
    case jrtk6MsgType: {
        const auto &m = as<jrtk6Msg_t>(msg);
        r.add(m.decodeSecondsUntilTransmit(r.whole));
        r.add(m.decodePortsReadyMask(r.whole));
        r.add(m.decodePortsTransmittingMask(r.whole));
        break;
    }
    case jrtk17MsgType: {
        const auto &m = as<jrtk17Msg_t>(msg);
        r.add(m.decodeBaseLatitude(r.number));
        r.add(m.decodeBaseLongitude(r.number));
        r.add(m.decodeBaseHeight(r.number));
        break;
    }
    case jrtk18MsgType: {
        const auto &m = as<jrtk18Msg_t>(msg);
        r.add(m.decodeBearing(r.number));
        r.add(m.decodeRange(r.number));
        r.add(m.decodeDeltaNorth(r.number));
        r.add(m.decodeDeltaEast(r.number));
        r.add(m.decodeDeltaUp(r.number));
        break;
    }
    case jrtk28MsgType:
        r.add(as<jrtk28Msg_t>(msg).decodeBaseStationId(r.whole));
        break;
    case jdiffxSourceMsgType:
        r.add(as<jdiffxSourceMsg_t>(msg).decodeSource(r.text));
        break;
    case jdiffxTypeMsgType:
        r.add(as<jdiffxTypeMsg_t>(msg).decodeType(r.text));
        break;
    case jdiffxAvailableMsgType:
    case jdiffxIncludeMsgType:
    case jdiffxExcludeMsgType:
        r.add(as<jdiffxTypesMsg_t>(msg).decodeTypes());
        break;
    case jdiffxGnssOutMsgType: {
        const auto &m = as<jdiffxGnssOutMsg_t>(msg);
        r.add(m.decodeSingleConstellation(r.text));
        r.add(m.decodeEnabled(r.flag));
        r.add(m.decodeAllConstellations());
        break;
    }
    case jrtcm3AntNameMsgType:
        r.add(as<jrtcm3AntNameMsg_t>(msg).decodeAntennaName(r.text));
        break;
    case jrtcm3IncludeMsgType:
    case jrtcm3ExcludeMsgType:
        r.add(as<jrtcm3TypesMsg_t>(msg).msgTypes());
        break;
    case jflashDirFilenameMsgType:
        r.add(as<jflashDirFilenameMsg_t>(msg).decodeDirFilename(r.text));
        break;
    case jflashFileOpenedMsgType:
    case jflashOpenFilenameMsgType:
        r.add(as<jflashFilenameMsg_t>(msg).decodeOpenFilename(r.text));
        break;
    case jflashFreeSpaceMsgType: {
        // The reader has no 64-bit field, so the size gets its own variable, zeroed so that it is
        // defined even if the decode fails.
        uint64_t bytes = 0;
        r.add(as<jflashFreeSpaceMsg_t>(msg).decodeFreeSpace(bytes));
        // The conversion may round above 2^53: 9007199254740993 becomes 9007199254740992. This
        // does not matter because the sum only keeps the read alive.
        r.sum += double(bytes);
        break;
    }
    case jflashFileClosedMsgType:
    case jflashNoFileOpenMsgType:
    case jflashConnectedMsgType:
    case jflashDisconnectedMsgType:
        // These kinds are read only through their subtype, but the cast still checks that the
        // factory made a jflashMsg_t.
        r.sum += as<jflashMsg_t>(msg).subtype();
        break;
    case jlbeamSelectedSatMsgType: {
        const auto &m = as<jlbeamSelectedSatMsg_t>(msg);
        r.add(m.decodeFreqRequested(r.number));
        r.add(m.decodeFreqUsed(r.number));
        r.add(m.decodeBaudRate(r.whole));
        r.add(m.decodeLongitude(r.number));
        r.add(m.decodeAutoMode());
        break;
    }
    case jlbeamSatInfoMsgType: {
        const auto &m = as<jlbeamSatInfoMsg_t>(msg);
        r.add(m.decodeFreq(r.number));
        r.add(m.decodeLongitude(r.number));
        r.add(m.decodeBaudRate(r.whole));
        break;
    }
    case jshowAgeMsgType:
        r.add(as<jshowAgeMsg_t>(msg).decodeMaxDiffAge(r.whole));
        break;
    case jshowAirMsgType: {
        const auto &m = as<jshowAirMsg_t>(msg);
        r.add(m.decodeAirAutoMode(r.text));
        r.add(m.decodeAirTrackMode(r.text));
        break;
    }
    case jshowAltMsgType: {
        const auto &m = as<jshowAltMsg_t>(msg);
        r.add(m.decodeMode(r.text));
        r.add(m.decodeFixedHeight(r.number));
        r.add(m.decodePdopThreshold(r.number));
        r.add(m.decodeSatCount(r.whole));
        break;
    }
    case jshowAscMsgType: {
        const auto &m = as<jshowAscMsg_t>(msg);
        r.add(m.decodeMessage(r.text));
        r.add(m.decodeRate(r.number));
        r.add(m.decodePort(r.text));
        break;
    }
    case jshowBaudMsgType: {
        const auto &m = as<jshowBaudMsg_t>(msg);
        r.add(m.decodeRate(r.whole));
        r.add(m.decodePort(r.text));
        break;
    }
    case jshowBinMsgType: {
        const auto &m = as<jshowBinMsg_t>(msg);
        // The message is a number here, while the similar ASC reply above gives it as text; hence
        // the different scratch field.
        r.add(m.decodeMessage(r.whole));
        r.add(m.decodeRate(r.number));
        r.add(m.decodePort(r.text));
        break;
    }
    case jshowConfMsgType: {
        const auto &m = as<jshowConfMsg_t>(msg);
        r.add(m.decodeAltIndicator(r.text));
        r.add(m.decodeAltValue(r.number));
        r.add(m.decodeResidualLimit(r.number));
        r.add(m.decodeElevationMask(r.whole));
        r.add(m.decodeAirModeType(r.text));
        r.add(m.decodeAirMode(r.text));
        r.add(m.decodeMaxDiffAge(r.whole));
        r.add(m.decodeDiffMode(r.text));
        break;
    }
    case jshowDiffMsgType:
        r.add(as<jshowDiffMsg_t>(msg).decodeDiffMode(r.text));
        break;
    case jshowFreqMsgType: {
        const auto &m = as<jshowFreqMsg_t>(msg);
        r.add(m.decodeFrequency(r.number));
        r.add(m.decodeBitRate(r.whole));
        r.add(m.decodeAutoMode());
        break;
    }
    case jshowLimitMsgType:
        r.add(as<jshowLimitMsg_t>(msg).decodeResidualLimit(r.number));
        break;
    case jshowMaskMsgType:
        r.add(as<jshowMaskMsg_t>(msg).decodeElevationMask(r.whole));
        break;
    case jshowPosMsgType: {
        const auto &m = as<jshowPosMsg_t>(msg);
        r.add(m.decodeLatitude(r.number));
        r.add(m.decodeLongitude(r.number));
        break;
    }
    case jshowThisPortMsgType:
        r.add(as<jshowThisPortMsg_t>(msg).decodePort(r.text));
        break;
    case psatGbsMsgType: {
        const auto &m = as<psatGbsMsg_t>(msg);
        // These getters deliver float, so they use the reader's float field; a double could not be
        // bound to a float reference.
        r.add(m.decodeLatitudeError(r.single));
        r.add(m.decodeLongitudeError(r.single));
        r.add(m.decodeAltitudeError(r.single));
        r.add(m.decodePrn(r.whole));
        r.add(m.decodeHprFaultProbability(r.single));
        r.add(m.decodeRangeBiasEstimate(r.single));
        r.add(m.decodeStdDevRangeBiasEstimate(r.single));
        r.add(m.decodeHorizontalStatus(r.whole));
        r.add(m.decodeSystemId(r.whole));
        r.add(m.decodeSignalId(r.whole));
        break;
    }
    case psatRtkProgMsgType: {
        const auto &m = as<psatRtkProgMsg_t>(msg);
        r.add(m.decodeFixReady(r.flag));
        r.add(m.decodeFixRunning(r.flag));
        r.add(m.decodeSatCount(r.whole));
        r.add(m.decodeSum1(r.number));
        r.add(m.decodeSum2(r.number));
        r.add(m.decodeSum3(r.number));
        r.add(m.decodeBaseConstellationMask(r.whole));
        break;
    }
    case psatRtkStatMsgType: {
        // This case reads a copy of the reply, not the reply itself, so the copy constructor runs
        // and the getters must give usable results on a copied object.
        const psatRtkStatMsg_t m(as<psatRtkStatMsg_t>(msg));
        r.add(m.decodeFixMode(r.text));
        r.add(m.decodeDiffType(r.text));
        r.add(m.decodeDiffAge(r.whole));
        r.add(m.decodeDistanceToBase(r.number));
        // The index runs from 0 to fieldCount + 3 inclusive. With 20 fields that is 24 passes, the
        // last four using indexes 20 to 23, beyond any field; with no fields there are still four
        // passes. The getters must refuse such indexes without reading outside the sentence.
        for (unsigned i = 0; i <= fieldCount + 3; ++i) {
            r.add(m.decodeSignalId(i, r.text));
            r.add(m.decodeSignalSatCount(i, r.whole));
            r.add(m.decodeSignalQuality(i, r.text));
        }
        r.add(m.decodeRoverSlipFlag(r.flag));
        r.add(m.decodeBaseSlipFlag(r.flag));
        r.add(m.decodeHorizontalAccuracy(r.number));
        r.add(m.decodeAccuracyStatusMask(r.whole));
        r.add(m.decodeScintillation(r.whole));
        break;
    }
    case psatSmartBaseMsgType: {
        const auto &m = as<psatSmartBaseMsg_t>(msg);
        r.add(m.decodeGpsWeekSeconds(r.number));
        r.add(m.decodeMode(r.whole));
        r.add(m.decodeConverged(r.flag));
        r.add(m.decodeThreshold(r.number));
        r.add(m.decodeAccuracy(r.number));
        r.add(m.decodeConvergenceTime(r.number));
        r.add(m.decodeLatitude(r.number));
        r.add(m.decodeLongitude(r.number));
        r.add(m.decodeHeight(r.number));
        r.add(m.decodeTransmitting(r.flag));
        break;
    }
    // A kind added to the factory needs a case above, otherwise the first input that produces it
    // ends the run here.
    default:
        // The factory makes no family message and no reply of another kind.
        __builtin_trap();
    }
}

// The classes a caller builds itself: the family messages and "$>JPHOENIX".
void readDirect(const quelt::nmeaFormat_t &format, reader_t &r)
{
    // The classes are built on whatever valid sentence came in, without a check of its identifier.
    // A baud rate reply, for example, is also read as a JPHOENIX one, so the getters must handle
    // foreign and absent fields.
    const jphoenixMsg_t phoenix(format);
    r.add(phoenix.decodeField1(r.text));
    r.add(phoenix.decodeMode(r.text));
    r.add(phoenix.decodeTargetAccuracy(r.number));
    // Each temporary lives until the end of the full expression, which is long enough because the
    // results are plain values. The flag counts as 0 or 1.
    r.sum += jflashMsg_t(format).subtype() + jlbeamMsg_t(format).isSatInfo();
    r.add(jrtkMsg_t(format).decodeErrorMessage(r.text));
    r.add(jshowMsg_t(format).decodeCommand(r.text));
    r.add(psatMsg_t(format).decodeCommand(r.text));
}

} // namespace

// Entry point that libFuzzer calls once per input. It parses the bytes, lets the factory make a
// reply and reads it, then reads the same sentence through the directly built classes. The format
// and the reader are local, so no decoded value carries over to the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quelt::nmeaFormat_t format;
    // The input has no terminating zero, so its length is passed along with the pointer.
    format.init(reinterpret_cast<const char *>(data), static_cast<unsigned>(size));
    reader_t reader;
    // The reply refers to the format and does not own it. Declaring the format first means it is
    // destroyed last, so the reference holds for the reply's whole life.
    const std::unique_ptr<commandMsg_t> msg(commandMsgFactory_t::instance().createMsg(format));
    // Null is an ordinary result for bytes the factory makes no reply from, not an error.
    if (msg) {
        // Two rules for the factory: it makes a reply only from a valid format, and the reply
        // refers to the very object passed in, not to a copy.
        if (!format.isValid() || &msg->format() != &format)
            __builtin_trap();
        readReply(*msg, format.fieldCount(), reader);
    }
    // Does not depend on the factory's result, so a valid sentence with an unknown identifier
    // still reaches these classes.
    if (format.isValid())
        readDirect(format, reader);
    // One volatile store at the end is enough, because the results were all gathered in the sum.
    sink = reader.sum;
    return 0;
}
