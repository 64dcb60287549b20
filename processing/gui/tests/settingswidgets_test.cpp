#include "monitor-gui/frame/angleedit.h"
#include "processing/core/deviceinfo.h"
#include "processing/core/devicesettings.h"
#include "processing/gui/devicecommonsettingsgui.h"
#include "processing/gui/deviceheadingsettingswidget.h"
#include "processing/gui/devicepositionsettingswidget.h"
#include "processing/gui/referencemodeselectwidget.h"
#include "testsupport/numberentrytyping.h"
#include "testsupport/userinput.h"
#include "testsupport/widgetlocale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>

using namespace corvel;

namespace
{

const double Deg = M_PI / 180.0;
// Angles travel as text with 8 decimal degrees (or 4 decimal seconds).
const double AngleTolerance = 1e-9;

deviceInfo_t describedDevice(int flags)
{
    deviceInfo_t info;
    info.typeId = QStringLiteral("test");
    info.flags = flags;
    return info;
}

devicePositionSettings_t position(const QString &name, double latitude, double longitude, double height)
{
    devicePositionSettings_t settings;
    settings.stationName = name;
    settings.position = zorvgeodesy::coordLLE_t::fromLonLatE(longitude, latitude, height);
    return settings;
}

void expectPosition(const devicePositionSettings_t &actual, const devicePositionSettings_t &expected)
{
    EXPECT_EQ(actual.stationName, expected.stationName);
    EXPECT_NEAR(actual.position.latitude(), expected.position.latitude(), AngleTolerance);
    EXPECT_NEAR(actual.position.longitude(), expected.position.longitude(), AngleTolerance);
    EXPECT_NEAR(actual.position.elevation(), expected.position.elevation(), 1e-9);
}

// The widgets load the process-wide default stations file: keep it empty so
// that no test sees another's stations.
class settingsWidgetsTest : public ::testing::Test
{
protected:
    settingsWidgetsTest() { devicePositionSettingsWidget_t::setDefaultStationsFile(QString()); }
};

// The settings widget of a device with both reference entries.
class commonSettingsTest : public settingsWidgetsTest
{
protected:
    commonSettingsTest() { widget.configureForDevice(describedDevice(514)); }

