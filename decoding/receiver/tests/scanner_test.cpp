/*
 * Checks that the scanner finds the same items in a byte stream however the stream is cut into
 * buffers. scanInPieces drives one scanner through setData and findNextMessage and records a
 * step_t per step; itemsOf then drops the skipped bytes. mixedRecording supplies the shared stream
 * of good and damaged input. Other tests call the scanner directly to pin down step sizes,
 * accessors and the modes that outlive a buffer. messageData() points into the caller's bytes, so
 * a buffer must stay unchanged from setData until its last step has been read.
 */
#include "decoding/framework/nmeaformat.h"
#include "decoding/receiver/msg_ant_list.h"
#include "decoding/receiver/msgscanner.h"
#include "decoding/receiver/tests/testutil.h"
#include "decoding/receiver/testsupport/payloads.h"
#include "decoding/receiver/testsupport/recordingwriter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace yorra;
using namespace yorra_test;

namespace {

// One scan step: its kind, where it starts in the whole stream, its size and
// what it found (message name, sentence address, NTRIP record type, antenna name).
struct step_t
{
    msgType_t type;
    // Counted from the start of the stream, not of the current buffer, so that runs with different
    // cuts can be compared.
    std::size_t offset;
    unsigned size;
    std::string what;

    bool operator==(const step_t &other) const
    {
        return type == other.type && offset == other.offset && size == other.size && what == other.what;
    }
};

// GoogleTest finds this operator by argument-dependent lookup and uses it to print steps when a
// comparison fails, so it has to stay in the namespace of step_t.
std::ostream &operator<<(std::ostream &os, const step_t &s)
{
    return os << "{" << s.type << " @" << s.offset << " +" << s.size << " " << s.what << "}";
}

// Must run before the next findNextMessage, because the accessors describe the last step alone.
// The type picks the accessor: yorraMessage() is null after an NMEA sentence and nmeaFormat() is
// null after a Yorra message, so reading the wrong one would dereference null.
std::string describe(const msgScanner_t &scanner)
{
    switch (scanner.messageType()) {
    case msgTypeYorra: {
        const std::string *name = msg_t::id_to_name(scanner.yorraMessage()->msg_id());
        return name ? *name : "?";
    }
    case msgTypeNmea:
        return scanner.nmeaFormat()->field(0)->toString();
    case msgTypeNtrip:
        return "ntrip " + std::to_string(scanner.ntripRecordType());
    case msgTypeAntennaList:
        return scanner.lastAntName();
    default:
        return "";
    }
}

// Largest binary length these scans accept. The MEAS1B frame in mixedRecording, with its 3000
// payload bytes, lies above it and must be rejected.
const unsigned MAX_BINARY = 2048;

// Feeds the stream to one scanner in pieces that end at the given offsets,
// the way the data thread does: each piece is appended to the bytes the
// scanner left unconsumed, and scanning stops at the first wait.
std::vector<step_t> scanInPieces(const std::string &stream, const std::vector<std::size_t> &cuts,
                                 msg_client_t *client = nullptr)
{
    msgScanner_t scanner;
    scanner.setMaxBinaryLen(MAX_BINARY);
    scanner.setMessageClient(client);
    std::vector<step_t> steps;
    std::string pending;
    std::size_t pendingOffset = 0;
    std::size_t read = 0;
    std::vector<std::size_t> ends = cuts;
    ends.push_back(stream.size());
    for (std::size_t end : ends) {
        // A cut that lies before the bytes already read is dropped, so cuts should be ascending. A
        // cut equal to the read position, such as 0 at the start, adds an empty piece.
        if (end < read)
            continue;
        pending += stream.substr(read, end - read);
        read = end;
        // Appending may move the string's storage, so the scanner needs the address again for each
        // piece. The loop below relies on dataUsedSize() counting from the start of this buffer.
        scanner.setData(pending.data(), static_cast<unsigned>(pending.size()));
        while (scanner.dataUsedSize() < pending.size()) {
            scanner.findNextMessage();
            // Size 0 means that the scanner waits for more bytes. A waiting step consumes nothing,
            // so without this exit the loop would not end.
            if (scanner.messageSize() == 0)
                break;
            // pendingOffset is the stream position of the first byte in pending. If 100 bytes were
            // dropped earlier and a message starts 20 bytes into the buffer, its offset is 120.
            const std::size_t offset =
                pendingOffset + static_cast<std::size_t>(scanner.messageData() - bytesOf(pending));
            steps.push_back({scanner.messageType(), offset, scanner.messageSize(), describe(scanner)});
        }
        // The unconsumed tail stays in front of the next piece. Text and offset must move by the
        // same amount, and before the next setData, or later offsets would be wrong.
        pending.erase(0, scanner.dataUsedSize());
        pendingOffset += scanner.dataUsedSize();
    }
    return steps;
}

std::vector<step_t> scanWhole(const std::string &stream, msg_client_t *client = nullptr)
{
    return scanInPieces(stream, {}, client);
}

// The items found (steps of a type other than 0), as kind and description.
std::vector<std::string> itemsOf(const std::vector<step_t> &steps)
{
    // The type number comes first: 1 is a Yorra message, 2 an NMEA sentence, 3 an NTRIP line and 4
    // an antenna name, as in "2 $GPGGA". Sizes and offsets are left out.
    std::vector<std::string> items;
    for (const step_t &s : steps)
        if (s.type != msgTypeNone)
            items.push_back(std::to_string(s.type) + " " + s.what);
    return items;
}

// Bytes that hold no LF, "[" or "$".
std::string plainGarbage(std::size_t size, unsigned seed)
{
    // The standard fixes the sequence of mt19937 for a given seed, so the same size and seed give
    // the same bytes on each run and a failure can be repeated.
    std::mt19937 random(seed);
    std::string bytes;
    while (bytes.size() < size) {
        const char c = static_cast<char>(random() & 0xFF);
        if (c != '\n' && c != '[' && c != '$')
            bytes.push_back(c);
    }
    return bytes;
}

std::string antennaName(const std::string &name)
{
    // Pads the name with blanks to the fixed length. A longer name would wrap the unsigned
    // subtraction to a huge count, and the string constructor would throw.
    return name + std::string(msg_ant_list_t::antennaNameLength - name.size(), ' ');
}

std::string pvtFrame(std::uint32_t towMs)
{
    pvt1bPayload_t pvt;
    pvt.status = 0x0D;
    pvt.latitude = pvt1bPayload_t::angleCount(-41.2865);
    pvt.longitude = pvt1bPayload_t::angleCount(174.7762);
    pvt.constelMask = 0x03;
    pvt.satUse = {{0x0000F00F, 0x0000F00F}, {0x00000007, 0x00000003}};
    pvt.addNavStatus = 0x01;
    return binaryFrame("PVT1B", binaryHeader_t{2300, towMs, 1, 0}, pvt.encode());
}

// A recording that holds every kind of item and every kind of damage.
std::string mixedRecording()
{
    // The order matters: antenna names are recognised because an ANTLIST frame stands before them.
    // Adding or moving an item also changes the list that findsEveryItemInOrder expects.
    recordingWriter_t w;
    w.raw(plainGarbage(40, 1))
        .binaryFrame("PVT1B", binaryHeader_t{2300, 1000, 1, 0}, pvt1bPayload_t{}.encode())
        .nmea("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
        .textFrame("A2DA", "1000.5,1,2,3,4,5,6,7,0.8,0.9,1.0,1.1,0.5,1.5,3.3,1.2,0.1,0.2,0.3,0.4,EXT")
        .textFrame("OK", "", false)
        .raw(pvtFrame(2000));
    // A binary frame whose CRC is wrong: skipped to the next "[" inside it.
    std::string bad = pvtFrame(3000);
    // Changes one byte near the end of the frame. A '0' becomes '1' and anything else becomes '0',
    // so the byte differs from the original whatever the CRC is.
    bad[bad.size() - 4] = bad[bad.size() - 4] == '0' ? '1' : '0';
    w.raw(bad)
        .nmea("GPZDA,201530.00,04,07,2002,00,00")
        // A sentence with a wrong checksum is skipped whole.
        .raw("$GPGGA,1*00\r\n")
        .line("Server: NTRIP Caster 2.0")
        .line("Content-Type: gnss/sourcetable")
        .line("STR;RTCM3;Example;RTCM 3.2;1004(1);2;GPS;NET1;DEU;50.10;8.70;1;1;gen;none;B;N;9600;misc")
        .line("CAS;caster.example.net;2101;Example;Op;0;DEU;50.1;8.7;;")
        .line("NET;NET1;Op;B;N;;;;")
        .line("ENDSOURCETABLE")
        .textFrame("ANTLIST", "Antenna names:")
        .line(antennaName("ANT-ONE"))
        .line(antennaName("ANT-TWO"))
        .line(msg_ant_list_t::msg_lastResponse)
        .line("an unrecognised line of text")
        .textFrame("ANTLIST", "Antenna names:")
        .line(antennaName("ANT-THREE"))
        .raw("X\n") // a one-character line ends the list
        .textFrame("PING", "1,2")
        // More than MAX_LINE_LEN bytes without LF, "[" or "$".
        .raw(plainGarbage(1300, 2))
        .raw("\r\n")
        // A text frame whose CR was lost: more bytes than any text frame may hold.
        .raw("[OK]")
        .raw(std::string(5000, 'z'))
        .raw("\r\n")
        // A binary frame larger than the limit.
        .binaryFrame("MEAS1B", binaryHeader_t{}, std::string(3000, 'm'))
        .raw(std::string(3, '\0'))
        .binaryFrame("CHNLSTATUS1B", binaryHeader_t{2300, 4000, 1, 0}, chnlStatus1bPayload_t{}.encode())
        .textFrame("A2DA", "1001.5,1,2", true)
        .nmea("GPGGA,123520,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    return w.bytes();
}

TEST(scannerMixedRecording, findsEveryItemInOrder)
{
    recordingClient_t client;
    const std::vector<std::string> items = itemsOf(scanWhole(mixedRecording(), &client));
    // An antenna line gives two items: the name, then its line end as NTRIP record type 6. The
    // damaged PVT1B, the sentence with the wrong checksum, the "[OK]" without CR and the oversized
    // MEAS1B have no entry.
    const std::vector<std::string> expected = {
        "1 PVT1B",
        "2 $GPGGA",
        "1 A2DA",
        "1 OK",
        "1 PVT1B",
        "2 $GPZDA",
        "3 ntrip 1",
        "3 ntrip 6",
        "3 ntrip 2",
        "3 ntrip 3",
        "3 ntrip 4",
        "3 ntrip 5",
        "1 ANTLIST",
        "4 " + antennaName("ANT-ONE"),
        "3 ntrip 6",
        "4 " + antennaName("ANT-TWO"),
        "3 ntrip 6",
        "4 " + msg_ant_list_t::msg_lastResponse,
        "3 ntrip 6",
        "1 ANTLIST",
        "4 " + antennaName("ANT-THREE"),
        "3 ntrip 6",
        "1 PING",
        "1 CHNLSTATUS1B",
        "1 A2DA",
        "2 $GPGGA",
    };
    EXPECT_EQ(items, expected);
    const std::vector<std::string> expectedErrors = {"crc_error PVT1B", "bin_length_too_long MEAS1B 3009"};
    // Stops the test on a wrong count, since the lines below index both events.
    ASSERT_EQ(client.events.size(), 2u);
    // With position 0, rfind can match at the start alone, so this is a prefix test that leaves
    // open what follows the message name.
    EXPECT_EQ(client.events[0].rfind(expectedErrors[0], 0), 0u) << client.events[0];
    // This event must match in full. The reported length, 3009, is 9 more than the 3000 payload
    // bytes.
    EXPECT_EQ(client.events[1], expectedErrors[1]);
}

TEST(scannerMixedRecording, resultDoesNotDependOnWhereTheStreamIsCut)
{
    const std::string stream = mixedRecording();
    recordingClient_t wholeClient;
    const std::vector<step_t> whole = scanWhole(stream, &wholeClient);
    // Both ends are included: cut 0 puts an empty piece first, and a cut at the stream's size puts
    // one last. Comparing whole steps means that skipped bytes must fall into the same steps too,
    // and comparing events shows that a wait does not report damage twice.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        recordingClient_t client;
        const std::vector<step_t> steps = scanInPieces(stream, {cut}, &client);
        ASSERT_EQ(steps, whole) << "cut at " << cut;
        ASSERT_EQ(client.events, wholeClient.events) << "cut at " << cut;
    }
}

TEST(scannerMixedRecording, resultDoesNotDependOnPieceSizes)
{
    const std::string stream = mixedRecording();
    const std::vector<step_t> whole = scanWhole(stream);
    std::vector<std::size_t> everyByte;
    for (std::size_t i = 1; i < stream.size(); ++i)
        everyByte.push_back(i);
    EXPECT_EQ(scanInPieces(stream, everyByte), whole);

    std::mt19937 random(7);
    // Strides run from 1 to 700 bytes, so a cut may fall inside an item or a piece may hold
    // several. The added 1 keeps the inner loop moving when the remainder is 0.
    for (int round = 0; round < 50; ++round) {
        std::vector<std::size_t> cuts;
        for (std::size_t at = 0; at < stream.size(); at += 1 + random() % 700)
            cuts.push_back(at);
        ASSERT_EQ(scanInPieces(stream, cuts), whole) << "round " << round;
    }
}

TEST(scannerMixedRecording, damagedTextFrameDoesNotStallTheDataThread)
{
    // A known name whose CR was lost, followed by 10 KB without CR. Read in
    // pieces of at most 10240 bytes behind the kept tail, the scanner must
    // consume something from every full buffer and find what follows.
    std::string damage = "[OK]";
    // The damage has to be longer than the buffer, so that at some point a full buffer can hold
    // nothing but text without a CR.
    while (damage.size() < 10240 + 100)
        damage += "no carriage return on this line\n";
    const std::string stream = mixedRecording() + damage + mixedRecording();

    msgScanner_t scanner;
    scanner.setMaxBinaryLen(MAX_BINARY);
    const std::size_t bufferSize = 10240;
    std::vector<step_t> steps;
    std::string buffer;
    std::size_t read = 0;
    while (read < stream.size()) {
        // Fills just the room behind the kept tail: a tail of 500 bytes leaves 9740. If the buffer
        // stayed full, take would be 0 and the outer loop would not end, which the ASSERT_LT below
        // turns into a failure.
        const std::size_t take = std::min(bufferSize - buffer.size(), stream.size() - read);
        buffer += stream.substr(read, take);
        read += take;
        scanner.setData(buffer.data(), static_cast<unsigned>(buffer.size()));
        while (scanner.dataUsedSize() < buffer.size()) {
            scanner.findNextMessage();
            if (scanner.messageSize() == 0)
                break;
            // The offset is not tracked here, because itemsOf ignores it.
            steps.push_back({scanner.messageType(), 0, scanner.messageSize(), describe(scanner)});
        }
        buffer.erase(0, scanner.dataUsedSize());
        ASSERT_LT(buffer.size(), bufferSize) << "nothing consumed from a full buffer at " << read;
    }

    std::vector<std::string> expected = itemsOf(scanWhole(mixedRecording()));
    // The copy is needed: inserting a vector's own range into itself is undefined, as the
    // insertion may move the elements being read.
    const std::vector<std::string> once = expected;
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(itemsOf(steps), expected);
}

TEST(scannerSteps, garbageIsSkippedUpToTheNextItem)
{
    const std::string garbage = plainGarbage(100, 3);
    const std::string frame = textFrame("OK", "1");
    const std::string sentence = nmeaSentence("GPZDA,201530.00,04,07,2002,00,00");
    // The garbage holds no LF, "[" or "$", so one step must cover exactly its 100 bytes and the
    // next must start on the item.
    EXPECT_EQ(scanWhole(garbage + frame),
              (std::vector<step_t>{{msgTypeNone, 0, 100, ""}, {msgTypeYorra, 100, unsigned(frame.size()), "OK"}}));
    EXPECT_EQ(scanWhole(garbage + sentence),
              (std::vector<step_t>{{msgTypeNone, 0, 100, ""},
                                   {msgTypeNmea, 100, unsigned(sentence.size()), "$GPZDA"}}));
    // An unrecognised line ending in LF is skipped whole.
    EXPECT_EQ(scanWhole("some text\r\n" + frame),
              (std::vector<step_t>{{msgTypeNone, 0, 11, ""}, {msgTypeYorra, 11, unsigned(frame.size()), "OK"}}));
}

// An expected size of 0 stands for a wait. With 512 bytes and no line end the scanner still waits,
// with or without a leading "$"; with 513 it skips all of them in one step. Given 2000 bytes it
// skips the same 513, which keeps the steps equal for short and long buffers.
TEST(scannerSteps, waitsForLinesOfAtMost512Bytes)
{
    struct
    {
        std::string data;
        unsigned size;
    } cases[] = {
        {"$" + plainGarbage(511, 4), 0},
        {"$" + plainGarbage(512, 4), 513},
        {plainGarbage(512, 5), 0},
        {plainGarbage(513, 5), 513},
        // Beyond the line bound the skip does not depend on what else is at hand.
        {plainGarbage(2000, 6), 513},
        {"$GPGGA,1,2", 0},
    };
    for (const auto &c : cases) {
        msgScanner_t scanner;
        scanner.setData(c.data.data(), static_cast<unsigned>(c.data.size()));
        scanner.findNextMessage();
        EXPECT_EQ(scanner.messageType(), msgTypeNone) << c.data.size();
        EXPECT_EQ(scanner.messageSize(), c.size) << c.data.size();
        EXPECT_EQ(scanner.dataUsedSize(), c.size);
    }
}

TEST(scannerSteps, emptyBufferWaits)
{
    // Calls findNextMessage directly, because the loop in scanInPieces does not run on an empty
    // buffer. A null pointer with size 0 must be accepted as well.
    msgScanner_t scanner;
    scanner.setData(static_cast<const char *>(nullptr), 0);
    scanner.findNextMessage();
    EXPECT_EQ(scanner.messageType(), msgTypeNone);
    EXPECT_EQ(scanner.messageSize(), 0u);
    EXPECT_EQ(scanner.dataUsedSize(), 0u);
    const std::string empty;
    scanner.setData(empty.data(), 0);
    scanner.findNextMessage();
    EXPECT_EQ(scanner.messageSize(), 0u);
}

TEST(scannerSteps, accessorsFollowTheLastStep)
{
    const std::string frame = textFrame("OK", "");
    const std::string sentence = nmeaSentence("GPZDA,201530.00,04,07,2002,00,00");
    // Holds four items, one for each step below. They share one scanner, so the checks also show
    // that a step clears what the step before it had set.
    const std::string stream = frame + sentence + "STR;A;B\r\n" + "junk\r\n";
    msgScanner_t scanner;
    scanner.setData(stream.data(), static_cast<unsigned>(stream.size()));

    scanner.findNextMessage();
    ASSERT_EQ(scanner.messageType(), msgTypeYorra);
    ASSERT_NE(scanner.yorraMessage(), nullptr);
    EXPECT_EQ(scanner.yorraMessage()->msg_id(), MSG_ID_OK);
    EXPECT_EQ(scanner.messageData(), bytesOf(stream));
    EXPECT_EQ(scanner.nmeaFormat(), nullptr);
    EXPECT_EQ(scanner.ntripRecordType(), quelt::ntripRecordNone);

    scanner.findNextMessage();
    ASSERT_EQ(scanner.messageType(), msgTypeNmea);
    EXPECT_EQ(scanner.yorraMessage(), nullptr);
    ASSERT_NE(scanner.nmeaFormat(), nullptr);
    EXPECT_EQ(scanner.nmeaFormat()->type(), quelt::ZDA);
    EXPECT_EQ(scanner.dataUsedSize(), frame.size() + sentence.size());

    scanner.findNextMessage();
    EXPECT_EQ(scanner.messageType(), msgTypeNtrip);
    EXPECT_EQ(scanner.ntripRecordType(), quelt::ntripRecordStream);
    EXPECT_TRUE(scanner.insideNtripTable());

    // The line is skipped although the table is still open. Four letters plus CR LF give the 6
    // bytes, and the used size then reaches the end of the stream.
    scanner.findNextMessage();
    EXPECT_EQ(scanner.messageType(), msgTypeNone);
    EXPECT_EQ(scanner.messageSize(), 6u);
    EXPECT_EQ(scanner.ntripRecordType(), quelt::ntripRecordNone);
    EXPECT_EQ(scanner.dataUsedSize(), stream.size());
}

TEST(scannerModes, surviveNewBuffersUntilReset)
{
    msgScanner_t scanner;
    const std::string table = "STR;A;B\r\n";
    scanner.setData(table.data(), static_cast<unsigned>(table.size()));
    scanner.findNextMessage();
    EXPECT_TRUE(scanner.insideNtripTable());

    const std::string list = textFrame("ANTLIST", "");
    // The ANTLIST frame is recognised inside the open table and does not close it, so both modes
    // are now active together.
    scanner.setData(list.data(), static_cast<unsigned>(list.size()));
    scanner.findNextMessage();
    EXPECT_EQ(scanner.messageType(), msgTypeYorra);
    EXPECT_TRUE(scanner.insideNtripTable());

    const std::string name = antennaName("NEXT BUFFER") + "\r\n";
    scanner.setData(name.data(), static_cast<unsigned>(name.size()));
    scanner.findNextMessage();
    EXPECT_EQ(scanner.messageType(), msgTypeAntennaList);
    EXPECT_EQ(scanner.lastAntName(), antennaName("NEXT BUFFER"));

    scanner.resetState();
    EXPECT_FALSE(scanner.insideNtripTable());
    // The same bytes gave an antenna name before the reset. Without the list mode they are an
    // unrecognised line, skipped whole with its CR LF.
    scanner.setData(name.data(), static_cast<unsigned>(name.size()));
    scanner.findNextMessage();
    EXPECT_EQ(scanner.messageType(), msgTypeNone);
    EXPECT_EQ(scanner.messageSize(), name.size());

    const std::string end = "ENDSOURCETABLE\r\n";
    // Opens the table again, since resetState closed it. Otherwise the final check would hold even
    // if ENDSOURCETABLE had no effect.
    scanner.setData(table.data(), static_cast<unsigned>(table.size()));
    scanner.findNextMessage();
    scanner.setData(end.data(), static_cast<unsigned>(end.size()));
    scanner.findNextMessage();
    EXPECT_EQ(scanner.ntripRecordType(), quelt::ntripRecordEndOfTable);
    EXPECT_FALSE(scanner.insideNtripTable());
}

// Each case puts something behind an ANTLIST frame that ends the list. "LATE" has the full name
// length, so it would come out as an item of type 4 if the list were still open. The last response
// is itself reported like a name before it closes the list.
TEST(scannerAntennaList, linesOfOtherLengthsEndTheList)
{
    const std::string list = textFrame("ANTLIST", "");
    struct
    {
        const char *what;
        std::string after;
        std::vector<std::string> items;
    } cases[] = {
        {"shorter line", "SHORT NAME\r\n" + textFrame("OK", ""), {"1 ANTLIST", "3 ntrip 6", "1 OK"}},
        {"one character", "X\n" + textFrame("OK", ""), {"1 ANTLIST", "1 OK"}},
        {"bare LF", "\n" + antennaName("LATE") + "\r\n", {"1 ANTLIST"}},
        {"line without LF", std::string(30, 'a') + textFrame("OK", ""), {"1 ANTLIST", "1 OK"}},
        {"last response", msg_ant_list_t::msg_lastResponse + "\r\n" + antennaName("LATE") + "\r\n",
         {"1 ANTLIST", "4 " + msg_ant_list_t::msg_lastResponse, "3 ntrip 6"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(itemsOf(scanWhole(list + c.after)), c.items) << c.what;
}

TEST(scannerAntennaList, nameSplitBetweenItsCrAndLfStaysInTheList)
{
    const std::string stream = textFrame("ANTLIST", "") + antennaName("FIRST") + "\r\n" +
                               antennaName("SECOND") + "\r\n";
    // The search starts behind the ANTLIST frame, which has a CR of its own.
    const std::size_t crOfFirst = stream.find('\r', textFrame("ANTLIST", "").size());
    const std::vector<step_t> whole = scanWhole(stream);
    // The first piece ends between CR and LF. If the scanner consumed the CR alone, the next piece
    // would start with a bare LF, which ends the list, and SECOND would be lost. It has to wait
    // for both bytes.
    EXPECT_EQ(scanInPieces(stream, {crOfFirst + 1}), whole);
    EXPECT_EQ(itemsOf(whole), (std::vector<std::string>{"1 ANTLIST", "4 " + antennaName("FIRST"), "3 ntrip 6",
                                                        "4 " + antennaName("SECOND"), "3 ntrip 6"}));
}

TEST(scannerClient, hearsOfEachDamagedFrameOnce)
{
    // The frame is rejected when its length is read, long before an LF
    // arrives; waiting steps must not report it again.
    const std::string stream = blockFrame("PVT1B", std::string("\x05\x00", 2) + std::string(40, 'q')) +
                               textFrame("OK", "");
    recordingClient_t client;
    std::vector<std::size_t> everyByte;
    for (std::size_t i = 1; i < stream.size(); ++i)
        everyByte.push_back(i);
    scanInPieces(stream, everyByte, &client);
    // The length bytes 05 00 are read low byte first, giving the 5 in the event. One event in
    // total is expected although the stream arrives byte by byte, and the intact OK frame behind
    // the damage adds none.
    EXPECT_EQ(client.events, (std::vector<std::string>{"bin_length_too_short PVT1B 5"}));
}

} // namespace
