/*
 * Checks the summary form of a single device: its rows, the age limits within which a value is
 * shown, the clock, the reaction to changed settings and the state after the device is gone. The
 * usual path is to build a device with portDeviceFixture_t, feed it values with a chosen time
 * stamp, call the widget's update methods with a chosen "now" and read the labels by object name.
 * Labels exist only after initUi. Refreshes caused by a settings change or a clock tick use the
 * real data time instead, so those tests stamp data with dataTimestamp() where it has to count as
 * recent.
 */
#include "testsupport/qstringprinter.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/latlontext.h"
#include "devicelink/helpers/timeutil.h"
#include "devicelink/helpers/units.h"
#include "monitor-gui/displays/device/pardixdevicewidget.h"
#include "monitor-gui/displays/tests/devicedisplaytestsupport.h"
#include "monitor-gui/frame/guisettings.h"

#include <QDateTime>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QMap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace quelt_common_qt_gui;
using quelt_common_qt::NoDataString;
using quelt_display_test::portDeviceFixture_t;

namespace
{

// The one bit of the capability word that decides whether the heading row is shown.
constexpr quint32 headingCapability = 0x200;
const QString degree = QStringLiteral("\u00B0");

// 2018-09-07 19:39:13.7 UTC: long past, so a refresh at the real data time
// shows these values as stale.
constexpr double t0 = 1536349153.7;

// Object names of the value labels. Tests loop over them to prove that unrelated fields stayed as
// they were, so a new value label has to be added here to be covered.
const char *const valueLabels[] = {"latitudeLabel", "longitudeLabel", "heightLabel",  "courseLabel",
                                   "speedLabel",    "headingLabel",   "dateTimeLabel"};

// Puts the shared settings object back to its defaults around each test, because a unit, format or
// UTC offset set in one test would otherwise change the texts expected in the next. TearDown also
// runs after a failed ASSERT.
class pardixDeviceWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { guiSettings_t::get()->useDefaults(); }
    void TearDown() override { guiSettings_t::get()->useDefaults(); }

    // A built widget of a device type with the capabilities.
    std::unique_ptr<pardixDeviceWidget_t> makeWidget(portDeviceFixture_t &fixture)
    {
        // The widget gets a plain pointer and the fixture keeps the ownership, so a test can
        // destroy the device while the widget lives on.
        auto widget = std::make_unique<pardixDeviceWidget_t>(fixture.device.get());
        widget->initUi();
        return widget;
    }

    static QString text(const pardixDeviceWidget_t &widget, const char *name)
    {
        const auto *label = widget.findChild<QLabel *>(QString::fromLatin1(name));
        // Naming the missing label in the text makes a misspelt object name visible in the failure
        // output.
        return label ? label->text() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
    }

    // Reads the format from the settings at the time of the call, so a test that changes the
    // format has to call this afterwards to get the new text.
    static quelt_common_qt::latLonStringOptions_t shownOptions()
    {
        quelt_common_qt::latLonStringOptions_t options;
        options.format = guiSettings_t::get()->latLonFormat();
        options.flags = quelt_common_qt::latLonStringOptions_t::HemisphereLetter;
        options.decimals = -1;
        return options;
    }

    // Every value of the device, stamped at t.
    static void feedAll(quelt_test::testDevice_t &device, double t)
    {
        // Radians: about 42.4 degrees north and 71.0 degrees west.
        device.updateDataPosition(quelt_common_qt::position_t(0.74, -1.24), t);
        device.updateDataEllipsoidalHeight(true, 12.25, t);
        device.updateDataCourseOverGround(true, 1.0f, t);
        // Has to stay at or above 0.01, or the course label would show dashes although a course
        // was fed.
        device.updateDataSpeedOverGround(true, 2.5f, t);
        device.updateHeading(0.5f, t);
    }

