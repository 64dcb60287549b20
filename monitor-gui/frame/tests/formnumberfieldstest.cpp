#include "testsupport/qstringprinter.h"
#include "testsupport/userinput.h"

#include "devicelink/settings/windcfg.h"
#include "monitor-gui/displays/device/corrsatselectwidget.h"
#include "monitor-gui/displays/messages/rawmsgviewconfig.h"
#include "monitor-gui/displays/messages/rawmsgviewconfigwidget.h"
#include "monitor-gui/displays/satellites/satforecastconfigdialog.h"
#include "monitor-gui/displays/wind/windstatusconfigwidget.h"
#include "monitor-gui/frame/entryhelpers.h"
#include "monitor-gui/frame/maskednumbertyping.h"
#include "monitor-gui/quality/attitudequalityconfigwidget.h"
#include "monitor-gui/quality/generalqualityconfigwidget.h"
#include "monitor-gui/quality/qcsettingswidget.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace quelt_common_qt_gui;

namespace
{

// The forms whose masked number entries are plain line edits.
enum class form_t {
    satForecast,
    generalQuality,
    attitudeQuality,
    qcSettings,
    corrSat,
    windStatus,
    rawMsgView
};

std::unique_ptr<QWidget> makeForm(form_t form)
{
    switch (form) {
    case form_t::satForecast:
        return std::make_unique<satForecastConfigDialog_t>();
    case form_t::generalQuality:
        return std::make_unique<generalQualityConfigWidget_t>();
    case form_t::attitudeQuality:
        return std::make_unique<attitudeQualityConfigWidget_t>();
    case form_t::qcSettings:
        return std::make_unique<qcSettingsWidget_t>();
    case form_t::corrSat: {
        auto widget = std::make_unique<corrSatSelectWidget_t>();
        // The id and frequency take input with "Custom", the last entry.
        auto *satellites = widget->findChild<QComboBox *>(QStringLiteral("satCombo"));
        satellites->setCurrentIndex(satellites->count() - 1);
        return widget;
    }
    case form_t::windStatus:
        return std::make_unique<windStatusConfigWidget_t>();
    case form_t::rawMsgView:
        return std::make_unique<rawMsgViewConfigWidget_t>();
    }
    return nullptr;
}

// A shown, active form with the entry on screen (its page of a stack shown)
// and the field before it, which Backtab from the entry reaches.
struct shownEntry_t {
    std::unique_ptr<QWidget> form;
    QLineEdit *text = nullptr;
    QWidget *before = nullptr;
};

void showEntry(form_t which, const char *entry, shownEntry_t &shown)
{
    shown.form = makeForm(which);
    shown.text = shown.form->findChild<QLineEdit *>(QString::fromLatin1(entry));
    ASSERT_NE(shown.text, nullptr);
    for (QWidget *page = shown.text; page->parentWidget() != nullptr; page = page->parentWidget()) {
        if (auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget()))
            stack->setCurrentWidget(page);
    }
    ASSERT_TRUE(quelt_test::showActive(*shown.form));
    ASSERT_TRUE(shown.text->isVisible() && shown.text->isEnabled());
    shown.before = quelt_test::fieldBefore(shown.text);
    ASSERT_NE(shown.before, nullptr) << "Backtab leaves the entry";
}

using reach_t = quelt_test::fieldReach_t;

// Where a click lands in the shown number (23.7 in "99.9", 0023.7000 in
// "9999.9999", 0015 in "9999", 015 in "9999999999").
enum class place_t {
    none,
    firstDigit,     // before the first digit
    wholePart,      // after the first digit
    lastWholeDigit, // before the last digit before the point
    point,          // just before the point; after a whole number
    decimals,       // just after the point, before the first decimal
    rightOfText,    // in the field's right half, right of the text
};

// The value every case starts from; it fits every mask.
constexpr double Old = 23.7;

struct typedCase_t {
    reach_t how;
    place_t at;
    const char *keys;
    double value;
    // The decimals of the masks that can hold the keys.
    unsigned minPrecision = 1;
};

