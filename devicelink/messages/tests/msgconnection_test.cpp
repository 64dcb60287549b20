/*
 * Tests how connections turn a byte stream into messages, report errors and retry, using TCP
 * against a fake controller, local sockets against a local server, and a memory connection that
 * fixes how the input is cut up. A recorder is attached before any traffic and copies what each
 * signal carries, and the tests then compare its lists. Socket events need a running event loop,
 * so those tests wait on a condition, with a time limit, before they check results. Bytes received
 * but not yet used stay in the connection's buffer, and fill() shows how many.
 */
#include "devicelink/messages/cmdmsgs.h"
#include "devicelink/messages/fbmsgs.h"
#include "devicelink/messages/socketmsgconnection.h"
#include "devicelink/testsupport/fakecontroller.h"
#include "devicelink/testsupport/memorymsgconnection.h"
#include "devicelink/testsupport/msgframes.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUuid>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace quelt_common_qt;
using quelt_msg_test::frameOf;
using quelt_test::fakeController_t;
using quelt_test::memoryMsgConnection_t;

namespace
{

// What a connection delivered, read during the emission as a client must.
struct delivered_t {
    unsigned category;
    unsigned type;
    unsigned portId;
    // Counts the whole frame, envelope included, not just the contents.
    unsigned size;
};

struct recorder_t {
    QList<delivered_t> frames;
    QStringList decodeErrors;
    QStringList connectionErrors;
    int connectedCount = 0;

    // Call it once for a connection and before connecting or feeding it: signals sent earlier are
    // lost, and a second call would record each one twice.
    void attach(msgConnection_t &c)
    {
        // The direct connection runs the lambda inside the emission, while the decoder still
        // stands on this frame. The values are copied out, and the pointer is not kept.
        QObject::connect(
            &c, &msgConnection_t::messageReady, &c,
            [this](msgDecoder_t *dec) {
                frames.append({dec->category(), dec->type(), dec->portId(), dec->size()});
            },
            Qt::DirectConnection);
        QObject::connect(&c, &msgConnection_t::decodeError, &c,
                         [this](msgDecoder_t *, const QString &text) { decodeErrors.append(text); });
        QObject::connect(&c, &msgConnection_t::connectionError, &c,
                         [this](const QString &text) { connectionErrors.append(text); });
        QObject::connect(&c, &msgConnection_t::connected, &c, [this] { ++connectedCount; });
    }
};

// A frame of an unknown type whose contents is an index, so that order shows.
QByteArray indexedFrame(unsigned index, int padding = 0)
{
    // The frame is 14 bytes plus the padding: 10 for envelope and header and 4 for the index.
    QByteArray contents(4 + padding, '\0');
    qToLittleEndian<quint32>(index, contents.data());
    return frameOf(2, 200, 7, contents);
}

// A free port with nothing listening.
quint16 closedPort()
{
    QTcpServer server;
    // Port 0 lets the system choose a free port.
    server.listen(QHostAddress(QHostAddress::LocalHost), 0);
    // The number must be read before close, since a server that is not listening reports port 0.
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// A TCP connection to the fake controller, connected.
class TcpConnection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Attached first, so that the connected signal is counted.
        rec.attach(conn);
        conn.setPort(fake.port());
        conn.connect();
        ASSERT_TRUE(fake.waitForConnection());
        // The fake seeing the connection does not mean that the client has handled its own
        // connected signal, so both sides are awaited before a test sends anything.
        ASSERT_TRUE(QTest::qWaitFor([&] { return rec.connectedCount == 1; }, 10000));
    }

    // Runs the event loop until at least n frames have come, or gives false after ten seconds.
    // More than n also passes, so tests that care compare the exact count afterwards.
    bool waitForFrames(int n)
    {
        return QTest::qWaitFor([&] { return rec.frames.size() >= n; }, 10000);
    }

    fakeController_t fake;
    tcpSocketMsgConnection_t conn;
    recorder_t rec;
};

