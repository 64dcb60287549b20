// Particular frames and wire forms of the controller messages.
#include "devicelink/messages/cmdmsgs.h"
#include "devicelink/messages/datamsgs.h"
#include "devicelink/messages/fbmsgs.h"
#include "devicelink/settings/windcfg.h"
#include "devicelink/testsupport/msgframes.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quelt_common_qt;
using namespace quelt_msg_test;

namespace
{

// Reads the contents into a value with the value's own wire reader.
template <typename T> struct valueMsg_t : msg_t {
    // Default-constructed, so a test can preset members before decoding and see which ones the
    // reader leaves alone.
    T value;
    // The hand-built CategoryDevice frames below carry the same type number, 99.
    valueMsg_t() : msg_t(CategoryDevice, 99) {}
    void encodeContents(msgEncoder_t &enc) const override { enc << value; }
    void decodeContents(msgDecoder_t &dec) override { dec >> value; }
};

// Wraps the value in a message and returns only the contents, so a test sees the bytes of the
// value's own `<<` without the frame around them.
template <typename T> QByteArray wireOf(const T &value)
{
    valueMsg_t<T> msg;
    msg.value = value;
    return contentsOf(msg);
}

} // namespace

TEST(CommandFrames, SaveSettingsIsThisFrame)
{
    // Seven bytes precede the contents and three follow. The little-endian length after the
    // leading 02 counts the four bytes behind it plus the contents: 4 + 1 = 5 for the single
    // contents byte 01.
    EXPECT_EQ(encodeFrame(cmdSettingsMsg_t(settingsSave)), hex("02 05 00 07 00 FF 01 01 AB 9A 03"));
}

TEST(CommandFrames, MessagesWithoutContentsAreTenBytes)
{
    EXPECT_EQ(encodeFrame(cmdInitUiMsg_t()).size(), 10);
    fbPortDeleteMsg_t deleted;
    deleted.setPortId(3);
    EXPECT_EQ(encodeFrame(deleted), hex("02 04 00 03 00 03 02 0D 6A 03"));

    heldFrame_t held(hex("02 04 00 03 00 03 02 0D 6A 03"));
    msgDecoder_t &dec = held.dec;
    // Asserted, because the checks on the decoded message mean nothing if the envelope is bad.
    ASSERT_TRUE(dec.envelopeValid());
    fbPortDeleteMsg_t received(dec);
    EXPECT_EQ(received.portId(), 3u);
    EXPECT_FALSE(dec.error());
}

TEST(CommandFrames, SerialPortLineSettingsTravelOnlyWithoutAutoDetection)
{
    cmdSerialPortCfgMsg_t msg;
    // Auto-detection is off by default, so the line settings are included; they are the 7 bytes by
    // which the two sizes differ.
    EXPECT_EQ(contentsOf(msg).size(), 10);
    msg.autoDetect = true;
    EXPECT_EQ(contentsOf(msg).size(), 3);

    // Received with auto-detection, the line settings keep their defaults.
    heldFrame_t held(frameOf(msg_t::CategoryCommand, cmdSerialPortCfgMsg_t::Type, 1, hex("01 01 00")));
    msgDecoder_t &dec = held.dec;

    cmdSerialPortCfgMsg_t received(dec);
    EXPECT_TRUE(received.autoDetect);
    EXPECT_EQ(received.cfg.speed, 57600u);
    EXPECT_EQ(received.cfg.charSize, charSize8);
    EXPECT_EQ(received.cfg.flowControl, flowQuelt);
}

TEST(CommandFrames, NetPortDescriptionIsCutToTwentyBytes)
{
    cmdNetPortCfgMsg_t msg;
    msg.desc = "abcdefghijklmnopqrstuvwxy"; // 25
    const QByteArray contents = contentsOf(msg);
    // Two empty strings, then the description.
    EXPECT_EQ(contents.mid(2, 21), QByteArray("\x14") + "abcdefghijklmnopqrst");
}

