#include "monitor-gui/frame/distanceedit.h"
#include "monitor-gui/frame/dragndroplineedit.h"
#include "monitor-gui/frame/ipaddressedit.h"
#include "monitor-gui/frame/lineeditnumber.h"
#include "monitor-gui/frame/rangeedit.h"
#include "monitor-gui/frame/speededit.h"
#include "testsupport/numberentrytyping.h"
#include "testsupport/qstringprinter.h"
#include "testsupport/userinput.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using namespace quelt_common_qt_gui;
using quelt_common_qt::distanceUnitMeter;
using quelt_common_qt::distanceUnitUsSurveyFoot;

namespace
{

QLineEdit *lineEditOf(QWidget &widget)
{
    return widget.findChild<QLineEdit *>("lineEdit");
}

// Clears the entry and types the keys from its first position.
void typeOver(QLineEdit *lineEdit, const QString &keys)
{
    lineEdit->clear();
    lineEdit->home(false);
    QTest::keyClicks(lineEdit, keys);
}

} // namespace

TEST(distanceEdit, startsAtZeroMetres)
{
    distanceEdit_t edit;
    EXPECT_EQ(lineEditOf(edit)->text(), QString("00000.00"));
    EXPECT_EQ(lineEditOf(edit)->inputMask(), QString("99999.99"));
    EXPECT_EQ(edit.unit(), distanceUnitMeter);
    EXPECT_TRUE(edit.allowNegative());
    EXPECT_EQ(edit.width(), 8u);
    EXPECT_EQ(edit.precision(), 2u);
    EXPECT_EQ(edit.distance(), 0.0);
}

