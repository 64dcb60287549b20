/*
 * Checks the binding of Qt input widgets, each with a setpoint, a feedback value and a lamp. A
 * change in a widget becomes its setpoint and is reported through valueChanged, while device
 * values arrive through updateFeedback(). A widget follows the device while the two values match;
 * once they differ, the user's choice stays until the feedback agrees or resetGui() brings the
 * device's value back. The lamps show match, mismatch or in flight. Items are tested alone first,
 * then the wrapper with three bound widgets, and last the misuse that ends the process.
 */
#include "testsupport/qstringprinter.h"

#include "widgets/indicator.h"
#include "widgets/spfbuiwrapper.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>

using namespace zorvcommon_qt_gui;

namespace
{

// A spin box with a class name of its own: not one the binding knows.
class ownSpinBox_t : public QSpinBox
{
    Q_OBJECT
};

// The lamp need not be shown, because grab() renders it on demand. The fixed size puts pixel (10,
// 10) in the middle, where the lamp's colour is expected.
QColor lampColour(indicator_t &lamp)
{
    lamp.resize(20, 20);
    const QImage image = lamp.grab().toImage();
    return image.pixelColor(10, 10);
}

// The colour a lamp without colour coding shows while it is off.
QColor windowColour(indicator_t &lamp)
{
    return lamp.palette().color(QPalette::Window);
}

// Widgets and lamps of one small form, bound under ids 1 to 3.
class spFbUiWrapperTest : public ::testing::Test
{
protected:
    // Leaves all three pairs matching and the lamps green, which the tests take as their starting
    // point. The items and the range must be set before the values, since a combo box has no index
    // 1 without items.
    void SetUp() override
    {
        combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        spin.setRange(0, 100);
        wrapper.addCheckBoxWrapper(false, false, &checkLamp, 1, &check);
        wrapper.addSpinBoxWrapper(3, 3, &spinLamp, 2, &spin);
        wrapper.addComboBoxWrapper(1, 1, &comboLamp, 3, &combo);
        // The widgets are brought to the values they were bound with, 3 and 1, so that initGui()
        // reads setpoints equal to the feedback.
        spin.setValue(3);
        combo.setCurrentIndex(1);
        wrapper.initGui();
    }

    QCheckBox check;
    QSpinBox spin;
    QComboBox combo;
    indicator_t checkLamp;
    indicator_t spinLamp;
    indicator_t comboLamp;
    // Declared last and so destroyed first, while the widgets and lamps bound in SetUp() still
    // exist.
    spFbUiWrapper_t wrapper;
};

} // namespace

TEST(spFbUiWrapperItem, matchRulePerWidgetType)
{
    struct case_t {
        // A factory rather than a widget, because widgets cannot be copied into a table and each
        // row needs a fresh one.
        std::function<QWidget *()> make;
        QVariant setpoint;
        QVariant feedback;
        bool match;
    };
    // Doubles match within a tolerance of about one millionth: a difference of 0.0000009 passes
    // and 0.0000011 does not. Text is compared with regard to case. A check box's true equals 1
    // but not 2.
    const case_t cases[] = {
        {[] { return new QDoubleSpinBox; }, 0.1, 0.1000009, true},
        {[] { return new QDoubleSpinBox; }, 0.1, 0.1000011, false},
        {[] { return new QDoubleSpinBox; }, 0.1, QStringLiteral("0.1"), true}, // compared as doubles
        {[] { return new QCheckBox; }, true, true, true},
        {[] { return new QCheckBox; }, true, false, false},
        {[] { return new QComboBox; }, 2, 2, true},
        {[] { return new QComboBox; }, 2, 3, false},
        {[] { return new QLineEdit; }, QStringLiteral("on"), QStringLiteral("on"), true},
        {[] { return new QLineEdit; }, QStringLiteral("on"), QStringLiteral("On"), false},
        {[] { return new QSpinBox; }, 5, 5, true},
        {[] { return new QSlider; }, 5, 6, false},
        {[] { return new QDial; }, 7, 7, true},
        {[] { return new QLabel; }, 1, 1, false}, // unsupported: never matches
        // Mixed types go by QVariant equality: numbers compare by value, and
        // a text that reads as the number equals it.
        {[] { return new QCheckBox; }, true, 1, true},
        {[] { return new QSpinBox; }, 5, 5.0, true},
        {[] { return new QSpinBox; }, 5, 5u, true},
        {[] { return new QComboBox; }, 1, QStringLiteral("1"), true},
        {[] { return new QLineEdit; }, QStringLiteral("5"), 5, true},
        {[] { return new QLineEdit; }, QStringLiteral("5.0"), 5, false},
        {[] { return new QCheckBox; }, true, 2, false},
    };
    int row = 0;
    for (const case_t &c : cases) {
        std::unique_ptr<QWidget> widget(c.make());
        indicator_t lamp;
        // Declared after the widget and the lamp, so the item is gone before the objects it points
        // to are deleted.
        const spFbUiWrapperItem_t item(c.setpoint, c.feedback, &lamp, widget.get());
        // Several rows use the same widget class, so the row number is needed to tell which one
        // failed.
        EXPECT_EQ(item.spFbMatch(), c.match) << "row " << row << " " << widget->metaObject()->className();
        ++row;
    }
}

