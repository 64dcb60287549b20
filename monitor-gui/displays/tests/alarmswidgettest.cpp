/*
 * Tests the alarms widget from the outside: a fake controller delivers alarm messages to a real
 * client model, and the tests read back the rows the widget shows. The fixture connects the client
 * and sets up two ports first; each test then creates the widget, reports alarms and clicks
 * buttons by their text. A report carries the complete alarm state as bit masks, so leaving out a
 * bit that was set before clears that alarm. Rows are compared as joined text, and a signal spy
 * records the changes between active and inactive.
 */
#include "testsupport/qstringprinter.h"

#include "devicelink/messages/fbmsgs.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/testsupport/fakecontroller.h"
#include "monitor-gui/displays/messages/alarmswidget.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace quelt_common_qt;
using quelt_common_qt_gui::alarmsWidget_t;
using quelt_test::fakeController_t;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace
{

// Fri Jun 14 10:05:03 2024 UTC, and a few days before it.
const double Friday = 1718359503.0;
const double Tuesday = 1718092800.0; // Tue Jun 11 08:00:00 2024 UTC
const char *const FridayText = "Fri Jun 14 10:05:03 2024 UTC";
const char *const TuesdayText = "Tue Jun 11 08:00:00 2024 UTC";

// The yorra test type describes two device alarms; the second one cannot be
// acknowledged.
const quint32 AntennaOpen = 0x1;
const quint32 Temperature = 0x2;
// General alarms of every device.
const quint32 NoCommunications = 0x1;
// Has the same value as Temperature, just as NoCommunications equals AntennaOpen. The bits are
// kept apart by the message field they travel in, so the order of the mask arguments to
// reportAlarms() matters.
const quint32 InvalidNavigation = 0x2;

// System alarms belong to no port; their rows show "None" in the port column.
const quint32 NoPorts = 0x1;
const quint32 NoTimeDevice = 0x2;
const quint32 TimeDeviceNotSyncing = 0x4;

// A row as "time | port | ...", in the tree's order.
std::vector<std::string> rowsOf(const QTreeWidget *tree)
{
    // The column count comes from the tree, so the current tree gives three parts per row and the
    // history tree four, matching the two row() overloads.
    std::vector<std::string> rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tree->topLevelItem(i);
        QStringList columns;
        for (int c = 0; c < tree->columnCount(); ++c)
            columns.append(item->text(c));
        rows.push_back(columns.join(QStringLiteral(" | ")).toStdString());
    }
    return rows;
}

std::string row(const char *time, const char *port, const char *description)
{
    return std::string(time) + " | " + port + " | " + description;
}

// Passes the state to the shorter overload in place of the description and appends the real
// description, giving for example "Fri Jun 14 10:05:03 2024 UTC | COM1 | Raised | Antenna open".
std::string row(const char *time, const char *port, const char *state, const char *description)
{
    return row(time, port, state) + " | " + description;
}

// A controller on loopback with a yorra receiver on "COM1" (port 0) and one
// on "COM2" (port 3).
class AlarmsWidget : public ::testing::Test
{
protected:
    // The client is connected and the controller initialized before ports are added, and a port
    // exists before it gets its device type. If an assertion fails here, googletest does not run
    // the test body.
    void SetUp() override
    {
        ASSERT_TRUE(fake.connectClient(client));
        ASSERT_TRUE(fake.initialize());
        ASSERT_NE(fake.addSerialPort(0, "COM1"), nullptr);
        ASSERT_NE(fake.setDeviceType(0, "yorra"), nullptr);
        ASSERT_NE(fake.addSerialPort(3, "COM2"), nullptr);
        ASSERT_NE(fake.setDeviceType(3, "yorra"), nullptr);
    }

    // Not part of SetUp(), so a test can report alarms before the widget exists. A second call
    // replaces both the widget and the spy, so the recorded signals start empty again.
    void makeWidget()
    {
        widget = std::make_unique<alarmsWidget_t>(&client);
        stateChanges = std::make_unique<QSignalSpy>(widget.get(), &alarmsWidget_t::alarmStateChanged);
    }

