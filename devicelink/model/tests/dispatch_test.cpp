/*
 * Checks how the client turns incoming frames into ports, devices, stored values and signals. A
 * fake controller sends messages over a connection, the client decodes and dispatches them, and
 * the tests then read the client's model and count its signals. Two tables cover the feedback and
 * data messages one by one, and separate tests cover start-up, port and device lifetime, dropped
 * messages and malformed contents. The order of messages matters throughout: the client must be
 * initialised before it accepts ports, a port must exist before its device, and a device before
 * its data. The last test feeds the same frames through an in-memory connection that needs no
 * event loop.
 */
#include "devicelink/helpers/timeutil.h"
#include "devicelink/messages/cmdmsgs.h"
#include "devicelink/messages/datamsgs.h"
#include "devicelink/messages/fbmsgs.h"
#include "devicelink/model/qcdatastore.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remotenetport.h"
#include "devicelink/model/remoteserialport.h"
#include "devicelink/satellites/almmgr.h"
#include "devicelink/satellites/yuma.h"
#include "devicelink/testsupport/fakecontroller.h"
#include "devicelink/testsupport/memorymsgconnection.h"
#include "devicelink/testsupport/msgframes.h"
#include "devicelink/testsupport/testcontroller.h"
#include "devicelink/testsupport/testdeviceplugin.h"
#include "testsupport/qstringprinter.h"
#include "testsupport/testdata.h"

#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace quelt_common_qt;
using quelt_test::fakeController_t;

namespace
{

// The quarter second is exact in binary, so a double holds this time without rounding and the
// tests can compare time stamps with plain equality.
constexpr double T = 1.7e9 + 0.25;

// A spy on the signal of that name.
std::unique_ptr<QSignalSpy> spyOn(QObject *obj, const char *signal)
{
    // The tables give signals as text, so the name is looked up at run time. methodCount()
    // includes inherited methods, so signals of base classes are found too. The first match wins:
    // for an overloaded signal only the first overload would be watched.
    const QMetaObject *mo = obj->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == signal)
            return std::make_unique<QSignalSpy>(obj, m);
    }
    // A misspelt name is recorded as a failure here, and the null result lets the caller stop
    // before it sends anything.
    ADD_FAILURE() << "no signal " << signal;
    return nullptr;
}

// A client connected to the fake controller and initialised, with a serial
// port 0 holding a "yorra" device and a network port 1 holding a "lunder".
class Dispatch : public ::testing::Test
{
protected:
    // Each step needs the one before it: the client has to be connected to be initialised,
    // initialised to accept ports, and it needs a port to hold a device. The assertions end the
    // set-up at the first step that fails.
    void SetUp() override
    {
        ASSERT_TRUE(fake.connectClient(client));
        ASSERT_TRUE(fake.initialize());
        ASSERT_NE(fake.addSerialPort(0, "COM1"), nullptr);
        ASSERT_NE(fake.addNetPort(1, "NET1"), nullptr);
        // The returned pointer is the client's own object, so a test can read from it directly
        // what the client has stored.
        dev = fake.setDeviceType(0, "yorra");
        lunder = fake.setDeviceType(1, "lunder");
        ASSERT_NE(dev, nullptr);
        ASSERT_NE(lunder, nullptr);
        // Connected last, so the list holds only errors reported after the set-up. Tests that
        // expect none can simply check that it is empty.
        QObject::connect(&client, &remoteController_t::connectionError, &client,
                         [this](const QString &text) { errors.append(text); });
    }

    // Sends a data message with the time stamp T to the port and waits.
    template <typename M> void data(M msg, unsigned portId = 0)
    {
        // The message is taken by value so that it can be stamped here without changing the
        // caller's copy. A test can therefore send the same message again to another port.
        msg.setUtcTstamp(T);
        ASSERT_TRUE(fake.deliver(msg, portId));
    }
    // The default port id 255 names no port and is used for messages that concern the controller
    // as a whole. Feedback about a port or a device has to pass its id.
    template <typename M> void feedback(M msg, unsigned portId = 255)
    {
        ASSERT_TRUE(fake.deliver(msg, portId));
    }

    fakeController_t fake;
    remoteController_t client;
    // These two objects belong to the client. They are destroyed when their port is deleted, their
    // device is replaced or the client is initialised again, so tests doing any of that watch them
    // through a QPointer.
    remoteDevice_t *dev = nullptr;
    remoteDevice_t *lunder = nullptr;
    QStringList errors;
};

// One message type: how it is sent, which object signals what, and what the
// model holds afterwards.
struct case_t {
    const char *name;
    // The tables are built before any fixture exists, so a case can only name the kind of object
    // it watches. run() looks up the actual object.
    enum target_t { Client, Device, SerialPort, NetPort, QcStore } target;
    const char *signal;
    // Both functions take the base fixture because DispatchTable is declared only after this type.
    // The SEND and CHECK macros cast the reference back down.
    std::function<void(Dispatch &)> send;
    std::function<void(Dispatch &)> check;
};

// The fixture's members for the table's lambdas.
struct DispatchTable : Dispatch {
    // The fixture's members are protected and the table's lambdas are not members of it. The using
    // declarations below make those members public so that the lambdas can reach them.
    void run(const case_t &c);
    using Dispatch::client;
    using Dispatch::data;
    using Dispatch::dev;
    using Dispatch::fake;
    using Dispatch::feedback;
};

// Runs one case: find the object, watch its signal, send, count, then check the model. The spy
// must exist before the message goes out. Counting directly afterwards works because the sending
// helpers wait until the client has handled the message.
void DispatchTable::run(const case_t &c)
{
    SCOPED_TRACE(c.name);
    // The casts give the branches of the conditional one common type. The object is resolved
    // before sending, so a case can only watch something that already exists: the QC store, for
    // instance, has to be there before the first QC message.
    QObject *target = c.target == case_t::Client       ? static_cast<QObject *>(&client)
                      : c.target == case_t::Device     ? static_cast<QObject *>(dev)
                      : c.target == case_t::SerialPort ? static_cast<QObject *>(client.port(0))
                      : c.target == case_t::NetPort    ? static_cast<QObject *>(client.port(1))
                                                       : const_cast<qcDataStore_t *>(dev->qcDataStore());
    ASSERT_NE(target, nullptr);
    auto spy = spyOn(target, c.signal);
    ASSERT_TRUE(spy);
    c.send(*this);
    // Exactly one signal is required. A case that sends several messages must therefore pick a
    // signal that just one of them causes.
    EXPECT_EQ(spy->count(), 1);
    c.check(*this);
    // The error list is shared by all cases of a table and is not cleared in between, so one
    // reported error also fails the cases that follow. The first failing case is the one to look
    // at.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
}

// Wraps statements into a lambda without captures, with the fixture available as f. The cast holds
// because run() passes itself, which is a DispatchTable. The preprocessor splits macro arguments
// at commas outside parentheses, so a body may contain commas only inside a call's parentheses; a
// declaration such as "int a, b" would not compile.
#define SEND(body)                                                                                           \
    [](Dispatch &f_) {                                                                                       \
        auto &f = static_cast<DispatchTable &>(f_);                                                          \
        body;                                                                                                \
    }
