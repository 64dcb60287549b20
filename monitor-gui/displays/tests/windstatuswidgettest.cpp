/*
 * Tests the widget that turns a wind device's speeds and directions into five figures, shows them
 * in labels and publishes them with one flag bit per valid figure. The WindStatus tests send
 * samples through port 0 of a fake controller and pass update a chosen time, so the age of the
 * data follows from fixed numbers; a lambda collects what statusUpdated delivers. The
 * WindStatusReports tests use hand-made devices to see which of them is connected to the status.
 * The moc output is included at the end because a Q_OBJECT class is defined in this source file.
 */
#include "testsupport/qstringprinter.h"

#include "devicelink/testsupport/testdevice.h"
#include "devicelink/testsupport/testdeviceinfo.h"
#include "monitor-gui/displays/tests/windtestfixture.h"
#include "monitor-gui/displays/wind/windstatuswidget.h"
#include "monitor-gui/frame/guisettings.h"
#include "testsupport/messagelog.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace quelt_common_qt_gui;
using quelt_common_qt::windStatus_t;
using quelt_common_qt::windStatusConfig_t;

namespace
{

// Directions travel in radians; the tests multiply by this to state them in degrees.
const double Degree = M_PI / 180.0;
// The tests give sample and update times as offsets from this base.
const double T0 = 1700000000.0;

// Bit k tells whether values[k] holds a figure: MaxGust, 2, belongs to values[1] and
// AverageDirection, 16, to values[4]. All five together make 31.
enum flag_t { CurrentSpeed = 1, MaxGust = 2, AverageSpeed = 4, CurrentDirection = 8, AverageDirection = 16 };

// A device class of an application: it takes the published wind figures.
class reportingDevice_t : public quelt_test::testDevice_t
{
    Q_OBJECT

public:
    using testDevice_t::testDevice_t;

    std::vector<windStatus_t> reports;

public slots:
    // moc records the parameter type as written, so a lookup by signature text has to spell the
    // namespace too.
    void reportStatus(const quelt_common_qt::windStatus_t &status_) { reports.push_back(status_); }
};

QString labelText(const windStatusWidget_t &widget, const char *name)
{
    const auto *label = widget.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
}

const char *const FigureLabels[] = {"currentSpeedLabel", "maxSpeedLabel", "averageSpeedLabel",
                                    "currentDirectionLabel", "averageDirectionLabel"};

// The angle between two directions, 0 to pi.
double angularDistance(double a, double b)
{
    // The remainder lies between -pi and pi, so angles either side of north come out close: 350
    // and 10 degrees differ by 340, which becomes -20 and then 20.
    return std::abs(std::remainder(a - b, 2 * M_PI));
}

// A wind device on port 0 and devices on ports 1 and 2 for the heading and
// the speed; the widget publishes into `published`.
class WindStatus : public quelt_display_test::windDeviceTest_t
{
protected:
    // The 2 is the last port number, so the base creates ports 0 to 2.
    WindStatus() : windDeviceTest_t(2) {}

    void SetUp() override
    {
        // The base must run first: it connects the client and creates the ports that the device
        // types below need.
        windDeviceTest_t::SetUp();
        ASSERT_NE(fake.setDeviceType(1, "gyro"), nullptr);
        ASSERT_NE(fake.setDeviceType(2, "kestal"), nullptr);
        ASSERT_TRUE(fake.setDeviceName(1, "Gyro 1"));
        ASSERT_TRUE(fake.setDeviceName(2, "Speed log"));
        QObject::connect(&widget, &windStatusWidget_t::statusUpdated, &widget,
                         [this](const windStatus_t &status) { published.push_back(status); });
    }

    windStatusWidget_t widget;
    std::vector<windStatus_t> published;
};

// An update without a device still publishes one status, with no flag set, so receivers learn that
// there are no figures.
TEST_F(WindStatus, WithoutDevicePublishesNoFigures)
{
    widget.update(T0);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].flags, 0);
    EXPECT_EQ(widget.status().flags, 0);
    for (const char *name : FigureLabels)
        EXPECT_EQ(labelText(widget, name), QStringLiteral("--")) << name;
}