// clang-format off
const typedCase_t TypedCases[] = {
    // The typed number replaces the value, a comma as its point.
    {reach_t::tab, place_t::none, "1.5", 1.5},
    {reach_t::tab, place_t::none, "1,5", 1.5},
    {reach_t::tab, place_t::none, "12.34", 12.34, 2},
    {reach_t::tab, place_t::none, "12.3", 12.3},
    {reach_t::tab, place_t::none, "5", 5.0},
    {reach_t::tab, place_t::none, ".5", 0.5},
    {reach_t::tab, place_t::none, ",5", 0.5},
    {reach_t::tab, place_t::none, "01.5", 1.5},
    {reach_t::tabEmptied, place_t::none, "1.5", 1.5},
    // These masks have no sign: a typed minus is refused.
    {reach_t::tab, place_t::none, "-1.5", 1.5},
    // A click from another field selects the value wherever it lands.
    {reach_t::clickFrom, place_t::firstDigit, "1.5", 1.5},
    {reach_t::clickFrom, place_t::wholePart, "1.5", 1.5},
    {reach_t::clickFrom, place_t::point, "1.5", 1.5},
    {reach_t::clickFrom, place_t::decimals, "1.5", 1.5},
    {reach_t::clickFrom, place_t::rightOfText, "1.5", 1.5},
    {reach_t::clickFrom, place_t::firstDigit, "1,5", 1.5},
    {reach_t::clickFrom, place_t::wholePart, "12.34", 12.34, 2},
    {reach_t::clickFrom, place_t::decimals, "12.34", 12.34, 2},
    {reach_t::clickFrom, place_t::point, "5", 5.0},
    {reach_t::clickFrom, place_t::rightOfText, "5", 5.0},
    {reach_t::clickFrom, place_t::wholePart, ".5", 0.5},
    // A point typed at a cursor placed inside the shown number keeps its
    // whole number and starts the decimals afresh.
    {reach_t::endLeft, place_t::none, ".5", 23.5},
    {reach_t::endLeft, place_t::none, ",5", 23.5},
    {reach_t::clickInside, place_t::wholePart, ".5", 23.5},
    {reach_t::clickInside, place_t::point, ",5", 23.5},
    {reach_t::clickInside, place_t::decimals, ".5", 23.5},
    {reach_t::clickInside, place_t::rightOfText, ".5", 23.5},
    // Digits typed and then a point: the digits before the cursor are the
    // whole number.
    {reach_t::clickInside, place_t::lastWholeDigit, "4.5", 24.5},
    {reach_t::clickInside, place_t::firstDigit, "1.5", 1.5},
    // A second click edits in place.
    {reach_t::clickInside, place_t::lastWholeDigit, "4", 24.7},
    {reach_t::clickInside, place_t::decimals, "9", 23.9},
};
// clang-format on

std::string describe(const typedCase_t &c)
{
    static const char *const places[] = {"",
                                         " before the first digit",
                                         " after the first digit",
                                         " before the last whole digit",
                                         " before the point",
                                         " after the point",
                                         " right of the text"};
    return std::string(quelt_test::describe(c.how)) + places[int(c.at)] + ", keys \"" + c.keys + "\"";
}

// Where a click puts the cursor at that place of the shown number; null
// when no click does.
QPoint clickPoint(QLineEdit *text, place_t at)
{
    if (at == place_t::rightOfText)
        return QPoint(text->width() * 3 / 4, text->height() / 2);
    // A whole number ends where its blanks begin.
    int point = int(text->displayText().indexOf(QLatin1Char('.')));
    if (point < 0)
        point = int(text->displayText().trimmed().size());
    switch (at) {
    case place_t::wholePart:
        return quelt_test::cursorPoint(text, 1);
    case place_t::lastWholeDigit:
        return quelt_test::cursorPoint(text, point - 1);
    case place_t::point:
        return quelt_test::cursorPoint(text, point);
    case place_t::decimals:
        return quelt_test::cursorPoint(text, point + 1);
    default:
        return quelt_test::cursorPoint(text, 0);
    }
}

// Brings the cursor into the entry as `how` does and types `keys`.
void typeInto(const shownEntry_t &entry, reach_t how, place_t at, const QString &keys)
{
    const QPoint click = clickPoint(entry.text, at);
    ASSERT_FALSE(click.isNull()) << "no click reaches that place";
    // End and Left once: before the last decimal.
    quelt_test::reachAndType(entry.before, entry.text, how, click, keys, 1);
}

struct numberField_t {
    form_t form;
    const char *entry;
    unsigned wholeDigits;
    unsigned precision;
};