    // Both masks replace the port's previous state: reporting 0 and 0 clears all of its alarms.
    // The result has to be checked by the caller, since a message that was not delivered would
    // make a "nothing changed" expectation pass for the wrong reason.
    bool reportAlarms(int portId, double time, quint32 general, quint32 device)
    {
        fbAlarmsMsg_t msg;
        msg.timestamp = time;
        msg.generalAlarms = general;
        msg.deviceAlarms = device;
        return fake.deliver(msg, unsigned(portId));
    }

    bool reportSystemAlarms(double time, quint32 alarms)
    {
        fbSystemAlarmsMsg_t msg;
        msg.timestamp = time;
        msg.alarms = alarms;
        return fake.deliver(msg);
    }

    QTreeWidget *currentTree() const
    {
        return widget->findChild<QTreeWidget *>(QStringLiteral("currentTreeWidget"));
    }
    QTreeWidget *historyTree() const
    {
        return widget->findChild<QTreeWidget *>(QStringLiteral("historyTreeWidget"));
    }
    std::vector<std::string> current() const { return rowsOf(currentTree()); }
    std::vector<std::string> history() const { return rowsOf(historyTree()); }

    // Searches both pages of the stack, shown or not, so a test can press "Clear" without first
    // switching to the history. This relies on the four button texts being different, as the first
    // match is returned.
    QPushButton *button(const char *text) const
    {
        for (QPushButton *b : widget->findChildren<QPushButton *>())
            if (b->text() == QLatin1String(text))
                return b;
        return nullptr;
    }

    // A failed assertion leaves just this function, which avoids using the null pointer; the
    // calling test goes on but is marked as failed.
    void click(const char *text)
    {
        QPushButton *b = button(text);
        ASSERT_NE(b, nullptr) << text;
        b->click();
    }

    // One entry per emission, in order, so a repeated signal with an unchanged state would show up
    // as an extra element.
    std::vector<bool> stateSignals() const
    {
        std::vector<bool> states;
        for (const QList<QVariant> &args : *stateChanges)
            states.push_back(args.at(0).toBool());
        return states;
    }

    // Members are destroyed in reverse order: the spy and the widget go before the client the
    // widget was given, and the client before the fake controller.
    fakeController_t fake;
    remoteController_t client;
    std::unique_ptr<alarmsWidget_t> widget;
    std::unique_ptr<QSignalSpy> stateChanges;
};

TEST_F(AlarmsWidget, BuildsTheFormWithTheCurrentPageFirst)
{
    makeWidget();
    EXPECT_EQ(widget->objectName(), QStringLiteral("alarmsWidget"));
    EXPECT_EQ(widget->size(), QSize(642, 460));
    auto *stack = widget->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->count(), 2);
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("currentPage"));

    const struct {
        QTreeWidget *tree;
        QStringList headers;
    } trees[] = {
        {currentTree(), {"Time", "Port", "Description"}},
        {historyTree(), {"Time", "Port", "State", "Description"}},
    };
    for (const auto &t : trees) {
        ASSERT_NE(t.tree, nullptr);
        SCOPED_TRACE(t.tree->objectName().toStdString());
        QStringList headers;
        for (int c = 0; c < t.tree->columnCount(); ++c)
            headers.append(t.tree->headerItem()->text(c));
        EXPECT_EQ(headers, t.headers);
        EXPECT_TRUE(t.tree->isSortingEnabled());
        EXPECT_FALSE(t.tree->rootIsDecorated());
        EXPECT_TRUE(t.tree->alternatingRowColors());
        EXPECT_TRUE(t.tree->allColumnsShowFocus());
        EXPECT_EQ(t.tree->header()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    }
    EXPECT_EQ(widget->findChild<QGroupBox *>(QStringLiteral("alarmHistoryGroup"))->title(),
              QStringLiteral("System Alarms (History)"));

    const struct {
        const char *box;
        QStringList buttons;
    } boxes[] = {
        {"currentButtonBox", {"Acknowledge", "History"}},
        {"historyButtonBox", {"Clear", "Current"}},
    };
    // The texts are compared as a list, so the order of the buttons counts as well. ActionRole
    // means that a click neither accepts nor rejects the button box.
    for (const auto &b : boxes) {
        auto *box = widget->findChild<QDialogButtonBox *>(QLatin1String(b.box));
        ASSERT_NE(box, nullptr) << b.box;
        QStringList texts;
        for (QAbstractButton *button : box->buttons()) {
            texts.append(button->text());
            EXPECT_EQ(box->buttonRole(button), QDialogButtonBox::ActionRole);
        }
        EXPECT_EQ(texts, b.buttons);
    }

    click("History");
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("historyPage"));
    click("Current");
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("currentPage"));
}

