/*
 * Tests the form that edits a wind sensor's status settings, and the dialog around it, finding
 * labels, editors and combos by object name. Most tests share a fixture that connects a client to
 * a fake controller, gives five ports devices of differing capabilities and then initialises the
 * form with that client. A test puts a configuration in with setConfig, checks what is shown, and
 * takes the values out again with getConfig. Renamed or deleted devices must change the labels
 * without another setConfig. Two tests build the form alone, without a controller.
 */
#include "testsupport/qstringprinter.h"

#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/settings/windcfg.h"
#include "devicelink/testsupport/fakecontroller.h"
#include "monitor-gui/displays/device/deviceselectwidget.h"
#include "monitor-gui/displays/wind/windstatusconfigwidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

using namespace quelt_common_qt_gui;
using quelt_common_qt::remoteController_t;
using quelt_common_qt::windStatusConfig_t;
using quelt_test::fakeController_t;

namespace
{

// The search covers the whole tree below the widget, so nesting does not matter. Null when no
// child has both this type and this object name.
template <typename T> T *child(const QWidget &widget, const char *name)
{
    return widget.findChild<T *>(QString::fromLatin1(name));
}

// A missing label gives a marker text with its name, so the comparison fails readably instead of
// dereferencing null.
QString labelText(const QWidget &widget, const char *name)
{
    const auto *label = child<QLabel>(widget, name);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
}

// The port ids a selector offers, without its "None" entry.
std::vector<unsigned> offeredPorts(const QWidget &form, const char *selectorName)
{
    std::vector<unsigned> ports;
    const auto *selector = child<deviceSelectWidget_t>(form, selectorName);
    // The empty list then fails the comparison with the expected ports.
    if (!selector)
        return ports;
    const auto *combo = selector->findChild<QComboBox *>();
    for (int i = 0; i < combo->count(); ++i) {
        // The port id is the entry's user data, not its position; the entry for no device carries
        // NoDevice and is left out.
        const unsigned port = combo->itemData(i, Qt::UserRole).toUInt();
        if (port != deviceSelectWidget_t::NoDevice)
            ports.push_back(port);
    }
    return ports;
}

// The tests pass 255 as the port id that stands for no device.
windStatusConfig_t configOf(quint8 heading, quint8 speed, quint32 period,
                            windStatusConfig_t::location_t along = windStatusConfig_t::bow,
                            windStatusConfig_t::location_t across = windStatusConfig_t::port)
{
    windStatusConfig_t cfg;
    cfg.headingPortId = heading;
    cfg.speedPortId = speed;
    cfg.statsPeriod = period;
    cfg.alongLocation = along;
    cfg.acrossLocation = across;
    return cfg;
}

// A client of the fake controller with devices of several capability
// mixes: 1 gyro (0x2200), 2 kestal (0x2), 3 hemisphereVector (0x200),
// 4 hemisphereR623 (0x82302), 5 yorra (0x1); port 6 without device.
class WindSettingsForm : public ::testing::Test
{
protected:
    // The form is initialised last, when the devices and their names already exist. A failed
    // assertion here ends SetUp, and gtest then skips the test's body.
    void SetUp() override
    {
        ASSERT_TRUE(fake.connectClient(client));
        ASSERT_TRUE(fake.initialize());
        const char *const types[] = {"gyro", "kestal", "hemisphereVector", "hemisphereR623", "yorra"};
        // Ports count from 1 in the order of the types, so "hemisphereVector" becomes port 3,
        // "COM3", with the name "dev3".
        int id = 1;
        for (const char *type : types) {
            ASSERT_NE(fake.addSerialPort(id, "COM" + std::to_string(id)), nullptr);
            ASSERT_NE(fake.setDeviceType(id, type), nullptr) << type;
            ASSERT_TRUE(fake.setDeviceName(id, "dev" + std::to_string(id)));
            ++id;
        }
        ASSERT_NE(fake.addSerialPort(6, "COM6"), nullptr);
        form.init(&client);
    }

    // The editors' values read back into a configuration that holds other
    // values before.
    windStatusConfig_t readBack() const
    {
        // A field that getConfig left alone would keep its odd value, such as a period of 12345,
        // and fail the comparison.
        windStatusConfig_t cfg =
            configOf(99, 98, 12345, windStatusConfig_t::stern, windStatusConfig_t::starboard);
        form.getConfig(cfg);
        return cfg;
    }

