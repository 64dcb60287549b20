/*
 * Feeds literal sentences and recorded logs through a decoder and a field reader, and compares
 * what reaches stdout with the expected text. A test first selects fields with
 * parse_type_fields(), then prints sentence after sentence through one printing_t, whose decoder
 * and reader keep their state between calls. That state is what the group and date tests rely on:
 * satellites gathered from earlier sentences, and the last good day. In the expected strings a
 * missing value appears as "* ", and each field ends with a space.
 */
#include "protocols/nmea-reader/gsvgroupprinter.h"
#include "protocols/nmea-reader/sentenceprinters.h"
#include "protocols/nmea-reader/tests/printertable.h"
#include "protocols/nmea/decoder.h"
#include "protocols/nmea/validator.h"
#include "protocols/reader/reader.h"
#include "protocols/reader/typetable.h"
#include "testsupport/testdata.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace zorvnmea;
using zorvnmea_reader_test::addEveryPrinter;

namespace
{

// A reader over every printer, fed sentences through one decoder as a tool
// would feed a stream.
class printing_t
{
public:
    // The reader is given a pointer to m_table, so the table must be filled first and must outlive
    // it. Declaring m_table before m_reader gives that order, as members are destroyed in reverse.
    printing_t()
    {
        addEveryPrinter(m_table);
        m_reader.init("nmeaprint", &m_table);
        // With the automatic newline off, the output ends right after the last requested field,
        // and a "\n" comes only from the field named "newline".
        m_reader.auto_nl(false);
    }

    zorvreader::reader_t &reader() { return m_reader; }

    // What one sentence prints.
    std::string print(const std::string &sentence)
    {
        // Held in a member, so the bytes handed to the decoder stay in place until the next
        // print() call.
        m_text = sentence;
        m_decoder.decode(m_text.data(), static_cast<unsigned>(m_text.size()));
        const nmea_t view(&m_decoder);
        ::testing::internal::CaptureStdout();
        // The sentence type serves as the record id, so one GSV sentence can reach both the GSV
        // printer and the GSVGROUP printer, which are registered under the same id. Only requested
        // fields print.
        m_reader.print_fields(static_cast<int>(m_decoder.type()), &view);
        // The printed text may still sit in the stdio buffer; it has to be flushed into the
        // capture before that is read.
        std::fflush(stdout);
        return ::testing::internal::GetCapturedStdout();
    }

private:
    zorvreader::typeTable_t m_table;
    zorvreader::reader_t m_reader;
    decoder_t m_decoder;
    std::string m_text;
};

// Reads a log as separate sentences, leaving out blank lines and those starting with "#".
// getline() removes the "\n", so it is put back, while binary mode keeps a "\r" where the log has
// one. A file that cannot be opened gives an empty list.
std::vector<std::string> logLines(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            lines.push_back(line + "\n");
    return lines;
}

} // namespace

TEST(NmeaPrinters, FieldListsRunOwnThenCommonThenNewline)
{
    const zorvnmea_reader::gstPrinter_t gst;
    // The nine own fields take indices 0 to 8, the five common ones 9 to 13, and "newline" comes
    // last at 14.
    ASSERT_EQ(gst.numFields(), 9u + 5u + 1u);
    EXPECT_EQ(gst.field(8)->name(), "altitude_error_dev");
    EXPECT_EQ(gst.field(9)->name(), "decoder_timestamp");
    EXPECT_EQ(gst.field(13)->name(), "type");
    EXPECT_EQ(gst.field(14)->name(), "newline");
    EXPECT_EQ(gst.numLevels(), 3u);

    const zorvnmea_reader::gsvGroupPrinter_t group;
    // The group printer has no common fields, so "newline" follows directly after its five own
    // fields.
    ASSERT_EQ(group.numFields(), 6u);
    EXPECT_EQ(group.field(0)->name(), "sats_in_view");
    EXPECT_EQ(group.field(5)->name(), "newline");
}

