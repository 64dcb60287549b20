// Which reply class the reply factory makes for which sentence: every key of
// the address map and of the family maps, and the sentences that make none.
#include "protocols/hemisphere/commandmsgfactory.h"
#include "protocols/hemisphere/familymsgfactories.h"
#include "protocols/hemisphere/singlereplies.h"
#include "protocols/hemisphere/tests/replytestutil.h"

#include "testsupport/testdata.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

using namespace hemisphere;
using hemisphere_test::reply;

namespace
{

// Checks which class, if any, the factory chooses for a sentence. The main part is a table of
// sentences with the expected kind, run through the factory one by one; the address selects a
// class or a family, and in a family a further field decides. The other tests look at base
// classes, refused sentences, the family factories called directly, and a recording without
// replies. A reply refers to the sentence it was made from, so the sentence has to live at least
// as long. The constant below marks rows without a reply and works only while no kind has the
// number 0.
constexpr unsigned none = 0;

struct factoryCase_t {
    const char *sentence;
    unsigned kind; // none: the factory makes no reply
};

const factoryCase_t factoryCases[] = {
    // Addresses with one reply class.
    {"$>JAIR,AUTO,NORM", jairMsgType},
    {"$>JBAUD,19200,PORTA", jbaudMsgType},
    {"$>JDIFF,SBAS", jdiffMsgType},
    {"$>JGEO,SENT=1575.4200,PRN=135", jgeoMsgType},
    {"$>JI,311126,11,7,28082007,01/01/1900,01/01/3003,5.6Aa07c,46", jiMsgType},
    {"$>JMODE,GPSONLY,NO", jmodeMsgType},
    {"$>JPRN,EXCLUDE,GPS,5", jprnMsgType},
    {"$JQUERY,GUIDE,YES", jqueryMsgType},
    {"$>JRAIM,10,5,1", jraimMsgType},
    {"$>JSIGNAL,INCLUDE,L1CA", jsignalMsgType},
    {"$>JSMOOTH,SHORT300,300", jsmoothMsgType},
    {"$>JSYSVER,3", jsysverMsgType},
    {"$>JT,DLT1", jtMsgType},
    {"$>JTAU,COG,0.0", jtauMsgType},
    {"$>JVERSION,Crescent,1.2", jversionMsgType},
    {"$>JWAASPRN,AUTO", jwaasprnMsgType},
    {"$RD1,324096.0,1900,1551.4890,0,12-345,12,0.0,0,3FF,2C,0,654321", rd1MsgType},
    // "$>JATT" subcommands.
    {"$>JATT,COGTAU,0.0", jattCogTauMsgType},
    {"$>JATT,CSEP,0.5", jattCsepMsgType},
    {"$>JATT,EXACT,YES", jattExactMsgType},
    {"$>JATT,FLIPBRD,NO", jattFlipBrdMsgType},
    {"$>JATT,GYROAID,YES", jattGyroAidMsgType},
    {"$>JATT,HBIAS,1.0", jattHBiasMsgType},
    {"$>JATT,HIGHMP,NO", jattHighMpMsgType},
    {"$>JATT,HRTAU,2.0", jattHrTauMsgType},
    {"$>JATT,HTAU,10.0", jattHTauMsgType},
    {"$>JATT,LEVEL,NO", jattLevelMsgType},
    {"$>JATT,MSEP,0.5", jattMsepMsgType},
    {"$>JATT,MOVEBAS,NO", jattMoveBasMsgType},
    {"$>JATT,NEGTILT,NO", jattNegTiltMsgType},
    {"$>JATT,NMEAHE,YES", jattNmeaHeMsgType},
    {"$>JATT,PBIAS,0.5", jattPBiasMsgType},
    {"$>JATT,PTAU,0.5", jattPTauMsgType},
    {"$>JATT,ROLL,NO", jattRollMsgType},
    {"$>JATT,SPDTAU,0.0", jattSpdTauMsgType},
    {"$>JATT,TILTAID,YES", jattTiltAidMsgType},
    {"$>JATT,SEARCH", none},
    {"$>JATT,TILTCAL", none},
    {"$>JATT", none},
    {"$>JATT,htau,10.0", none},
    // "$>JDIFFX".
    {"$>JDIFFX,AVAILABLE,RTCM3", jdiffxAvailableMsgType},
    {"$>JDIFFX,EXCLUDE", jdiffxExcludeMsgType},
    {"$>JDIFFX,INCLUDE,CMR", jdiffxIncludeMsgType},
    {"$>JDIFFX,GNSSOUT,GPS,YES", jdiffxGnssOutMsgType},
    {"$>JDIFFX,SOURCE,PORTA", jdiffxSourceMsgType},
    {"$>JDIFFX,TYPE,RTCM3", jdiffxTypeMsgType},
    {"$>JDIFFX,OTHER", none},
    // "$>JNMEA".
    {"$>JNMEA,BDSOFFSET,0", jnmeaBdsOffsetMsgType},
    {"$>JNMEA,GGAALLGNSS,YES", jnmeaGgaAllGnssMsgType},
    {"$>JNMEA,PRECISION,7", jnmeaPrecisionMsgType},
    {"$>JNMEA,ZDAALWAYS,YES", none},
    // "$>JRTCM3".
    {"$>JRTCM3,ANTNAME,ANT1", jrtcm3AntNameMsgType},
    {"$>JRTCM3,EXCLUDE,1004", jrtcm3ExcludeMsgType},
    {"$>JRTCM3,INCLUDE,1005,MSM4", jrtcm3IncludeMsgType},
    {"$>JRTCM3,NULLANT", none},
    // "$>JRTK", keyed by number.
    {"$>JRTK,1,45.0,-75.0,100.0", jrtk1MsgType},
    {"$>JRTK,5,1", jrtk5MsgType},
    {"$>JRTK,6,10,3,1", jrtk6MsgType},
    {"$>JRTK,17,45.0,-75.0,100.0", jrtk17MsgType},
    {"$>JRTK,18,12.5,1.0,2.0,3.0", jrtk18MsgType},
    {"$>JRTK,28,1001", jrtk28MsgType},
    {"$>JRTK,2", none},
    {"$>JRTK,X", none},
    {"$>JRTK,17.5", none},
    {"$>JRTK", none},
    // "$>JSHOW".
    {"$>JSHOW,AGE,60", jshowAgeMsgType},
    {"$>JSHOW,AIR,AUTO,NORM", jshowAirMsgType},
    {"$>JSHOW,ALT,NEVER", jshowAltMsgType},
    {"$>JSHOW,ASC,GPGGA,1.0,PORTA", jshowAscMsgType},
    {"$>JSHOW,BAUD,19200,PORTA", jshowBaudMsgType},
    {"$>JSHOW,BIN,1,5.0,PORTA", jshowBinMsgType},
    {"$>JSHOW,CONF,N,0.0,10.0,5,AUTO,NORM,60,SBAS", jshowConfMsgType},
    {"$>JSHOW,DIFF,SBAS", jshowDiffMsgType},
    {"$>JSHOW,FREQ,1545.9,1200,AUTO", jshowFreqMsgType},
    {"$>JSHOW,LIMIT,10.0", jshowLimitMsgType},
    {"$>JSHOW,MASK,5", jshowMaskMsgType},
    {"$>JSHOW,POS,45.0,-75.0", jshowPosMsgType},
    {"$>JSHOW,THISPORT,PORTA", jshowThisPortMsgType},
    {"$>JSHOW,WHAT", none},
    // "$PSAT".
    {"$PSAT,GBS,123456.00,1.0,1.0,2.0,5,0.1,0.2,0.3,0,1,1", psatGbsMsgType},
    {"$PSAT,RTKPROG,1,0,8,1.0,2.0,3.0,7", psatRtkProgMsgType},
    {"$PSAT,RTKSTAT,FIX,RTCM3,1,,1.5", psatRtkStatMsgType},
    {"$PSAT,SMARTBASE,1000.0,1,1,0.5,0.2,600,45.0,-75.0,100.0,1", psatSmartBaseMsgType},
    {"$PSAT,INTLT,1.0,2.0", none},
    {"$PSAT,HPR,123456,1.0,2.0,3.0,N", none},
    // "$>JFLASH", classified by the text of field 1.
    {"$>JFLASH,CONNECTED", jflashConnectedMsgType},
    {"$>JFLASH,DISCONNECTED", jflashDisconnectedMsgType},
    {"$>JFLASH,FREESPACE,1024 bytes", jflashFreeSpaceMsgType},
    {"$>JFLASH,CLOSE mass_storage:\\LOG0001.BIN", jflashFileClosedMsgType},
    {"$>JFLASH,OPEN mass_storage:\\LOG0001.BIN", jflashFileOpenedMsgType},
    {"$>JFLASH,NO FILE OPEN", jflashNoFileOpenMsgType},
    {"$>JFLASH,mass_storage:\\LOG0001.BIN", jflashOpenFilenameMsgType},
    {"$>JFLASH,ABCDEFGH.TXT", jflashDirFilenameMsgType},
    {"$>JFLASH,README", jflashDirFilenameMsgType},
    {"$>JFLASH,ABCDEFGHI.TXT", none},
    {"$>JFLASH,ABCDEFGH.TEXT", none},
    {"$>JFLASH,.TXT", none},
    {"$>JFLASH,A B.TXT", none},
    {"$>JFLASH,connected", none}, // not the keyword, and too long for a file name
    {"$>JFLASH,FILE.", jflashDirFilenameMsgType},
    {"$>JFLASH", none},
    // "$>JLBEAM": every sentence makes a reply.
    {"$>JLBEAM,1545.9,-101,1200,0", jlbeamSatInfoMsgType},
    {"$>JLBEAM,SENT 1545.9,USED 1545.9", jlbeamSelectedSatMsgType},
    {"$>JLBEAM", jlbeamSelectedSatMsgType},
    // No reply class, or an address written otherwise.
    {"$>JPHOENIX,X,BASELINK,0.1", none},
    {"$>jatt,HTAU,10.0", none},
    {"$>jair,AUTO,NORM", none},
    {"$>JAIR ,AUTO", none},
    {"$JAIR,AUTO", none},
    {"$GPGGA,,,,,,0,,,,M,,M,,", none},
};

TEST(replyFactory, makesTheReplyOfEveryAddressAndSubcommand)
{
    for (const factoryCase_t &c : factoryCases) {
        const auto r = reply(c.sentence);
        // Rules out a badly built sentence; otherwise a row without a reply could pass for the
        // wrong reason.
        ASSERT_TRUE(r->format.isValid()) << c.sentence;
        if (c.kind == none) {
            EXPECT_EQ(r->msg, nullptr) << c.sentence;
            // There is no reply to ask for its kind, and the checks below would use a null
            // pointer.
            continue;
        }
        ASSERT_NE(r->msg, nullptr) << c.sentence;
        EXPECT_EQ(r->msg->commandMsgType(), c.kind) << c.sentence;
        // The reply reads the caller's sentence, not a copy of it.
        EXPECT_EQ(&r->msg->format(), &r->format) << c.sentence;
    }
}

// A reply can be asked for by its family's shared base class as well as by its own, which lets
// callers handle all time constants or all switches alike.
TEST(replyFactory, familyRepliesAreTheirFamilyClasses)
{
    EXPECT_NE(reply("$>JATT,HTAU,10")->as<jattSmoothingIntervalMsg_t>(), nullptr);
    EXPECT_NE(reply("$>JATT,HBIAS,10")->as<jattAngleBiasMsg_t>(), nullptr);
    EXPECT_NE(reply("$>JATT,CSEP,1")->as<jattAntennaSeparationMsg_t>(), nullptr);
    EXPECT_NE(reply("$>JATT,LEVEL,NO")->as<jattFlagMsg_t>(), nullptr);
    EXPECT_NE(reply("$>JDIFFX,EXCLUDE")->as<jdiffxTypesMsg_t>(), nullptr);
    EXPECT_NE(reply("$>JRTCM3,EXCLUDE")->as<jrtcm3TypesMsg_t>(), nullptr);
    EXPECT_NE(reply("$>JFLASH,OPEN mass_storage:\\A.B")->as<jflashFileOpenedMsg_t>(), nullptr);
    // The two replies with a path are separate classes, although both have a getter of the same
    // name: the word OPEN before the path makes the difference.
    EXPECT_EQ(reply("$>JFLASH,OPEN mass_storage:\\A.B")->as<jflashOpenFilenameMsg_t>(), nullptr);
    EXPECT_NE(reply("$>JFLASH,mass_storage:\\A.B")->as<jflashFilenameMsg_t>(), nullptr);
}

// Sentences that failed their check, or that were never filled, must not get a class even if the
// address is known.
TEST(replyFactory, refusedSentencesMakeNoReply)
{
    quelt::nmeaFormat_t badChecksum;
    const std::string text = "$>JATT,HTAU,10*00\r\n";
    // The text is a known command apart from its checksum, so the checksum is the sole reason for
    // the refusal.
    ASSERT_FALSE(badChecksum.init(text.data(), unsigned(text.size())));
    EXPECT_EQ(commandMsgFactory_t::instance().createMsg(badChecksum), nullptr);
    EXPECT_EQ(commandMsgFactory_t::instance().createMsg(quelt::nmeaFormat_t()), nullptr);
    // Every call returns the same factory object.
    EXPECT_EQ(&commandMsgFactory_t::instance(), &commandMsgFactory_t::instance());
}

// Calls the second stage by itself. A family message knows only that it belongs to the family; the
// family factory looks at its subcommand and makes the exact class.
TEST(replyFactory, familyFactoriesClassifyAFamilyMessage)
{
    const auto format = hemisphere_test::sentence("$>JATT,EXACT,YES");
    const jattMsg_t family(*format);
    EXPECT_EQ(family.commandMsgType(), jattMsgType);
    // The factory returns a plain pointer and the caller owns the object, hence the smart pointer.
    std::unique_ptr<jattMsg_t> made(jattMsgFactory_t::instance().createMsg(family));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->commandMsgType(), jattExactMsgType);
    // The new reply refers to the original sentence, not to the family message it was made from.
    EXPECT_EQ(&made->format(), format.get());