TEST(spFbUiWrapperItem, widgetTypesByExactClassName)
{
    struct case_t {
        std::function<QWidget *()> make;
        spFbUiWrapperItem_t::supportedWidget_t type;
    };
    // The Q_OBJECT in ownSpinBox_t gives it a class name of its own. Without that macro its meta
    // object would report QSpinBox and the row would no longer be Unsupported. QSlider and QDial
    // share one type, as both are handled as sliders.
    const case_t cases[] = {
        {[] { return new QCheckBox; }, spFbUiWrapperItem_t::CheckBox},
        {[] { return new QComboBox; }, spFbUiWrapperItem_t::ComboBox},
        {[] { return new QDoubleSpinBox; }, spFbUiWrapperItem_t::DoubleSpinBox},
        {[] { return new QLineEdit; }, spFbUiWrapperItem_t::LineEdit},
        {[] { return new QSpinBox; }, spFbUiWrapperItem_t::SpinBox},
        {[] { return new QSlider; }, spFbUiWrapperItem_t::Slider},
        {[] { return new QDial; }, spFbUiWrapperItem_t::Slider},
        {[] { return new ownSpinBox_t; }, spFbUiWrapperItem_t::Unsupported},
        {[] { return new QLabel; }, spFbUiWrapperItem_t::Unsupported},
    };
    for (const case_t &c : cases) {
        std::unique_ptr<QWidget> widget(c.make());
        EXPECT_EQ(spFbUiWrapperItem_t::widgetEnumType(widget.get()), c.type)
            << widget->metaObject()->className();
        EXPECT_EQ(spFbUiWrapperItem_t::isWidgetSupported(widget.get()),
                  c.type != spFbUiWrapperItem_t::Unsupported);
    }
    EXPECT_EQ(spFbUiWrapperItem_t::widgetType(nullptr), "");
    const std::vector<std::string> names = {"QCheckBox", "QComboBox",       "QDoubleSpinBox", "QLineEdit",
                                            "QSpinBox",  "QAbstractSlider", "QSlider",        "QDial"};
    // Comparing vectors checks the order as well as the names.
    EXPECT_EQ(spFbUiWrapperItem_t::supportedWidgets(), names);
}