    deviceCommonSettingsGui_t widget;
};

// ---- reference mode

TEST_F(settingsWidgetsTest, ModeSelectorOffersTheThreeModesAndStartsAtStaticKnown)
{
    referenceModeSelectWidget_t selector;
    auto *combo = selector.findChild<QComboBox *>(QStringLiteral("modeCombo"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Static Known"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Static Unknown"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("Dynamic"));
    EXPECT_EQ(selector.referenceMode(), referenceStaticKnown);
}

TEST_F(settingsWidgetsTest, ModeSelectorFollowsSetReferenceModeAndAnnouncesEachChange)
{
    referenceModeSelectWidget_t selector;
    QSignalSpy changed(&selector, &referenceModeSelectWidget_t::referenceModeChanged);
    for (const referenceMode_t mode : {referenceDynamic, referenceStaticUnknown, referenceStaticKnown}) {
        selector.setReferenceMode(mode);
        EXPECT_EQ(selector.referenceMode(), mode);
    }
    EXPECT_EQ(changed.count(), 3);

    // A mode without a text selects nothing and reads back as no mode.
    selector.setReferenceMode(referenceModeNone);
    EXPECT_EQ(selector.findChild<QComboBox *>(QStringLiteral("modeCombo"))->currentIndex(), -1);
    EXPECT_EQ(selector.referenceMode(), referenceModeNone);
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(settingsWidgetsTest, ModeSelectorAnnouncesTheUsersChoice)
{
    referenceModeSelectWidget_t selector;
    selector.show();
    QSignalSpy changed(&selector, &referenceModeSelectWidget_t::referenceModeChanged);
    auto *combo = selector.findChild<QComboBox *>(QStringLiteral("modeCombo"));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(selector.referenceMode(), referenceStaticUnknown);
    EXPECT_EQ(changed.count(), 1);
}

// ---- reference heading

TEST_F(settingsWidgetsTest, HeadingIsShownInDegreesWithinItsRange)
{
    struct headingCase_t {
        double radians;
        double shownDegrees;
    } const cases[] = {
        {0.0, 0.0},    {M_PI / 2.0, 90.0}, {123.456 * Deg, 123.46}, // two decimals
        {6.3, 359.99},                                              // above the largest value the entry takes
        {-1.0, 0.0},
    };
    deviceHeadingSettingsWidget_t widget;
    auto *spinBox = widget.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"));
    ASSERT_NE(spinBox, nullptr);
    for (const headingCase_t &c : cases) {
        deviceHeadingSettings_t settings;
        settings.heading = c.radians;
        widget.setSettings(settings);
        EXPECT_DOUBLE_EQ(spinBox->value(), c.shownDegrees) << c.radians;
        EXPECT_DOUBLE_EQ(widget.getSettings().heading, c.shownDegrees * M_PI / 180.0) << c.radians;
    }
}

// A typed heading is that heading; 360 is a full turn, north.
TEST_F(settingsWidgetsTest, TypedHeadingsAndAFullTurn)
{
    const struct {
        const char *keys;
        double heading;
        const char *shown;
    } cases[] = {
        {"90", 1.5707963267948966, "90.00"},
        {"360", 0.0, "0.00"},
        {"360.00", 0.0, "0.00"},
        {"3600", 0.0, "0.00"},
        {"359.99", 359.99 * Deg, "359.99"},
        {"36.5", 36.5 * Deg, "36.50"},
        {"361", 36.0 * Deg, "36.00"},
    };
    deviceHeadingSettingsWidget_t widget;
    ASSERT_TRUE(quelt_test::showActive(widget));
    auto *spinBox = widget.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        deviceHeadingSettings_t old;
        old.heading = 1.0;
        widget.setSettings(old);
        spinBox->setFocus(Qt::OtherFocusReason);
        spinBox->selectAll();
        QTest::keyClicks(spinBox, QString::fromLatin1(c.keys));
        EXPECT_DOUBLE_EQ(widget.getSettings().heading, c.heading);
        QTest::keyClick(spinBox, Qt::Key_Return);
        EXPECT_EQ(spinBox->text(), QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(widget.getSettings().heading, c.heading);
    }
}

// The heading settings after a field of their own, shown and active, as a
// form holds them.
struct headingForm_t {
    QWidget form;
    QLineEdit *before = new QLineEdit(&form);
    deviceHeadingSettingsWidget_t *widget = new deviceHeadingSettingsWidget_t(&form);

    bool show()
    {
        auto *layout = new QVBoxLayout(&form);
        layout->addWidget(before);
        layout->addWidget(widget);
        return quelt_test::showActive(form) && fields().text;
    }

    struct fields_t {
        QLineEdit *before;
        deviceHeadingSettingsWidget_t *widget;
        QDoubleSpinBox *spinBox;
        QLineEdit *text;
    };
    fields_t fields() const
    {
        auto *spinBox = widget->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"));
        return {before, widget, spinBox, spinBox ? spinBox->findChild<QLineEdit *>() : nullptr};
    }
};

// The heading as a user puts it into the settings form: typed after Tab or
// after a click from another field, wherever the click lands, or pasted,
// in the C locale and in one whose decimal point is a comma. A point and a
// comma are both the decimal point and the heading shows a point, as the
// height does.
TEST_F(settingsWidgetsTest, HeadingTypedOrPastedAfterTabOrAClickInEveryLocale)
{
    const struct {
        const char *text;
        double degrees;
        const char *shown;
    } numbers[] = {
        {"90", 90.0, "90.00"},        {"12.5", 12.5, "12.50"},
        {"12,5", 12.5, "12.50"},      {"360", 0.0, "0.00"}, // a full turn is north
        {"359.99", 359.99, "359.99"},
    };
    for (const char *locale : quelt_test::NumberLocales) {
        SCOPED_TRACE(locale);
        const quelt_test::widgetLocale_t scope{QLatin1String(locale)};
        headingForm_t heading;
        ASSERT_TRUE(heading.show());
        auto [before, widget, spinBox, text] = heading.fields();
        // Left of the number, on its digits, on its decimals and right of it.
        const QPoint places[] = {QPoint(1, text->height() / 2), quelt_test::cursorPoint(text, 1),
                                 quelt_test::cursorPoint(text, 4),
                                 QPoint(text->width() - 2, text->height() / 2)};
        for (const auto &number : numbers) {
            for (const quelt_test::numberEntryWay_t way : quelt_test::NumberEntryWays) {
                // Tab reaches the field in one way only; a click lands anywhere.
                const int placeCount = way.reach == quelt_test::fieldReach_t::tab ? 1 : 4;
                for (int place = 0; place < placeCount; ++place) {
                    SCOPED_TRACE(::testing::Message() << "\"" << number.text << "\" "
                                                      << quelt_test::describe(way) << " at place " << place);
                    deviceHeadingSettings_t old;
                    old.heading = 45.0 * Deg;
                    widget->setSettings(old);
                    ASSERT_EQ(spinBox->text(), QStringLiteral("45.00"));
                    quelt_test::enterNumber(before, text, way, places[place], QLatin1String(number.text));
                    ASSERT_TRUE(spinBox->hasFocus());
                    EXPECT_DOUBLE_EQ(widget->getSettings().heading, number.degrees * Deg);
                    QTest::keyClick(spinBox, Qt::Key_Return);
                    EXPECT_EQ(spinBox->text(), QLatin1String(number.shown));
                    EXPECT_DOUBLE_EQ(widget->getSettings().heading, number.degrees * Deg);
                }
            }
        }
        // Blanks around a pasted heading are no part of it; a text that is no
        // heading is refused and the heading kept.
        for (const auto &[pasted, degrees] : {std::pair{" 12.5 ", 12.5}, std::pair{"abc", 45.0},
                                              std::pair{"-12.5", 45.0}, std::pair{"12.5.1", 45.0}}) {
            SCOPED_TRACE(pasted);
            deviceHeadingSettings_t old;
            old.heading = 45.0 * Deg;
            widget->setSettings(old);
            quelt_test::enterNumber(before, text, {quelt_test::fieldReach_t::tab, quelt_test::putIn_t::ctrlV},
                                    QPoint(), QLatin1String(pasted));
            EXPECT_DOUBLE_EQ(widget->getSettings().heading, degrees * Deg);
        }
    }
}

// A click from another field selects the heading; a second click into it
// places the cursor, for editing in place: at the end of 45.00, Backspace
// and 5 give 45.05.
TEST_F(settingsWidgetsTest, SecondClickIntoTheHeadingPlacesTheCursor)
{
    headingForm_t heading;
    ASSERT_TRUE(heading.show());
    auto [before, widget, spinBox, text] = heading.fields();
    deviceHeadingSettings_t old;
    old.heading = 45.0 * Deg;
    widget->setSettings(old);
    before->setFocus(Qt::OtherFocusReason);
    quelt_test::clickAndType(text, QString());
    EXPECT_EQ(text->selectedText(), QStringLiteral("45.00"));
    quelt_test::clickAndType(text, QString(), quelt_test::cursorPoint(text, 5));
    EXPECT_FALSE(text->hasSelectedText());
    EXPECT_EQ(text->cursorPosition(), 5);
    QTest::keyClick(spinBox, Qt::Key_Backspace);
    QTest::keyClicks(spinBox, QStringLiteral("5"));
    QTest::keyClick(spinBox, Qt::Key_Return);
    EXPECT_EQ(spinBox->text(), QStringLiteral("45.05"));
}

// ---- reference position

TEST_F(settingsWidgetsTest, PositionEntryShowsPositionsOnTheEarthOnly)
{
    const devicePositionSettings_t shown = position(QStringLiteral("Start"), 10.0 * Deg, 20.0 * Deg, 5.25);
    struct positionCase_t {
        const char *what;
        devicePositionSettings_t given;
        bool applied;
    } const cases[] = {
        {"north pole, date line west", position(QStringLiteral("Pole"), M_PI / 2.0, -M_PI, 0.5), true},
        {"south pole, date line east", position(QStringLiteral("South"), -M_PI / 2.0, M_PI, -12.75), true},
        {"beyond the north pole",
         position(QStringLiteral("Beyond"), std::nextafter(M_PI / 2.0, 4.0), 0.0, 1.0), false},
        {"beyond the date line", position(QStringLiteral("Beyond"), 0.0, std::nextafter(M_PI, 4.0), 1.0),
         false},
        {"height missing", position(QStringLiteral("NoHeight"), 0.1, 0.1, DBL_MAX), false},
        {"height not a number", position(QStringLiteral("NaN"), 0.1, 0.1, std::nan("")), false},
        {"latitude not a number", position(QStringLiteral("NaN"), std::nan(""), 0.1, 1.0), false},
        {"no position at all", devicePositionSettings_t(), false},
    };
    for (const positionCase_t &c : cases) {
        SCOPED_TRACE(c.what);
        devicePositionSettingsWidget_t widget;
        widget.setSettings(shown);
        widget.setSettings(c.given);
        expectPosition(widget.getSettings(), c.applied ? c.given : shown);
    }
}

TEST_F(settingsWidgetsTest, PositionEntryTrimsTheStationName)
{
    devicePositionSettingsWidget_t widget;
    widget.setSettings(position(QStringLiteral("  Quay 4 \t"), 0.1, 0.2, 3.0));
    EXPECT_EQ(widget.getSettings().stationName, QStringLiteral("Quay 4"));
}

// ---- the whole settings widget

struct shownEntries_t {
    int flags;
    bool position;
    bool heading;
};

class deviceFlagsTest : public settingsWidgetsTest, public ::testing::WithParamInterface<shownEntries_t>
{
};

TEST_P(deviceFlagsTest, FlagsDecideWhichEntriesTakePart)
{
    const shownEntries_t &expected = GetParam();
    deviceCommonSettingsGui_t widget;
    widget.configureForDevice(describedDevice(expected.flags));
    widget.show();

    EXPECT_EQ(widget.findChild<QWidget *>(QStringLiteral("posWidget"))->isVisible(), expected.position);
    EXPECT_EQ(widget.findChild<QWidget *>(QStringLiteral("headingWidget"))->isVisible(), expected.heading);
    EXPECT_TRUE(widget.findChild<QWidget *>(QStringLiteral("modeSelector"))->isVisible());

    const std::unique_ptr<deviceSettings_t> settings(widget.getSettings());
    EXPECT_EQ(settings->positionSettings() != nullptr, expected.position);
    EXPECT_EQ(settings->headingSettings() != nullptr, expected.heading);
}

INSTANTIATE_TEST_SUITE_P(settingsWidgets, deviceFlagsTest,
                         ::testing::Values(shownEntries_t{0, false, false}, shownEntries_t{0x2, true, false},
                                           shownEntries_t{0x200, false, true},
                                           shownEntries_t{514, true, true},
                                           // Bits without a meaning change nothing.
                                           shownEntries_t{~0x202, false, false}));

TEST_F(commonSettingsTest, SettingsRoundTripWhileShown)
{
    widget.show();

    deviceSettings_t given;
    given.setReferenceMode(referenceStaticUnknown);
    given.setPositionSettings(position(QStringLiteral("Quay 4"), -30.5 * Deg, -91.25 * Deg, 12.25));
    deviceHeadingSettings_t heading;
    heading.heading = 45.5 * Deg;
    given.setHeadingSettings(heading);
    widget.setSettings(&given);

    const std::unique_ptr<deviceSettings_t> read(widget.getSettings());
    EXPECT_EQ(read->referenceMode(), referenceStaticUnknown);
    ASSERT_NE(read->positionSettings(), nullptr);
    expectPosition(*read->positionSettings(), *given.positionSettings());
    ASSERT_NE(read->headingSettings(), nullptr);
    EXPECT_NEAR(read->headingSettings()->heading, heading.heading, 1e-12);
    // The widget has no outputs to offer; the caller adds them.
    EXPECT_TRUE(read->outputSettings().typesEnabled().isEmpty());
}

TEST_F(commonSettingsTest, NothingButTheModeIsReadWhileTheWidgetIsNotShown)
{
    deviceSettings_t given;
    given.setReferenceMode(referenceDynamic);
    given.setPositionSettings(position(QStringLiteral("Hidden"), 0.1, 0.2, 3.0));
    widget.setSettings(&given);

    const std::unique_ptr<deviceSettings_t> read(widget.getSettings());
    EXPECT_EQ(read->referenceMode(), referenceDynamic);
    EXPECT_EQ(read->positionSettings(), nullptr);
    EXPECT_EQ(read->headingSettings(), nullptr);

    // Once shown, the values given earlier are there.
    widget.show();
    const std::unique_ptr<deviceSettings_t> shown(widget.getSettings());
    ASSERT_NE(shown->positionSettings(), nullptr);
    expectPosition(*shown->positionSettings(), *given.positionSettings());
}

TEST_F(commonSettingsTest, OnlyStaticKnownEnablesTheReferenceEntries)
{
    widget.show();
    auto *positionEntry = widget.findChild<QWidget *>(QStringLiteral("posWidget"));
    auto *headingEntry = widget.findChild<QWidget *>(QStringLiteral("headingWidget"));
    auto *selector = widget.findChild<referenceModeSelectWidget_t *>(QStringLiteral("modeSelector"));

    struct modeCase_t {
        referenceMode_t mode;
        bool enabled;
    } const cases[] = {
        {referenceDynamic, false},
        {referenceStaticKnown, true},
        {referenceStaticUnknown, false},
        {referenceModeNone, false},
    };
    EXPECT_TRUE(positionEntry->isEnabled());
    for (const modeCase_t &c : cases) {
        selector->setReferenceMode(c.mode);
        EXPECT_EQ(positionEntry->isEnabled(), c.enabled) << c.mode;
        EXPECT_EQ(headingEntry->isEnabled(), c.enabled) << c.mode;
        // Greyed-out entries still give their values.
        const std::unique_ptr<deviceSettings_t> read(widget.getSettings());
        EXPECT_EQ(read->referenceMode(), c.mode);
        EXPECT_NE(read->positionSettings(), nullptr);
        EXPECT_NE(read->headingSettings(), nullptr);
    }
}

TEST_F(commonSettingsTest, AbsentPartsKeepWhatTheEntriesShow)
{
    widget.show();
    deviceSettings_t first;
    first.setPositionSettings(position(QStringLiteral("Kept"), 0.3, 0.4, 7.5));
    deviceHeadingSettings_t heading;
    heading.heading = 1.0;
    first.setHeadingSettings(heading);
    widget.setSettings(&first);

    deviceSettings_t modeOnly;
    modeOnly.setReferenceMode(referenceDynamic);
    widget.setSettings(&modeOnly);

    const std::unique_ptr<deviceSettings_t> read(widget.getSettings());
    EXPECT_EQ(read->referenceMode(), referenceDynamic);
    ASSERT_NE(read->positionSettings(), nullptr);
    expectPosition(*read->positionSettings(), *first.positionSettings());
    EXPECT_NEAR(read->headingSettings()->heading, 1.0, 0.005 * Deg);
}

// Every Tab stop of the reference entries is a field the user sees focused
// and can type into or choose from; Tab goes from the latitude to the
// longitude to the height through their hemisphere, notation, sign and unit
// choosers, and what is typed after Tab lands in the entry.
TEST_F(commonSettingsTest, TabGoesFromEntryToEntryAndTypingLandsInIt)
{
    widget.show();
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    const auto textOf = [this](const char *entry) {
        return widget.findChild<QWidget *>(QLatin1String(entry))
            ->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    };
    const auto childOf = [this](const char *entry, const char *name) {
        return widget.findChild<QWidget *>(QLatin1String(entry))->findChild<QWidget *>(QLatin1String(name));
    };
    auto *deleteButton = widget.findChild<QAbstractButton *>(QStringLiteral("deleteStationButton"));
    deleteButton->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), deleteButton);

    const QList<QWidget *> expected{
        textOf("latitudeEdit"),
        childOf("latitudeEdit", "dirCombo"),
        childOf("latitudeEdit", "formatCombo"),
        textOf("longitudeEdit"),
        childOf("longitudeEdit", "dirCombo"),
        childOf("longitudeEdit", "formatCombo"),
        textOf("heightEdit"),
        childOf("heightEdit", "signCombo"),
        childOf("heightEdit", "unitCombo"),
        widget.findChild<QWidget *>(QStringLiteral("doubleSpinBox")),
    };
    QList<QWidget *> stops;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops.append(QApplication::focusWidget());
    }
    EXPECT_EQ(stops, expected);

