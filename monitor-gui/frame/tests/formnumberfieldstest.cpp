#include "testsupport/qstringprinter.h"
#include "testsupport/userinput.h"

#include "monitor-gui/displays/device/corrsatselectwidget.h"
#include "monitor-gui/displays/satellites/satforecastconfigdialog.h"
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
enum class form_t { satForecast, generalQuality, attitudeQuality, qcSettings, corrSat };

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
    shown.text->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(shown.text, Qt::Key_Backtab);
    shown.before = QApplication::focusWidget();
    ASSERT_NE(shown.before, nullptr);
    ASSERT_NE(shown.before, shown.text) << "Backtab leaves the entry";
}

// How the cursor comes into the entry before the keys are typed.
enum class reach_t {
    tab,         // Tab from the field before
    clickFrom,   // a click from the field before
    emptied,     // Tab and Backspace
    endLeft,     // Tab, End and Left: before the last decimal
    clickInside, // Tab, then a click inside the entry that has the focus
};

// Where a click lands in the shown number (23.7 in "99.9", 0023.7000 in
// "9999.9999").
enum class place_t {
    none,
    firstDigit,     // before the first digit
    wholePart,      // after the first digit
    lastWholeDigit, // before the last digit before the point
    point,          // just before the point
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
    {reach_t::emptied, place_t::none, "1.5", 1.5},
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
    static const char *const reaches[] = {"Tab", "click from another field", "Tab, Backspace", "End, Left",
                                          "second click"};
    static const char *const places[] = {"",
                                         " before the first digit",
                                         " after the first digit",
                                         " before the last whole digit",
                                         " before the point",
                                         " after the point",
                                         " right of the text"};
    return std::string(reaches[int(c.how)]) + places[int(c.at)] + ", keys \"" + c.keys + "\"";
}

// Where a click puts the cursor at that place of the shown number; null
// when no click does.
QPoint clickPoint(QLineEdit *text, place_t at)
{
    if (at == place_t::rightOfText)
        return QPoint(text->width() * 3 / 4, text->height() / 2);
    const int point = int(text->displayText().indexOf(QLatin1Char('.')));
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
    QLineEdit *text = entry.text;
    entry.before->setFocus(Qt::OtherFocusReason);
    const QPoint click = clickPoint(text, at);
    ASSERT_FALSE(click.isNull()) << "no click reaches that place";
    if (how == reach_t::clickFrom) {
        quelt_test::clickAndType(text, keys, click);
        return;
    }
    QTest::keyClick(entry.before, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), text);
    switch (how) {
    case reach_t::emptied:
        QTest::keyClick(text, Qt::Key_Backspace);
        break;
    case reach_t::endLeft:
        QTest::keyClick(text, Qt::Key_End);
        QTest::keyClick(text, Qt::Key_Left);
        break;
    case reach_t::clickInside:
        quelt_test::clickAndType(text, keys, click);
        return;
    default:
        break;
    }
    QTest::keyClicks(text, keys);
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
        typeInto(entry, reach_t::emptied, place_t::none, QString());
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

// The whole-number entries keep the mask's own typing: a comma, like a
// point, is refused, and the digits write over those shown from the cursor.
TEST(formNumberFields, WholeNumberEntriesRefuseTheCommaAndThePoint)
{
    struct wholeCase_t {
        form_t form;
        const char *entry;
        const char *old;
        const char *keys;
        const char *shown;
    };
    const wholeCase_t cases[] = {
        {form_t::generalQuality, "diffAgeWarnLineEdit", "0015", "1,2", "1215"},
        {form_t::generalQuality, "diffAgeWarnLineEdit", "0015", "1.2", "1215"},
        {form_t::corrSat, "customIdLineEdit", "000", "5,1", "510"},
        {form_t::satForecast, "hourLineEdit", "00", "1,2", "12"},
    };
    for (const wholeCase_t &c : cases) {
        SCOPED_TRACE(std::string(c.entry) + ", keys \"" + c.keys + "\"");
        shownEntry_t entry;
        showEntry(c.form, c.entry, entry);
        if (HasFatalFailure())
            return;
        entry.text->setText(QString::fromLatin1(c.old));
        typeInto(entry, reach_t::tab, place_t::none, QString::fromLatin1(c.keys));
        EXPECT_EQ(entry.text->displayText(), QString::fromLatin1(c.shown));
    }
}

// The rules come with a mask of digits and one point; other masks, and
// fields without a mask, get no watcher and are left to the field.
TEST(formNumberFields, OnlyANumberMaskWithAPointTakesTheRules)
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
        {"999; ", false, "15 "},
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
