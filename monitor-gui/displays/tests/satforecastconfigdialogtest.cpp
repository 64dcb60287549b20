/*
 * Drives a satellite forecast configuration dialog from the outside: child widgets are found by
 * object name, filled or clicked, and the fields, the status text and config() are compared
 * afterwards. Data passes in two directions: set() and the two "use current" buttons fill the
 * form, while pressing OK checks the form and reads it into config(). Each test has a new dialog
 * from the fixture, but the GUI settings and the data clock offset live outside it and have to be
 * put back. The device tests also build a controller, port and device, and follow how updates and
 * deletion reach the dialog.
 */
#include "testsupport/numberentrytyping.h"
#include "testsupport/qstringprinter.h"
#include "testsupport/userinput.h"

#include "devicelink/helpers/timeutil.h"
#include "devicelink/model/coordconverter.h"
#include "devicelink/model/remoteserialport.h"
#include "devicelink/satellites/satforecastconfig.h"
#include "devicelink/testsupport/testcontroller.h"
#include "devicelink/testsupport/testdevice.h"
#include "devicelink/testsupport/testdeviceinfo.h"
#include "monitor-gui/displays/satellites/satforecastconfigdialog.h"
#include "monitor-gui/frame/angleedit.h"
#include "monitor-gui/frame/distanceedit.h"
#include "monitor-gui/frame/guisettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

using namespace quelt_common_qt_gui;
using quelt_common_qt::satForecastConfig_t;

// Multiplier from degrees to radians, the unit in which the configuration and the position edits
// hold latitude and longitude.
constexpr double Rad = M_PI / 180.0;
// 2011-06-01 12:00:00 UTC.
constexpr double June2011Noon = 1306929600.0;

// Gives every test its own dialog and short ways to reach its widgets. The dialog is a member, so
// it is built before SetUp runs and destroyed after TearDown.
class satForecastConfigDialogTest_t : public ::testing::Test
{
protected:
    // The settings object is shared by the tests. Resetting it in TearDown as well matters because
    // the next fixture builds its dialog before its own SetUp, and would otherwise start in the
    // units, notation or UTC offset of the test before.
    void SetUp() override { guiSettings_t::get()->useDefaults(); }
    void TearDown() override { guiSettings_t::get()->useDefaults(); }

    // Looks the widget up by type and object name, so renaming a widget in the form breaks the
    // tests here. An ASSERT cannot be used in a function that returns a value, so a missing widget
    // is reported with its name and null is returned; callers use the pointer without a further
    // check.
    template <typename T> T *child(const char *name)
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *field(const char *name) { return child<QLineEdit>(name); }
    QString status() { return child<QLabel>("statusLabel")->text(); }
    QPushButton *usePositionButton() { return child<QPushButton>("useCurrentPositionButton"); }

    // Fills only the five date and time fields, as text, so that bad entries such as month 13 or
    // an empty year reach the checks made on OK. The mask, position, height and duration keep what
    // they had.
    void enterDate(const char *year, const char *month, const char *day, const char *hour, const char *minute)
    {
        field("yearLineEdit")->setText(QString::fromLatin1(year));
        field("monthLineEdit")->setText(QString::fromLatin1(month));
        field("dayLineEdit")->setText(QString::fromLatin1(day));
        field("hourLineEdit")->setText(QString::fromLatin1(hour));
        field("minuteLineEdit")->setText(QString::fromLatin1(minute));
    }

    // Presses OK; true when the dialog accepted the entries.
    bool pressOk()
    {
        // The spy is new for each press, so a count of 1 refers to this click alone and the same
        // dialog can be submitted repeatedly within a test.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        return accepted.count() == 1;
    }

    satForecastConfigDialog_t dialog;
};