    // Gives every field the same "now", which lets data stamped at t0 count as recent however long
    // ago t0 is.
    static void refreshAll(pardixDeviceWidget_t &widget, double now)
    {
        widget.updateClock(now);
        widget.updatePosition(now);
        widget.updateHeight(now);
        widget.updateCourse(now);
        widget.updateSpeed(now);
        widget.updateHeading(now);
    }
};

TEST_F(pardixDeviceWidgetTest, formHasItsNamedRowsAndStartsEmpty)
{
    portDeviceFixture_t fixture(headingCapability);
    pardixDeviceWidget_t widget(fixture.device.get());
    EXPECT_EQ(widget.parent(), nullptr);
    // Finding no label proves that the constructor alone builds nothing.
    EXPECT_EQ(widget.findChild<QLabel *>(), nullptr) << "the form waits for initUi";
    widget.initUi();
    widget.initUi();

    EXPECT_EQ(widget.objectName(), QStringLiteral("pardixDeviceWidget"));
    EXPECT_EQ(widget.size(), QSize(400, 300));
    EXPECT_TRUE(widget.windowTitle().isEmpty());
    auto *grid = widget.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnStretch(1), 1);

    struct row_t {
        const char *name;
        const char *nameText;
        const char *value;
    };
    // Listed in grid order: the position in this table is the grid row checked below, with the
    // name in column 0 and the value in column 1.
    const row_t rows[] = {
        {"label_6", "Latitude:", "latitudeLabel"},  {"label_8", "Longitude:", "longitudeLabel"},
        {"label_2", "Height:", "heightLabel"},      {"label_3", "Course:", "courseLabel"},
        {"label_4", "Speed:", "speedLabel"},        {"headingNameLabel", "Heading:", "headingLabel"},
        {"label_9", "Date/Time:", "dateTimeLabel"},
    };
    // Seven names and seven values; a second form would double the number.
    EXPECT_EQ(widget.findChildren<QLabel *>().size(), 14) << "one form, although initUi ran twice";
    int row = 0;
    for (const row_t &entry : rows) {
        SCOPED_TRACE(entry.value);
        auto *name = widget.findChild<QLabel *>(QString::fromLatin1(entry.name));
        auto *value = widget.findChild<QLabel *>(QString::fromLatin1(entry.value));
        // Both pointers are dereferenced below, so a missing label has to end the test here.
        ASSERT_NE(name, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(name->text(), QString::fromLatin1(entry.nameText));
        EXPECT_EQ(name->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        EXPECT_EQ(grid->itemAtPosition(row, 0)->widget(), name);
        EXPECT_EQ(grid->itemAtPosition(row, 1)->widget(), value);
        EXPECT_EQ(value->text(), NoDataString);
        EXPECT_EQ(value->font().pointSize(), 15);
        EXPECT_TRUE(value->font().bold());
        EXPECT_EQ(value->property("labelType").toString(), QStringLiteral("summaryLabel"));
        ++row;
    }

    EXPECT_EQ(widget.uiWidget(), &widget);
    EXPECT_TRUE(widget.needsClockTimeout());
    EXPECT_EQ(widget.device(), fixture.device.get());
}

TEST_F(pardixDeviceWidgetTest, headingRowOnlyForDevicesThatReportAHeading)
{
    // Covers no bits, other bits alone, the heading bit alone and the heading bit among others, so
    // that a test for equality or for a non-zero word would fail.
    const quint32 capabilities[] = {0, 0x2, 0x100, headingCapability, 0x2 | headingCapability | 0x80000};
    for (quint32 word : capabilities) {
        SCOPED_TRACE(testing::Message() << "capabilities 0x" << std::hex << word);
        portDeviceFixture_t fixture(word);
        auto widget = makeWidget(fixture);
        const bool shown = (word & headingCapability) != 0;
        // The widget is never shown, so isVisible() would be false for all its labels. isHidden()
        // still tells an explicitly hidden label from one that merely waits for its parent.
        EXPECT_EQ(widget->findChild<QLabel *>(QStringLiteral("headingNameLabel"))->isHidden(), !shown);
        EXPECT_EQ(widget->findChild<QLabel *>(QStringLiteral("headingLabel"))->isHidden(), !shown);
        // The control: the course row stays whatever the capabilities are.
        EXPECT_FALSE(widget->findChild<QLabel *>(QStringLiteral("courseLabel"))->isHidden());
    }
}

TEST_F(pardixDeviceWidgetTest, courseNeedsRecentCourseAndSpeedOfAtLeastOneCentimetre)
{
    struct row_t {
        bool courseValid;
        float course;
        // Seconds before t0; a negative age stamps the value ahead of the refresh time.
        double courseAge;
        bool speedValid;
        float speed;
        double speedAge;
        const char *expected; // without the degree sign; null for "--"
    };
    // Course and speed must each be older than -1 s and younger than 3 s, with both limits
    // excluded. A speed of exactly 0.01 is enough. The course is in radians and must lie within
    // one turn: 6.2 gives 355.2 degrees, while 6.3 would be about 361 and shows dashes.
    const row_t rows[] = {
        {true, 1.0f, 0.0, true, 0.005f, 0.0, nullptr}, // too slow for a course
        {true, 0.0f, 0.0, true, 1.0f, 0.0, "0.0"},
        {true, 0.0f, 0.0, true, 0.01f, 0.0, "0.0"},
        {true, float(M_PI / 2), 0.0, true, 5.0f, 0.0, "90.0"},
        {true, float(M_PI), 2.9, true, 5.0f, -0.9, "180.0"},
        {true, 6.2f, 0.0, true, 1.0f, 0.0, "355.2"},
        {true, -0.1f, 0.0, true, 1.0f, 0.0, nullptr},
        {true, 6.3f, 0.0, true, 1.0f, 0.0, nullptr},  // above 2 pi
        {true, 1.0f, 3.0, true, 1.0f, 0.0, nullptr},  // course 3 s old
        {true, 1.0f, -1.0, true, 1.0f, 0.0, nullptr}, // course 1 s ahead
        {true, 1.0f, 0.0, true, 1.0f, 3.0, nullptr},  // speed 3 s old
        {true, 1.0f, 0.0, true, 1.0f, -1.0, nullptr}, // speed 1 s ahead
        {false, 1.0f, 0.0, true, 1.0f, 0.0, nullptr},
        {true, 1.0f, 0.0, false, 1.0f, 0.0, nullptr},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(testing::Message() << "course " << row.course << " age " << row.courseAge << " speed "
                                        << row.speed << " age " << row.speedAge);
        // A new device and widget for each row, so that no value of an earlier row can stand in
        // for one that is missing here.
        portDeviceFixture_t fixture;
        auto widget = makeWidget(fixture);
        // Whole-second ages subtract from t0 without rounding, so an age of 3.0 puts the stamp
        // exactly on the limit.
        fixture.device->updateDataCourseOverGround(row.courseValid, row.course, t0 - row.courseAge);
        fixture.device->updateDataSpeedOverGround(row.speedValid, row.speed, t0 - row.speedAge);
        widget->updateCourse(t0);
        const QString expected = row.expected ? QString::fromLatin1(row.expected) + degree : NoDataString;
        EXPECT_EQ(text(*widget, "courseLabel"), expected);
    }
}

TEST_F(pardixDeviceWidgetTest, headingSpeedHeightAndPositionNeedRecentValidData)
{
    const quelt_common_qt::latLonStringOptions_t options = shownOptions();
    const QString latitude = quelt_common_qt::latitudeString(0.74, options);
    const QString longitude = quelt_common_qt::longitudeString(-1.24, options);

    struct row_t {
        const char *label;
        // Feeds a single value, stamped with the time it is given. The fields not fed have no
        // influence on the label under test.
        std::function<void(quelt_test::testDevice_t &, double)> feed;
        const char *expectedFixed; // null: the display helper's text below
        QString expected;          // "--" when empty
    };
    // A heading below zero or above 2 pi shows dashes, while zero is a valid heading. A speed of
    // zero is shown as well, although it would suppress a course. Heights are rounded to two
    // decimals, so -25.386 becomes -25.39.
    const row_t rows[] = {
        // The heading ignores the speed.
        {"headingLabel", [](auto &dev, double t) { dev.updateHeading(0.0f, t); }, "0.00\u00B0", {}},
        {"headingLabel", [](auto &dev, double t) { dev.updateHeading(float(M_PI), t); }, "180.00\u00B0", {}},
        {"headingLabel", [](auto &dev, double t) { dev.updateHeading(-0.01f, t); }, nullptr, {}},
        {"headingLabel", [](auto &dev, double t) { dev.updateHeading(6.3f, t); }, nullptr, {}},
        {"heightLabel",
         [](auto &dev, double t) { dev.updateDataEllipsoidalHeight(true, 12.25, t); },
         "12.25 m",
         {}},
        {"heightLabel",
         [](auto &dev, double t) { dev.updateDataEllipsoidalHeight(true, -25.386, t); },
         "-25.39 m",
         {}},
        {"heightLabel",
         [](auto &dev, double t) { dev.updateDataEllipsoidalHeight(false, 12.25, t); },
         nullptr,
         {}},
        {"speedLabel", [](auto &dev, double t) { dev.updateDataSpeedOverGround(true, 0.0f, t); }, nullptr,
         quelt_common_qt::speedString(0.0, quelt_common_qt::speedUnitKnot, 2)},
        {"speedLabel", [](auto &dev, double t) { dev.updateDataSpeedOverGround(true, 3.25f, t); }, nullptr,
         quelt_common_qt::speedString(3.25, quelt_common_qt::speedUnitKnot, 2)},
        {"speedLabel",
         [](auto &dev, double t) { dev.updateDataSpeedOverGround(false, 3.25f, t); },
         nullptr,
         {}},
        {"latitudeLabel",
         [](auto &dev, double t) { dev.updateDataPosition(quelt_common_qt::position_t(0.74, -1.24), t); },
         nullptr, latitude},
        {"longitudeLabel",
         [](auto &dev, double t) { dev.updateDataPosition(quelt_common_qt::position_t(0.74, -1.24), t); },
         nullptr, longitude},
    };
    // 2.999 and -0.999 lie just inside the limits; 3.0 and -1.0 lie on them and already count as
    // outside.
    const double ages[] = {0.0, 2.999, -0.999, 3.0, -1.0, 100.0};
    for (const row_t &row : rows) {
        for (double age : ages) {
            // Many rows have a null expectedFixed; testing::Message prints a null char pointer as
            // "(null)", so it can be streamed.
            SCOPED_TRACE(testing::Message() << row.label << " " << row.expectedFixed << " "
                                            << row.expected.toStdString() << " age " << age);
            portDeviceFixture_t fixture(headingCapability);
            auto widget = makeWidget(fixture);
            row.feed(*fixture.device, t0 - age);
            widget->updatePosition(t0);
            widget->updateHeight(t0);
            widget->updateSpeed(t0);
            widget->updateHeading(t0);

            const bool recent = age > -1.0 && age < 3.0;
            // The fixed texts may hold a degree sign, which takes two bytes in UTF-8; fromLatin1
            // would turn it into two characters.
            QString expected = row.expectedFixed ? QString::fromUtf8(row.expectedFixed) : row.expected;
            // Age overrules the row's own text, and a row with neither text expects dashes at any
            // age.
            if (!recent || expected.isEmpty())
                expected = NoDataString;
            EXPECT_EQ(text(*widget, row.label), expected);
        }
    }
}

TEST_F(pardixDeviceWidgetTest, eachCoordinateOfAPositionHasItsOwnFlag)
{
    const quelt_common_qt::latLonStringOptions_t options = shownOptions();
    struct row_t {
        bool latitudeValid;
        bool longitudeValid;
    };
    // All four combinations, so that a widget testing one flag for both labels would fail.
    const row_t rows[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const row_t &row : rows) {
        SCOPED_TRACE(testing::Message() << row.latitudeValid << row.longitudeValid);
        portDeviceFixture_t fixture;
        auto widget = makeWidget(fixture);
        quelt_common_qt::position_t position(-0.6, 2.9);
        // The coordinates stay in the position when their flags are cleared, so dashes can come
        // only from the flag.
        position.latitudeValid = row.latitudeValid;
        position.longitudeValid = row.longitudeValid;
        fixture.device->updateDataPosition(position, t0);
        // One second after the stamp is well within the age limit, which leaves the flags as the
        // only cause of dashes.
        widget->updatePosition(t0 + 1.0);
        EXPECT_EQ(text(*widget, "latitudeLabel"),
                  row.latitudeValid ? quelt_common_qt::latitudeString(-0.6, options) : NoDataString);
        EXPECT_EQ(text(*widget, "longitudeLabel"),
                  row.longitudeValid ? quelt_common_qt::longitudeString(2.9, options) : NoDataString);
    }
    // The helpers' text carries the hemisphere letter.
    EXPECT_TRUE(quelt_common_qt::latitudeString(-0.6, options).endsWith(QLatin1Char('S')));
    EXPECT_TRUE(quelt_common_qt::longitudeString(2.9, options).endsWith(QLatin1Char('E')));
}

TEST_F(pardixDeviceWidgetTest, clockShowsTheDataTimePlusTheUtcOffsetInWholeSeconds)
{
    struct row_t {
        double now;
        int offset;
        const char *expected;
    };
    // Offsets are in seconds and can move the date: 19:39:13 plus 12 hours is 07:39:13 on the next
    // day, and minus 20 hours is 23:39:13 on the day before. The fraction is dropped, not rounded,
    // so .7 still shows second 13. Before 1970, -1.5 is cut to -1 and gives 23:59:59.
    const row_t rows[] = {
        {t0, 0, "09/07/2018 19:39:13"},          {t0, 12 * 3600, "09/08/2018 07:39:13"},
        {t0, -20 * 3600, "09/06/2018 23:39:13"}, {t0 + 0.3, 0, "09/07/2018 19:39:14"},
        {0.0, 0, "01/01/1970 00:00:00"},         {-0.5, 0, "01/01/1970 00:00:00"}, // cut towards zero
        {-1.5, 0, "12/31/1969 23:59:59"},        {951782400.0, 0, "02/29/2000 00:00:00"},
    };
    portDeviceFixture_t fixture;
    auto widget = makeWidget(fixture);
    for (const row_t &row : rows) {
        SCOPED_TRACE(testing::Message() << std::fixed << row.now << " offset " << row.offset);
        // Changing the offset makes the widget refresh its clock at the real data time, so
        // updateClock has to come afterwards to put the row's time in the label.
        guiSettings_t::get()->setUtcOffset(row.offset);
        widget->updateClock(row.now);
        EXPECT_EQ(text(*widget, "dateTimeLabel"), QString::fromLatin1(row.expected));
    }
}

TEST_F(pardixDeviceWidgetTest, settingChangesRefreshOnlyTheirField)
{
    struct row_t {
        const char *name;
        std::function<void()> change;
        // Stamps the field's data at the real data time, so that the refresh
        // the change causes shows it.
        std::function<void(quelt_test::testDevice_t &, double)> restamp;
        // The first entry is compared with the expected text; the others only have to differ from
        // what they showed before.
        std::vector<const char *> refreshed;
        std::function<QString()> expected; // of the first refreshed label
    };
    const row_t rows[] = {
        {"distance unit",
         [] { guiSettings_t::get()->setDistanceUnit(quelt_common_qt::distanceUnitUsSurveyFoot); },
         [](auto &dev, double t) { dev.updateDataEllipsoidalHeight(true, 12.25, t); },
         {"heightLabel"},
         [] { return QStringLiteral("40.19 ft"); }},
        {"speed unit",
         [] { guiSettings_t::get()->setSpeedUnit(quelt_common_qt::speedUnitKph); },
         [](auto &dev, double t) { dev.updateDataSpeedOverGround(true, 2.5f, t); },
         {"speedLabel"},
         [] { return quelt_common_qt::speedString(2.5, quelt_common_qt::speedUnitKph, 2); }},
        {"latitude/longitude format",
         [] { guiSettings_t::get()->setLatLonFormat(quelt_common_qt::latLonFormatDeg); },
         [](auto &dev, double t) { dev.updateDataPosition(quelt_common_qt::position_t(0.74, -1.24), t); },
         {"latitudeLabel", "longitudeLabel"},
         [] { return quelt_common_qt::latitudeString(0.74, shownOptions()); }},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.name);
        // Undoes the change made by the previous row. It has to come before the snapshot is taken,
        // or the labels might already show the changed unit.
        guiSettings_t::get()->useDefaults();
        portDeviceFixture_t fixture(headingCapability);
        auto widget = makeWidget(fixture);
        feedAll(*fixture.device, t0);
        refreshAll(*widget, t0);
        QMap<QString, QString> before;
        for (const char *name : valueLabels) {
            before.insert(QString::fromLatin1(name), text(*widget, name));
            // A label that started with dashes could not show whether it had been refreshed.
            EXPECT_NE(text(*widget, name), NoDataString) << name;
        }

        // Has to come before the change, because the refresh happens inside row.change(). The
        // other fields keep their t0 stamps on purpose: a needless refresh at the real time would
        // find them stale and turn them into dashes, which the loop below detects.
        row.restamp(*fixture.device, quelt_common_qt::dataTimestamp());
        row.change();

        // expected() runs only now, after the change, so that it builds its text with the new
        // setting.
        EXPECT_EQ(text(*widget, row.refreshed.front()), row.expected());
        for (const char *name : valueLabels) {
            const bool refreshed =
                std::find_if(row.refreshed.begin(), row.refreshed.end(),
                             [name](const char *r) { return QByteArray(r) == name; }) != row.refreshed.end();
            if (refreshed) {
                EXPECT_NE(text(*widget, name), before.value(QString::fromLatin1(name))) << name;
            } else {
                EXPECT_EQ(text(*widget, name), before.value(QString::fromLatin1(name))) << name;
            }
        }
    }
}

