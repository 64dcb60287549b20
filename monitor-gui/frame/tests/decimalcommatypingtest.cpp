#include "testsupport/qstringprinter.h"
#include "testsupport/userinput.h"

#include "monitor-gui/displays/device/corrsatselectwidget.h"
#include "monitor-gui/displays/satellites/satforecastconfigdialog.h"
#include "monitor-gui/frame/decimalcommatyping.h"
#include "monitor-gui/quality/attitudequalityconfigwidget.h"
#include "monitor-gui/quality/generalqualityconfigwidget.h"
#include "monitor-gui/quality/qcsettingswidget.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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

// How the cursor comes into the entry before the keys are typed.
enum class reach_t {
    tab,              // Tab from the field before it
    clickBeforePoint, // a click from the field before, just before the mask's point
    endLeft,          // Tab, End and Left: among the decimals
};

struct commaCase_t {
    form_t form;
    const char *entry;
    const char *old;
    // Typed with a comma, and again with a point in its place.
    const char *keys;
    // What the keys typed after Tab show.
    const char *shown;
};

// clang-format off
const commaCase_t CommaCases[] = {
    // As a typed point, the comma takes the cursor past the mask's point,
    // whole digits typed or not.
    {form_t::satForecast, "elevMaskLineEdit", "05.0", ",5", "05.5"},
    {form_t::satForecast, "elevMaskLineEdit", "00.0", "12,5", "12.5"},
    {form_t::generalQuality, "hdopWarnLineEdit", "02.0", ",5", "02.5"},
    {form_t::generalQuality, "snrAlertLineEdit", "002.0", ",7", "002.7"},
    {form_t::attitudeQuality, "rollWarnLineEdit", "05.0", ",5", "05.5"},
    {form_t::attitudeQuality, "heaveAlertLineEdit", "15.0", "10,5", "10.5"},
    {form_t::qcSettings, "semiMajor1LineEdit", "01.50", ",25", "01.25"},
    {form_t::qcSettings, "aspectRatio2LineEdit", "03.0", "12,5", "12.5"},
    {form_t::corrSat, "customFreqLineEdit", "1545.4850", ",5", "1545.5850"},
    {form_t::corrSat, "customFreqLineEdit", "0000.0000", "1575,42", "1575.4200"},
    // A mask without a point refuses the comma as it refuses a point.
    {form_t::generalQuality, "diffAgeWarnLineEdit", "0015", "1,2", "1215"},
    {form_t::corrSat, "customIdLineEdit", "000", "5,1", "510"},
};
// clang-format on

const char *const Reaches[] = {"Tab", "click before the point", "End, Left"};

// Types `keys` into `text` as `how` brings the cursor there, from `before`,
// and returns what the entry then shows.
QString typed(QWidget *before, QLineEdit *text, const QString &old, reach_t how, const QString &keys)
{
    text->setText(old);
    before->setFocus(Qt::OtherFocusReason);
    switch (how) {
    case reach_t::tab:
    case reach_t::endLeft:
        QTest::keyClick(before, Qt::Key_Tab);
        QCoreApplication::processEvents();
        if (QApplication::focusWidget() != text)
            return QStringLiteral("(Tab does not reach the entry)");
        if (how == reach_t::endLeft) {
            QTest::keyClick(text, Qt::Key_End);
            QTest::keyClick(text, Qt::Key_Left);
        }
        QTest::keyClicks(text, keys);
        break;
    case reach_t::clickBeforePoint: {
        const int point = int(text->displayText().indexOf(QLatin1Char('.')));
        const QPoint at = point < 0 ? QPoint() : quelt_test::cursorPoint(text, point);
        quelt_test::clickAndType(text, keys, at);
        break;
    }
    }
    return text->displayText();
}

} // namespace

// A comma typed into a masked number entry with a decimal point does what a
// typed point does there, in every such entry of the forms: after Tab, after
// a click just before the point and among the decimals.
TEST(decimalCommaTyping, ACommaIsTheDecimalPointOfEveryMaskedNumberEntry)
{
    for (const commaCase_t &c : CommaCases) {
        SCOPED_TRACE(std::string(c.entry) + ", " + c.old + ", keys \"" + c.keys + "\"");
        std::unique_ptr<QWidget> form = makeForm(c.form);
        ASSERT_TRUE(quelt_test::showActive(*form));
        auto *text = form->findChild<QLineEdit *>(QString::fromLatin1(c.entry));
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(text->isVisible() && text->isEnabled());
        text->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(text, Qt::Key_Backtab);
        QWidget *before = QApplication::focusWidget();
        ASSERT_NE(before, nullptr);
        ASSERT_NE(before, text) << "Backtab leaves the entry";

        const QString withComma = QString::fromLatin1(c.keys);
        QString withPoint = withComma;
        withPoint.replace(QLatin1Char(','), QLatin1Char('.'));
        const QString old = QString::fromLatin1(c.old);
        for (reach_t how : {reach_t::tab, reach_t::clickBeforePoint, reach_t::endLeft}) {
            SCOPED_TRACE(Reaches[int(how)]);
            const QString shown = typed(before, text, old, how, withComma);
            EXPECT_EQ(shown, typed(before, text, old, how, withPoint));
            if (how == reach_t::tab)
                EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        }
    }
}

// A comma goes on as a point only into a field whose mask has one; other
// keys, and fields without a mask, are left alone.
TEST(decimalCommaTyping, OnlyAMaskWithAPointTakesTheComma)
{
    QLineEdit masked;
    masked.setInputMask(QStringLiteral("99.9; "));
    QLineEdit integer;
    integer.setInputMask(QStringLiteral("999; "));
    QLineEdit plain;
    for (QLineEdit *text : {&masked, &integer, &plain}) {
        text->setText(QStringLiteral("1"));
        decimalCommaTyping_t::attach(text);
        text->clear();
        text->home(false);
    }
    QTest::keyClicks(&masked, QStringLiteral("1,5"));
    EXPECT_EQ(masked.displayText(), QStringLiteral("1 .5"));
    QTest::keyClicks(&integer, QStringLiteral("1,5"));
    EXPECT_EQ(integer.displayText(), QStringLiteral("15 "));
    QTest::keyClicks(&plain, QStringLiteral("1,5"));
    EXPECT_EQ(plain.text(), QStringLiteral("1,5"));
}
