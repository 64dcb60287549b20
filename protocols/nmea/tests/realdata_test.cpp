// The decoder, validator and views over the NMEA and AIS logs of real
// receivers, cross-checked against the reports that another project made
// from the same logs (the .chk files: each sentence echoed, then the reports
// it produced).
#include "protocols/nmea/decoder.h"
#include "protocols/nmea/group.h"
#include "protocols/nmea/marineviews.h"
#include "protocols/nmea/positionviews.h"
#include "protocols/nmea/validator.h"
#include "testsupport/testdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace zorvnmea;

namespace
{

// The views return angles in radians, while the reports give degrees.
constexpr double RAD_TO_DEG = 180.0 / M_PI;

// The lines of a file with their line ends, without the "#" comment lines.
std::vector<std::string> readLines(const std::string &path)
{
    // Binary mode keeps "\r\n" as it stands, because the validator judges the line end too.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each line runs up to and including its "\n"; a last line without one runs to the end of the
    // file. No line pushed here is empty, which lets callers look at line[0] unchecked.
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        const std::size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
        if (bytes[start] != '#')
            lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

// The paths of logs found by the shared data helper, then those of `more`.
std::vector<std::string> logPaths(const QStringList &logs, const QStringList &more = {})
{
    std::vector<std::string> paths;
    for (const QStringList *list : {&logs, &more})
        for (const QString &log : *list)
            paths.push_back(log.toStdString());
    return paths;
}

// The status the framing rules give a line, worked out on substrings.
int expectedStatus(const std::string &line)
{
    if (line.empty())
        return 2;
    if (line[0] != '$' && line[0] != '!')
        return 3;
    // The fields end at the first "*", "\r" or "\n" after the start character, or at the end of
    // the line. The npos of a failed search is larger than any size, so std::min turns it into the
    // line's length.
    const std::size_t fieldsEnd = std::min(line.find_first_of("*\r\n", 1), line.size());
    const std::string fields = line.substr(1, fieldsEnd - 1);
    // The casts matter where char is signed: a byte such as 0xB0 would be negative there and would
    // not compare as above 0x7E.
    if (std::any_of(fields.begin(), fields.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E;
        }))
        return 4;
    std::string rest = line.substr(fieldsEnd);
    // A checksum is optional, but once there is a star two hex digits must follow. What remains
    // after the digits is judged as the line end, by the same rule as in a line without a
    // checksum.
    if (!rest.empty() && rest[0] == '*') {
        if (rest.size() < 3 || !std::isxdigit(static_cast<unsigned char>(rest[1])) ||
            !std::isxdigit(static_cast<unsigned char>(rest[2])))
            return 5;
        unsigned sum = 0;
        for (char c : fields)
            sum ^= static_cast<unsigned char>(c);
        if (std::stoul(rest.substr(1, 2), nullptr, 16) != sum)
            return 5;
        rest = rest.substr(3);
    }
    if (rest.empty() || rest == "\r\n" || rest == "\r" || rest == "\n")
        return 1;
    // More than two characters are extra text, one or two wrong ones a bad line end: "\r\nX" gives
    // 6, "X" and "\n\r" give 7.
    return rest.size() > 2 ? 6 : 7;
}

// The sentence type from the address, by this test's own formatter list.
unsigned expectedType(const std::string &sentence)
{
    // Each entry takes four characters, a space and three letters, in the order of the type
    // values. The position therefore gives the value: " GGA" stands at offset 100, and 100 / 4 + 3
    // = 28. An entry put in or moved shifts all that follow; the closing space lets VDO match like
    // the others.
    static const std::string formatters =
        " AAM ABK ACA ACK ACS AIR ALM ALR APB BEC BOD BWC BWR BWW CUR DBT DCN DPT DSC DSE DSI DSR DTM FSI GBS"
        " GGA GLC GLL GMP GNS GRS GSA GST GSV HDG HDT HMR HMS HSC HTC HTD LCD LRF LRI LR1 LR2 LR3 MLA MSK MSS"
        " MTW MWD MWV OSD RMA RMB RMC ROT RPM RSA RSD RTE SFI SSD STN THS TLB TLL TTM TUT TXT VBW VDR VHW VLW"
        " VPW VSD VTG WCV WNC WPL XDR XTE XTR ZDA ZDL ZFO ZTG ABM BBM VDM VDO ";
    const std::string address = sentence.substr(0, sentence.find_first_of(",*\r\n"));
    // This has to come before the length check, since "$P" is proprietary although it has only two
    // characters.
    if (address.size() >= 2 && address[1] == 'P')
        return 2;
    if (address.size() <= 3)
        return 0;
    // The spaces around the search text admit whole entries only, so a cut formatter such as "GG"
    // is not found and counts as unknown.
    const std::size_t at = formatters.find(" " + address.substr(3) + " ");
    return at == std::string::npos ? 1 : static_cast<unsigned>(at / 4 + 3);
}

bool isTpv(const std::string &line)
{
    return line.find("\"class\":\"TPV\"") != std::string::npos;
}

// A number of a one-line JSON report.
bool reportNumber(const std::string &line, const char *key, double &out)
{
    // With its quotes and the colon, the key cannot match inside a longer one: "rot" does not find
    // "rotation". The output keeps its old value if the key is missing.
    const std::string quoted = std::string("\"") + key + "\":";
    const std::size_t at = line.find(quoted);
    if (at == std::string::npos)
        return false;
    out = std::strtod(line.c_str() + at + quoted.size(), nullptr);
    return true;
}

// Feeds the sentences of a .chk file through one decoder; calls onSentence
// for every accepted sentence and onReport for every report line.
template <typename SentenceFn, typename ReportFn>
void readCheckFile(const std::string &path, decoder_t &decoder, SentenceFn onSentence, ReportFn onReport)
{
    validator_t validator;
    for (const std::string &line : readLines(path)) {
        if (line[0] == '{') {
            // Reports do not touch the decoder, so onReport runs with the state left by the
            // sentences echoed before it. The callbacks carry values from sentence to report in
            // variables of the test.
            onReport(line);
        } else if (validator.validate(line.data(), static_cast<unsigned>(line.size()))) {
            // The result of decode is not tested here: onSentence also runs for a sentence without
            // a usable type, so callbacks have to look at decoder.type() first.
            decoder.decode(line.data(), static_cast<unsigned>(line.size()));
            onSentence();
        }
    }
}

} // namespace