    // Backwards the same way, to the Delete button.
    for (int i = expected.size() - 2; i >= -1; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), i >= 0 ? expected[i] : deleteButton) << i;
    }

    // What follows each Tab lands in the entry; the old value goes.
    deviceSettings_t old;
    old.setReferenceMode(referenceStaticKnown);
    old.setPositionSettings(position(QStringLiteral("Old"), 36.848461 * Deg, 174.763336 * Deg, 41.0));
    widget.setSettings(&old);
    const struct {
        const char *entry;
        int tabs;
        const char *keys;
    } typed[] = {
        {"latitudeEdit", 1, "1230"},
        {"longitudeEdit", 3, "17445"},
        {"heightEdit", 3, "00073.25"},
    };
    for (const auto &t : typed) {
        for (int i = 0; i < t.tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), textOf(t.entry)) << t.entry;
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(t.keys));
    }
    const std::unique_ptr<deviceSettings_t> read(widget.getSettings());
    ASSERT_NE(read->positionSettings(), nullptr);
    EXPECT_NEAR(read->positionSettings()->position.latitude(), 12.5 * Deg, AngleTolerance);
    EXPECT_NEAR(read->positionSettings()->position.longitude(), 174.75 * Deg, AngleTolerance);
    EXPECT_NEAR(read->positionSettings()->position.elevation(), 73.25, 1e-9);
}

