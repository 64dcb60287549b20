/*
 * Exercises the client-side port model through a test controller. Feedback is injected with
 * modelAccess_t, and its effects are read back from getters, signals and device pointers. Commands
 * run the other way: a call on a port, or a message from its device, ends up in
 * controller.sentFrames(), where decodeSent turns a frame back into a message for the expected
 * port id. Several tests write signals into one list because their order is part of the contract.
 * Each test builds its own testController_t, so ports and frames don't carry over, and the last
 * tests cover the table of ports by id.
 */
#include "devicelink/messages/cmdmsgs.h"
#include "devicelink/model/alldeviceinfo.h"
#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remotenetport.h"
#include "devicelink/model/remoteserialport.h"
#include "devicelink/testsupport/modelaccess.h"
#include "devicelink/testsupport/msgframes.h"
#include "devicelink/testsupport/testcontroller.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

using namespace quelt_common_qt;
using quelt_msg_test::decodeSent;
using quelt_msg_test::heldFrame_t;
using quelt_test::modelAccess_t;
using quelt_test::testController_t;

namespace
{

// The port starts without a device, and one configuration report must produce it. The pointer in
// the single deviceUpdated signal, port->device() and controller.device(3) must all be the same
// object.
TEST(RemotePort, DeviceConfigurationCreatesTheDeviceOfTheType)
{
    testController_t controller;
    remoteSerialPort_t *port = controller.addSerialPort(3, "COM3");
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->device(), nullptr);

    QSignalSpy updated(port, &remotePort_t::deviceUpdated);
    QSignalSpy failed(port, &remotePort_t::errorLoadingPlugin);
    modelAccess_t::updateFbDeviceCfg(*port, true, "yorra");

    remoteDevice_t *device = port->device();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(failed.count(), 0);
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(0).value<remoteDevice_t *>(), device);
    EXPECT_TRUE(port->pluginLoadError().isEmpty());
    EXPECT_EQ(device->type(), "yorra");
    EXPECT_TRUE(device->isInput());
    EXPECT_EQ(device->port(), port);
    // With the port as QObject parent, the device is deleted together with the port.
    EXPECT_EQ(device->parent(), port);
    EXPECT_EQ(device->deviceInfo().description, "Yorra");
    EXPECT_EQ(controller.device(3), device);
}

// A device can be requested by an old type name and still report another one: type() gives
// "native", while the plug-in's deviceInfo().newType holds the new name. Code that compares type
// names must know which of the three it has.
TEST(RemotePort, OldTypeNameFindsThePlugin)
{
    testController_t controller;
    remoteSerialPort_t *port = controller.addSerialPort(0, "COM1");
    remoteDevice_t *device = controller.loadDevice(0, oldDeviceNameOutput);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->type(), "native");
    EXPECT_EQ(device->deviceInfo().newType, deviceNameOutput);
    EXPECT_FALSE(device->isInput());
    EXPECT_EQ(port->device(), device);
}

// A report with the type the port already has still builds a new device; only the input flag
// differs here. Pointers kept from before the report are therefore dead afterwards, even though
// type() reads "yorra" both times.
TEST(RemotePort, EveryDeviceConfigurationReplacesTheDeviceBeforeAnnouncingIt)
{
    testController_t controller;
    remoteSerialPort_t *port = controller.addSerialPort(4, "COM4");
    // QPointer becomes null when the object is destroyed, so the deletion can be checked without
    // touching a dead pointer.
    QPointer<remoteDevice_t> first = controller.loadDevice(4, "yorra");
    ASSERT_FALSE(first.isNull());

    QStringList events;
    QObject::connect(first.data(), &QObject::destroyed, [&] { events << "destroyed"; });
    QObject::connect(port, &remotePort_t::deviceUpdated, [&](remoteDevice_t *d) {
        events << (d ? "updated" : "updated null");
        // The old device must be gone by the time the new one is announced.
        EXPECT_TRUE(first.isNull());
    });
    modelAccess_t::updateFbDeviceCfg(*port, false, "yorra");

    EXPECT_EQ(events, QStringList({"destroyed", "updated"}));
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(port->device(), nullptr);
    EXPECT_EQ(port->device()->type(), "yorra");
}

// A type name that can't be loaded, with the exact text that pluginLoadError() must then return.
struct failureCase_t {
    const char *type;
    const char *error;
};

