/*
 * Checks the latitude and longitude entries the way a user works them: keys, clicks and pastes go
 * into the child widgets, and the angle is read back with radians(). angleForm_t finds those
 * children by object name, makeAngleEdit() picks the axis, and many tests run a table of cases
 * through one loop. Angles are written in degrees in the tables and converted at the edges, so
 * most comparisons allow a small tolerance. Tests that depend on real focus changes put the entry
 * into a shown, active window with the quelt_test helpers.
 */
#include "monitor-gui/frame/angleedit.h"
#include "testsupport/qstringprinter.h"
#include "testsupport/userinput.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace quelt_common_qt_gui;
using quelt_common_qt::latLonFormat_t;

namespace
{

// Built from the character code, so that the expected texts do not depend on the encoding of the
// source file.
const QString Deg = QString(QChar(0xB0));

double toRadians(double degrees)
{
    return degrees * M_PI / 180.0;
}

double toDegrees(double radians)
{
    return radians * 180.0 / M_PI;
}

// The parts of the form that the user types into and picks from.
struct angleForm_t {
    // findChild() gives null for a name that is not there, so renaming a child of the entry breaks
    // these tests. The pointers belong to the entry, which must outlive this object.
    explicit angleForm_t(angleEdit_t &edit)
        : lineEdit(edit.findChild<QLineEdit *>("lineEdit")),
          dirCombo(edit.findChild<QComboBox *>("dirCombo")),
          formatCombo(edit.findChild<QComboBox *>("formatCombo"))
    {
    }

    // Clicks into the first position and types over the text from there.
    void typeFromStart(const QString &keys)
    {
        // Drops any selection and moves the cursor away first, so that the place where typing
        // starts comes from the click alone.
        lineEdit->end(false);
        QTest::mouseClick(lineEdit, Qt::LeftButton, Qt::NoModifier, QPoint(1, lineEdit->height() / 2));
        QTest::keyClicks(lineEdit, keys);
    }

    // Puts any text into the entry, mask or not.
    void setRawText(const QString &text)
    {
        // The mask has to go before the text is set, or it would drop and pad characters. It is
        // not put back, so the entry stays without a mask for the rest of the test.
        lineEdit->setInputMask(QString());
        lineEdit->setText(text);
    }

    QLineEdit *lineEdit;
    QComboBox *dirCombo;
    QComboBox *formatCombo;
};

// Lets a table choose the axis with a flag; the cases then use only what both entries share
// through the base class.
std::unique_ptr<angleEdit_t> makeAngleEdit(bool longitude)
{
    if (longitude)
        return std::make_unique<longitudeEdit_t>();
    return std::make_unique<latitudeEdit_t>();
}

} // namespace

TEST(angleEdit, startsInDegreesAndMinutes)
{
    latitudeEdit_t latitude;
    angleForm_t form(latitude);
    // The later lines dereference all three children, so a missing one has to end the test here.
    ASSERT_TRUE(form.lineEdit && form.dirCombo && form.formatCombo);
    EXPECT_EQ(latitude.objectName(), QString("angleEdit"));
    EXPECT_EQ(latitude.format(), quelt_common_qt::latLonFormatDegMin);
    // A latitude has two degree digits and a longitude three, as the zero texts of the two entries
    // show.
    EXPECT_EQ(form.lineEdit->text(), "00" + Deg + "00.000000'");
    EXPECT_EQ(form.lineEdit->property("keypadType").toString(), QString("numeric"));
    EXPECT_EQ(form.dirCombo->itemText(0), QString("N"));
    EXPECT_EQ(form.dirCombo->itemText(1), QString("S"));
    EXPECT_EQ(form.formatCombo->itemText(2), QString("DD MM SS.ss"));

    longitudeEdit_t longitude;
    angleForm_t lonForm(longitude);
    EXPECT_EQ(lonForm.lineEdit->text(), "000" + Deg + "00.000000'");
    EXPECT_EQ(lonForm.dirCombo->itemText(0), QString("E"));
    EXPECT_EQ(lonForm.dirCombo->itemText(1), QString("W"));

    latitude.setKeypadPrompt("Latitude");
    EXPECT_EQ(form.lineEdit->property("keypadPrompt").toString(), QString("Latitude"));
}

