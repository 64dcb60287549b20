// AIS logs of real receivers: messages joined over sentences, their six-bit
// payloads decoded and read with the test's own bit reader, and compared with
// the reports another project made from the same logs (the .chk files: each
// sentence echoed, then the report of the message its last sentence ends).
#include "protocols/nmea/aisviews.h"
#include "protocols/nmea/decoder.h"
#include "protocols/nmea/encapsulated.h"
#include "protocols/nmea/group.h"
#include "protocols/nmea/tests/aisbits.h"
#include "protocols/nmea/validator.h"
#include "testsupport/testdata.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace zorvnmea;
using zorvnmea_test::aisBits_t;

namespace
{

// Drops blank lines and "#" lines, so that in the result a report stands directly after the
// sentence it belongs to; compareFile relies on this. A file that cannot be opened gives an empty
// list.
std::vector<std::string> readLines(const QString &path)
{
    // Binary mode keeps a carriage return at the end of a line. getline removes only the line
    // feed, which is put back below, so the decoder gets the sentence with its ending.
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            lines.push_back(line + "\n");
    return lines;
}

// Takes the first place where the quoted key is directly followed by a colon. strtoll stops at the
// first character that is no digit, so 12.5 would read as 12. Without the key, out keeps its
// value.
bool reportNumber(const std::string &report, const char *key, long long &out)
{
    const std::string quoted = std::string("\"") + key + "\":";
    const std::size_t at = report.find(quoted);
    if (at == std::string::npos)
        return false;
    out = std::strtoll(report.c_str() + at + quoted.size(), nullptr, 10);
    return true;
}

bool reportText(const std::string &report, const char *key, std::string &out)
{
    const std::string quoted = std::string("\"") + key + "\":\"";
    const std::size_t at = report.find(quoted);
    if (at == std::string::npos)
        return false;
    const std::size_t begin = at + quoted.size();
    // The text runs to the next quote, and escapes are not undone. Without a closing quote the
    // length becomes huge and substr takes the rest of the report.
    out = report.substr(begin, report.find('"', begin) - begin);
    return true;
}

void expectNumber(const std::string &report, const char *key, long long actual)
{
    long long expected = 0;
    // ASSERT leaves only this helper, so compare goes on with the other fields after a missing
    // key.
    ASSERT_TRUE(reportNumber(report, key, expected)) << key << " missing in " << report;
    EXPECT_EQ(actual, expected) << key << " of " << report;
}

void expectText(const std::string &report, const char *key, const std::string &actual)
{
    std::string expected;
    ASSERT_TRUE(reportText(report, key, expected)) << key << " missing in " << report;
    EXPECT_EQ(actual, expected) << key << " of " << report;
}

// Compares one decoded message with its report.
void compare(const encapsulated_t &payload, const std::string &report)
{
    const aisBits_t bits(payload);
    const unsigned type = static_cast<unsigned>(bits.u(0, 6));
    expectNumber(report, "type", type);
    // Bits 6 and 7, the repeat indicator, lie between the type and the MMSI and are not compared.
    expectNumber(report, "mmsi", static_cast<long long>(bits.u(8, 30)));
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 18: {
        // Type 18 has the same run of fields four bits earlier. Longitude, for example, starts at
        // 46 + 11 = 57 there and at 50 + 11 = 61 in types 1 to 3. The one bit skipped after the
        // speed is the position accuracy.
        const unsigned at = type == 18 ? 46 : 50; // speed; the rest follows
        expectNumber(report, "speed", static_cast<long long>(bits.u(at, 10)));
        // Positions are two's complement numbers, hence s() and not u(). They are compared in the
        // raw units of the message, without scaling.
        expectNumber(report, "lon", bits.s(at + 11, 28));
        expectNumber(report, "lat", bits.s(at + 39, 27));
        expectNumber(report, "course", static_cast<long long>(bits.u(at + 66, 12)));
        expectNumber(report, "heading", static_cast<long long>(bits.u(at + 78, 9)));
        break;
    }
    case 4:
        expectNumber(report, "lon", bits.s(79, 28));
        expectNumber(report, "lat", bits.s(107, 27));
        break;
    case 21:
        expectNumber(report, "lon", bits.s(164, 28));
        expectNumber(report, "lat", bits.s(192, 27));
        break;
    case 5:
        // The destination ends at bit 302 + 20 * 6 = 422. The bit reader gives zeros past the end
        // of the data, which text() would trim as "@", so a cut payload could pass for a shorter
        // text.
        ASSERT_GE(bits.bits(), 422u);
        expectNumber(report, "imo", static_cast<long long>(bits.u(40, 30)));
        expectText(report, "callsign", bits.text(70, 7));
        expectText(report, "shipname", bits.text(112, 20));
        expectText(report, "destination", bits.text(302, 20));
        break;
    // Other types are compared by type and MMSI only.
    default:
        break;
    }
}

bool isAisReport(const std::string &line)
{
    return line.rfind("{\"class\":\"AIS\"", 0) == 0;
}