// The average speed is (4 + 10 + 7) / 3 = 7, the same as the latest speed; the maximum of 10 comes
// from the middle sample. The update comes half a second after the last samples, so they still
// count as current.
TEST_F(WindStatus, PublishesEveryFigureOfRecentData)
{
    widget.setWindDevice(device);
    sendSpeed(4.0, T0);
    sendSpeed(10.0, T0 + 1);
    sendSpeed(7.0, T0 + 2);
    sendDirection(80 * Degree, T0 + 1);
    sendDirection(100 * Degree, T0 + 2);
    widget.update(T0 + 2.5);

    ASSERT_EQ(published.size(), 1u);
    const windStatus_t &s = published[0];
    EXPECT_EQ(s.flags, CurrentSpeed | MaxGust | AverageSpeed | CurrentDirection | AverageDirection);
    EXPECT_DOUBLE_EQ(s.values[0], 7.0);
    EXPECT_DOUBLE_EQ(s.values[1], 10.0);
    EXPECT_DOUBLE_EQ(s.values[2], 7.0);
    EXPECT_DOUBLE_EQ(s.values[3], 100 * Degree);
    EXPECT_NEAR(s.values[4], 90 * Degree, 1e-12);

    EXPECT_EQ(labelText(widget, "currentSpeedLabel"), QStringLiteral("7.00 m/s"));
    EXPECT_EQ(labelText(widget, "maxSpeedLabel"), QStringLiteral("10.00 m/s"));
    EXPECT_EQ(labelText(widget, "averageSpeedLabel"), QStringLiteral("7.00 m/s"));
    EXPECT_EQ(labelText(widget, "currentDirectionLabel"), QStringLiteral("100.00\u00b0"));
    EXPECT_EQ(labelText(widget, "averageDirectionLabel"), QStringLiteral("90.00\u00b0"));
}

// A plain mean of 350 and 10 degrees would be 180, the opposite direction.
TEST_F(WindStatus, DirectionsEitherSideOfNorthAverageToNorth)
{
    widget.setWindDevice(device);
    sendDirection(350 * Degree, T0);
    sendDirection(10 * Degree, T0 + 1);
    widget.update(T0 + 1);
    ASSERT_TRUE(widget.status().flags & AverageDirection);
    const double average = widget.status().values[4];
    EXPECT_GE(average, 0.0);
    EXPECT_LT(average, 2 * M_PI);
    // Rounding may leave the average just above 0 or just below a full turn; both count as north
    // here, but the label must not read 360.00.
    EXPECT_LT(angularDistance(average, 0.0), 1e-9);
    EXPECT_EQ(labelText(widget, "averageDirectionLabel"), QStringLiteral("0.00\u00b0"));
}

TEST_F(WindStatus, StaleCurrentSpeedIsDroppedWhileTheStatisticsStay)
{
    widget.setWindDevice(device);
    sendSpeed(4.0, T0);
    sendSpeed(10.0, T0 + 1);
    sendSpeed(7.0, T0 + 2);
    sendDirection(45 * Degree, T0 + 2);
    // The last samples are 3 seconds old, which is already too old for the current figures, while
    // the maximum and the averages cover a longer period.
    widget.update(T0 + 5);

    const windStatus_t &s = widget.status();
    EXPECT_EQ(s.flags, MaxGust | AverageSpeed | AverageDirection);
    EXPECT_DOUBLE_EQ(s.values[1], 10.0);
    EXPECT_DOUBLE_EQ(s.values[2], 7.0);
    EXPECT_EQ(labelText(widget, "currentSpeedLabel"), QStringLiteral("--"));
    EXPECT_EQ(labelText(widget, "currentDirectionLabel"), QStringLiteral("--"));
    EXPECT_EQ(labelText(widget, "maxSpeedLabel"), QStringLiteral("10.00 m/s"));
}

TEST_F(WindStatus, SpeedUnitChangeRewritesTheSpeeds)
{
    widget.setWindDevice(device);
    sendSpeed(10.0, T0);
    widget.update(T0);
    // No update follows: the change of unit alone must rewrite the labels. 10 m/s is 10 * 3600 /
    // 1852 = 19.438 knots, shown as 19.44.
    guiSettings_t::get()->setSpeedUnit(quelt_common_qt::speedUnitKnot);
    EXPECT_EQ(labelText(widget, "currentSpeedLabel"), QStringLiteral("19.44 kts"));
    EXPECT_EQ(labelText(widget, "maxSpeedLabel"), QStringLiteral("19.44 kts"));
    EXPECT_EQ(labelText(widget, "averageSpeedLabel"), QStringLiteral("19.44 kts"));
}