TEST_F(TcpConnection, TwoFramesInOneReadArriveInOrder)
{
    fake.sendRaw(indexedFrame(1) + indexedFrame(2));
    ASSERT_TRUE(waitForFrames(2));
    EXPECT_EQ(rec.frames.size(), 2);
    EXPECT_EQ(rec.frames[0].type, 200u);
    EXPECT_EQ(rec.frames[0].portId, 7u);
    EXPECT_EQ(conn.fill(), 0u);
    EXPECT_TRUE(rec.decodeErrors.isEmpty());
}

TEST_F(TcpConnection, FrameSplitOverTwoReadsIsDeliveredOnceAfterTheSecond)
{
    const QByteArray frame = indexedFrame(1, 20);
    fake.sendRaw(frame.left(10));
    // Waiting until the first 10 bytes are in the buffer forces two reads. Sent back to back, both
    // parts could arrive in one read and the test would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return conn.fill() == 10u; }, 10000));
    EXPECT_TRUE(rec.frames.isEmpty());
    fake.sendRaw(frame.mid(10));
    ASSERT_TRUE(waitForFrames(1));
    EXPECT_EQ(rec.frames.size(), 1);
    EXPECT_EQ(rec.frames[0].size, unsigned(frame.size()));
    EXPECT_EQ(conn.fill(), 0u);
}

TEST_F(TcpConnection, GarbageBeforeAFrameIsReportedOnceAndTheFrameStillArrives)
{
    fake.sendRaw(QByteArray("garbage") + indexedFrame(5));
    ASSERT_TRUE(waitForFrames(1));
    EXPECT_EQ(rec.decodeErrors, QStringList{"failed to decode message envelope"});
}

TEST_F(TcpConnection, FrameLargerThanFourKilobytesArrives)
{
    // 14 bytes are envelope, header and index, so this padding gives exactly 10000.
    const QByteArray frame = indexedFrame(9, 10000 - 14);
    ASSERT_EQ(frame.size(), 10000);
    fake.sendRaw(frame);
    ASSERT_TRUE(waitForFrames(1));
    EXPECT_EQ(rec.frames[0].size, 10000u);
    EXPECT_TRUE(rec.connectionErrors.isEmpty());
}

TEST_F(TcpConnection, StrayStxWithTheLargestLengthDoesNotBlockTheFramesBehindIt)
{
    // STX and L = 65535: the bytes behind it fill the whole buffer before
    // the CRC check can reject it, and the frames must then follow from the
    // bytes already received, without further input.
    QByteArray bytes = QByteArray::fromHex("02FFFF");
    QList<unsigned> sent;
    // A frame with L = 65535 spans 65535 + 6 = 65541 bytes, so more than that must follow before
    // it can be judged. Each real frame has 114 bytes, and the loop stops after 615 of them, at 3
    // + 615 * 114 = 70113 bytes.
    for (unsigned i = 0; bytes.size() <= 70000; ++i) {
        bytes += indexedFrame(i, 100);
        sent.append(i);
    }
    fake.sendRaw(bytes);
    ASSERT_TRUE(waitForFrames(int(sent.size())));
    EXPECT_EQ(rec.frames.size(), sent.size());
    EXPECT_TRUE(rec.connectionErrors.isEmpty());
    // One error for the stray bytes alone: the search resumes at the very next STX, at offset 3,
    // and no real frame is lost.
    EXPECT_EQ(rec.decodeErrors, QStringList{"failed to decode message envelope"});
    EXPECT_EQ(conn.fill(), 0u);
}

TEST_F(TcpConnection, SentMessagesReachThePeerAsFrames)
{
    cmdSettingsMsg_t msg(settingsSave);
    conn.sendMessage(&msg);
    ASSERT_TRUE(fake.waitForFrames(1));
    // L is 5: four header bytes, with type 7, port FF and category 01, and one contents byte, 01.
    // The two literals are joined before the hex is decoded, so the break inside a byte does no
    // harm.
    EXPECT_EQ(fake.received().at(0).bytes, QByteArray::fromHex("020500070"
                                                               "0FF0101AB9A03"));
}