// A failed load doesn't keep the previous device: it is destroyed, the error is signalled, and
// deviceUpdated follows with null. The texts show two stages of failure: "unknownType" and
// "output" find no factory, while "nmea" gets as far as creating the device and fails there.
TEST(RemotePort, FailedCreationReportsBeforeAnnouncingNoDevice)
{
    const failureCase_t cases[] = {
        {"unknownType", "failed to get remote device factory for old type unknownType"},
        {"nmea", "failed to create remote device of old type nmea"},
        // Only old type names find a plug-in: "output" is "native" to the controller.
        {"output", "failed to get remote device factory for old type output"},
    };
    // Every case gets a new controller and port, so an error text or device from the case before
    // can't satisfy the checks. SCOPED_TRACE adds the type name to a failure message.
    for (const failureCase_t &c : cases) {
        SCOPED_TRACE(c.type);
        testController_t controller;
        remoteSerialPort_t *port = controller.addSerialPort(9, "COM9");
        // Start from a loaded device. On an empty port, a null device() after the failure would
        // prove nothing.
        QPointer<remoteDevice_t> old = controller.loadDevice(9, "lunder");
        ASSERT_FALSE(old.isNull());

        QStringList events;
        QObject::connect(port, &remotePort_t::errorLoadingPlugin, [&] { events << "error"; });
        QObject::connect(port, &remotePort_t::deviceUpdated,
                         [&](remoteDevice_t *d) { events << (d ? "updated" : "updated null"); });
        modelAccess_t::updateFbDeviceCfg(*port, false, c.type);

        EXPECT_EQ(events, QStringList({"error", "updated null"}));
        EXPECT_TRUE(old.isNull());
        EXPECT_EQ(port->device(), nullptr);
        EXPECT_EQ(port->pluginLoadError(), QString::fromLatin1(c.error));

        // The next feedback tries again, and a success clears the text.
        ASSERT_NE(controller.loadDevice(9, "lunder"), nullptr);
        EXPECT_TRUE(port->pluginLoadError().isEmpty());
    }
}

// A device sends by emitting messageGenerated and doesn't set a port id itself. Its port puts the
// id in and passes the message on, so decoding for port 17 fails the test if that step is lost.
TEST(RemotePort, DeviceCommandsLeaveStampedWithThePortId)
{
    testController_t controller;
    controller.addSerialPort(17, "COM17");
    remoteDevice_t *device = controller.loadDevice(17, "yorra");
    ASSERT_NE(device, nullptr);

    cmdDeviceNameMsg_t msg; // port id 255 until the port stamps it
    msg.deviceName = "Bow";
    // The message lives on the stack and the frame is expected right after the emit, with no event
    // loop in between. The signal must therefore be handled directly; a queued connection would
    // break this.
    emit device->messageGenerated(&msg);

    ASSERT_EQ(controller.sentFrames().size(), 1);
    EXPECT_EQ(decodeSent<cmdDeviceNameMsg_t>(controller.sentFrames().at(0), 17).deviceName, "Bow");
}

// Three calls give four frames, because loadDevice sends two commands: the device type first, then
// the device name.
TEST(RemotePort, PortCommandsCarryTheirContentsAndPortId)
{
    testController_t controller;
    remoteSerialPort_t *port = controller.addSerialPort(6, "COM6");

    port->setLockState(portLock_t(2));
    bufferRef_t buffer;
    // The length is passed explicitly, so the payload is four raw bytes ('S', '0', 1, 2) and
    // doesn't depend on text ending at a zero byte.
    buffer.setData(QByteArray("S0\x01\x02", 4));
    port->uploadData(buffer);
    port->loadDevice("yorra", "Stern");

    // Frames are in sending order, so the indexes below follow the order of the calls above.
    const QList<QByteArray> &frames = controller.sentFrames();
    ASSERT_EQ(frames.size(), 4);
    EXPECT_EQ(decodeSent<cmdPortLockMsg_t>(frames.at(0), 6).lockState, portLock_t(2));
    EXPECT_EQ(decodeSent<cmdUploadMsg_t>(frames.at(1), 6).buffer.data(), QByteArray("S0\x01\x02", 4));
    EXPECT_EQ(decodeSent<cmdDeviceTypeCfgMsg_t>(frames.at(2), 6).deviceType, "yorra");
    EXPECT_EQ(decodeSent<cmdDeviceNameMsg_t>(frames.at(3), 6).deviceName, "Stern");
}