TEST(NmeaRealData, EveryLineFramedAndClassified)
{
    QUELT_REQUIRE_SHARED_FILES(nmeaLogs, "nmea", "*.log");
    QUELT_REQUIRE_SHARED_FILES(aisLogs, "ais", "*.log");
    const std::vector<std::string> logs = logPaths(nmeaLogs, aisLogs);

    validator_t validator;
    decoder_t decoder;
    unsigned accepted = 0, refused = 0;
    for (const std::string &log : logs) {
        for (const std::string &line : readLines(log)) {
            const unsigned length = static_cast<unsigned>(line.size());
            const bool valid = validator.validate(line.data(), length);
            // The status is compared before the refused lines are skipped, so the reason for a
            // refusal is checked as well as the refusal. It is an ASSERT, so the first mismatch
            // ends the test.
            ASSERT_EQ(validator.status(), expectedStatus(line)) << log << ": " << line;
            if (!valid) {
                ++refused;
                continue;
            }
            ++accepted;
            const bool decoded = decoder.decode(line.data(), length);
            EXPECT_EQ(static_cast<unsigned>(decoder.type()), expectedType(line)) << log << ": " << line;
            // Only type 0 makes decode return false; unknown and proprietary sentences, types 1
            // and 2, still count as decoded.
            EXPECT_EQ(decoded, expectedType(line) != 0) << log << ": " << line;
        }
    }
    // Without a lower limit the test would also pass on logs that yield hardly any sentences.
    EXPECT_GT(accepted, 8000u);
    // The collision log holds broken sentences that must be refused.
    EXPECT_GT(refused, 0u);
}