TEST_F(satForecastConfigDialogTest_t, FormStartsEmptyWithKeypadHints)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Satellite Calculation Config"));
    EXPECT_EQ(field("elevMaskLineEdit")->text(), QStringLiteral("00.0"));
    EXPECT_EQ(field("yearLineEdit")->text(), QStringLiteral("0000"));
    EXPECT_EQ(status(), QString());
    EXPECT_FALSE(usePositionButton()->isEnabled());
    EXPECT_EQ(dialog.device(), nullptr);

    // The elevation mask has a null prompt: its keypad type is checked, but nothing is expected
    // about its prompt.
    const struct {
        const char *field;
        const char *prompt;
    } hints[] = {{"yearLineEdit", "Start Year"},     {"monthLineEdit", "Start Month"},
                 {"dayLineEdit", "Start Day"},       {"hourLineEdit", "Start Hour"},
                 {"minuteLineEdit", "Start Minute"}, {"elevMaskLineEdit", nullptr}};
    for (const auto &h : hints) {
        EXPECT_EQ(field(h.field)->property("keypadType").toString(), QStringLiteral("numeric")) << h.field;
        if (h.prompt) {
            EXPECT_EQ(field(h.field)->property("keypadPrompt").toString(), QString::fromLatin1(h.prompt))
                << h.field;
        }
    }

    auto *combo = child<QComboBox>("durationComboBox");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("1 Day"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("1 Week"));
}

TEST_F(satForecastConfigDialogTest_t, EditsFollowTheUsersNotationAndUnit)
{
    // The settings change while the fixture's dialog already exists, so these checks show that its
    // edits follow the change without being rebuilt.
    guiSettings_t *settings = guiSettings_t::get();
    settings->setLatLonFormat(quelt_common_qt::latLonFormatDegMinSec);
    settings->setDistanceUnit(quelt_common_qt::distanceUnitUsSurveyFoot);
    EXPECT_EQ(child<latitudeEdit_t>("latitudeEdit")->format(), quelt_common_qt::latLonFormatDegMinSec);
    EXPECT_EQ(child<longitudeEdit_t>("longitudeEdit")->format(), quelt_common_qt::latLonFormatDegMinSec);
    EXPECT_EQ(child<distanceEdit_t>("heightEdit")->unit(), quelt_common_qt::distanceUnitUsSurveyFoot);

    // A dialog made later starts in them.
    satForecastConfigDialog_t later;
    EXPECT_EQ(later.findChild<latitudeEdit_t *>(QStringLiteral("latitudeEdit"))->format(),
              quelt_common_qt::latLonFormatDegMinSec);
    EXPECT_EQ(later.findChild<distanceEdit_t *>(QStringLiteral("heightEdit"))->unit(),
              quelt_common_qt::distanceUnitUsSurveyFoot);

    // Heights are kept in metres whatever the unit shown.
    satForecastConfig_t cfg;
    // A start time is needed for OK to succeed, since the form otherwise starts with year 0000,
    // which is refused.
    cfg.startTime = June2011Noon;
    cfg.height = 100.0;
    dialog.set(cfg);
    ASSERT_TRUE(pressOk());
    // 100 m is about 328.08 US survey feet, so a height left in the shown unit would miss by more
    // than 200. The tolerance of a centimetre leaves room for the conversion there and back.
    EXPECT_NEAR(dialog.config().height, 100.0, 0.01);
}

// One set of typed texts and the outcome expected from OK. A row with a status message is a
// refusal, and its two numbers are not compared.
struct entryCase_t {
    const char *name;
    const char *year;
    const char *month;
    const char *day;
    const char *hour;
    const char *minute;
    const char *mask;
    const char *status; // empty: accepted
    double startTime;   // when accepted, with no UTC offset
    double elevationMask;
};