TEST(angleEdit, typedDigitsInEveryNotation)
{
    struct typingCase_t {
        bool longitude;
        latLonFormat_t format;
        const char *keys;
        QString shown;
        double degrees;
    };
    // The keys leave out the symbols, which the mask supplies: 45301200 fills 45 degrees and
    // 30.1200 minutes, and 45 + 30.12 / 60 is 45.502. Positions that are not typed still show
    // zeros.
    const typingCase_t cases[] = {
        {false, quelt_common_qt::latLonFormatDeg, "4550000000", "45.50000000" + Deg, 45.5},
        {false, quelt_common_qt::latLonFormatDegMin, "45301200", "45" + Deg + "30.120000'", 45.502},
        {false, quelt_common_qt::latLonFormatDegMinSec, "4530361234", "45" + Deg + "30'36.1234\"",
         45.0 + 30.0 / 60.0 + 36.1234 / 3600.0},
        {true, quelt_common_qt::latLonFormatDeg, "17925000000", "179.25000000" + Deg, 179.25},
        {true, quelt_common_qt::latLonFormatDegMin, "00745000000", "007" + Deg + "45.000000'", 7.75},
        {true, quelt_common_qt::latLonFormatDegMinSec, "120000036", "120" + Deg + "00'00.3600\"",
         120.0 + 0.36 / 3600.0},
        // Letters do not fit the mask and are dropped; a minus picks the
        // southern hemisphere wherever it is typed.
        {false, quelt_common_qt::latLonFormatDegMin, "1x2-3a0", "12" + Deg + "30.000000'", -12.5},
    };
    for (const typingCase_t &c : cases) {
        // A new entry for each case, so that neither digits nor a hemisphere chosen by one case
        // reach the next.
        std::unique_ptr<angleEdit_t> edit = makeAngleEdit(c.longitude);
        // The notation comes before the typing because it decides which mask the keys meet.
        edit->setFormat(c.format);
        angleForm_t form(*edit);
        form.typeFromStart(QString::fromLatin1(c.keys));
        EXPECT_EQ(form.lineEdit->text(), c.shown) << c.keys;
        EXPECT_NEAR(toDegrees(edit->radians()), c.degrees, 1e-9) << c.keys;
    }
}

// The text holds no sign: a typed minus or S or W chooses the negative
// hemisphere (never silently dropped, which would keep N or E), a typed plus
// or N or E the positive one, in either case; the other axis's letters are
// refused as any letter is.
TEST(angleEdit, aTypedSignChoosesTheHemisphere)
{
    // Where two signs are typed the later one wins: "-+174.763336" ends in E and "S36.848461n" in
    // N. The position of the letter, before or after the digits, makes no difference.
    const struct {
        bool longitude;
        const char *keys;
        const char *hemisphere;
        double degrees;
    } cases[] = {
        {false, "-36.848461", "S", -36.848461},  {false, "36.848461", "N", 36.848461},
        {true, "-174.763336", "W", -174.763336}, {true, "-+174.763336", "E", 174.763336},
        {false, "36.848461S", "S", -36.848461},  {false, "s36.848461", "S", -36.848461},
        {false, "S36.848461n", "N", 36.848461},  {false, "36.848461W", "N", 36.848461},
        {true, "174.763336w", "W", -174.763336}, {true, "W174.763336E", "E", 174.763336},
        {true, "174.763336N", "E", 174.763336},
    };
    for (const auto &c : cases) {
        std::unique_ptr<angleEdit_t> edit = makeAngleEdit(c.longitude);
        edit->setFormat(quelt_common_qt::latLonFormatDeg);
        angleForm_t form(*edit);
        form.typeFromStart(QString::fromLatin1(c.keys));
        // The chooser is checked as well as the angle, since the text alone shows the same digits
        // for both hemispheres.
        EXPECT_EQ(form.dirCombo->currentText(), QString::fromLatin1(c.hemisphere)) << c.keys;
        EXPECT_NEAR(toDegrees(edit->radians()), c.degrees, 1e-9)
            << c.keys << " shown as " << form.lineEdit->text().toStdString();
    }
}

TEST(angleEdit, hemisphereChooserNegates)
{
    latitudeEdit_t edit;
    angleForm_t form(edit);
    // Watches from before the typing, so that the count below also covers the digits.
    QSignalSpy dirChanged(&edit, &angleEdit_t::dirComboIndexChanged);
    // The default notation has minutes, so these keys read as 33 degrees 30 minutes, which is 33.5
    // degrees.
    form.typeFromStart("3330");
    EXPECT_NEAR(toDegrees(edit.radians()), 33.5, 1e-9);

    QTest::keyClick(form.dirCombo, Qt::Key_Down);
    EXPECT_EQ(form.dirCombo->currentText(), QString("S"));
    EXPECT_NEAR(toDegrees(edit.radians()), -33.5, 1e-9);
    // Exactly one signal: the arrow key moved the chooser from index 0 to 1, and typing digits did
    // not touch it.
    ASSERT_EQ(dirChanged.count(), 1);
    EXPECT_EQ(dirChanged.at(0).at(0).toInt(), 1);
}

