/*
 * Drives the time-data and scatter-plot editors through their widgets, found by object name, and
 * reads the outcome back from the configuration, the error text or the dialog. The usual flow is
 * to load a configuration or fill the entries, call validateGraphConfig(), which checks and stores
 * them, and then compare. The plain fixtures hold an editor without a window, while the dialog
 * fixtures show an active one, so that focus, Tab and typed keys work as for a user. A message box
 * gets its answer set up before the click that opens it. The last tests cover the factory that
 * makes editors and the dialog that owns them.
 */
#include "monitor-gui/frame/distanceedit.h"
#include "processing/core/graphconfigfactory.h"
#include "processing/core/scatterplotconfig.h"
#include "processing/core/timedatagraphconfig.h"
#include "processing/gui/graphconfigdialog.h"
#include "processing/gui/graphconfigwidgetfactory.h"
#include "processing/gui/graphcontext.h"
#include "processing/gui/scatterplotconfigwidget.h"
#include "processing/gui/tests/messageboxes.h"
#include "processing/gui/timedatagraphconfigwidget.h"
#include "testsupport/numberentrytyping.h"
#include "testsupport/userinput.h"
#include "testsupport/widgetlocale.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace
{

using corvel::graphContext_t;
using corvel::scatterPlotConfig_t;
using corvel::scatterPlotConfigWidget_t;
using corvel::timeDataGraphConfig_t;
using corvel::timeDataGraphConfigWidget_t;

// Object names of the editor's child widgets. The tests reach the entries only through findChild,
// so a widget renamed in the form must be renamed here too.
const QString TopValue = QStringLiteral("yAxisTopValueLineEdit");
const QString BottomValue = QStringLiteral("yAxisBottomValueLineEdit");
const QString ValueInterval = QStringLiteral("yAxisLineIntervalLineEdit");
const QString StartTime = QStringLiteral("xAxisStartTimeEdit");
const QString EndTime = QStringLiteral("xAxisEndTimeEdit");
const QString AutoInterval = QStringLiteral("xAxisAutoIntervalCombo");
const QString TimeInterval = QStringLiteral("xAxisLineIntervalEdit");

// The text carries no zone, so it parses as local time; setTimeSpec then keeps the clock reading
// and only relabels it as UTC. Converting with toUTC instead would shift the expected times by the
// zone of the machine that runs the tests.
QDateTime utc(const char *text)
{
    QDateTime time = QDateTime::fromString(QLatin1String(text), Qt::ISODate);
    time.setTimeSpec(Qt::UTC);
    return time;
}

// A time-data editor whose entries the test fills in as text.
class timeDataEditorTest : public ::testing::Test
{
protected:
    // Finds a child widget by type and object name. The check is EXPECT_NE because the ASSERT
    // macros return without a value and so cannot stand in a function that returns one; the name
    // in the message tells which widget is absent.
    template <class T> T *entry(const QString &name)
    {
        T *widget = editor.findChild<T *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QLineEdit *line(const QString &name) { return entry<QLineEdit>(name); }
    QDateTimeEdit *time(const QString &name) { return entry<QDateTimeEdit>(name); }
    QComboBox *autoCombo() { return entry<QComboBox>(AutoInterval); }

    // A valid set of entries: 0..10 step 2, one hour, interval 00:30.
    void fillValid()
    {
        line(TopValue)->setText("10");
        line(BottomValue)->setText("0");
        line(ValueInterval)->setText("2");
        time(StartTime)->setDateTime(utc("2023-11-14T22:00:00"));
        time(EndTime)->setDateTime(utc("2023-11-14T23:00:00"));
        // Index 0 is "No": the spacing is not automatic, so the interval text set next is enabled
        // and gets checked.
        autoCombo()->setCurrentIndex(0);
        line(TimeInterval)->setText("00:30");
    }

    // A fresh editor for each test, as the framework builds a new fixture object every time; no
    // graph context is set unless the test does so.
    timeDataGraphConfigWidget_t editor;
};

TEST_F(timeDataEditorTest, FormStartsWithTheIntervalEntryEnabledAndItsDefaultText)
{
    EXPECT_EQ(editor.objectName(), "timeDataGraphConfigWidget");
    EXPECT_EQ(editor.graphType(), corvel::graphTimeData);
    EXPECT_EQ(autoCombo()->count(), 2);
    EXPECT_EQ(autoCombo()->itemText(0), "No");
    EXPECT_EQ(autoCombo()->itemText(1), "Yes");
    EXPECT_EQ(line(TimeInterval)->text(), "00:30");
    EXPECT_TRUE(line(TimeInterval)->isEnabled());
    EXPECT_EQ(time(StartTime)->displayFormat(), "MM/dd/yyyy HH:mm");
    // The entries work in UTC, which lets the tests compare their dateTime() with the values of
    // utc() directly.
    EXPECT_EQ(time(StartTime)->timeSpec(), Qt::UTC);
}

// One row of entry texts with the error text they must give. The name becomes the suffix of the
// test's name, so it has to be unique and made of letters and digits.
struct invalidEntries_t {
    const char *name;
    const char *top;
    const char *bottom;
    const char *interval;
    const char *start;
    const char *end;
    int autoIndex;
    const char *timeInterval;
    // The complete error text, one line per error and each ended by a line feed. It is compared
    // whole, so the order of the errors counts as well.
    const char *errors;
};

// Adds the parameter through WithParamInterface, since TestWithParam would bring in a second
// ::testing::Test base beside the one that timeDataEditorTest already has.
class timeDataEditorErrorsTest : public timeDataEditorTest,
                                 public ::testing::WithParamInterface<invalidEntries_t>
{
};

TEST_P(timeDataEditorErrorsTest, ReportsEveryInvalidEntryInOrder)
{
    const invalidEntries_t &c = GetParam();
    fillValid();
    line(TopValue)->setText(c.top);
    line(BottomValue)->setText(c.bottom);
    line(ValueInterval)->setText(c.interval);
    time(StartTime)->setDateTime(utc(c.start));
    time(EndTime)->setDateTime(utc(c.end));
    autoCombo()->setCurrentIndex(c.autoIndex);
    line(TimeInterval)->setText(c.timeInterval);

    EXPECT_FALSE(editor.validateGraphConfig());
    EXPECT_EQ(editor.errorString(), QString::fromLatin1(c.errors));
}

// Errors come in a fixed order: bottom, top, line interval, times, time interval, as the last row
// shows with all five. "inf" and "nan" are refused although a text-to-double conversion may accept
// them. The start must be strictly earlier, so equal times fail. With automatic spacing (index 1)
// the interval text is not judged: EndBeforeStart leaves it empty and still gets just the error
// about the times.
const invalidEntries_t InvalidEntries[] = {
    {"LettersInTopAndInterval", "abc", "0", "x", "2023-11-14T22:00:00", "2023-11-14T23:00:00", 0, "00:30",
     "Y axis top value is not a number\nY axis line interval is not a number\n"},
    {"EmptyBottom", "10", "", "2", "2023-11-14T22:00:00", "2023-11-14T23:00:00", 0, "00:30",
     "Y axis bottom value is not a number\n"},
    {"InfiniteTopAndUndefinedInterval", "inf", "0", "nan", "2023-11-14T22:00:00", "2023-11-14T23:00:00", 0,
     "00:30", "Y axis top value is not a number\nY axis line interval is not a number\n"},
    {"EqualTimes", "10", "0", "2", "2023-11-14T22:00:00", "2023-11-14T22:00:00", 1, "00:30",
     "Start time must be less than end time\n"},
    {"EqualTimesAndBadInterval", "10", "0", "2", "2023-11-14T22:00:00", "2023-11-14T22:00:00", 0, "90",
     "Start time must be less than end time\nInvalid time interval\n"},
    {"EndBeforeStart", "10", "0", "2", "2023-11-14T23:00:00", "2023-11-14T22:00:00", 1, "",
     "Start time must be less than end time\n"},
    {"IntervalWithoutColon", "10", "0", "2", "2023-11-14T22:00:00", "2023-11-14T23:00:00", 0, "90",
     "Invalid time interval\n"},
    {"IntervalWithoutMinutes", "10", "0", "2", "2023-11-14T22:00:00", "2023-11-14T23:00:00", 0,
     "1:", "Invalid time interval\n"},
    {"NegativeHours", "10", "0", "2", "2023-11-14T22:00:00", "2023-11-14T23:00:00", 0, "-1:00",
     "Invalid time interval\n"},
    {"EverythingWrong", "a", "b", "c", "2023-11-14T22:00:00", "2023-11-14T21:00:00", 0, "x:y",
     "Y axis bottom value is not a number\nY axis top value is not a number\n"
     "Y axis line interval is not a number\nStart time must be less than end time\n"
     "Invalid time interval\n"},
};

INSTANTIATE_TEST_SUITE_P(Entries, timeDataEditorErrorsTest, ::testing::ValuesIn(InvalidEntries),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(timeDataEditorTest, ValidEntriesReachTheConfiguration)
{
    fillValid();
    line(TopValue)->setText("2.5");
    line(BottomValue)->setText("-2.5");
    line(ValueInterval)->setText("0.5");

    ASSERT_TRUE(editor.validateGraphConfig());
    // A reference to the editor's own configuration, not a copy, as the address comparison at the
    // end confirms: graphConfig() and timeDataGraphConfig() give the same object.
    const timeDataGraphConfig_t &config = editor.timeDataGraphConfig();
    EXPECT_EQ(config.yAxisTopValue, 2.5);
    EXPECT_EQ(config.yAxisBottomValue, -2.5);
    EXPECT_EQ(config.yAxisLineInterval, 0.5);
    EXPECT_EQ(config.startTime, 1700000000.0 - 800); // 2023-11-14 22:00:00 UTC
    EXPECT_EQ(config.endTime, 1700000000.0 + 2800);
    EXPECT_FALSE(config.autoLineInterval);
    // 00:30 is 30 minutes, stored in seconds: 30 * 60 = 1800.
    EXPECT_EQ(config.lineInterval, 1800);
    EXPECT_EQ(&editor.graphConfig(), &config);
}

// The seconds are hours * 3600 + minutes * 60, with neither part held to a clock's range: "1:90"
// gives 3600 + 5400 = 9000, and "24:00" gives 86400. A zero interval passes validation too.
TEST_F(timeDataEditorTest, IntervalTextsAreHoursAndMinutes)
{
    const struct {
        const char *text;
        double seconds;
    } cases[] = {{"1:90", 9000}, {"0:00", 0}, {"01:30", 5400}, {"24:00", 86400}};
    for (const auto &c : cases) {
        fillValid();
        line(TimeInterval)->setText(c.text);
        EXPECT_TRUE(editor.validateGraphConfig()) << c.text;
        EXPECT_EQ(editor.timeDataGraphConfig().lineInterval, c.seconds) << c.text;
    }
}

// Validation stores as it goes, even when it fails in the end. The unreadable top value "abc" is
// stored as 0, whereas the unreadable interval "later" leaves the 2700 seconds of the earlier
// 00:45 in place. A caller must therefore look at the result before using the configuration.
TEST_F(timeDataEditorTest, InvalidEntriesAreStoredButABadIntervalKeepsTheOldOne)
{
    fillValid();
    line(TimeInterval)->setText("00:45");
    ASSERT_TRUE(editor.validateGraphConfig());

    line(TopValue)->setText("abc");
    line(TimeInterval)->setText("later");
    EXPECT_FALSE(editor.validateGraphConfig());
    EXPECT_EQ(editor.timeDataGraphConfig().yAxisTopValue, 0);
    EXPECT_EQ(editor.timeDataGraphConfig().lineInterval, 2700);
}

TEST_F(timeDataEditorTest, AutomaticSpacingIgnoresTheIntervalEntry)
{
    fillValid();
    autoCombo()->setCurrentIndex(1);
    line(TimeInterval)->setText("not a time");
    // The entry is disabled by the change of the combo box alone, before any validation.
    EXPECT_FALSE(line(TimeInterval)->isEnabled());
    EXPECT_TRUE(editor.validateGraphConfig());
    EXPECT_TRUE(editor.timeDataGraphConfig().autoLineInterval);
}

TEST_F(timeDataEditorTest, LoadingShowsTheConfiguration)
{
    timeDataGraphConfig_t config;
    config.title = "Height";
    config.yAxisTopValue = 1234567;
    config.yAxisBottomValue = -0.25;
    config.yAxisLineInterval = 10;
    // The fraction is dropped, not rounded: 1700000000.9 must show as 22:13:20, not 22:13:21.
    config.startTime = 1700000000.9;
    config.endTime = 1700003600;
    config.autoLineInterval = false;
    config.lineInterval = 5400;
    config.dataSets.append(corvel::dataSetConfig_t());
    editor.setTimeDataGraphConfig(config);

    // Numbers are shown with six significant digits, so 1234567 turns into 1.23457e+06 and its
    // last digit is not visible in the entry.
    EXPECT_EQ(line(TopValue)->text(), "1.23457e+06");
    EXPECT_EQ(line(BottomValue)->text(), "-0.25");
    EXPECT_EQ(line(ValueInterval)->text(), "10");
    // The comparison includes the seconds, which the entry holds although its display format ends
    // at the minutes.
    EXPECT_EQ(time(StartTime)->dateTime(), utc("2023-11-14T22:13:20"));
    EXPECT_EQ(time(EndTime)->dateTime(), utc("2023-11-14T23:13:20"));
    EXPECT_EQ(autoCombo()->currentIndex(), 0);
    EXPECT_TRUE(line(TimeInterval)->isEnabled());
    EXPECT_EQ(line(TimeInterval)->text(), "01:30");
    // The title and the data sets come along with the loaded configuration, so that editing the
    // axes does not lose them.
    EXPECT_EQ(editor.timeDataGraphConfig().title, "Height");
    EXPECT_EQ(editor.timeDataGraphConfig().dataSets.size(), 1);

    // The interval text has no seconds: 45 is less than a minute and shows as 00:00. This load
    // goes through the general setGraphConfig, which must act like the typed setter.
    config.lineInterval = 45;
    editor.setGraphConfig(config);
    EXPECT_EQ(line(TimeInterval)->text(), "00:00");

    // Automatic spacing leaves the entry's text alone and disables it.
    config.autoLineInterval = true;
    // 7200 would show as 02:00. The text staying at 00:00 proves that the load did not touch it.
    config.lineInterval = 7200;
    editor.setGraphConfig(config);
    EXPECT_EQ(autoCombo()->currentIndex(), 1);
    EXPECT_EQ(line(TimeInterval)->text(), "00:00");
    EXPECT_FALSE(line(TimeInterval)->isEnabled());
}

// A time left unset in the configuration is taken from the graph context when the editor has one,
// and is the epoch otherwise. The context must be set before the configuration is loaded, because
// the times are filled in during the load.
TEST_F(timeDataEditorTest, UnsetTimesComeFromTheContextOrTheEpoch)
{
    timeDataGraphConfig_t config;
    editor.setTimeDataGraphConfig(config);
    EXPECT_EQ(time(StartTime)->dateTime(), utc("1970-01-01T00:00:00"));
    EXPECT_EQ(time(EndTime)->dateTime(), utc("1970-01-01T00:00:00"));

    graphContext_t context;
    context.startTime = 1700000000.5;
    context.endTime = 1700000600;
    editor.setGraphContext(&context);
    // Only the end is set here, and it wins over the context's end: 1700001200 is 20 minutes after
    // 22:13:20, hence 22:33:20, while the start still comes from the context with its half second
    // dropped.
    config.endTime = 1700001200;
    editor.setTimeDataGraphConfig(config);
    EXPECT_EQ(time(StartTime)->dateTime(), utc("2023-11-14T22:13:20"));
    EXPECT_EQ(time(EndTime)->dateTime(), utc("2023-11-14T22:33:20"));
}

TEST_F(timeDataEditorTest, UseDefaultsTakesTheContextsTimesAndAutomaticSpacing)
{
    fillValid();
    QPushButton *button = entry<QPushButton>(QStringLiteral("xAxisUseDefaultsButton"));

    // Without a context only the spacing changes.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(autoCombo()->currentIndex(), 1);
    EXPECT_FALSE(line(TimeInterval)->isEnabled());
    EXPECT_EQ(time(StartTime)->dateTime(), utc("2023-11-14T22:00:00"));
    EXPECT_EQ(line(TopValue)->text(), "10");

    graphContext_t context;
    context.startTime = 1700000000;
    context.endTime = 1700007200;
    editor.setGraphContext(&context);
    // Back to "No", so that the second click has a change of the spacing to make; otherwise the
    // last check would pass on the state the first click left.
    autoCombo()->setCurrentIndex(0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(time(StartTime)->dateTime(), utc("2023-11-14T22:13:20"));
    EXPECT_EQ(time(EndTime)->dateTime(), utc("2023-11-15T00:13:20"));
    EXPECT_EQ(autoCombo()->currentIndex(), 1);
}

// The time-data editor in its dialog as the user opens it from a graph
// page: 0 to 10 in steps of 2 over one hour.
struct timeDataEditorDialog_t {
    // The member initialisers have already made the dialog and the editor when this body runs. The
    // spacing is automatic, so the time interval entry cannot make validation fail in these tests.
    timeDataEditorDialog_t()
    {
        dialog.setGraphConfigWidget(editor);
        config.yAxisTopValue = 10.0;
        config.yAxisBottomValue = 0.0;
        config.yAxisLineInterval = 2.0;
        config.startTime = 1700000000.0;
        config.endTime = 1700003600.0;
        config.autoLineInterval = true;
        editor->setTimeDataGraphConfig(config);
    }

    QLineEdit *line(const QString &name) const { return editor->findChild<QLineEdit *>(name); }

    // Kept after loading, so that a test can load the same starting values again between its
    // cases.
    timeDataGraphConfig_t config;
    corvel::graphConfigDialog_t dialog;
    // Has no delete of its own: once handed over in the constructor, the editor belongs to the
    // dialog and goes with it.
    timeDataGraphConfigWidget_t *editor = new timeDataGraphConfigWidget_t();
};

// The numbers of the vertical axis as a user puts them in, typed after Tab
// or after a click from another field, or pasted, in the C locale and in one
// whose decimal point is a comma: a comma is the point, blanks around the
// number are no part of it.
TEST(timeDataEditorDialog, AxisNumbersTypedOrPastedInEveryLocale)
{
    const struct {
        const char *text;
        double value;
    } numbers[] = {
        {"0,5", 0.5}, {"0.5", 0.5}, {"-0,75", -0.75}, {" 73.25 ", 73.25}, {"-12.5", -12.5}, {"1e+06", 1e6},
    };
    using field_t = double timeDataGraphConfig_t::*;
    const std::pair<const QString *, field_t> fields[] = {
        {&TopValue, &timeDataGraphConfig_t::yAxisTopValue},
        {&BottomValue, &timeDataGraphConfig_t::yAxisBottomValue},
        {&ValueInterval, &timeDataGraphConfig_t::yAxisLineInterval},
    };
    for (const char *locale : quelt_test::NumberLocales) {
        SCOPED_TRACE(locale);
        // Stands before the form, so it is in effect while the widgets are built and, as locals
        // are destroyed in reverse order, outlives them.
        const quelt_test::widgetLocale_t scope{QLatin1String(locale)};
        timeDataEditorDialog_t form;
        ASSERT_TRUE(quelt_test::showActive(form.dialog));
        for (const auto &[name, field] : fields) {
            QLineEdit *text = form.line(*name);
            // The field from which the user comes into the entry, by Tab or by a click.
            QWidget *before = quelt_test::fieldBefore(text);
            ASSERT_NE(before, nullptr);
            for (const auto &number : numbers) {
                for (const quelt_test::numberEntryWay_t way : quelt_test::NumberEntryWays) {
                    SCOPED_TRACE(::testing::Message() << name->toStdString() << ": \"" << number.text << "\" "
                                                      << quelt_test::describe(way));
                    // Starts each case from 10, 0 and 2 again. Without this, a way of entering
                    // that did nothing could pass on the number of the case before, as "0,5" and
                    // "0.5" both mean 0.5.
                    form.editor->setTimeDataGraphConfig(form.config);
                    quelt_test::enterNumber(before, text, way, QPoint(1, text->height() / 2),
                                            QLatin1String(number.text));
                    // This must hold for a top of -12.5 over a bottom of 0 and for an interval of
                    // -0.75 as well: the editor asks only that the three are numbers, not that
                    // they fit together.
                    ASSERT_TRUE(form.editor->validateGraphConfig())
                        << form.editor->errorString().toStdString();
                    EXPECT_DOUBLE_EQ(form.editor->timeDataGraphConfig().*field, number.value);
                }
            }
        }
    }
}

// An end before the start is one line in the error box, and the box, shown
// over the dialog when OK is pressed, is wide enough for a window manager
// to show its whole title beside the title bar's icon and buttons.
TEST(timeDataEditorDialog, EndBeforeStartIsOneLineUnderTheWholeTitle)
{
    timeDataEditorDialog_t form;
    ASSERT_TRUE(quelt_test::showActive(form.dialog));
    form.editor->findChild<QDateTimeEdit *>(EndTime)->setDateTime(utc("2023-11-14T21:00:00"));
    QString shown;
    QString title;
    int width = 0;
    int titleWidth = 0;
    // Set up before the click, because the box opens and closes within it. The handler copies what
    // the checks need while the box still exists.
    corvel_test::answerNextMessageBox(corvel_test::answer_t::escape, &shown, [&](QMessageBox *box) {
        title = box->windowTitle();
        width = box->width();
        // The width is measured in bold, as a title bar may draw its title so and bold letters
        // usually take more room.
        QFont bold = box->font();
        bold.setBold(true);
        // The title's letters and three buttons of a common title bar.
        titleWidth = QFontMetrics(bold).horizontalAdvance(title) + 3 * 24;
        // A picture of the box is saved for viewing only when the variable names a folder; a
        // normal run writes no file.
        if (const char *dir = std::getenv("QUELT_TEST_IMAGE_DIR"))
            box->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/graph-config-error-box.png"));
    });
    QTest::mouseClick(form.dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    EXPECT_EQ(title, "Errors in Graph Configuration");
    EXPECT_EQ(shown, "Start time must be less than end time\n");
    EXPECT_GE(width, titleWidth);
    // The refused OK leaves the dialog open, so the times can still be corrected.
    EXPECT_TRUE(form.dialog.isVisible());
}

// setGraphConfig takes any graph type, and each editor must pass over the other's configuration
// without a change. The second half loads the matching types, which shows that the empty titles
// before came from the type and not from a setter that does nothing.
TEST(graphConfigEditors, ConfigurationsOfTheOtherTypeAreIgnored)
{
    timeDataGraphConfigWidget_t timeEditor;
    scatterPlotConfigWidget_t scatterEditor;
    timeDataGraphConfig_t timeConfig;
    timeConfig.title = "Time";
    scatterPlotConfig_t scatterConfig;
    scatterConfig.title = "Scatter";

    timeEditor.setGraphConfig(scatterConfig);
    scatterEditor.setGraphConfig(timeConfig);
    EXPECT_EQ(timeEditor.graphConfig().title, "");
    EXPECT_EQ(scatterEditor.graphConfig().title, "");

    timeEditor.setGraphConfig(timeConfig);
    scatterEditor.setGraphConfig(scatterConfig);
    EXPECT_EQ(timeEditor.graphConfig().title, "Time");
    EXPECT_EQ(scatterEditor.graphConfig().title, "Scatter");
}

class scatterEditorTest : public ::testing::Test
{
protected:
    // The distance entry as a whole, with its number and its unit; setDistance and meters() work
    // on it without going through typed text.
    quelt_common_qt_gui::distanceEdit_t *radius()
    {
        return editor.findChild<quelt_common_qt_gui::distanceEdit_t *>(QStringLiteral("radiusEdit"));
    }
    quelt_common_qt_gui::distanceEdit_t *ringInterval()
    {
        return editor.findChild<quelt_common_qt_gui::distanceEdit_t *>(QStringLiteral("ringIntervalEdit"));
    }

    scatterPlotConfigWidget_t editor;
};

TEST_F(scatterEditorTest, RingsMayNotBeWiderThanTheRadius)
{
    const struct {
        double radius;
        double ringInterval;
        bool valid;
    } cases[] = {{5, 5, true}, {5, 1, true}, {4, 5, false}, {0, 0, true}, {10, 0.01, true}};
    for (const auto &c : cases) {
        radius()->setDistance(c.radius, quelt_common_qt::distanceUnitMeter);
        ringInterval()->setDistance(c.ringInterval, quelt_common_qt::distanceUnitMeter);
        EXPECT_EQ(editor.validateGraphConfig(), c.valid) << c.radius << " " << c.ringInterval;
        EXPECT_DOUBLE_EQ(editor.scatterPlotConfig().radius, c.radius);
        EXPECT_DOUBLE_EQ(editor.scatterPlotConfig().ringInterval, c.ringInterval);
        if (!c.valid) {
            EXPECT_EQ(editor.errorString(), "Ring Interval must be less than or equal to Radius\n");
        }
    }
}

TEST_F(scatterEditorTest, ShowsTheConfigurationInMetresAndGivesMetresBack)
{
    scatterPlotConfig_t config;
    config.radius = 3.5;
    config.ringInterval = 0.5;
    editor.setScatterPlotConfig(config);
    EXPECT_DOUBLE_EQ(radius()->meters(), 3.5);
    EXPECT_DOUBLE_EQ(ringInterval()->meters(), 0.5);

    // The unit shown does not change what the editor reads back.
    radius()->setUnit(quelt_common_qt::distanceUnitUsSurveyFoot);
    ASSERT_TRUE(editor.validateGraphConfig());
    // 3.5 m is about 11.48 US survey feet. The tolerance of a centimetre leaves room for rounding
    // in the number shown in feet.
    EXPECT_NEAR(editor.scatterPlotConfig().radius, 3.5, 0.01);
}

// The scatter plot's editor in its dialog as the user opens it: a radius of
// 10 m with rings every metre, shown and active.
class scatterEditorDialog : public ::testing::Test
{
protected:
    // Hands the editor over before loading and showing it, the order in which a user meets it. If
    // the window does not become active, the fatal failure here keeps the test body from running,
    // where the keys would go astray.
    void SetUp() override
    {
        dialog.setGraphConfigWidget(editor);
        scatterPlotConfig_t config;
        config.radius = 10.0;
        config.ringInterval = 1.0;
        editor->setScatterPlotConfig(config);
        ASSERT_TRUE(quelt_test::showActive(dialog));
    }

    quelt_common_qt_gui::distanceEdit_t *entry(const char *name) const
    {
        return editor->findChild<quelt_common_qt_gui::distanceEdit_t *>(QLatin1String(name));
    }
    // The distance entry is made of a number field and a unit combo box. Focus and keys have to go
    // to the inner number field, not to the widget around it.
    QLineEdit *textOf(const char *name) const
    {
        return entry(name)->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    }

    corvel::graphConfigDialog_t dialog;
    // Passes into the dialog's ownership in SetUp, so the fixture does not delete it.
    scatterPlotConfigWidget_t *editor = new scatterPlotConfigWidget_t();
};

// The radius and the ring interval are the numbers typed, with or without
// their leading zeros, after Tab or a click, in the dialog as the user opens
// it: 5 m, not 50000 m.
TEST_F(scatterEditorDialog, TypedRadiusAndRingIntervalAreTheNumbersTyped)
{
    QLineEdit *radius = textOf("radiusEdit");
    QLineEdit *ringInterval = textOf("ringIntervalEdit");

    // Tab from the dialog's buttons into the radius, then on to the ring
    // interval past the unit.
    QWidget *ringUnit = editor->findChild<QWidget *>(QStringLiteral("ringIntervalEdit"))
                            ->findChild<QWidget *>(QStringLiteral("unitCombo"));
    ringUnit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(ringUnit, Qt::Key_Tab);
    // Tabs on until the radius has the focus. Coming back to the unit combo box also ends the
    // loop, so a radius missing from the tab order fails the check below instead of looping for
    // ever.
    while (QApplication::focusWidget() != radius && QApplication::focusWidget() != ringUnit)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Lets events that the change of focus has queued run before the first key is typed.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), radius);
    QTest::keyClicks(radius, QStringLiteral("5"));
    // Two Tabs: the first goes from the radius to its unit, the second from there to the ring
    // interval.
    QTest::keyClick(radius, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), ringInterval);
    QTest::keyClicks(ringInterval, QStringLiteral("2.5"));
    ASSERT_TRUE(editor->validateGraphConfig());
    EXPECT_DOUBLE_EQ(editor->scatterPlotConfig().radius, 5.0);
    EXPECT_DOUBLE_EQ(editor->scatterPlotConfig().ringInterval, 2.5);

    // A click at the first digit, then the number.
    quelt_test::clickAndType(radius, QStringLiteral("12.75"), QPoint(1, radius->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), radius);
    // The ring interval is still 2.5 from the first part, within the new radius of 12.75, so
    // validation passes.
    ASSERT_TRUE(editor->validateGraphConfig());
    EXPECT_DOUBLE_EQ(editor->scatterPlotConfig().radius, 12.75);
}

// Rings wider than the radius are refused while the dialog is open: the
// box stands over the dialog, which keeps what was typed, so that one entry
// can be mended; OK then closes it with the mended values.
TEST_F(scatterEditorDialog, RingsWiderThanTheRadiusAreRefusedBeforeTheDialogCloses)
{
    // Counts how often the dialog is accepted: 0 after the refused OK and 1 after the mended one.
    // Visibility alone would not tell an accepted dialog from a cancelled one.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);

    // Radius 5, Ring Interval 10, each typed over the whole entry.
    for (const auto &[name, typed] : {std::pair{"radiusEdit", "5"}, std::pair{"ringIntervalEdit", "10"}}) {
        QLineEdit *text = textOf(name);
        text->setFocus(Qt::TabFocusReason);
        // Selecting the whole entry makes the typed digits replace the old number, here 10 by 5
        // and 1 by 10, instead of mixing with it.
        text->selectAll();
        QTest::keyClicks(text, QLatin1String(typed));
    }
    QString shown;
    QString title;
    QWidget *over = nullptr;
    bool dialogOpenUnderTheBox = false;
    corvel_test::answerNextMessageBox(corvel_test::answer_t::escape, &shown, [&](QMessageBox *box) {
        title = box->windowTitle();
        over = box->parentWidget();
        // Recorded while the box is open; a check after the click could not tell whether the
        // dialog had been hidden and shown again.
        dialogOpenUnderTheBox = dialog.isVisible();
    });
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(title, "Errors in Graph Configuration");
    EXPECT_EQ(shown, "Ring Interval must be less than or equal to Radius\n");
    EXPECT_EQ(over, &dialog);
    EXPECT_TRUE(dialogOpenUnderTheBox);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(accepted.count(), 0);
    // Both entries keep what was typed, although together they were refused.
    EXPECT_DOUBLE_EQ(entry("radiusEdit")->meters(), 5.0);
    EXPECT_DOUBLE_EQ(entry("ringIntervalEdit")->meters(), 10.0);

    // The ring interval mended: OK closes with both values.
    QLineEdit *ringInterval = textOf("ringIntervalEdit");
    ringInterval->setFocus(Qt::TabFocusReason);
    ringInterval->selectAll();
    QTest::keyClicks(ringInterval, QStringLiteral("2"));
    // No answer is set up for this click, since 2 fits within the radius of 5 and no box is
    // expected.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_DOUBLE_EQ(editor->scatterPlotConfig().radius, 5.0);
    EXPECT_DOUBLE_EQ(editor->scatterPlotConfig().ringInterval, 2.0);
}

// The radius and the ring interval hold the numbers typed, however the user
// comes into them; a typed sign is not taken, a comma is the point.
class scatterEditorTypingTest : public scatterEditorDialog, public ::testing::WithParamInterface<const char *>
{
protected:
    // The entry of the parameter, holding the radius or the ring interval.
    quelt_test::maskedNumberEntry_t entry()
    {
        const bool radius = QLatin1String(GetParam()) == QLatin1String("radiusEdit");
        quelt_test::maskedNumberEntry_t distance;
        distance.text = textOf(GetParam());
        // The other distance gets a value that suits the one under test: rings of 1 m for a
        // radius, a radius of 100 m for rings. Both functions capture the flag by value, as they
        // are called after this method has returned.
        distance.setValue = [this, radius](double metres) {
            scatterPlotConfig_t config;
            config.radius = radius ? metres : 100.0;
            config.ringInterval = radius ? 1.0 : metres;
            editor->setScatterPlotConfig(config);
        };
        // Validation moves the typed text into the configuration. Its result is not used, because
        // a refused pair is stored too: a radius of 0.5 against rings of 1 m still reads back as
        // 0.5.
        distance.value = [this, radius] {
            editor->validateGraphConfig();
            return radius ? editor->scatterPlotConfig().radius : editor->scatterPlotConfig().ringInterval;
        };
        return distance;
    }
};

TEST_P(scatterEditorTypingTest, TypedDistancesAreTheNumbersTyped)
{
    quelt_test::expectTypedNumbers(entry());
}

// Numbers brought from a spreadsheet or a report, typed or pasted, in the C
// and a decimal-comma locale: a comma is the point, blanks around them are
// no part of them, and a pasted negative or letters leave the value.
TEST_P(scatterEditorTypingTest, NumbersBroughtFromElsewhereAreTheNumbersMeant)
{
    quelt_test::expectNumbersPutIn(entry());
}

// The values are object names that textOf looks up, so they must match the names in the form.
INSTANTIATE_TEST_SUITE_P(scatterEditorDialog, scatterEditorTypingTest,
                         ::testing::Values("radiusEdit", "ringIntervalEdit"));

TEST_F(scatterEditorTest, NegativeDistancesCannotBeTyped)
{
    EXPECT_FALSE(radius()->allowNegative());
    EXPECT_FALSE(ringInterval()->allowNegative());
    auto *text = radius()->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    ASSERT_NE(text, nullptr);
    text->selectAll();
    // Typed over the selected entry, sign included. The check below asks only that no negative
    // distance results, not which number is left.
    QTest::keyClicks(text, "-00003.00");
    EXPECT_GE(radius()->meters(), 0);
}

// The factory is a single shared object, but the editors it makes have no parent and belong to the
// caller, hence the unique_ptr. A type without an editor gives null, which a caller has to expect.
TEST(graphConfigWidgetFactory, MakesTheEditorOfEachGraphType)
{
    corvel::graphConfigWidgetFactory_t *factory = corvel::graphConfigWidgetFactory_t::instance();
    EXPECT_EQ(factory, corvel::graphConfigWidgetFactory_t::instance());
    for (corvel::graphType_t type : {corvel::graphTimeData, corvel::graphScatterPlot}) {
        std::unique_ptr<corvel::graphConfigWidget_t> editor(factory->create(type));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->graphType(), type);
        EXPECT_EQ(editor->parent(), nullptr);
    }
    EXPECT_EQ(factory->create(corvel::graphTypeNone), nullptr);
}

TEST(graphConfigDialog, HoldsOneEditorAboveTheButtons)
{
    corvel::graphConfigDialog_t dialog;
    EXPECT_EQ(dialog.windowTitle(), "Configure Graph");
    EXPECT_EQ(dialog.graphConfigWidget(), nullptr);

    // A QPointer turns null when its object is deleted, which is how this test sees whether the
    // dialog kept or deleted an editor.
    QPointer<corvel::graphConfigWidget_t> first = new timeDataGraphConfigWidget_t;
    dialog.setGraphConfigWidget(first);
    EXPECT_EQ(dialog.graphConfigWidget(), first.data());
    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->itemAt(0)->widget(), first.data());
    // The stretch of 1 lets the editor take the extra height when the dialog grows.
    EXPECT_EQ(layout->stretch(0), 1);

    // The same editor again is kept, not deleted.
    dialog.setGraphConfigWidget(first);
    EXPECT_FALSE(first.isNull());

    QPointer<corvel::graphConfigWidget_t> second = new scatterPlotConfigWidget_t;
    dialog.setGraphConfigWidget(second);
    // The replaced editor is gone at once: no events are processed in between, so a deferred
    // deletion would not have happened yet. Pointers to an earlier editor must not be used after
    // this call.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(layout->itemAt(0)->widget(), second.data());
    // The new editor and the buttons. The replaced editor leaves no empty item behind in the
    // layout.
    EXPECT_EQ(layout->count(), 2);
}

} // namespace