// The masked number entries with a point, one or more of each mask and
// form.
const numberField_t NumberFields[] = {
    {form_t::satForecast, "elevMaskLineEdit", 2, 1},
    {form_t::generalQuality, "hdopWarnLineEdit", 2, 1},
    {form_t::generalQuality, "vdopAlertLineEdit", 2, 1},
    {form_t::generalQuality, "pdopWarnLineEdit", 2, 1},
    {form_t::generalQuality, "fomAlertLineEdit", 2, 1},
    {form_t::generalQuality, "snrWarnLineEdit", 3, 1},
    {form_t::generalQuality, "snrAlertLineEdit", 3, 1},
    {form_t::attitudeQuality, "rollWarnLineEdit", 2, 1},
    {form_t::attitudeQuality, "pitchAlertLineEdit", 2, 1},
    {form_t::attitudeQuality, "heaveAlertLineEdit", 2, 1},
    {form_t::attitudeQuality, "rateOfTurnWarnLineEdit", 2, 1},
    {form_t::qcSettings, "semiMajor1LineEdit", 2, 2},
    {form_t::qcSettings, "aspectRatio2LineEdit", 2, 1},
    {form_t::qcSettings, "unitVarianceBadLineEdit", 2, 1},
    {form_t::qcSettings, "mdePos5LineEdit", 2, 2},
    {form_t::corrSat, "customFreqLineEdit", 4, 4},
};

struct wholeNumberField_t {
    form_t form;
    const char *entry;
    // The mask's digits, and those a loaded value is zero-filled to.
    int digits;
    int shownDigits;
};

// The masked whole-number entries (no point in the mask) of the forms.
const wholeNumberField_t WholeNumberFields[] = {
    {form_t::generalQuality, "diffAgeWarnLineEdit", 4, 4},
    {form_t::generalQuality, "diffAgeAlertLineEdit", 4, 4},
    {form_t::generalQuality, "numSatsWarnLineEdit", 2, 2},
    {form_t::generalQuality, "numSatsAlertLineEdit", 2, 2},
    {form_t::corrSat, "customIdLineEdit", 3, 3},
    {form_t::satForecast, "yearLineEdit", 4, 4},
    {form_t::satForecast, "monthLineEdit", 2, 2},
    {form_t::satForecast, "dayLineEdit", 2, 2},
    {form_t::satForecast, "hourLineEdit", 2, 2},
    {form_t::satForecast, "minuteLineEdit", 2, 2},
    {form_t::windStatus, "statsPeriodLineEdit", 10, 3},
    {form_t::rawMsgView, "maxLinesLineEdit", 10, 3},
};

// The value every whole-number case starts from, shown zero-filled.
constexpr unsigned OldWhole = 15;

// Keys that fill every place of the mask.
constexpr const char *FullWidth = nullptr;
const char AllDigits[] = "1234567890";

struct wholeCase_t {
    reach_t how;
    place_t at;
    const char *keys;
    // The number held; for FullWidth the keys typed.
    unsigned long long value;
};

// Shows the old value as the form shows a loaded one, brings the cursor in
// as the case does and types its keys; the text then holds `value`.
void typeWholeNumber(const shownEntry_t &entry, const wholeNumberField_t &field, const wholeCase_t &c,
                     unsigned long long &value)
{
    entry.text->setText(QStringLiteral("%1").arg(OldWhole, field.shownDigits, 10, QLatin1Char('0')));
    QString keys;
    value = c.value;
    if (c.keys != FullWidth) {
        keys = QString::fromLatin1(c.keys);
    } else {
        keys = QString::fromLatin1(AllDigits).left(field.digits);
        value = keys.toULongLong();
    }
    typeInto(entry, c.how, c.at, keys);
}

std::string describe(const wholeCase_t &c)
{
    return describe(typedCase_t{c.how, c.at, c.keys == FullWidth ? "full width" : c.keys, 0.0});
}

} // namespace