// Works like SEND and adds d as a short name for the device on port 0; the void cast silences the
// warning in bodies that do not use it. A failing ASSERT in a body leaves only the lambda, so
// run() still goes on to check the error list.
#define CHECK(body)                                                                                          \
    [](Dispatch &f_) {                                                                                       \
        auto &f = static_cast<DispatchTable &>(f_);                                                          \
        remoteDevice_t &d = *f.dev;                                                                          \
        (void)d;                                                                                             \
        body;                                                                                                \
    }

// Builds a message inside an expression, which a table entry needs. The message type is written
// once, as the template argument, and the generic lambda picks it up. Fields the lambda leaves
// alone keep their defaults.
template <typename M, typename F> M make(F fill)
{
    M m;
    fill(m);
    return m;
}

// Controller-wide messages use the default port id, device and serial port messages go to port 0,
// and network port messages go to port 1. The received-data case sets bits 63 and 1 to cover both
// the top bit of the 64-bit mask and a low one. The time difference case also changes an offset
// shared by the whole process, so its check sets that back to 0; otherwise later tests would run
// with shifted times.
const case_t feedbackCases[] = {
    {"time device", case_t::Client, "timeDeviceUpdated",
     SEND(f.feedback(make<fbTimeDeviceMsg_t>([](auto &m) { m.timeDevicePortId = 3; }))),
     CHECK(EXPECT_EQ(f.client.timeDevicePortId(), 3))},
    {"no time device", case_t::Client, "timeDeviceUpdated",
     SEND(f.feedback(make<fbTimeDeviceMsg_t>([](auto &m) { m.timeDevicePortId = -1; }))),
     CHECK(EXPECT_EQ(f.client.timeDevicePortId(), -1))},
    {"system alarms", case_t::Client, "systemAlarmsUpdated",
     SEND(f.feedback(make<fbSystemAlarmsMsg_t>([](auto &m) {
         m.timestamp = T;
         m.alarms = 0x81;
     }))),
     CHECK(EXPECT_EQ(f.client.systemAlarms(), 0x81u); EXPECT_EQ(f.client.systemAlarmsTimestamp(), T))},
    {"alarms", case_t::Device, "alarmsUpdated",
     SEND(f.feedback(make<fbAlarmsMsg_t>([](auto &m) {
                         // The message carries two separate alarm sets. Different values, 4 and 9,
                         // reveal a mix-up between them.
                         m.timestamp = T;
                         m.generalAlarms = 4;
                         m.deviceAlarms = 9;
                     }),
                     0)),
     CHECK(EXPECT_EQ(d.generalAlarms(), 4u); EXPECT_EQ(d.deviceAlarms(), 9u); EXPECT_EQ(d.alarmTstamp(), T))},
    {"data received", case_t::Device, "deviceDataReceivedUpdated",
     SEND(f.feedback(make<fbDataReceivedMsg_t>([](auto &m) { m.received = (1ull << 63) | 2u; }), 0)),
     CHECK(ASSERT_EQ(d.deviceDataReceived().size(), 64); EXPECT_TRUE(d.deviceDataReceived().testBit(63));
           EXPECT_TRUE(d.deviceDataReceived().testBit(1)); EXPECT_EQ(d.deviceDataReceived().count(true), 2))},
    {"serial port settings", case_t::SerialPort, "configUpdated",
     SEND(f.feedback(make<fbSerialPortCfgMsg_t>([](auto &m) {
                         // The settings are read through a pointer that can be null, so the check
                         // asserts it before looking at the speed.
                         m.isOpen = true;
                         m.cfg.speed = 115200;
                     }),
                     0)),
     CHECK(auto *p = f.client.serialPort(0); EXPECT_TRUE(p->isOpen());
           ASSERT_NE(p->serialPortConfig(), nullptr); EXPECT_EQ(p->serialPortConfig()->speed, 115200u))},
    {"device name", case_t::Device, "customNameChanged",
     SEND(f.feedback(make<fbDeviceNameMsg_t>([](auto &m) { m.deviceName = "bow"; }), 0)),
     CHECK(EXPECT_EQ(d.customName(), "bow"))},
    {"port lock", case_t::SerialPort, "lockStateUpdated",
     SEND(f.feedback(make<fbPortLockMsg_t>([](auto &m) { m.lockState = portLock_t(2); }), 0)),
     CHECK(EXPECT_EQ(f.client.port(0)->lockState(), portLock_t(2)))},
    {"upload", case_t::SerialPort, "uploadResult",
     SEND(f.feedback(make<fbUploadMsg_t>([](auto &m) { m.status = uploadStatus_t(1); }), 0)), CHECK()},
    {"settings loaded", case_t::Client, "loadSettingsDone",
     SEND(f.feedback(make<fbSettingsMsg_t>([](auto &m) { m.action = settingsLoad; }))), CHECK()},
    {"settings saved", case_t::Client, "saveSettingsDone",
     SEND(f.feedback(make<fbSettingsMsg_t>([](auto &m) { m.action = settingsSave; }))), CHECK()},
    {"log settings", case_t::Device, "logCfgUpdated",
     SEND(f.feedback(make<fbLogCfgMsg_t>([](auto &m) {
                         // Log settings are kept per channel, so the check asks for the same
                         // channel that is set here.
                         m.channel = logChannelType_t(1);
                         m.cfg.text = "log";
                     }),
                     0)),
     CHECK(ASSERT_NE(d.logCfg(logChannelType_t(1)), nullptr);
           EXPECT_EQ(d.logCfg(logChannelType_t(1))->text, "log"))},
    {"CSV output", case_t::Device, "csvOutputCfgUpdated",
     SEND(f.feedback(make<fbCsvOutputCfgMsg_t>([](auto &m) { m.cfg.fields = 0x5; }), 0)),
     CHECK(ASSERT_NE(d.csvOutputCfg(), nullptr); EXPECT_EQ(d.csvOutputCfg()->fields, 0x5u))},
    {"firmware state", case_t::Device, "firmwareUpdateStateUpdated",
     SEND(f.feedback(make<fbFirmwareUpdateStateMsg_t>([](auto &m) {
                         m.state = firmwareUpdateState_t(3);
                         m.desc = "flashing";
                     }),
                     0)),
     CHECK(EXPECT_EQ(d.firmwareUpdateState(), firmwareUpdateState_t(3));
           EXPECT_EQ(d.firmwareUpdateDescription(), "flashing"))},
    {"firmware progress", case_t::Device, "firmwareUpdateProgressUpdated",
     SEND(f.feedback(make<fbFirmwareUpdateProgressMsg_t>([](auto &m) { m.percent = 42.5; }), 0)),
     CHECK(EXPECT_EQ(d.firmwareUpdatePercent(), 42.5))},
    {"elevation mask", case_t::Device, "elevationMaskUpdated",
     SEND(f.feedback(make<fbElevationMaskMsg_t>([](auto &m) { m.mask = 7.5f; }), 0)),
     CHECK(EXPECT_EQ(d.elevationMask(), 7.5f))},
    {"BeiDou almanac", case_t::Client, "timeDeviceUpdated",
     SEND(f.feedback(make<fbAlmanacBeidouMsg_t>([](auto &m) {
         // The almanac goes into the client's BeiDou store, while the watched signal comes from
         // the time device message sent after it. The check then looks the satellite up under the
         // id given here, 140.
         m.almanac.id = 140;
         m.almanac.value = 1;
     }));
          f.feedback(make<fbTimeDeviceMsg_t>([](auto &) {}))),
     CHECK(ASSERT_NE(f.client.almMgrBeidou()->almanac(140), nullptr))},
    {"time difference", case_t::Client, "dataTimestampOffsetUpdated",
     SEND(f.feedback(make<fbTimeDiffMsg_t>([](auto &m) { m.offset = -2.5; }))),
     CHECK(EXPECT_EQ(f.client.dataTimestampOffset(), -2.5); EXPECT_EQ(dataTimestampOffset(), -2.5);
           setDataTimestampOffset(0))},
    {"network port settings", case_t::NetPort, "configUpdated",
     SEND(f.feedback(make<fbNetPortCfgMsg_t>([](auto &) {}), 1)),
     CHECK(EXPECT_NE(f.client.netPort(1)->config(), nullptr))},
    {"network port status", case_t::NetPort, "statusUpdated",
     SEND(f.feedback(make<fbNetPortStatusMsg_t>([](auto &m) { m.status.text = "up"; }), 1)),
     CHECK(ASSERT_NE(f.client.netPort(1)->status(), nullptr);
           EXPECT_EQ(f.client.netPort(1)->status()->text, "up"))},
    {"network port activity", case_t::NetPort, "activityUpdated",
     SEND(f.feedback(make<fbNetPortActivityMsg_t>([](auto &m) { m.received = true; }), 1)),
     CHECK(EXPECT_FALSE(f.client.netPort(1)->sent()); EXPECT_TRUE(f.client.netPort(1)->received()))},
    {"device settings loaded", case_t::Device, "loadSettingsFinished",
     SEND(f.feedback(make<fbDeviceSettingsMsg_t>([](auto &m) {
                         // Loading and saving share one message type, and the action selects the
                         // signal: 0 gives loadSettingsFinished, and 1 in the next case gives
                         // saveSettingsFinished.
                         m.action = 0;
                         m.path = "/a";
                         m.success = true;
                     }),
                     0)),
     CHECK()},
    {"device settings saved", case_t::Device, "saveSettingsFinished",
     SEND(f.feedback(make<fbDeviceSettingsMsg_t>([](auto &m) {
                         m.action = 1;
                         // The success field keeps its default here. The case checks only that the
                         // save signal is emitted, not what it reports.
                         m.path = "/b";
                     }),
                     0)),
     CHECK()},
    {"snapshot", case_t::Client, "snapshotFinished", SEND(f.feedback(make<fbSnapshotMsg_t>([](auto &m) {
         // The case looks at nothing but the signal count, which is why its check is empty.
         m.result.ok = true;
         m.result.text = "done";
     }))),
     CHECK()},
    {"raw text", case_t::Device, "rawAsciiMessage",
     SEND(f.feedback(make<fbRawAsciiMsg_t>([](auto &m) { m.text = "$GPGGA"; }), 0)), CHECK()},
    {"raw binary", case_t::Device, "rawBinaryMessage",
     SEND(f.feedback(make<fbRawBinaryMsg_t>([](auto &m) { m.size = 77; }), 0)), CHECK()},
    {"rotation sample size", case_t::Client, "rotSampleSizeUpdated",
     SEND(f.feedback(make<fbRotSampleSizeMsg_t>([](auto &m) { m.sampleSize = 12; }))),
     CHECK(EXPECT_EQ(f.client.rotSampleSize(), 12u))},
};