TEST(angleEdit, returnFinishesEditing)
{
    longitudeEdit_t edit;
    angleForm_t form(edit);
    QSignalSpy finished(&edit, &angleEdit_t::editingFinished);
    edit.show();
    form.lineEdit->setFocus();
    form.typeFromStart("010");
    QTest::keyClick(form.lineEdit, Qt::Key_Return);
    // One press of Return must be reported once, not once for the key and again for the text it
    // completes.
    EXPECT_EQ(finished.count(), 1);
}

TEST(angleEdit, readsTheTextBySymbols)
{
    struct parseCase_t {
        QString text;
        double degrees;
    };
    // Each part is the number in front of its symbol, and a part that is missing or does not read
    // counts as 0. So 45 degrees 30 minutes 36 seconds is 45 + 0.5 + 0.01 = 45.51, and "abc"
    // before the degree sign still leaves the 30 minutes, 0.5 degrees.
    const parseCase_t cases[] = {
        {"", 0.0},
        {"45.5", 0.0},     // no degree sign
        {Deg + "45", 0.0}, // nothing before it
        {"45.5" + Deg, 45.5},
        {"45" + Deg + "30'", 45.5},
        {"45" + Deg + "30'36\"", 45.51},
        {"45" + Deg + "30'12.5", 45.5}, // minutes without a seconds mark
        {"45" + Deg + "30\"", 45.0},    // seconds only count after minutes
        {"45" + Deg + "3x'", 45.0},     // minutes that do not read count as 0
        {"abc" + Deg + "30'", 0.5},
    };
    latitudeEdit_t edit;
    angleForm_t form(edit);
    for (const parseCase_t &c : cases) {
        // Takes the mask off, since the mask would not let most of these texts stand in the entry.
        form.setRawText(c.text);
        EXPECT_NEAR(toDegrees(edit.radians()), c.degrees, 1e-12) << c.text.toStdString();
    }
}

TEST(angleEdit, negativeAngleShowsTheSameTextInTheOtherHemisphere)
{
    const double angle = toRadians(12.3456789);
    // The three notations have the values 0 to 2, the same numbers as their places in the chooser.
    for (int format = 0; format < 3; ++format) {
        latitudeEdit_t edit;
        edit.setFormat(latLonFormat_t(format));
        angleForm_t form(edit);
        edit.setRadians(angle);
        // Kept as the reference: the sign belongs to the chooser, so the negative angle must give
        // this very text.
        const QString positive = form.lineEdit->text();
        EXPECT_EQ(form.dirCombo->currentIndex(), 0);
        edit.setRadians(-angle);
        EXPECT_EQ(form.lineEdit->text(), positive);
        EXPECT_EQ(form.dirCombo->currentIndex(), 1);
        // Both sides are in radians here, unlike in most tests; 1e-8 radians is about 0.0000006
        // degrees.
        EXPECT_NEAR(edit.radians(), -angle, 1e-8) << format;
    }
}

TEST(angleEdit, changingTheNotationKeepsTheAngle)
{
    latitudeEdit_t edit;
    angleForm_t form(edit);
    edit.setFormat(quelt_common_qt::latLonFormatDeg);
    edit.setRadians(toRadians(-45.5));
    EXPECT_EQ(form.lineEdit->text(), "45.50000000" + Deg);

    // Created after the first setFormat(), so that only the switch made with the arrow key is
    // counted.
    QSignalSpy formatChanged(&edit, &angleEdit_t::formatChanged);
    QTest::keyClick(form.formatCombo, Qt::Key_Down);
    EXPECT_EQ(edit.format(), quelt_common_qt::latLonFormatDegMin);
    EXPECT_EQ(form.lineEdit->text(), "45" + Deg + "30.000000'");
    // The text carries no sign, so a switch that set the angle without its hemisphere would turn
    // 45.5 south into north.
    EXPECT_EQ(form.dirCombo->currentIndex(), 1);
    ASSERT_EQ(formatChanged.count(), 1);
    EXPECT_EQ(formatChanged.at(0).at(0).value<latLonFormat_t>(), quelt_common_qt::latLonFormatDegMin);

    edit.setFormat(quelt_common_qt::latLonFormatDegMinSec);
    EXPECT_EQ(form.lineEdit->text(), "45" + Deg + "30'00.0000\"");
    // Each digit position is a 9, a required digit in a Qt input mask, and the symbols between
    // them are fixed.
    EXPECT_EQ(form.lineEdit->inputMask(), "99" + Deg + "99'99.9999\"");
    EXPECT_NEAR(toDegrees(edit.radians()), -45.5, 1e-12);
}