// A click into the latitude, longitude or height, at the start of its text
// or in the middle, selects its value: what is typed next replaces it, and
// lands in that entry, not in the station name that had the focus before.
TEST_F(commonSettingsTest, AClickIntoAnEntryTakesTheValueTypedNext)
{
    ASSERT_TRUE(quelt_test::showActive(widget));
    deviceSettings_t old;
    old.setReferenceMode(referenceStaticKnown);
    old.setPositionSettings(position(QStringLiteral("StnA3650"), 36.848461 * Deg, 174.763336 * Deg, 73.25));
    widget.setSettings(&old);
    auto *station = widget.findChild<QComboBox *>(QStringLiteral("stationCombo"));
    const struct {
        const char *entry;
        const char *keys;
    } typed[] = {
        {"latitudeEdit", "1230000000"},
        {"longitudeEdit", "17445000000"},
        {"heightEdit", "5.5"},
    };
    for (const bool inTheMiddle : {false, true}) {
        widget.setSettings(&old);
        for (const auto &t : typed) {
            station->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(station->hasFocus());
            auto *text = widget.findChild<QWidget *>(QLatin1String(t.entry))
                             ->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
            const QPoint at = inTheMiddle ? text->rect().center() : QPoint(1, text->height() / 2);
            quelt_test::clickAndType(text, QString::fromLatin1(t.keys), at);
            EXPECT_EQ(QApplication::focusWidget(), text) << t.entry;
        }
        const devicePositionSettings_t read =
            widget.findChild<devicePositionSettingsWidget_t *>()->getSettings();
        EXPECT_EQ(read.stationName, QStringLiteral("StnA3650"));
        EXPECT_NEAR(read.position.latitude(), 12.5 * Deg, AngleTolerance) << inTheMiddle;
        EXPECT_NEAR(read.position.longitude(), 174.75 * Deg, AngleTolerance) << inTheMiddle;
        EXPECT_NEAR(read.position.elevation(), 5.5, 1e-9) << inTheMiddle;
    }
}

