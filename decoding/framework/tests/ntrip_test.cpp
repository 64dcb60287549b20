#include "decoding/framework/ntriprecord.h"
#include "decoding/framework/ntriprecordtype.h"

#include "testsupport/testdata.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace quelt;

namespace
{

const std::string exampleStream =
    "STR;RTCM3;Example;RTCM 3.2;1004(1);2;GPS+GLO;NET1;DEU;50.10;8.70;1;1;gen;none;B;N;9600;misc\r\n";

ntripStreamDecoder_t streamRecord(const std::string &text)
{
    ntripStreamDecoder_t record;
    record.init(text.data(), unsigned(text.size()));
    return record;
}

TEST(NtripRecordType, RecognisesLinesAndTheirLength)
{
    const struct {
        std::string text;
        ntripRecordType_t type;
        unsigned length;
    } cases[] = {
        {exampleStream, ntripRecordStream, unsigned(exampleStream.size())},
        {"\r\n", ntripRecordOther, 2},
        {"\r\nSTR;", ntripRecordOther, 2},
        {"ENDSOURCETABLE\r\n", ntripRecordEndOfTable, 16},
        {"Server: NTRIP Caster\r\nSTR;", ntripRecordServer, 22},
        {"Content-Type: text/plain\n", ntripRecordOther, 25},
        {"Content-Length: 10\r\n", ntripRecordOther, 20},
        {"CAS;host;2101\r\n", ntripRecordCaster, 15},
        {"NET;net\n", ntripRecordNetwork, 8},
        {"str;lower case\r\n", ntripRecordNone, 16},     // prefixes are case-sensitive
        {"SOURCETABLE 200 OK\r\n", ntripRecordNone, 20}, // a line of no known kind, length still given
        {"\n", ntripRecordNone, 1},
        {"STR", ntripRecordNone, 0}, // incomplete: wait
        {std::string(300, 'x'), ntripRecordNone, 0},
        {std::string(512, 'x'), ntripRecordNone, 0},
        {std::string(513, 'x'), ntripRecordNone, 513}, // too long to wait for: unchanged
        {std::string(600, 'x'), ntripRecordNone, 600},
        {"", ntripRecordNone, 0},
    };
    for (const auto &c : cases) {
        unsigned length = unsigned(c.text.size());
        EXPECT_EQ(decodeNtripRecordType(c.text.data(), length), c.type) << c.text.substr(0, 30);
        EXPECT_EQ(length, c.length) << c.text.substr(0, 30);
    }
}

TEST(NtripStreamDecoder, ReadsEveryFieldOfAStreamRecord)
{
    const ntripStreamDecoder_t r = streamRecord(exampleStream);
    ASSERT_EQ(r.fieldCount(), 19u);
    using textField_t = bool (ntripStreamDecoder_t::*)(std::string &) const;
    const struct {
        const char *name;
        textField_t decode;
        const char *expected;
    } textFields[] = {
        {"mount point", &ntripStreamDecoder_t::decodeMountPoint, "RTCM3"},
        {"identifier", &ntripStreamDecoder_t::decodeIdentifier, "Example"},
        {"format", &ntripStreamDecoder_t::decodeFormat, "RTCM 3.2"},
        {"format detail", &ntripStreamDecoder_t::decodeFormatDetail, "1004(1)"},
        {"navigation system", &ntripStreamDecoder_t::decodeNavSystem, "GPS+GLO"},
        {"network", &ntripStreamDecoder_t::decodeNetwork, "NET1"},
        {"country", &ntripStreamDecoder_t::decodeCountry, "DEU"},
        {"generator", &ntripStreamDecoder_t::decodeGenerator, "gen"},
        {"encoding", &ntripStreamDecoder_t::decodeEncoding, "none"},
        {"misc", &ntripStreamDecoder_t::decodeMisc, "misc"}, // the line end closes the last field
    };
    for (const auto &field : textFields) {
        std::string text;
        EXPECT_TRUE((r.*field.decode)(text)) << field.name;
        EXPECT_EQ(text, field.expected) << field.name;
    }

    float lat = 0, lon = 0;
    EXPECT_TRUE(r.decodeLatitude(lat));
    EXPECT_FLOAT_EQ(lat, 50.10f);
    EXPECT_TRUE(r.decodeLongitude(lon));
    EXPECT_FLOAT_EQ(lon, 8.70f);

    ntripCarrierType_t carrier{};
    ntripSolutionType_t solution{};
    ntripAuthType_t auth{};
    bool gga = false, fee = true;
    unsigned bitrate = 0;
    EXPECT_TRUE(r.decodeCarrierType(carrier));
    EXPECT_TRUE(r.decodeGgaRequired(gga));
    EXPECT_TRUE(r.decodeSolutionType(solution));
    EXPECT_TRUE(r.decodeAuthType(auth));
    EXPECT_TRUE(r.decodeFee(fee));
    EXPECT_TRUE(r.decodeBitrate(bitrate));
    std::ostringstream os;
    os << carrier << ',' << solution << ',' << auth;
    EXPECT_EQ(os.str(), "L1L2,Network,Basic");
    EXPECT_TRUE(gga);
    EXPECT_FALSE(fee);
    EXPECT_EQ(bitrate, 9600u);
}

TEST(NtripRecordDecoder, SplitsAtSemicolonsUpToTheLineEnd)
{
    const struct {
        std::string text;
        unsigned count;
    } cases[] = {
        {"STR;A;;B\r\n", 4}, {"STR;A;\r\n", 3}, // an empty last field before the line end
        {"STR;A;B", 2},                         // without a line end the last text is not a field
        {"STR;A\nX;Y\n", 2},                    // the first line end stops the walk
        {"\r\n", 1},         {"", 0},
    };
    for (const auto &c : cases) {
        ntripRecordDecoder_t r;
        r.init(c.text.data(), unsigned(c.text.size()));
        EXPECT_EQ(r.fieldCount(), c.count) << c.text;
    }

    const ntripStreamDecoder_t r = streamRecord("STR;A;;B\r\n");
    std::string text = "kept";
    EXPECT_FALSE(r.decodeIdentifier(text)); // empty field
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(r.fieldAt(2), nullptr);
    EXPECT_EQ(r.fieldAt(4), nullptr);
    ASSERT_NE(r.fieldAt(3), nullptr);
    EXPECT_EQ(*r.fieldAt(3), "B");
    EXPECT_FALSE(r.decodeMisc(text)); // beyond the last field
}

TEST(NtripRecordDecoder, RefusesValuesOutsideTheirSets)
{
    // carrier 3, GGA flag 2, solution 2, authentication "b", fee "y", bitrate "-1"
    const ntripStreamDecoder_t r = streamRecord("STR;M;I;F;D;3;N;N;C;x;y;2;2;G;E;b;y;-1;\r\n");
    ntripCarrierType_t carrier = ntripCarrierL1;
    ntripSolutionType_t solution = ntripSolutionSingle;
    ntripAuthType_t auth = ntripAuthNone;
    bool flag = true;
    unsigned bitrate = 7;
    float lat = 1.0f;
    EXPECT_FALSE(r.decodeCarrierType(carrier));
    EXPECT_FALSE(r.decodeGgaRequired(flag));
    EXPECT_FALSE(r.decodeSolutionType(solution));
    EXPECT_FALSE(r.decodeAuthType(auth));
    EXPECT_FALSE(r.decodeFee(flag));
    EXPECT_FALSE(r.decodeBitrate(bitrate));
    EXPECT_FALSE(r.decodeLatitude(lat));
    EXPECT_EQ(carrier, ntripCarrierL1);
    EXPECT_TRUE(flag);
    EXPECT_EQ(bitrate, 7u);
    EXPECT_EQ(lat, 1.0f);

    const ntripStreamDecoder_t digest = streamRecord("STR;;;;;0;;;;;;0;0;;;D;Y;0\r\n");
    EXPECT_TRUE(digest.decodeAuthType(auth));
    EXPECT_EQ(auth, ntripAuthDigest);
    EXPECT_TRUE(digest.decodeFee(flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(digest.decodeGgaRequired(flag));
    EXPECT_FALSE(flag);
}

TEST(NtripRecordDecoder, CopiesAreIndependent)
{
    ntripStreamDecoder_t original = streamRecord(exampleStream);
    const ntripStreamDecoder_t copy(original);
    ntripStreamDecoder_t assigned;
    assigned = original;
    original.init("X\r\n", 3);
    std::string mount;
    EXPECT_TRUE(copy.decodeMountPoint(mount));
    EXPECT_EQ(mount, "RTCM3");
    EXPECT_TRUE(assigned.decodeMountPoint(mount));
    EXPECT_EQ(original.fieldCount(), 1u);
}

TEST(NtripEnumerations, PrintTheirNames)
{
    std::ostringstream os;
    os << ntripCarrierNone << ' ' << ntripCarrierL1 << ' ' << ntripCarrierType_t(3) << ' '
       << ntripSolutionSingle << ' ' << ntripSolutionType_t(2) << ' ' << ntripAuthNone << ' '
       << ntripAuthDigest << ' ' << ntripAuthType_t(9);
    EXPECT_EQ(os.str(), "None L1 Unknown Single Unknown None Digest Unknown");
}

// A real caster's source table (LF line ends, as stored): every line is
// classified as a count made here from its first bytes says, and every
// stream record yields its mount point, position and carrier.
TEST(NtripRealData, SourceTableOfARealCaster)
{
    QUELT_REQUIRE_SHARED_FILE(path, "ntrip/ntrip_sourcetable.log");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();

    std::map<ntripRecordType_t, int> expected, found;
    int streamsRead = 0;
    qsizetype pos = 0;
    while (pos < all.size()) {
        const qsizetype lf = all.indexOf('\n', pos);
        const std::string line = all.mid(pos, lf < 0 ? all.size() - pos : lf - pos + 1).toStdString();
        pos += qsizetype(line.size());
        if (line.rfind("#", 0) == 0)
            continue;
        ntripRecordType_t want = ntripRecordNone;
        for (const auto &[prefix, type] :
             std::map<std::string, ntripRecordType_t>{{"STR;", ntripRecordStream},
                                                      {"CAS;", ntripRecordCaster},
                                                      {"NET;", ntripRecordNetwork},
                                                      {"Server: ", ntripRecordServer},
                                                      {"ENDSOURCETABLE", ntripRecordEndOfTable},
                                                      {"Content-Type: ", ntripRecordOther},
                                                      {"Content-Length: ", ntripRecordOther}}) {
            if (line.rfind(prefix, 0) == 0)
                want = type;
        }
        ++expected[want];

        unsigned length = unsigned(line.size());
        const ntripRecordType_t type = decodeNtripRecordType(line.data(), length);
        ++found[type];
        if (line.back() == '\n') {
            EXPECT_EQ(length, line.size()) << line;
        }
        if (type == ntripRecordStream) {
            ntripStreamDecoder_t record;
            record.init(line.data(), length);
            std::string mount;
            float lat = 0, lon = 0;
            ntripCarrierType_t carrier{};
            EXPECT_TRUE(record.decodeMountPoint(mount)) << line;
            EXPECT_TRUE(record.decodeLatitude(lat) && lat > 47 && lat < 56) << line; // Germany
            EXPECT_TRUE(record.decodeLongitude(lon) && lon > 5 && lon < 16) << line;
            EXPECT_TRUE(record.decodeCarrierType(carrier)) << line;
            ++streamsRead;
        }
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(found[ntripRecordStream], 4);
    EXPECT_EQ(streamsRead, 4);
    EXPECT_EQ(found[ntripRecordEndOfTable], 1);
}

// A caster session that asked for a stream instead of the table (LF line
// ends as stored; HTTP sent its header with CR LF, so the header lines get
// their CR back): the client's request, the caster's "ICY 200 OK" and blank
// line, then RTCM 2 correction data. The other project's report (.chk) reads
// only RTCM 2 messages from it, so no line of the session is a table record:
// the header is stepped over line by line, and the correction data, which
// holds no LF at all, is dropped in pieces without any of its messages being
// taken for a record, its tail waiting for more.
TEST(NtripRealData, CasterSessionWithCorrectionData)
{
    QUELT_REQUIRE_SHARED_FILE(path, "ntrip/naujoks-ntrip.log");
    QUELT_REQUIRE_SHARED_FILE(checkPath, "ntrip/naujoks-ntrip.log.chk");
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    std::string session;
    std::vector<std::string> header;
    std::string corrections;
    bool inHeader = true;
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (line.startsWith('#'))
            continue;
        if (!inHeader) {
            corrections += line.toStdString(); // the LF behind it is the log's own
            continue;
        }
        // The caster's reply ends the header with a blank line.
        inHeader = !(line.isEmpty() && !header.empty() && header.back() == "ICY 200 OK\r\n");
        header.push_back(line.toStdString() + "\r\n");
    }
    for (const std::string &line : header)
        session += line;
    session += corrections;
    ASSERT_EQ(header.size(), 8u);
    // RTCM 2 goes as six data bits per byte with the two top bits 01, so
    // it can hold neither an LF nor any record's prefix.
    ASSERT_GT(corrections.size(), 1024u);
    for (const char c : corrections)
        ASSERT_EQ(static_cast<unsigned char>(c) & 0xC0, 0x40);

    QFile check(checkPath);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    unsigned reported = 0, reportedBytes = 0;
    for (const QByteArray &line : check.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject report = QJsonDocument::fromJson(line).object();
        EXPECT_EQ(report.value("class").toString(), QStringLiteral("RTCM2")) << line.left(60).constData();
        ++reported;
        // Two header words and "length" data words of five bytes each.
        reportedBytes += 5 * (2 + unsigned(report.value("length").toInt()));
    }
    EXPECT_EQ(reported, 11u);

    // Offered as a stream reader would: never more than one byte beyond the
    // longest line worth waiting for.
    constexpr unsigned offer = 513;
    std::vector<std::string> lines;
    std::vector<ntripRecordType_t> types;
    unsigned dropped = 0, waiting = 0;
    for (size_t pos = 0; pos < session.size();) {
        const unsigned available = unsigned(std::min<size_t>(offer, session.size() - pos));
        unsigned length = available;
        const ntripRecordType_t type = decodeNtripRecordType(session.data() + pos, length);
        if (length == 0) {
            EXPECT_EQ(type, ntripRecordNone);
            waiting = available;
            break;
        }
        if (session[pos + length - 1] == '\n') {
            lines.push_back(session.substr(pos, length));
            types.push_back(type);
        } else {
            EXPECT_EQ(type, ntripRecordNone);
            EXPECT_EQ(length, available);
            dropped += length;
        }
        pos += length;
    }
    EXPECT_EQ(lines, header);
    const std::vector<ntripRecordType_t> headerTypes = {ntripRecordNone, ntripRecordNone, ntripRecordNone,
                                                        ntripRecordNone, ntripRecordNone, ntripRecordOther,
                                                        ntripRecordNone, ntripRecordOther};
    EXPECT_EQ(types, headerTypes); // only the blank lines are known, as header lines
    EXPECT_EQ(dropped + waiting, corrections.size());
    EXPECT_GT(waiting, 0u);
    // Every message the report found lies in what was dropped or waits.
    EXPECT_GE(dropped + waiting, reportedBytes);
}

} // namespace