// The value may arrive in another type than the widget holds, and is converted on writing: the
// text "2" becomes an index, the number 42 becomes text, and 7.6 is rounded to 8 for an integer
// spin box.
TEST(spFbUiWrapperItem, valuesAreWrittenInTheWidgetsKind)
{
    QCheckBox check;
    QComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QDoubleSpinBox doubleSpin;
    QLineEdit edit;
    QSpinBox spin;
    QSlider slider;
    QLabel label(QStringLiteral("kept"));
    indicator_t lamp;

    spFbUiWrapperItem_t(false, false, &lamp, &check).setSetpointAndWidgetValue(1);
    EXPECT_TRUE(check.isChecked());
    spFbUiWrapperItem_t(0, 0, &lamp, &combo).setSetpointAndWidgetValue(QStringLiteral("2"));
    EXPECT_EQ(combo.currentIndex(), 2);
    spFbUiWrapperItem_t(0.0, 0.0, &lamp, &doubleSpin).setSetpointAndWidgetValue(QStringLiteral("1.5"));
    EXPECT_EQ(doubleSpin.value(), 1.5);
    spFbUiWrapperItem_t(QString(), QString(), &lamp, &edit).setSetpointAndWidgetValue(42);
    EXPECT_EQ(edit.text(), QStringLiteral("42"));
    spFbUiWrapperItem_t(0, 0, &lamp, &spin).setSetpointAndWidgetValue(7.6);
    EXPECT_EQ(spin.value(), 8);
    spFbUiWrapperItem_t(0, 0, &lamp, &slider).setSetpointAndWidgetValue(12);
    EXPECT_EQ(slider.value(), 12);

    // The setpoint is stored even for a widget type that cannot be written, while the widget keeps
    // its content.
    spFbUiWrapperItem_t unsupported(0, 0, &lamp, &label);
    unsupported.setSetpointAndWidgetValue(5);
    EXPECT_EQ(unsupported.setpointValue(), QVariant(5));
    EXPECT_EQ(label.text(), QStringLiteral("kept"));

    // reset shows the feedback and keeps the setpoint.
    spFbUiWrapperItem_t item(4, 9, &lamp, &spin);
    item.reset();
    EXPECT_EQ(spin.value(), 9);
    EXPECT_EQ(item.setpointValue(), QVariant(4));

    // Copies carry every field.
    spFbUiWrapperItem_t copy(item);
    item.setMatchColor(Qt::cyan);
    EXPECT_EQ(copy.matchColor(), QColor(Qt::green));
    copy = item;
    EXPECT_EQ(copy.matchColor(), QColor(Qt::cyan));
    EXPECT_EQ(copy.feedbackValue(), QVariant(9));
    EXPECT_EQ(copy.widget(), &spin);
}

TEST_F(spFbUiWrapperTest, initGuiTakesTheWidgetsValues)
{
    QSpinBox other;
    other.setValue(4);
    indicator_t lamp;
    spFbUiWrapper_t binding;
    // Set up before the widget is added, so that a report from either adding or initGui() would be
    // counted.
    QSignalSpy changed(&binding, &spFbUiWrapper_t::valueChanged);
    binding.addSpinBoxWrapper(1, 4, &lamp, 7, &other);
    // Adding touches neither the widget nor the lamp.
    EXPECT_EQ(other.value(), 4);
    EXPECT_EQ(binding.setpointValue(7), QVariant(1));
    EXPECT_FALSE(binding.spFbMatch(7));
    // The widget's 4 replaces the setpoint 1 and now equals the feedback 4. The widget is read and
    // not written, so no change is reported.
    binding.initGui();
    EXPECT_EQ(binding.setpointValue(7), QVariant(4));
    EXPECT_TRUE(binding.spFbMatch(7));
    EXPECT_EQ(lampColour(lamp), QColor(Qt::green));
    EXPECT_EQ(changed.count(), 0);
}

// Setpoint and feedback are both false beforehand, so the new feedback is carried over to the
// widget and the setpoint. The change is reported once, with the id as the signal's first
// argument, although no user made it.
TEST_F(spFbUiWrapperTest, matchingWidgetFollowsTheDevice)
{
    QSignalSpy changed(&wrapper, &spFbUiWrapper_t::valueChanged);
    wrapper.updateFeedback(1, true);
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(wrapper.setpointValue(1), QVariant(true));
    EXPECT_EQ(lampColour(checkLamp), QColor(Qt::green));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
}