// Each case selects fields with a specifier, either "TYPE=field,field" or a bare type for all of
// its fields, and prints one sentence.
TEST(NmeaPrinters, SentenceFields)
{
    struct case_t {
        const char *specifier;
        const char *sentence;
        const char *out;
    };
    // Expected values show the conversions: 36.0 km/h prints as 10.00 m/s, 22.4 knots as 11.52 m/s
    // and 1.5 nautical miles as 2778.00 m. For HDG, 1.0 with a deviation of 3.0 W gives 358.00,
    // and the variation of 2.0 E brings that to 360.00, which is not folded to 0. TTM letters
    // print as character codes, so T is 84 and A is 65. An MWV with status V prints all its own
    // fields as missing.
    const std::vector<case_t> cases = {
        // Altitude in feet: altitude and geoidal height missing, HDOP printed.
        {"GGA=altitude,geoidal_height,hdop,quality,satellites_used",
         "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,F,46.9,M,,*47\r\n", "* * 0.90 1 8 "},
        {"GGA=latitude,longitude,timeofday,timestamp",
         "$GPGGA,123519.5,4807.038,S,01131.000,W,1,08,0.9,,,,,,",
         "-48.117300000000 -11.516666666667 12:35:19.50 * "},
        {"GGA=address,type,decoder_timestamp", "$GPGGA,123519,,,,,,,,,,,,,", "$GPGGA GGA -1.00 "},
        {"GSA=setting_mode,status_mode,sv5_id,sv6_id,pdop", "$GPGSA,A,3,04,05,,09,7,,,,,,,,2.5,1.3,2.1",
         "A 3 07 * 2.50 "},
        {"GSV=num_messages,message_num,sats_in_view,sv_prn,elevation,snr",
         "$GPGSV,3,3,10,09,12,022,38,10,22,042,", "3 3 10 09 10 * * 12.00 22.00 * * 38 * * * "},
        {"GST=altitude_error_dev,rms_dev", "$GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*6A",
         "0.0310 0.0060 "},
        {"MWV", "$IIMWV,045.0,R,10.5,N,V", "* * * "},
        {"MWV", "$IIMWV,045.0,T,36.0,K,A", "45.00 1 10.00 "},
        {"MWD", "$WIMWD,270.5,T,268.4,M,10.0,N,5.1,M", "270.50 268 5.14 5.10 "},
        {"HDG", "$HCHDG,1.0,3.0,W,2.0,E", "-3.00 2.00 1.00 358.00 360.00 "},
        {"HDT", "$HEHDT,123.456,T", "123.46 "},
        {"THS", "$HETHS,123.456,E", "* "},
        {"ROT", "$APROT,-12.5,A", "-12.50 "},
        {"DPT", "$SDDPT,12.345,-0.5,", "12.35 -0.50 * "},
        {"RPM", "$IIRPM,S,2,1450.5,-12.5,A", "1 2 1450.50 -12.50 1 "},
        {"RMC=timestamp,date,time,status,sog,cog,midnight,magnetic_variation,mode",
         "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,D",
         "764426119.00 03/23/1994 12:35:19.00 1 11.52 84.40 03/23/1994 -0.05 1 "},
        {"ZDA=timestamp,date,time,timeofday,midnight,local_zone_hours,local_zone_minutes",
         "$GPZDA,201530.00,04,07,2002,-05,30",
         "1025813730.00 07/04/2002 20:15:30.00 20:15:30.00 07/04/2002 -5 30 "},
        {"VTG", "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A", "54.70 34.40 2.83 2.83 0 "},
        {"GLL=status,mode,latitude", "$GPGLL,4916.45,N,12311.12,W,225444,A,M", "1 3 49.274166666667 "},
        {"TTM=number,distance,name,status,reference_target,acquisition_type,timeofday",
         "$RATTM,11,1.5,13.6,T,7.0,20.0,T,0.5,2.0,N,,T,R,100023.5,A", "11 2778.00 UNKNOWN 84 1 65 36023.50 "},
        {"ACK", "$IIACK,123", "123 "},
        {"ALR", "$IIALR,101530.25,007,A,V,BILGE HIGH", "10:15:30.25 7 0 1 BILGE HIGH "},
        {"VDM", "!AIVDM,2,1,3,B,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C",
         "2 1 3 B 55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8 0 "},
        {"VDO=ais_channel,sequence_num", "!AIVDO,1,1,,,B3aC3LP00063aj7RNpl03wSUwP06,0*43", "* * "},
    };
    for (const case_t &c : cases) {
        // A new reader and decoder for each case, so that neither selected fields nor a day seen
        // in an earlier sentence carries over. The GGA timestamp is expected to be missing because
        // no date has come before it.
        printing_t printing;
        ASSERT_TRUE(printing.reader().parse_type_fields(c.specifier)) << c.specifier;
        std::string expected = c.out;
        // A type alone prints the common fields (no hint yet) and "newline"
        // after its own.
        const std::string specifier = c.specifier;
        if (specifier.find('=') == std::string::npos) {
            const std::string sentence = c.sentence;
            // An unset decoder time of -1 second prints as the last second of 1969. For the HDT
            // case the added text is "-1.00 12/31/1969 23:59:59.00 $HEHDT HDT \n", the address
            // being everything before the first comma.
            expected += "-1.00 12/31/1969 23:59:59.00 " + sentence.substr(0, sentence.find(',')) + " " +
                        specifier + " \n";
        }
        EXPECT_EQ(printing.print(c.sentence), expected) << c.specifier << " " << c.sentence;
    }
}