// All of these go to port 0 with the time stamp T. When a message updates several values, the case
// watches one signal and reads the other values from the model. A history size of 1 holds only for
// the first message of a quantity, so the order matters: the dual frequency case has to stay ahead
// of the correction satellite case, which sends that message a second time.
const case_t dataCases[] = {
    {"course over ground", case_t::Device, "courseOverGroundUpdated",
     SEND(f.data(make<dataCourseOverGroundMsg_t>([](auto &m) {
         // The flag decides which signal is emitted. With it set the value is reported as updated;
         // the next case leaves it at its default and expects the invalid signal instead.
         m.valid = true;
         m.value = 12.5f;
     }))),
     CHECK(EXPECT_TRUE(d.courseOverGround().valid); EXPECT_EQ(d.courseOverGround().value, 12.5f);
           EXPECT_EQ(d.courseOverGround().timestamp, T))},
    {"course over ground invalid", case_t::Device, "courseOverGroundInvalid",
     SEND(f.data(make<dataCourseOverGroundMsg_t>([](auto &) {}))),
     CHECK(EXPECT_FALSE(d.courseOverGround().valid))},
    {"differential age", case_t::Device, "diffRefIDUpdated", SEND(f.data(make<dataDiffMsg_t>([](auto &m) {
         // One message carries both the age and the reference station. Only the station's signal
         // is counted; the age is checked through its value and its history.
         m.ageValid = true;
         m.age = 3.5f;
         m.refStationId = 77;
     }))),
     CHECK(EXPECT_EQ(d.diffAge().value, 3.5f); EXPECT_EQ(d.diffRefID().value, 77);
           EXPECT_EQ(d.diffAgeHistory().size(), 1))},
    {"differential details", case_t::Device, "diffNameUpdated",
     SEND(f.data(make<dataDiffDetailMsg_t>([](auto &m) {
         // Three values arrive in one message, and the watched signal belongs to just one of them,
         // the name.
         m.diffType = 4;
         m.diffName = "RTCM";
         m.correctionType = correctionType_t(2);
     }))),
     CHECK(EXPECT_EQ(d.diffType().value, 4); EXPECT_EQ(d.diffName().value, "RTCM");
           EXPECT_EQ(d.correctionType().value, correctionType_t(2));
           EXPECT_EQ(d.diffTypeHistory().size(), 1))},
    {"fix mode", case_t::Device, "fixModeUpdated",
     SEND(f.data(make<dataFixModeMsg_t>([](auto &m) { m.value = fixMode_t(3); }))),
     CHECK(EXPECT_EQ(d.fixMode().value, fixMode_t(3)); EXPECT_EQ(d.fixMode().timestamp, T))},
    {"fix type", case_t::Device, "fixTypeUpdated", SEND(f.data(make<dataFixTypeMsg_t>([](auto &m) {
         // The automatic 2D/3D flag and the fix type arrive together but are stored as two items,
         // each with its own history.
         m.auto2D3D = true;
         m.fixType = fixType_t(2);
     }))),
     CHECK(EXPECT_TRUE(d.auto2D3DFix().value); EXPECT_EQ(d.fixType().value, fixType_t(2));
           EXPECT_EQ(d.fixTypeHistory().size(), 1); EXPECT_EQ(d.auto2D3DFixHistory().size(), 1))},
    {"figure of merit", case_t::Device, "figureOfMeritUpdated",
     SEND(f.data(make<dataFigureOfMeritMsg_t>([](auto &m) {
         m.valid = true;
         m.value = 0.7f;
     }))),
     CHECK(EXPECT_EQ(d.figureOfMerit().value, 0.7f); EXPECT_EQ(d.figureOfMeritHistory().size(), 1))},
    {"HDOP", case_t::Device, "hdopUpdated", SEND(f.data(make<dataHdopMsg_t>([](auto &m) {
         m.valid = true;
         m.value = 1.25f;
     }))),
     CHECK(EXPECT_EQ(d.hdop().value, 1.25f); EXPECT_EQ(d.hdopHistory().size(), 1))},
    {"heights", case_t::Device, "ellipsoidalHeightUpdated", SEND(f.data(make<dataHeightMsg_t>([](auto &m) {
         // Each height has its own valid flag, and both are set so that one message fills both
         // items.
         m.geoidalHeightValid = true;
         m.geoidalHeight = 20;
         m.ellipsoidalHeightValid = true;
         m.ellipsoidalHeight = 45.5;
     }))),
     CHECK(EXPECT_EQ(d.geoidalHeight().value, 20.0); EXPECT_EQ(d.ellipsoidalHeight().value, 45.5))},
    {"position", case_t::Device, "positionUpdated",
     SEND(f.data(make<dataPositionMsg_t>([](auto &m) { m.position = position_t(-0.64, 3.05); }))),
     CHECK(EXPECT_EQ(d.inputPosition().value.latitude, -0.64); EXPECT_EQ(d.inputPosition().timestamp, T);
           EXPECT_EQ(d.inputPositionHistory().size(), 1))},
    {"pseudorange statistics", case_t::Device, "pseudorangeStatsUpdated",
     SEND(f.data(make<dataPseudorangeStatsMsg_t>([](auto &m) {
         // Validity is kept per element, and only element 0 is set and checked.
         m.stats.valid[0] = true;
         m.stats.values[0] = 0.5f;
     }))),
     CHECK(EXPECT_EQ(d.pseudorangeStats().value.values[0], 0.5f))},
    {"PDOP and VDOP", case_t::Device, "vdopUpdated", SEND(f.data(make<dataPvdopMsg_t>([](auto &m) {
         // The two values differ so that swapping them would show.
         m.pdopValid = true;
         m.pdop = 2;
         m.vdopValid = true;
         m.vdop = 3;
     }))),
     CHECK(EXPECT_EQ(d.pdop().value, 2.0f); EXPECT_EQ(d.vdop().value, 3.0f);
           EXPECT_EQ(d.vdopHistory().size(), 1))},
    {"satellite tracking", case_t::Device, "satUseCountUpdated",
     SEND(f.data(make<dataSatTrackMsg_t>([](auto &m) {
         // Tracking data creates a satellite entry under its number, 5. Only frequency slot 1 is
         // marked valid, and the check reads that same slot. The satellite count sent afterwards
         // supplies the signal this case watches.
         satTrack_t s;
         s.sat = 5;
         s.azimuth = 1.5f;
         s.elevation = 0.5f;
         s.freqValid[1] = true;
         s.freq[1] = 44;
         m.sats.append(s);
     }));
          f.data(make<dataSatUseCountMsg_t>([](auto &m) { m.value = 9; }))),
     CHECK(ASSERT_TRUE(d.allNavSats().contains(5)); const remoteNavSat_t *s = d.allNavSats().value(5);
           EXPECT_EQ(s->azimuth().value, 1.5f); EXPECT_EQ(s->elevation().timestamp, T);
           ASSERT_NE(s->freq(1), nullptr); EXPECT_EQ(s->freq(1)->value.value, 44.0f);
           EXPECT_EQ(d.satUseCount().value, 9u); EXPECT_EQ(d.satUseCountHistory().size(), 1))},
    {"speed over ground", case_t::Device, "speedOverGroundUpdated",
     SEND(f.data(make<dataSpeedOverGroundMsg_t>([](auto &m) {
         m.valid = true;
         m.value = 4.5f;
     }))),
     CHECK(EXPECT_EQ(d.speedOverGround().value, 4.5f))},
    {"dual frequency", case_t::Device, "dualFreqUpdated",
     SEND(f.data(make<dataDualFreqMsg_t>([](auto &m) { m.value = true; }))),
     CHECK(EXPECT_TRUE(d.dualFreq().value); EXPECT_EQ(d.dualFreqHistory().size(), 1))},
    {"correction satellites", case_t::Device, "dualFreqUpdated",
     SEND(f.data(make<dataCorrSatAngleMsg_t>([](auto &m) {
         // Angles and signal strength arrive in separate messages and are joined by the
         // satellite's name, so the check finds both on the one entry "AORE".
         corrSatAngle_t a;
         a.name = "AORE";
         a.azimuth = 2;
         a.elevation = 0.3f;
         a.id = 0;
         m.sats.append(a);
     }));
          f.data(make<dataCorrSatSignalMsg_t>([](auto &m) {
              corrSatSignal_t s;
              s.name = "AORE";
              s.snr = 41;
              // The angle message gave id 0 for the same satellite. After this one the id must be
              // 7.
              s.id = 7;
              m.sats.append(s);
          }));
          f.data(make<dataDualFreqMsg_t>([](auto &) {}))),
     CHECK(ASSERT_TRUE(d.allCorrSats().contains("AORE"));
           const remoteCorrSat_t *s = d.allCorrSats().value("AORE"); EXPECT_EQ(s->azimuth().value, 2.0f);
           EXPECT_EQ(s->snr().value, 41.0f); EXPECT_EQ(s->id().value, 7u))},
    {"moving-base heading", case_t::Device, "mbrtkHeadingUpdated",
     SEND(f.data(make<dataMbrtkHeadingMsg_t>([](auto &m) { m.value = 1.25f; }))),
     CHECK(EXPECT_EQ(d.mbrtkHeading().value, 1.25f))},
    {"moving-base baseline", case_t::Device, "mbrtkBaselineUpdated",
     SEND(f.data(make<dataMbrtkBaselineMsg_t>([](auto &m) { m.value.values[2] = 3; }))),
     CHECK(EXPECT_EQ(d.mbrtkBaseline().value.values[2], 3.0f))},
    {"QC summary", case_t::Device, "ftestUpdated", SEND(f.data(make<dataQcSummaryMsg_t>([](auto &m) {
         // For this device type the result is taken from the message's flag. The same message also
         // adds one entry to the QC store's summary.
         m.values[0] = 1.5f;
         m.ftestPassed = true;
     }))),
     CHECK(EXPECT_TRUE(d.ftest().value); ASSERT_NE(d.qcDataStore(), nullptr);
           EXPECT_EQ(d.qcDataStore()->summary().size(), 1); EXPECT_EQ(d.ftestHistory().size(), 1))},
    {"QC MDE", case_t::QcStore, "mdePosUpdated", SEND(f.data(make<dataQcMdeMsg_t>([](auto &m) {
         // The signal comes from the QC store, not from the device. The satellite number is also
         // entered in the store's list of satellites.
         m.sat = 12;
         m.values[2] = 1;
     }))),
     CHECK(ASSERT_NE(d.qcDataStore(), nullptr); EXPECT_TRUE(d.qcDataStore()->allSats().contains(12));
           EXPECT_EQ(d.qcDataStore()->mdePos().size(), 1))},
    {"QC GBS", case_t::QcStore, "gbsUpdated", SEND(f.data(make<dataQcGbsMsg_t>([](auto &m) {
         m.sat = 3;
         // A NaN among the values must not cost the whole entry: the check still expects one in
         // the history.
         m.values[3] = std::nanf("");
         m.values[4] = 2;
     }))),
     CHECK(ASSERT_NE(d.qcDataStore(), nullptr); ASSERT_EQ(d.qcDataStore()->gbs().size(), 1))},
    {"roll", case_t::Device, "rollUpdated",
     SEND(f.data(make<dataRollMsg_t>([](auto &m) { m.value = 0.1f; }))),
     CHECK(EXPECT_EQ(d.roll().value, 0.1f); EXPECT_EQ(d.rollHistory().size(), 1))},
    {"pitch", case_t::Device, "pitchUpdated",
     SEND(f.data(make<dataPitchMsg_t>([](auto &m) { m.value = 0.2f; }))),
     CHECK(EXPECT_EQ(d.pitch().value, 0.2f); EXPECT_EQ(d.pitchHistory().size(), 1))},
    {"heave", case_t::Device, "heaveUpdated",
     SEND(f.data(make<dataHeaveMsg_t>([](auto &m) { m.value = 0.3f; }))),
     CHECK(EXPECT_EQ(d.heave().value, 0.3f); EXPECT_EQ(d.heaveHistory().size(), 1))},
    {"rate of turn", case_t::Device, "rateOfTurnUpdated",
     SEND(f.data(make<dataRateOfTurnMsg_t>([](auto &m) { m.value = 0.4f; }))),
     CHECK(EXPECT_EQ(d.rateOfTurn().value, 0.4f); EXPECT_EQ(d.rateOfTurnHistory().size(), 1))},
    {"heading", case_t::Device, "headingUpdated",
     SEND(f.data(make<dataHeadingMsg_t>([](auto &m) { m.value = 1.5f; }))),
     CHECK(EXPECT_EQ(d.heading().value, 1.5f); EXPECT_EQ(d.heading().timestamp, T);
           EXPECT_EQ(d.headingHistory().size(), 1))},
    {"true wind speed", case_t::Device, "trueWindSpeedUpdated",
     SEND(f.data(make<dataWindSpeedMsg_t>([](auto &m) {
         // True and relative wind share one message type. The reference decides which item is
         // filled and which signal is emitted, so each reference has its own case.
         m.reference = windReferenceTrue;
         m.speed = 8;
     }))),
     CHECK(EXPECT_EQ(d.trueWindSpeed().value, 8.0); EXPECT_EQ(d.trueWindSpeedHistory().size(), 1))},
    {"relative wind speed", case_t::Device, "relativeWindSpeedUpdated",
     SEND(f.data(make<dataWindSpeedMsg_t>([](auto &m) {
         m.reference = windReferenceRelative;
         m.speed = 6;
     }))),
     CHECK(EXPECT_EQ(d.relativeWindSpeed().value, 6.0))},
    {"true wind direction", case_t::Device, "trueWindDirectionUpdated",
     SEND(f.data(make<dataWindDirectionMsg_t>([](auto &m) {
         m.reference = windReferenceTrue;
         m.direction = 1;
     }))),
     CHECK(EXPECT_EQ(d.trueWindDirection().value, 1.0); EXPECT_EQ(d.trueWindDirectionHistory().size(), 1))},
    {"relative wind direction", case_t::Device, "relativeWindDirectionUpdated",
     SEND(f.data(make<dataWindDirectionMsg_t>([](auto &m) {
         m.reference = windReferenceRelative;
         m.direction = 2;
     }))),
     CHECK(EXPECT_EQ(d.relativeWindDirection().value, 2.0))},
    {"theoretical wind direction", case_t::Device, "theoreticalWindDirectionUpdated",
     SEND(f.data(make<dataWindDirectionMsg_t>([](auto &m) {
         // The third reference exists for the direction only in this table; the two speed cases
         // cover just true and relative.
         m.reference = windReferenceTheoretical;
         m.direction = 3;
     }))),
     CHECK(EXPECT_EQ(d.theoreticalWindDirection().value, 3.0))},
    {"depth", case_t::Device, "depthUpdated",
     SEND(f.data(make<dataDepthMsg_t>([](auto &m) { m.value = 12.5; }))),
     CHECK(EXPECT_EQ(d.depth().value, 12.5))},
    {"datum", case_t::Device, "datumInfoUpdated", SEND(f.data(make<dataDatumMsg_t>([](auto &m) {
         // The flags say which parts of the datum are present, so the name is set together with
         // its flag.
         m.value.flags = datumInfo_t::hasName;
         m.value.name = "WGS84";
     }))),
     CHECK(EXPECT_EQ(d.datumInfo().value.name, "WGS84"))},
    {"position target", case_t::Device, "newPositionTarget",
     SEND(f.data(make<dataRangeBearingMsg_t>([](auto &m) {
         // Six messages with the same target id have to build up a single target. The signal for a
         // new target must appear exactly once, so the first message creates it and the others
         // only fill in their part. The check reads values from five of the later and earlier
         // messages to show that they all ended up on the same object.
         m.targetId = "T1";
         m.range = 100;
         m.bearing = 0.5;
     }));
          f.data(make<dataPosOffsetVesselMsg_t>([](auto &m) {
              m.targetId = "T1";
              m.starboardOffset = 1;
              m.forwardOffset = 2;
          }));
          f.data(make<dataPosOffsetCardinalMsg_t>([](auto &m) {
              m.targetId = "T1";
              m.northOffset = 3;
              m.eastOffset = 4;
          }));
          f.data(make<dataPosTargetAccuracyMsg_t>([](auto &m) {
              m.targetId = "T1";
              m.value = 0.5;
          }));
          f.data(make<dataPosTargetDepthMsg_t>([](auto &m) {
              m.targetId = "T1";
              m.value = 30;
          }));
          f.data(make<dataPosTargetStatusMsg_t>([](auto &m) {
              m.targetId = "T1";
              m.status.statusCode = "OK";
          }))),
     CHECK(const remotePositionTarget_t *t = d.positionTargetById("T1"); ASSERT_NE(t, nullptr);
           EXPECT_EQ(t->range().value, 100.0); EXPECT_EQ(t->bearing().timestamp, T);
           EXPECT_EQ(t->forwardOffset().value, 2.0); EXPECT_EQ(t->eastOffset().value, 4.0);
           EXPECT_EQ(t->accuracy().value, 0.5); EXPECT_EQ(t->depth().value, 30.0);
           EXPECT_EQ(t->status().value.statusCode, "OK"))},
    {"satellite health", case_t::Device, "depthUpdated",
     SEND(
         f.data(make<dataSatHealthMsg_t>([](auto &m) {
             // Health alone is enough to create the satellite entry. The depth message afterwards
             // provides the signal to count.
             satHealth_t s;
             s.sat = 8;
             s.healthy = true;
             m.sats.append(s);
         }));
         f.data(make<dataDepthMsg_t>([](auto &) {}))),
     CHECK(ASSERT_TRUE(d.allNavSats().contains(8)); EXPECT_TRUE(d.allNavSats().value(8)->isHealthy().value))},
    {"heading information", case_t::Client, "vhdInfoUpdated", SEND(f.data(make<dataVHDInfoMsg_t>([](auto &m) {
         // Only the client's signal is checked for this message, since the case reads nothing
         // back.
         m.rawHeading = 1;
         m.headingRms = 4;
     }))),
     CHECK()},
};