TEST_F(AlarmsWidget, TimeTextIsUtcInEnglishWhateverTheLocale)
{
    const QLocale before;
    // German day and month names differ from the expected ones, so a text built with the default
    // locale would fail the comparisons below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        double time;
        const char *text;
    } cases[] = {
        {Friday, FridayText},
        {Friday + 0.999, FridayText}, // cut, not rounded
        {0.0, "Thu Jan 1 00:00:00 1970 UTC"},
        {Tuesday, TuesdayText},
    };
    for (const auto &c : cases)
        EXPECT_EQ(alarmsWidget_t::alarmTimeText(c.time), QLatin1String(c.text)) << c.time;
    // A damaged time still gives a date.
    EXPECT_FALSE(alarmsWidget_t::alarmTimeText(std::numeric_limits<double>::quiet_NaN()).isEmpty());
    // Far beyond the range of a 64-bit integer. The exact text is left open; it just must not be
    // empty.
    EXPECT_FALSE(alarmsWidget_t::alarmTimeText(1e300).isEmpty());
    // The default locale is shared by the whole process and would otherwise carry over into later
    // tests. The checks above are EXPECTs, which do not return early, so this line is reached even
    // when one fails.
    QLocale::setDefault(before);
}

TEST_F(AlarmsWidget, NoPortsAlarmSurvivesAcknowledgeTheOthersStayAwayUntilRaisedAgain)
{
    makeWidget();
    ASSERT_TRUE(reportSystemAlarms(Friday, NoPorts | NoTimeDevice | TimeDeviceNotSyncing));
    EXPECT_THAT(current(),
                UnorderedElementsAre(row(FridayText, "None", "No ports detected!"),
                                     row(FridayText, "None", "No time reference device selected"),
                                     row(FridayText, "None", "Time reference device not syncing")));

    click("Acknowledge");
    EXPECT_THAT(current(), ElementsAre(row(FridayText, "None", "No ports detected!")));
    // Still raised: the acknowledged ones stay away.
    ASSERT_TRUE(reportSystemAlarms(Friday + 1, NoPorts | NoTimeDevice | TimeDeviceNotSyncing));
    EXPECT_THAT(current(), ElementsAre(row(FridayText, "None", "No ports detected!")));

    // Cleared, then raised again: shown again.
    ASSERT_TRUE(reportSystemAlarms(Friday + 2, NoPorts));
    // The acknowledged alarms were not on show, so their clearing changes no row here. It does end
    // their acknowledgement, which is what lets the next report show one of them again.
    EXPECT_EQ(current().size(), 1u);
    // The new row carries the time of this report, three seconds after Friday, while the row for
    // the missing ports keeps the time at which it was first raised.
    ASSERT_TRUE(reportSystemAlarms(Friday + 3, NoPorts | NoTimeDevice));
    EXPECT_THAT(current(), UnorderedElementsAre(row(FridayText, "None", "No ports detected!"),
                                                row("Fri Jun 14 10:05:06 2024 UTC", "None",
                                                    "No time reference device selected")));
    // Acknowledging logged nothing and the acknowledged alarms left no
    // "Cleared" entry.
    EXPECT_THAT(history(),
                UnorderedElementsAre(row(FridayText, "None", "Raised", "No ports detected!"),
                                     row(FridayText, "None", "Raised", "No time reference device selected"),
                                     row(FridayText, "None", "Raised", "Time reference device not syncing"),
                                     row("Fri Jun 14 10:05:06 2024 UTC", "None", "Raised",
                                         "No time reference device selected")));
    EXPECT_TRUE(widget->alarmsActive());
}