TEST(CommandFrames, UploadSendsTheBytesInUseAndSharesItsBuffer)
{
    cmdUploadMsg_t msg;
    msg.buffer->bytes = "abcdef";
    msg.buffer->used = 3;
    // The count goes out as two little-endian bytes, 03 00, and only abc follows.
    EXPECT_EQ(contentsOf(msg), hex("03 00 61 62 63"));

    // A use count past the array's end never reads beyond it.
    msg.buffer->used = 100;
    // The count is brought down to the 6 bytes present, so count and data still agree for the
    // receiver.
    EXPECT_EQ(contentsOf(msg), hex("06 00 61 62 63 64 65 66"));

    cmdUploadMsg_t copy(msg);
    EXPECT_TRUE(copy.buffer.sharesWith(msg.buffer));

    heldFrame_t held(frameOf(msg_t::CategoryCommand, cmdUploadMsg_t::Type, 2, hex("02 00 78 79")));
    msgDecoder_t &dec = held.dec;

    cmdUploadMsg_t received(dec);
    EXPECT_EQ(received.buffer.data(), QByteArray("xy"));
}

TEST(CommandFrames, AlmanacRequestForAllSendsAnEmptyList)
{
    cmdAlmanacRequestMsg_t msg;
    msg.almanacType = almanacType_t(4);
    // The type byte 04 is followed by a count of zero.
    EXPECT_EQ(contentsOf(msg), hex("04 00"));

    // A count that claims more ids than the frame holds keeps those read.
    heldFrame_t held(frameOf(msg_t::CategoryCommand, cmdAlmanacRequestMsg_t::Type, 255, hex("04 03 07 08")));
    msgDecoder_t &dec = held.dec;

    cmdAlmanacRequestMsg_t received(dec);
    // The frame claims 3 ids and holds 2, so the third read sets the error. The extra parentheses
    // keep the preprocessor from splitting the macro argument at the comma inside the braces.
    EXPECT_EQ(received.ids, (QList<unsigned>{7, 8}));
    EXPECT_TRUE(dec.error());
}

TEST(RawMsgSetWire, SetsTravelAsFlagCountAndTypes)
{
    struct row_t {
        const char *name;
        rawMsgSet_t set;
        const char *wire;
    };
    // The flag 01 stands alone. After 00 come a two-byte little-endian count and one byte per
    // type: 02 00, then 01 and 23.
    const row_t rows[] = {
        {"empty", rawMsgSet_t(), "00 00 00"},
        {"all", rawMsgSet_t(true), "01"},
        {"two", rawMsgSet_t().insert(rawNmeaGga).insert(rawRtcm), "00 02 00 01 23"},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.name);
        cmdRawFbSetMsg_t msg;
        msg.set = row.set;
        EXPECT_EQ(contentsOf(msg), hex(row.wire));
        heldFrame_t held(frameOf(msg_t::CategoryCommand, cmdRawFbSetMsg_t::Type, 1, hex(row.wire)));
        msgDecoder_t &dec = held.dec;

        EXPECT_EQ(cmdRawFbSetMsg_t(dec).set, row.set);
        EXPECT_FALSE(dec.error());
    }
}

TEST(RawMsgSetWire, AnUnknownReceivedTypeIsSkippedAndReported)
{
    struct row_t {
        const char *wire;
        std::vector<rawMsgType_t> kept;
    };
    // The unknown types are 0x25, behind a valid entry, and 0xff, ahead of two valid ones.
    const row_t rows[] = {
        {"00 02 00 01 25", {rawNmeaGga}},
        {"00 03 00 ff 02 24", {rawNmeaGll, rawTss1}}, // reading goes on after it
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.wire);
        heldFrame_t held(frameOf(msg_t::CategoryCommand, cmdRawFbSetMsg_t::Type, 1, hex(row.wire)));
        msgDecoder_t &dec = held.dec;
        // Connected before the message is built, because the constructor does the decoding and the
        // error is emitted while it runs.
        QSignalSpy errors(&dec, &msgDecoder_t::decodeError);
        // Declared outside the macro so that the message outlives the EXPECT_NO_THROW statement
        // and its set can be compared.
        std::unique_ptr<cmdRawFbSetMsg_t> received;
        EXPECT_NO_THROW(received.reset(new cmdRawFbSetMsg_t(dec)));
        rawMsgSet_t expected;
        for (rawMsgType_t t : row.kept)
            expected.insert(t);
        EXPECT_EQ(received->set, expected);
        EXPECT_TRUE(dec.error());
        ASSERT_EQ(errors.count(), 1);
        EXPECT_TRUE(errors.at(0).at(0).toString().contains("raw message type"));
    }
}