// Every masked number entry with a point of the forms holds the number
// typed, however the cursor came into it: after Tab, after clicks from
// another field across the number and right of it, after End and Left and
// after a second click into the entry that has the focus; a comma is the
// point. Leaving the entry shows the number zero-filled, as the form shows
// a loaded value.
TEST(formNumberFields, TheNumberTypedIsTheNumberHeld)
{
    for (const numberField_t &field : NumberFields) {
        SCOPED_TRACE(field.entry);
        shownEntry_t entry;
        showEntry(field.form, field.entry, entry);
        if (HasFatalFailure())
            return;
        const unsigned width = field.wholeDigits + 1 + field.precision;
        EXPECT_EQ(entry.text->inputMask().size(), int(width));
        for (const typedCase_t &c : TypedCases) {
            if (field.precision < c.minPrecision)
                continue;
            SCOPED_TRACE(describe(c));
            entry.text->setText(numberMask::text(Old, width, field.precision));
            typeInto(entry, c.how, c.at, QString::fromLatin1(c.keys));
            if (HasFatalFailure())
                return;
            EXPECT_EQ(QApplication::focusWidget(), entry.text);
            EXPECT_DOUBLE_EQ(entry.text->text().toDouble(), c.value) << entry.text->text().toStdString();

            QTest::keyClick(entry.text, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), entry.text);
            EXPECT_EQ(entry.text->text(), numberMask::text(c.value, width, field.precision));
        }
    }
}

// The same for the whole-number entries: the value is selected on Tab and
// on a click from another field, so that "5" typed over 0015 holds 5, not
// 5015; a second click, or End and Left, place the cursor to edit in place.
// Leaving the entry keeps the number as typed, for each form pads a loaded
// value to its own width.
TEST(formNumberFields, TheWholeNumberTypedIsTheNumberHeld)
{
    // clang-format off
    const wholeCase_t cases[] = {
        {reach_t::tab, place_t::none, "5", 5},
        {reach_t::tab, place_t::none, "12", 12},
        {reach_t::tab, place_t::none, "07", 7},
        {reach_t::tab, place_t::none, FullWidth, 0},
        {reach_t::tabEmptied, place_t::none, "5", 5},
        {reach_t::clickFrom, place_t::firstDigit, "5", 5},
        {reach_t::clickFrom, place_t::wholePart, "5", 5},
        {reach_t::clickFrom, place_t::lastWholeDigit, "12", 12},
        {reach_t::clickFrom, place_t::point, "12", 12},
        {reach_t::clickFrom, place_t::rightOfText, "5", 5},
        {reach_t::clickFrom, place_t::firstDigit, FullWidth, 0},
        // The cursor placed inside the number edits it in place.
        {reach_t::endLeft, place_t::none, "9", 19},
        {reach_t::clickInside, place_t::lastWholeDigit, "9", 19},
    };
    // clang-format on
    for (const wholeNumberField_t &field : WholeNumberFields) {
        SCOPED_TRACE(field.entry);
        shownEntry_t entry;
        showEntry(field.form, field.entry, entry);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(entry.text->inputMask().section(QLatin1Char(';'), 0, 0).size(), field.digits);
        for (const wholeCase_t &c : cases) {
            SCOPED_TRACE(describe(c));
            unsigned long long value = 0;
            typeWholeNumber(entry, field, c, value);
            if (HasFatalFailure())
                return;
            EXPECT_EQ(QApplication::focusWidget(), entry.text);
            EXPECT_EQ(entry.text->text().trimmed().toULongLong(), value) << entry.text->text().toStdString();

            const QString typed = entry.text->text();
            QTest::keyClick(entry.text, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), entry.text);
            EXPECT_EQ(entry.text->text(), typed);
        }
    }
}

// The period and line-count masks have room for more digits than a loaded
// value shows: End and digits typed right of the number continue it, with no
// blank left inside that the form would skip when it reads the field.
TEST(formNumberFields, DigitsTypedRightOfAWholeNumberContinueIt)
{
    const wholeNumberField_t wideFields[] = {
        {form_t::windStatus, "statsPeriodLineEdit", 10, 3},
        {form_t::rawMsgView, "maxLinesLineEdit", 10, 3},
    };
    struct placeCase_t {
        reach_t how;
        place_t at;
        bool pressEnd;
    };
    const placeCase_t cases[] = {
        {reach_t::clickInside, place_t::rightOfText, false},
        {reach_t::clickInside, place_t::point, false},
        {reach_t::tab, place_t::none, true},
    };
    for (const wholeNumberField_t &field : wideFields) {
        SCOPED_TRACE(field.entry);
        shownEntry_t entry;
        showEntry(field.form, field.entry, entry);
        if (HasFatalFailure())
            return;
        for (const placeCase_t &c : cases) {
            const wholeCase_t typed{c.how, c.at, c.pressEnd ? "" : "9", 159};
            SCOPED_TRACE(describe(typed) + (c.pressEnd ? ", End, 9" : ""));
            unsigned long long value = 0;
            typeWholeNumber(entry, field, typed, value);
            if (c.pressEnd) {
                QTest::keyClick(entry.text, Qt::Key_End);
                QTest::keyClick(entry.text, Qt::Key_9);
            }
            EXPECT_EQ(entry.text->displayText().trimmed(), QStringLiteral("0159"));
            EXPECT_EQ(entry.text->text().toULongLong(), value);
        }
    }
}