TEST(angleEdit, notationOutsideTheChooserIsIgnored)
{
    longitudeEdit_t edit;
    edit.setRadians(toRadians(7.25));
    angleForm_t form(edit);
    const QString before = form.lineEdit->text();
    QSignalSpy formatChanged(&edit, &angleEdit_t::formatChanged);
    // One past the last item and one before the first. Neither may change the notation, rewrite
    // the text or send a signal.
    edit.setFormat(latLonFormat_t(3));
    edit.setFormat(latLonFormat_t(-1));
    EXPECT_EQ(edit.format(), quelt_common_qt::latLonFormatDegMin);
    EXPECT_EQ(form.lineEdit->text(), before);
    EXPECT_EQ(formatChanged.count(), 0);
}

TEST(angleEdit, roundedMinutesCarryIntoTheDegrees)
{
    latitudeEdit_t edit;
    angleForm_t form(edit);
    // The minutes are 59.999999994, which round to 60.000000 at six decimals. The carry has to
    // make that 11 degrees 0 minutes, not 10 degrees 60 minutes.
    edit.setRadians(toRadians(10.9999999999));
    EXPECT_EQ(form.lineEdit->text(), "11" + Deg + "00.000000'");
    // In this notation the carry runs through two places: the seconds round to 60.0000, which
    // fills the minutes to 60 and so raises the degrees.
    edit.setFormat(quelt_common_qt::latLonFormatDegMinSec);
    EXPECT_EQ(form.lineEdit->text(), "11" + Deg + "00'00.0000\"");
}

TEST(angleEdit, valuesBeyondTheRangeStayOnTheGlobe)
{
    struct limitCase_t {
        bool longitude;
        double degrees;
        QString shown;
        int hemisphere;
    };
    // A latitude stops at the pole, so 95 shows 90 N and -120 shows 90 S. A longitude goes round
    // instead: 190 - 360 is -170, shown as 170 W, and -370 + 360 is -10, shown as 10 W. 180 and
    // -180 both stay as given, each in its own hemisphere.
    const limitCase_t cases[] = {
        {false, 89.5, "89" + Deg + "30.000000'", 0},   {false, 90.0, "90" + Deg + "00.000000'", 0},
        {false, 95.0, "90" + Deg + "00.000000'", 0},   {false, -120.0, "90" + Deg + "00.000000'", 1},
        {true, 179.5, "179" + Deg + "30.000000'", 0},  {true, 180.0, "180" + Deg + "00.000000'", 0},
        {true, -180.0, "180" + Deg + "00.000000'", 1}, {true, 190.0, "170" + Deg + "00.000000'", 1},
        {true, -370.0, "010" + Deg + "00.000000'", 1},
    };
    for (const limitCase_t &c : cases) {
        std::unique_ptr<angleEdit_t> edit;
        // setLongitude() and setLatitude() are called through the concrete types, so the entry is
        // made here and only then handed to the base pointer.
        if (c.longitude) {
            auto lon = std::make_unique<longitudeEdit_t>();
            lon->setLongitude(toRadians(c.degrees));
            edit = std::move(lon);
        } else {
            auto lat = std::make_unique<latitudeEdit_t>();
            lat->setLatitude(toRadians(c.degrees));
            edit = std::move(lat);
        }
        angleForm_t form(*edit);
        EXPECT_EQ(form.lineEdit->text(), c.shown) << c.degrees;
        EXPECT_EQ(form.dirCombo->currentIndex(), c.hemisphere) << c.degrees;
    }
}