// A sign typed with the digits sets the sign chooser; the mask takes the
// digits only.
TEST(distanceEdit, typedDigitsAndTheSign)
{
    distanceEdit_t edit;
    auto *signCombo = edit.findChild<QComboBox *>("signCombo");
    ASSERT_NE(signCombo, nullptr);
    typeOver(lineEditOf(edit), "0123x4-56");
    EXPECT_EQ(lineEditOf(edit)->text(), QString("01234.56"));
    EXPECT_EQ(signCombo->currentText(), QString("-"));
    EXPECT_DOUBLE_EQ(edit.distance(), -1234.56);
    EXPECT_DOUBLE_EQ(edit.meters(), -1234.56);

    QTest::keyClicks(lineEditOf(edit), "+");
    EXPECT_EQ(lineEditOf(edit)->text(), QString("01234.56"));
    EXPECT_DOUBLE_EQ(edit.distance(), 1234.56);

    QTest::keyClick(signCombo, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(edit.distance(), -1234.56);

    // Without negatives a typed "-" changes nothing.
    edit.allowNegative(false);
    QTest::keyClicks(lineEditOf(edit), "-");
    EXPECT_EQ(signCombo->currentText(), QString("+"));
    EXPECT_DOUBLE_EQ(edit.distance(), 1234.56);
}

TEST(distanceEdit, negativeValueShowsItsMagnitudeAndTheSign)
{
    distanceEdit_t edit;
    auto *signCombo = edit.findChild<QComboBox *>("signCombo");
    edit.setDistance(-3, distanceUnitMeter);
    EXPECT_EQ(lineEditOf(edit)->text(), QString("00003.00"));
    EXPECT_EQ(signCombo->currentText(), QString("-"));
    EXPECT_DOUBLE_EQ(edit.distance(), -3.0);

    // Without negatives the sign stays "+" and hidden.
    edit.allowNegative(false);
    EXPECT_FALSE(edit.allowNegative());
    EXPECT_EQ(signCombo->currentText(), QString("+"));
    EXPECT_TRUE(signCombo->isHidden());
    edit.setDistance(-7, distanceUnitMeter);
    EXPECT_DOUBLE_EQ(edit.distance(), 7.0);
    edit.allowNegative(true);
    EXPECT_FALSE(signCombo->isHidden());
}

TEST(distanceEdit, unitChangeKeepsTheDistance)
{
    distanceEdit_t edit;
    QSignalSpy unitChanged(&edit, &distanceEdit_t::unitChanged);
    edit.setDistance(10, distanceUnitMeter);
    auto *unitCombo = edit.findChild<QComboBox *>("unitCombo");
    QTest::keyClick(unitCombo, Qt::Key_Down);
    EXPECT_EQ(edit.unit(), distanceUnitUsSurveyFoot);
    EXPECT_EQ(lineEditOf(edit)->text(), QString("00032.81"));
    EXPECT_NEAR(edit.meters(), 10.0, 0.002);
    ASSERT_EQ(unitChanged.count(), 1);
    EXPECT_EQ(unitChanged.at(0).at(0).value<quelt_common_qt::distanceUnit_t>(), distanceUnitUsSurveyFoot);

    // A value given in metres is shown in feet.
    edit.setDistance(-1, distanceUnitMeter);
    EXPECT_EQ(lineEditOf(edit)->text(), QString("00003.28"));

    edit.setUnit(quelt_common_qt::distanceUnit_t(2));
    edit.setUnit(quelt_common_qt::distanceUnit_t(-1));
    EXPECT_EQ(edit.unit(), distanceUnitUsSurveyFoot);
    edit.setUnit(distanceUnitMeter);
    EXPECT_EQ(lineEditOf(edit)->text(), QString("00001.00"));
    EXPECT_EQ(unitChanged.count(), 2);
}

TEST(distanceEdit, widthAndPrecisionShapeTheMask)
{
    struct maskCase_t {
        unsigned width;
        unsigned precision;
        double value;
        const char *mask;
        const char *shown;
    };
    const maskCase_t cases[] = {
        {8, 2, 12.5, "99999.99", "00012.50"}, {4, 2, 1.25, "9.99", "1.25"},  {6, 0, 42, "999999", "000042"},
        {8, 3, 2.5, "9999.999", "0002.500"},  {8, 8, 0.5, "", "0.50000000"},
    };
    for (const maskCase_t &c : cases) {
        distanceEdit_t edit;
        edit.setDistance(c.value, distanceUnitMeter);
        edit.setWidth(c.width);
        edit.setPrecision(c.precision);
        EXPECT_EQ(lineEditOf(edit)->inputMask(), QString(c.mask)) << c.width << "," << c.precision;
        EXPECT_EQ(lineEditOf(edit)->text(), QString(c.shown)) << c.width << "," << c.precision;
        EXPECT_DOUBLE_EQ(edit.distance(), c.value);
    }
}

namespace
{

enum class numberEntry_t { distance, speed, range };

const char *entryName(numberEntry_t entry)
{
    switch (entry) {
    case numberEntry_t::distance:
        return "distanceEdit";
    case numberEntry_t::speed:
        return "speedEdit";
    case numberEntry_t::range:
        return "rangeEdit";
    }
    return "unknown";
}

std::string nameOf(const ::testing::TestParamInfo<numberEntry_t> &info)
{
    return entryName(info.param);
}

void PrintTo(numberEntry_t entry, std::ostream *out)
{
    *out << entryName(entry);
}

} // namespace

// The masked number entries as the programs' forms hold them: after a field
// of the form's own, with "focus by tab only", shown and active, so that Tab,
// clicks and keys reach the entry as they reach a user's. The range entry
// is the form's own line edit and combo box. Every entry starts with the
// distance entry's mask (five whole digits, two decimals), so that one
// table of typing holds for all of them.
class numberEntryFormTest : public ::testing::TestWithParam<numberEntry_t>
{
protected:
    void SetUp() override
    {
        switch (GetParam()) {
        case numberEntry_t::distance: {
            auto *distance = new distanceEdit_t(&form);
            before = quelt_test::placeAsTabOnlyEntry(form, distance);
            text = lineEditOf(*distance);
            value = [distance] { return distance->distance(); };
            setValue = [distance](double v) { distance->setDistance(v, distanceUnitMeter); };
            setDigits = [distance](unsigned wholeDigits, unsigned precision) {
                distance->setPrecision(precision);
                distance->setWidth(wholeDigits + precision + (precision > 0 ? 1 : 0));
            };
            break;
        }
        case numberEntry_t::speed: {
            auto *speed = new speedEdit_t(&form);
            before = quelt_test::placeAsTabOnlyEntry(form, speed);
            text = lineEditOf(*speed);
            value = [speed] { return speed->speed(); };
            setValue = [speed](double v) { speed->setSpeed(v, quelt_common_qt::speedUnitKnot); };
            setDigits = [speed](unsigned wholeDigits, unsigned precision) {
                speed->setWholeDigits(wholeDigits);
                speed->setPrecision(precision);
            };
            setDigits(5, 2);
            break;
        }
        case numberEntry_t::range: {
            text = new QLineEdit(&form);
            auto *unitCombo = new QComboBox(&form);
            before = quelt_test::placeAsTabOnlyEntry(form, text);
            form.layout()->addWidget(unitCombo);
            auto *range = new rangeEdit_t(text, unitCombo, &form);
            value = [range] { return range->range(); };
            setValue = [range](double v) { range->setRange(v, distanceUnitMeter); };
            break;
        }
        }
        ASSERT_TRUE(quelt_test::showActive(form));
    }

    // Tabs from the form's own field into the entry.
    void tabInto()
    {
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    QWidget form;
    QLineEdit *before = nullptr;
    QLineEdit *text = nullptr;
    std::function<double()> value;
    std::function<void(double)> setValue;
    // Empty for the range entry, whose mask is fixed.
    std::function<void(unsigned wholeDigits, unsigned precision)> setDigits;
};

INSTANTIATE_TEST_SUITE_P(maskedNumbers, numberEntryFormTest,
                         ::testing::Values(numberEntry_t::distance, numberEntry_t::speed,
                                           numberEntry_t::range),
                         nameOf);

// A number typed into the entry is the number it then holds, with or without
// its leading zeros and over any old value, whether the entry was tabbed
// into, clicked into from elsewhere anywhere across its number, selected
// whole or emptied; a point typed at a cursor placed inside the shown number
// keeps its whole number, a comma is the point and a typed sign sets the
// distance entry's sign. Leaving the entry shows the number in full.
TEST_P(numberEntryFormTest, ATypedNumberIsTheNumberTheEntryHolds)
{
    quelt_test::expectTypedNumbers({text, setValue, value, GetParam() == numberEntry_t::distance});
}

// Return shows the typed number in full too, and a point typed among the
// decimals is left to the mask.
TEST_P(numberEntryFormTest, ReturnShowsTheNumberAndAPointAmongTheDecimalsChangesNothing)
{
    setValue(0.0);
    tabInto();
    QTest::keyClicks(text, QStringLiteral("7.2.5"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(text->text(), QStringLiteral("00007.25"));
    EXPECT_EQ(QApplication::focusWidget(), text);
}

// The entries whose mask can be changed after they were made.
class reshapedNumberEntryFormTest : public numberEntryFormTest
{
};

INSTANTIATE_TEST_SUITE_P(maskedNumbers, reshapedNumberEntryFormTest,
                         ::testing::Values(numberEntry_t::distance, numberEntry_t::speed), nameOf);

// The typing follows a mask changed after the entry was made: the point
// ends the whole number of the new mask, and without decimals there is no
// point to type.
TEST_P(reshapedNumberEntryFormTest, TypingFollowsAChangedMask)
{
    const struct {
        unsigned wholeDigits;
        unsigned precision;
        const char *keys;
        double value;
        const char *shown;
    } cases[] = {
        {3, 2, "12.5", 12.5, "012.50"}, {3, 2, "5", 5.0, "005.00"}, {4, 3, "2.5", 2.5, "0002.500"},
        {2, 1, "7.", 7.0, "07.0"},      {4, 0, "5", 5.0, "0005"},   {8, 0, "42.5", 425.0, "00000425"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        setDigits(c.wholeDigits, c.precision);
        setValue(1.0);
        tabInto();
        ASSERT_EQ(QApplication::focusWidget(), text);
        QTest::keyClicks(text, QString::fromLatin1(c.keys));
        QTest::keyClick(text, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(value(), c.value) << text->text().toStdString();
        EXPECT_EQ(text->text(), QString::fromLatin1(c.shown));
    }
}

TEST(distanceEdit, keypadHints)
{
    distanceEdit_t edit;
    edit.setKeypadPrompt("Height");
    EXPECT_EQ(lineEditOf(edit)->property("keypadPrompt").toString(), QString("Height"));
    EXPECT_EQ(lineEditOf(edit)->property("keypadType").toString(), QString("numeric"));
}

TEST(speedEdit, startsAtZeroKnots)
{
    speedEdit_t edit;
    EXPECT_EQ(lineEditOf(edit)->text(), QString("000.00"));
    EXPECT_EQ(lineEditOf(edit)->inputMask(), QString("999.99"));
    EXPECT_EQ(edit.unit(), quelt_common_qt::speedUnitKnot);
    EXPECT_EQ(edit.wholeDigits(), 3u);
    EXPECT_EQ(edit.precision(), 2u);
}

TEST(speedEdit, typedSpeedInEveryUnit)
{
    struct unitCase_t {
        int downKeys;
        quelt_common_qt::speedUnit_t unit;
        double metersPerSecond;
    };
    // 10 of each unit.
    const unitCase_t cases[] = {
        {0, quelt_common_qt::speedUnitKnot, 10.0 / 1.9438444924406046},
        {1, quelt_common_qt::speedUnitMps, 10.0},
        {2, quelt_common_qt::speedUnitKph, 10.0 / 3.6},
        {3, quelt_common_qt::speedUnitMph, 10.0 / 2.2369362920544025},
    };
    for (const unitCase_t &c : cases) {
        speedEdit_t edit;
        auto *unitCombo = edit.findChild<QComboBox *>("unitCombo");
        for (int i = 0; i < c.downKeys; ++i)
            QTest::keyClick(unitCombo, Qt::Key_Down);
        ASSERT_EQ(edit.unit(), c.unit);
        typeOver(lineEditOf(edit), "01000");
        EXPECT_DOUBLE_EQ(edit.speed(), 10.0);
        EXPECT_NEAR(edit.metersPerSecond(), c.metersPerSecond, 1e-12) << c.downKeys;
    }
}

TEST(speedEdit, negativeSpeedIsIgnored)
{
    speedEdit_t edit;
    edit.setSpeed(5.5, quelt_common_qt::speedUnitKnot);
    EXPECT_EQ(lineEditOf(edit)->text(), QString("005.50"));
    edit.setSpeed(-1, quelt_common_qt::speedUnitKnot);
    EXPECT_EQ(lineEditOf(edit)->text(), QString("005.50"));
}

TEST(speedEdit, digitsReshapeMaskAndText)
{
    speedEdit_t edit;
    edit.setSpeed(5.5, quelt_common_qt::speedUnitKnot);
    edit.setWholeDigits(4);
    EXPECT_EQ(lineEditOf(edit)->inputMask(), QString("9999.99"));
    EXPECT_EQ(lineEditOf(edit)->text(), QString("0005.50"));
    edit.setPrecision(0);
    EXPECT_EQ(lineEditOf(edit)->inputMask(), QString("9999"));
    EXPECT_EQ(lineEditOf(edit)->text(), QString("0006"));
    EXPECT_EQ(edit.wholeDigits(), 4u);
    EXPECT_EQ(edit.precision(), 0u);
}

TEST(speedEdit, unitChangeKeepsTheSpeed)
{
    speedEdit_t edit;
    QSignalSpy unitChanged(&edit, &speedEdit_t::unitChanged);
    edit.setSpeed(10, quelt_common_qt::speedUnitMps);
    EXPECT_EQ(lineEditOf(edit)->text(), QString("019.44"));
    edit.setUnit(quelt_common_qt::speedUnitKph);
    EXPECT_EQ(lineEditOf(edit)->text(), QString("036.00"));
    ASSERT_EQ(unitChanged.count(), 1);
    edit.setUnit(quelt_common_qt::speedUnit_t(4));
    EXPECT_EQ(edit.unit(), quelt_common_qt::speedUnitKph);
    EXPECT_EQ(unitChanged.count(), 1);
}

// A form that gives the speed entry a place in its Tab order reaches the
// number, and Tab goes on from there to the unit.
TEST(speedEdit, TabReachesTheNumberAndThenTheUnit)
{
    QWidget form;
    auto *edit = new speedEdit_t(&form);
    QLineEdit *before = quelt_test::placeAsTabOnlyEntry(form, edit);
    ASSERT_TRUE(quelt_test::showActive(form));
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), lineEditOf(*edit));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit->findChild<QComboBox *>("unitCombo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), lineEditOf(*edit));
}

TEST(rangeEdit, attachesToAFormsWidgets)
{
    QLineEdit lineEdit;
    QComboBox unitCombo;
    unitCombo.addItems({"old", "items", "here"});
    rangeEdit_t range(&lineEdit, &unitCombo);
    EXPECT_EQ(lineEdit.inputMask(), QString("99999.99"));
    EXPECT_EQ(lineEdit.text(), QString("00000.00"));
    ASSERT_EQ(unitCombo.count(), 2);
    EXPECT_EQ(unitCombo.itemText(0), QString("Meters"));
    EXPECT_EQ(unitCombo.itemText(1), QString("US Survey Feet"));

    typeOver(&lineEdit, "0025050");
    EXPECT_DOUBLE_EQ(range.range(), 250.5);

    QSignalSpy unitChanged(&range, &rangeEdit_t::unitChanged);
    QTest::keyClick(&unitCombo, Qt::Key_Down);
    EXPECT_EQ(range.unit(), distanceUnitUsSurveyFoot);
    EXPECT_EQ(lineEdit.text(), QString("00821.85"));
    EXPECT_NEAR(range.meters(), 250.5, 0.002);
    EXPECT_EQ(unitChanged.count(), 1);

    range.setRange(-100, distanceUnitMeter);
    EXPECT_EQ(lineEdit.text(), QString("00328.08"));

    range.setEnabled(false);
    EXPECT_FALSE(lineEdit.isEnabled());
    EXPECT_FALSE(unitCombo.isEnabled());
}

TEST(ipAddressEdit, paddedOctetsReadAsDecimal)
{
    struct addressCase_t {
        const char *typed;
        bool valid;
        unsigned address;
    };
    const addressCase_t cases[] = {
        {"010000000001", true, 0x0A000001},
        {"192168001010", true, 0xC0A8010A},
        {"008009010099", true, 0x08090A63},
        {"255255255255", true, 0xFFFFFFFF},
        {"256000000001", false, 0},
        {"999000000000", false, 0},
        {"10", false, 0}, // octets left blank
        {"", false, 0},
    };
    for (const addressCase_t &c : cases) {
        QLineEdit lineEdit;
        ipAddressEdit_t edit(&lineEdit);
        typeOver(&lineEdit, c.typed);
        unsigned address = 0x12345678;
        EXPECT_EQ(edit.getAddress(address), c.valid) << c.typed;
        EXPECT_EQ(address, c.valid ? c.address : 0x12345678u) << c.typed;
    }
}

TEST(ipAddressEdit, setAddressPadsEveryOctet)
{
    QLineEdit lineEdit;
    ipAddressEdit_t edit(&lineEdit);
    EXPECT_EQ(lineEdit.inputMask(), QString("999.999.999.999"));
    EXPECT_EQ(lineEdit.text(), QString("000.000.000.000"));
    edit.setAddress(0x0A000001);
    EXPECT_EQ(lineEdit.text(), QString("010.000.000.001"));
    unsigned address = 0;
    ASSERT_TRUE(edit.getAddress(address));
    EXPECT_EQ(address, 0x0A000001u);
}

TEST(ipPortEdit, portLimits)
{
    struct portCase_t {
        const char *typed;
        bool valid;
        unsigned short port;
    };
    const portCase_t cases[] = {
        {"00080", true, 80}, {"65535", true, 65535}, {"65536", false, 0},
        {"70000", false, 0}, {"00000", true, 0},     {"", false, 0},
    };
    for (const portCase_t &c : cases) {
        QLineEdit lineEdit;
        ipPortEdit_t edit(&lineEdit);
        typeOver(&lineEdit, c.typed);
        unsigned short port = 4321;
        EXPECT_EQ(edit.getPort(port), c.valid) << c.typed;
        EXPECT_EQ(port, c.valid ? c.port : 4321) << c.typed;
    }

    QLineEdit lineEdit;
    ipPortEdit_t edit(&lineEdit);
    EXPECT_EQ(lineEdit.inputMask(), QString("99999"));
    edit.setPort(7654);
    EXPECT_EQ(lineEdit.text(), QString("07654"));
}

TEST(setLineEditNumber, writesLikeArg)
{
    QLineEdit lineEdit;
    setLineEditNumber(&lineEdit, 3.14159, 8, 3, 'f', QLatin1Char('0'));
    EXPECT_EQ(lineEdit.text(), QString("0003.142"));
    setLineEditNumber(&lineEdit, 255, 4, 16, QLatin1Char(' '));
    EXPECT_EQ(lineEdit.text(), QString("  ff"));
    setLineEditNumber(&lineEdit, 80, 5, 10, QLatin1Char('0'));
    EXPECT_EQ(lineEdit.text(), QString("00080"));
}

namespace
{

// Sends a drag that enters and drops the data on the line edit; returns
// whether the line edit accepted the drag's entry.
bool dragAndDrop(QLineEdit &lineEdit, QMimeData &data)
{
    const QPoint centre = lineEdit.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&lineEdit, &enter);
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&lineEdit, &drop);
    return enter.isAccepted();
}

} // namespace

TEST(dragNDropLineEdit, takesThePathOfTheFirstFile)
{
    dragNDropLineEdit_t lineEdit;
    EXPECT_TRUE(lineEdit.acceptDrops());
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/data/run 1.qrd"), QUrl::fromLocalFile("/data/run2.qrd")});
    EXPECT_TRUE(dragAndDrop(lineEdit, files));
    EXPECT_EQ(lineEdit.text(), QString("/data/run 1.qrd"));
}

TEST(dragNDropLineEdit, plainTextIsNotTaken)
{
    dragNDropLineEdit_t lineEdit;
    lineEdit.setText("/kept/path.qrd");
    QMimeData text;
    text.setText("dropped text");
    EXPECT_FALSE(dragAndDrop(lineEdit, text));
    EXPECT_EQ(lineEdit.text(), QString("/kept/path.qrd"));
}

// Switching the unit shows the value held anew: ten switches leave a
// height of 80.5 m at 80.5 m (not 80.501 m read back from 264.11 feet), and
// a value with more decimals than the entry shows keeps them; a number
// typed is held as typed from the first switch on.
TEST(unitSwitches, NeverMoveTheValueHeld)
{
    distanceEdit_t distance;
    QLineEdit rangeText;
    QComboBox rangeUnit;
    rangeEdit_t range(&rangeText, &rangeUnit);
    speedEdit_t speed;
    const struct {
        const char *what;
        std::function<void(double)> set;
        std::function<double()> value;
        std::function<void(int)> setUnit;
        QLineEdit *text;
        int units;
    } entries[] = {
        {"distance", [&](double v) { distance.setDistance(v, distanceUnitMeter); },
         [&] { return distance.meters(); },
         [&](int unit) { distance.setUnit(quelt_common_qt::distanceUnit_t(unit)); }, lineEditOf(distance), 2},
        {"range", [&](double v) { range.setRange(v, distanceUnitMeter); }, [&] { return range.meters(); },
         [&](int unit) { range.setUnit(quelt_common_qt::distanceUnit_t(unit)); }, &rangeText, 2},
        {"speed", [&](double v) { speed.setSpeed(v, quelt_common_qt::speedUnitMps); },
         [&] { return speed.metersPerSecond(); },
         [&](int unit) { speed.setUnit(quelt_common_qt::speedUnit_t(unit)); }, lineEditOf(speed), 4},
    };
    for (const auto &e : entries) {
        SCOPED_TRACE(e.what);
        for (const double given : {80.5, 5.555, 0.004}) {
            e.setUnit(0);
            e.set(given);
            for (int i = 1; i <= 10; ++i) {
                e.setUnit(i % e.units);
                EXPECT_EQ(e.value(), given) << i;
            }
        }
        e.setUnit(1);
        e.text->selectAll();
        QTest::keyClicks(e.text, QStringLiteral("264.11"));
        e.setUnit(0);
        const double typed = e.value();
        for (int i = 1; i <= 10; ++i) {
            e.setUnit(i % e.units);
            EXPECT_EQ(e.value(), typed) << i;
        }
    }
}