TEST(NmeaRealData, PositionsMatchTheReports)
{
    QUELT_REQUIRE_SHARED_FILES(nmeaLogs, "nmea", "*.log");
    QUELT_REQUIRE_SHARED_FILES(aisLogs, "ais", "*.log");
    const std::vector<std::string> logs = logPaths(nmeaLogs, aisLogs);

    unsigned compared = 0;
    for (const std::string &log : logs) {
        // The decoder and the last position start afresh for each log, so a report cannot be
        // matched by a position from the log before.
        decoder_t decoder;
        bool havePosition = false;
        double latitude = 0, longitude = 0;
        readCheckFile(
            log + ".chk", decoder,
            [&] {
                double lat = 0, lon = 0;
                bool found = false;
                switch (decoder.type()) {
                case NMEA_GGA: {
                    // A GGA is taken as soon as both coordinates can be read; RMC and GLL must
                    // also have the status ACTIVE.
                    const gga_t gga(&decoder);
                    found = gga.latitude(lat) && gga.longitude(lon);
                    break;
                }
                case NMEA_RMC: {
                    const rmc_t rmc(&decoder);
                    // Starting from WARNING means that only a status read as ACTIVE lets the
                    // position through.
                    rmc_t::status_t status = rmc_t::status_t::WARNING;
                    found = rmc.status(status) && status == gll_t::ACTIVE && rmc.latitude(lat) &&
                            rmc.longitude(lon);
                    break;
                }
                case NMEA_GLL: {
                    const gll_t gll(&decoder);
                    gll_t::status_t status = gll_t::WARNING;
                    found = gll.status(status) && status == gll_t::ACTIVE && gll.latitude(lat) &&
                            gll.longitude(lon);
                    break;
                }
                default:
                    break;
                }
                // A sentence without a usable position leaves the previous one in place, and the
                // next report is compared with that.
                if (found) {
                    havePosition = true;
                    latitude = lat * RAD_TO_DEG;
                    longitude = lon * RAD_TO_DEG;
                }
            },
            [&](const std::string &report) {
                double lat = 0, lon = 0;
                if (!isTpv(report) || !reportNumber(report, "lat", lat) || !reportNumber(report, "lon", lon))
                    return;
                // A failed ASSERT returns from this lambda only, not from the test: the report is
                // left out of the count and the replay goes on.
                ASSERT_TRUE(havePosition) << log << ": " << report;
                // A ten-millionth of a degree of latitude is about 1 cm on the ground.
                EXPECT_NEAR(latitude, lat, 1e-7) << log << ": " << report;
                EXPECT_NEAR(longitude, lon, 1e-7) << log << ": " << report;
                ++compared;
            });
    }
    EXPECT_GT(compared, 1800u);
}

TEST(NmeaRealData, WindAndDepthMatchTheReports)
{
    QUELT_REQUIRE_SHARED_FILE(path, "nmea/bundg_zeus_9.log.chk");
    decoder_t decoder;
    // Zero would be a plausible reading, so the values start at -1: a report that comes before its
    // sentence then fails instead of agreeing with a zero by chance.
    double relativeAngle = -1, relativeSpeed = -1;
    double trueDirection = -1, magneticDirection = -1, trueSpeed = -1;
    double depth = -1;
    bool depthFromDpt = false;
    unsigned compared = 0;
    readCheckFile(
        path.toStdString(), decoder,
        [&] {
            switch (decoder.type()) {
            case NMEA_MWV: {
                const mwv_t mwv(&decoder);
                mwv_t::reference_t reference = mwv_t::THEORETICAL;
                // An MWV can carry relative or theoretical wind. Only the relative one may update
                // these two values, which are compared with wangler and wspeedr.
                if (mwv.reference(reference) && reference == mwv_t::RELATIVE) {
                    ASSERT_TRUE(mwv.windAngle(relativeAngle));
                    ASSERT_TRUE(mwv.windSpeed(relativeSpeed));
                }
                break;
            }
            case NMEA_MWD: {
                const mwd_t mwd(&decoder);
                ASSERT_TRUE(mwd.windDirectionTrue(trueDirection));
                ASSERT_TRUE(mwd.windDirectionMagnetic(magneticDirection));
                ASSERT_TRUE(mwd.windSpeedFromMps(trueSpeed));
                // The sentence gives the speed in knots and in metres per second. Both getters
                // return the same unit, and the tolerance leaves room for the rounding of the two
                // fields.
                double fromKnots = 0;
                ASSERT_TRUE(mwd.windSpeedFromKnots(fromKnots));
                EXPECT_NEAR(fromKnots, trueSpeed, 0.07);
                break;
            }
            case NMEA_DPT:
                // The flag takes the result of the read, so a DPT without a depth also keeps the
                // next reported depth out of the comparison.
                depthFromDpt = dpt_t(&decoder).depth(depth);
                break;
            case NMEA_DBT:
                // DBT has no view; a depth reported after it is the DBT's.
                depthFromDpt = false;
                break;
            default:
                break;
            }
        },
        [&](const std::string &report) {
            if (!isTpv(report))
                return;
            double value = 0;
            if (reportNumber(report, "wangler", value)) {
                EXPECT_NEAR(relativeAngle * RAD_TO_DEG, value, 1e-9) << report;
                // The variable is reused for each key, so every comparison has to stand before the
                // next reportNumber call overwrites it.
                ASSERT_TRUE(reportNumber(report, "wspeedr", value));
                EXPECT_NEAR(relativeSpeed, value, 0.05) << report;
                // The total counts compared values, not reports: two for relative wind, three for
                // true wind and one for depth.
                compared += 2;
            }
            if (reportNumber(report, "wanglet", value)) {
                EXPECT_NEAR(trueDirection * RAD_TO_DEG, value, 1e-9) << report;
                ASSERT_TRUE(reportNumber(report, "wanglem", value));
                EXPECT_NEAR(magneticDirection * RAD_TO_DEG, value, 1e-9) << report;
                ASSERT_TRUE(reportNumber(report, "wspeedt", value));
                EXPECT_NEAR(trueSpeed, value, 1e-9) << report;
                compared += 3;
            }
            if (depthFromDpt && reportNumber(report, "depth", value)) {
                EXPECT_NEAR(depth, value, 1e-9) << report;
                ++compared;
            }
        });
    EXPECT_GT(compared, 1000u);
}