    // Members are destroyed in reverse order: the form goes before the client it points to, and
    // the client before the fake controller.
    fakeController_t fake;
    remoteController_t client;
    windStatusConfigWidget_t form;
};

// By the masks in the fixture's comment, the heading devices 1, 3 and 4 share bit 0x200 and the
// speed devices 2 and 4 share bit 0x2; device 5 has neither.
TEST_F(WindSettingsForm, SelectorsOfferOnlyCapableDevices)
{
    EXPECT_EQ(offeredPorts(form, "headingSelector"), (std::vector<unsigned>{1, 3, 4}));
    EXPECT_EQ(offeredPorts(form, "speedSelector"), (std::vector<unsigned>{2, 4}));
}

TEST_F(WindSettingsForm, ShowsAndReadsBackTheConfiguration)
{
    form.setConfig(configOf(3, 4, 600, windStatusConfig_t::stern, windStatusConfig_t::starboard));
    EXPECT_EQ(labelText(form, "headingDeviceLabel"), QStringLiteral("dev3"));
    EXPECT_EQ(labelText(form, "speedDeviceLabel"), QStringLiteral("dev4"));
    EXPECT_EQ(labelText(form, "locationLabel"), QStringLiteral("Starboard, Stern"));
    EXPECT_EQ(child<QComboBox>(form, "acrossLocationCombo")->currentText(), QStringLiteral("Starboard"));
    EXPECT_EQ(child<QComboBox>(form, "alongLocationCombo")->currentText(), QStringLiteral("Stern"));

    const windStatusConfig_t cfg = readBack();
    EXPECT_EQ(cfg.headingPortId, 3);
    EXPECT_EQ(cfg.speedPortId, 4);
    EXPECT_EQ(cfg.statsPeriod, 600u);
    EXPECT_EQ(cfg.alongLocation, windStatusConfig_t::stern);
    EXPECT_EQ(cfg.acrossLocation, windStatusConfig_t::starboard);

    // Stern and starboard are also the values readBack starts from, so only this round, with bow
    // and port, shows that the locations are really written.
    form.setConfig(configOf(255, 255, 60));
    const windStatusConfig_t none = readBack();
    EXPECT_EQ(none.headingPortId, 255);
    EXPECT_EQ(none.speedPortId, 255);
    EXPECT_EQ(none.alongLocation, windStatusConfig_t::bow);
    EXPECT_EQ(none.acrossLocation, windStatusConfig_t::port);
}

// The editor pads to three digits while the label does not: 5 gives "005" and "5". The largest
// 32-bit value, 4294967295, must pass through the text field without being cut.
TEST_F(WindSettingsForm, PeriodIsShownWholeAndReadBackUnchanged)
{
    const struct {
        quint32 period;
        const char *field;
        const char *label;
    } cases[] = {
        {5, "005", "5"},        {60, "060", "60"},         {600, "600", "600"},
        {1800, "1800", "1800"}, {86400, "86400", "86400"}, {4294967295u, "4294967295", "4294967295"},
    };
    auto *edit = child<QLineEdit>(form, "statsPeriodLineEdit");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.period);
        form.setConfig(configOf(255, 255, c.period));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.field));
        EXPECT_EQ(labelText(form, "statsPeriodLabel"), QString::fromLatin1(c.label));
        EXPECT_EQ(readBack().statsPeriod, c.period);
    }
}

// Empty text, zeros, letters and numbers beyond 32 bits fall back to 60. Leading zeros do not make
// a number octal: "0042" is 42.
TEST_F(WindSettingsForm, PeriodThatIsNoNumberOrZeroGivesSixtySeconds)
{
    const struct {
        const char *typed;
        quint32 period;
    } cases[] = {
        {"", 60},     {"000", 60},  {"0000000000", 60}, {"7", 7},
        {"0042", 42}, {"120", 120}, {"9999999999", 60}, // beyond 32 bits
        {"abc", 60},
    };
    auto *edit = child<QLineEdit>(form, "statsPeriodLineEdit");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        edit->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(readBack().statsPeriod, c.period);
    }
}

// Covers both ways to have no device: port 6 exists but is empty, and port 42 does not exist at
// all.
TEST_F(WindSettingsForm, PortWithoutDeviceShowsNone)
{
    form.setConfig(configOf(6, 42, 60));
    EXPECT_EQ(labelText(form, "headingDeviceLabel"), QStringLiteral("None"));
    EXPECT_EQ(labelText(form, "speedDeviceLabel"), QStringLiteral("None"));
}