TEST_F(pardixDeviceWidgetTest, utcOffsetChangeRefreshesOnlyTheClockAtTheDataTime)
{
    portDeviceFixture_t fixture(headingCapability);
    auto widget = makeWidget(fixture);
    feedAll(*fixture.device, t0);
    refreshAll(*widget, t0);
    QMap<QString, QString> before;
    for (const char *name : valueLabels)
        before.insert(QString::fromLatin1(name), text(*widget, name));

    // Five hours behind UTC, in seconds.
    const int offset = -5 * 3600;
    // The refresh reads the time itself, so its exact value is unknown. Taking the time just
    // before and just after it brackets the value.
    const double first = quelt_common_qt::dataTimestamp();
    guiSettings_t::get()->setUtcOffset(offset);
    const double last = quelt_common_qt::dataTimestamp();

    QStringList possible;
    // Accepts each whole second in the bracket: times ending in 10.9 and 11.1 allow both 10 and
    // 11, so a second passing in between does not fail the test.
    for (qint64 s = qint64(first) + offset; s <= qint64(last) + offset; ++s)
        possible << QDateTime::fromSecsSinceEpoch(s, Qt::UTC).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    EXPECT_TRUE(possible.contains(text(*widget, "dateTimeLabel")))
        << text(*widget, "dateTimeLabel").toStdString() << " not in "
        << possible.join(QLatin1Char(',')).toStdString();
    for (const char *name : valueLabels) {
        if (QByteArray(name) != "dateTimeLabel") {
            // The data is stamped t0, so a refresh of these fields at the real time would have
            // replaced the texts with dashes.
            EXPECT_EQ(text(*widget, name), before.value(QString::fromLatin1(name))) << name;
        }
    }
}

