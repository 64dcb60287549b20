/*
 * Drives the latitude and longitude editors, their validators and the format selector through the
 * child widgets a user would touch. Angles go in and out in radians, while the text shows degrees,
 * minutes or seconds and a combo box holds the hemisphere. The tests set a value or type keys,
 * then compare text, mask, hemisphere, signals and the value read back. The last group joins
 * selectors to editors and checks that a format change reaches each side that should follow,
 * without echoes. Focus tests need an active window; the others work on widgets that are not
 * shown.
 */
#include "testsupport/qstringprinter.h"
#include "testsupport/userinput.h"

#include "widgets/coordformatselector.h"
#include "widgets/latloneditor.h"
#include "widgets/latlonvalidator.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace zorvcommon_qt_gui;

namespace
{

const QString degree(QChar(0x00b0));

double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

QLineEdit *lineEdit(latLonEditor_t &editor)
{
    return editor.findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

QComboBox *hemisphere(latLonEditor_t &editor)
{
    // Direct children only, because the editor's format selector is also a child and has a combo
    // box of its own, which a deeper search could return.
    return editor.findChild<QComboBox *>(QString(), Qt::FindDirectChildrenOnly);
}

coordFormatSelector_t *ownSelector(latLonEditor_t &editor)
{
    return editor.findChild<coordFormatSelector_t *>(QString(), Qt::FindDirectChildrenOnly);
}

// Replaces the whole text by typing, as a user would over the mask.
void type(latLonEditor_t &editor, const QString &keys)
{
    QLineEdit *edit = lineEdit(editor);
    edit->setFocus();
    // With an input mask, typed digits replace those under the cursor and the cursor skips the
    // literals. From position 0, "4530" therefore fills 45 degrees and 30 minutes and leaves the
    // other digits as they were.
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, keys);
}

} // namespace

TEST(latLonEditor, newEditorsShowZeroInDegreesAndMinutes)
{
    latitudeEditor_t latitude;
    longitudeEditor_t longitude;
    EXPECT_EQ(lineEdit(latitude)->text(), "00" + degree + " 00.000000'");
    EXPECT_EQ(hemisphere(latitude)->currentText(), "N");
    EXPECT_EQ(lineEdit(longitude)->text(), "000" + degree + " 00.000000'");
    EXPECT_EQ(hemisphere(longitude)->currentText(), "E");
    EXPECT_EQ(latitude.selectedFormat(), latLonEditor_t::DEGREES_MINUTES);
    // isHidden() is asked rather than isVisible(), which would be false for each child of an
    // editor that is not shown.
    EXPECT_TRUE(ownSelector(latitude)->isHidden());
    EXPECT_EQ(ownSelector(latitude)->comboBox()->currentIndex(), 1);

    // Starts at a wrong value, so that a zero afterwards proves value() has written it.
    double value = 99.0;
    ASSERT_TRUE(latitude.value(value));
    EXPECT_EQ(value, 0.0);
    value = 99.0;
    ASSERT_TRUE(longitude.value(value));
    EXPECT_EQ(value, 0.0);
}

TEST(latLonEditor, showsAnglesInEachFormat)
{
    struct caseRow {
        bool latitude;
        latLonEditor_t::coordFormat_t format;
        double degrees;
        QString text;
        QString hemisphere;
    };
    // The sign moves into the hemisphere and the text shows the magnitude: -0.5 radians is
    // -28.647889757 degrees, shown as 28.64788976 and S. In the third row 0.99999999999 degrees
    // are 59.9999999994 minutes, which six decimals would print as 60.000000, a field the
    // validator refuses.
    const caseRow cases[] = {
        {true, latLonEditor_t::DEGREES, -0.5 * 180.0 / M_PI, "28.64788976" + degree, "S"},
        {false, latLonEditor_t::DEGREES_MINUTES_SECONDS, -(120.0 + 15.0 / 60.0),
         "120" + degree + " 15' 00.0000\"", "W"},
        // The minutes round to 60 and carry into the degrees.
        {true, latLonEditor_t::DEGREES_MINUTES, 10.99999999999, "11" + degree + " 00.000000'", "N"},
        {false, latLonEditor_t::DEGREES, 179.5, "179.50000000" + degree, "E"},
    };
    for (const caseRow &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        std::unique_ptr<latLonEditor_t> editor;
        if (c.latitude)
            editor.reset(new latitudeEditor_t);
        else
            editor.reset(new longitudeEditor_t);
        editor->setCoordinateFormat(c.format);
        editor->setValue(radians(c.degrees));
        EXPECT_EQ(lineEdit(*editor)->text(), c.text);
        EXPECT_EQ(hemisphere(*editor)->currentText(), c.hemisphere);
        EXPECT_TRUE(lineEdit(*editor)->hasAcceptableInput());
        double value = 0.0;
        ASSERT_TRUE(editor->value(value));
        EXPECT_NEAR(value, radians(c.degrees), radians(1e-6));
    }
}