// Nine satellites arrive as 4 + 4 + 1 over three sentences, and nothing prints before the third.
// The output then runs field by field, not satellite by satellite, and the empty signal value of
// satellite 07 keeps its place as "*".
TEST(NmeaPrinters, GsvGroupPrintsOnceWhenComplete)
{
    printing_t printing;
    ASSERT_TRUE(printing.reader().parse_type_fields("GSVGROUP"));
    // With this on, the full group ends in two line breaks, one from the "newline" field and one
    // added by the reader. Sentences that print nothing must not leave a lone line break either,
    // hence the empty strings expected below.
    printing.reader().auto_nl(true);
    EXPECT_EQ(printing.print("$GPGSV,3,1,09,01,10,020,30,02,20,040,31,03,30,060,32,04,40,080,33"), "");
    EXPECT_EQ(printing.print("$GPGSV,3,2,09,05,11,021,34,06,21,041,35,07,31,061,,08,41,081,37"), "");
    // A sentence the group ignores prints nothing either.
    EXPECT_EQ(printing.print("$GPGGA,123519,,,,,,,,,,,,,"), "");
    EXPECT_EQ(printing.print("$GPGSV,3,3,09,09,12,022,38"),
              "9 01 02 03 04 05 06 07 08 09 "
              "10.00 20.00 30.00 40.00 11.00 21.00 31.00 41.00 12.00 "
              "20.00 40.00 60.00 80.00 21.00 41.00 61.00 81.00 22.00 "
              "30 31 32 33 34 35 * 37 38 \n\n");
    // A repeated last sentence starts no group and prints nothing.
    EXPECT_EQ(printing.print("$GPGSV,3,3,09,09,12,022,38"), "");
}

// A sentence number of 0 or above the count restarts the group, which then
// prints nothing until a whole group has come again.
TEST(NmeaPrinters, GsvGroupRestartsOnNumbersOutsideTheCount)
{
    // Steps of one case go through the same printer in order, so each expected text depends on the
    // sentences before it.
    struct step_t {
        const char *sentence;
        const char *out;
    };
    struct case_t {
        const char *name;
        std::vector<step_t> steps;
    };
    const char *const one = "$GPGSV,1,1,01,05,40,083,46*40";
    const char *const first = "$GPGSV,2,1,05,01,10,020,30,02,20,040,31,03,30,060,32,04,40,080,33";
    // In the two-sentence cases the closing 2 of 2 prints nothing, since the odd sentence before
    // it has dropped the stored first part. The one-sentence group prints again at once, because a
    // single sentence is already a whole group.
    const std::vector<case_t> cases = {
        {"sentence 2 of a one-sentence group",
         {{one, "1 05 "}, {"$GPGSV,1,2,01,05,40,083,46*43", ""}, {one, "1 05 "}}},
        {"sentence 3 of a complete two-sentence group",
         {{first, ""},
          {"$GPGSV,2,2,05,05,11,021,34", "5 01 02 03 04 05 "},
          {"$GPGSV,2,3,05,06,11,021,34", ""},
          {"$GPGSV,2,2,05,05,11,021,34", ""}}},
        {"sentence 0", {{first, ""}, {"$GPGSV,2,0,05,05,11,021,34", ""}, {"$GPGSV,2,2,05,05,11,021,34", ""}}},
        {"the count changes",
         {{first, ""}, {"$GPGSV,3,2,05,05,11,021,34", ""}, {"$GPGSV,2,2,05,05,11,021,34", ""}}},
    };
    for (const case_t &c : cases) {
        printing_t printing;
        ASSERT_TRUE(printing.reader().parse_type_fields("GSVGROUP=sats_in_view,sv_prn"));
        for (const step_t &step : c.steps)
            EXPECT_EQ(printing.print(step.sentence), step.out) << c.name << ": " << step.sentence;
    }
    // The AIS sentence above its count prints through the sentence printer
    // as it stands.
    printing_t printing;
    // Message 2 of 1 is printed unchanged here: the sentence view reads both numbers without
    // comparing them.
    ASSERT_TRUE(printing.reader().parse_type_fields("VDM=num_messages,message_num,ais_channel"));
    EXPECT_EQ(printing.print("!AIVDM,1,2,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0*25"), "1 2 A ");
}