// configure() must be callable with the settings alone as well as with the detection flag. The
// call by name works only if the meta-object lists the one-argument form, and Q_ARG matches the
// type by its written name, hence the full namespace.
TEST(RemoteSerialPort, ConfigureSendsTheSettings)
{
    testController_t controller;
    remoteSerialPort_t *port = controller.addSerialPort(2, "COM2");
    serialPortCfg_t cfg;
    cfg.speed = 115200;
    cfg.parity = parityEven;
    cfg.stopBits = stopBits2;
    cfg.useRts = true;

    // The slot is also declared without the detection flag.
    ASSERT_TRUE(QMetaObject::invokeMethod(port, "configure", Q_ARG(quelt_common_qt::serialPortCfg_t, cfg)));
    port->configure(cfg, true);

    ASSERT_EQ(controller.sentFrames().size(), 2);
    // The first frame comes from the one-argument call and shows that detection is off when the
    // flag is left out.
    const cmdSerialPortCfgMsg_t plain = decodeSent<cmdSerialPortCfgMsg_t>(controller.sentFrames().at(0), 2);
    EXPECT_FALSE(plain.autoDetect);
    EXPECT_EQ(plain.cfg, cfg);
    // Speed is compared separately too, so the check doesn't rest on operator== of the settings
    // alone.
    EXPECT_EQ(plain.cfg.speed, 115200u);
    EXPECT_TRUE(decodeSent<cmdSerialPortCfgMsg_t>(controller.sentFrames().at(1), 2).autoDetect);
}

// Both commands must address the port they were called on, here 7. The device type, names and
// settings travel in one message, unlike loadDevice, which splits type and name.
TEST(RemoteNetPort, ConfigureReconfiguresThisPortAndDestroyDeletesIt)
{
    testController_t controller;
    remoteNetPort_t *port = controller.addNetPort(7, "TCP 1");
    netPortCfg_t cfg;
    cfg.enabled = true;
    cfg.protocol = netPortTcpConnect;
    cfg.specifyRemoteHost = true;
    cfg.remoteHost = "10.1.1.1";
    cfg.specifyRemotePort = true;
    cfg.remotePort = 5017;

    port->configure("yorra", "Mast", "Mast receiver", cfg);
    port->destroy();

    ASSERT_EQ(controller.sentFrames().size(), 2);
    const cmdNetPortCfgMsg_t sent = decodeSent<cmdNetPortCfgMsg_t>(controller.sentFrames().at(0), 7);
    EXPECT_EQ(sent.deviceType, "yorra");
    EXPECT_EQ(sent.deviceName, "Mast");
    EXPECT_EQ(sent.desc, "Mast receiver");
    EXPECT_EQ(sent.cfg, cfg);
    // 255 lies outside the port ids 0 to 254, so the message names no other port as the new one.
    EXPECT_EQ(sent.newPortId, 255u);
    // No field is compared here; decoding as a delete message for port 7 is the whole check.
    decodeSent<cmdNetPortDeleteMsg_t>(controller.sentFrames().at(1), 7);
}

// A port name and its expected form in a path, both as UTF-8 text.
struct pathCase_t {
    const char *name;
    const char *forPath;
};

// Two rules apply. A name that is exactly "COM" plus ASCII digits gets a leading "_", and a blank,
// ":" or "/" becomes "_", so "A:B/C" gives "A_B_C". "COM3A", "COM", "xCOM3" and lower-case "com3"
// miss the first rule and stay as they are. usbLogPath puts the result under the log folder and
// adds "/log" when its flag is true.
TEST(RemotePort, NameForPathAndUsbLogPath)
{
    const pathCase_t cases[] = {
        {"COM12", "_COM12"},
        {"COM3", "_COM3"},
        {"com3", "com3"},
        {"COM3A", "COM3A"},
        {"COM", "COM"},
        {"TCP 1", "TCP_1"},
        {"A:B/C", "A_B_C"},
        {"xCOM3", "xCOM3"},
        // Only ASCII digits make a reserved name (U+0663 is ARABIC-INDIC DIGIT THREE).
        {"COM\xd9\xa3", "COM\xd9\xa3"},
    };
    testController_t controller;
    for (const pathCase_t &c : cases) {
        // Id 1 is used again on each pass. A slot deletes the port it held when another takes its
        // place, so this pointer is good for one pass only.
        remoteSerialPort_t *port = controller.addSerialPort(1, c.name);
        EXPECT_EQ(port->nameForPath(), QString::fromUtf8(c.forPath)) << c.name;
        EXPECT_EQ(port->usbLogPath(false), "quelt/log_data/" + QString::fromUtf8(c.forPath)) << c.name;
    }
    remoteSerialPort_t *com3 = controller.addSerialPort(1, "COM3");
    EXPECT_EQ(com3->usbLogPath(true), "quelt/log_data/_COM3/log");
}