// A value typed into a field the user tabbed into, selected or emptied is
// that value only: the mask does not keep the old digits behind it.
TEST(angleEdit, aValueTypedIntoATabbedSelectedOrEmptiedFieldIsThatValueOnly)
{
    enum how_t { tabbedInto, selected, emptied };
    // The limit of 90 degrees does not apply to typing: 95.5 typed into a latitude reads back as
    // 95.5, which leaves the caller to judge it.
    const struct {
        const char *what;
        bool longitude;
        latLonFormat_t format;
        how_t how;
        const char *keys;
        double degrees;
    } cases[] = {
        {"latitude tabbed into", false, quelt_common_qt::latLonFormatDeg, tabbedInto, "95.5", 95.5},
        {"latitude selected", false, quelt_common_qt::latLonFormatDeg, selected, "12.25", 12.25},
        {"latitude emptied", false, quelt_common_qt::latLonFormatDeg, emptied, "95.5", 95.5},
        {"longitude tabbed into", true, quelt_common_qt::latLonFormatDeg, tabbedInto, "174.5", 174.5},
        {"longitude selected", true, quelt_common_qt::latLonFormatDeg, selected, "7.5", 7.5},
        {"longitude emptied", true, quelt_common_qt::latLonFormatDeg, emptied, "7.5", 7.5},
        {"minutes tabbed into", false, quelt_common_qt::latLonFormatDegMin, tabbedInto, "45", 45.0},
        {"minutes emptied", false, quelt_common_qt::latLonFormatDegMin, emptied, "1230", 12.5},
    };
    for (const auto &c : cases) {
        std::unique_ptr<angleEdit_t> edit = makeAngleEdit(c.longitude);
        edit->setFormat(c.format);
        // The old value has digits far to the right, so any that stay behind show up: 12.25 typed
        // over 36.848461 would read as 12.258461.
        edit->setRadians(toRadians(36.848461));
        angleForm_t form(*edit);
        switch (c.how) {
        case tabbedInto: {
            // Sent straight to the line edit with Tab as its reason, so this case needs neither a
            // shown window nor a second field.
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(form.lineEdit, &focusIn);
            // Lets anything the focus event has queued run before the first key arrives.
            QCoreApplication::processEvents();
            break;
        }
        case selected:
            form.lineEdit->selectAll();
            break;
        case emptied:
            form.lineEdit->selectAll();
            QTest::keyClick(form.lineEdit, Qt::Key_Backspace);
            break;
        }
        // No click comes before these keys, because it would move the cursor and undo the
        // selection that the case has set up.
        QTest::keyClicks(form.lineEdit, QString::fromLatin1(c.keys));
        EXPECT_NEAR(toDegrees(edit->radians()), c.degrees, 1e-9)
            << c.what << ": " << form.lineEdit->text().toStdString();
    }
}

// The programs' forms give the entry "focus by tab only", which Qt passes on
// to the text. A click from another field focuses the text with its value
// selected, as Tab does, so that the angle typed replaces it wherever the
// click lands: before the degrees, among the minutes or right of the text.
// A click into the text that has the focus puts the cursor there, for
// editing in place.
TEST(angleEdit, AClickFromAnotherFieldSelectsTheValueAndASecondClickPutsTheCursorThere)
{
    QWidget form;
    auto *edit = new latitudeEdit_t(&form);
    QLineEdit *before = quelt_test::placeAsTabOnlyEntry(form, edit);
    // Focus moves reliably only in an active window, so without one the checks below would say
    // nothing about the entry.
    ASSERT_TRUE(quelt_test::showActive(form));
    angleForm_t entry(*edit);
    edit->setRadians(toRadians(36.848461));
    const int shownLength = entry.lineEdit->text().size();
    const QPoint rightOfTheText(entry.lineEdit->width() - 3, entry.lineEdit->height() / 2);
    for (const QPoint at :
         {quelt_test::cursorPoint(entry.lineEdit, 0), quelt_test::cursorPoint(entry.lineEdit, 1),
          quelt_test::cursorPoint(entry.lineEdit, 4), quelt_test::cursorPoint(entry.lineEdit, 8),
          quelt_test::cursorPoint(entry.lineEdit, shownLength - 1), rightOfTheText}) {
        // A null point means that no place was found for that cursor position, and a click there
        // would test something else.
        ASSERT_FALSE(at.isNull());
        // The pass before left 12.5 south behind; setting the angle again restores both the digits
        // and the northern hemisphere.
        edit->setRadians(toRadians(36.848461));
        // Takes the focus away first, as only a click that brings the focus selects the value.
        before->setFocus(Qt::OtherFocusReason);
        // The ten digits fill each position, 12 degrees and 30.000000 minutes, and the S makes the
        // angle -12.5.
        quelt_test::clickAndType(entry.lineEdit, QStringLiteral("1230000000S"), at);
        EXPECT_EQ(QApplication::focusWidget(), entry.lineEdit) << at.x();
        EXPECT_NEAR(toDegrees(edit->radians()), -12.5, 1e-9)
            << "click at " << at.x() << ": " << entry.lineEdit->text().toStdString();
        // A key that went to the field left behind would show up here.
        EXPECT_TRUE(before->text().isEmpty());
    }

    // The second click edits in place: a minute digit typed over the "3".
    edit->setRadians(toRadians(12.5));
    ASSERT_TRUE(quelt_test::clickPutsTheCursorThere(entry.lineEdit, entry.lineEdit));
    // In 12 degrees 30.000000 minutes, positions 0 and 1 are the degrees, 2 is the symbol and 3 is
    // the tens of the minutes. A 4 typed there makes 40 minutes, with the remaining digits
    // unchanged.
    entry.lineEdit->setCursorPosition(3);
    QTest::keyClicks(entry.lineEdit, QStringLiteral("4"));
    EXPECT_NEAR(toDegrees(edit->radians()), 12.0 + 40.0 / 60.0, 1e-9) << entry.lineEdit->text().toStdString();

    // Tab still reaches the text, with the value selected.
    before->setFocus(Qt::OtherFocusReason);
    // Goes through the real Tab order, which leads from the field before to the entry and on to
    // its text.
    QTest::keyClick(before, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), entry.lineEdit);
    EXPECT_EQ(entry.lineEdit->selectedText(), entry.lineEdit->text());
}

