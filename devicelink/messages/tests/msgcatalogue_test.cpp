// Every command, feedback and data message: its contents bytes for chosen
// values, the decoding of those bytes, and every truncation of them.
#include "devicelink/messages/cmdmsgs.h"
#include "devicelink/messages/datamsgs.h"
#include "devicelink/messages/fbmsgs.h"
#include "devicelink/testsupport/msgframes.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace quelt_common_qt;
using namespace quelt_msg_test;

namespace
{

// One row of the tables below. The message class is hidden behind the three functions, so rows for
// different classes fit into one array and one set of tests.
struct msgCase_t {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its table.
    std::string name;
    unsigned category = 0;
    unsigned type = 0;
    // The expected contents in wire order, without the bytes that frame them. The spaces set the
    // fields apart for the reader.
    std::string contentsHex;
    std::function<QByteArray()> chosenFrame;
    // What a message encodes when nothing has been set; the truncation test needs it to see
    // whether a case can show a difference at all.
    std::function<QByteArray()> defaultContents;
    // Builds the class from the decoder's frame and gives its contents back.
    std::function<QByteArray(msgDecoder_t &)> decodeAgain;
};

// M has to be named by the caller, since it cannot be deduced from the lambda that becomes
// `choose`.
template <typename M>
msgCase_t msgCase(const std::string &name, std::function<void(M &)> choose, const std::string &hexText)
{
    msgCase_t c;
    // The category is asked of an object, the type is a constant of the class, so a default
    // message is made just for the first.
    M probe;
    c.name = name;
    c.category = probe.category();
    c.type = M::Type;
    c.contentsHex = hexText;
    // `choose` is captured by value because the function runs long after this call has returned.
    // Each run starts from a new message, so no test sees values left by another.
    c.chosenFrame = [choose] {
        M m;
        choose(m);
        return encodeFrame(m);
    };
    c.defaultContents = [] { return contentsOf(M()); };
    // Encoding the decoded message again allows a comparison of bytes, so the message classes need
    // no equality operator.
    c.decodeAgain = [](msgDecoder_t &dec) {
        M m(dec);
        return contentsOf(m);
    };
    return c;
}

// For messages without contents. The truncation test has nothing to cut off here, and its loop
// does not run.
template <typename M> msgCase_t emptyCase(const std::string &name)
{
    return msgCase<M>(
        name, [](M &) {}, "");
}

std::string nameOf(const testing::TestParamInfo<msgCase_t> &info)
{
    return info.param.name;
}

class MsgCatalogue : public testing::TestWithParam<msgCase_t>
{
};

TEST_P(MsgCatalogue, EncodesTheChosenValuesIntoTheseBytes)
{
    const msgCase_t &c = GetParam();
    const QByteArray frame = c.chosenFrame();
    const QByteArray expected = hex(c.contentsHex.c_str());
    // A frame has 7 bytes before the contents and 3 after them, hence the 10. The contents are
    // compared first, as hex, so that a failure shows the differing field; the next check covers
    // the whole frame.
    EXPECT_EQ(frame.mid(7, frame.size() - 10).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(frame, frameOf(c.category, c.type, msg_t::ControllerPortId, expected));
}

TEST_P(MsgCatalogue, DecodesTheBytesBackToTheSameValues)
{
    const msgCase_t &c = GetParam();
    const QByteArray contents = hex(c.contentsHex.c_str());
    const QByteArray frame = frameOf(c.category, c.type, 7, contents);
    msgDecoder_t dec;
    QSignalSpy errors(&dec, &msgDecoder_t::decodeError);
    // Decoding makes sense only when the decoder has taken the whole frame, so the test stops here
    // if it has not.
    ASSERT_EQ(initOn(dec, frame), unsigned(frame.size()));
    EXPECT_EQ(c.decodeAgain(dec).toHex(' '), contents.toHex(' '));
    EXPECT_FALSE(dec.error());
    EXPECT_EQ(errors.count(), 0);
}

TEST_P(MsgCatalogue, EveryTruncationIsReportedAndKeepsTheUnreadDefaults)
{
    const msgCase_t &c = GetParam();
    const QByteArray contents = hex(c.contentsHex.c_str());
    const QByteArray defaults = c.defaultContents();
    // Cuts after every byte, in the middle of fields too: contents of 3 bytes are tried with 0, 1
    // and 2 of them.
    for (int kept = 0; kept < contents.size(); ++kept) {
        SCOPED_TRACE(kept);
        // The frame is built around the shortened contents instead of being cut itself, so it is
        // the message's fields that run out of bytes.
        const QByteArray frame = frameOf(c.category, c.type, 7, contents.left(kept));
        msgDecoder_t dec;
        QSignalSpy errors(&dec, &msgDecoder_t::decodeError);
        initOn(dec, frame);
        const QByteArray decoded = c.decodeAgain(dec);
        EXPECT_TRUE(dec.error());
        // decodeFields goes on to the later fields after one has failed, so the test asks for at
        // least one report and not for an exact number.
        EXPECT_GE(errors.count(), 1);
        // The chosen values differ from the defaults, so a member that was
        // not read shows as a difference.
        if (defaults != contents) {
            EXPECT_NE(decoded, contents);
        }
    }
}

// Wire forms of the values the tables use.
const std::string F1 = "0000803f "; // float 1.0
// Floats travel as IEEE 754 with the low byte first: 2.0 is 0x40000000. The trailing space lets
// the pieces be joined. The tables are filled in the order of definition, so these strings must
// stay above them.
const std::string F2 = "00000040 "; // float 2.0
const std::string FH = "0000003f "; // float 0.5
const std::string FM = "000080bf "; // float -1.0
// The same for doubles, in eight bytes: 1.0 is 0x3ff0000000000000, and the names follow the
// floats, with DH for 0.5.
const std::string D1 = "000000000000f03f ";
const std::string D2 = "0000000000000040 ";
const std::string DH = "000000000000e03f ";
// A double left at its default of 0.0.
const std::string Zero8 = "0000000000000000 ";

std::string repeat(const std::string &s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// A GPS almanac with a few fields set, and its 80 bytes.
almanacGps_t chosenGpsAlmanac()
{
    almanacGps_t a;
    a.prn = 1;
    a.health = 2;
    a.gpsWeek = 3;
    a.gpsWeekSec = 4;
    // The first and the last of the nine doubles get different values, so a missing or additional
    // one between them shifts bytes that the test can see.
    a.meanAnom = 1.0;
    a.af1 = 2.0;
    return a;
}
// The integers take 1 + 1 + 2 + 4 = 8 bytes and the nine doubles 72, which makes the 80. The seven
// doubles between meanAnom and af1 are not set.
const std::string GpsAlmanacHex = "01 02 0300 04000000 " + D1 + repeat(Zero8, 7) + D2;

netPortCfg_t chosenNetPortCfg()
{
    netPortCfg_t cfg;
    cfg.enabled = true;
    // The remote port and host are flagged and the local port is not, so the NetPortCfg command
    // case expects no bytes for a local port.
    cfg.specifyRemotePort = true;
    cfg.specifyRemoteHost = true;
    cfg.protocol = netPortTcpConnect;
    cfg.remotePort = 5017;
    cfg.remoteHost = "h";
    return cfg;
}

logCfg_t chosenLogCfg()
{
    logCfg_t cfg;
    cfg.firstFlag = true;
    cfg.code = 5;
    cfg.text = "t";
    cfg.secondFlag = true;
    cfg.value32 = 9;
    return cfg;
}
// Follows the order of the assignments above: flag, code, text with its length (01, then 74 for
// "t"), flag, and 9 in four bytes.
const std::string LogCfgHex = "01 05 0174 01 09000000 ";

webmonSiteCfg_t chosenSiteCfg()
{
    webmonSiteCfg_t cfg;
    cfg.value8 = 4;
    cfg.text1 = "a";
    cfg.text2 = "b";
    cfg.value32 = 6;
    return cfg;
}
// Has no trailing space, unlike the other pieces, because it forms the whole contents wherever it
// is used.
const std::string SiteCfgHex = "04 0161 0162 06000000";

serialPortCfg_t chosenSerialCfg()
{
    serialPortCfg_t cfg;
    // 9600 is 0x2580 and goes out as 80 25 00 00.
    cfg.speed = 9600;
    cfg.charSize = charSize7;
    cfg.parity = parityEven;
    cfg.stopBits = stopBits2;
    cfg.flowControl = flowQuelt;
    // Only the feedback case has bytes for this text (01 78). The command cases set it too, which
    // shows that the command leaves it out.
    cfg.text = "x";
    cfg.useRts = true;
    return cfg;
}

// clang-format off
const msgCase_t CommandCases[] = {
    emptyCase<cmdInitUiMsg_t>("InitUi"),
    msgCase<cmdTimeDeviceMsg_t>("TimeDevice", [](auto &m) { m.timeDevicePortId = -1; }, "ff"),
    msgCase<cmdSerialPortCfgMsg_t>("SerialPortCfgLine", [](auto &m) { m.cfg = chosenSerialCfg(); },
                                   "00 80250000 00 02 01 01 01"),
    msgCase<cmdSerialPortCfgMsg_t>("SerialPortCfgAutoDetect", [](auto &m) {
        // Same configuration as in the case before, but with autoDetect set the speed and the two
        // bytes behind it are left out, and just two bytes follow the leading 01.
        m.autoDetect = true; m.cfg = chosenSerialCfg(); }, "01 01 01"),
    msgCase<cmdDeviceTypeCfgMsg_t>("DeviceTypeCfg", [](auto &m) { m.deviceType = "ab"; }, "02 6162"),
    msgCase<cmdDeviceNameMsg_t>("DeviceName", [](auto &m) { m.deviceName = "xyz"; }, "03 78797a"),
    msgCase<cmdPortLockMsg_t>("PortLock", [](auto &m) { m.lockState = portLock_t(3); }, "03"),
    msgCase<cmdSettingsMsg_t>("Settings", [](auto &m) { m.action = settingsSave; }, "01"),
    msgCase<cmdUploadMsg_t>("Upload", [](auto &m) { m.buffer.setData("abc"); }, "0300 616263"),
    msgCase<cmdLogCfgMsg_t>("LogCfgSet", [](auto &m) {
        // Setting sends the channel and the configuration behind the action byte. The query case
        // that follows fills in a configuration as well and still expects the single byte 00.
        m.action = cmdLogCfgMsg_t::ActionSet; m.channel = logChannelCsv; m.cfg = chosenLogCfg(); },
        "01 01 " + LogCfgHex),
    msgCase<cmdLogCfgMsg_t>("LogCfgQuery", [](auto &m) { m.cfg = chosenLogCfg(); }, "00"),
    msgCase<cmdCsvOutputCfgMsg_t>("CsvOutputCfg", [](auto &m) { m.cfg.fields = 0x12345678; }, "78563412"),
    msgCase<cmdDeviceSettingsMsg_t>("DeviceSettings", [](auto &m) { m.action = 1; m.path = "p"; }, "01 0170"),
    msgCase<cmdAlmanacRequestMsg_t>("AlmanacRequest", [](auto &m) {
        // Each id travels as its low byte, so 0x105 arrives as 05. The leading 02 is the almanac
        // type, the second one the count.
        m.almanacType = almanacType_t(2); m.ids = {3, 0x105}; }, "02 02 03 05"),
    msgCase<cmdAlmanacImportGpsMsg_t>("AlmanacImportGps", [](auto &m) { m.almanac = chosenGpsAlmanac(); },
                                      GpsAlmanacHex),
    msgCase<cmdNetPortCfgMsg_t>("NetPortCfg", [](auto &m) {
        // The flag byte 0d is binary 1101: enabled, remote port and remote host. Behind the
        // protocol come 5017 (0x1399) as 99 13, the host "h", and the new port id in two bytes.
        m.deviceType = "a"; m.deviceName = "b"; m.desc = "c"; m.cfg = chosenNetPortCfg(); m.newPortId = 7; },
        "0161 0162 0163 0d 02 9913 0168 0700"),
    emptyCase<cmdNetPortDeleteMsg_t>("NetPortDelete"),
    msgCase<cmdPlvIpReadMsg_t>("PlvIpRead", [](auto &m) { m.path = "p"; }, "0170"),
    msgCase<cmdSatdefsReadMsg_t>("SatdefsRead", [](auto &m) { m.path = "q"; }, "0171"),
    msgCase<cmdSnapshotMsg_t>("Snapshot", [](auto &m) {
        m.path = "p"; m.settings.text1 = "a"; m.settings.text2 = "b"; m.settings.includeNetConfig = true;
        m.settings.netConfig.type = systemNetStatic; m.settings.netConfig.mtu = 1500;
        // The MTU 1500 is 0x5dc, sent as dc 05 00 00, and the address is sent low byte first as
        // well, which puts its 0a last. The five zero words are address settings that this case
        // does not touch.
        m.settings.netConfig.ipConfig.ipAddress = 0x0A010101; m.settings.netConfig.ipConfig.domain = "d"; },
        "0170 0161 0162 01 02 dc050000 0101010a " + repeat("00000000 ", 5) + "0164"),
    msgCase<cmdWebmonSiteCfgMsg_t>("WebmonSiteCfg", [](auto &m) { m.cfg = chosenSiteCfg(); }, SiteCfgHex),
    msgCase<cmdWebmonServerCfgReadMsg_t>("WebmonServerCfgRead", [](auto &m) { m.text = "s"; }, "0173"),
    msgCase<cmdRawFbSetMsg_t>("RawFbSet", [](auto &m) { m.set.insert(rawNmeaGga).insert(rawRtcm); },
                              "00 0200 01 23"),
    msgCase<cmdRotSampleSizeMsg_t>("RotSampleSizeSet", [](auto &m) {
        // The sample size follows only the set action, as four bytes; the query in the next case
        // drops the value although it is set.
        m.action = cmdRotSampleSizeMsg_t::ActionSet; m.sampleSize = 10; }, "01 0a000000"),
    msgCase<cmdRotSampleSizeMsg_t>("RotSampleSizeQuery", [](auto &m) { m.sampleSize = 10; }, "00"),
};

// A feedback reports a state and has no query form, so LogCfg and RotSampleSize begin directly
// with their data, without the action byte of the matching commands.
const msgCase_t FeedbackCases[] = {
    msgCase<fbControllerCfgMsg_t>("ControllerCfg", [](auto &m) { m.processId = 0x1234; }, "34120000"),
    msgCase<fbPortMsg_t>("Port", [](auto &m) {
        m.info.name = "n"; m.info.text = "t"; m.info.type = portTypeNetwork; m.present = true; },
        "016e 0174 01 01"),
    emptyCase<fbPortDeleteMsg_t>("PortDelete"),
    msgCase<fbTimeDeviceMsg_t>("TimeDevice", [](auto &m) { m.timeDevicePortId = -1; }, "ff"),
    msgCase<fbSystemAlarmsMsg_t>("SystemAlarms", [](auto &m) { m.timestamp = 1.0; m.alarms = 5; },
                                 D1 + "05000000"),
    msgCase<fbAlarmsMsg_t>("Alarms", [](auto &m) {
        // Two different numbers, so that exchanging the two alarm words would be noticed.
        m.timestamp = 2.0; m.generalAlarms = 1; m.deviceAlarms = 2; }, D2 + "01000000 02000000"),
    msgCase<fbDataReceivedMsg_t>("DataReceived", [](auto &m) { m.received = 0x8000000000000001ull; },
                                 "0100000000000080"),
    msgCase<fbSerialPortCfgMsg_t>("SerialPortCfg", [](auto &m) { m.isOpen = true; m.cfg = chosenSerialCfg(); },
                                  "01 80250000 00 02 01 01 0178 01"),
    msgCase<fbDeviceCfgMsg_t>("DeviceCfg", [](auto &m) { m.isInput = true; m.deviceType = "d"; }, "01 0164"),
    msgCase<fbDeviceNameMsg_t>("DeviceName", [](auto &m) { m.deviceName = "n"; }, "016e"),
    msgCase<fbPortLockMsg_t>("PortLock", [](auto &m) { m.lockState = portLock_t(2); }, "02"),
    msgCase<fbUploadMsg_t>("Upload", [](auto &m) { m.status = uploadStatus_t(4); }, "04"),
    msgCase<fbSettingsMsg_t>("Settings", [](auto &m) { m.action = settingsUseDefaults; }, "02"),
    msgCase<fbLogCfgMsg_t>("LogCfg", [](auto &m) { m.channel = logChannelCsv; m.cfg = chosenLogCfg(); },
                           "01 " + LogCfgHex),
    msgCase<fbCsvOutputCfgMsg_t>("CsvOutputCfg", [](auto &m) { m.cfg.fields = 0x12345678; }, "78563412"),
    msgCase<fbFirmwareUpdateStateMsg_t>("FirmwareUpdateState", [](auto &m) {
        m.state = firmwareUpdateState_t(3); m.desc = "d"; }, "03 0164"),
    msgCase<fbFirmwareUpdateProgressMsg_t>("FirmwareUpdateProgress", [](auto &m) { m.percent = 0.5; }, DH),
    msgCase<fbElevationMaskMsg_t>("ElevationMask", [](auto &m) { m.mask = 2.0f; }, F2),
    msgCase<fbAlmanacBeidouMsg_t>("AlmanacBeidou", [](auto &m) { m.almanac.id = 3; m.almanac.value = 4; }, "03 04"),
    msgCase<fbAlmanacGalileoMsg_t>("AlmanacGalileo", [](auto &m) { m.almanac.id = 5; m.almanac.value = 6; }, "05 06"),
    msgCase<fbAlmanacGpsMsg_t>("AlmanacGps", [](auto &m) { m.almanac = chosenGpsAlmanac(); }, GpsAlmanacHex),
    msgCase<fbAlmanacGlonassMsg_t>("AlmanacGlonass", [](auto &m) {
        // The day number 300 is 0x12c and takes four bytes, while the three values before it take
        // one each. Eight doubles follow, of which periodRate is the last.
        m.almanac.slot = 9; m.almanac.available = true; m.almanac.fourYearPeriod = 7; m.almanac.dayNumber = 300;
        m.almanac.periodRate = 0.5; }, "09 01 07 2c010000 " + repeat(Zero8, 7) + DH),
    msgCase<fbAlmanacSbasMsg_t>("AlmanacSbas", [](auto &m) { m.almanac.id = 7; m.almanac.value = 8; }, "07 08"),
    msgCase<fbTimeDiffMsg_t>("TimeDiff", [](auto &m) { m.offset = 2.0; }, D2),
    msgCase<fbNetPortCfgMsg_t>("NetPortCfg", [](auto &m) {
        // The counterpart to the command case: flags 03 stand for enabled and local port, so port
        // 80 (0x50) is sent and nothing for the remote side.
        m.cfg.enabled = true; m.cfg.specifyLocalPort = true; m.cfg.protocol = netPortUdp; m.cfg.localPort = 80; },
        "03 00 5000"),
    msgCase<fbNetPortStatusMsg_t>("NetPortStatus", [](auto &m) {
        // The wire order differs from the order of the assignments: both numbers go first and the
        // text last.
        m.status.text = "s"; m.status.value32 = 1; m.status.value16 = 2; }, "01000000 0200 0173"),
    msgCase<fbNetPortActivityMsg_t>("NetPortActivity", [](auto &m) { m.sent = true; }, "01"),
    msgCase<fbDeviceSettingsMsg_t>("DeviceSettings", [](auto &m) {
        m.action = 1; m.path = "p"; m.success = true; }, "01 0170 01"),
    msgCase<fbPlvIpSummaryMsg_t>("PlvIpSummary", [](auto &m) { m.serverCount = 3; m.id = "i"; m.path = "p"; },
                                 "0300 0169 0170"),
    msgCase<fbPlvIpServerMsg_t>("PlvIpServer", [](auto &m) {
        // Port 2101 is 0x0835, sent as 35 08.
        m.index = 1; m.server.host = "h"; m.server.port = 2101; m.server.name = "n";
        // The list of points has a two-byte count (01 00), unlike the one-byte count that the
        // QList operator writes. Each point is a pair of strings.
        m.server.points.append(qMakePair(std::string("a"), std::string("b"))); }, "0100 0168 3508 016e 0100 0161 0162"),
    msgCase<fbSnapshotMsg_t>("Snapshot", [](auto &m) { m.result.text = "t"; m.result.errorText = "e"; },
                             "0174 00 0165"),
    msgCase<fbWebmonSiteCfgMsg_t>("WebmonSiteCfg", [](auto &m) { m.cfg = chosenSiteCfg(); }, SiteCfgHex),
    msgCase<fbWebmonServerCfgMsg_t>("WebmonServerCfg", [](auto &m) {
        // The 00 ahead of the text belongs to the configuration and stays at its default here.
        m.cfg.value32 = 1; m.cfg.value16 = 2; m.text = "s"; }, "01000000 0200 00 0173"),
    msgCase<fbRawAsciiMsg_t>("RawAscii", [](auto &m) { m.rawType = rawTss1; m.text = "$G"; }, "24 022447"),
    msgCase<fbRawBinaryMsg_t>("RawBinary", [](auto &m) { m.rawType = rawRtcm; m.size = 100; }, "23 64000000"),
    msgCase<fbRotSampleSizeMsg_t>("RotSampleSize", [](auto &m) { m.sampleSize = 10; }, "0a000000"),
};

// Every data message starts with its UTC time (1.0 here) and the GPS time
// flag (clear here).
const std::string T = D1 + "00 ";

// Takes the bytes behind the time header only and puts the header in front, so each row shows just
// what its own message adds.
template <typename M> msgCase_t dataCase(const std::string &name, std::function<void(M &)> choose, const std::string &dataHex)
{
    // Sets the time that T encodes. The header is part of the contents, so the truncation test
    // cuts through it as well.
    return msgCase<M>(name, [choose](M &m) { m.setUtcTstamp(1.0); choose(m); }, T + dataHex);
}

const msgCase_t DataCases[] = {
    dataCase<dataCourseOverGroundMsg_t>("CourseOverGround", [](auto &m) { m.valid = true; m.value = 2.0f; },
                                        "01 " + F2),
    dataCase<dataDiffMsg_t>("Diff", [](auto &m) { m.ageValid = true; m.age = 2.0f; m.refStationId = 5; },
                            "01 " + F2 + "0500"),
    dataCase<dataDiffDetailMsg_t>("DiffDetail", [](auto &m) {
        // The type takes two bytes and the correction type one; between them stands the name
        // behind its length, 03 for "RTK".
        m.diffType = 4; m.diffName = "RTK"; m.correctionType = correctionType_t(2); }, "0400 0352544b 02"),
    dataCase<dataFixModeMsg_t>("FixMode", [](auto &m) { m.value = fixMode_t(3); }, "03"),
    dataCase<dataFixTypeMsg_t>("FixType", [](auto &m) { m.auto2D3D = true; m.fixType = fixType3D; }, "07"),
    dataCase<dataFigureOfMeritMsg_t>("FigureOfMerit", [](auto &m) { m.valid = true; m.value = 0.5f; }, "01 " + FH),
    dataCase<dataHdopMsg_t>("Hdop", [](auto &m) { m.valid = true; m.value = 1.0f; }, "01 " + F1),
    dataCase<dataHeightMsg_t>("Height", [](auto &m) {
        // The flag byte 02 has only its second bit set and is followed by one double: a height
        // whose flag is clear takes no bytes.
        m.ellipsoidalHeightValid = true; m.ellipsoidalHeight = 2.0; }, "02 " + D2),
    dataCase<dataPositionMsg_t>("Position", [](auto &m) {
        // Packed the same way, with the longitude as the second flag.
        m.position.longitudeValid = true; m.position.longitude = 1.0; }, "02 " + D1),
    dataCase<dataPseudorangeStatsMsg_t>("PseudorangeStats", [](auto &m) {
        m.flag = true; m.mode = dataReportPeak;
        // The flags form a bit mask by index: bits 0, 3 and 6 give 1 + 8 + 64 = 73, or 0x49. Only
        // these three of the values are sent, in ascending index order.
        m.stats.valid[0] = m.stats.valid[3] = m.stats.valid[6] = true;
        m.stats.values[0] = 1.0f; m.stats.values[3] = 2.0f; m.stats.values[6] = 0.5f; },
        "01 02 49 " + F1 + F2 + FH),
    dataCase<dataPvdopMsg_t>("Pvdop", [](auto &m) {
        // With both flags set the byte is 03, and PDOP comes ahead of VDOP.
        m.pdopValid = true; m.pdop = 2.0f; m.vdopValid = true; m.vdop = 1.0f; }, "03 " + F2 + F1),
    dataCase<dataSatTrackMsg_t>("SatTrack", [](auto &m) {
        m.constellation = constellationGlonass;
        // Each frequency has its own flag byte here, and its float is sent even when the flag is
        // clear: the second one adds 00 and four zero bytes.
        satTrack_t s; s.sat = 5; s.azimuth = 1.0f; s.elevation = 2.0f; s.freqValid[0] = true; s.freq[0] = 0.5f;
        m.sats.append(s); }, "01 01 05 " + F1 + F2 + "01 " + FH + "00 00000000"),
    dataCase<dataSatUseCountMsg_t>("SatUseCount", [](auto &m) { m.value = 9; }, "09"),
    dataCase<dataSatUseMsg_t>("SatUse", [](auto &m) {
        // The satellites are given as 3, 1 and expected as 01 03, since they go out in ascending
        // order behind their count of 02.
        m.constellation = constellationGalileo; m.satsInUse = {3, 1}; }, "00 02 02 01 03"),
    dataCase<dataSpeedOverGroundMsg_t>("SpeedOverGround", [](auto &m) { m.valid = true; m.value = 2.0f; },
                                       "01 " + F2),
    dataCase<dataDualFreqMsg_t>("DualFreq", [](auto &m) { m.value = true; }, "01"),
    dataCase<dataCorrSatAngleMsg_t>("CorrSatAngle", [](auto &m) {
        // The leading 01 is the number of list entries. Within an entry the id comes last and
        // takes four bytes, although it is set after the floats with a value that would fit into
        // one.
        corrSatAngle_t s; s.name = "AB"; s.azimuth = 1.0f; s.elevation = 2.0f; s.id = 7; m.sats.append(s); },
        "01 024142 " + F1 + F2 + "07000000"),
    dataCase<dataCorrSatSignalMsg_t>("CorrSatSignal", [](auto &m) {
        corrSatSignal_t s; s.name = "AB"; s.snr = 0.5f; s.id = 7; m.sats.append(s); },
        "01 024142 " + FH + "07000000"),
    dataCase<dataMbrtkHeadingMsg_t>("MbrtkHeading", [](auto &m) { m.value = 1.0f; }, F1),
    dataCase<dataMbrtkBaselineMsg_t>("MbrtkBaseline", [](auto &m) {
        // Three different values, so that two exchanged components would be noticed.
        m.value.values[0] = 1.0f; m.value.values[1] = 2.0f; m.value.values[2] = 0.5f; }, F1 + F2 + FH),
    dataCase<dataQcSummaryMsg_t>("QcSummary", [](auto &m) {
        // Neighbouring values differ throughout, which exposes a swapped pair. The seven floats
        // have no count in front, and the flag follows them as one byte.
        const float v[7] = {1, 2, 0.5f, 1, 2, 0.5f, 1}; std::copy(v, v + 7, m.values); m.ftestPassed = true; },
        F1 + F2 + FH + F1 + F2 + FH + F1 + "01"),
    dataCase<dataQcMdeMsg_t>("QcMde", [](auto &m) {
        m.sat = 5; m.measType = qcMdeMeasType_t(1);
        const float v[5] = {1, 2, 0.5f, 1, 2}; std::copy(v, v + 5, m.values); },
        "05 01 " + F1 + F2 + FH + F1 + F2),
    dataCase<dataQcGbsMsg_t>("QcGbs", [](auto &m) {
        m.sat = 6; const float v[6] = {1, 2, 0.5f, 1, 2, 0.5f}; std::copy(v, v + 6, m.values); },
        "06 " + F1 + F2 + FH + F1 + F2 + FH),
    dataCase<dataRollMsg_t>("Roll", [](auto &m) { m.value = 1.0f; }, F1),
    dataCase<dataPitchMsg_t>("Pitch", [](auto &m) { m.value = 2.0f; }, F2),
    dataCase<dataHeaveMsg_t>("Heave", [](auto &m) { m.value = 0.5f; }, FH),
    dataCase<dataRateOfTurnMsg_t>("RateOfTurn", [](auto &m) { m.value = -1.0f; }, FM),
    dataCase<dataHeadingMsg_t>("Heading", [](auto &m) { m.value = 1.0f; }, F1),
    dataCase<dataMotionMsg_t>("Motion", [](auto &m) {
        m.status = motionStatus_t(2); m.value1 = 1.0f; m.value2 = 2.0f; }, "02 " + F1 + F2),
    dataCase<dataRangeBearingMsg_t>("RangeBearing", [](auto &m) {
        m.targetId = "t"; m.range = 1.0; m.bearing = 2.0; }, "0174 " + D1 + D2),
    dataCase<dataWindSpeedMsg_t>("WindSpeed", [](auto &m) { m.reference = windReferenceRelative; m.speed = 2.0; },
                                 "01 " + D2),
    dataCase<dataWindDirectionMsg_t>("WindDirection", [](auto &m) {
        m.reference = windReferenceTheoretical; m.direction = 0.5; }, "02 " + DH),
    dataCase<dataDepthMsg_t>("Depth", [](auto &m) { m.value = 2.0; }, D2),
    dataCase<dataDatumMsg_t>("Datum", [](auto &m) {
        // The two flags combine to 03. The type follows as one byte and then the name with its
        // length.
        m.value.flags = datumInfo_t::hasType | datumInfo_t::hasName; m.value.type = datumType_t(4);
        m.value.name = "WGS"; }, "03 04 03574753"),
    dataCase<dataPosOffsetVesselMsg_t>("PosOffsetVessel", [](auto &m) {
        m.targetId = "t"; m.starboardOffset = 1.0; m.forwardOffset = 2.0; }, "0174 " + D1 + D2),
    dataCase<dataPosOffsetCardinalMsg_t>("PosOffsetCardinal", [](auto &m) {
        // North goes out before east. The values are the reverse of those in the vessel case, so
        // 2.0 comes first here.
        m.targetId = "u"; m.northOffset = 2.0; m.eastOffset = 1.0; }, "0175 " + D2 + D1),
    dataCase<dataPosTargetAccuracyMsg_t>("PosTargetAccuracy", [](auto &m) { m.targetId = "t"; m.value = 0.5; },
                                         "0174 " + DH),
    dataCase<dataPosTargetDepthMsg_t>("PosTargetDepth", [](auto &m) { m.targetId = "t"; m.value = 2.0; },
                                      "0174 " + D2),
    dataCase<dataPosTargetStatusMsg_t>("PosTargetStatus", [](auto &m) {
        m.targetId = "t"; m.status.statusCode = "ok"; m.status.errorCode = "e1"; }, "0174 026f6b 026531"),
    dataCase<dataSatHealthMsg_t>("SatHealth", [](auto &m) {
        m.constellation = constellationBeidou;
        // The satellite number takes two bytes, low byte first, so 0x0102 reads 02 01. The number
        // in front of it is the one-byte count of the list.
        satHealth_t s; s.sat = 0x0102; const float v[5] = {1, 2, 0.5f, 1, 2}; std::copy(v, v + 5, s.values);
        // The byte 00 behind this flag is a member that the case leaves at its default.
        s.healthy = true; m.sats.append(s); }, "03 01 0201 " + F1 + F2 + FH + F1 + F2 + "01 00"),
    dataCase<dataVHDInfoMsg_t>("VHDInfo", [](auto &m) {
        m.rawHeading = 1.0; m.attitude = 2.0; m.baseline = 0.5; m.headingRms = 1.0; }, D1 + D2 + DH + D1),
};
// clang-format on

} // namespace

// The prefix keeps the suites apart, so a name such as DeviceName may appear both in the commands
// and in the feedback. It also leaves the plain name MsgCatalogue free for the test below.
INSTANTIATE_TEST_SUITE_P(Commands, MsgCatalogue, testing::ValuesIn(CommandCases), nameOf);
INSTANTIATE_TEST_SUITE_P(Feedback, MsgCatalogue, testing::ValuesIn(FeedbackCases), nameOf);
INSTANTIATE_TEST_SUITE_P(Data, MsgCatalogue, testing::ValuesIn(DataCases), nameOf);

TEST(MsgCatalogue, EveryTypeOfEachCategoryIsCovered)
{
    // The parameter is generic because the three arrays differ in length. Collecting into a set
    // counts a type once even if it has several rows.
    auto types = [](const auto &cases) {
        std::set<unsigned> out;
        for (const msgCase_t &c : cases)
            out.insert(c.type);
        return out;
    };
    // The 25 rows hold 22 types, because SerialPortCfg, LogCfg and RotSampleSize have two cases
    // each. A new message type needs a row in its table and a higher number here.
    EXPECT_EQ(types(CommandCases).size(), 22u);
    EXPECT_EQ(types(FeedbackCases).size(), 36u);
    EXPECT_EQ(types(DataCases).size(), 41u);
}