// Values must be stored before their signal goes out, so that a slot which asks the port gets the
// new state. The checks inside the lambdas test just that, at the moment of the signal.
TEST(RemotePort, FeedbackIsStoredThenAnnounced)
{
    testController_t controller;
    remoteSerialPort_t *port = controller.addSerialPort(5, "COM5", false);
    EXPECT_EQ(port->id(), 5u);
    EXPECT_EQ(port->controller(), &controller);
    EXPECT_FALSE(port->present());

    QStringList events;
    QObject::connect(port, &remotePort_t::infoUpdated, [&](const portInfo_t &info) {
        events << QString::fromStdString("info " + info.name);
        EXPECT_EQ(port->info().name, info.name);
    });
    // One port report raises both signals, information first and presence second. The port was
    // added as absent, so the report with true is a real change.
    QObject::connect(port, &remotePort_t::presenceUpdated, [&](bool present) {
        events << (present ? "present" : "absent");
        EXPECT_EQ(port->present(), present);
    });
    portInfo_t info;
    info.name = "COM5b";
    info.text = "USB serial";
    modelAccess_t::updateFbPort(*port, info, true);
    EXPECT_EQ(events, QStringList({"info COM5b", "present"}));
    EXPECT_EQ(port->info().text, "USB serial");
    EXPECT_EQ(port->type(), portTypeSerial);

    // The lock state is a number cast to the enum; what counts is that it arrives unchanged in
    // both the signal and the getter.
    QSignalSpy lock(port, &remotePort_t::lockStateUpdated);
    modelAccess_t::updateFbPortLock(*port, portLock_t(1));
    ASSERT_EQ(lock.count(), 1);
    EXPECT_EQ(lock.at(0).at(0).value<portLock_t>(), portLock_t(1));
    EXPECT_EQ(port->lockState(), portLock_t(1));

    QSignalSpy upload(port, &remotePort_t::uploadResult);
    modelAccess_t::updateFbUpload(*port, uploadStatus_t(3));
    ASSERT_EQ(upload.count(), 1);
    EXPECT_EQ(upload.at(0).at(0).value<uploadStatus_t>(), uploadStatus_t(3));
}

// A null configuration means "not reported yet", which default settings could not express. One
// report then brings both settings and open state, announced in that order: "9600", then "open".
TEST(RemoteSerialPort, ConfigurationIsNullUntilReported)
{
    testController_t controller;
    remoteSerialPort_t *port = controller.addSerialPort(8, "COM8");
    EXPECT_EQ(port->serialPortConfig(), nullptr);
    EXPECT_FALSE(port->isOpen());

    QStringList events;
    QObject::connect(port, &remoteSerialPort_t::configUpdated,
                     [&](const serialPortCfg_t &cfg) { events << QString::number(cfg.speed); });
    QObject::connect(port, &remoteSerialPort_t::openStatusUpdated,
                     [&](bool open) { events << (open ? "open" : "closed"); });
    serialPortCfg_t cfg;
    cfg.speed = 9600;
    modelAccess_t::updateFbSerialPortCfg(*port, true, cfg);

    EXPECT_EQ(events, QStringList({"9600", "open"}));
    ASSERT_NE(port->serialPortConfig(), nullptr);
    EXPECT_EQ(port->serialPortConfig()->speed, 9600u);
    EXPECT_TRUE(port->isOpen());
}

// Configuration and status are reported separately, and each stays null until its own report. A
// caller that has a configuration must still check status() for null.
TEST(RemoteNetPort, ConfigurationAndStatusAreNullUntilReported)
{
    testController_t controller;
    remoteNetPort_t *port = controller.addNetPort(10, "TCP 2");
    EXPECT_EQ(port->config(), nullptr);
    EXPECT_EQ(port->status(), nullptr);

    QSignalSpy configSpy(port, &remoteNetPort_t::configUpdated);
    netPortCfg_t cfg;
    cfg.localPort = 5018;
    cfg.specifyLocalPort = true;
    modelAccess_t::updateFbNetPortCfg(*port, cfg);
    ASSERT_NE(port->config(), nullptr);
    EXPECT_EQ(*port->config(), cfg);
    EXPECT_EQ(port->status(), nullptr);
    ASSERT_EQ(configSpy.count(), 1);
    EXPECT_EQ(configSpy.at(0).at(0).value<netPortCfg_t>(), cfg);

    QSignalSpy statusSpy(port, &remoteNetPort_t::statusUpdated);
    netPortStatus_t status;
    status.text = "connected";
    // 70000 is above the 16-bit limit of 65535, so a value cut down on the way would show up as
    // 4464.
    status.value32 = 70000;
    status.value16 = 3;
    modelAccess_t::updateFbNetPortStatus(*port, status);
    ASSERT_NE(port->status(), nullptr);
    EXPECT_EQ(port->status()->text, "connected");
    EXPECT_EQ(port->status()->value32, 70000u);
    EXPECT_EQ(port->status()->value16, 3u);
    ASSERT_EQ(statusSpy.count(), 1);
    EXPECT_EQ(statusSpy.at(0).at(0).value<netPortStatus_t>().text, "connected");

    QSignalSpy activity(port, &remoteNetPort_t::activityUpdated);
    // The two flags differ so that swapping sent and received, in the getters or in the signal, is
    // noticed.
    modelAccess_t::updateFbNetPortActivity(*port, true, false);
    EXPECT_TRUE(port->sent());
    EXPECT_FALSE(port->received());
    ASSERT_EQ(activity.count(), 1);
    EXPECT_TRUE(activity.at(0).at(0).toBool());
    EXPECT_FALSE(activity.at(0).at(1).toBool());
}