// Minutes or seconds of 60 or more are read as they add up (36 degrees 75
// minutes as 37.25 degrees); the fields tell the caller what was typed.
TEST(angleEdit, TypedFieldsAreTheNumbersOfTheText)
{
    // The fields come back as typed, without a carry: 36 and 75 stay 36 and 75, while the angle
    // adds up to 36 + 75 / 60 = 37.25. With 60 seconds it is 36 + 30 / 60 + 60 / 3600.
    const struct {
        latLonFormat_t format;
        const char *keys;
        double degrees;
        double minutes;
        double seconds;
        double angle;
    } cases[] = {
        {quelt_common_qt::latLonFormatDegMin, "3675000000", 36.0, 75.0, 0.0, 37.25},
        {quelt_common_qt::latLonFormatDegMinSec, "3630600000", 36.0, 30.0, 60.0, 36.516666666666667},
        {quelt_common_qt::latLonFormatDeg, "3650000000", 36.5, 0.0, 0.0, 36.5},
    };
    for (const auto &c : cases) {
        latitudeEdit_t edit;
        edit.setFormat(c.format);
        angleForm_t entry(edit);
        entry.lineEdit->selectAll();
        QTest::keyClicks(entry.lineEdit, QString::fromLatin1(c.keys));
        const angleEdit_t::typedFields_t fields = edit.typedFields();
        EXPECT_EQ(fields.degrees, c.degrees) << c.keys;
        EXPECT_DOUBLE_EQ(fields.minutes, c.minutes) << c.keys;
        EXPECT_DOUBLE_EQ(fields.seconds, c.seconds) << c.keys;
        EXPECT_NEAR(toDegrees(edit.radians()), c.angle, 1e-9) << c.keys;
    }
    latitudeEdit_t south;
    south.setRadians(toRadians(-36.5));
    // The shown text adds the letter of the hemisphere to the digits, so a southern angle can be
    // told from a northern one in a message.
    EXPECT_EQ(south.shownText(), QString("36") + Deg + "30.000000'S");
}

