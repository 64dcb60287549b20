// Command writers: the exact text of each command form, the stream state a
// writer leaves, copies of the writers with a private part, and commands that
// read back through the reply factory.
#include "protocols/hemisphere/fieldwriters.h"
#include "protocols/hemisphere/jattmsgs.h"
#include "protocols/hemisphere/jdiffxmsgs.h"
#include "protocols/hemisphere/jnmeamsgs.h"
#include "protocols/hemisphere/jrtcm3msgs.h"
#include "protocols/hemisphere/jrtkmsgs.h"
#include "protocols/hemisphere/listwriters.h"
#include "protocols/hemisphere/singlereplies.h"
#include "protocols/hemisphere/subcommandwriters.h"
#include "protocols/hemisphere/tests/replytestutil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

using namespace hemisphere;

namespace
{

constexpr double pi = 3.141592653589793;

// The text of a writer on a freshly constructed stream.
std::string written(const msgWriter_t &writer)
{
    // A new stream starts with precision 6, so a writer that selects fixed notation prints 0.5 as
    // 0.500000. No format left behind by an earlier writer can reach this text.
    std::ostringstream os;
    os << writer;
    return os.str();
}

// One row of a text table. The write is a function rather than a finished string so that the
// writer is built and run inside expectTexts, under the trace that names the row.
struct writerCase_t {
    const char *name;
    std::function<std::string()> write;
    std::string expected;
};

// The writer type must be named at the call, because it can't be deduced from a generic lambda
// passed as a std::function. The setup is copied into the returned closure, and each run makes a
// new writer, so one row can't leave settings for another.
template <typename writer_t> std::function<std::string()> with(std::function<void(writer_t &)> setup)
{
    return [setup] {
        writer_t writer;
        setup(writer);
        return written(writer);
    };
}

// Each case's text, which is never framed: no checksum and no line end.
void expectTexts(const std::vector<writerCase_t> &cases)
{
    for (const writerCase_t &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.write();
        EXPECT_EQ(text, c.expected);
        // npos means that none of the three characters occurs: no '*' that would start a checksum,
        // no CR and no LF. echoed relies on this, since it passes the bare text on to be framed.
        EXPECT_EQ(text.find_first_of("*\r\n"), std::string::npos);
    }
}

// Copy assignment of a writer with a private part would share that part.
static_assert(!std::is_copy_assignable_v<jdiffxWriter_t>);
static_assert(!std::is_copy_assignable_v<jflashWriter_t>);
static_assert(!std::is_copy_assignable_v<jrtcm3Writer_t>);
static_assert(!std::is_copy_assignable_v<jprnWriter_t>);
static_assert(!std::is_copy_assignable_v<jwaasprnWriter_t>);
// Copy construction stays available where assignment is not; aCopyOwnsItsOwnSettings checks at run
// time that such copies are independent.
static_assert(std::is_copy_constructible_v<jflashWriter_t> && std::is_copy_constructible_v<jprnWriter_t>);
// These two keep assignment, so the ban above belongs to the single writer types and doesn't come
// from the msgWriter_t base they share.
static_assert(std::is_copy_assignable_v<jascWriter_t> && std::is_copy_assignable_v<jrtkWriter_t>);

TEST(fieldWriters, commandTexts)
{
    expectTexts({
        {"baud rate saved", with<jbaudWriter_t>([](auto &w) {
             w.setBaudRate(19200);
             w.setPortName(commandMsg_t::tokenPORTA);
             w.setSave(true);
         }),
         "$JBAUD,19200,PORTA,SAVE"},
        {"save set then cleared", with<jbaudWriter_t>([](auto &w) {
             // SAVE is a flag that can be withdrawn, not a word appended at the call: setting it
             // before the baud rate does no harm, and clearing it leaves no trailing comma. The
             // unset port leaves no empty field either.
             w.setSave(true);
             w.setBaudRate(9600);
             w.setSave(false);
         }),
         "$JBAUD,9600"},
        {"message on a port", with<jascWriter_t>([](auto &w) {
             // The rate is written in its short form, so 1.0 becomes "1" and not "1.000000".
             w.setMsgId(jascWriter_t::msgIdGPGGA);
             w.setRate(1.0);
             w.setPortName(commandMsg_t::tokenPORTB);
         }),
         "$JASC,GPGGA,1,PORTB"},
        {"message with sub-identifier", with<jascWriter_t>([](auto &w) {
             // The sub-identifier takes a field between the message and the rate. When it is
             // unset, as in the row above, that field is left out altogether rather than written
             // empty.
             w.setMsgId(jascWriter_t::msgIdPSAT);
             w.setSubId(jascWriter_t::subIdRTKSTAT);
             w.setRate(1.0);
         }),
         "$JASC,PSAT,RTKSTAT,1"},
        {"message off", with<jascWriter_t>([](auto &w) {
             // A rate of 0 is a value in its own right and must be written. Treating it as unset
             // would drop the field that turns the message off.
             w.setMsgId(jascWriter_t::msgIdGPGSV);
             w.setRate(0);
         }),
         "$JASC,GPGSV,0"},
        {"rate and port only", with<jascWriter_t>([](auto &w) {
             // The missing message name leaves an empty field here, which keeps the rate in second
             // place. Without it "10" would be read as the message.
             w.setRate(10);
             w.setPortName("PORTC");
         }),
         "$JASC,,10,PORTC"},
        {"binary message", with<jbinWriter_t>([](auto &w) {
             // The fields are positional: the row after this one sets just the port and still
             // writes two empty fields, so that PORTB stays third.
             w.setMsgId(1);
             w.setRate(0.2);
             w.setPortName(commandMsg_t::tokenPORTA);
         }),
         "$JBIN,1,0.2,PORTA"},
        {"binary port only", with<jbinWriter_t>([](auto &w) { w.setPortName("PORTB"); }), "$JBIN,,,PORTB"},
        {"differential age", with<jageWriter_t>([](auto &w) { w.setMaxDiffAge(2700); }), "$JAGE,2700"},
        {"elevation mask", with<jmaskWriter_t>([](auto &w) { w.setElevationMask(0); }), "$JMASK,0"},
        {"tolerance", with<jairWriter_t>([](auto &w) { w.setTolerance(jairMsg_t::toleranceHIGH); }),
         "$JAIR,HIGH"},
        {"empty tolerance", with<jairWriter_t>([](auto &w) { w.setTolerance(""); }), "$JAIR,"},
        {"boot omni", with<jbootWriter_t>([](auto &w) { w.setOmni(true); }), "$JBOOT,OMNI"},
        {"boot omni cleared", with<jbootWriter_t>([](auto &w) {
             // Clearing the flag removes the keyword together with its comma, so the text falls
             // back to the bare command.
             w.setOmni(true);
             w.setOmni(false);
         }),
         "$JBOOT"},
        {"differential source, type, save", with<jdiffWriter_t>([](auto &w) {
             w.setSource(jdiffMsg_t::sourceBEACON);
             w.setType(jdiffMsg_t::typeRTCM2);
             w.setSave(true);
         }),
         "$JDIFF,BEACON,RTCM2,SAVE"},
        {"differential source and save", with<jdiffWriter_t>([](auto &w) {
             // An unset type is skipped without an empty field, unlike the message name of
             // "$JASC", so SAVE directly follows the source.
             w.setSource(jdiffMsg_t::sourceSBAS);
             w.setSave(true);
         }),
         "$JDIFF,SBAS,SAVE"},
        {"differential without source", with<jdiffWriter_t>([](auto &w) {
             // Type and SAVE are written only behind a source. With no source both are dropped and
             // the bare command remains, so setting a type alone has no effect on the text.
             w.setType(jdiffMsg_t::typeRTCM3);
             w.setSave(true);
         }),
         "$JDIFF"},
        {"all geostationary satellites", with<jgeoWriter_t>([](auto &w) { w.setQueryAll(true); }),
         "$JGEO,ALL"},
        {"mode and switch", with<jmodeWriter_t>([](auto &w) {
             // Name and switch are independent fields. The two rows that follow show each alone: a
             // name without a switch ends after the name, while a switch without a name keeps the
             // empty first field, as in "$JMODE,,NO".
             w.setModeName(jmodeMsg_t::modeSURETRACK);
             w.setFlag(true);
         }),
         "$JMODE,SURETRACK,YES"},
        {"mode name only", with<jmodeWriter_t>([](auto &w) { w.setModeName(jmodeMsg_t::modeTUNNEL); }),
         "$JMODE,TUNNEL"},
        {"mode switch only", with<jmodeWriter_t>([](auto &w) { w.setFlag(false); }), "$JMODE,,NO"},
        {"one port off", with<joffWriter_t>([](auto &w) { w.setPort(commandMsg_t::tokenPORTC); }),
         "$JOFF,PORTC"},
        {"all ports off", with<joffWriter_t>([](auto &w) { w.setAllPorts(); }), "$JOFF,ALL"},
        {"guide status", with<jqueryWriter_t>([](auto &w) { w.queryGuideStatus(); }), "$JQUERY,GUIDE"},
        {"last query counts", with<jqueryWriter_t>([](auto &w) {
             // The queries share one slot, so the second call replaces the first instead of adding
             // a field.
             w.queryRtkStatus();
             w.queryRtkFixProgress();
         }),
         "$JQUERY,RTKPROG"},
        {"reset all after boot", with<jresetWriter_t>([](auto &w) {
             // BOOT and ALL exclude each other; the later call decides, and no trace of BOOT is
             // left.
             w.setBoot();
             w.setAll();
         }),
         "$JRESET,ALL"},
        {"reset to boot", with<jresetWriter_t>([](auto &w) { w.setBoot(); }), "$JRESET,BOOT"},
        {"show one part", with<jshowWriter_t>([](auto &w) { w.setCommand("GP"); }), "$JSHOW,GP"},
        {"show with empty part", with<jshowWriter_t>([](auto &w) { w.setCommand(""); }), "$JSHOW"},
        {"phoenix mode only",
         with<jphoenixWriter_t>([](auto &w) { w.setModeName(jphoenixMsg_t::modeBaseLink); }),
         "$JPHOENIX,MODE,BASELINK,"},
        {"phoenix accuracy only", with<jphoenixWriter_t>([](auto &w) { w.setTargetAccuracy(0.1); }),
         "$JPHOENIX,MODE,,0.100000"},
        {"raim limit only", with<jraimWriter_t>([](auto &w) { w.setHpr(10); }), "$JRAIM,10.000000,,"},
        {"raim last two", with<jraimWriter_t>([](auto &w) {
             // The setters run in the reverse of the field order on purpose. The text has the HPR
             // limit first, then the percentage outside it, then the false alarm percentage,
             // whatever the order of calls. The unset limit leaves its field empty, so 5 and 0.001
             // land in fields two and three.
             w.setFalseAlarmPercent(0.001);
             w.setOutsideHprPercent(5);
         }),
         "$JRAIM,,5.000000,0.001000"},
        {"relay", with<jrelayWriter_t>([](auto &w) {
             // The relayed text goes out as given, with its own "$" and without quoting or
             // escaping.
             w.setPortName("PORTB");
             w.setText("$JSHOW");
         }),
         "$JRELAY,PORTB,$JSHOW"},
        {"relay text only", with<jrelayWriter_t>([](auto &w) { w.setText("hello there"); }),
         "$JRELAY,,hello there"},
        {"seconds after constant", with<jsmoothWriter_t>([](auto &w) {
             // Seconds and the named constant share one field, and the last setter wins. This row
             // and the next make the same two calls in both orders: 600 when the seconds come
             // last, SHORT300 when the constant does.
             w.setConstant(jsmoothMsg_t::constantSHORT);
             w.setSeconds(600);
         }),
         "$JSMOOTH,600"},
        {"constant after seconds", with<jsmoothWriter_t>([](auto &w) {
             w.setSeconds(600);
             w.setConstant(jsmoothMsg_t::constantSHORT);
         }),
         "$JSMOOTH,SHORT300"},
        {"negative seconds", with<jsmoothWriter_t>([](auto &w) { w.setSeconds(-5); }), "$JSMOOTH,-5"},
        {"course time constant", with<jtauWriter_t>([](auto &w) {
             // The interval is written in fixed notation with the stream's six decimals. Without
             // an interval the command ends after its keyword and so acts as a query, as the next
             // row shows.
             w.setCommand(jtauMsg_t::cmdCOG);
             w.setInterval(0.5);
         }),
         "$JTAU,COG,0.500000"},
        {"speed query", with<jtauWriter_t>([](auto &w) { w.setCommand(jtauMsg_t::cmdSPEED); }),
         "$JTAU,SPEED"},
        {"interval without command", with<jtauWriter_t>([](auto &w) { w.setInterval(-1); }),
         "$JTAU,,-1.000000"},
    });
}

TEST(fieldWriters, frequencyFollowsTheLastChoice)
{
    jfreqWriter_t freq;
    // The frequency is multiplied by 1000 on its way out: 313.5 is written as 313500.000000. The
    // second argument is written unchanged.
    freq.setManual(313.5, 100);
    EXPECT_EQ(written(freq), "$JFREQ,313500.000000,100");
    // The same writer is reused from here on, so each step also proves that the earlier choice is
    // gone: automatic writes a single 0 without the old rate, and the query writes no field at
    // all.
    freq.setAuto();
    EXPECT_EQ(written(freq), "$JFREQ,0");
    freq.setQuery();
    EXPECT_EQ(written(freq), "$JFREQ");
}

TEST(subcommandWriters, commandTexts)
{
    // Angles go in as radians and come out as degrees: pi / 4 becomes 45.00000000 in the position,
    // and the heading bias of 0.01 further down becomes 0.572958. Positions carry eight decimals
    // and heights three. Time constants and the antenna separation are written without conversion.
    expectTexts({
        {"reference position", with<jrtkWriter_t>([](auto &w) { w.setRefPosition(pi / 4, -pi / 2, 10.5); }),
         "$JRTK,1,45.00000000,-90.00000000,10.500"},
        {"reference position here", with<jrtkWriter_t>([](auto &w) { w.setRefPositionToCurrent(); }),
         "$JRTK,1,P"},
        {"query after a position", with<jrtkWriter_t>([](auto &w) {
             // A query has to drop the stored position. If the fields stayed, the text would set
             // the reference position instead of asking for it.
             w.setRefPosition(0.5, 0.5, 1);
             w.queryRefPosition();
         }),
         "$JRTK,1"},
        {"distances", with<jrtkWriter_t>([](auto &w) { w.queryDistances(); }), "$JRTK,18,NEU"},
        {"bearing", with<jrtkWriter_t>([](auto &w) { w.queryBearing(); }), "$JRTK,18,BEARING"},
        {"transmit on", with<jrtkWriter_t>([](auto &w) { w.setTransmitEnabled(true); }), "$JRTK,5,1"},
        {"transmit off", with<jrtkWriter_t>([](auto &w) { w.setTransmitEnabled(false); }), "$JRTK,5,0"},
        {"transmit query", with<jrtkWriter_t>([](auto &w) { w.queryTransmitEnabled(); }), "$JRTK,5"},
        {"transmit status", with<jrtkWriter_t>([](auto &w) { w.queryTransmitStatus(); }), "$JRTK,6"},
        {"base position", with<jrtkWriter_t>([](auto &w) { w.queryBasePosition(); }), "$JRTK,17"},
        {"station id 0", with<jrtkWriter_t>([](auto &w) { w.setBaseStationId(0); }), "$JRTK,28,0"},
        {"station id query", with<jrtkWriter_t>([](auto &w) {
             // The query drops the id 12. An id of 0 can't stand for "no id", because the row
             // above writes it as a real value.
             w.setBaseStationId(12);
             w.queryBaseStationId();
         }),
         "$JRTK,28"},
        {"height above the geoid", with<jaltWriter_t>([](auto &w) { w.setAlwaysGeoidal(12.5); }),
         "$JALT,ALWAYS,12.500000,GEOID"},
        {"ellipsoid after geoid", with<jaltWriter_t>([](auto &w) {
             // The two setters share the ALWAYS form, and the GEOID suffix belongs to the first
             // alone. setAlways must take it off again, or -3 would be sent as a height above the
             // geoid.
             w.setAlwaysGeoidal(12.5);
             w.setAlways(-3);
         }),
         "$JALT,ALWAYS,-3.000000"},
        {"pdop", with<jaltWriter_t>([](auto &w) { w.setPdop(4); }), "$JALT,SOMETIMES,4.000000"},
        {"satellites", with<jaltWriter_t>([](auto &w) { w.setSatCount(5); }), "$JALT,SATS,5"},
        {"never after pdop", with<jaltWriter_t>([](auto &w) {
             // NEVER takes no argument, so the 4 held from setPdop must not follow it.
             w.setPdop(4);
             w.setNever();
         }),
         "$JALT,NEVER"},
        {"heading bias", with<jattWriter_t>([](auto &w) { w.setAngleBias(jattMsg_t::cmdHBIAS, 0.01); }),
         "$JATT,HBIAS,0.572958"},
        {"gyro aid", with<jattWriter_t>([](auto &w) { w.setYesNoFlag(jattMsg_t::cmdGYROAID, true); }),
         "$JATT,GYROAID,YES"},
        {"tilt aid off", with<jattWriter_t>([](auto &w) { w.setYesNoFlag(jattMsg_t::cmdTILTAID, false); }),
         "$JATT,TILTAID,NO"},
        {"tilt calibration", with<jattWriter_t>([](auto &w) { w.forceTiltCalibration(); }), "$JATT,TILTCAL"},
        {"heading search", with<jattWriter_t>([](auto &w) { w.forceHeadingSearch(); }), "$JATT,SEARCH"},
        {"antenna separation", with<jattWriter_t>([](auto &w) { w.setManualAntennaSep(1.5); }),
         "$JATT,MSEP,1.500000"},
        {"heading time constant",
         with<jattWriter_t>([](auto &w) { w.setSmoothingInterval(jattMsg_t::cmdHTAU, 0.5); }),
         "$JATT,HTAU,0.500000"},
        {"query after a value", with<jattWriter_t>([](auto &w) {
             // With the same keyword, the presence of a value is what tells a setting from a
             // query, so query must clear the 2 stored before it.
             w.setSmoothingInterval(jattMsg_t::cmdPTAU, 2);
             w.query(jattMsg_t::cmdPTAU);
         }),
         "$JATT,PTAU"},
        {"empty keyword", with<jattWriter_t>([](auto &w) { w.query(""); }), "$JATT"},
        {"nmea precision", with<jnmeaWriter_t>([](auto &w) { w.setPrecision(7); }), "$JNMEA,PRECISION,7"},
        {"gga for all gnss", with<jnmeaWriter_t>([](auto &w) { w.setGgaAllGnss(false); }),
         "$JNMEA,GGAALLGNSS,NO"},
        {"beidou offset query", with<jnmeaWriter_t>([](auto &w) { w.queryBdsOffset(); }), "$JNMEA,BDSOFFSET"},
        {"beidou offset", with<jnmeaWriter_t>([](auto &w) { w.setBdsOffset(14); }), "$JNMEA,BDSOFFSET,14"},
        {"precision query after a value", with<jnmeaWriter_t>([](auto &w) {
             // The digits must go for the same reason: "$JNMEA,PRECISION,7" would set the
             // precision again.
             w.setPrecision(7);
             w.queryPrecision();
         }),
         "$JNMEA,PRECISION"},
        {"gga query", with<jnmeaWriter_t>([](auto &w) { w.queryGgaAllGnss(); }), "$JNMEA,GGAALLGNSS"},
    });
}

TEST(listWriters, commandTexts)
{
    // The two rows that use this list capture it by reference. That is sound because their setups
    // run inside expectTexts, while this vector still exists. An empty include list gives the same
    // text as the include query, for both writers.
    const std::vector<std::string> none;
    expectTexts({
        {"file to append", with<jflashWriter_t>([](auto &w) { w.openNamedFile("LOG.BIN", true); }),
         "$JFLASH,FILE,NAME,LOG.BIN,APPEND"},
        {"new file", with<jflashWriter_t>([](auto &w) { w.openNamedFile("LOG.BIN", false); }),
         "$JFLASH,FILE,NAME,LOG.BIN"},
        {"open file query", with<jflashWriter_t>([](auto &w) { w.queryOpenFile(); }), "$JFLASH,FILE,NAME"},
        {"automatic file", with<jflashWriter_t>([](auto &w) { w.openAutoFile(); }), "$JFLASH,FILE,OPEN"},
        {"close replaces open", with<jflashWriter_t>([](auto &w) {
             // Closing must discard the file name and the APPEND flag together, since both would
             // otherwise trail behind CLOSE.
             w.openNamedFile("LOG.BIN", true);
             w.closeFile();
         }),
         "$JFLASH,FILE,CLOSE"},
        {"directory", with<jflashWriter_t>([](auto &w) { w.listDirectory(); }), "$JFLASH,DIR"},
        {"free space", with<jflashWriter_t>([](auto &w) { w.queryFreeSpace(); }), "$JFLASH,FREESPACE"},
        {"connected", with<jflashWriter_t>([](auto &w) { w.queryConnected(); }), "$JFLASH,QUERYCONNECT"},
        {"notify on", with<jflashWriter_t>([](auto &w) { w.setNotifyConnected(true); }),
         "$JFLASH,NOTIFY,CONNECT,1"},
        {"notify off", with<jflashWriter_t>([](auto &w) { w.setNotifyConnected(false); }),
         "$JFLASH,NOTIFY,CONNECT,0"},
        {"constellation off",
         with<jdiffxWriter_t>([](auto &w) { w.setConstellationEnabled(jdiffxMsg_t::constelGLONASS, false); }),
         "$JDIFFX,GNSSOUT,GLONASS,NO"},
        {"constellations", with<jdiffxWriter_t>([](auto &w) { w.queryConstellations(); }), "$JDIFFX,GNSSOUT"},
        {"differential source", with<jdiffxWriter_t>([](auto &w) { w.setSource("RTK"); }),
         "$JDIFFX,SOURCE,RTK"},
        {"source query", with<jdiffxWriter_t>([](auto &w) { w.querySource(); }), "$JDIFFX,SOURCE"},
        {"type query", with<jdiffxWriter_t>([](auto &w) { w.queryType(); }), "$JDIFFX,TYPE"},
        {"available types", with<jdiffxWriter_t>([](auto &w) { w.queryTypesAvailable(); }),
         "$JDIFFX,AVAILABLE"},
        {"included types query", with<jdiffxWriter_t>([](auto &w) { w.queryTypesIncluded(); }),
         "$JDIFFX,INCLUDE"},
        {"excluded types query", with<jdiffxWriter_t>([](auto &w) { w.queryTypesExcluded(); }),
         "$JDIFFX,EXCLUDE"},
        {"no types included", with<jdiffxWriter_t>([&](auto &w) { w.setTypesIncluded(none); }),
         "$JDIFFX,INCLUDE"},
        {"types excluded", with<jdiffxWriter_t>([](auto &w) {
             // The list is written in the order given, with one field for each entry.
             w.setTypesExcluded({"CMR", "ROX"});
         }),
         "$JDIFFX,EXCLUDE,CMR,ROX"},
        {"rtcm3 types excluded", with<jrtcm3Writer_t>([](auto &w) {
             // The rtcm3 tokens are the text itself: msg1004 writes "1004" and msgMSM4 writes
             // "MSM4", with no common prefix added.
             w.setTypesExcluded({jrtcm3Msg_t::msg1004, jrtcm3Msg_t::msgMSM4});
         }),
         "$JRTCM3,EXCLUDE,1004,MSM4"},
        {"no rtcm3 types included", with<jrtcm3Writer_t>([&](auto &w) { w.setTypesIncluded(none); }),
         "$JRTCM3,INCLUDE"},
        {"rtcm3 include query", with<jrtcm3Writer_t>([](auto &w) { w.queryTypesIncluded(); }),
         "$JRTCM3,INCLUDE"},
        {"rtcm3 exclude query", with<jrtcm3Writer_t>([](auto &w) { w.queryTypesExcluded(); }),
         "$JRTCM3,EXCLUDE"},
        {"no antenna name", with<jrtcm3Writer_t>([](auto &w) { w.setAntennaName(""); }), "$JRTCM3,NULLANT"},
        {"antenna name", with<jrtcm3Writer_t>([](auto &w) { w.setAntennaName("HEMA45"); }),
         "$JRTCM3,ANTNAME,HEMA45"},
        {"antenna query replaces the list", with<jrtcm3Writer_t>([](auto &w) {
             // A change of keyword also has to discard the list, or 1005 would be written in the
             // place of an antenna name.
             w.setTypesIncluded({jrtcm3Msg_t::msg1005});
             w.queryAntennaName();
         }),
         "$JRTCM3,ANTNAME"},
        {"excluded satellites", with<jprnWriter_t>([](auto &w) {
             // A list that was set but is empty is written as NONE, while a list that was never
             // set is left out with its system name. The next row shows the second case: it has no
             // GPS part at all.
             w.setGpsExcluded({3, 17});
             w.setGlonassExcluded({});
         }),
         "$JPRN,EXCLUDE,GPS,3,17,GLO,NONE"},
        {"glonass alone", with<jprnWriter_t>([](auto &w) {
             w.setGlonassExcluded({1, 24});
         }),
         "$JPRN,EXCLUDE,GLO,1,24"},
        {"gps list replaced", with<jprnWriter_t>([](auto &w) {
             // A second call replaces the list and doesn't add to it, so neither 65 nor 66
             // remains. The number 200 is written as given.
             w.setGpsExcluded({65, 66});
             w.setGpsExcluded({200});
         }),
         "$JPRN,EXCLUDE,GPS,200"},
        {"sbas satellites", with<jwaasprnWriter_t>([](auto &w) {
             // The numbers follow the command directly, without a keyword such as EXCLUDE in front
             // of them.
             w.setPrns({135, 138});
         }),
         "$JWAASPRN,135,138"},
        {"sbas automatic", with<jwaasprnWriter_t>([](auto &w) { w.setAutoMode(); }), "$JWAASPRN,AUTO"},
        {"satellites after automatic", with<jwaasprnWriter_t>([](auto &w) {
             // Automatic mode and the list exclude each other, and the last call wins in either
             // order. This row and the next cover both directions; a leftover AUTO or a leftover
             // number would mix the two forms.
             w.setAutoMode();
             w.setPrns({133});
         }),
         "$JWAASPRN,133"},
        {"automatic after satellites", with<jwaasprnWriter_t>([](auto &w) {
             w.setPrns({135, 138});
             w.setAutoMode();
         }),
         "$JWAASPRN,AUTO"},
        {"sbas query", with<jwaasprnWriter_t>([](auto &w) {
             // The query clears the list, which leaves the bare command.
             w.setPrns({135});
             w.setQuery();
         }),
         "$JWAASPRN"},
        {"signals included", with<jsignalWriter_t>([](auto &w) {
             // The two setters differ: addSignal appends and keeps the order of calls, while
             // setFilter replaces the earlier filter, as the last row shows. With no filter its
             // field stays empty, which keeps a signal out of the filter's place.
             w.setFilter(jsignalMsg_t::filterInclude);
             w.addSignal(jsignalMsg_t::signalL1CA);
             w.addSignal(jsignalMsg_t::signalL2P);
         }),
         "$JSIGNAL,INCLUDE,L1CA,L2P"},
        {"signal without filter",
         with<jsignalWriter_t>([](auto &w) { w.addSignal(jsignalMsg_t::signalL1CA); }), "$JSIGNAL,,L1CA"},
        {"filter replaced", with<jsignalWriter_t>([](auto &w) {
             w.setFilter(jsignalMsg_t::filterInclude);
             w.setFilter(jsignalMsg_t::filterExclude);
         }),
         "$JSIGNAL,EXCLUDE"},
    });
}

// A new "$JPRN" writer still names what it does.
TEST(listWriters, newSatelliteExclusion)
{
    // EXCLUDE thus doesn't depend on either list setter having run, and NONE appears only once an
    // empty list has been set.
    EXPECT_EQ(written(jprnWriter_t()), "$JPRN,EXCLUDE");
}

TEST(writerOutput, numbersFollowTheCallersPrecisionInFixedNotation)
{
    jtauWriter_t tau;
    tau.setCommand(jtauMsg_t::cmdCOG);
    tau.setInterval(0.5);

    std::ostringstream twoDigits;
    // The writer sets no precision for this number, so the caller's setting shapes the text: 2
    // gives 0.50, where a new stream gives 0.500000.
    twoDigits.precision(2);
    twoDigits << tau;
    EXPECT_EQ(twoDigits.str(), "$JTAU,COG,0.50");

    std::ostringstream scientific;
    // The writer replaces the caller's scientific notation before it prints its number and doesn't
    // restore it afterwards. The caller's own 1.5 therefore appears as 1.500000 and not as
    // 1.500000e+00.
    scientific << std::scientific << tau << ' ' << 1.5;
    EXPECT_EQ(scientific.str(), "$JTAU,COG,0.500000 1.500000");
}

TEST(writerOutput, sameWriterTwiceGivesTheSameTextTwice)
{
    // The first pass ends with the height and so leaves a precision of 3 on the stream. The second
    // pass must select eight decimals again for the angles; if it relied on the stream, the
    // latitude would read 45.000.
    jrtkWriter_t rtk;
    rtk.setRefPosition(pi / 4, -pi / 2, 10.5);
    std::ostringstream os;
    os << rtk << rtk;
    EXPECT_EQ(os.str(), "$JRTK,1,45.00000000,-90.00000000,10.500$JRTK,1,45.00000000,-90.00000000,10.500");

    jascWriter_t asc;
    asc.setMsgId(jascWriter_t::msgIdGPGGA);
    asc.setRate(0.5);
    std::ostringstream twice;
    // The rate form is checked the same way, because it leaves the stream out of fixed notation,
    // the reverse of the other writers.
    twice << asc << asc;
    EXPECT_EQ(twice.str(), "$JASC,GPGGA,0.5$JASC,GPGGA,0.5");
}

// The stream keeps the format the last writer left, which the caller's own
// numbers then show.
TEST(writerOutput, streamStateAfterEachKindOfWriter)
{
    // The age itself is an integer and needs no float format, yet fixed notation is left on the
    // stream, so 2.5 is printed as 2.500000.
    jageWriter_t age;
    age.setMaxDiffAge(30);
    std::ostringstream afterAny;
    afterAny << age << ' ' << 2.5;
    EXPECT_EQ(afterAny.str(), "$JAGE,30 2.500000");

    jascWriter_t asc;
    // Writing a rate ends with the stream's general notation, so the caller's 2.5 and 3.0 appear
    // without padding, the latter as "3".
    asc.setRate(1.0);
    std::ostringstream afterRate;
    afterRate << asc << ' ' << 2.5 << ' ' << 3.0;
    EXPECT_EQ(afterRate.str(), "$JASC,,1 2.5 3");

    jbinWriter_t bin;
    bin.setRate(20);
    std::ostringstream afterBinaryRate;
    afterBinaryRate << bin << ' ' << 0.25;
    EXPECT_EQ(afterBinaryRate.str(), "$JBIN,,20 0.25");

    // The switch to general notation comes with the rate field. Without a rate the stream stays
    // fixed, as it does after the age writer, and 3.0 is printed as 3.000000.
    jascWriter_t noRate;
    std::ostringstream withoutRate;
    withoutRate << noRate << ' ' << 3.0;
    EXPECT_EQ(withoutRate.str(), "$JASC,, 3.000000");

    jrtkWriter_t rtk;
    // 0.1 rad is 5.72957795 degrees and 0.2 rad is 11.45915590. The height is the last number
    // written, so its three decimals are what the caller's 2.5 then gets.
    rtk.setRefPosition(0.1, 0.2, 3);
    std::ostringstream afterPosition;
    afterPosition << rtk << ' ' << 2.5;
    EXPECT_EQ(afterPosition.str(), "$JRTK,1,5.72957795,11.45915590,3.000 2.500");
}

TEST(writerOutput, decimalPointWhateverTheProcessLocale)
{
    // setlocale returns null and changes nothing when the locale is missing, so skipping here
    // leaves no state to undo. This locale has a decimal comma, which in a comma-separated command
    // would split one number into two fields.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed; skipping";
    jraimWriter_t raim;
    raim.setHpr(1.5);
    jascWriter_t asc;
    asc.setMsgId(jascWriter_t::msgIdGPGGA);
    asc.setRate(0.5);
    jrtkWriter_t rtk;
    rtk.setRefPosition(pi / 4, -pi / 2, 10.5);
    // The three writers cover the three number forms: six decimals, the short rate, and the
    // position's own precisions. Their texts are collected first and compared later.
    const std::string limits = written(raim);
    const std::string output = written(asc);
    const std::string position = written(rtk);
    // The C locale is shared by the whole process, so it is put back before the checks and before
    // later tests run.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(limits, "$JRAIM,1.500000,,");
    EXPECT_EQ(output, "$JASC,GPGGA,0.5");
    EXPECT_EQ(position, "$JRTK,1,45.00000000,-90.00000000,10.500");
}

// Each case changes a copy and destroys it before the original writes again:
// a shared or twice-freed private part shows here (and under AddressSanitizer).
TEST(writerCopies, aCopyOwnsItsOwnSettings)
{
    // The cases share no fixture; each run builds its own writers, so a failure in one doesn't
    // change the next.
    struct copyCase_t {
        const char *name;
        std::function<void()> run;
    };
    const copyCase_t cases[] = {
        {"flash",
         [] {
             // Both writers are held by pointer so that the copy's lifetime can be ended at a
             // chosen point, while the original is still in use.
             auto original = std::make_unique<jflashWriter_t>();
             original->openNamedFile("LOG.BIN", true);
             auto copy = std::make_unique<jflashWriter_t>(*original);
             EXPECT_EQ(written(*copy), "$JFLASH,FILE,NAME,LOG.BIN,APPEND");
             copy->closeFile();
             EXPECT_EQ(written(*copy), "$JFLASH,FILE,CLOSE");
             // Destroying the copy before the original writes matters: if both held the same
             // private part, the original would now read freed memory.
             copy.reset();
             EXPECT_EQ(written(*original), "$JFLASH,FILE,NAME,LOG.BIN,APPEND");
         }},
        {"differential",
         [] {
             auto original = std::make_unique<jdiffxWriter_t>();
             original->setTypesIncluded({"RTCM3"});
             auto copy = std::make_unique<jdiffxWriter_t>(*original);
             // The copy's new form is set only to disturb a shared part; if there were one, the
             // original would write SOURCE in place of its include list.
             copy->querySource();
             copy.reset();
             EXPECT_EQ(written(*original), "$JDIFFX,INCLUDE,RTCM3");
         }},
        {"rtcm3",
         [] {
             auto original = std::make_unique<jrtcm3Writer_t>();
             original->setAntennaName("HEMA45");
             auto copy = std::make_unique<jrtcm3Writer_t>(*original);
             copy->setAntennaName("");
             EXPECT_EQ(written(*copy), "$JRTCM3,NULLANT");
             copy.reset();
             EXPECT_EQ(written(*original), "$JRTCM3,ANTNAME,HEMA45");
         }},
        {"satellites excluded",
         [] {
             auto original = std::make_unique<jprnWriter_t>();
             original->setGpsExcluded({5});
             auto copy = std::make_unique<jprnWriter_t>(*original);
             // The copy starts from the original's settings: GPS 5 is carried over, GLO 7 is
             // added, and the original must not gain the second list.
             copy->setGlonassExcluded({7});
             EXPECT_EQ(written(*copy), "$JPRN,EXCLUDE,GPS,5,GLO,7");
             copy.reset();
             EXPECT_EQ(written(*original), "$JPRN,EXCLUDE,GPS,5");
         }},
        {"sbas satellites",
         [] {
             auto original = std::make_unique<jwaasprnWriter_t>();
             original->setPrns({135});
             auto copy = std::make_unique<jwaasprnWriter_t>(*original);
             copy->setAutoMode();
             copy.reset();
             EXPECT_EQ(written(*original), "$JWAASPRN,135");
         }},
        {"signals",
         [] {
             // Plain objects are enough here, as both stay alive to the end. The added signal must
             // show up in the copy alone.
             jsignalWriter_t original;
             original.addSignal(jsignalMsg_t::signalL5);
             jsignalWriter_t copy(original);
             copy.addSignal(jsignalMsg_t::signalE5A);
             EXPECT_EQ(written(copy), "$JSIGNAL,,L5,E5A");
             EXPECT_EQ(written(original), "$JSIGNAL,,L5");
         }},
    };
    for (const copyCase_t &c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
    }
}

// A command line as the receiver echoes it: "$>" for "$", checksum, CR LF.
std::unique_ptr<hemisphere_test::reply_t> echoed(const msgWriter_t &writer)
{
    // substr(1) takes off the writer's own "$" so that it isn't doubled: "$JBAUD,19200,PORTA"
    // becomes "$>JBAUD,19200,PORTA".
    return hemisphere_test::reply("$>" + written(writer).substr(1));
}

TEST(writerRoundTrip, settingsReadBackThroughTheReplies)
{
    jbaudWriter_t baud;
    baud.setBaudRate(19200);
    baud.setPortName(commandMsg_t::tokenPORTA);
    // The reply is held in a named variable because the typed pointer taken from it doesn't own
    // it.
    const auto baudReply = echoed(baud);
    const auto *jbaud = baudReply->as<jbaudMsg_t>();
    // This has to be an ASSERT: a reply of another type gives null, and the lines below would
    // dereference it. The outputs start at 0 and empty, so a decode that returned true without
    // storing a value would still fail.
    ASSERT_NE(jbaud, nullptr);
    unsigned rate = 0;
    std::string port;
    EXPECT_TRUE(jbaud->decodeBaudRate(rate));
    EXPECT_EQ(rate, 19200u);
    EXPECT_TRUE(jbaud->decodePort(port));
    EXPECT_EQ(port, commandMsg_t::tokenPORTA);

    jattWriter_t att;
    att.setSmoothingInterval(jattMsg_t::cmdHTAU, 0.5);
    const auto attReply = echoed(att);
    const auto *htau = attReply->as<jattHTauMsg_t>();
    ASSERT_NE(htau, nullptr);
    double interval = 0.0;
    EXPECT_TRUE(htau->decodeSmoothingInterval(interval));
    // 0.5 survives the six-decimal text without rounding, so no tolerance beyond that of the macro
    // is needed.
    EXPECT_DOUBLE_EQ(interval, 0.5);

    jnmeaWriter_t nmea;
    nmea.setPrecision(7);
    const auto nmeaReply = echoed(nmea);
    const auto *precision = nmeaReply->as<jnmeaPrecisionMsg_t>();
    ASSERT_NE(precision, nullptr);
    unsigned digits = 0;
    EXPECT_TRUE(precision->decodePrecision(digits));
    EXPECT_EQ(digits, 7u);

    // Eight decimals of a degree and three of a metre.
    const double latitude = -0.6424870184;
    const double longitude = 3.0502003661;
    const double height = 73.2549;
    jrtkWriter_t rtk;
    rtk.setRefPosition(latitude, longitude, height);
    const auto rtkReply = echoed(rtk);
    const auto *position = rtkReply->as<jrtk1Msg_t>();
    ASSERT_NE(position, nullptr);
    double value = 0.0;
    EXPECT_TRUE(position->decodeRefLatitude(value));
    // The text rounds to the nearest 1e-8 degree, so the error is at most half of that. The factor
    // pi / 180 turns the bound into radians, the unit in which the value is read back.
    EXPECT_NEAR(value, latitude, 0.5e-8 * pi / 180.0);
    EXPECT_TRUE(position->decodeRefLongitude(value));
    EXPECT_NEAR(value, longitude, 0.5e-8 * pi / 180.0);
    EXPECT_TRUE(position->decodeRefHeight(value));
    // 73.2549 is written as 73.255, an error of 0.0001 and within the half millimetre that three
    // decimals allow.
    EXPECT_NEAR(value, height, 0.5e-3);

    jprnWriter_t prn;
    prn.setGpsExcluded({3, 17});
    // The empty list is written as NONE and has to come back as a present but empty set, not as a
    // missing key.
    prn.setGlonassExcluded({});
    const auto prnReply = echoed(prn);
    const auto *excluded = prnReply->as<jprnMsg_t>();
    ASSERT_NE(excluded, nullptr);
    const auto lists = excluded->decodeExcluded();
    // The count is asserted first because at would throw on a missing key.
    ASSERT_EQ(lists.count(jprnMsg_t::GPS), 1u);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(lists.at(jprnMsg_t::GPS), (std::set<unsigned>{3, 17}));
    ASSERT_EQ(lists.count(jprnMsg_t::GLONASS), 1u);
    EXPECT_TRUE(lists.at(jprnMsg_t::GLONASS).empty());
}

} // namespace