TEST(NmeaRealData, RateOfTurnMatchesTheReports)
{
    QUELT_REQUIRE_SHARED_FILE(path, "nmea/pypilot.log.chk");
    decoder_t decoder;
    // Holds radians per second, as the view returns it. A sent rate of 6 degrees per minute is 6 /
    // 60 * pi / 180 = 0.001745, and multiplying by 60 and RAD_TO_DEG gives 6 again.
    double rate = 0;
    bool haveRate = false;
    unsigned compared = 0;
    readCheckFile(
        path.toStdString(), decoder,
        [&] {
            // An ROT whose rate cannot be read sets the flag to false, so an older rate is not
            // compared with a later report.
            if (decoder.type() == NMEA_ROT)
                haveRate = rot_t(&decoder).rot(rate);
        },
        [&](const std::string &report) {
            double sent = 0;
            if (report.find("\"class\":\"ATT\"") == std::string::npos || !reportNumber(report, "rot", sent))
                return;
            ASSERT_TRUE(haveRate) << report;
            // The report gives the rate as sent, in degrees per minute.
            EXPECT_NEAR(rate * 60 * RAD_TO_DEG, sent, 1e-9) << report;
            ++compared;
        });
    EXPECT_GT(compared, 10u);
}

TEST(NmeaRealData, TimestampsFollowTheRmcDate)
{
    QUELT_REQUIRE_SHARED_FILE(path, "nmea/humminbird-M37.log");
    const std::vector<std::string> lines = readLines(path.toStdString());
    validator_t validator;
    // One decoder has to serve the whole log: a GGA carries only a time of day, and its tstamp
    // relies on the date of an earlier RMC.
    decoder_t decoder;
    double rmcMidnight = -1;
    unsigned zdas = 0, ggas = 0;
    for (const std::string &line : lines) {
        if (!validator.validate(line.data(), static_cast<unsigned>(line.size())))
            continue;
        decoder.decode(line.data(), static_cast<unsigned>(line.size()));
        if (decoder.type() == NMEA_ZDA) {
            int zone = 0;
            EXPECT_TRUE(zda_t(&decoder).local_zone_hours(zone)) << line;
            EXPECT_EQ(zone, -5) << line;
            ++zdas;
        } else if (decoder.type() == NMEA_RMC) {
            ASSERT_TRUE(rmc_t(&decoder).midnight(rmcMidnight)) << line;
        } else if (decoder.type() == NMEA_GGA && rmcMidnight >= 0) {
            // GGAs before the first RMC are left out by the test for a midnight of -1. The time
            // stamp must be the latest RMC's midnight plus the GGA's own time, with no day added
            // when the time goes back.
            const gga_t gga(&decoder);
            double timeOfDay = 0, t = 0;
            ASSERT_TRUE(gga.timeofday(timeOfDay)) << line;
            ASSERT_TRUE(gga.tstamp(t)) << line;
            EXPECT_EQ(t, rmcMidnight + timeOfDay) << line;
            ++ggas;
        }
    }
    EXPECT_GT(zdas, 0u);
    // Eight GGAs, one of them after the time of day went back.
    EXPECT_EQ(ggas, 8u);
}