TEST(MsgDecoderFailFrame, ReportsOnceAndStopsLaterReads)
{
    heldFrame_t held(frameOf(msg_t::CategoryCommand, 1, 1, hex("05 06")));
    msgDecoder_t &dec = held.dec;
    QSignalSpy errors(&dec, &msgDecoder_t::decodeError);
    dec.failFrame("bad value");
    // The second failure must neither emit a signal nor replace the first text.
    dec.failFrame("again");
    unsigned char byte = 0;
    dec >> byte;
    // The next contents byte is 05, so a zero shows that the read was refused.
    EXPECT_EQ(byte, 0);
    EXPECT_TRUE(dec.error());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QString("bad value"));
}

TEST(FeedbackFrames, TimeDeviceByteIsSigned)
{
    heldFrame_t held(frameOf(msg_t::CategoryFeedback, fbTimeDeviceMsg_t::Type, 255, hex("ff")));
    msgDecoder_t &dec = held.dec;

    // The byte ff is -1 as a signed 8-bit value; read as unsigned it would give 255.
    EXPECT_EQ(fbTimeDeviceMsg_t(dec).timeDevicePortId, -1);
}

TEST(FeedbackFrames, ActivityBitsUnpack)
{
    struct row_t {
        const char *wire;
        bool sent, received;
    };
    // Bit 0 means sent and bit 1 received. The fc row sets only the six upper bits, which must not
    // count as activity.
    const row_t rows[] = {{"01", true, false}, {"02", false, true}, {"03", true, true}, {"fc", false, false}};
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.wire);
        heldFrame_t held(frameOf(msg_t::CategoryFeedback, fbNetPortActivityMsg_t::Type, 4, hex(row.wire)));
        msgDecoder_t &dec = held.dec;

        fbNetPortActivityMsg_t msg(dec);
        EXPECT_EQ(msg.sent, row.sent);
        EXPECT_EQ(msg.received, row.received);
    }
}

TEST(FeedbackFrames, DataReceivedBitsStopAtSixtyFour)
{
    fbDataReceivedMsg_t msg;
    // The flags fill a 64-bit word, so 64 and 200 have no bit. They must be turned away before any
    // shift, since C++ leaves a shift by the full width or more undefined.
    msg.setMessageReceived(64);
    msg.setMessageReceived(200);
    EXPECT_EQ(msg.received, 0u);
    msg.setMessageReceived(63);
    EXPECT_EQ(msg.received, 0x8000000000000000ull);
    EXPECT_TRUE(msg.messageReceived(63));
    EXPECT_FALSE(msg.messageReceived(64));
    EXPECT_FALSE(msg.messageReceived(0));
}

TEST(FeedbackFrames, WebmonServerTextTravelsOnlyWithoutTheFlag)
{
    fbWebmonServerCfgMsg_t msg;
    msg.flag = true;
    msg.text = "dropped";
    // Six zero bytes and the flag byte 01 are all that is sent; the text leaves not even a length
    // byte.
    EXPECT_EQ(contentsOf(msg), hex("00000000 0000 01"));
}

