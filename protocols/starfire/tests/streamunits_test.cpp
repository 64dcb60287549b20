// Cutting a receiver stream into sentences, diagnostic frames and RTCM runs:
// the checks of each unit, what is waited for and what is skipped, the same
// units whatever way the stream is split, and real NMEA logs.
#include "protocols/starfire/diagmsg.h"
#include "protocols/starfire/msg.h"
#include "protocols/starfire/nmeamsg.h"
#include "protocols/starfire/rtcmmsg.h"
#include "protocols/starfire/tests/diagframe.h"

#include "decoding/framework/tests/nmeatestutil.h"
#include "testsupport/testdata.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cctype>
#include <string>
#include <vector>

using namespace starfire;
using namespace starfire_test;

namespace
{

// The left operand is taken by value, so the append changes a copy and a chain of + leaves the
// named test pieces as they were.
bytes_t operator+(bytes_t a, const bytes_t &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The id is 5 and the length byte 34. Tests below damage copies of this frame or read these two
// values back through diag_msg_t.
bytes_t goodFrame()
{
    return diagFrame_t(0x05, 34).u8(6, 4).u8(25, 200).bytes();
}

TEST(StarfireCrc, CheckValueAndTable)
{
    const std::string digits = "123456789";
    // 0x29B1 is the well-known check result for these nine digits with polynomial 0x1021 and start
    // value 0xFFFF. The empty input below returns that start value unchanged.
    EXPECT_EQ(diag_msg_t::calc_crc(reinterpret_cast<const unsigned char *>(digits.data()), 9), 0x29B1u);
    EXPECT_EQ(diag_msg_t::calc_crc(nullptr, 0), 0xFFFFu);
    // Every table entry is reached by a single byte.
    for (unsigned byte = 0; byte < 256; ++byte) {
        // The second byte is worked in on top of a CRC that depends on the first, so the carry
        // from one step to the next is tested as well.
        const unsigned char b[2] = {static_cast<unsigned char>(byte), static_cast<unsigned char>(255 - byte)};
        ASSERT_EQ(diag_msg_t::calc_crc(b, 2), bitwiseCrc(b, 2)) << byte;
    }
}

struct cutCase_t {
    const char *name;
    bytes_t bytes;
    // What decode() returns: 0 means wait for more bytes, any other number is how many bytes to
    // take off the stream. With valid set these bytes are the unit, otherwise they are to be
    // skipped.
    unsigned result;
    bool valid;
    msg_type_t type; // only checked for valid units
};

TEST(StarfireStream, CutsOneUnit)
{
    const bytes_t frame = goodFrame();
    // Each damaged copy breaks one property of the good frame. Here one flipped bit in the body no
    // longer fits the CRC.
    bytes_t changedBody = frame;
    changedBody[8] ^= 0x01;
    bytes_t noLf = frame;
    noLf.back() = 'X';
    bytes_t wrongHeader = frame;
    wrongHeader[4] = 'y';
    bytes_t shortLength = frame;
    shortLength[3] = 5;
    const bytes_t sentence = bytesOf(quelt_test::withChecksum("$PNCTR,RTG,ON"));
    const bytes_t lowerCase = bytesOf("$PNCTS,RTG,ON*1a\r\n"); // *1A in upper case
    // One call yields at most one unit, so a second frame or a "$GP" behind the first is not
    // counted. RTCM bytes are those from 0x40 to 0x7F: 0x41 0x42 0x0D gives a run of 2. A skip
    // stops before a byte that could start something, so "$A" skips 1, and "$", CR, LF, "$" skips
    // 3.
    const cutCase_t cases[] = {
        {"empty", {}, 0, false, DIAG_MSG},
        {"a lone $ waits", bytesOf("$"), 0, false, DIAG_MSG},
        {"sentence without LF waits", bytesOf("$GPGGA,123519,4807.038,N"), 0, false, DIAG_MSG},
        {"sentence with checksum", sentence + bytesOf("$GP"), unsigned(sentence.size()), true, NMEA_MSG},
        {"sentence without checksum", bytesOf("$PNCTR,NMEA\r\n"), 13, true, NMEA_MSG},
        {"shortest sentence", bytesOf("$G\r\n"), 4, true, NMEA_MSG},
        {"lower-case checksum", lowerCase, unsigned(lowerCase.size()), true, NMEA_MSG},
        // The "G" after the "$" may start an RTCM run, so one byte is skipped.
        {"wrong checksum", bytesOf("$PNCTR,RTG,ON*00\r\n"), 1, false, DIAG_MSG},
        {"checksum not hexadecimal", bytesOf("$PNCTR,RTG,ON*1G\r\n"), 1, false, DIAG_MSG},
        {"LF without CR", bytesOf("$GPTXT,hello\n"), 1, false, DIAG_MSG},
        {"diagnostic frame", frame + frame, unsigned(frame.size()), true, DIAG_MSG},
        {"frame header incomplete", bytesOf("$x\x05\x22x$abc"), 0, false, DIAG_MSG},
        {"frame longer than the data", bytes_t(frame.begin(), frame.end() - 1), 0, false, DIAG_MSG},
        {"frame length byte 5", shortLength, 1, false, DIAG_MSG},
        {"frame body byte changed", changedBody, 1, false, DIAG_MSG},
        {"frame without LF", noLf, 1, false, DIAG_MSG},
        {"frame with a wrong fifth byte", wrongHeader, 1, false, DIAG_MSG},
        {"RTCM run", {0x41, 0x42, 0x0D}, 2, true, RTCM_MSG},
        {"RTCM run to the end", {0x7F, 0x40, 0x55}, 3, true, RTCM_MSG},
        {"garbage up to a $", {0x85, 0x13, 0x24}, 2, false, DIAG_MSG},
        {"garbage only", {0x85, 0x13, 0x0A, 0xFF}, 4, false, DIAG_MSG},
        {"$ and another byte", bytesOf("$A"), 1, false, DIAG_MSG},
        {"$ and a control byte", bytesOf("$\r\n$"), 3, false, DIAG_MSG},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        msg_t unit;
        EXPECT_EQ(unit.decode(c.bytes.data(), unsigned(c.bytes.size())), c.result);
        EXPECT_EQ(unit.valid(), c.valid);
        if (c.valid) {
            EXPECT_EQ(unit.msg_type(), c.type);
            EXPECT_EQ(unit.size(), c.result);
            // The unit points into the caller's buffer and holds no copy, so the buffer must stay
            // unchanged while the unit is in use.
            EXPECT_EQ(unit.data(), c.bytes.data());
        } else {
            // Waiting and skipping both leave the size at 0; the return value alone tells them
            // apart.
            EXPECT_EQ(unit.size(), 0u);
        }
    }
}

TEST(StarfireStream, SentenceCandidateIsBounded)
{
    // The LF must come within msg_t::MAX_MSG_SIZE bytes of the "$".
    const auto withLength = [](unsigned total, bool lf) {
        bytes_t b = bytesOf("$G");
        // The resize pads with "a", which is neither CR nor LF, so a line end exists only if the
        // lines below write one.
        b.resize(total, 'a');
        if (lf) {
            b[total - 2] = '\r';
            b[total - 1] = '\n';
        }
        return b;
    };
    struct boundCase_t {
        unsigned length;
        bool lf;
        // 0 means the LF may still come, -1 means this is no sentence, and a positive value is its
        // length. The limit of 256 includes "$", CR and LF: 255 bytes without LF still wait, 256
        // without LF are refused, and 257 are too long even with one.
        int expected;
    } const cases[] = {
        {255, false, 0}, {256, false, -1}, {300, false, -1}, {256, true, 256}, {257, true, -1}, {3, false, 0},
    };
    for (const auto &c : cases) {
        const bytes_t b = withLength(c.length, c.lf);
        EXPECT_EQ(nmea_msg_t::decode(b.data(), unsigned(b.size())), c.expected) << c.length << " lf " << c.lf;
    }

    // "$P" and noise without LF no longer holds the stream: the noise is cut
    // into runs and garbage until the sentence behind it.
    bytes_t stream = bytesOf("$P");
    // The noise lies between 0x80 and 0xFE, so it holds no "$", LF or RTCM byte. With "$P" it
    // makes 302 bytes, over the limit, so the "$" is skipped, "P" is a run of one byte and the
    // noise is garbage up to the next "$".
    for (int i = 0; i < 300; ++i)
        stream.push_back(static_cast<unsigned char>(0x80 + (i * 37) % 0x7F));
    const bytes_t sentence = bytesOf(quelt_test::withChecksum("$PNCTR,WCT,OFF"));
    stream = stream + sentence;
    size_t at = 0;
    bool found = false;
    while (at < stream.size()) {
        msg_t unit;
        const unsigned n = unit.decode(stream.data() + at, unsigned(stream.size() - at));
        // The whole stream is present and ends with a complete sentence, so nothing should wait. A
        // 0 would also keep this loop from ever ending.
        ASSERT_GT(n, 0u) << "stuck at " << at;
        if (unit.valid() && unit.msg_type() == NMEA_MSG)
            found = bytes_t(unit.data(), unit.data() + unit.size()) == sentence;
        at += n;
    }
    EXPECT_TRUE(found);
}

TEST(StarfireStream, UnitDecodersAlone)
{
    EXPECT_EQ(rtcm_msg_t::decode(nullptr, 0), -1);
    const unsigned char notRtcm[] = {0x3F, 0x40};
    EXPECT_EQ(rtcm_msg_t::decode(notRtcm, 2), -1);
    // The frame decoder answers 0 even though 0x3F starts no frame. Its 0 therefore means too few
    // bytes to decide, not that a frame has begun.
    EXPECT_EQ(diag_msg_t::decode(notRtcm, 2), 0);
    const bytes_t frame = goodFrame();
    EXPECT_EQ(diag_msg_t::decode(frame.data(), unsigned(frame.size())), int(frame.size()));
    // A copy of a unit describes the same bytes.
    msg_t unit;
    unit.decode(frame.data(), unsigned(frame.size()));
    const msg_t copy(&unit);
    EXPECT_TRUE(copy.valid());
    EXPECT_EQ(copy.data(), frame.data());
    // A null source gives an invalid unit.
    EXPECT_FALSE(msg_t(nullptr).valid());
    const diag_msg_t view(&unit);
    EXPECT_EQ(view.msg_id(), 5u);
    EXPECT_EQ(view.msg_len(), 34u);
    // The CRC covers the first 30 bytes, 4 fewer than the length byte says.
    EXPECT_EQ(view.crc(), bitwiseCrc(frame.data(), 30));
    const diag_msg_t empty(nullptr);
    // A view of no unit answers 0 for its fields. This differs from calc_crc() over no bytes,
    // which gives 0xFFFF.
    EXPECT_EQ(empty.msg_id(), 0u);
    EXPECT_EQ(empty.crc(), 0u);
}

// What the caller's loop collects: every sentence and frame as bytes, and all
// RTCM bytes in one row (a split may cut a run in two).
struct collected_t {
    std::vector<bytes_t> sentences;
    std::vector<bytes_t> frames;
    bytes_t rtcm;
    // Counts bytes, not calls, so the sum can be compared between splits that cut the garbage into
    // different pieces.
    size_t skipped = 0;
    // What the decoder was still waiting on when the stream ended.
    bytes_t left;
};

// Delivers the stream in two parts, as a receiver might, and takes out all it can after each.
// split may run from 0 to the stream's size; at either end one of the parts is empty.
collected_t feed(const bytes_t &stream, size_t split)
{
    collected_t out;
    bytes_t buffer;
    const auto drain = [&] {
        for (;;) {
            msg_t unit;
            const unsigned n = unit.decode(buffer.data(), unsigned(buffer.size()));
            // Either the buffer is empty or its front is an unfinished unit. The bytes stay there,
            // and the next part is appended behind them.
            if (n == 0)
                return;
            if (unit.valid()) {
                // The bytes must be copied before the erase below, which shifts the buffer that
                // the unit points into.
                const bytes_t bytes(unit.data(), unit.data() + unit.size());
                if (unit.msg_type() == NMEA_MSG)
                    out.sentences.push_back(bytes);
                else if (unit.msg_type() == DIAG_MSG)
                    out.frames.push_back(bytes);
                else
                    out.rtcm.insert(out.rtcm.end(), bytes.begin(), bytes.end());
            } else {
                out.skipped += n;
            }
            buffer.erase(buffer.begin(), buffer.begin() + n);
        }
    };
    buffer.assign(stream.begin(), stream.begin() + split);
    drain();
    buffer.insert(buffer.end(), stream.begin() + split, stream.end());
    drain();
    out.left = buffer;
    return out;
}

TEST(StarfireStream, SameUnitsWhereverTheStreamIsSplit)
{
    const bytes_t s1 =
        bytesOf(quelt_test::withChecksum("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,,,,"));
    const bytes_t s2 = bytesOf("$PNCTR,NMEA,GGA,ZDA\r\n");
    const bytes_t s3 = bytesOf(quelt_test::withChecksum("$PNCTR,WAAS,ON,122,135"));
    const bytes_t f1 = goodFrame();
    const bytes_t f2 = diagFrame_t(0x02, 103).u16(6, 2000).f64(24, 45.0).bytes();
    bytes_t badFrame = diagFrame_t(0x01, 82).u32(8, 70000).bytes();
    // The flipped bit breaks the CRC, so this frame must not appear among the collected frames.
    badFrame[20] ^= 0x40;
    const bytes_t rtcm1 = {0x66, 0x40, 0x7F, 0x55};
    const bytes_t rtcm2 = {0x41, 0x42};
    const bytes_t garbage = {0x85, 0x13, 0x00, 0xFE, 0x0A};
    // The 300 noise bytes hold no LF and exceed the sentence limit, so "$G" is given up before the
    // LF of a later unit can complete it.
    bytes_t noise = bytesOf("$G");
    for (int i = 0; i < 300; ++i)
        noise.push_back(static_cast<unsigned char>(0x80 + (i * 11) % 0x7F));
    const bytes_t badSentence = bytesOf("$PNCTR,RTG,ON*00\r\n");

    // Refused pieces stand right before good ones, badFrame before s2 and noise before f2, so the
    // decoder has to find the next start without losing a byte of it.
    const bytes_t stream =
        s1 + rtcm1 + f1 + garbage + badFrame + s2 + noise + f2 + badSentence + rtcm2 + garbage + s3 + f1;
    const collected_t whole = feed(stream, stream.size());
    ASSERT_EQ(whole.sentences, (std::vector<bytes_t>{s1, s2, s3}));
    ASSERT_EQ(whole.frames, (std::vector<bytes_t>{f1, f2, f1}));
    EXPECT_TRUE(whole.left.empty());
    // The exact RTCM bytes are not spelled out, because refused units add some: once the "$" of
    // badSentence is skipped, "PNCTR" reads as a run. The loop below compares them between splits
    // instead.
    EXPECT_FALSE(whole.rtcm.empty());

    // A split inside a unit must make the decoder wait. If it skipped the "$" too early, the unit
    // would be lost and its bytes would turn up in rtcm or skipped.
    for (size_t split = 0; split <= stream.size(); ++split) {
        const collected_t part = feed(stream, split);
        ASSERT_EQ(part.sentences, whole.sentences) << "split at " << split;
        ASSERT_EQ(part.frames, whole.frames) << "split at " << split;
        ASSERT_EQ(part.rtcm, whole.rtcm) << "split at " << split;
        ASSERT_EQ(part.skipped, whole.skipped) << "split at " << split;
        ASSERT_TRUE(part.left.empty()) << "split at " << split;
    }
}

// The checksum verdict on a recorded line, worked out here.
bool checksumRight(const std::string &line)
{
    const size_t n = line.size();
    // A line without "*" in the third place from its end counts as having no checksum, which is
    // accepted. Testing n first keeps n - 3 from wrapping below zero.
    if (n < 3 || line[n - 3] != '*')
        return true;
    const auto hex = [](char c) {
        // The cast is needed because isxdigit() is undefined for negative char values. Both letter
        // cases are accepted, and anything else gives -1.
        return std::isxdigit(static_cast<unsigned char>(c)) ? std::stoi(std::string(1, c), nullptr, 16) : -1;
    };
    const int high = hex(line[n - 2]);
    const int low = hex(line[n - 1]);
    unsigned char sum = 0;
    // The sum leaves out "$" and stops before "*". For "$G*47", n is 5 and only i = 1 is taken:
    // the sum is 0x47, equal to 4 * 16 + 7.
    for (size_t i = 1; i + 3 < n; ++i)
        sum ^= static_cast<unsigned char>(line[i]);
    // Without the tests for -1, "*1G" would give 16 - 1 = 15 and match a sum of 0x0F.
    return high >= 0 && low >= 0 && sum == high * 16 + low;
}

TEST(StarfireStream, RealNmeaLogs)
{
    QUELT_REQUIRE_SHARED_FILES(logs, "nmea", "*.log");
    size_t total = 0;
    for (const QString &log : logs) {
        SCOPED_TRACE(log.toStdString());
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The logs were stored with LF line ends; the receivers send CR LF, so
        // every line gets its CR back (a CR already there is kept once).
        bytes_t stream;
        std::vector<std::string> expected;
        for (QByteArray line : file.readAll().split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            const std::string text(line.constData(), size_t(line.size()));
            // These conditions repeat the decoder's own rules for a sentence. The 2 added to the
            // size stands for CR and LF, so a line may have at most 254 characters.
            if (text.size() >= 2 && text[0] == '$' && (text[1] == 'G' || text[1] == 'P') &&
                text.size() + 2 <= msg_t::MAX_MSG_SIZE && checksumRight(text))
                expected.push_back(text + "\r\n");
            // Lines that are not expected go into the stream too, so the decoder has to get past
            // them.
            stream.insert(stream.end(), text.begin(), text.end());
            stream.push_back('\r');
            stream.push_back('\n');
        }
        const collected_t got = feed(stream, stream.size());
        std::vector<std::string> sentences;
        for (const bytes_t &s : got.sentences)
            sentences.emplace_back(s.begin(), s.end());
        EXPECT_TRUE(got.frames.empty());
        // Every right line comes back, in order; a few more come from a "$G"
        // or "$P" inside a comment line or a damaged line.
        size_t next = 0;
        // next moves on only at a match, so extra sentences in between are passed over. It reaches
        // the end only if all expected lines came back in their order.
        for (const std::string &s : sentences)
            if (next < expected.size() && s == expected[next])
                ++next;
        EXPECT_EQ(next, expected.size())
            << "first line missing: " << (next < expected.size() ? expected[next] : std::string());
        // If fewer sentences than expected came back, the unsigned difference wraps to a huge
        // number and this check fails as well.
        EXPECT_LE(sentences.size() - expected.size(), 3u);
        total += expected.size();
    }
    // Without this floor, logs holding hardly any usable lines would pass the test unnoticed.
    EXPECT_GT(total, 1000u);
}

} // namespace