TEST_F(satForecastConfigDialogTest_t, EntriesAreCheckedInOrder)
{
    // Rows sit on both sides of the limits: a mask of 90.0 passes and 90.1 does not, and 29
    // February passes in 2012 but not in 2011. An empty mask or hour counts as zero, so the empty
    // hour gives midnight, 43200 seconds before noon, while an empty year is refused. The last two
    // rows hold several bad entries at once and so fix the order: mask, then year, then month.
    const entryCase_t cases[] = {
        {"a plain date", "2011", "06", "01", "12", "00", "10.0", "", June2011Noon, 10.0},
        {"last minute of the year", "2011", "12", "31", "23", "59", "05.5", "", 1325375940.0, 5.5},
        {"mask of 90.0", "2011", "06", "01", "12", "00", "90.0", "", June2011Noon, 90.0},
        {"mask of 90.1", "2011", "06", "01", "12", "00", "90.1", "Elevation mask is invalid", 0, 0},
        {"empty mask", "2011", "06", "01", "12", "00", "", "", June2011Noon, 0.0},
        {"empty hour", "2011", "06", "01", "", "00", "10.0", "", June2011Noon - 43200.0, 10.0},
        {"month 00", "2011", "00", "01", "12", "00", "10.0", "Entered month is invalid", 0, 0},
        {"month 13", "2011", "13", "01", "12", "00", "10.0", "Entered month is invalid", 0, 0},
        {"day 00", "2011", "06", "00", "12", "00", "10.0", "Entered day is invalid", 0, 0},
        {"day 32", "2011", "01", "32", "12", "00", "10.0", "Entered day is invalid", 0, 0},
        {"31 June", "2011", "06", "31", "12", "00", "10.0", "Entered day is invalid", 0, 0},
        {"29 February 2011", "2011", "02", "29", "12", "00", "10.0", "Entered day is invalid", 0, 0},
        {"30 February 2011", "2011", "02", "30", "12", "00", "10.0", "Entered day is invalid", 0, 0},
        {"29 February 2012", "2012", "02", "29", "00", "00", "10.0", "", 1330473600.0, 10.0},
        {"year 0000", "0000", "06", "01", "12", "00", "10.0", "Entered year is invalid", 0, 0},
        {"empty year", "", "06", "01", "12", "00", "10.0", "Entered year is invalid", 0, 0},
        {"hour 24", "2011", "06", "01", "24", "00", "10.0", "Entered hour is invalid", 0, 0},
        {"minute 60", "2011", "06", "01", "12", "60", "10.0", "Entered minute is invalid", 0, 0},
        {"year checked before a bad month", "0000", "13", "01", "12", "00", "10.0", "Entered year is invalid",
         0, 0},
        {"mask checked before the date", "0000", "13", "01", "12", "00", "95.0", "Elevation mask is invalid",
         0, 0},
    };
    // All rows share one dialog, so an accepted row after a refused one also shows that the old
    // message is cleared. The trace adds the row's name to a failure.
    for (const entryCase_t &c : cases) {
        SCOPED_TRACE(c.name);
        enterDate(c.year, c.month, c.day, c.hour, c.minute);
        field("elevMaskLineEdit")->setText(QString::fromLatin1(c.mask));
        const bool accepted = pressOk();
        EXPECT_EQ(status(), QString::fromLatin1(c.status));
        const bool expectAccepted = c.status[0] == '\0';
        // A wrong outcome ends the whole test here, and the rows after it are not run.
        ASSERT_EQ(accepted, expectAccepted);
        if (expectAccepted) {
            EXPECT_EQ(dialog.config().startTime, c.startTime);
            EXPECT_EQ(dialog.config().elevationMask, c.elevationMask);
        }
    }
}

// The fields read before a failing check keep their new values.
TEST_F(satForecastConfigDialogTest_t, ARefusedEntryKeepsTheFieldsReadBeforeIt)
{
    // An accepted entry first gives config() known values, so that the later checks can tell new
    // values from kept ones.
    enterDate("2011", "06", "01", "12", "00");
    field("elevMaskLineEdit")->setText(QStringLiteral("15.0"));
    ASSERT_TRUE(pressOk());

    child<latitudeEdit_t>("latitudeEdit")->setLatitude(-36.5 * Rad);
    child<distanceEdit_t>("heightEdit")->setDistance(42.5, quelt_common_qt::distanceUnitMeter);
    child<QComboBox>("durationComboBox")->setCurrentIndex(1);
    field("elevMaskLineEdit")->setText(QStringLiteral("20.0"));
    // Month 13 fails after the position, height, duration and mask have been read. Those take the
    // new values, with the week stored as 168 hours, while the start time stays at noon from the
    // first press.
    field("monthLineEdit")->setText(QStringLiteral("13"));
    ASSERT_FALSE(pressOk());
    EXPECT_NEAR(dialog.config().latitude, -36.5 * Rad, 1e-9);
    EXPECT_DOUBLE_EQ(dialog.config().height, 42.5);
    EXPECT_EQ(dialog.config().duration, 168);
    EXPECT_EQ(dialog.config().elevationMask, 20.0);
    EXPECT_EQ(dialog.config().startTime, June2011Noon);
}

