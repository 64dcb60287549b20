/*
 * Drives remoteController_t over a real local socket against fakeController_t and, where starting
 * is allowed, a small fake program run as a child process. Environment variables choose the
 * program, the port and whether anything is started, so each test puts them in place before it
 * calls connect. The client's side is then read from its process state and its error texts, the
 * controller's side from the frames that the fake has collected. Waiting runs the event loop,
 * because connection, process exit and frames all arrive as events.
 */
#include "devicelink/helpers/manufacturerinfo.h"
#include "devicelink/messages/cmdmsgs.h"
#include "devicelink/messages/fbmsgs.h"
#include "devicelink/messages/socketmsgconnection.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remoteserialport.h"
#include "devicelink/testsupport/fakecontroller.h"
#include "devicelink/testsupport/msgframes.h"
#include "testsupport/qstringprinter.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace quelt_common_qt;
using quelt_test::fakeController_t;

namespace
{

// Sets an environment variable for the life of the object.
class scopedEnv_t
{
public:
    // A null value unsets the variable.
    scopedEnv_t(const char *name, const char *value) : m_name(name)
    {
        // qgetenv() gives an empty array both for an unset variable and for one set to nothing, so
        // whether it was set has to be remembered separately.
        m_had = qEnvironmentVariableIsSet(name);
        m_old = qgetenv(name);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~scopedEnv_t()
    {
        // Several of these objects in one scope are undone in reverse order, so two for the same
        // variable would still end at the first one's saved state.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // The pointer is kept as it is, not the characters, so the name must outlive the object.
    // String literals do.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// Records the client's error texts.
struct errors_t {
    QStringList texts;
    explicit errors_t(remoteController_t &client)
    {
        // The lambda holds this object's address, so an errors_t must stay where it was
        // constructed and not be copied or moved. Naming the client as context ends the connection
        // when the client goes.
        QObject::connect(&client, &remoteController_t::connectionError, &client,
                         [this](const QString &text) { texts.append(text); });
    }
    bool waitFor(int n)
    {
        // Returns at once when enough texts are already there, else runs the event loop for up to
        // 10 seconds. It waits for at least n texts; a test that needs exactly n has to compare
        // the size itself.
        return QTest::qWaitFor([&] { return texts.size() >= n; }, 10000);
    }
};

// A computer's maker and model as the kernel's tables give them; no files
// at all make the query fail.
class fakeDmi_t
{
public:
    explicit fakeDmi_t(const char *maker)
    {
        if (maker) {
            write("sys_vendor", QByteArray(maker) + "\n");
            write("product_name", "HT B22\n");
        }
        // The root is switched after the files are written, so a query cannot see a half filled
        // directory. With a null maker the directory stays empty.
        setManufacturerInfoRoot(m_dir.path());
    }
    // The destructor's body runs before m_dir is destroyed, so the root is taken back before the
    // directory is deleted.
    ~fakeDmi_t() { setManufacturerInfoRoot(QString()); }

private:
    void write(const char *name, const QByteArray &text)
    {
        QFile f(m_dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    QTemporaryDir m_dir;
};

TEST(RemoteControllerStart, ConnectOnlyStartsNoProcess)
{
    fakeController_t fake; // sets QUELT_CONTROLLER_NO_START to "1"
    remoteController_t client;
    QSignalSpy connected(&client, &remoteController_t::connected);
    ASSERT_TRUE(fake.connectClient(client));
    // One signal for one connection. The process checks that follow show that the link came up
    // over the socket alone, with no child process behind it.
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(client.state(), QProcess::NotRunning);
    EXPECT_EQ(client.processId(), 0u);
}

// Starts the fake program; waits for its arguments and its connection.
struct startedProgram_t {
    QTemporaryDir dir;
    // This initializer reads dir, so dir has to stay declared above it.
    QString argsFile = dir.filePath("args");
    bool waitForArgs()
    {
        return QTest::qWaitFor([&] { return QFile::exists(argsFile); }, 10000);
    }
    QStringList args()
    {
        QFile f(argsFile);
        f.open(QIODevice::ReadOnly);
        // The program's arguments are read as one per line. Skipping empty parts drops the piece
        // after a final line break, and an empty file gives an empty list, which is what the rows
        // without arguments compare with.
        return QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST(RemoteControllerStart, StartsTheProgramWithDesktopUnlessThePanelMaker)
{
    struct case_t {
        const char *maker;
        QStringList args;
    };
    // The maker is compared exactly: the third row differs from the first in letter case alone and
    // still gets the argument. A failed query counts like the panel maker, so no argument is
    // passed then either.
    const case_t cases[] = {
        {"Hatteland Display", {}},
        {"Some Maker Inc.", {"desktop"}},
        {"hatteland display", {"desktop"}},
        {nullptr, {}}, // the query fails
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.maker ? c.maker : "(no tables)");
        fakeController_t fake(fakeController_t::AllowStart);
        fakeDmi_t dmi(c.maker);
        startedProgram_t program;
        // The temporary byte array lives to the end of this statement. That is long enough,
        // because the constructor hands the value to qputenv() and stores nothing but the name
        // pointer.
        scopedEnv_t path("QUELT_CONTROLLER_PATH", fakeController_t::programPath().toLocal8Bit().constData());
        scopedEnv_t argsFile("QUELT_FAKE_CONTROLLER_ARGS", program.argsFile.toLocal8Bit().constData());
        // Unset for this row, so that an exit code inherited from the environment cannot end the
        // program while its running state is being checked.
        scopedEnv_t exitCode("QUELT_FAKE_CONTROLLER_EXIT", nullptr);

        remoteController_t client;
        errors_t errors(client);
        ASSERT_TRUE(fake.connectClient(client));
        EXPECT_EQ(client.state(), QProcess::Running);
        ASSERT_TRUE(program.waitForArgs());
        EXPECT_EQ(program.args(), c.args);
        EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join('|').toStdString();
    }
}

TEST(RemoteControllerStart, EmptyNoStartCountsAsUnset)
{
    fakeController_t fake(fakeController_t::AllowStart);
    // Declared after the fake so that this empty value is the one in force when the client
    // connects.
    scopedEnv_t noStart("QUELT_CONTROLLER_NO_START", "");
    startedProgram_t program;
    scopedEnv_t path("QUELT_CONTROLLER_PATH", fakeController_t::programPath().toLocal8Bit().constData());
    scopedEnv_t argsFile("QUELT_FAKE_CONTROLLER_ARGS", program.argsFile.toLocal8Bit().constData());
    scopedEnv_t exitCode("QUELT_FAKE_CONTROLLER_EXIT", nullptr);
    remoteController_t client;
    ASSERT_TRUE(fake.connectClient(client));
    EXPECT_EQ(client.state(), QProcess::Running);
    EXPECT_TRUE(program.waitForArgs());
}

TEST(RemoteControllerStart, ExitCodesHaveTheirTexts)
{
    struct case_t {
        const char *code;
        const char *text;
    };
    const case_t cases[] = {
        {"2", "controller exited (2): Connection Failed"},
        {"3", "controller exited (3): Connection Lost"},
        {"4", "controller exited (4): Connection Error"},
        {"5", "controller exited (5): Connection Timed Out"},
        {"6", "controller exited (6): Failed to find required device library"},
        {"9", nullptr}, // the process's own error text
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.code);
        fakeController_t fake(fakeController_t::AllowStart);
        scopedEnv_t path("QUELT_CONTROLLER_PATH", fakeController_t::programPath().toLocal8Bit().constData());
        scopedEnv_t exitCode("QUELT_FAKE_CONTROLLER_EXIT", c.code);
        remoteController_t client;
        // A short delay keeps the connection retries from stretching the test.
        client.setConnectionRetryDelay(5);
        errors_t errors(client);
        client.connect();
        // Connection errors may arrive as well, before or after the exit report, so the wait
        // filters for the exit text and does not count entries.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !errors.texts.filter(QStringLiteral("controller exited")).isEmpty(); }, 10000));
        const QString text = errors.texts.filter(QStringLiteral("controller exited")).first();
        if (c.text) {
            EXPECT_EQ(text, QString::fromLatin1(c.text));
        } else {
            // The wording after the prefix is the process's own and may differ between platforms.
            // The test therefore asks for the prefix and for something behind it, not for a fixed
            // text.
            EXPECT_TRUE(text.startsWith(QStringLiteral("controller exited (9): "))) << text.toStdString();
            EXPECT_GT(text.size(), QStringLiteral("controller exited (9): ").size());
        }
        EXPECT_EQ(client.state(), QProcess::NotRunning);
    }
}

TEST(RemoteControllerStart, SecondStartIsRefusedEvenAfterTheExit)
{
    fakeController_t fake(fakeController_t::AllowStart);
    scopedEnv_t path("QUELT_CONTROLLER_PATH", fakeController_t::programPath().toLocal8Bit().constData());
    scopedEnv_t exitCode("QUELT_FAKE_CONTROLLER_EXIT", "3");
    remoteController_t client;
    errors_t errors(client);
    client.connect();
    client.connect();
    ASSERT_TRUE(errors.waitFor(1));
    // The second connect() is made before the event loop has run, so its refusal is recorded ahead
    // of the report of the exit with code 3.
    EXPECT_EQ(errors.texts.first(), "controller is already started");
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 10000));
    // Clearing removes the exit report, so the next entry can only come from the third connect().
    // No waiting follows that call: the refusal has to be reported before connect() returns.
    // value(0) gives an empty string if nothing came, which fails the comparison without an
    // out-of-range access.
    errors.texts.clear();
    client.connect();
    EXPECT_EQ(errors.texts.value(0), "controller is already started");
}

TEST(RemoteControllerStart, MissingProgramIsReported)
{
    fakeController_t fake(fakeController_t::AllowStart);
    scopedEnv_t path("QUELT_CONTROLLER_PATH", "/nonexistent/quelt-controller");
    remoteController_t client;
    errors_t errors(client);
    client.connect();
    ASSERT_TRUE(errors.waitFor(1));
    // A program that could not be started has no exit code of its own, and the text carries 0.
    // What follows is left open, as it is the process's error text.
    EXPECT_TRUE(errors.texts.first().startsWith("controller exited (0): "))
        << errors.texts.first().toStdString();
}

TEST(RemoteControllerConnection, RefusedConnectionIsReportedOnceAfterTheRetries)
{
    QTcpServer probe;
    // Listening on port 0 lets the system pick a free port. Closing the probe again leaves a
    // number on which nobody listens, so connecting to it is refused.
    probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
    const QByteArray port = QByteArray::number(probe.serverPort());
    probe.close();
    scopedEnv_t portEnv("QUELT_PORT", port.constData());
    scopedEnv_t noStart("QUELT_CONTROLLER_NO_START", "1");
    remoteController_t client;
    client.setConnectionRetryDelay(5);
    errors_t errors(client);
    client.connect();
    ASSERT_TRUE(errors.waitFor(1));
    EXPECT_EQ(errors.texts.first(), "connection error: Connection refused");
    // The wait runs the event loop, so a second report would be appended here and make the size 2.
    QTest::qWait(50); // no further report follows the last retry
    EXPECT_EQ(errors.texts.size(), 1);
}

TEST(RemoteControllerConnection, LostConnectionIsReported)
{
    fakeController_t fake;
    remoteController_t client;
    errors_t errors(client);
    ASSERT_TRUE(fake.connectClient(client));
    fake.dropConnection();
    ASSERT_TRUE(errors.waitFor(1));
    EXPECT_TRUE(errors.texts.first().startsWith("connection error: ")) << errors.texts.first().toStdString();
}

// A second connect in connect-only mode replaces the connection: frames
// that still reach the old one are not dispatched a second time.
TEST(RemoteControllerConnection, SecondConnectReplacesTheConnection)
{
    fakeController_t fake;
    fake.setBroadcast(true);
    remoteController_t client;
    ASSERT_TRUE(fake.connectClient(client));
    ASSERT_TRUE(fake.connectClient(client));
    // Created after both connects, so it counts the one initialize() below. A frame dispatched
    // through both connections would give 2.
    QSignalSpy initialized(&client, &remoteController_t::initialized);
    ASSERT_TRUE(fake.initialize());
    ASSERT_TRUE(fake.sync());
    EXPECT_EQ(initialized.count(), 1);
    // Connections are children of the client, so a single child shows that the old one was removed
    // and not merely silenced.
    EXPECT_EQ(client.findChildren<msgConnection_t *>().size(), 1);
}

TEST(RemoteControllerConnection, DecodeErrorTexts)
{
    fakeController_t fake;
    remoteController_t client;
    errors_t errors(client);
    ASSERT_TRUE(fake.connectClient(client));
    ASSERT_TRUE(fake.initialize());

    // Without a valid envelope there is no header part.
    fake.sendRaw("xyz");
    // System alarms whose contents end after 2 of 12 bytes.
    fake.sendRaw(quelt_msg_test::frameOf(2, 5, 255, QByteArray(2, '\0')));
    ASSERT_TRUE(fake.sync());
    // Two frames give three texts. The alarm frame accounts for two: the 8-byte read fails with 2
    // bytes left, and those same 2 bytes, still unread, are then reported as unused.
    EXPECT_EQ(errors.texts,
              QStringList({"decode error: failed to decode message envelope",
                           "decode error msg cat 2 type 5 port 255: at offset 7 need 8 bytes but "
                           "have only 2",
                           "decode error msg cat 2 type 5 port 255: found 2 unused bytes at message end"}));
}

TEST(RemoteControllerCommands, CommandBeforeAConnectionIsDropped)
{
    fakeController_t fake;
    remoteController_t client;
    client.reportInitUi();
    client.setTimeDevicePortId(3);
    ASSERT_TRUE(fake.connectClient(client));
    // Frames keep their order on the socket. Had the two earlier commands been queued, they would
    // arrive ahead of this one, so a single frame of the settings type proves that they were
    // dropped.
    client.saveSettings();
    ASSERT_TRUE(fake.waitForFrames(1));
    ASSERT_EQ(fake.received().size(), 1);
    EXPECT_EQ(fake.received().at(0).type, unsigned(cmdSettingsMsg_t::Type));
}

TEST(RemoteControllerCommands, EveryCommandArrivesAsItsFrame)
{
    almanacGps_t alm;
    alm.prn = 7;
    alm.gpsWeek = 2377;
    alm.sqrtA = 5153.6;
    snapshotSettings_t snapshot;
    netPortCfg_t netCfg;

    struct case_t {
        const char *name;
        std::function<void(remoteController_t &)> command;
        // Run after the command, inside the loop. The functions capture the locals above by
        // reference, which works because these outlive the table.
        std::function<QByteArray()> expected;
    };
    auto frame = [](const msg_t &m) { return fakeController_t::frameOf(m); };
    // Some rows encode a message for comparison, others spell out the bytes and so also guard the
    // wire format against a change in the encoder. Example: 300 is 0x012C, and
    // setRotSampleSize(300) sends 01 and then 2C 01 00 00, low byte first.
    const case_t cases[] = {
        {"reportInitUi", [](auto &c) { c.reportInitUi(); }, [&] { return frame(cmdInitUiMsg_t()); }},
        {"loadSettings", [](auto &c) { c.loadSettings(); },
         [&] { return frame(cmdSettingsMsg_t(settingsLoad)); }},
        {"saveSettings", [](auto &c) { c.saveSettings(); },
         [] {
             return QByteArray::fromHex("02050007"
                                        "00FF0101AB9A03");
         }},
        {"useDefaultSettings", [](auto &c) { c.useDefaultSettings(); },
         [&] { return frame(cmdSettingsMsg_t(settingsUseDefaults)); }},
        {"setTimeDevicePortId", [](auto &c) { c.setTimeDevicePortId(-1); },
         [] { return quelt_msg_test::frameOf(1, 2, 255, QByteArray::fromHex("FF")); }},
        {"setRotSampleSize", [](auto &c) { c.setRotSampleSize(300); },
         [] { return quelt_msg_test::frameOf(1, 23, 255, QByteArray::fromHex("012C010000")); }},
        {"queryRotSampleSize", [](auto &c) { c.queryRotSampleSize(); },
         [] { return quelt_msg_test::frameOf(1, 23, 255, QByteArray::fromHex("00")); }},
        {"queryPlvIpConfig", [](auto &c) { c.queryPlvIpConfig(); },
         [] { return quelt_msg_test::frameOf(1, 17, 255, QByteArray::fromHex("00")); }},
        {"readPlvIpConfig", [](auto &c) { c.readPlvIpConfig("/a"); },
         [] { return quelt_msg_test::frameOf(1, 17, 255, QByteArray::fromHex("022F61")); }},
        {"readSatdefs", [](auto &c) { c.readSatdefs("/s"); },
         [] { return quelt_msg_test::frameOf(1, 18, 255, QByteArray::fromHex("022F73")); }},
        {"saveSnapshot", [&](auto &c) { c.saveSnapshot("snap", snapshot); },
         [&] {
             cmdSnapshotMsg_t m;
             m.path = "snap";
             m.settings = snapshot;
             return frame(m);
         }},
        {"importGpsAlmanac", [&](auto &c) { c.importGpsAlmanac(alm); },
         [&] {
             cmdAlmanacImportGpsMsg_t m;
             m.almanac = alm;
             return frame(m);
         }},
        {"requestAllAlmanacs", [](auto &c) { c.requestAllAlmanacs(almanacType_t(2)); },
         [] { return quelt_msg_test::frameOf(1, 13, 255, QByteArray::fromHex("0200")); }},
        {"requestAlmanacs",
         [](auto &c) {
             // An id travels as one byte, so 257 arrives as 257 - 256 = 1. The contents are type
             // 01, count 02, ids 01 01. The row above, asking for all almanacs, sends a count of
             // 0.
             c.requestAlmanacs(almanacType_t(1), {1, 257});
         },
         [] { return quelt_msg_test::frameOf(1, 13, 255, QByteArray::fromHex("01020101")); }},
        {"createNetPort",
         [&](auto &c) { c.createNetPort("yorra", "GNSS", "a description of 25 bytes", netCfg, 9); },
         [&] {
             // Type, name and description are all strings, so the compiler would accept them
             // swapped. Filling the fields by name exposes a mix-up in createNetPort().
             cmdNetPortCfgMsg_t m;
             m.deviceType = "yorra";
             m.deviceName = "GNSS";
             m.desc = "a description of 25 bytes";
             m.cfg = netCfg;
             m.newPortId = 9;
             return frame(m);
         }},
    };

    fakeController_t fake;
    remoteController_t client;
    ASSERT_TRUE(fake.connectClient(client));
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one connection. Without clearing, at(0) would still be the first row's
        // frame.
        fake.clearReceived();
        c.command(client);
        ASSERT_TRUE(fake.waitForFrames(1));
        // Hex text makes a failed comparison readable byte by byte.
        EXPECT_EQ(fake.received().at(0).bytes.toHex(' '), c.expected().toHex(' '));
    }

    bool ok = false;
    fake.clearReceived();
    client.requestAlmanacs(almanacType_t(1), {1, 257});
    ASSERT_TRUE(fake.waitForFrames(1));
    // The same request is read back through the message class, so the decoder is checked along
    // with the encoder: both ids come back as 1.
    const auto request = fakeController_t::decodeAs<cmdAlmanacRequestMsg_t>(fake.received().at(0), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(request.ids, QList<unsigned>({1, 1}));
}

// Ports and devices send through the client, stamped with their port id.
TEST(RemoteControllerCommands, PortCommandsTravelWithThePortId)
{
    fakeController_t fake;
    remoteController_t client;
    ASSERT_TRUE(fake.connectClient(client));
    ASSERT_TRUE(fake.initialize());
    remoteSerialPort_t *port = fake.addSerialPort(12, "COM13");
    ASSERT_NE(port, nullptr);
    // Drops whatever the set-up has sent, so the lock command is the first frame.
    fake.clearReceived();
    port->setLockState(portLock_t(1));
    ASSERT_TRUE(fake.waitForFrames(1));
    const auto &frame = fake.received().at(0);
    EXPECT_EQ(frame.category, 1u);
    EXPECT_EQ(frame.type, unsigned(cmdPortLockMsg_t::Type));
    EXPECT_EQ(frame.portId, 12u);
}

} // namespace