// One fixture serves the whole table, so each case starts with what the earlier ones left in the
// client. SCOPED_TRACE in run() adds the name of the case to a failure message.
TEST_F(DispatchTable, EveryFeedbackType)
{
    for (const case_t &c : feedbackCases)
        run(c);
}

// Runs on a fixture of its own, so the histories start empty whatever the feedback table has done.
TEST_F(DispatchTable, EveryDataType)
{
    for (const case_t &c : dataCases)
        run(c);
}

TEST_F(Dispatch, FramesBeforeInitialisationAndWithProcessIdZeroAreDropped)
{
    // The fixture's client is already initialised, so this test needs a fresh pair.
    fakeController_t fake2;
    remoteController_t fresh;
    ASSERT_TRUE(fake2.connectClient(fresh));
    QSignalSpy newPort(&fresh, &remoteController_t::newPort);
    QSignalSpy timeDevice(&fresh, &remoteController_t::timeDeviceUpdated);
    QSignalSpy initialized(&fresh, &remoteController_t::initialized);
    fbPortMsg_t port;
    // Sent without waiting. Frames are handled in order, so once the initialisation below has
    // arrived, these two have been dealt with as well.
    fake2.send(port, 4);
    fbTimeDeviceMsg_t td;
    td.timeDevicePortId = 2;
    fake2.send(td);
    // A process id of 0 still initialises, and the client stays closed.
    fbControllerCfgMsg_t cfg;
    fake2.send(cfg);
    ASSERT_TRUE(initialized.wait(10000));
    fake2.send(port, 4);
    fake2.send(td);
    fbSettingsMsg_t marker;
    // Its signal would show that the client accepts messages, so the count must still be 0 at the
    // end.
    marker.action = settingsUseDefaults;
    QSignalSpy synced(&fresh, &remoteController_t::useDefaultSettingsDone);
    fake2.send(marker);
    // The marker is dropped too: wait for a second initialisation instead.
    cfg.processId = 9;
    fake2.send(cfg);
    ASSERT_TRUE(initialized.wait(10000));
    EXPECT_EQ(synced.count(), 0);
    EXPECT_EQ(newPort.count(), 0);
    EXPECT_EQ(timeDevice.count(), 0);
    // The port id -1 stands for no time device, so neither of the two messages naming port 2 has
    // had an effect.
    EXPECT_EQ(fresh.timeDevicePortId(), -1);
    EXPECT_EQ(fresh.processId(), 9u);
}