// The height typed is that height, however the user comes into the entry,
// with a typed sign and a decimal comma, and OK takes it.
TEST_F(satForecastConfigDialogTest_t, AHeightTypedIsThatHeight)
{
    // Key presses go by keyboard focus, which needs a shown and active window.
    ASSERT_TRUE(quelt_test::showActive(dialog));
    auto *height = child<distanceEdit_t>("heightEdit");
    quelt_test::maskedNumberEntry_t entry;
    entry.text = height->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    // Goes through dialog.set() and not straight to the edit, which also leaves a valid date in
    // the form. The OK at the end of this test depends on that date.
    entry.setValue = [this](double metres) {
        satForecastConfig_t cfg;
        cfg.startTime = June2011Noon;
        cfg.height = metres;
        dialog.set(cfg);
    };
    entry.value = [height] { return height->meters(); };
    entry.hasSign = true;
    quelt_test::expectTypedNumbers(entry);

    // Starts from a different height, so the typed text has to replace 73.25 and not add to it.
    entry.setValue(73.25);
    entry.text->setFocus(Qt::OtherFocusReason);
    // Tabbing out and back makes the entry receive focus from the keyboard, as it would for a
    // user. The assertion below confirms that focus came back to this field before anything is
    // typed.
    QTest::keyClick(entry.text, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), entry.text);
    QTest::keyClicks(entry.text, QStringLiteral("-12,5"));
    ASSERT_TRUE(pressOk());
    EXPECT_DOUBLE_EQ(dialog.config().height, -12.5);
}

TEST_F(satForecastConfigDialogTest_t, StartTimeIsEnteredInDisplayTime)
{
    // With an offset of one hour, 13:00 on the form is 12:00 UTC, so 3600 seconds come off on OK
    // and are added again when set() fills the fields.
    guiSettings_t::get()->setUtcOffset(3600);
    enterDate("2011", "06", "01", "13", "00");
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(dialog.config().startTime, 1306929600.0);

    satForecastConfig_t cfg = dialog.config();
    // Overwrites the fields with another date, so that the checks below can pass only if set()
    // writes them again.
    enterDate("1999", "01", "01", "00", "00");
    dialog.set(cfg);
    EXPECT_EQ(field("yearLineEdit")->text(), QStringLiteral("2011"));
    EXPECT_EQ(field("monthLineEdit")->text(), QStringLiteral("06"));
    EXPECT_EQ(field("dayLineEdit")->text(), QStringLiteral("01"));
    EXPECT_EQ(field("hourLineEdit")->text(), QStringLiteral("13"));
    EXPECT_EQ(field("minuteLineEdit")->text(), QStringLiteral("00"));
}

TEST_F(satForecastConfigDialogTest_t, SetFillsTheFormButNotTheResult)
{
    satForecastConfig_t cfg;
    cfg.latitude = 45.25 * Rad;
    cfg.longitude = -120.5 * Rad;
    cfg.height = 123.45;
    cfg.startTime = 1325375940.0; // 2011-12-31 23:59 UTC
    cfg.elevationMask = 5.0;
    cfg.duration = 168;

    // Leaves a message for set() to clear. The form still has year 0000, and the year is checked
    // before the month, so the year is what gets refused here.
    field("monthLineEdit")->setText(QStringLiteral("13"));
    ASSERT_FALSE(pressOk());
    ASSERT_FALSE(status().isEmpty());
    // Taken after the refused press, because even a refusal can change config().
    const satForecastConfig_t before = dialog.config();
    dialog.set(cfg);
    EXPECT_EQ(dialog.config(), before);
    EXPECT_EQ(status(), QString());
    EXPECT_EQ(field("elevMaskLineEdit")->text(), QStringLiteral("05.0"));
    EXPECT_EQ(field("yearLineEdit")->text(), QStringLiteral("2011"));
    EXPECT_EQ(field("monthLineEdit")->text(), QStringLiteral("12"));
    EXPECT_EQ(field("dayLineEdit")->text(), QStringLiteral("31"));
    EXPECT_EQ(field("hourLineEdit")->text(), QStringLiteral("23"));
    EXPECT_EQ(field("minuteLineEdit")->text(), QStringLiteral("59"));

    // Pressing OK gives back what was set.
    ASSERT_TRUE(pressOk());
    EXPECT_NEAR(dialog.config().latitude, cfg.latitude, 1e-9);
    EXPECT_NEAR(dialog.config().longitude, cfg.longitude, 1e-9);
    EXPECT_NEAR(dialog.config().height, cfg.height, 1e-9);
    EXPECT_EQ(dialog.config().startTime, cfg.startTime);
    EXPECT_EQ(dialog.config().elevationMask, cfg.elevationMask);
    EXPECT_EQ(dialog.config().duration, 168);

    // A start whose date does not fit the fields leaves them alone.
    cfg.startTime = std::nan("");
    // The date fields keep 2011-12-31 23:59 from the earlier set().
    dialog.set(cfg);
    EXPECT_EQ(field("yearLineEdit")->text(), QStringLiteral("2011"));
    EXPECT_EQ(field("minuteLineEdit")->text(), QStringLiteral("59"));
}