TEST(ValueWire, DatumInfoWritesTheFlaggedMembers)
{
    datumInfo_t none;
    EXPECT_EQ(wireOf(none), hex("00"));

    datumInfo_t all;
    all.flags = 0x3F;
    all.name = "NZGD";
    // The flags byte, a one-byte member, the name as length byte plus four letters, 24 bytes of
    // further values and a last byte make 32.
    EXPECT_EQ(wireOf(all).size(), 1 + 1 + (1 + 4) + 24 + 1);

    // A member whose bit is clear keeps its value on reading.
    heldFrame_t held(frameOf(msg_t::CategoryDevice, 99, 1, hex("02 01 41")));
    msgDecoder_t &dec = held.dec;

    valueMsg_t<datumInfo_t> msg;
    // Preset so that an unwanted reset would show. The flags byte 02 selects only the name: length
    // 01, then 41, the letter A.
    msg.value.param1 = 7.5;
    dec >> msg;
    EXPECT_EQ(msg.value.name, "A");
    EXPECT_EQ(msg.value.param1, 7.5);
    EXPECT_FALSE(dec.error());
}

TEST(ValueWire, WindStatusWritesTheFlaggedValues)
{
    windStatus_t status;
    // 0x05 is bits 0 and 2, so values[1] stays behind although it is set, and the size is 1 + 2 *
    // 8 = 17.
    status.flags = 0x05;
    status.values[0] = 1.0;
    status.values[1] = 9.0;
    status.values[2] = 2.0;
    const QByteArray wire = wireOf(status);
    EXPECT_EQ(wire.size(), 17);
    EXPECT_EQ(wire, hex("05 000000000000f03f 0000000000000040"));
}

TEST(ValueWire, NetPortHostIsCutToEightyCharacters)
{
    netPortCfg_t cfg;
    cfg.specifyRemoteHost = true;
    cfg.remoteHost = std::string(100, 'h');
    const QByteArray wire = wireOf(cfg);
    // Two bytes come first, then the length byte at offset 2 and the 80 characters kept, 83 in
    // all.
    EXPECT_EQ(wire.size(), 2 + 1 + 80);
    EXPECT_EQ(quint8(wire.at(2)), 80);

    // A clear flag resets its value on reading.
    heldFrame_t held(frameOf(msg_t::CategoryDevice, 99, 1, hex("01 00")));
    msgDecoder_t &dec = held.dec;

    valueMsg_t<netPortCfg_t> msg;
    // Stale values go in first. Unlike datumInfo_t, this reader overwrites a member whose flag is
    // clear: 99 becomes 0 and "old" becomes empty.
    msg.value.localPort = 99;
    msg.value.remoteHost = "old";
    dec >> msg;
    EXPECT_TRUE(msg.value.enabled);
    EXPECT_EQ(msg.value.localPort, 0);
    EXPECT_EQ(msg.value.remoteHost, "");
}

TEST(DataFrames, TimeHeaderIsNineOrTwentyOneBytes)
{
    dataMsg_t msg(7);
    msg.setUtcTstamp(1.0);
    // An 8-byte UTC stamp and one byte that says whether GPS time follows.
    EXPECT_EQ(contentsOf(msg).size(), 9);
    msg.setGpsTime(2300, 0.5);
    // The byte 01 announces a 4-byte week and 8-byte seconds: 9 + 4 + 8 = 21. Week 2300 is 0x08FC,
    // hence fc 08 00 00.
    EXPECT_EQ(contentsOf(msg), hex("000000000000f03f 01 fc080000 000000000000e03f"));

    heldFrame_t held(encodeFrame(msg));
    msgDecoder_t &dec = held.dec;

    dataMsg_t received(7);
    dec >> received;
    EXPECT_TRUE(received.gpsTimeValid());
    EXPECT_EQ(received.gpsWeek(), 2300u);
    EXPECT_EQ(received.gpsWeekSec(), 0.5);

    // Clearing drops only the valid state. The old week stays readable, so callers must check
    // gpsTimeValid() first.
    msg.clearGpsTime();
    EXPECT_FALSE(msg.gpsTimeValid());
    EXPECT_EQ(msg.gpsWeek(), 2300u);
}