TEST(latLonEditor, halfARadianSouthReadsBackWithinThePrintedPrecision)
{
    latitudeEditor_t editor;
    editor.setCoordinateFormat(latLonEditor_t::DEGREES);
    editor.setValue(-0.5);
    double value = 0.0;
    ASSERT_TRUE(editor.value(value));
    // Eight decimals of a degree allow an error of half the last digit, 0.5e-8 degrees. Here the
    // text 28.64788976 is about 0.35e-8 away from the exact angle.
    EXPECT_NEAR(value, -0.5, radians(0.5e-8));
}

TEST(latLonEditor, angleOutsideTheAxisLeavesTheTextAlone)
{
    latitudeEditor_t editor;
    editor.setValue(radians(12.5));
    const QString before = lineEdit(editor)->text();
    // A latitude ends at 90 degrees. The value is dropped as a whole, not clamped, so text and
    // hemisphere stay as they were.
    editor.setValue(radians(95.0));
    EXPECT_EQ(lineEdit(editor)->text(), before);
    EXPECT_EQ(hemisphere(editor)->currentText(), "N");
}

TEST(latLonEditor, switchingFormatsKeepsTheAngle)
{
    latitudeEditor_t editor;
    // The angle survives because a switch reads it and prints it in the new format: 30.25 minutes
    // become 30' 15", and 45 + 30/60 + 15/3600 gives 45.50416667 degrees.
    editor.setValue(radians(-(45.0 + 30.0 / 60.0 + 15.0 / 3600.0)));
    editor.setCoordinateFormat(latLonEditor_t::DEGREES_MINUTES_SECONDS);
    EXPECT_EQ(editor.selectedFormat(), latLonEditor_t::DEGREES_MINUTES_SECONDS);
    EXPECT_EQ(lineEdit(editor)->text(), "45" + degree + " 30' 15.0000\"");
    EXPECT_EQ(lineEdit(editor)->inputMask(), "99" + degree + " 99' 99.9999\"");
    EXPECT_EQ(hemisphere(editor)->currentText(), "S");
    EXPECT_EQ(ownSelector(editor)->comboBox()->currentIndex(), 2);

    editor.setCoordinateFormat(latLonEditor_t::DEGREES);
    EXPECT_EQ(lineEdit(editor)->text(), "45.50416667" + degree);
}

TEST(latLonEditor, formatChangeIsRefusedWhileTheTextDoesNotParse)
{
    latitudeEditor_t editor;
    // Under the mask this fills the degrees and leaves the minutes blank, so there is no angle to
    // carry into another format. Format, text and mask must then all stay; a new mask over the old
    // text would lose what the user has typed.
    lineEdit(editor)->setText(QStringLiteral("12"));
    const QString text = lineEdit(editor)->text();
    const QString mask = lineEdit(editor)->inputMask();
    double value = 0.0;
    ASSERT_FALSE(editor.value(value));

    editor.setCoordinateFormat(latLonEditor_t::DEGREES_MINUTES_SECONDS);
    EXPECT_EQ(editor.selectedFormat(), latLonEditor_t::DEGREES_MINUTES);
    EXPECT_EQ(lineEdit(editor)->text(), text);
    EXPECT_EQ(lineEdit(editor)->inputMask(), mask);
}

// Forms give the editor a Tab stop of its own (the zone editors do): Tab
// lands in its text, what is typed next goes there, and the hemisphere
// follows before the next field.
TEST(latLonEditor, TabLandsInTheTextAndTypingGoesThere)
{
    QWidget form;
    auto *layout = new QHBoxLayout(&form);
    auto *before = new QLineEdit(&form);
    auto *editor = new latitudeEditor_t(&form);
    editor->setFocusPolicy(Qt::TabFocus);
    auto *after = new QLineEdit(&form);
    layout->addWidget(before);
    layout->addWidget(editor);
    layout->addWidget(after);
    form.show();
    form.activateWindow();
    // focusWidget() is null while no window of the application is active, so the Tab checks depend
    // on this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    before->setFocus(Qt::OtherFocusReason);
    QSignalSpy values(editor, &latLonEditor_t::valueChanged);

    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), lineEdit(*editor));
    // The keys go to whichever widget has the focus, not straight to the text, so the value proves
    // where typing lands.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4530"));
    ASSERT_GE(values.count(), 1);
    EXPECT_NEAR(values.last().at(0).toDouble(), radians(45.5), 1e-12);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), hemisphere(*editor));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    // Two steps back, since the hemisphere lies between the next field and the text.
    QTest::keyClick(after, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), lineEdit(*editor));
}