// Minutes or seconds of 60 or more are refused as a latitude beyond the pole
// is, naming the entry, but only when the run would use the reference.
TEST_F(commonSettingsTest, MinutesOrSecondsOf60OrMoreMakeTheReferenceUnusable)
{
    ASSERT_TRUE(quelt_test::showActive(widget));
    const struct {
        referenceMode_t mode;
        quelt_common_qt::latLonFormat_t format;
        const char *latitude;
        const char *problem;
    } cases[] = {
        {referenceStaticKnown, quelt_common_qt::latLonFormatDegMin, "3675000000",
         "The reference latitude 36\u00b075.000000'N has minutes of 60 or more"},
        {referenceStaticKnown, quelt_common_qt::latLonFormatDegMinSec, "3630600000",
         "The reference latitude 36\u00b030'60.0000\"N has seconds of 60 or more"},
        {referenceStaticKnown, quelt_common_qt::latLonFormatDegMinSec, "3659599999", ""},
        {referenceStaticKnown, quelt_common_qt::latLonFormatDegMin, "3659999999", ""},
        {referenceStaticUnknown, quelt_common_qt::latLonFormatDegMin, "3675000000", ""},
    };
    auto *latitude = widget.findChild<quelt_common_qt_gui::angleEdit_t *>(QStringLiteral("latitudeEdit"));
    auto *text = latitude->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    for (const auto &c : cases) {
        widget.findChild<referenceModeSelectWidget_t *>()->setReferenceMode(c.mode);
        latitude->setFormat(c.format);
        text->selectAll();
        QTest::keyClicks(text, QString::fromLatin1(c.latitude));
        EXPECT_EQ(widget.settingsProblem(), QString::fromUtf8(c.problem)) << c.latitude;
    }
}