TEST_F(Dispatch, ReinitialisationDeletesEveryPortWithItsSignalThenInitialises)
{
    // Both signals write to one list, because separate spies could count them but not show their
    // relative order.
    QStringList order;
    QObject::connect(&client, &remoteController_t::portDeleted, &client,
                     [&](uint id) { order.append(QStringLiteral("deleted %1").arg(id)); });
    QObject::connect(&client, &remoteController_t::initialized, &client,
                     [&] { order.append("initialized"); });
    QPointer<remoteDevice_t> oldDevice = dev;
    ASSERT_TRUE(fake.initialize(77));
    // The ports go in ascending order, and all of them before the announcement. A listener that
    // reacts to initialized therefore finds a client without old ports.
    EXPECT_EQ(order, QStringList({"deleted 0", "deleted 1", "initialized"}));
    EXPECT_TRUE(client.allPorts().isEmpty());
    EXPECT_TRUE(oldDevice.isNull());
    EXPECT_EQ(client.processId(), 77u);
}

TEST_F(Dispatch, PortFeedbackCreatesOnceAndUpdatesAfterwards)
{
    QSignalSpy newPort(&client, &remoteController_t::newPort);
    // Stays 0 if the signal never comes, and becomes 999 if the port cannot be found or lacks its
    // name at that moment. Only 7 proves that the port was complete when it was announced.
    uint seenName = 0;
    QObject::connect(&client, &remoteController_t::newPort, &client, [&](uint id) {
        // The port has taken its information when it is announced.
        seenName = client.port(int(id)) && client.port(int(id))->info().name == "COM8" ? id : 999;
    });
    remoteSerialPort_t *port = fake.addSerialPort(7, "COM8", false);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(newPort.count(), 1);
    EXPECT_EQ(seenName, 7u);
    EXPECT_FALSE(port->present());
    // The same id again: the same object, no announcement; a changed type
    // keeps the object.
    fbPortMsg_t again;
    again.info.name = "COM8";
    // The object was created as a serial port and now claims to be a network port. Neither typed
    // lookup returns it any more, while lookup by id and by name still do.
    again.info.type = portTypeNetwork;
    again.present = true;
    ASSERT_TRUE(fake.deliver(again, 7));
    EXPECT_EQ(client.port(7), port);
    EXPECT_TRUE(port->present());
    EXPECT_EQ(newPort.count(), 1);
    EXPECT_EQ(client.serialPort(7), nullptr);
    EXPECT_EQ(client.netPort(7), nullptr);
    EXPECT_EQ(client.findPortByName("COM8"), port);
}