// The number of messages of a .chk file compared with the report right after
// their last sentence.
unsigned compareFile(const QString &path)
{
    const std::vector<std::string> lines = readLines(path);
    validator_t validator;
    decoder_t decoder;
    // The group lives for the whole file because the parts of a message arrive on separate lines.
    vdm_group_t group;
    unsigned compared = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        if (!validator.validate(line.data(), static_cast<unsigned>(line.size())))
            continue;
        decoder.decode(line.data(), static_cast<unsigned>(line.size()));
        std::string chars;
        unsigned fill = 0;
        bool complete = false;
        if (decoder.type() == NMEA_VDM) {
            group.add_message(nmea_t(&decoder));
            // The payload and fill bits are taken only once the group holds the last part; until
            // then complete stays false.
            complete = group.group_complete() && group.encapsulated_ais(chars) && group.fill_bits(fill);
        } else if (decoder.type() == NMEA_VDO) {
            // Own-ship reports are single sentences outside any group.
            const vdm_t vdo(&decoder);
            unsigned count = 0;
            // A count other than 1 is passed over, since nothing joins VDO parts here.
            complete =
                vdo.num_messages(count) && count == 1 && vdo.encapsulated_ais(chars) && vdo.fill_bits(fill);
        }
        // A valid sentence of another type, such as GBS, also ends here, so a report that follows
        // it is not counted.
        if (!complete)
            continue;
        encapsulated_t payload;
        payload.initNMEA(chars, fill);
        const aisBits_t bits(payload);
        const bool reported = i + 1 < lines.size() && isAisReport(lines[i + 1]);
        if (bits.u(0, 6) == 24 && bits.u(38, 2) == 0) {
            // Part A of a static report comes out with part B.
            EXPECT_FALSE(reported) << line;
            continue;
        }
        EXPECT_TRUE(reported) << path.toStdString() << ": no report after " << line;
        // EXPECT does not stop the loop. Without this, compare would read a line that is no
        // report, or one past the end of the list.
        if (!reported)
            continue;
        SCOPED_TRACE(line);
        compare(payload, lines[i + 1]);
        ++compared;
    }
    return compared;
}

// The payloads of the messages that a list of sentences completes.
std::vector<std::string> completedPayloads(const std::vector<std::string> &sentences)
{
    // One group takes all sentences while each gets a new decoder, so parts can be joined only
    // through the group.
    vdm_group_t group;
    std::vector<std::string> payloads;
    for (const std::string &text : sentences) {
        decoder_t decoder;
        decoder.decode(text.data(), static_cast<unsigned>(text.size()));
        group.add_message(nmea_t(&decoder));
        std::string chars;
        if (group.group_complete() && group.encapsulated_ais(chars))
            payloads.push_back(chars);
    }
    return payloads;
}

// The sentence with field index replaced.
std::string withField(const std::string &sentence, unsigned index, const std::string &value)
{
    // Field 0 is the sentence name, so index 3 of "!AIVDM,2,1,5,A," is the "5". The sentence needs
    // a comma after the field. The checksum is not recomputed, which is why completedPayloads runs
    // no validator.
    std::size_t begin = 0;
    for (unsigned i = 0; i < index; ++i)
        begin = sentence.find(',', begin) + 1;
    const std::size_t end = sentence.find(',', begin);
    return sentence.substr(0, begin) + value + sentence.substr(end);
}

} // namespace

TEST(NmeaAisRealData, MessagesMatchTheReports)
{
    QUELT_REQUIRE_SHARED_FILE(raw, "ais/ais-raw-messages.log.chk");
    QUELT_REQUIRE_SHARED_FILE(transponder, "ais/ait250.log.chk");
    EXPECT_EQ(compareFile(raw), 108u);
    // 105 reports, of which 32 repeat the last one after a GBS sentence.
    EXPECT_EQ(compareFile(transponder), 73u);
}

TEST(NmeaAisRealData, CutAndMixedMessagesYieldNothing)
{
    QUELT_REQUIRE_SHARED_FILE(path, "ais/ais-raw-messages.log");
    std::vector<std::string> sentences;
    for (const std::string &line : readLines(path))
        if (line.rfind("!AIVDM", 0) == 0)
            sentences.push_back(line);

    unsigned cases = 0;
    for (std::size_t i = 0; i + 2 < sentences.size(); ++i) {
        // Looks for an unbroken two-part message followed by a single-part one.
        if (sentences[i].rfind("!AIVDM,2,1,", 0) != 0 || sentences[i + 1].rfind("!AIVDM,2,2,", 0) != 0 ||
            sentences[i + 2].rfind("!AIVDM,1,1,", 0) != 0)
            continue;
        const std::string &part1 = sentences[i];
        const std::string &part2 = sentences[i + 1];
        const std::string &next = sentences[i + 2];
        // Shows that the untouched pair does join, so a variant that yields less does so because
        // of its change.
        ASSERT_EQ(completedPayloads({part1, part2}).size(), 1u) << part1;
        const std::vector<std::string> nextPayload = completedPayloads({next});
        ASSERT_EQ(nextPayload.size(), 1u);

        // "!AIVDM,2,1," is 11 characters long, so character 11 is the sequence number. A part that
        // already has 9 gets 8, so that the two always differ.
        const std::string otherSequence = withField(part2, 3, part1.substr(11, 1) == "9" ? "8" : "9");
        const std::string otherChannel =
            withField(part2, 4, part1.find(",A,") != std::string::npos ? "B" : "A");
        // The second part missing, the parts in reverse order, another sequence number and another
        // channel. Each variant ends with the single-part message, which must still come out,
        // alone, after the broken one.
        const std::vector<std::vector<std::string>> variants = {
            {part1, next},
            {part2, part1, next},
            {part1, otherSequence, next},
            {part1, otherChannel, next},
        };
        for (const auto &variant : variants) {
            EXPECT_EQ(completedPayloads(variant), nextPayload) << part1 << variant[1];
            ++cases;
        }
    }
    // Two matching places in the log give 2 * 4 = 8 cases; without this check a log with no match
    // would pass.
    EXPECT_GE(cases, 8u);
}