TEST(DataFrames, PresenceMasksCarryOnlyTheValidValues)
{
    dataPositionMsg_t position;
    position.position.longitudeValid = true;
    position.position.longitude = 1.0;
    const QByteArray posContents = contentsOf(position);
    // Offset 9 skips the time header without GPS time. Mask 02 is bit 1, the longitude; the
    // latitude adds no bytes.
    EXPECT_EQ(posContents.mid(9), hex("02 000000000000f03f"));

    heldFrame_t held(encodeFrame(position));
    msgDecoder_t &dec = held.dec;

    dataPositionMsg_t received(dec);
    EXPECT_FALSE(received.position.latitudeValid);
    // The latitude was not sent, so it still has the value it was constructed with.
    EXPECT_EQ(received.position.latitude, std::numeric_limits<double>::max());
    EXPECT_TRUE(received.position.longitudeValid);

    dataPseudorangeStatsMsg_t stats;
    stats.stats.valid[0] = stats.stats.valid[3] = stats.stats.valid[6] = true;
    // Bits 0, 3 and 6 give 1 + 8 + 64 = 73. The mask follows the 9-byte time header and two more
    // bytes.
    EXPECT_EQ(quint8(contentsOf(stats).at(11)), 73);
    EXPECT_EQ(contentsOf(stats).size(), 9 + 2 + 1 + 3 * 4);
}

TEST(DataFrames, FixTypePacking)
{
    struct row_t {
        bool autoFlag;
        int fixType;
        unsigned char byte;
        fixType_t readBack;
    };
    // Bit 2 carries the auto flag; the low two bits are 01 for 2D and 11 for 3D, so an automatic
    // 3D fix is 4 + 3 = 0x07. The out-of-range value 3 is packed as 00, not as the pattern 11.
    const row_t rows[] = {
        {true, 2, 0x07, fixType3D},
        {false, 1, 0x01, fixType2D},
        {false, 3, 0x00, fixTypeNoFix},
        {true, 0, 0x04, fixTypeNoFix},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.fixType);
        dataFixTypeMsg_t msg;
        msg.auto2D3D = row.autoFlag;
        msg.fixType = fixType_t(row.fixType);
        EXPECT_EQ(quint8(contentsOf(msg).at(9)), row.byte);
        heldFrame_t held(encodeFrame(msg));
        msgDecoder_t &dec = held.dec;

        dataFixTypeMsg_t received(dec);
        EXPECT_EQ(received.fixType, row.readBack);
        EXPECT_EQ(received.auto2D3D, row.autoFlag);
    }
    // Bit 1 alone is no fix.
    heldFrame_t held(frameOf(msg_t::CategoryData, dataFixTypeMsg_t::Type, 1, hex("000000000000f03f 00 02")));
    msgDecoder_t &dec = held.dec;

    EXPECT_EQ(dataFixTypeMsg_t(dec).fixType, fixTypeNoFix);
}

TEST(DataFrames, NamesAreCutToTheirBound)
{
    dataCorrSatAngleMsg_t msg;
    corrSatAngle_t sat;
    sat.name = std::string(40, 'n');
    sat.id = 5;
    msg.sats.append(sat);
    const QByteArray contents = contentsOf(msg);
    // The entry count is at offset 9, so the first name's length byte is at 10.
    EXPECT_EQ(quint8(contents.at(10)), 32);
    EXPECT_EQ(contents.size(), 9 + 1 + 1 + 32 + 12);

    // A received entry with a 40-byte name keeps 32 characters and the
    // reading goes on after all 40.
    const QByteArray received =
        hex("000000000000f03f 00 01 28") + QByteArray(40, 'n') + hex("0000803f 00000040 07000000");
    heldFrame_t held(frameOf(msg_t::CategoryData, dataCorrSatAngleMsg_t::Type, 1, received));
    msgDecoder_t &dec = held.dec;

    dataCorrSatAngleMsg_t decoded(dec);
    EXPECT_FALSE(dec.error());
    ASSERT_EQ(decoded.sats.size(), 1);
    EXPECT_EQ(decoded.sats.at(0).name, std::string(32, 'n'));
    // Had the reader consumed only 32 name bytes, the other eight would have been taken for
    // numbers. Getting 2.0 here and id 7 below shows that it stands at the right place.
    EXPECT_EQ(decoded.sats.at(0).elevation, 2.0f);
    EXPECT_EQ(decoded.sats.at(0).id, 7u);

    dataDiffDetailMsg_t detail;
    detail.diffName = "ABCDEFGHIJ";
    // This name is bound to 8 characters, with its length byte at offset 11. The literal is split
    // because A to F are hex digits and would extend the \x08 escape.
    EXPECT_EQ(contentsOf(detail).mid(11, 9), QByteArray("\x08"
                                                        "ABCDEFGH"));
}