TEST_F(WindSettingsForm, FollowsTheWatchedDevicesNameAndEnd)
{
    form.setConfig(configOf(1, 2, 60));
    ASSERT_EQ(labelText(form, "headingDeviceLabel"), QStringLiteral("dev1"));

    ASSERT_TRUE(fake.setDeviceName(1, "Bridge gyro"));
    EXPECT_EQ(labelText(form, "headingDeviceLabel"), QStringLiteral("Bridge gyro"));
    // The rename on port 1 must leave the speed label alone.
    EXPECT_EQ(labelText(form, "speedDeviceLabel"), QStringLiteral("dev2"));

    ASSERT_TRUE(fake.deletePort(1));
    EXPECT_EQ(labelText(form, "headingDeviceLabel"), QStringLiteral("None"));
    ASSERT_TRUE(fake.deletePort(2));
    EXPECT_EQ(labelText(form, "speedDeviceLabel"), QStringLiteral("None"));
}

// Once the heading has moved from port 1 to port 3, neither renaming nor deleting device 1 may
// touch the heading label.
TEST_F(WindSettingsForm, AnotherConfigurationStopsWatchingTheFormerDevice)
{
    form.setConfig(configOf(1, 2, 60));
    form.setConfig(configOf(3, 2, 60));
    ASSERT_TRUE(fake.setDeviceName(1, "Bridge gyro"));
    EXPECT_EQ(labelText(form, "headingDeviceLabel"), QStringLiteral("dev3"));
    ASSERT_TRUE(fake.deletePort(1));
    EXPECT_EQ(labelText(form, "headingDeviceLabel"), QStringLiteral("dev3"));
}

TEST(WindSettingsFormAlone, WithoutControllerFindsNoDevices)
{
    windStatusConfigWidget_t form;
    // Round 0 never calls init and round 1 passes null; both must behave alike.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 1)
            form.init(nullptr);
        form.setConfig(configOf(1, 2, 600));
        EXPECT_EQ(labelText(form, "headingDeviceLabel"), QStringLiteral("None"));
        EXPECT_EQ(labelText(form, "speedDeviceLabel"), QStringLiteral("None"));
        EXPECT_EQ(labelText(form, "statsPeriodLabel"), QStringLiteral("600"));
        windStatusConfig_t cfg;
        form.getConfig(cfg);
        // Port 1 cannot be found without a controller, so it reads back as 255, while the period
        // survives.
        EXPECT_EQ(cfg.headingPortId, 255);
        EXPECT_EQ(cfg.statsPeriod, 600u);
    }
}

// Before the first setConfig the labels show dashes, unlike the "None" that a configuration
// without a device gives.
TEST(WindSettingsFormAlone, StartsWithDashesAndTheKeypadHooks)
{
    windStatusConfigWidget_t form;
    for (const char *name : {"locationLabel", "statsPeriodLabel", "headingDeviceLabel", "speedDeviceLabel"}) {
        EXPECT_EQ(labelText(form, name), QStringLiteral("--")) << name;
        EXPECT_TRUE(child<QLabel>(form, name)->font().bold()) << name;
    }
    auto *edit = child<QLineEdit>(form, "statsPeriodLineEdit");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("000"));
    EXPECT_EQ(edit->property("keypadType").toString(), QStringLiteral("numeric"));
    EXPECT_EQ(edit->property("keypadPrompt").toString(), QStringLiteral("Statistics Period (seconds)"));
    // The combos carry the location numbers.
    auto *across = child<QComboBox>(form, "acrossLocationCombo");
    auto *along = child<QComboBox>(form, "alongLocationCombo");
    // The counts come first because itemData beyond the end gives an empty variant, whose toInt is
    // 0 and could pass for a location.
    ASSERT_EQ(across->count(), 2);
    ASSERT_EQ(along->count(), 2);
    EXPECT_EQ(across->itemData(1).toInt(), int(windStatusConfig_t::starboard));
    EXPECT_EQ(along->itemData(0).toInt(), int(windStatusConfig_t::bow));
    EXPECT_EQ(along->itemText(1), QStringLiteral("Stern"));
}

TEST_F(WindSettingsForm, DialogHostsAnInitialisedFormAndAcceptsWithOk)
{
    windStatusConfigDialog_t dialog(&client);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wind Sensor Status Settings"));
    windStatusConfigWidget_t *hosted = dialog.configWidget();
    ASSERT_NE(hosted, nullptr);
    EXPECT_EQ(hosted->objectName(), QStringLiteral("configWidget"));
    // The test never calls init on the hosted form, so a filled selector shows that the dialog
    // did.
    EXPECT_EQ(offeredPorts(*hosted, "headingSelector"), (std::vector<unsigned>{1, 3, 4}));

    auto *buttons = child<QDialogButtonBox>(dialog, "buttonBox");
    ASSERT_NE(buttons, nullptr);
    // Ok goes before Cancel because a new dialog's result already equals Rejected; only after
    // Accepted does the second click prove anything.
    buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