TEST_F(satForecastConfigDialogTest_t, DurationIsADayOrAWeek)
{
    auto *combo = child<QComboBox>("durationComboBox");
    enterDate("2011", "06", "01", "12", "00");
    combo->setCurrentIndex(1);
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(dialog.config().duration, 168);
    combo->setCurrentIndex(0);
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(dialog.config().duration, 24);

    // Only exactly 168 hours selects the week. Anything else falls back to the day, including 167,
    // 169, zero and a negative duration.
    const struct {
        int hours;
        int index;
    } cases[] = {{168, 1}, {24, 0}, {0, 0}, {167, 0}, {169, 0}, {-168, 0}};
    for (const auto &c : cases) {
        satForecastConfig_t cfg;
        cfg.startTime = June2011Noon;
        cfg.duration = c.hours;
        // Puts the combo box on the other entry first, so that set() has to move it for the check
        // to pass.
        combo->setCurrentIndex(1 - c.index);
        dialog.set(cfg);
        EXPECT_EQ(combo->currentIndex(), c.index) << c.hours;
    }
}

TEST_F(satForecastConfigDialogTest_t, CurrentTimeComesFromTheDataClock)
{
    // The data clock runs a set offset from this computer's clock.
    const double target = June2011Noon + 5.0;
    quelt_common_qt::setDataTimestampOffset(target - quelt_common_qt::systemTimestamp());
    // Two hours behind UTC, so 12:00 on the data clock is shown as 10:00.
    guiSettings_t::get()->setUtcOffset(-7200);
    child<QPushButton>("useCurrentTimeButton")->click();
    // The offset is not part of the GUI settings that TearDown resets, so it is put back here,
    // before the checks, for the tests that follow.
    quelt_common_qt::setDataTimestampOffset(0.0);
    EXPECT_EQ(field("yearLineEdit")->text(), QStringLiteral("2011"));
    EXPECT_EQ(field("monthLineEdit")->text(), QStringLiteral("06"));
    EXPECT_EQ(field("dayLineEdit")->text(), QStringLiteral("01"));
    EXPECT_EQ(field("hourLineEdit")->text(), QStringLiteral("10"));
    EXPECT_EQ(field("minuteLineEdit")->text(), QStringLiteral("00"));
}

// A device on a port of a test controller whose converter shows positions
// unchanged, so that the display position follows the input position.
struct deviceOnPort_t {
    deviceOnPort_t() : info(quelt_test::makeDeviceInfo("yorra", QStringLiteral("Yorra")))
    {
        controller.setCoordConverter(&converter);
        port = controller.addSerialPort(0, "COM1");
        device = new quelt_test::testDevice_t(info, port);
    }
    ~deviceOnPort_t()
    {
        // The device goes first, while its port, controller and converter still exist. A test that
        // deletes the device itself must set the pointer to null, which makes this delete do
        // nothing.
        delete device;
        // Detaches the converter before the members are destroyed.
        controller.setCoordConverter(nullptr);
    }