// The setpoint differs from the feedback after the click, so a repeated false from the device must
// not undo it. Agreement later turns the lamp green without touching the check box.
TEST_F(spFbUiWrapperTest, userChangeIsKeptAgainstTheDevice)
{
    QSignalSpy changed(&wrapper, &spFbUiWrapper_t::valueChanged);
    check.setChecked(true); // the user
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(wrapper.setpointValue(1), QVariant(true));
    EXPECT_EQ(lampColour(checkLamp), QColor(Qt::red));

    wrapper.updateFeedback(1, false);
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(lampColour(checkLamp), QColor(Qt::red));
    // The device catches up.
    wrapper.updateFeedback(1, true);
    EXPECT_EQ(lampColour(checkLamp), QColor(Qt::green));
    EXPECT_TRUE(wrapper.allSpFbMatch());
}

TEST_F(spFbUiWrapperTest, changedItemsGoInFlightUntilTheDeviceAgrees)
{
    spin.setValue(5); // the user
    EXPECT_FALSE(wrapper.allSpFbMatch());
    // Affects just the items whose values differ, here the spin box with setpoint 5 and feedback
    // 3. The other two lamps stay green.
    wrapper.setChangedItemsInFlight();
    EXPECT_EQ(lampColour(spinLamp), QColor(Qt::yellow));
    EXPECT_EQ(lampColour(checkLamp), QColor(Qt::green));
    EXPECT_EQ(lampColour(comboLamp), QColor(Qt::green));

    wrapper.updateFeedback(2, 5);
    EXPECT_EQ(lampColour(spinLamp), QColor(Qt::green));
    EXPECT_TRUE(wrapper.allSpFbMatch());

    // In contrast to the call above, this marks matching items too.
    wrapper.setAllItemsInFlight();
    EXPECT_EQ(lampColour(checkLamp), QColor(Qt::yellow));
    EXPECT_EQ(lampColour(comboLamp), QColor(Qt::yellow));
    // Setting the colour is followed by setInFlight(), which makes the lamp show it.
    wrapper.setInFlightColor(Qt::magenta, 3);
    wrapper.setInFlight(3);
    EXPECT_EQ(lampColour(comboLamp), QColor(Qt::magenta));
}

// With colours off the lamp has two states: the palette's highlight colour on a mismatch and the
// window colour otherwise. Being in flight does not light it when the values match.
TEST_F(spFbUiWrapperTest, withoutColourTheLampLightsOnMismatch)
{
    const QColor neutral = QGuiApplication::palette().color(QPalette::Highlight);
    wrapper.setUseColor(false);
    EXPECT_FALSE(wrapper.useColor());
    spin.setValue(9);
    EXPECT_EQ(lampColour(spinLamp), neutral);
    wrapper.updateFeedback(2, 9);
    EXPECT_EQ(lampColour(spinLamp), windowColour(spinLamp));
    wrapper.setInFlight(2);
    EXPECT_EQ(lampColour(spinLamp), windowColour(spinLamp)); // still off
}

TEST_F(spFbUiWrapperTest, resetGuiBringsChangedWidgetsBack)
{
    spin.setValue(20);
    combo.setCurrentIndex(2);
    // Created after the two user changes, so that it counts just the reports caused by the reset.
    QSignalSpy changed(&wrapper, &spFbUiWrapper_t::valueChanged);
    wrapper.resetGui();
    EXPECT_EQ(spin.value(), 3);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_FALSE(check.isChecked());
    // The check box already agrees with its feedback and reports nothing. The other two return
    // from 20 to 3 and from index 2 to 1, reported in the order of their ids.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 3);
    EXPECT_EQ(lampColour(spinLamp), QColor(Qt::green));
    EXPECT_EQ(lampColour(comboLamp), QColor(Qt::green));
    EXPECT_TRUE(wrapper.allSpFbMatch());
}