// Covers the bounds of the table, lookup by class and by name, the order of allPorts(), and
// removal.
TEST(RemoteController, PortTable)
{
    testController_t controller;
    EXPECT_TRUE(controller.allPorts().isEmpty());
    // Port 20 is added before port 4 under the same name. Finding port 4 by name, and listing it
    // first, proves that the id decides and not the order of adding.
    remoteNetPort_t *net = controller.addNetPort(20, "Same");
    remoteSerialPort_t *serial = controller.addSerialPort(4, "Same");
    controller.addSerialPort(254, "Last");

    // 255 is the first id past the table. -1 is caught by the same comparison, since as unsigned
    // it becomes 4294967295.
    EXPECT_EQ(controller.addSerialPort(255, "Controller"), nullptr);
    EXPECT_EQ(controller.addSerialPort(-1, "Negative"), nullptr);
    EXPECT_EQ(controller.port(-1), nullptr);
    EXPECT_EQ(controller.port(255), nullptr);
    EXPECT_EQ(controller.device(300), nullptr);
    // Id 5 is in range but its slot is empty, which gives null just like an id out of range.
    EXPECT_EQ(controller.port(5), nullptr);

    EXPECT_EQ(controller.port(4), serial);
    EXPECT_EQ(controller.serialPort(4), serial);
    EXPECT_EQ(controller.netPort(4), nullptr);
    EXPECT_EQ(controller.netPort(20), net);
    EXPECT_EQ(controller.serialPort(20), nullptr);
    EXPECT_EQ(controller.device(4), nullptr);
    EXPECT_EQ(controller.findPortByName("Same"), serial);
    EXPECT_EQ(controller.findPortByName("same"), nullptr);

    const QList<remotePort_t *> all = controller.allPorts();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.at(0)->id(), 4u);
    EXPECT_EQ(all.at(1)->id(), 20u);
    EXPECT_EQ(all.at(2)->id(), 254u);

    QPointer<remotePort_t> gone = serial;
    // Removal deletes the port object as well as emptying the slot, so `serial` must not be used
    // after this.
    controller.removePort(4);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(controller.port(4), nullptr);
    EXPECT_EQ(controller.allPorts().size(), 2);
}

// The C++ class of a port is fixed when it is created, while type() follows the latest report.
// After the change serialPort() fails on the type and netPort() fails on the cast, so only port()
// still finds it.
TEST(RemoteController, PortKeepsItsClassWhenItsReportedTypeChanges)
{
    testController_t controller;
    remoteSerialPort_t *port = controller.addSerialPort(11, "COM11");
    // Start from a copy of the current information so that only the type changes.
    portInfo_t info = port->info();
    info.type = portTypeNetwork;
    modelAccess_t::updateFbPort(*port, info, true);

    EXPECT_EQ(controller.port(11), port);
    EXPECT_EQ(controller.serialPort(11), nullptr);
    // Not a network port object, whatever the information says.
    EXPECT_EQ(controller.netPort(11), nullptr);
}

// The owner of the pointer may delete a port directly. The controller listens to destroyed() and
// clears the slot, otherwise port(12) would return a dangling pointer.
TEST(RemoteController, PortDeletedElsewhereLeavesItsSlot)
{
    testController_t controller;
    delete controller.addSerialPort(12, "COM12");
    EXPECT_EQ(controller.port(12), nullptr);
    EXPECT_TRUE(controller.allPorts().isEmpty());
}

} // namespace