TEST(DataFrames, InvalidOptionalValueDoesNotTravel)
{
    dataHdopMsg_t msg;
    msg.value = 3.0f;
    // The 9-byte time header and the valid byte; the 3.0 is left out.
    EXPECT_EQ(contentsOf(msg).size(), 10);
    heldFrame_t held(encodeFrame(msg));
    msgDecoder_t &dec = held.dec;

    dataHdopMsg_t received;
    // Differs from the sender's 3.0, so the last check shows that the reader did not touch the
    // value.
    received.value = 4.0f;
    dec >> received;
    EXPECT_FALSE(received.valid);
    EXPECT_EQ(received.value, 4.0f);
}

TEST(DataFrames, ReportModeTexts)
{
    EXPECT_EQ(toString(dataReportImmediate), QString("Immediate"));
    EXPECT_EQ(toString(dataReportAverage), QString("Average"));
    EXPECT_EQ(toString(dataReportPeak), QString("Peak"));
    // 3 lies outside the named modes and gets the fallback text.
    EXPECT_EQ(toString(dataReportMode_t(3)), QString("Unknown"));
}

TEST(Truncation, MembersAfterTheShortReadKeepTheirDefaults)
{
    // The time stamp and three bytes of the general alarms.
    heldFrame_t alarmsFrame(
        frameOf(msg_t::CategoryFeedback, fbAlarmsMsg_t::Type, 2, hex("000000000000f03f 01 02 03")));
    QSignalSpy alarmErrors(&alarmsFrame.dec, &msgDecoder_t::decodeError);
    fbAlarmsMsg_t alarms(alarmsFrame.dec);
    EXPECT_EQ(alarms.timestamp, 1.0);
    EXPECT_EQ(alarms.generalAlarms, 0u);
    EXPECT_EQ(alarms.deviceAlarms, 0u);
    ASSERT_GE(alarmErrors.count(), 1);
    // Offsets count from the start of the frame: 7 bytes before the contents plus the 8-byte time
    // stamp give 15. The three bytes left over do not form a partial value.
    EXPECT_EQ(alarmErrors.at(0).at(0).toString(), QString("at offset 15 need 4 bytes but have only 3"));

    // A data message cut inside its value keeps the value as constructed.
    heldFrame_t diffFrame(
        frameOf(msg_t::CategoryData, dataDiffMsg_t::Type, 2, hex("0000000000000040 00 01 0000")));
    // The contents end after two of the age's four bytes, with the valid byte 01 already read. So
    // ageValid is true although age was not received, and only dec.error() tells the two cases
    // apart.
    dataDiffMsg_t diff(diffFrame.dec);
    EXPECT_EQ(diff.utcTstamp(), 2.0);
    EXPECT_TRUE(diff.ageValid);
    EXPECT_EQ(diff.age, 0.0f);
    EXPECT_EQ(diff.refStationId, 0u);
    EXPECT_TRUE(diffFrame.dec.error());

    // A list keeps the entries read whole.
    heldFrame_t trackFrame(
        frameOf(msg_t::CategoryData, dataSatTrackMsg_t::Type, 2,
                hex("0000000000000040 00 00 02 05 0000803f 00000040 01 0000003f 00 00000000 06")));
    // The count says 2. The first entry is complete, from 05 to the last 00000000; the second has
    // only its first byte, 06, and is not added.
    dataSatTrackMsg_t track(trackFrame.dec);
    ASSERT_EQ(track.sats.size(), 1);
    EXPECT_EQ(track.sats.at(0).sat, 5);
    EXPECT_TRUE(trackFrame.dec.error());
}