    // Declared before the controller that points to it, so it is destroyed after it.
    quelt_common_qt::coordConverter_t converter;
    quelt_test::testController_t controller;
    quelt_common_qt::deviceInfo_t info;
    quelt_common_qt::remoteSerialPort_t *port = nullptr;
    quelt_test::testDevice_t *device = nullptr;
};

TEST_F(satForecastConfigDialogTest_t, CurrentPositionComesFromTheDevice)
{
    // A local of the test, so it is gone before the fixture's dialog, which has to cope with its
    // device disappearing.
    deviceOnPort_t f;
    ASSERT_NE(f.port, nullptr);
    // A default position and a height flagged false both count as having nothing to offer, so the
    // button stays disabled with a device attached.
    f.device->updateDataPosition(quelt_common_qt::position_t(), 10.0);
    f.device->updateDataEllipsoidalHeight(false, 0.0, 10.0);
    dialog.setDevice(f.device);
    EXPECT_EQ(dialog.device(), f.device);
    EXPECT_FALSE(usePositionButton()->isEnabled());

    f.device->updateDataPosition(quelt_common_qt::position_t(-36.85 * Rad, 174.76 * Rad), 11.0);
    // The button follows the display position, so the test first makes sure that the input
    // position came through the converter.
    ASSERT_TRUE(f.device->displayPosition().valid);
    EXPECT_TRUE(usePositionButton()->isEnabled());
    f.device->updateDataEllipsoidalHeight(true, 31.25, 11.0);
    usePositionButton()->click();
    EXPECT_NEAR(child<latitudeEdit_t>("latitudeEdit")->radians(), -36.85 * Rad, 1e-9);
    EXPECT_NEAR(child<longitudeEdit_t>("longitudeEdit")->radians(), 174.76 * Rad, 1e-9);
    EXPECT_NEAR(child<distanceEdit_t>("heightEdit")->meters(), 31.25, 1e-9);

    // A height alone is something to take, and it leaves the position edits.
    f.device->updateDataPosition(quelt_common_qt::position_t(), 12.0);
    f.device->updateDataEllipsoidalHeight(true, 50.0, 12.0);
    EXPECT_TRUE(usePositionButton()->isEnabled());
    usePositionButton()->click();
    EXPECT_NEAR(child<latitudeEdit_t>("latitudeEdit")->radians(), -36.85 * Rad, 1e-9);
    EXPECT_NEAR(child<distanceEdit_t>("heightEdit")->meters(), 50.0, 1e-9);
    // With the position already withdrawn, losing the height too leaves nothing to take.
    f.device->updateDataEllipsoidalHeight(false, 0.0, 13.0);
    EXPECT_FALSE(usePositionButton()->isEnabled());

    // Enables the button again, so that the check after the deletion sees a real change.
    f.device->updateDataPosition(quelt_common_qt::position_t(0.5, 0.25), 14.0);
    EXPECT_TRUE(usePositionButton()->isEnabled());
    delete f.device;
    // Keeps the destructor of f from deleting the device a second time.
    f.device = nullptr;
    EXPECT_EQ(dialog.device(), nullptr);
    EXPECT_FALSE(usePositionButton()->isEnabled());
}

TEST_F(satForecastConfigDialogTest_t, AReplacedDeviceNoLongerReachesTheDialog)
{
    // Each device has a controller and converter of its own, so an update to one does not pass
    // through the other.
    deviceOnPort_t first;
    deviceOnPort_t second;
    dialog.setDevice(first.device);
    dialog.setDevice(second.device);
    // A position from the current device would enable the button; from the replaced one it must
    // not.
    first.device->updateDataPosition(quelt_common_qt::position_t(0.5, 0.25), 10.0);
    EXPECT_FALSE(usePositionButton()->isEnabled());
    // Deleting the replaced device must not clear the dialog's pointer to the second.
    delete first.device;
    first.device = nullptr;
    EXPECT_EQ(dialog.device(), second.device);

    // Shows that the second device is connected, so the disabled button above was not just a
    // dialog that had stopped listening.
    second.device->updateDataEllipsoidalHeight(true, 5.0, 10.0);
    EXPECT_TRUE(usePositionButton()->isEnabled());
    dialog.setDevice(nullptr);
    EXPECT_FALSE(usePositionButton()->isEnabled());
}

} // namespace