TEST_F(AlarmsWidget, AnAcknowledgedDeviceAlarmThatClearsLeavesOnlyItsRaisedEntry)
{
    makeWidget();
    ASSERT_TRUE(reportAlarms(0, Friday, 0, AntennaOpen));
    EXPECT_THAT(current(), ElementsAre(row(FridayText, "COM1", "Antenna open")));
    click("Acknowledge");
    EXPECT_THAT(current(), IsEmpty());
    // The alarm was acknowledged before this report clears it, so no "Cleared" entry follows.
    // RaisedAndClearedAlarmsAreLogged covers the case without an acknowledgement, where one does.
    ASSERT_TRUE(reportAlarms(0, Friday + 1, 0, 0));
    EXPECT_THAT(history(), ElementsAre(row(FridayText, "COM1", "Raised", "Antenna open")));

    // The acknowledgement ended with the alarm: a new raise shows.
    ASSERT_TRUE(reportAlarms(0, Friday + 2, 0, AntennaOpen));
    EXPECT_THAT(current(), ElementsAre(row("Fri Jun 14 10:05:05 2024 UTC", "COM1", "Antenna open")));
}

TEST_F(AlarmsWidget, RaisedAndClearedAlarmsAreLogged)
{
    makeWidget();
    // The two reports carry different times, which shows that each history entry takes the time of
    // its own message: Tuesday for the raise, Friday for the clearing.
    ASSERT_TRUE(reportAlarms(3, Tuesday, InvalidNavigation, 0));
    ASSERT_TRUE(reportAlarms(3, Friday, 0, 0));
    EXPECT_THAT(current(), IsEmpty());
    EXPECT_THAT(history(), UnorderedElementsAre(row(TuesdayText, "COM2", "Raised", "Invalid Navigation"),
                                                row(FridayText, "COM2", "Cleared", "Invalid Navigation")));
    click("Clear");
    EXPECT_THAT(history(), IsEmpty());
}

TEST_F(AlarmsWidget, AlarmThatCannotBeAcknowledgedStaysCurrent)
{
    makeWidget();
    ASSERT_TRUE(reportAlarms(0, Friday, NoCommunications, AntennaOpen | Temperature));
    // One general and two device alarms. Acknowledging removes two of them; Temperature stays and
    // keeps the widget active.
    EXPECT_EQ(current().size(), 3u);
    click("Acknowledge");
    EXPECT_THAT(current(), ElementsAre(row(FridayText, "COM1", "Temperature")));
    EXPECT_TRUE(widget->alarmsActive());
}

TEST_F(AlarmsWidget, GeneralAndDeviceAlarmOfTheSameBitAreTwoItems)
{
    makeWidget();
    // Both masks have the value 0x1. A widget that told alarms apart by port and bit alone would
    // show one row here instead of two.
    ASSERT_TRUE(reportAlarms(0, Friday, NoCommunications, AntennaOpen));
    EXPECT_THAT(current(), UnorderedElementsAre(row(FridayText, "COM1", "No communications"),
                                                row(FridayText, "COM1", "Antenna open")));
    // Clearing the one leaves the other.
    ASSERT_TRUE(reportAlarms(0, Friday + 1, 0, AntennaOpen));
    EXPECT_THAT(current(), ElementsAre(row(FridayText, "COM1", "Antenna open")));
}