    const auto rtk = hemisphere_test::sentence("$>JRTK,28,7");
    // The family message is a temporary that ends with this statement, while the reply is used
    // afterwards. This works because the reply depends only on the sentence.
    std::unique_ptr<jrtkMsg_t> rtkMade(jrtkMsgFactory_t::instance().createMsg(jrtkMsg_t(*rtk)));
    ASSERT_NE(rtkMade, nullptr);
    EXPECT_EQ(rtkMade->commandMsgType(), jrtk28MsgType);

    const auto flash = hemisphere_test::sentence("$>JFLASH,NO FILE OPEN");
    // For this family the kind is first worked out as a subtype from the text of field 1. Without
    // that field the subtype is none, and the factory then returns null.
    EXPECT_EQ(jflashMsg_t(*flash).subtype(), jflashMsg_t::subtypeNoFileOpen);
    const auto flashNone = hemisphere_test::sentence("$>JFLASH");
    EXPECT_EQ(jflashMsg_t(*flashNone).subtype(), jflashMsg_t::subtypeNone);
    EXPECT_EQ(jflashMsgFactory_t::instance().createMsg(jflashMsg_t(*flashNone)), nullptr);
}

// The factory makes nothing for this address, as the table shows, so callers build the class
// straight from a sentence. Fields 1 to 3 are read as text, mode and accuracy.
TEST(replyFactory, jphoenixIsMadeByItsConstructor)
{
    const auto format = hemisphere_test::sentence("$>JPHOENIX,X,SMARTLINK,0.25");
    const jphoenixMsg_t phoenix(*format);
    EXPECT_EQ(phoenix.commandMsgType(), jphoenixMsgType);
    std::string text;
    double accuracy = 0.0;
    EXPECT_TRUE(phoenix.decodeField1(text));
    EXPECT_EQ(text, "X");
    EXPECT_TRUE(phoenix.decodeMode(text));
    EXPECT_EQ(text, jphoenixMsg_t::modeSmartLink);
    EXPECT_TRUE(phoenix.decodeTargetAccuracy(accuracy));
    EXPECT_DOUBLE_EQ(accuracy, 0.25);
}

// A receiver's recording of standard sentences holds no command reply.
TEST(realData, hemisphereRecordingHoldsNoReply)
{
    QUELT_REQUIRE_SHARED_FILE(path, "nmea/hemi.log");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    unsigned sentences = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Skips whatever can't be a sentence, including the empty piece that split leaves after a
        // final line end.
        if (!line.startsWith('$'))
            continue;
        // Stored with LF line ends; the receiver sent CR LF.
        const std::string text = line.toStdString() + "\r\n";
        quelt::nmeaFormat_t format;
        // Lines the parser refuses are left out and not counted, so the check below sees only
        // valid sentences.
        if (!format.init(text.data(), unsigned(text.size())))
            continue;
        ++sentences;
        EXPECT_EQ(commandMsgFactory_t::instance().createMsg(format), nullptr) << text;
    }
    // Guards against an empty success: if the file were cut short or its lines were all refused,
    // the loop would check nothing and the test would still pass.
    EXPECT_GT(sentences, 700u);
}

} // namespace