TEST_F(spFbUiWrapperTest, removedWidgetIsNoLongerFollowed)
{
    QSignalSpy changed(&wrapper, &spFbUiWrapper_t::valueChanged);
    // Removing must also end the connection to the widget, or the next change would still be
    // reported.
    wrapper.removeWrapper(2);
    EXPECT_FALSE(wrapper.idExists(2));
    spin.setValue(50);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(wrapper.wrappers().size(), 2u);

    // Bound again, each change is reported once.
    wrapper.addSpinBoxWrapper(50, 50, &spinLamp, 2, &spin);
    spin.setValue(51);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(spFbUiWrapperTest, coloursPerItemAndWrapperWide)
{
    // The wrapper has no colour of its own until one is set, so the getter without an id returns
    // an invalid colour.
    EXPECT_FALSE(wrapper.matchColor().isValid());
    // Without an id the colour goes to all items bound so far. An item added afterwards starts
    // with its own defaults, as the line edit below shows.
    wrapper.setMatchColor(Qt::darkGreen);
    wrapper.setMismatchColor(Qt::darkRed);
    wrapper.setInFlightColor(Qt::darkYellow);
    EXPECT_EQ(wrapper.matchColor(), QColor(Qt::darkGreen));
    EXPECT_EQ(wrapper.mismatchColor(), QColor(Qt::darkRed));
    EXPECT_EQ(wrapper.inFlightColor(), QColor(Qt::darkYellow));
    for (int id : {1, 2, 3}) {
        EXPECT_EQ(wrapper.matchColor(id), QColor(Qt::darkGreen));
        EXPECT_EQ(wrapper.mismatchColor(id), QColor(Qt::darkRed));
        EXPECT_EQ(wrapper.inFlightColor(id), QColor(Qt::darkYellow));
    }
    // The lamp changes only at the next update.
    EXPECT_EQ(lampColour(checkLamp), QColor(Qt::green));
    check.setChecked(true);
    EXPECT_EQ(lampColour(checkLamp), QColor(Qt::darkRed));

    // Added later: an item's defaults.
    QLineEdit edit;
    indicator_t lamp;
    wrapper.addLineEditWrapper(QString(), QString(), &lamp, 4, &edit);
    EXPECT_EQ(wrapper.matchColor(4), QColor(Qt::green));
    EXPECT_EQ(wrapper.mismatchColor(4), QColor(Qt::red));
    EXPECT_EQ(wrapper.inFlightColor(4), QColor(Qt::yellow));
    EXPECT_TRUE(wrapper.lookupWrapperItem(4).useColor());
    // With an id, the colour is set for that item.
    wrapper.setMismatchColor(Qt::blue, 4);
    EXPECT_EQ(wrapper.mismatchColor(4), QColor(Qt::blue));
}

TEST_F(spFbUiWrapperTest, everyWidgetTypeReportsItsChanges)
{
    QDoubleSpinBox doubleSpin;
    QLineEdit edit;
    QSlider slider;
    indicator_t lamps[3];
    // The feedback stays at its starting value throughout, so each change below ends in a mismatch
    // and a red lamp.
    wrapper.addDoubleSpinBoxWrapper(0, 0, &lamps[0], 10, &doubleSpin);
    wrapper.addLineEditWrapper(QString(), QString(), &lamps[1], 11, &edit);
    wrapper.addSliderWrapper(0, 0, &lamps[2], 12, &slider);
    QSignalSpy changed(&wrapper, &spFbUiWrapper_t::valueChanged);
    doubleSpin.setValue(2.5);
    // setText() emits textChanged but not textEdited, so the count of 3 needs a binding that also
    // notices changes made by the program.
    edit.setText(QStringLiteral("x"));
    slider.setValue(40);
    ASSERT_EQ(changed.count(), 3);
    // The setpoint keeps the widget's own kind of value: a double, a text and an integer.
    EXPECT_EQ(wrapper.setpointValue(10), QVariant(2.5));
    EXPECT_EQ(wrapper.setpointValue(11), QVariant(QStringLiteral("x")));
    EXPECT_EQ(wrapper.setpointValue(12), QVariant(40));
    for (indicator_t &lamp : lamps)
        EXPECT_EQ(lampColour(lamp), QColor(Qt::red));
}

TEST(spFbUiWrapper, emptyWrapperMatches)
{
    spFbUiWrapper_t wrapper;
    // With no items there is nothing that could differ, so the result is true.
    EXPECT_TRUE(wrapper.allSpFbMatch());
    EXPECT_FALSE(wrapper.idExists(1));
}

namespace
{

// Lets a message be used as a pattern that matches it literally. Unescaped, the parentheses in "id
// (9)" would form a group, and the pattern would look for "id 9".
std::string escaped(const std::string &text)
{
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    // In the replacement, $& stands for the character found, which gets a backslash in front:
    // "(9)" becomes "\(9\)".
    return std::regex_replace(text, special, R"(\$&)");
}

} // namespace

TEST(spFbUiWrapperDeathTest, programmingErrorsEndTheProcess)
{
    // In this style the child process starts the program again and runs this test up to the
    // statement, instead of carrying on from a fork of a process that may have several threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct case_t {
        std::function<void(spFbUiWrapper_t &)> call;
        // The text after the class prefix. It starts with the method that detects the error, which
        // can be a helper of the one called: updateFeedback() fails in lookupWrapperItem(), and
        // inFlightColor() in getConditionColor().
        std::string message;
    };
    const std::string prefix = "spFbUiWrapper_t::zorvcommon_qt_gui::spFbUiWrapper_t::";
    // Binds the same spin box under a given id. The objects are static so that they outlive the
    // call, and the second binding then fails on the duplicate id rather than on a dangling
    // pointer.
    auto bindSpin = [](spFbUiWrapper_t &w, int id) {
        static QSpinBox spin;
        static indicator_t lamp;
        w.addSpinBoxWrapper(0, 0, &lamp, id, &spin);
    };
    const case_t cases[] = {
        {[](spFbUiWrapper_t &w) { w.setpointValue(9); }, "setpointValue: id (9) is not a ui element"},
        {[](spFbUiWrapper_t &w) { w.spFbMatch(9); }, "spFbMatch: id (9) is not a ui element"},
        {[](spFbUiWrapper_t &w) { w.lookupWrapperItem(9); }, "lookupWrapperItem: id (9) is not a ui element"},
        {[](spFbUiWrapper_t &w) { w.updateFeedback(9, 1); }, "lookupWrapperItem: id (9) is not a ui element"},
        {[](spFbUiWrapper_t &w) { w.removeWrapper(9); }, "removeWrapper: id (9) is not a ui element"},
        {[](spFbUiWrapper_t &w) { w.setInFlight(9); }, "setInFlight: id (9) is not a ui element"},
        {[](spFbUiWrapper_t &w) { w.inFlightColor(9); }, "getConditionColor: id (9) is not a ui element"},
        {[](spFbUiWrapper_t &w) { w.setMatchColor(Qt::red, 9); },
         "setConditionColor: id (9) is not a ui element"},
        {[bindSpin](spFbUiWrapper_t &w) {
             bindSpin(w, 4);
             bindSpin(w, 4);
         },
         "addWrapper: id (4) is already a ui element"},
        {[](spFbUiWrapper_t &w) {
             // A null lamp is refused just like the null widget in the next case, and with the
             // same wording.
             QCheckBox box;
             w.addCheckBoxWrapper(true, true, nullptr, 3, &box);
         },
         "addCheckBoxWrapper: Cannot add id (3) with null handle"},
        {[](spFbUiWrapper_t &w) {
             indicator_t lamp;
             w.addSliderWrapper(0, 0, &lamp, 5, nullptr);
         },
         "addSliderWrapper: Cannot add id (5) with null handle"},
        {[](spFbUiWrapper_t &w) {
             // Compiles because the class derives from QSpinBox, but is refused at run time since
             // types are told apart by exact class name.
             ownSpinBox_t spin;
             indicator_t lamp;
             w.addSpinBoxWrapper(0, 0, &lamp, 6, &spin);
         },
         "addWrapper: Unsupported widget type"},
    };
    for (const case_t &c : cases) {
        // The statement runs in the child process. Each case starts with an empty wrapper, so id 9
        // is unknown and no binding carries over to the next case.
        EXPECT_DEATH(
            {
                spFbUiWrapper_t wrapper;
                c.call(wrapper);
            },
            escaped(prefix + c.message));
    }
}

#include "spfbuiwrappertest.moc"