// The first alarm makes the widget active; the last current item going, in
// each of the three ways, makes it inactive.
TEST_F(AlarmsWidget, StateSignalFollowsTheFirstAndTheLastCurrentAlarm)
{
    // The actions are wrapped in functions returning void because the ASSERT macros return without
    // a value on failure.
    const struct {
        const char *name;
        std::function<void()> removeLast;
    } cases[] = {
        {"cleared", [this] { ASSERT_TRUE(reportAlarms(0, Friday + 1, 0, 0)); }},
        {"acknowledged", [this] { click("Acknowledge"); }},
        {"port deleted", [this] { ASSERT_TRUE(fake.deletePort(0)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new widget and an empty spy, while the client and its ports live on
        // from the case before.
        makeWidget();
        ASSERT_TRUE(reportAlarms(0, Friday, 0, 0));
        EXPECT_FALSE(widget->alarmsActive());
        EXPECT_THAT(stateSignals(), IsEmpty());
        ASSERT_TRUE(reportAlarms(0, Friday, NoCommunications, 0));
        // A second alarm joins the first. The widget is already active, so the expected list still
        // holds a single true.
        ASSERT_TRUE(reportAlarms(0, Friday, NoCommunications | InvalidNavigation, 0));
        EXPECT_TRUE(widget->alarmsActive());
        EXPECT_THAT(stateSignals(), ElementsAre(true));
        c.removeLast();
        EXPECT_FALSE(widget->alarmsActive());
        EXPECT_THAT(stateSignals(), ElementsAre(true, false));
        EXPECT_THAT(current(), IsEmpty());
        // Put the port back for the next case.
        if (!client.port(0)) {
            ASSERT_NE(fake.addSerialPort(0, "COM1"), nullptr);
            ASSERT_NE(fake.setDeviceType(0, "yorra"), nullptr);
        }
        // Clears the alarms in the client model too. After the acknowledged case they are still
        // raised there and would otherwise carry over into the next round.
        ASSERT_TRUE(reportAlarms(0, Friday, 0, 0));
    }
}

TEST_F(AlarmsWidget, PortDeletionWipesThatPortsItemsOnly)
{
    makeWidget();
    ASSERT_TRUE(reportAlarms(0, Friday, NoCommunications, 0));
    ASSERT_TRUE(reportAlarms(3, Friday, 0, AntennaOpen));
    ASSERT_TRUE(reportSystemAlarms(Friday, NoPorts));
    ASSERT_TRUE(fake.deletePort(0));
    EXPECT_THAT(current(), UnorderedElementsAre(row(FridayText, "COM2", "Antenna open"),
                                                row(FridayText, "None", "No ports detected!")));
    // The raised entry of COM1 went with its port, leaving the entries of COM2 and of the system
    // alarm.
    EXPECT_EQ(history().size(), 2u);
}

TEST_F(AlarmsWidget, NewDeviceOnAPortWipesThatPortsItemsAndAcknowledgements)
{
    makeWidget();
    ASSERT_TRUE(reportAlarms(0, Friday, NoCommunications, AntennaOpen));
    ASSERT_TRUE(reportAlarms(3, Friday, InvalidNavigation, 0));
    click("Acknowledge");
    // The two acknowledged alarms on COM1 stay away, but Invalid Navigation is new on this port.
    // It adds the fourth history entry, after two from COM1 and one from COM2.
    ASSERT_TRUE(reportAlarms(0, Friday, NoCommunications | InvalidNavigation, AntennaOpen));
    EXPECT_EQ(history().size(), 4u);

    // Setting the type again counts as a new device even though the name is the same. The alarm on
    // COM2 is missing from the current list because it was acknowledged, not because of this
    // change; its history entry remains.
    ASSERT_NE(fake.setDeviceType(0, "yorra"), nullptr);
    EXPECT_THAT(current(), IsEmpty());
    EXPECT_THAT(history(), ElementsAre(row(FridayText, "COM2", "Raised", "Invalid Navigation")));
    // The new device starts without acknowledgements.
    ASSERT_TRUE(reportAlarms(0, Friday, NoCommunications, 0));
    EXPECT_THAT(current(), ElementsAre(row(FridayText, "COM1", "No communications")));
}

TEST_F(AlarmsWidget, PortsAndDevicesMadeLaterAreFollowed)
{
    makeWidget();
    // Port 7 is unknown when the widget is built, so the row below depends on the widget noticing
    // both the new port and the device set on it.
    ASSERT_NE(fake.addSerialPort(7, "COM8"), nullptr);
    ASSERT_NE(fake.setDeviceType(7, "kestal"), nullptr);
    ASSERT_TRUE(reportAlarms(7, Friday, InvalidNavigation, 0));
    EXPECT_THAT(current(), ElementsAre(row(FridayText, "COM8", "Invalid Navigation")));
}

TEST_F(AlarmsWidget, AnUpdateFromASenderThatIsNotADeviceChangesNothing)
{
    // Raised before the widget exists: it shows at the device's next report.
    ASSERT_TRUE(reportAlarms(0, Friday, NoCommunications, AntennaOpen));
    ASSERT_TRUE(reportSystemAlarms(Friday, 0));
    makeWidget();
    EXPECT_THAT(current(), IsEmpty());

    QObject notADevice;
    // The string-based connection finds the slot by name at run time, which allows a plain QObject
    // as its sender. The slot takes no argument, so the signal's string is dropped.
    ASSERT_TRUE(QObject::connect(&notADevice, SIGNAL(objectNameChanged(QString)), widget.get(),
                                 SLOT(updateDeviceAlarms())));
    notADevice.setObjectName(QStringLiteral("stranger"));
    // Called this way the slot has no sender at all, in contrast to the call above, where the
    // sender exists but is not a device.
    ASSERT_TRUE(QMetaObject::invokeMethod(widget.get(), "updateDeviceAlarms"));
    EXPECT_THAT(current(), IsEmpty());
    EXPECT_THAT(stateSignals(), IsEmpty());

    // The same masks as before the widget was built. Now that the report comes from the device
    // itself, both alarms appear.
    ASSERT_TRUE(reportAlarms(0, Friday, NoCommunications, AntennaOpen));
    EXPECT_EQ(current().size(), 2u);
}

TEST(AlarmsWidgetWithoutController, ShowsNothingAndStaysQuiet)
{
    // No controller is passed, so the fixture is not needed. Each button is clicked, including
    // those on the hidden page, and none may need a controller or change the state.
    alarmsWidget_t widget(nullptr);
    QSignalSpy states(&widget, &alarmsWidget_t::alarmStateChanged);
    for (QPushButton *button : widget.findChildren<QPushButton *>())
        button->click();
    EXPECT_FALSE(widget.alarmsActive());
    EXPECT_EQ(states.count(), 0);
    EXPECT_EQ(widget.findChild<QTreeWidget *>(QStringLiteral("currentTreeWidget"))->topLevelItemCount(), 0);
}

TEST_F(AlarmsWidget, SortingByTimeOrdersByTheStoredTime)
{
    makeWidget();
    // "Fri" sorts before "Tue" as text, but Tuesday came first.
    ASSERT_TRUE(reportAlarms(0, Tuesday, NoCommunications, 0));
    // The first alarm is still raised and keeps its Tuesday time; only Invalid Navigation gets the
    // Friday time. With the alarm on COM2 that makes three rows in each tree, as nothing is
    // cleared.
    ASSERT_TRUE(reportAlarms(0, Friday, NoCommunications | InvalidNavigation, 0));
    ASSERT_TRUE(reportAlarms(3, Tuesday + 60, 0, AntennaOpen));

    for (QTreeWidget *tree : {currentTree(), historyTree()}) {
        SCOPED_TRACE(tree->objectName().toStdString());
        tree->sortByColumn(0, Qt::AscendingOrder);
        std::vector<std::string> times;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            times.push_back(tree->topLevelItem(i)->text(0).toStdString());
        // Sorting by text would put Friday first. The expected order is that of the stored times,
        // with Tuesday + 60 shown as 08:01:00 in the middle.
        EXPECT_THAT(times, ElementsAre(TuesdayText, "Tue Jun 11 08:01:00 2024 UTC", FridayText));
        tree->sortByColumn(0, Qt::DescendingOrder);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QLatin1String(FridayText));
        // Other columns sort by their text.
        tree->sortByColumn(1, Qt::DescendingOrder);
        EXPECT_EQ(tree->topLevelItem(0)->text(1), QStringLiteral("COM2"));
    }
}

} // namespace