// The zone editors give the editor "focus by tab only", which Qt passes on
// to the text: a click into the text still focuses it and puts the cursor
// where it was, and the keys typed next land in the editor.
TEST(latLonEditor, AClickIntoTheTextOfATabOnlyEditorPutsTheCursorThere)
{
    QWidget form;
    auto *editor = new longitudeEditor_t(&form);
    QLineEdit *before = quelt_test::placeAsTabOnlyEntry(form, editor);
    ASSERT_TRUE(quelt_test::showActive(form));
    QLineEdit *text = lineEdit(*editor);

    ASSERT_TRUE(quelt_test::clickPutsTheCursorThere(before, text));

    before->setFocus(Qt::OtherFocusReason);
    // The click at the left edge puts the cursor before the first digit. Eleven digits then fill
    // the whole mask, three for degrees and eight for minutes: 174 degrees 45.000000 minutes, or
    // 174.75.
    quelt_test::clickAndType(text, QStringLiteral("17445000000"), QPoint(1, text->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), text);
    double value = 0.0;
    ASSERT_TRUE(editor->value(value)) << text->text().toStdString();
    EXPECT_NEAR(value, radians(174.75), 1e-12);
    EXPECT_TRUE(before->text().isEmpty());

    // A form that takes the editor out of the focus altogether keeps it out.
    editor->setFocusPolicy(Qt::NoFocus);
    before->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, text->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST(latLonEditor, typedTextReportsValueAndValidity)
{
    latitudeEditor_t editor;
    QSignalSpy values(&editor, &latLonEditor_t::valueChanged);
    QSignalSpy validity(&editor, &latLonEditor_t::valueValidityChanged);

    type(editor, QStringLiteral("4530"));
    EXPECT_EQ(lineEdit(editor)->text(), "45" + degree + " 30.000000'");
    ASSERT_GE(values.count(), 1);
    EXPECT_NEAR(values.last().at(0).toDouble(), radians(45.5), 1e-12);
    // Typing over the zeros of a new editor leaves a digit in each place after each key, so the
    // text does not pass through an unreadable state.
    EXPECT_EQ(validity.count(), 0); // it parsed all along

    // Index 1 is S. The digits stay the same, yet the value changes sign and has to be reported.
    hemisphere(editor)->setCurrentIndex(1);
    EXPECT_NEAR(values.last().at(0).toDouble(), radians(-45.5), 1e-12);

    // Between parseable and not: one report per change, none in between.
    const int valuesBefore = values.count();
    lineEdit(editor)->setText(QStringLiteral("1"));
    // Both texts leave blanks in the mask, so the second one changes nothing about validity and
    // the count stays at one.
    lineEdit(editor)->setText(QStringLiteral("12"));
    EXPECT_EQ(values.count(), valuesBefore);
    ASSERT_EQ(validity.count(), 1);
    EXPECT_FALSE(validity.at(0).at(0).toBool());
    editor.setValue(radians(1.25));
    ASSERT_EQ(validity.count(), 2);
    EXPECT_TRUE(validity.at(1).at(0).toBool());
    EXPECT_NEAR(values.last().at(0).toDouble(), radians(1.25), 1e-12);
}

TEST(latLonEditor, typingRefusesFieldsTheValidatorRatesInvalid)
{
    latitudeEditor_t editor;
    // The 1 and 2 give 12 degrees; the 6 would turn minutes 00 into 60, which is Invalid, and a
    // line edit drops such a key.
    type(editor, QStringLiteral("126")); // minutes 60 are refused
    EXPECT_EQ(lineEdit(editor)->text(), "12" + degree + " 00.000000'");
    EXPECT_TRUE(lineEdit(editor)->hasAcceptableInput());
    // The 9 over the old 1 reads 92 for a moment. Such texts must be Intermediate, not Invalid, or
    // 90 could not be typed over 12 from the left.
    type(editor, QStringLiteral("95")); // beyond 90 degrees stays editable, not acceptable
    EXPECT_EQ(lineEdit(editor)->text(), "95" + degree + " 00.000000'");
    EXPECT_FALSE(lineEdit(editor)->hasAcceptableInput());
}

TEST(latLonEditor, validatorRatesTheFields)
{
    using mode = latLonEditor_t::latLonMode_t;
    struct caseRow {
        mode axis;
        latLonEditor_t::coordFormat_t format;
        QString text;
        QValidator::State state;
    };
    const auto lat = latLonEditor_t::LATITUDE;
    const auto lon = latLonEditor_t::LONGITUDE;
    const auto dms = latLonEditor_t::DEGREES_MINUTES_SECONDS;
    const auto dm = latLonEditor_t::DEGREES_MINUTES;
    const auto dd = latLonEditor_t::DEGREES;
    // Minutes and seconds of 60 are Invalid. The limits themselves, 90 and 180, are Acceptable,
    // but anything above them, down to the last decimal, is Intermediate because another digit can
    // still mend it. For longitude that holds up to 199; from 200 on the first digit rules out any
    // valid angle, so the text is Invalid.
    const caseRow cases[] = {
        {lat, dms, "89" + degree + " 59' 59.9999\"", QValidator::Acceptable},
        {lat, dms, "90" + degree + " 00' 00.0000\"", QValidator::Acceptable},
        {lat, dms, "90" + degree + " 00' 30.0000\"", QValidator::Intermediate},
        {lat, dms, "45" + degree + " 60' 00.0000\"", QValidator::Invalid},
        {lat, dms, "45" + degree + " 00' 60.0000\"", QValidator::Invalid},
        {lat, dm, "45" + degree + " 60.000000'", QValidator::Invalid},
        {lat, dm, "45" + degree + " 59.999999'", QValidator::Acceptable},
        {lat, dm, "95" + degree + " 00.000000'", QValidator::Intermediate},
        {lat, dd, "99.99999999" + degree, QValidator::Intermediate},
        {lat, dd, "90.00000001" + degree, QValidator::Intermediate},
        {lat, dm, "4a" + degree + " 00.000000'", QValidator::Invalid}, // not a digit
        {lat, dm, "45" + degree + "x00.000000'", QValidator::Invalid}, // the blank is literal
        {lat, dd, "45x50000000" + degree, QValidator::Acceptable},     // "." matches anything
        {lon, dm, "180" + degree + " 00.000000'", QValidator::Acceptable},
        {lon, dm, "180" + degree + " 00.000001'", QValidator::Intermediate},
        {lon, dm, "181" + degree + " 00.000000'", QValidator::Intermediate},
        {lon, dm, "199" + degree + " 59.999999'", QValidator::Intermediate},
        {lon, dm, "200" + degree + " 00.000000'", QValidator::Invalid},
        {lon, dms, "250" + degree + " 00' 00.0000\"", QValidator::Invalid},
        {lon, dd, "199.00000000" + degree, QValidator::Intermediate},
        {lon, dd, "200.00000000" + degree, QValidator::Invalid},
    };
    for (const caseRow &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        std::unique_ptr<latLonValidator_t> validator;
        if (c.axis == lat)
            validator.reset(new latValidator_t(c.format));
        else
            validator.reset(new lonValidator_t(c.format));
        // validate() takes its text by a reference it may write to, so it gets a copy of the
        // constant row.
        QString text = c.text;
        int pos = 0;
        EXPECT_EQ(validator->validate(text, pos), c.state);
    }
}

TEST(latLonEditor, patternsAreTheMasksWithDigitClasses)
{
    EXPECT_EQ(latLonValidator_t::inputMask(latLonEditor_t::LONGITUDE, latLonEditor_t::DEGREES),
              "999.99999999" + degree);
    // Each 9 of the mask becomes a digit class, and the degree sign, blank and minute mark stand
    // for themselves.
    EXPECT_EQ(latLonValidator_t::pattern(latLonEditor_t::LATITUDE, latLonEditor_t::DEGREES_MINUTES),
              "\\d\\d" + degree + " \\d\\d.\\d\\d\\d\\d\\d\\d'");
}

TEST(coordFormatSelector, changeSelectionAnnouncesOnlyRealChanges)
{
    coordFormatSelector_t selector;
    EXPECT_EQ(selector.comboBox()->currentIndex(), 1);
    EXPECT_EQ(selector.comboBox()->itemText(2), "DD" + degree + "MM'SS\"");
    QSignalSpy changes(&selector, &coordFormatSelector_t::selectionChanged);
    selector.changeSelection(latLonEditor_t::DEGREES_MINUTES);
    // Choosing the format already shown must stay silent. Joined selectors pass changes to each
    // other, and this is what ends the round trip.
    EXPECT_EQ(changes.count(), 0);
    selector.changeSelection(latLonEditor_t::DEGREES);
    EXPECT_EQ(selector.comboBox()->currentIndex(), 0);
    ASSERT_GE(changes.count(), 1);
    EXPECT_EQ(changes.last().at(0).value<latLonEditor_t::coordFormat_t>(), latLonEditor_t::DEGREES);
}

TEST(coordFormatSelector, twoSelectorsJoinedBothWaysMoveTogether)
{
    latitudeEditor_t editor;
    editor.setValue(radians(30.25));
    coordFormatSelector_t outside;
    editor.connectFormatSelector(&outside, true);
    editor.connectFormatSelector(&outside, true); // unique: no second connection

    // Each change of format rebuilds the mask once.
    int rebuilds = 0;
    // One change may alter the text more than once, as mask and value are set, so the first change
    // is measured and serves as the unit for the second.
    QObject::connect(lineEdit(editor), &QLineEdit::textChanged, [&] { ++rebuilds; });

    // The format is used directly as the index, here and below, so the order of the enum has to
    // match that of the combo box: degrees 0, minutes 1, seconds 2.
    outside.comboBox()->setCurrentIndex(latLonEditor_t::DEGREES_MINUTES_SECONDS);
    EXPECT_EQ(editor.selectedFormat(), latLonEditor_t::DEGREES_MINUTES_SECONDS);
    EXPECT_EQ(ownSelector(editor)->comboBox()->currentIndex(), 2);
    EXPECT_EQ(lineEdit(editor)->text(), "30" + degree + " 15' 00.0000\"");
    const int afterFirst = rebuilds;
    EXPECT_GE(afterFirst, 1);

    editor.showFormatSelector();
    EXPECT_FALSE(ownSelector(editor)->isHidden());
    ownSelector(editor)->comboBox()->setCurrentIndex(latLonEditor_t::DEGREES);
    EXPECT_EQ(editor.selectedFormat(), latLonEditor_t::DEGREES);
    EXPECT_EQ(outside.comboBox()->currentIndex(), 0);
    EXPECT_EQ(lineEdit(editor)->text(), "30.25000000" + degree);
    // The second change, made from the editor's side, must cost as much as the first. A doubled
    // connection or an echo from the other selector would rebuild more often.
    EXPECT_EQ(rebuilds, 2 * afterFirst);
}

TEST(coordFormatSelector, oneWayJoinLeavesTheOutsideSelectorAlone)
{
    latitudeEditor_t editor;
    coordFormatSelector_t outside;
    editor.connectFormatSelector(&outside, true);
    // Joining again with false takes back the link from the editor to the outside selector, while
    // the one from the outside to the editor stays.
    editor.connectFormatSelector(&outside, false);
    ownSelector(editor)->comboBox()->setCurrentIndex(latLonEditor_t::DEGREES);
    EXPECT_EQ(editor.selectedFormat(), latLonEditor_t::DEGREES);
    EXPECT_EQ(outside.comboBox()->currentIndex(), 1);
    outside.comboBox()->setCurrentIndex(latLonEditor_t::DEGREES_MINUTES_SECONDS);
    EXPECT_EQ(editor.selectedFormat(), latLonEditor_t::DEGREES_MINUTES_SECONDS);
}

TEST(coordFormatSelector, oneSelectorDrivesSeveralEditors)
{
    latitudeEditor_t latitude;
    longitudeEditor_t longitude;
    coordFormatSelector_t outside;
    latitude.connectFormatSelector(&outside, false);
    longitude.connectFormatSelector(&outside, false);
    outside.changeSelection(latLonEditor_t::DEGREES);
    EXPECT_EQ(latitude.selectedFormat(), latLonEditor_t::DEGREES);
    EXPECT_EQ(longitude.selectedFormat(), latLonEditor_t::DEGREES);
    // A longitude has three digits for the degrees, so one selector serves editors with different
    // masks.
    EXPECT_EQ(lineEdit(longitude)->text(), "000.00000000" + degree);
}
