/*
 * Tests a combo box that offers a controller's devices by port and keeps up with them. The fake
 * controller stands on the other side of a remoteController_t client: a test changes ports, device
 * types and names on the fake, and the widget, tied to the client by init, has to show the result
 * at once. Allowed types, capability bits, the input-only flag and excluded ports narrow the list.
 * 255 stands for no device, both in the None entry and in selectedDevice. Widgets are local to a
 * test, so they go before the client and the fake.
 */
#include "testsupport/qstringprinter.h"

#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/testsupport/fakecontroller.h"
#include "monitor-gui/displays/device/deviceselectwidget.h"

#include <QComboBox>
#include <QLayout>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using namespace quelt_common_qt_gui;
using quelt_common_qt::remoteController_t;
using quelt_common_qt::remoteDevice_t;
using quelt_test::fakeController_t;

namespace
{

// The controller names and capability words of the test plug-ins' types
// that these tests use.
const char *const Kestal = "kestal";                       // 0x2
const char *const Brevon = "brevon";                       // 0x100
const char *const HemisphereVector = "hemisphereVector";   // 0x200
const char *const HemisphereEclipse = "hemisphereEclipse"; // 0x2000
// 0x80000 + 0x2000 + 0x200 + 0x100 + 0x2: among these types the one with both 0x2 and 0x200.
const char *const HemisphereR623 = "hemisphereR623";       // 0x82302
const char *const Gyro = "gyro";                           // 0x2200
const char *const Tss = "tss";                             // 0x80100
const char *const Yorra = "yorra";                         // 0x1

QComboBox *comboOf(const deviceSelectWidget_t &widget)
{
    return widget.findChild<QComboBox *>(QStringLiteral("comboBox"));
}

// The port ids of the listed devices, without the "None" entry.
std::vector<unsigned> listedPorts(const deviceSelectWidget_t &widget)
{
    std::vector<unsigned> ports;
    QComboBox *combo = comboOf(widget);
    // The combo's order is kept, so comparing with a list also checks that the ports stand in
    // rising order.
    for (int i = 1; i < combo->count(); ++i)
        ports.push_back(combo->itemData(i, Qt::UserRole).toUInt());
    return ports;
}

QString textOfPort(const deviceSelectWidget_t &widget, unsigned portId)
{
    QComboBox *combo = comboOf(widget);
    // Searches by port ID, since the texts change with the names. An unlisted port gives an empty
    // string.
    const int index = combo->findData(QVariant::fromValue(portId), Qt::UserRole);
    return index < 0 ? QString() : combo->itemText(index);
}

// A client of the fake controller, initialised, with no ports yet.
class DeviceSelectWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.connectClient(client));
        ASSERT_TRUE(fake.initialize());
    }

    // A serial port with a device of the type, named after the port so that
    // the entries tell the devices apart.
    remoteDevice_t *addDevice(int portId, const char *type)
    {
        // Null when a step fails. The name comes after the type because a new type brings a new
        // device that does not have the old one's name.
        if (!fake.addSerialPort(portId, "COM" + std::to_string(portId)))
            return nullptr;
        remoteDevice_t *device = fake.setDeviceType(portId, type);
        if (device && !fake.setDeviceName(portId, "dev" + std::to_string(portId)))
            return nullptr;
        return device;
    }

    // Ports 1 to 8, one device of each capability mix.
    void addDeviceOfEachType()
    {
        // The order fixes the port IDs that the tests expect: hemisphereVector on 3,
        // hemisphereR623 on 5, gyro on 6.
        const char *const types[] = {
            Kestal, Brevon, HemisphereVector, HemisphereEclipse, HemisphereR623, Gyro, Tss, Yorra};
        int portId = 1;
        for (const char *type : types)
            ASSERT_NE(addDevice(portId++, type), nullptr) << type;
    }

    // Declared first and so destroyed last, after the client that is connected to it.
    fakeController_t fake;
    remoteController_t client;
};

TEST(DeviceSelectWidgetForm, HoldsOnlyNoneBeforeInit)
{
    deviceSelectWidget_t widget;
    EXPECT_EQ(widget.objectName(), QStringLiteral("deviceSelectWidget"));
    EXPECT_EQ(widget.windowTitle(), QStringLiteral("Form"));
    EXPECT_EQ(widget.size(), QSize(214, 28));
    ASSERT_NE(widget.layout(), nullptr);
    EXPECT_EQ(widget.layout()->objectName(), QStringLiteral("verticalLayout"));
    EXPECT_EQ(widget.layout()->contentsMargins(), QMargins());

    QComboBox *combo = comboOf(widget);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("None"));
    EXPECT_EQ(combo->itemData(0, Qt::UserRole).toUInt(), 255u);
    EXPECT_EQ(widget.selectedDevice(), 255u);

    EXPECT_EQ(widget.requiredCapabilities(), 0);
    EXPECT_FALSE(widget.inputOnly());
    // Empty means no limit here, not that no type is allowed.
    EXPECT_TRUE(widget.allowedTypes().empty());
    EXPECT_TRUE(widget.excludedDevices().empty());
}