// A field emptied and left stays blank: the forms read a blank field their
// own way, the thresholds as 0 and the frequency as none given.
TEST(formNumberFields, AnEmptiedFieldStaysBlank)
{
    const numberField_t fields[] = {
        {form_t::satForecast, "elevMaskLineEdit", 2, 1},
        {form_t::qcSettings, "semiMajor1LineEdit", 2, 2},
        {form_t::corrSat, "customFreqLineEdit", 4, 4},
    };
    for (const numberField_t &field : fields) {
        SCOPED_TRACE(field.entry);
        shownEntry_t entry;
        showEntry(field.form, field.entry, entry);
        if (HasFatalFailure())
            return;
        entry.text->setText(numberMask::text(Old, field.wholeDigits + 1 + field.precision, field.precision));
        typeInto(entry, reach_t::tabEmptied, place_t::none, QString());
        QTest::keyClick(entry.text, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), entry.text);
        EXPECT_EQ(entry.text->text(), QStringLiteral("."));
        if (auto *satellites = qobject_cast<corrSatSelectWidget_t *>(entry.form.get())) {
            unsigned int id = 0;
            double frequency = 0.0;
            bool userDefined = false;
            EXPECT_FALSE(satellites->getSelectedSat(id, frequency, userDefined));
        }
    }
}

// So does a whole-number field: the wind form reads a blank period as 60
// seconds, the raw message viewer's form a blank maximum as 0 lines, the
// others as 0.
TEST(formNumberFields, AnEmptiedWholeNumberFieldStaysBlank)
{
    for (const wholeNumberField_t &field : WholeNumberFields) {
        SCOPED_TRACE(field.entry);
        shownEntry_t entry;
        showEntry(field.form, field.entry, entry);
        if (HasFatalFailure())
            return;
        unsigned long long value = 0;
        typeWholeNumber(entry, field, wholeCase_t{reach_t::tabEmptied, place_t::none, "", 0}, value);
        QTest::keyClick(entry.text, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), entry.text);
        EXPECT_EQ(entry.text->text(), QString());
        if (auto *wind = dynamic_cast<windStatusConfigWidget_t *>(entry.form.get())) {
            quelt_common_qt::windStatusConfig_t config;
            wind->getConfig(config);
            EXPECT_EQ(config.statsPeriod, 60u);
        }
        if (auto *rawView = dynamic_cast<rawMsgViewConfigWidget_t *>(entry.form.get())) {
            rawMsgViewConfig_t config;
            rawView->getConfig(config);
            EXPECT_EQ(config.maxLines, 0u);
        }
    }
}

// A point, a comma or a sign typed into a whole-number entry is refused
// and keeps the value selected by Tab or a click (the mask alone blanks the
// selection first); typed between digits it leaves the digits as the
// number.
TEST(formNumberFields, WholeNumberEntriesRefuseTheCommaAndThePoint)
{
    // clang-format off
    const wholeCase_t cases[] = {
        {reach_t::tab, place_t::none, ",", OldWhole},
        {reach_t::tab, place_t::none, ".", OldWhole},
        {reach_t::tab, place_t::none, "-", OldWhole},
        {reach_t::tab, place_t::none, "+", OldWhole},
        {reach_t::tab, place_t::none, "1,2", 12},
        {reach_t::tab, place_t::none, "1.2", 12},
        {reach_t::tab, place_t::none, "-5", 5},
        {reach_t::clickFrom, place_t::wholePart, ",", OldWhole},
        {reach_t::clickFrom, place_t::rightOfText, "-", OldWhole},
        {reach_t::clickFrom, place_t::firstDigit, "1.2", 12},
        {reach_t::endLeft, place_t::none, ".9", 19},
        {reach_t::clickInside, place_t::lastWholeDigit, ",9", 19},
    };
    // clang-format on
    for (const wholeNumberField_t &field : WholeNumberFields) {
        SCOPED_TRACE(field.entry);
        shownEntry_t entry;
        showEntry(field.form, field.entry, entry);
        if (HasFatalFailure())
            return;
        for (const wholeCase_t &c : cases) {
            SCOPED_TRACE(describe(c));
            unsigned long long value = 0;
            typeWholeNumber(entry, field, c, value);
            if (HasFatalFailure())
                return;
            EXPECT_EQ(entry.text->text().trimmed().toULongLong(), value) << entry.text->text().toStdString();
            EXPECT_FALSE(entry.text->text().contains(QLatin1Char('.')) ||
                         entry.text->text().contains(QLatin1Char(',')));
        }
    }
}