// Ports 7 and 9 do not exist in the fixture. In the last case ports 1 and 2 do have devices, but a
// widget without init cannot look up their names.
TEST_F(WindStatus, ShowsTheConfigurationInForce)
{
    const struct {
        const char *name;
        bool withController;
        windStatusConfig_t cfg;
        const char *heading;
        const char *speed;
        const char *location;
        const char *period;
    } cases[] = {
        {"default", true, windStatusConfig_t(), "--", "--", "Port, Bow", "600 secs"},
        {"devices",
         true,
         {1, 2, 1800, windStatusConfig_t::stern, windStatusConfig_t::starboard},
         "Gyro 1",
         "Speed log",
         "Starboard, Stern",
         "1800 secs"},
        {"port without device",
         true,
         {7, 9, 60, windStatusConfig_t::bow, windStatusConfig_t::port},
         "--",
         "--",
         "Port, Bow",
         "60 secs"},
        {"no controller",
         false,
         {1, 2, 5, windStatusConfig_t::bow, windStatusConfig_t::port},
         "--",
         "--",
         "Port, Bow",
         "5 secs"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new widget for each case keeps labels of the case before from hiding a missing update.
        windStatusWidget_t form;
        if (c.withController)
            form.init(&client);
        form.setConfig(c.cfg);
        EXPECT_EQ(form.config().statsPeriod, c.cfg.statsPeriod);
        EXPECT_EQ(labelText(form, "headingDeviceLabel"), QString::fromLatin1(c.heading));
        EXPECT_EQ(labelText(form, "speedDeviceLabel"), QString::fromLatin1(c.speed));
        EXPECT_EQ(labelText(form, "locationLabel"), QString::fromLatin1(c.location));
        EXPECT_EQ(labelText(form, "statsPeriodLabel"), QString::fromLatin1(c.period));
    }
}

TEST_F(WindStatus, FollowsTheDevicesWindSettings)
{
    widget.init(&client);
    widget.setWindDevice(device);
    // The settings are changed on the device, not on the widget, whose labels must follow without
    // a call to setConfig.
    device->setWindStatusConfig({1, 255, 300, windStatusConfig_t::bow, windStatusConfig_t::starboard});
    EXPECT_EQ(widget.config().headingPortId, 1);
    EXPECT_EQ(labelText(widget, "headingDeviceLabel"), QStringLiteral("Gyro 1"));
    EXPECT_EQ(labelText(widget, "statsPeriodLabel"), QStringLiteral("300 secs"));
    EXPECT_EQ(labelText(widget, "locationLabel"), QStringLiteral("Starboard, Bow"));
}

TEST_F(WindStatus, ForgetsADestroyedDevice)
{
    widget.setWindDevice(device);
    sendSpeed(10.0, T0);
    // Deleting the port destroys the device. The sample at T0 would still be recent for the update
    // below, so the empty flags show that its data went with it.
    ASSERT_TRUE(fake.deletePort(0));
    EXPECT_EQ(widget.windDevice(), nullptr);
    widget.update(T0);
    EXPECT_EQ(widget.status().flags, 0);
}

// Devices made by hand: an application's device class with the status slot
// and plain devices without it.
class WindStatusReports : public ::testing::Test
{
protected:
    // Declared before the devices, whose initialisers read it. The widget comes last, so it is
    // destroyed while the devices still exist.
    quelt_common_qt::deviceInfo_t info = quelt_test::makeDeviceInfo("kestal", QStringLiteral("Kestal"), 0x2);
    reportingDevice_t first{info, nullptr};
    reportingDevice_t second{info, nullptr};
    quelt_test::testDevice_t plain{info, nullptr};
    windStatusWidget_t widget;
};

TEST_F(WindStatusReports, OnlyTheCurrentDeviceReceivesTheStatus)
{
    first.updateTrueWindSpeed(5.0, T0);
    second.updateTrueWindSpeed(8.0, T0);

    widget.setWindDevice(&first);
    widget.update(T0);
    ASSERT_EQ(first.reports.size(), 1u);
    EXPECT_DOUBLE_EQ(first.reports[0].values[0], 5.0);

    widget.setWindDevice(&second);
    widget.update(T0);
    // Still one report: choosing the second device must disconnect the first.
    EXPECT_EQ(first.reports.size(), 1u);
    ASSERT_EQ(second.reports.size(), 1u);
    EXPECT_DOUBLE_EQ(second.reports[0].values[0], 8.0);

    // Choosing the same device again connects it once.
    widget.setWindDevice(&second);
    widget.update(T0);
    // One report from before and one from this update; a doubled connection would make it three.
    EXPECT_EQ(second.reports.size(), 2u);
}

// Connecting by name to a slot that does not exist makes Qt log a warning, so the log must stay
// free of them. The first device is chosen but replaced before any update, so it must get no
// report either.
TEST_F(WindStatusReports, APlainDeviceGetsNothingAndDrawsNoWarning)
{
    messageLog_t log;
    widget.setWindDevice(&first);
    widget.setWindDevice(&plain);
    widget.update(T0);
    widget.setWindDevice(nullptr);
    widget.update(T0);
    EXPECT_TRUE(first.reports.empty());
    EXPECT_EQ(log.count(QtWarningMsg), 0) << log.all().toStdString();
}

} // namespace

#include "windstatuswidgettest.moc"