TEST_F(Dispatch, PortOfAnUnknownTypeIsReportedAndNotCreated)
{
    fbPortMsg_t msg;
    // 2 is neither of the types the client can create, so it reports the port by number and leaves
    // the slot empty.
    msg.info.type = portType_t(2);
    ASSERT_TRUE(fake.deliver(msg, 7));
    EXPECT_EQ(client.port(7), nullptr);
    EXPECT_EQ(errors, QStringList{"unknown type for port 7"});
}

TEST_F(Dispatch, PortId255NamesNoPort)
{
    QSignalSpy newPort(&client, &remoteController_t::newPort);
    fbPortMsg_t msg;
    ASSERT_TRUE(fake.deliver(msg, 255));
    fbPortDeleteMsg_t del;
    ASSERT_TRUE(fake.deliver(del, 255));
    EXPECT_EQ(newPort.count(), 0);
    // The two ports are those of the set-up. Neither the creation nor the deletion sent to 255 may
    // change them.
    EXPECT_EQ(client.allPorts().size(), 2);
    EXPECT_EQ(client.port(255), nullptr);
    // Lookups accept ids outside the valid range and answer with null, so callers need no range
    // check of their own.
    EXPECT_EQ(client.port(-1), nullptr);
    EXPECT_EQ(client.device(300), nullptr);
}

TEST_F(Dispatch, PortDeleteDestroysThePortAndItsDevice)
{
    QSignalSpy deleted(&client, &remoteController_t::portDeleted);
    // Destroying the port has to take its device along, and the QPointer turns null when that
    // happens.
    QPointer<remoteDevice_t> device = dev;
    ASSERT_TRUE(fake.deletePort(0));
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toUInt(), 0u);
    EXPECT_TRUE(device.isNull());
    // A second delete of the empty slot says nothing.
    ASSERT_FALSE(fake.deletePort(200) && deleted.count() != 1);
    EXPECT_EQ(deleted.count(), 1);
}