// The rules come with a mask of digits and at most one point; other masks,
// and fields without a mask, get no watcher and are left to the field.
TEST(formNumberFields, OnlyANumberMaskTakesTheRules)
{
    struct maskCase_t {
        const char *mask;
        bool watched;
        const char *shown;
    };
    // clang-format off
    const maskCase_t cases[] = {
        {"99.9; ", true, "01.5"},
        {"9999.9999; ", true, "0001.5   "},
        {"999; ", true, "15 "},
        {"9999999999; ", true, "15        "},
        {"99.99.9; ", false, "15.  . "},
        {"000.000.000.000;_", false, "15_.___.___.___"},
        {"", false, "1,5"},
    };
    // clang-format on
    for (const maskCase_t &c : cases) {
        SCOPED_TRACE(c.mask);
        QLineEdit text;
        text.setInputMask(QString::fromLatin1(c.mask));
        EXPECT_EQ(maskedNumberTyping_t::attachToMask(&text) != nullptr, c.watched);
        text.clear();
        text.home(false);
        QTest::keyClicks(&text, QStringLiteral("1,5"));
        EXPECT_EQ(text.displayText(), QString::fromLatin1(c.shown));
    }
}

// A number pasted into a form's field is read as the same text typed, blanks
// around it ignored and a comma as the point; a text that is no number of
// the field (letters, more whole digits than it has, a sign, a point in a
// whole number) leaves the value as it was and is shown refused.
TEST(formNumberFields, APastedNumberIsReadAsTypedAndOtherTextIsRefused)
{
    struct pasteCase_t {
        const char *mask;
        const char *old;
        const char *pasted;
        double value;
        bool refused;
    };
    // clang-format off
    const pasteCase_t cases[] = {
        {"99.9; ", "05.0", " 7,5 ", 7.5, false},
        {"99.9; ", "05.0", "12.34", 12.3, false},
        {"99.9; ", "05.0", ".5", 0.5, false},
        {"99.9; ", "05.0", "abc", 5.0, true},
        {"99.9; ", "05.0", "123", 5.0, true},
        {"99.9; ", "05.0", "-1", 5.0, true},
        {"99.9; ", "05.0", "1.2.3", 5.0, true},
        {"9999; ", "0015", "7", 7.0, false},
        {"9999; ", "0015", "+7", 7.0, false},
        {"9999; ", "0015", "1.5", 15.0, true},
        {"9999; ", "0015", "12345", 15.0, true},
    };
    // clang-format on
    for (const pasteCase_t &c : cases) {
        for (const quelt_test::putIn_t how : {quelt_test::putIn_t::ctrlV, quelt_test::putIn_t::shiftInsert,
                                              quelt_test::putIn_t::contextMenu}) {
            SCOPED_TRACE(std::string(c.mask) + " \"" + c.pasted + "\" " + quelt_test::describe(how));
            QWidget form;
            auto *text = new QLineEdit;
            QLineEdit *before = quelt_test::placeAsTabOnlyEntry(form, text);
            text->setInputMask(QString::fromLatin1(c.mask));
            text->setText(QString::fromLatin1(c.old));
            ASSERT_NE(maskedNumberTyping_t::attachToMask(text), nullptr);
            ASSERT_TRUE(quelt_test::showActive(form));
            quelt_test::takeShownRefusal();
            quelt_test::reachAndType(before, text, reach_t::tab, QPoint(), QString::fromLatin1(c.pasted), 0,
                                     how);
            EXPECT_DOUBLE_EQ(text->text().trimmed().toDouble(), c.value) << text->text().toStdString();
            const QString refusal = quelt_test::takeShownRefusal();
            EXPECT_EQ(refusal.contains(QString::fromLatin1(c.pasted).trimmed()), c.refused)
                << refusal.toStdString();
        }
    }
}