TEST_F(DeviceSelectWidget, OffersEveryDeviceByDisplayNameAtFirst)
{
    addDeviceOfEachType();
    ASSERT_NE(fake.addSerialPort(9, "COM9"), nullptr);
    // Set without a name, so the entry has to fall back on the device's description.
    remoteDevice_t *unnamed = fake.setDeviceType(9, Kestal);
    ASSERT_NE(unnamed, nullptr);

    deviceSelectWidget_t widget;
    widget.init(&client);
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(textOfPort(widget, 3), QStringLiteral("dev3"));
    EXPECT_EQ(textOfPort(widget, 9), unnamed->description(quelt_common_qt::defaultMaxDescLength));
    EXPECT_EQ(comboOf(widget)->itemText(0), QStringLiteral("None"));
    EXPECT_EQ(widget.selectedDevice(), 255u);
}

TEST_F(DeviceSelectWidget, NarrowsTheListByCapabilities)
{
    addDeviceOfEachType();
    deviceSelectWidget_t widget;
    widget.init(&client);

    // With 0x202, requiring all bits leaves port 5 alone, while any bit also lets in 1 for 0x2 and
    // 3 and 6 for 0x200. Input only keeps the types with 0x2000, ports 4, 5 and 6; of the ports
    // with 0x100 or 0x1, which are 2, 5, 7 and 8, that leaves 5. A mask that no type has ends up
    // as no limit.
    const struct {
        const char *name;
        int caps;
        bool requireAll;
        bool inputOnly;
        std::vector<unsigned> ports;
    } cases[] = {
        {"no bits required", 0, true, false, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"heading, all", 0x200, true, false, {3, 5, 6}},
        {"speed and heading, all", 0x202, true, false, {5}},
        {"speed or heading", 0x202, false, false, {1, 3, 5, 6}},
        {"0x100 or 0x80000", 0x80100, false, false, {2, 5, 7}},
        {"no type has it: every device", 0x400000, true, false, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"input only", 0, true, true, {4, 5, 6}},
        {"input only with heading", 0x200, true, true, {5, 6}},
        {"input only with 0x100 or 0x1", 0x101, false, true, {5}},
        {"nothing required and any bit: every device", 0, false, false, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // One widget runs through the whole table, so both settings are made for each case and
        // nothing of the last one may linger.
        widget.setInputOnly(c.inputOnly);
        widget.setRequiredCapabilities(c.caps, c.requireAll);
        EXPECT_EQ(widget.requiredCapabilities(), c.caps);
        EXPECT_EQ(widget.inputOnly(), c.inputOnly);
        EXPECT_EQ(listedPorts(widget), c.ports);
    }

    widget.setInputOnly(false);
    widget.setRequiredCapabilities(0x202, true);
    // Capabilities are turned into the names of the matching types. No match gives an empty set,
    // the same as no limit, which is why 0x400000 lists every device.
    EXPECT_EQ(widget.allowedTypes(), (std::set<std::string>{HemisphereR623}));
    widget.setRequiredCapabilities(0x400000, true);
    EXPECT_TRUE(widget.allowedTypes().empty());
}

TEST_F(DeviceSelectWidget, NarrowsTheListByTypeNamesAndExcludedPorts)
{
    addDeviceOfEachType();
    deviceSelectWidget_t widget;
    widget.init(&client);

    // A name that no type has adds nothing; ports 1 and 6 come from the other two.
    widget.setAllowedTypes({Kestal, Gyro, "unknownType"});
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{1, 6}));

    // Works on top of the type names: gyro is allowed, but its port is not.
    widget.setExcludedDevices({6});
    EXPECT_EQ(widget.excludedDevices(), (std::set<unsigned>{6}));
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{1}));

    // An excluded device stays out when it is renamed or replaced.
    ASSERT_TRUE(fake.setDeviceName(6, "renamed"));
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{1}));
    remoteDevice_t *replaced = fake.setDeviceType(6, Gyro);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{1}));

    // The empty set lifts the type limit and leaves the exclusion, so 6 is still missing.
    widget.setAllowedTypes({});
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{1, 2, 3, 4, 5, 7, 8}));
    widget.setExcludedDevices({});
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The entry shows the device put there during the exclusion, not the name given to the one
    // before it.
    EXPECT_EQ(textOfPort(widget, 6), replaced->description(quelt_common_qt::defaultMaxDescLength));
}