TEST_F(pardixDeviceWidgetTest, clockTickRefreshesEveryFieldAtTheDataTime)
{
    portDeviceFixture_t fixture(headingCapability);
    auto widget = makeWidget(fixture);
    // Stamped with the present because handleClockTimeout takes no time argument and refreshes at
    // the real data time.
    feedAll(*fixture.device, quelt_common_qt::dataTimestamp());
    widget->handleClockTimeout();
    for (const char *name : valueLabels)
        EXPECT_NE(text(*widget, name), NoDataString) << name;
    // One radian is 57.296 degrees, shown with one decimal.
    EXPECT_EQ(text(*widget, "courseLabel"), QStringLiteral("57.3") + degree);

    // Data of long ago is stale at the next tick.
    feedAll(*fixture.device, t0);
    widget->handleClockTimeout();
    for (const char *name : valueLabels) {
        // The clock shows the time itself and not a stamped value of the device, so it cannot go
        // stale.
        if (QByteArray(name) != "dateTimeLabel") {
            EXPECT_EQ(text(*widget, name), NoDataString) << name;
        }
    }
}

TEST_F(pardixDeviceWidgetTest, destroyedDeviceLeavesDashesAndTheClockAsItWas)
{
    portDeviceFixture_t fixture(headingCapability);
    auto widget = makeWidget(fixture);
    feedAll(*fixture.device, t0);
    refreshAll(*widget, t0);
    const QString clock = text(*widget, "dateTimeLabel");

    // Destroys the device under a living widget; from here on the widget must no longer use its
    // pointer, and device() has to return null.
    fixture.device.reset();
    EXPECT_EQ(widget->device(), nullptr);
    // At t0 the fed values would still be recent, so the dashes below come from the missing device
    // and not from age.
    refreshAll(*widget, t0);
    widget->handleClockTimeout();
    for (const char *name : valueLabels) {
        if (QByteArray(name) != "dateTimeLabel") {
            EXPECT_EQ(text(*widget, name), NoDataString) << name;
        }
    }
    // Neither the refresh at t0 nor the tick at the real time may touch the clock without a
    // device; the tick would have shown a different date.
    EXPECT_EQ(text(*widget, "dateTimeLabel"), clock);

    pardixDeviceWidget_t withoutDevice(nullptr);
    withoutDevice.initUi();
    refreshAll(withoutDevice, t0);
    // Here the clock shows dashes too, because no refresh with a device has ever filled it.
    for (const char *name : valueLabels)
        EXPECT_EQ(text(withoutDevice, name), NoDataString) << name;
    // Without a device there are no capabilities to ask for, and the heading row stays hidden.
    EXPECT_TRUE(withoutDevice.findChild<QLabel *>(QStringLiteral("headingLabel"))->isHidden());
}