TEST_F(TcpConnection, PeerClosingIsReportedOnce)
{
    fake.dropConnection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.connectionErrors.size() == 1; }, 10000));
}

// Orders of delivery that the memory connection gives exactly: every split
// point of a sequence of frames gives the same frames.
TEST(MsgConnection, EverySplitOfTheInputGivesTheSameFrames)
{
    // The stray STX has L = 1 and so claims 7 bytes, reaching into the third frame. Where its ETX
    // should be stands C8, the low byte of type 200, so it is rejected and the third frame is
    // still found. The explicit length 3 keeps the zero byte, at which a plain literal would end.
    const QByteArray input = QByteArray("xx") + indexedFrame(1) + indexedFrame(2, 3) +
                             QByteArray("\x02\x01\x00", 3) + indexedFrame(3);
    // The input is 50 bytes long, so a limit of 100 takes it in one read and a limit of 1 cuts it
    // at every byte.
    for (unsigned limit : {1u, 2u, 3u, 7u, 100u}) {
        memoryMsgConnection_t conn;
        recorder_t rec;
        rec.attach(conn);
        conn.setReadLimit(limit);
        conn.feed(input);
        ASSERT_EQ(rec.frames.size(), 3) << "read limit " << limit;
        // The xx and the stray STX give at least one error each. Small reads can split skipped
        // bytes over several reports, so only the minimum is fixed.
        EXPECT_GE(rec.decodeErrors.size(), 2) << "read limit " << limit;
        EXPECT_EQ(rec.frames[2].size, unsigned(indexedFrame(3).size()));
        EXPECT_EQ(conn.fill(), 0u);
    }
}

TEST(MsgConnection, WriteToAnUnconnectedSocketIsAWriteError)
{
    tcpSocketMsgConnection_t conn;
    recorder_t rec;
    rec.attach(conn);
    cmdInitUiMsg_t msg;
    // The error is recorded before sendMessage returns, as no event loop runs here.
    conn.sendMessage(&msg);
    EXPECT_EQ(rec.connectionErrors, QStringList{"write error"});
}

// The port from QUELT_PORT, with setPort winning over it.
TEST(TcpSocketMsgConnection, PortFromTheEnvironment)
{
    struct case_t {
        const char *env;
        quint16 set;
        quint16 expected;
    };
    // 70000 is above the largest port, 65535, and falls back to 7654, as do text, an empty value
    // and an unset variable. A set of 0 means that setPort is not called.
    const case_t cases[] = {
        {"70000", 0, 7654}, {"letters", 0, 7654}, {"7000", 0, 7000},
        {"", 0, 7654},      {nullptr, 0, 7654},   {"7000", 7100, 7100},
    };
    // The environment belongs to the whole process, so the old state is put back for later tests.
    // The separate flag keeps a variable that was set but empty apart from one that was unset.
    const QByteArray old = qgetenv("QUELT_PORT");
    const bool hadOld = qEnvironmentVariableIsSet("QUELT_PORT");
    for (const case_t &c : cases) {
        if (c.env)
            qputenv("QUELT_PORT", c.env);
        else
            qunsetenv("QUELT_PORT");
        tcpSocketMsgConnection_t conn;
        // Only the chosen port matters and it is read right after connect, so whether the attempt
        // succeeds is of no interest and retries are turned off.
        conn.setRetryCount(0);
        if (c.set)
            conn.setPort(c.set);
        conn.connect();
        EXPECT_EQ(conn.port(), c.expected) << (c.env ? c.env : "(unset)");
    }
    if (hadOld)
        qputenv("QUELT_PORT", old);
    else
        qunsetenv("QUELT_PORT");
}