TEST_F(DeviceSelectWidget, FollowsTheControllerLive)
{
    deviceSelectWidget_t widget;
    widget.init(&client);

    // Added out of order to show that the list sorts by port ID.
    for (int portId : {7, 2, 5})
        ASSERT_NE(addDevice(portId, Kestal), nullptr);
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{2, 5, 7}));
    EXPECT_EQ(textOfPort(widget, 5), QStringLiteral("dev5"));

    // A port without a device is not offered until it gets one.
    ASSERT_NE(fake.addSerialPort(0, "COM0"), nullptr);
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{2, 5, 7}));
    // Port 0 goes in front of the others, right after None.
    ASSERT_NE(fake.setDeviceType(0, Brevon), nullptr);
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{0, 2, 5, 7}));

    ASSERT_TRUE(fake.setDeviceName(5, "bow sensor"));
    EXPECT_EQ(textOfPort(widget, 5), QStringLiteral("bow sensor"));
    // A listed port's new device takes over the entry, renames included.
    remoteDevice_t *replaced = fake.setDeviceType(5, Gyro);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(textOfPort(widget, 5), replaced->description(quelt_common_qt::defaultMaxDescLength));
    ASSERT_TRUE(fake.setDeviceName(5, "stern sensor"));
    EXPECT_EQ(textOfPort(widget, 5), QStringLiteral("stern sensor"));

    // A device type without a device: the port offers nothing until the
    // next device.
    EXPECT_EQ(fake.setDeviceType(7, "nmea"), nullptr);
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{0, 2, 5}));
    ASSERT_NE(fake.setDeviceType(7, Kestal), nullptr);
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{0, 2, 5, 7}));

    ASSERT_TRUE(fake.deletePort(2));
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{0, 5, 7}));
    ASSERT_TRUE(fake.deletePort(7));
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{0, 5}));
}

TEST_F(DeviceSelectWidget, FollowsAPortsNewDeviceThroughTheFilter)
{
    ASSERT_NE(addDevice(3, HemisphereVector), nullptr);
    deviceSelectWidget_t widget;
    widget.init(&client);
    // Set once; the port's later devices have to be checked against it without another call.
    widget.setRequiredCapabilities(0x200, true);
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{3}));

    // The port's new device has no heading: its entry goes.
    ASSERT_NE(fake.setDeviceType(3, Kestal), nullptr);
    EXPECT_TRUE(listedPorts(widget).empty());
    // And comes back with a device that has it; the new device's name shows.
    remoteDevice_t *gyro = fake.setDeviceType(3, Gyro);
    ASSERT_NE(gyro, nullptr);
    EXPECT_EQ(listedPorts(widget), (std::vector<unsigned>{3}));
    EXPECT_EQ(textOfPort(widget, 3), gyro->description(quelt_common_qt::defaultMaxDescLength));
    // Shows that the returned entry follows its present device, not the one it was first made for.
    ASSERT_TRUE(fake.setDeviceName(3, "gyro compass"));
    EXPECT_EQ(textOfPort(widget, 3), QStringLiteral("gyro compass"));
}

TEST_F(DeviceSelectWidget, SelectsByPort)
{
    for (int portId : {2, 5})
        ASSERT_NE(addDevice(portId, Kestal), nullptr);
    deviceSelectWidget_t widget;
    widget.init(&client);

    widget.selectDevice(5);
    EXPECT_EQ(widget.selectedDevice(), 5u);
    EXPECT_EQ(comboOf(widget)->currentText(), QStringLiteral("dev5"));

    // Port 9 is not listed. That clears the current entry, index -1, where selectNone goes to None
    // at index 0; selectedDevice gives 255 for both.
    widget.selectDevice(9);
    EXPECT_EQ(comboOf(widget)->currentIndex(), -1);
    EXPECT_EQ(widget.selectedDevice(), 255u);

    widget.selectDevice(2);
    EXPECT_EQ(widget.selectedDevice(), 2u);
    widget.selectNone();
    EXPECT_EQ(comboOf(widget)->currentIndex(), 0);
    EXPECT_EQ(widget.selectedDevice(), 255u);
}

TEST_F(DeviceSelectWidget, AnnouncesSelectionChangesOnlyAfterInit)
{
    for (int portId : {2, 5})
        ASSERT_NE(addDevice(portId, Kestal), nullptr);
    deviceSelectWidget_t widget;
    // Watches from before init, so signals sent while the list is being filled would count too.
    QSignalSpy changed(&widget, &deviceSelectWidget_t::selectedDeviceChanged);

    widget.selectDevice(5); // not listed yet: no current entry
    EXPECT_EQ(comboOf(widget)->currentIndex(), -1);
    // Moves the combo from -1 back to 0, and even this change stays silent before init.
    widget.selectNone();
    EXPECT_EQ(changed.count(), 0);

    widget.init(&client);
    EXPECT_EQ(changed.count(), 0);

    widget.selectDevice(5);
    ASSERT_EQ(changed.count(), 1);
    // takeFirst empties the spy, so the next count of 1 belongs to the next call alone.
    EXPECT_EQ(changed.takeFirst().at(0).toUInt(), 5u);
    // An unlisted port is announced as 255, not as the 7 asked for.
    widget.selectDevice(7);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toUInt(), 255u);
    widget.selectDevice(2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toUInt(), 2u);
}

} // namespace