// The height typed is that height, however the user comes into the entry:
// 73.25 m, not 73073.25 m after Tab; -12.5 m with a typed minus; 73.25 m
// with a decimal comma; the whole typed number after a click anywhere into
// the entry from another field.
TEST_F(commonSettingsTest, AHeightTypedIsThatHeight)
{
    ASSERT_TRUE(quelt_test::showActive(widget));
    quelt_test::maskedNumberEntry_t height;
    height.text = widget.findChild<QWidget *>(QStringLiteral("heightEdit"))
                      ->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    height.setValue = [this](double metres) {
        deviceSettings_t old;
        old.setReferenceMode(referenceStaticKnown);
        old.setPositionSettings(position(QStringLiteral("Old"), 0.5, 0.5, metres));
        widget.setSettings(&old);
    };
    height.value = [this] {
        const std::unique_ptr<deviceSettings_t> read(widget.getSettings());
        return read->positionSettings()->position.elevation();
    };
    height.hasSign = true;
    quelt_test::expectTypedNumbers(height);
}

// Numbers brought from a spreadsheet, a text file or the run's report into
// the height, latitude and longitude, typed or pasted, in the C and a
// decimal-comma locale, in every notation of the angles: the sign, the
// comma as the point, blanks around them ignored, decimal degrees typed into
// the notations with minutes, a positive height over a negative one; the
// angles keep their hemisphere unless one is given; letters keep the value.
TEST_F(commonSettingsTest, NumbersBroughtFromElsewhereAreTheNumbersMeant)
{
    ASSERT_TRUE(quelt_test::showActive(widget));
    auto *positionWidget = widget.findChild<devicePositionSettingsWidget_t *>();
    const auto textOf = [this](const char *entry) {
        return widget.findChild<QWidget *>(QLatin1String(entry))
            ->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    };
    const auto show = [this](double latitude, double longitude, double height) {
        deviceSettings_t old;
        old.setReferenceMode(referenceStaticKnown);
        old.setPositionSettings(position(QStringLiteral("Old"), latitude, longitude, height));
        widget.setSettings(&old);
    };

    quelt_test::maskedNumberEntry_t height;
    height.text = textOf("heightEdit");
    height.setValue = [&](double metres) { show(0.5, 0.5, metres); };
    height.value = [&] { return positionWidget->getSettings().position.elevation(); };
    height.hasSign = true;
    quelt_test::expectNumbersPutIn(height);

    for (const bool longitude : {false, true}) {
        const char *name = longitude ? "longitudeEdit" : "latitudeEdit";
        auto *edit = widget.findChild<quelt_common_qt_gui::angleEdit_t *>(QLatin1String(name));
        quelt_test::maskedNumberEntry_t angle;
        angle.text = textOf(name);
        angle.setValue = [&, longitude](double degrees) {
            show(longitude ? 0.5 : degrees * Deg, longitude ? degrees * Deg : 0.5, 1.0);
        };
        angle.value = [&, longitude] {
            const zorvgeodesy::coordLLE_t read = positionWidget->getSettings().position;
            return (longitude ? read.longitude() : read.latitude()) / Deg;
        };
        angle.hasSign = true;
        angle.angle = true;
        angle.largestAngle = longitude ? 180.0 : 90.0;
        for (const auto notation : {quelt_common_qt::latLonFormatDeg, quelt_common_qt::latLonFormatDegMin,
                                    quelt_common_qt::latLonFormatDegMinSec}) {
            SCOPED_TRACE(std::string(name) + " in notation " + std::to_string(int(notation)));
            edit->setFormat(notation);
            quelt_test::expectNumbersPutIn(angle);
        }
    }
}

} // namespace