// A date field with a sign (a receiver's week-rollover year "-1") prints as
// missing, and the GGA after it is still stamped on the last good day.
TEST(NmeaPrinters, SignedDateIsMissingAndKeepsTheDay)
{
    printing_t printing;
    ASSERT_TRUE(printing.reader().parse_type_fields("RMC=timestamp,date,midnight"));
    // Selections add up across calls, and each sentence prints only the fields chosen for its own
    // type.
    ASSERT_TRUE(printing.reader().parse_type_fields("GGA=date,time"));
    EXPECT_EQ(printing.print("$GPRMC,101529.000,A,5130.1234,N,00007.5678,W,0.10,90.00,040702,,,A"),
              "1025777729.00 07/04/2002 07/04/2002 ");
    EXPECT_EQ(printing.print("$GPRMC,101530.000,A,5130.1234,N,00007.5678,W,0.10,90.00,1503-1,,,A*51"),
              "* * * ");
    // GGA carries a time but no date, so the day shown can only come from the first RMC. The
    // second one, with its unusable date, must not have cleared it.
    EXPECT_EQ(printing.print("$GPGGA,101531.000,5130.1234,N,00007.5678,W,1,08,0.9,45.4,M,46.9,M,,"),
              "07/04/2002 10:15:31.00 ");
}

// The count is printed as received, but the lists are as long as the four satellite slots of the
// single sentence, not 99999999 entries. One filled slot therefore gives "01 * * * ".
TEST(NmeaPrinters, DamagedSatelliteCountStopsAtWhatTheSentencesHold)
{
    printing_t printing;
    ASSERT_TRUE(printing.reader().parse_type_fields("GSVGROUP=sats_in_view,sv_prn,snr"));
    EXPECT_EQ(printing.print("$GPGSV,1,1,99999999,01,10,020,30"), "99999999 01 * * * 30 * * * ");
    // Without a count the fields print "* ".
    EXPECT_EQ(printing.print("$GPGSV,1,1,,01,10,020,30"), "* * * ");
}

// German number formatting uses a decimal comma, so code that followed the locale could print
// "0,90" or stop reading "0.9" at the point.
TEST(NmeaPrinters, NumbersIgnoreTheProcessLocale)
{
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed; skipping";
    printing_t printing;
    // The result is kept and checked later, because a failing ASSERT here would leave the test
    // before the locale is restored. The locale belongs to the whole process and would affect the
    // tests that follow.
    const bool parsed = printing.reader().parse_type_fields("GGA=hdop,latitude");
    const std::string out = printing.print("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_TRUE(parsed);
    EXPECT_EQ(out, "0.90 48.117300000000 ");
}

// Checks the first ROT sentence found in the log and stops there. A log without one fails the test
// instead of passing with nothing checked.
TEST(NmeaPrinters, RateOfTurnOfTheAutopilotLog)
{
    QUELT_REQUIRE_SHARED_FILE(path, "nmea/pypilot.log");
    printing_t printing;
    ASSERT_TRUE(printing.reader().parse_type_fields("ROT=rot"));
    for (const std::string &line : logLines(path.toStdString())) {
        if (line.find("ROT,") == std::string::npos)
            continue;
        // Degrees per minute, as the autopilot sent it.
        EXPECT_EQ(printing.print(line), "0.01 ") << line;
        return;
    }
    FAIL() << "no ROT sentence in " << path.toStdString();
}

// Requests every field of every registered type and runs all logs through them. It checks no
// values, only that each log prints something and that enough sentences reach a printer overall.
TEST(NmeaPrinters, EveryLogThroughEveryField)
{
    QUELT_REQUIRE_SHARED_FILES(nmeaLogs, "nmea", "*.log");
    std::vector<std::string> logs;
    for (const QString &log : nmeaLogs)
        logs.push_back(log.toStdString());

    zorvreader::typeTable_t table;
    addEveryPrinter(table);
    unsigned printedSentences = 0;
    for (const std::string &log : logs) {
        // The table is shared, but every log gets its own reader and decoder, so dates and
        // satellite groups do not leak from one log into the next.
        zorvreader::reader_t reader;
        ASSERT_TRUE(reader.init("nmeaprint", &table));
        for (const std::string &type : table.typeList())
            ASSERT_TRUE(reader.parse_type_fields(type)) << type;
        decoder_t decoder;
        const std::vector<std::string> lines = logLines(log);
        ::testing::internal::CaptureStdout();
        for (const std::string &line : lines) {
            // Logs may contain lines that are not decodable sentences; these are passed over and
            // do not count.
            if (!decoder.decode(line.data(), static_cast<unsigned>(line.size())))
                continue;
            const nmea_t view(&decoder);
            reader.print_fields(static_cast<int>(decoder.type()), &view);
            // A decoded sentence may have a type without a printer, so the count grows only where
            // fields of that type were requested.
            printedSentences += reader.field_requested(nmea_type_name(decoder.type()).c_str(), nullptr);
        }
        std::fflush(stdout);
        // Capture ends before the check, so that a failure message goes to the real stdout.
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(out.empty()) << log;
    }
    // Guards against a change that makes most sentences fail to decode while a few still print.
    EXPECT_GT(printedSentences, 5000u);
}