// The report prints decimal degrees ("Latitude: -36.84846100"): typed back
// into the notations with minutes, a point right after the degrees makes
// the number decimal degrees, shown in the entry's notation when Return is
// pressed or the entry is left. Minutes and seconds typed as always keep
// their reading.
TEST(angleEdit, APointRightAfterTheDegreesMakesDecimalDegrees)
{
    // For -36.848461 the minutes are 0.848461 * 60 = 50.90766, and the seconds 0.90766 * 60 =
    // 54.4596. A comma works as the point does, and a single degree digit is enough before it. In
    // "3650.90766" the point follows the minutes, so the number is not taken as decimal degrees.
    const struct {
        bool longitude;
        latLonFormat_t format;
        const char *keys;
        bool leaveByTab;
        double degrees;
        QString shown;
    } cases[] = {
        {false, quelt_common_qt::latLonFormatDegMin, "-36.848461", false, -36.848461,
         "36" + Deg + "50.907660'"},
        {false, quelt_common_qt::latLonFormatDegMin, "-36.848461", true, -36.848461,
         "36" + Deg + "50.907660'"},
        {true, quelt_common_qt::latLonFormatDegMin, "174.763336", false, 174.763336,
         "174" + Deg + "45.800160'"},
        {false, quelt_common_qt::latLonFormatDegMinSec, "-36.848461", true, -36.848461,
         "36" + Deg + "50'54.4596\""},
        {true, quelt_common_qt::latLonFormatDegMinSec, "174.763336", false, 174.763336,
         "174" + Deg + "45'48.0096\""},
        {false, quelt_common_qt::latLonFormatDegMin, "5.5", true, 5.5, "05" + Deg + "30.000000'"},
        {true, quelt_common_qt::latLonFormatDegMin, "7,25W", false, -7.25, "007" + Deg + "15.000000'"},
        {false, quelt_common_qt::latLonFormatDeg, "-36.848461", true, -36.848461, "36.848461" + Deg},
        // Minutes typed keep their reading.
        {false, quelt_common_qt::latLonFormatDegMin, "3650.90766", true, 36.848461, "36" + Deg + "50.90766'"},
        {true, quelt_common_qt::latLonFormatDegMinSec, "1744548.0096", false, 174.763336,
         "174" + Deg + "45'48.0096\""},
        {false, quelt_common_qt::latLonFormatDegMin, "12.", true, 12.0, "12" + Deg + "00.000000'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.leaveByTab ? ", Tab" : ", Return"));
        QWidget form;
        angleEdit_t *edit = c.longitude ? static_cast<angleEdit_t *>(new longitudeEdit_t(&form))
                                        : static_cast<angleEdit_t *>(new latitudeEdit_t(&form));
        QLineEdit *before = quelt_test::placeAsTabOnlyEntry(form, edit);
        ASSERT_TRUE(quelt_test::showActive(form));
        edit->setFormat(c.format);
        // Differs from the expected angle of each case, so a value that was never replaced cannot
        // pass.
        edit->setRadians(toRadians(12.5));
        angleForm_t entry(*edit);
        quelt_test::reachAndType(before, entry.lineEdit, quelt_test::fieldReach_t::tab, QPoint(),
                                 QString::fromLatin1(c.keys), 0);
        // Checked before the entry is left: the angle already has to be right while the decimal
        // text is still shown.
        EXPECT_NEAR(toDegrees(edit->radians()), c.degrees, 1e-9) << entry.lineEdit->text().toStdString();
        QTest::keyClick(entry.lineEdit, c.leaveByTab ? Qt::Key_Tab : Qt::Key_Return);
        // Only now is the text rewritten in the entry's notation; the angle must come through that
        // unchanged, as the checks below confirm.
        EXPECT_EQ(entry.lineEdit->text(), c.shown);
        // The notation's own mask, with its minutes, is back.
        EXPECT_EQ(entry.lineEdit->inputMask().contains(QLatin1Char('\'')),
                  c.format != quelt_common_qt::latLonFormatDeg);
        EXPECT_NEAR(toDegrees(edit->radians()), c.degrees, 1e-9);
        // Typing decimal degrees is not a switch of notation, so the format reported to the caller
        // stays the one that was set.
        EXPECT_EQ(edit->format(), c.format);
    }
}

// A pasted angle is read as typed: decimal degrees with a sign or a
// hemisphere letter, or the text another angle entry shows. Any other text,
// and an angle beyond the entry's range, leaves the angle as it was and is
// shown refused.
TEST(angleEdit, APastedAngleIsReadAsTypedAndOtherTextIsRefused)
{
    // A paste is held to stricter rules than typing: 95.5 as a latitude and 75 minutes are read
    // when typed but refused when pasted. A refused case keeps the 12.5 set before, and its
    // message quotes the pasted text and names the axis. An empty refusal means that the paste was
    // taken.
    const struct {
        bool longitude;
        const char *pasted;
        double degrees;
        const char *refusal;
    } cases[] = {
        {false, " -36.848461 ", -36.848461, ""},
        {false, "36.848461S", -36.848461, ""},
        {false, "S 36,848461", -36.848461, ""},
        {false, "36\u00b050.907660'S", -36.848461, ""},
        {true, "174\u00b045'48.0096\"", 174.763336, ""},
        {true, "W174.763336", -174.763336, ""},
        {false, "abc", 12.5, "\"abc\" is not a latitude"},
        {false, "95.5", 12.5, "\"95.5\" is not a latitude"},
        {false, "174.763336", 12.5, "\"174.763336\" is not a latitude"},
        {false, "36\u00b075'", 12.5, "\"36\u00b075'\" is not a latitude"},
        {true, "-36.8-", 12.5, "\"-36.8-\" is not a longitude"},
        {true, "S36.8", 12.5, "\"S36.8\" is not a longitude"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        QWidget form;
        angleEdit_t *edit = c.longitude ? static_cast<angleEdit_t *>(new longitudeEdit_t(&form))
                                        : static_cast<angleEdit_t *>(new latitudeEdit_t(&form));
        QLineEdit *before = quelt_test::placeAsTabOnlyEntry(form, edit);
        ASSERT_TRUE(quelt_test::showActive(form));
        edit->setRadians(toRadians(12.5));
        angleForm_t entry(*edit);
        // Clears a message that may still be waiting, so that the one read after the paste belongs
        // to this case.
        quelt_test::takeShownRefusal();
        quelt_test::reachAndType(before, entry.lineEdit, quelt_test::fieldReach_t::tab, QPoint(),
                                 QString::fromUtf8(c.pasted), 0, quelt_test::putIn_t::ctrlV);
        EXPECT_EQ(quelt_test::takeShownRefusal(), QString::fromUtf8(c.refusal));
        // Finishing the edit must not change the outcome either: a pasted angle stays, and a
        // refused one does not come back.
        QTest::keyClick(entry.lineEdit, Qt::Key_Return);
        EXPECT_NEAR(toDegrees(edit->radians()), c.degrees, 1e-9) << entry.lineEdit->text().toStdString();
    }
}

// Switching the notation shows the angle held anew: ten switches leave it
// as it was given, to far less than the last digit any notation shows, and
// an angle typed is held as typed from the first switch on.
TEST(angleEdit, NotationSwitchesNeverMoveTheAngle)
{
    // Each step differs from the notation before it, the default included, so all ten are real
    // switches. The list ends in degrees and minutes, which lets the second loop start with a
    // switch too.
    const latLonFormat_t switches[] = {
        quelt_common_qt::latLonFormatDegMinSec, quelt_common_qt::latLonFormatDeg,
        quelt_common_qt::latLonFormatDegMin,    quelt_common_qt::latLonFormatDeg,
        quelt_common_qt::latLonFormatDegMinSec, quelt_common_qt::latLonFormatDegMin,
        quelt_common_qt::latLonFormatDegMinSec, quelt_common_qt::latLonFormatDeg,
        quelt_common_qt::latLonFormatDegMinSec, quelt_common_qt::latLonFormatDegMin,
    };
    latitudeEdit_t edit;
    angleForm_t entry(edit);
    // Has more decimals than any notation shows, so an angle read back from the text would differ
    // from the one given.
    const double given = toRadians(-36.99999998123);
    edit.setRadians(given);
    for (const latLonFormat_t format : switches) {
        edit.setFormat(format);
        // Compared without a tolerance: the angle held must be the same number after each switch,
        // not merely close to it.
        EXPECT_EQ(edit.radians(), given) << int(format);
    }
    // The minutes are 59.99999887, which round to 59.999999 at six decimals and so need no carry.
    EXPECT_EQ(entry.lineEdit->text(), "36" + Deg + "59.999999'");

    entry.lineEdit->selectAll();
    // Digits alone leave the hemisphere where it was, so the 36 degrees 50.907660 minutes typed
    // here are south.
    QTest::keyClicks(entry.lineEdit, QStringLiteral("3650907660"));
    // Taken before the first switch, as the reference that the switches below must return exactly.
    const double typed = edit.radians();
    EXPECT_NEAR(toDegrees(typed), -36.848461, 1e-12);
    for (const latLonFormat_t format : switches) {
        edit.setFormat(format);
        EXPECT_EQ(edit.radians(), typed) << int(format);
    }
    // Typed over, the entry holds what is typed.
    entry.lineEdit->selectAll();
    // The angle held from before must give way to the new digits; 12 degrees 30 minutes, still
    // south, is -12.5.
    QTest::keyClicks(entry.lineEdit, QStringLiteral("1230"));
    EXPECT_NEAR(toDegrees(edit.radians()), -12.5, 1e-12);
}