TEST_F(Dispatch, DeviceConfigurationReplacesTheDeviceAndAnnouncesIt)
{
    QSignalSpy updated(&client, &remoteController_t::deviceUpdated);
    QPointer<remoteDevice_t> old = dev;
    remoteDevice_t *replaced = fake.setDeviceType(0, "kestal", true);
    // The new device is a different object, so a pointer taken earlier, such as the fixture's dev,
    // must not be used after this.
    ASSERT_NE(replaced, nullptr);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(replaced->type(), "kestal");
    EXPECT_TRUE(replaced->isInput());
    // Replacing a device counts as one update, not as a removal followed by an addition.
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(Dispatch, DeviceMessagesReachOnlyAnExistingDevice)
{
    // These messages are defined by the test plugin, so this covers the path on which the device
    // type itself interprets the contents.
    quelt_test::testSerialNumberMsg_t serial;
    serial.serial = "SN-123";
    ASSERT_TRUE(fake.sendDeviceMessage(0, serial));
    EXPECT_EQ(dev->serialNumber(), "SN-123");

    quelt_test::testNetNumberMsg_t net;
    net.network = 5;
    net.t = T;
    ASSERT_TRUE(fake.sendDeviceMessage(0, net));
    EXPECT_EQ(dev->corrNetNumber().value, 5);

    // To the controller, an empty slot or a port without device: dropped.
    ASSERT_NE(fake.addSerialPort(9, "COM10"), nullptr);
    // 255 is the controller, 40 has no port, and 9 has a port that was never given a device.
    // Dropping them must be silent.
    for (int id : {255, 40, 9})
        ASSERT_TRUE(fake.sendDeviceMessage(id, serial));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Dispatch, MessagesForMissingPortsOrDevicesAreDropped)
{
    dataHeadingMsg_t heading;
    heading.value = 2;
    ASSERT_NE(fake.addSerialPort(9, "COM10"), nullptr);
    // Three different reasons to drop: port 9 has no device, port 40 does not exist, and 255 names
    // no port.
    for (unsigned id : {9u, 40u, 255u}) {
        heading.setUtcTstamp(T);
        ASSERT_TRUE(fake.deliver(heading, id));
    }
    fbSerialPortCfgMsg_t serialCfg; // to a network port: not a serial port
    ASSERT_TRUE(fake.deliver(serialCfg, 1));
    EXPECT_EQ(client.netPort(1)->parent(), &client);
    EXPECT_TRUE(errors.isEmpty());
    // The set-up's device on port 0 must not receive data addressed elsewhere.
    EXPECT_FALSE(dev->heading().valid);
}

TEST_F(Dispatch, ServerListCompletesWithItsLastIndex)
{
    QSignalSpy updated(&client, &remoteController_t::plvIpConfigUpdated);
    fbPlvIpSummaryMsg_t summary;
    // The summary announces how many servers will follow, and they then arrive one by one with
    // their index.
    summary.serverCount = 3;
    summary.id = "net";
    summary.path = "/srv";
    ASSERT_TRUE(fake.deliver(summary));
    // With a count of 3 the list is complete at index 2, so the signal comes with the third
    // server. Index 3 lies outside the announced range: it must neither extend the list nor cause
    // a second signal.
    for (unsigned short i : {0, 1, 2, 3}) {
        fbPlvIpServerMsg_t server;
        server.index = i;
        server.server.host = "host" + std::to_string(i);
        ASSERT_TRUE(fake.deliver(server));
        EXPECT_EQ(updated.count(), i >= 2 ? 1 : 0) << i;
    }
    ASSERT_EQ(client.plvIpServers().size(), 3);
    EXPECT_EQ(client.plvIpServers().at(2).host, "host2");
    EXPECT_EQ(client.plvIpId(), "net");
    EXPECT_EQ(client.plvIpPath(), "/srv");
    summary.serverCount = 1;
    ASSERT_TRUE(fake.deliver(summary));
    // A new summary discards the servers collected so far, even before the first new one has
    // arrived.
    EXPECT_TRUE(client.plvIpServers().isEmpty());
}

TEST_F(Dispatch, SatellitesInUseOfOneConstellationLeaveTheOthers)
{
    dataSatTrackMsg_t track;
    for (unsigned char id : {3, 5, 70}) { // GPS 3 and 5, GLONASS 70
        satTrack_t s;
        s.sat = id;
        track.sats.append(s);
    }
    data(track);
    dataSatUseMsg_t use;
    // Covers every constellation at once, so this list marks both the GPS and the GLONASS
    // satellite as used.
    use.allConstellations = true;
    use.satsInUse = {3, 70};
    data(use);
    EXPECT_TRUE(dev->allNavSats().value(70)->inUse().value);

    dataSatUseMsg_t gps;
    // Limits the list to GPS. Satellite 3 is missing from it and is no longer in use, 5 is now
    // used, and 9 is unknown so far and gets created. Satellite 70 is not GPS, so its absence
    // means nothing and it keeps its state.
    gps.constellation = constellationGps;
    gps.satsInUse = {5, 9};
    data(gps);
    const auto &sats = dev->allNavSats();
    EXPECT_FALSE(sats.value(3)->inUse().value);
    EXPECT_TRUE(sats.value(5)->inUse().value);
    EXPECT_TRUE(sats.value(70)->inUse().value); // untouched
    ASSERT_TRUE(sats.contains(9));              // new, in use
    EXPECT_TRUE(sats.value(9)->inUse().value);
    EXPECT_EQ(sats.value(9)->inUse().timestamp, T);
}

TEST_F(Dispatch, LunderFtestUsesItsOwnThreshold)
{
    // Sent first so that six satellites are in use when the summaries arrive. The expected results
    // below belong to that number.
    dataSatUseCountMsg_t count;
    count.value = 6;
    data(count, 1);
    struct case_t {
        float unitVariance;
        bool reported;
        bool expected;
    };
    // In each row the reported flag is the opposite of the expected one, so merely copying the
    // flag fails. The limit lies between 4.5, which passes, and 4.8, which does not. NaN counts as
    // failed.
    const case_t cases[] = {
        {4.5f, false, true},
        {5.0f, true, false},
        {4.8f, true, false},
        {std::nanf(""), true, false},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.unitVariance);
        dataQcSummaryMsg_t summary;
        summary.values[0] = c.unitVariance;
        summary.ftestPassed = c.reported;
        data(summary, 1);
        EXPECT_EQ(lunder->ftest().value, c.expected);
        // The recalculated result must also reach the stored summary, or the device and its QC
        // history would contradict each other.
        EXPECT_EQ(lunder->qcDataStore()->summary().newest().value().ftest, c.expected);
        // Another type keeps the message's flag.
        data(summary, 0);
        EXPECT_EQ(dev->ftest().value, c.reported);
    }
}

TEST_F(Dispatch, ShortContentsAreReportedAndDropped)
{
    // A position whose contents end inside the latitude would otherwise be
    // applied with the largest double, flagged valid.
    dataPositionMsg_t pos;
    pos.position = position_t(-0.5, 3.0);
    pos.setUtcTstamp(T);
    QByteArray frame = fakeController_t::frameOf(pos);
    // Seven bytes precede the contents and three follow them, so the contents are ten bytes
    // shorter than the frame.
    const QByteArray contents = frame.mid(7, frame.size() - 10);
    pos.setPortId(0);
    // A complete frame is built around contents that are four bytes short. The framing is
    // therefore intact, and the problem only appears when the last 8-byte value is decoded.
    fake.sendRaw(quelt_msg_test::frameOf(3, dataPositionMsg_t::Type, 0, contents.left(contents.size() - 4)));
    ASSERT_TRUE(fake.sync());
    EXPECT_FALSE(dev->inputPosition().valid);
    // Nothing of a message that failed to decode may be stored, so the history has to stay empty
    // too.
    EXPECT_EQ(dev->inputPositionHistory().size(), 0);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains("need 8 bytes")) << errors[0].toStdString();

    // A settings feedback without contents: dropped, so no signal.
    QSignalSpy loaded(&client, &remoteController_t::loadSettingsDone);
    // Without contents the action would keep its default value. Dropping the message prevents a
    // signal for something the controller never said.
    fake.sendRaw(quelt_msg_test::frameOf(2, fbSettingsMsg_t::Type, 255, QByteArray()));
    ASSERT_TRUE(fake.sync());
    EXPECT_EQ(loaded.count(), 0);
}