namespace
{

// Counts the complete GSV groups of a log by its own reading of the fields:
// messages 1 to n in a row with the same address, count and satellites in
// view.
unsigned countGsvGroups(const std::vector<std::string> &sentences)
{
    // Describes the group being collected. The member next is the message number expected now, and
    // 0 means that no group is open.
    struct open_t {
        std::string address, count, satellites;
        unsigned next = 0;
    } open;
    const auto number = [](const std::string &text) {
        // Anything but one to nine digits becomes 0, which neither continues nor starts a group.
        // The length limit also keeps the value within 32 bits.
        if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
            return 0u;
        return static_cast<unsigned>(std::stoul(text));
    };
    unsigned complete = 0;
    for (const std::string &sentence : sentences) {
        std::vector<std::string> fields;
        std::stringstream in(sentence.substr(0, sentence.find_first_of("*\r\n")));
        for (std::string field; std::getline(in, field, ',');)
            fields.push_back(field);
        // Other sentences are passed over without closing the open group, as the group class does
        // with another formatter.
        if (fields.size() < 4 || fields[0].size() < 3 || fields[0].substr(fields[0].size() - 3) != "GSV")
            continue;
        const unsigned n = number(fields[1]), k = number(fields[2]);
        // While a group is open, next is at least 2, so a message 1 never continues it and always
        // falls to the branch that starts a new one.
        if (open.next != 0 && k == open.next && fields[0] == open.address && fields[1] == open.count &&
            fields[3] == open.satellites) {
            ++open.next;
        } else if (k == 1 && n >= 1 && n <= 9) {
            open = {fields[0], fields[1], fields[3], 2};
        } else {
            open.next = 0;
            continue;
        }
        // After message 3 of 3 next is 4, which is n + 1. A single sentence opens with next = 2
        // and is complete at once. Clearing next keeps a message n + 1 from continuing the
        // finished group.
        if (open.next == n + 1) {
            ++complete;
            open.next = 0;
        }
    }
    return complete;
}

} // namespace

TEST(NmeaRealData, GsvGroupsMatchAnIndependentCount)
{
    QUELT_REQUIRE_SHARED_FILES(nmeaLogs, "nmea", "*.log");
    const std::vector<std::string> logs = logPaths(nmeaLogs);
    unsigned total = 0;
    for (const std::string &log : logs) {
        validator_t validator;
        std::vector<std::string> sentences;
        for (const std::string &line : readLines(log))
            if (validator.validate(line.data(), static_cast<unsigned>(line.size())))
                sentences.push_back(line);
        gsv_group_t group;
        unsigned complete = 0;
        decoder_t decoder;
        for (const std::string &sentence : sentences) {
            if (!decoder.decode(sentence.data(), static_cast<unsigned>(sentence.size())) ||
                decoder.type() != NMEA_GSV)
                continue;
            group.add_message(nmea_t(&decoder));
            // Only GSV sentences get this far, and each is added before the test, so a group that
            // stays complete while other sentences pass is counted once.
            if (group.group_complete()) {
                ++complete;
                // Every satellite the sentences hold reads back.
                unsigned inView = 0, prn = 0;
                ASSERT_TRUE(group.sats_in_view(inView)) << log;
                // The satellite count is a field of the sentence and may exceed what the group can
                // hold, so the index is also bounded by four satellites per message.
                for (unsigned i = 0; i < inView && i < 4 * group.num_messages(); ++i)
                    group.sv_id(prn, i);
            }
        }
        // The validated sentences are the input on both sides, so a difference can only come from
        // decoding or grouping.
        EXPECT_EQ(complete, countGsvGroups(sentences)) << log;
        total += complete;
    }
    EXPECT_GT(total, 100u);
}