TEST(TcpSocketMsgConnection, RetriesThenReportsOneError)
{
    tcpSocketMsgConnection_t conn;
    conn.setPort(closedPort());
    // Five milliseconds instead of the default second keep the five retries well within the
    // ten-second wait.
    conn.setRetryDelay(5);
    EXPECT_EQ(conn.retryCount(), 5u);
    recorder_t rec;
    rec.attach(conn);
    int attempts = 0;
    // Each attempt passes through ConnectingState once, so counting that state counts the
    // attempts.
    QObject::connect(conn.socket(), &QTcpSocket::stateChanged, [&](QAbstractSocket::SocketState s) {
        if (s == QAbstractSocket::ConnectingState)
            ++attempts;
    });
    conn.connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.connectionErrors.size() == 1; }, 10000));
    // The first attempt plus five retries. Only the last failure is reported, so its text is still
    // the socket's current error.
    EXPECT_EQ(attempts, 6);
    EXPECT_EQ(rec.connectionErrors[0], conn.socket()->errorString());
    EXPECT_EQ(rec.connectedCount, 0);
}

TEST(TcpSocketMsgConnection, ConnectDuringAnAttemptDoesNothing)
{
    tcpSocketMsgConnection_t conn;
    conn.setPort(closedPort());
    conn.setRetryCount(1);
    conn.setRetryDelay(5);
    recorder_t rec;
    rec.attach(conn);
    int attempts = 0;
    QObject::connect(conn.socket(), &QTcpSocket::stateChanged, [&](QAbstractSocket::SocketState s) {
        if (s == QAbstractSocket::ConnectingState)
            ++attempts;
    });
    conn.connect();
    conn.connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.connectionErrors.size() == 1; }, 10000));
    // One attempt plus one retry. Had the second connect call started a series of its own, there
    // would be more.
    EXPECT_EQ(attempts, 2);
    // From idle a new connect starts afresh with its own retries.
    conn.connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.connectionErrors.size() == 2; }, 10000));
    // Two more attempts, not one, so the retry count starts again with the new connect.
    EXPECT_EQ(attempts, 4);
}

TEST(TcpSocketMsgConnection, DefaultRetryDelayIsOneSecond)
{
    tcpSocketMsgConnection_t conn;
    EXPECT_EQ(conn.retryDelay(), 1000);
}

TEST(LocalSocketMsgConnection, ReceivesAndSendsFramesOverALocalServer)
{
    // The random part keeps test runs at the same time from meeting on one server name.
    const QString name = QStringLiteral("quelt-test-") + QUuid::createUuid().toString(QUuid::Id128);
    QLocalServer server;
    ASSERT_TRUE(server.listen(name));
    // Set before the connection is created and removed once connect has returned, so that it does
    // not reach other tests in the process.
    qputenv("QUELT_SOCKNAME", name.toLatin1());
    localSocketMsgConnection_t conn;
    recorder_t rec;
    rec.attach(conn);
    conn.connect();
    qunsetenv("QUELT_SOCKNAME");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 10000));
    // The server owns this socket, so it is not deleted here and must not be used after the server
    // is gone.
    QLocalSocket *peer = server.nextPendingConnection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.connectedCount == 1; }, 10000));
    EXPECT_EQ(conn.serverName(), name);

    peer->write(indexedFrame(1) + QByteArray("junk") + indexedFrame(2));
    peer->flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.frames.size() == 2; }, 10000));
    EXPECT_EQ(rec.decodeErrors.size(), 1);

    cmdInitUiMsg_t msg;
    conn.sendMessage(&msg);
    // The frame has 10 bytes, 4 of header and 6 of envelope. Waiting for all of them lets the
    // single readAll return it whole.
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer->bytesAvailable() >= 10; }, 10000));
    EXPECT_EQ(peer->readAll(), QByteArray::fromHex("020400010"
                                                   "0FF01AAE103"));
}

TEST(LocalSocketMsgConnection, NoServerRetriesThenReportsOneError)
{
    localSocketMsgConnection_t conn;
    // The name is new and no server listens on it, so every attempt must fail.
    conn.setServerName(QStringLiteral("quelt-test-nobody-") + QUuid::createUuid().toString(QUuid::Id128));
    conn.setRetryDelay(5);
    recorder_t rec;
    rec.attach(conn);
    conn.connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.connectionErrors.size() == 1; }, 10000));
    EXPECT_EQ(rec.connectedCount, 0);
}

} // namespace