TEST_F(pardixDeviceWidgetTest, colourSignalAndSettingsKeys)
{
    // Makes outputKey callable from the test and inherits the constructors; it changes no
    // behaviour of the widget.
    struct keyWidget_t : pardixDeviceWidget_t {
        using pardixDeviceWidget_t::outputKey;
        using pardixDeviceWidget_t::pardixDeviceWidget_t;
    };
    // Neither the keys nor the signal need a device or a built form, so initUi is left out.
    keyWidget_t widget(nullptr);
    // The key puts the port number before the name: ("speed", 3) becomes "port_3_speed".
    EXPECT_EQ(widget.outputKey("speed", 3), "port_3_speed");
    EXPECT_EQ(widget.outputKey("open", 12), "port_12_open");
    EXPECT_EQ(devicePortKey("x", 254), "port_254_x");

    // The spy records only what is emitted after it is connected, so it has to exist before the
    // emit.
    QSignalSpy colours(&widget, &pardixDeviceWidget_t::newDeviceColor);
    emit widget.newDeviceColor(QColor(Qt::red));
    // The next check reads the first recorded emission, so a count of zero has to end the test
    // here.
    ASSERT_EQ(colours.count(), 1);
    EXPECT_EQ(colours.at(0).at(0).value<QColor>(), QColor(Qt::red));
}

} // namespace