TEST_F(Dispatch, UnusedBytesAtTheEndAreReportedAndTheMessageStillApplied)
{
    fbRotSampleSizeMsg_t size;
    size.sampleSize = 33;
    // The sample size takes four bytes; the two appended ones are those the error text counts as
    // unused. Extra bytes at the end are tolerated, unlike missing ones, so the value 33 is still
    // applied.
    QByteArray contents = fakeController_t::frameOf(size).mid(7, 4) + QByteArray::fromHex("AABB");
    fake.sendRaw(quelt_msg_test::frameOf(2, fbRotSampleSizeMsg_t::Type, 255, contents));
    ASSERT_TRUE(fake.sync());
    EXPECT_EQ(client.rotSampleSize(), 33u);
    EXPECT_EQ(errors,
              QStringList{"decode error msg cat 2 type 40 port 255: found 2 unused bytes at message end"});
}

TEST_F(Dispatch, CommandsAndOtherCategoriesAreIgnored)
{
    QSignalSpy loaded(&client, &remoteController_t::loadSettingsDone);
    // Three ways not to be understood: a command, category 1, which a client sends rather than
    // receives; an unknown category, 9; and an unknown type, 99, in the feedback category. None of
    // them may be reported as an error.
    fake.sendRaw(quelt_msg_test::frameOf(1, 13, 255, QByteArray::fromHex("00")));
    fake.sendRaw(quelt_msg_test::frameOf(9, 13, 255, QByteArray::fromHex("00")));
    fake.sendRaw(quelt_msg_test::frameOf(2, 99, 255, QByteArray::fromHex("00")));
    ASSERT_TRUE(fake.sync());
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_TRUE(errors.isEmpty());
}

// The real YUMA almanac, read as the controller would send it.
TEST_F(Dispatch, RealYumaAlmanacFillsTheGpsStore)
{
    QUELT_REQUIRE_SHARED_FILE(path, "almanac/test_input_yuma377.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    yumaAlmanacReader_t reader;
    QList<almanacGps_t> almanacs;
    // The reader hands over each almanac through a signal while it reads, so the list is complete
    // when readAll() returns.
    QObject::connect(&reader, &yumaAlmanacReader_t::foundAlmanac, &reader,
                     [&](const almanacGps_t &a) { almanacs.append(a); });
    reader.readAll(in);
    ASSERT_FALSE(almanacs.isEmpty());
    QSignalSpy updated(client.almMgrGps(), &almMgrGps_t::almanacUpdated);
    for (const almanacGps_t &a : almanacs) {
        fbAlmanacGpsMsg_t msg;
        msg.almanac = a;
        // The messages are sent without waiting for each, and a single sync() afterwards covers
        // them all.
        fake.send(msg);
    }
    ASSERT_TRUE(fake.sync());
    EXPECT_EQ(updated.count(), almanacs.size());
    // The store keeps one almanac per satellite, so this equality also needs every satellite in
    // the file to appear just once.
    EXPECT_EQ(client.almMgrGps()->num(), unsigned(almanacs.size()));
    const almanacGps_t *first = client.almMgrGps()->almanac(almanacs.first().prn);
    ASSERT_NE(first, nullptr);
    // Compared without a tolerance: the value must survive encoding and decoding exactly.
    EXPECT_EQ(first->sqrtA, almanacs.first().sqrtA);
    EXPECT_EQ(first->gpsWeek, almanacs.first().gpsWeek);
}

// Real NMEA sentences, forwarded as raw text, arrive unchanged.
TEST_F(Dispatch, RealNmeaSentencesArriveUnchangedAsRawText)
{
    QUELT_REQUIRE_SHARED_FILE(path, "nmea/furuno_gl_ga.log");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<std::string> sent;
    // The cap of 300 sentences limits the amount of data, since the log may be longer.
    while (!file.atEnd() && sent.size() < 300) {
        QByteArray line = file.readLine().trimmed();
        // Skipped lines are missing from the expected list as well, so the comparison at the end
        // stays exact.
        if (line.isEmpty() || line.size() > 255)
            continue;
        sent.append(line.toStdString());
    }
    ASSERT_FALSE(sent.isEmpty());
    QList<std::string> arrived;
    QObject::connect(dev, &remoteDevice_t::rawAsciiMessage, dev,
                     [&](rawMsgType_t, const std::string &text) { arrived.append(text); });
    QByteArray burst;
    for (const std::string &s : sent) {
        fbRawAsciiMsg_t msg;
        msg.text = s;
        // Raw text belongs to a device, and the fixture's device on port 0 is the one being
        // listened to.
        msg.setPortId(0);
        burst += fakeController_t::frameOf(msg);
    }
    fake.sendRaw(burst); // several frames in one write
    ASSERT_TRUE(fake.sync());
    // Comparing whole lists checks the order and the number of sentences as well as their text.
    EXPECT_EQ(arrived, sent);
}

} // namespace

namespace
{

// The in-memory connection that fuzz targets and benchmarks install runs the
// same decode loop and dispatch, without the event loop.
TEST(DispatchInMemory, InstalledConnectionDispatchesAndCarriesCommands)
{
    quelt_test::testController_t client;
    auto *connection = new quelt_test::memoryMsgConnection_t;
    // The client takes ownership by becoming the connection's parent, so the test never deletes
    // it.
    client.useConnection(connection);
    EXPECT_EQ(connection->parent(), &client);

    fbControllerCfgMsg_t init;
    init.processId = 3;
    fbPortMsg_t port;
    port.setPortId(4);
    fbDeviceCfgMsg_t cfg;
    cfg.deviceType = "yorra";
    cfg.setPortId(4);
    dataHeadingMsg_t heading;
    heading.value = 0.5f;
    heading.setUtcTstamp(T);
    heading.setPortId(4);
    // The limit of 5 is below the seven bytes that precede a frame's contents, so no frame fits in
    // one read and the decoder has to keep partial data between reads.
    connection->setReadLimit(5);
    // The order is required: the process id opens the client, the port has to exist for the
    // device, and the device for its heading. A frame sent too early would be dropped.
    connection->feed(fakeController_t::frameOf(init) + fakeController_t::frameOf(port) +
                     fakeController_t::frameOf(cfg) + fakeController_t::frameOf(heading));
    // There is no wait here, because feeding the connection decodes and dispatches before it
    // returns.
    ASSERT_NE(client.device(4), nullptr);
    EXPECT_EQ(client.device(4)->heading().value, 0.5f);

    client.loadSettings();
    // Commands are checked as bytes: what the client wrote has to equal the frame of the same
    // command built directly.
    EXPECT_EQ(connection->written(), fakeController_t::frameOf(cmdSettingsMsg_t(settingsLoad)));

    // A replaced connection is cut off at once and deleted later.
    QPointer<quelt_test::memoryMsgConnection_t> old = connection;
    client.useConnection(new quelt_test::memoryMsgConnection_t);
    heading.value = 0.75f;
    // The old connection still exists at this point, but the client no longer listens to it, so
    // the heading stays at 0.5.
    old->feed(fakeController_t::frameOf(heading));
    EXPECT_EQ(client.device(4)->heading().value, 0.5f);
    // No event loop is running, so the pending deletion has to be carried out explicitly before
    // the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
}

} // namespace
