/*
 * Checks two tables that summarise a device's targets, one for positions and one for status
 * values. The fixture links a client to a fake controller; the helpers deliver stamped messages on
 * port 0, the device there takes them in, and update() with a chosen time copies what is recent
 * enough into the table. The tests then read the rows back as text. The clock is the argument of
 * update(), so ages are exact and nothing waits. A new maximum age or distance unit also shows at
 * the next update().
 */
#include "testsupport/qstringprinter.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/latlontext.h"
#include "devicelink/helpers/units.h"
#include "devicelink/messages/datamsgs.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/testsupport/fakecontroller.h"
#include "monitor-gui/displays/messages/targetpositionsummarywidget.h"
#include "monitor-gui/displays/messages/targetstatussummarywidget.h"
#include "monitor-gui/frame/guisettings.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace quelt_common_qt_gui;
using namespace quelt_common_qt;

namespace
{

// The quarter second, like the halves and whole seconds added in the tests, is exact in a double
// of this size, so an age of exactly 60 really is 60.
const double T0 = 1.7e9 + 0.25;

QTreeWidget *treeOf(const QWidget &widget)
{
    return widget.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
}

// Every row as its columns joined with "|", in the tree's order.
QStringList rowsOf(const QWidget &widget)
{
    QStringList rows;
    QTreeWidget *tree = treeOf(widget);
    // A missing tree gives an empty list, the same as an empty table.
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
        QStringList columns;
        for (int c = 0; c < tree->columnCount(); ++c)
            columns.append(tree->topLevelItem(i)->text(c));
        rows.append(columns.join(QLatin1Char('|')));
    }
    return rows;
}

// Column 0 of every row, in the tree's order.
QStringList targetsOf(const QWidget &widget)
{
    QStringList targets;
    QTreeWidget *tree = treeOf(widget);
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
        targets.append(tree->topLevelItem(i)->text(0));
    return targets;
}

// Formats as the tables do while the unit setting is the metre, so expected rows follow the shared
// text helper and not a fixed spelling.
QString metres(double value)
{
    return distanceString(value, distanceUnitMeter, 2);
}

QString degrees(double radians)
{
    return angleString(radians, 2);
}

// A client on the fake controller with a "yorra" device on port 0, whose
// targets the tests report through the data messages, each with its own
// time stamp.
class TargetSummary : public ::testing::Test
{
protected:
    // The settings object is shared by the tests and one of them changes the unit, so each starts
    // from metres. The rest runs in order: client connected, controller initialised, port added
    // and then given its device.
    void SetUp() override
    {
        guiSettings_t::get()->setDistanceUnit(distanceUnitMeter);
        ASSERT_TRUE(fake.connectClient(client));
        ASSERT_TRUE(fake.initialize());
        ASSERT_NE(fake.addSerialPort(0, "COM1"), nullptr);
        device = fake.setDeviceType(0, "yorra");
        ASSERT_NE(device, nullptr);
    }

    // Takes the message by value and stamps the copy. A failed ASSERT leaves just this function,
    // so the test itself runs on with the failure recorded.
    template <typename M> void deliver(M msg, const std::string &id, double t)
    {
        msg.targetId = id;
        msg.setUtcTstamp(t);
        ASSERT_TRUE(fake.deliver(msg, 0));
    }

    void rangeBearing(const std::string &id, double range, double bearing, double t)
    {
        dataRangeBearingMsg_t msg;
        msg.range = range;
        msg.bearing = bearing;
        deliver(msg, id, t);
    }
    void vesselOffsets(const std::string &id, double starboard, double forward, double t)
    {
        dataPosOffsetVesselMsg_t msg;
        msg.starboardOffset = starboard;
        msg.forwardOffset = forward;
        deliver(msg, id, t);
    }
    void cardinalOffsets(const std::string &id, double north, double east, double t)
    {
        dataPosOffsetCardinalMsg_t msg;
        msg.northOffset = north;
        msg.eastOffset = east;
        deliver(msg, id, t);
    }
    void accuracy(const std::string &id, double value, double t)
    {
        dataPosTargetAccuracyMsg_t msg;
        msg.value = value;
        deliver(msg, id, t);
    }
    void depth(const std::string &id, double value, double t)
    {
        dataPosTargetDepthMsg_t msg;
        msg.value = value;
        deliver(msg, id, t);
    }
    void status(const std::string &id, const std::string &statusCode, const std::string &errorCode, double t)
    {
        dataPosTargetStatusMsg_t msg;
        msg.status.statusCode = statusCode;
        msg.status.errorCode = errorCode;
        deliver(msg, id, t);
    }

    // Members go in reverse order, so the client is destroyed before the fake controller it is
    // connected to.
    quelt_test::fakeController_t fake;
    remoteController_t client;
    // Points to the port's first device, and is not updated when a test gives the port another
    // one.
    remoteDevice_t *device = nullptr;
};

TEST(TargetSummaryForms, TablesStartEmptyWithTheirColumns)
{
    targetPositionSummaryWidget_t position;
    targetStatusSummaryWidget_t status;
    EXPECT_EQ(position.objectName(), QStringLiteral("targetPositionSummaryWidget"));
    EXPECT_EQ(status.objectName(), QStringLiteral("targetStatusSummaryWidget"));
    EXPECT_EQ(position.maxAge(), 60.0);
    EXPECT_EQ(status.maxAge(), 60.0);
    EXPECT_EQ(targetPositionSummaryWidget_t::defaultMaxAge, 60.0);
    EXPECT_EQ(targetStatusSummaryWidget_t::defaultMaxAge, 60.0);

    struct case_t {
        QWidget *widget;
        QStringList headers;
    };
    const case_t cases[] = {
        {&position, {"Target", "Parameter", "Value", "Parameter", "Value", "Age"}},
        {&status, {"Target", "Accuracy", "Depth", "Status Code", "Error Code"}},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        QTreeWidget *tree = treeOf(*c.widget);
        ASSERT_NE(tree, nullptr);
        QStringList headers;
        for (int i = 0; i < tree->columnCount(); ++i)
            headers.append(tree->headerItem()->text(i));
        EXPECT_EQ(headers, c.headers);
        EXPECT_TRUE(tree->isSortingEnabled());
        EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_FALSE(tree->rootIsDecorated());
        EXPECT_EQ(tree->topLevelItemCount(), 0);
    }
}

TEST_F(TargetSummary, PositionRowsShowEachPairWithItsAge)
{
    rangeBearing("T1", 123.456, 0.5, T0);
    vesselOffsets("T1", -4.5, 10.25, T0 + 1);
    cardinalOffsets("T1", 7.0, -8.125, T0 + 2);

    targetPositionSummaryWidget_t summary;
    // Each age is the update time less the stamp of that pair: 5 for the range, 4 for the vessel
    // offsets and 3 for the cardinal ones.
    summary.update(T0 + 5, device);
    // Sorting by the first parameter name fixes the order the list below relies on.
    treeOf(summary)->sortItems(1, Qt::AscendingOrder);
    const QStringList expected{
        QStringList{"T1", "North", metres(7.0), "East", metres(-8.125), "3.00"}.join('|'),
        QStringList{"T1", "Range", metres(123.456), "Bearing", degrees(0.5), "5.00"}.join('|'),
        QStringList{"T1", "Starboard", metres(-4.5), "Forward", metres(10.25), "4.00"}.join('|'),
    };
    EXPECT_EQ(rowsOf(summary), expected);

    // Later values replace the row's.
    rangeBearing("T1", 50.0, 1.0, T0 + 6);
    summary.update(T0 + 6.5, device);
    EXPECT_TRUE(rowsOf(summary).contains(
        QStringList{"T1", "Range", metres(50.0), "Bearing", degrees(1.0), "0.50"}.join('|')));
    // A row stands for one target and one pair, so the new range replaces values and adds no row.
    EXPECT_EQ(rowsOf(summary).size(), 3);

    // Another distance unit shows at the next update.
    guiSettings_t::get()->setDistanceUnit(distanceUnitUsSurveyFoot);
    summary.update(T0 + 6.5, device);
    EXPECT_TRUE(rowsOf(summary).contains(QStringList{
        "T1", "Range", distanceString(50.0, distanceUnitUsSurveyFoot, 2), "Bearing", degrees(1.0), "0.50"}
                                             .join('|')));
    guiSettings_t::get()->setDistanceUnit(distanceUnitMeter);
}

TEST_F(TargetSummary, PositionRowStaysUpToTheMaximumAge)
{
    struct case_t {
        const char *what;
        double age;
        bool shown;
    };
    // Here the window includes both ends, from 0 to 60 seconds; a stamp even half a second ahead
    // of the update hides the row.
    const case_t cases[] = {
        {"just measured", 0.0, true},
        {"exactly the maximum age", 60.0, true},
        {"one second older", 61.0, false},
        {"from the future", -0.5, false},
    };
    rangeBearing("T1", 10.0, 0.0, T0);
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.what);
        targetPositionSummaryWidget_t summary;
        summary.update(T0 + c.age, device);
        EXPECT_EQ(treeOf(summary)->topLevelItemCount(), c.shown ? 1 : 0);
    }

    // A shown row goes once it is too old, and a shorter maximum age counts
    // from the next update.
    targetPositionSummaryWidget_t summary;
    summary.update(T0 + 20, device);
    EXPECT_EQ(treeOf(summary)->topLevelItemCount(), 1);
    summary.setMaxAge(10.0);
    EXPECT_EQ(summary.maxAge(), 10.0);
    // Still one row: setMaxAge() stores the limit and leaves the table alone.
    EXPECT_EQ(treeOf(summary)->topLevelItemCount(), 1);
    summary.update(T0 + 20, device);
    EXPECT_EQ(treeOf(summary)->topLevelItemCount(), 0);
}

TEST_F(TargetSummary, StatusValueIsRecentWithinItsWindow)
{
    struct case_t {
        const char *what;
        double age;
        bool shown;
    };
    // Unlike the position table, this one drops a value at exactly 60 seconds and puts up with a
    // stamp half a second ahead, though not a full one.
    const case_t cases[] = {
        {"half a minute old", 30.0, true},         {"just under the maximum age", 59.5, true},
        {"exactly the maximum age", 60.0, false},  {"half a second in the future", -0.5, true},
        {"one second in the future", -1.0, false},
    };
    accuracy("T1", 0.75, T0);
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.what);
        targetStatusSummaryWidget_t summary;
        summary.update(T0 + c.age, device);
        // Accuracy is the one value reported, so once it is out of date nothing keeps the row and
        // the table is empty.
        const QStringList expected{QStringList{"T1", metres(0.75), "--", "--", "--"}.join('|')};
        EXPECT_EQ(rowsOf(summary), c.shown ? expected : QStringList());
    }
}

TEST_F(TargetSummary, StatusShowsWhatIsRecentAndDashesForTheRest)
{
    accuracy("A", 1.5, T0);
    // At the update the depth is 101 seconds old and shows dashes, while the other values of A, 1
    // second old, keep the row.
    depth("A", 30.0, T0 - 100); // stale
    status("A", "OK", "E7", T0);
    // A recent status with two empty codes gives a row of dashes, not no row.
    status("B", "", "", T0);
    depth("C", 12.0, T0);

    targetStatusSummaryWidget_t summary;
    summary.update(T0 + 1, device);
    treeOf(summary)->sortItems(0, Qt::AscendingOrder);
    const QStringList expected{
        QStringList{"A", metres(1.5), NoDataString, "OK", "E7"}.join('|'),
        QStringList{"B", NoDataString, NoDataString, NoDataString, NoDataString}.join('|'),
        QStringList{"C", NoDataString, metres(12.0), NoDataString, NoDataString}.join('|'),
    };
    EXPECT_EQ(rowsOf(summary), expected);
}

TEST_F(TargetSummary, RowsOfAReplacedDeviceGoAtTheNextUpdate)
{
    // Three targets with three pairs each make 9 position rows, but the status table has one row
    // per target.
    for (const char *id : {"T1", "T2", "T3"}) {
        rangeBearing(id, 10.0, 0.1, T0);
        vesselOffsets(id, 1.0, 2.0, T0);
        cardinalOffsets(id, 3.0, 4.0, T0);
        accuracy(id, 0.5, T0);
    }
    targetPositionSummaryWidget_t position;
    targetStatusSummaryWidget_t status;
    position.update(T0 + 1, device);
    status.update(T0 + 1, device);
    ASSERT_EQ(treeOf(position)->topLevelItemCount(), 9);
    ASSERT_EQ(treeOf(status)->topLevelItemCount(), 3);

    // The port replaces its device: the new one has no targets.
    remoteDevice_t *replacement = fake.setDeviceType(0, "kestal");
    ASSERT_NE(replacement, nullptr);
    // The old rows are still recent at T0 + 2, so their going shows that the tables follow the
    // device passed in, not age.
    ASSERT_TRUE(replacement->allPositionTargets().isEmpty());
    position.update(T0 + 2, replacement);
    status.update(T0 + 2, replacement);
    EXPECT_EQ(treeOf(position)->topLevelItemCount(), 0);
    EXPECT_EQ(treeOf(status)->topLevelItemCount(), 0);

    // A null device counts as one without targets.
    rangeBearing("T9", 10.0, 0.1, T0);
    accuracy("T9", 0.5, T0);
    position.update(T0 + 1, replacement);
    status.update(T0 + 1, replacement);
    ASSERT_EQ(treeOf(position)->topLevelItemCount(), 1);
    ASSERT_EQ(treeOf(status)->topLevelItemCount(), 1);
    // Same time as the update before, so age cannot be what empties the tables.
    position.update(T0 + 1, nullptr);
    status.update(T0 + 1, nullptr);
    EXPECT_EQ(treeOf(position)->topLevelItemCount(), 0);
    EXPECT_EQ(treeOf(status)->topLevelItemCount(), 0);
}

TEST_F(TargetSummary, NumericColumnsSortByValueWithMissingValuesLast)
{
    depth("A", 30.0, T0);
    accuracy("B", 0.2, T0); // no depth
    depth("C", 5.0, T0);
    depth("D", 100.0, T0);
    targetStatusSummaryWidget_t status;
    status.update(T0, device);
    // C with 5, A with 30 and D with 100 come by value; B has no depth and goes last.
    treeOf(status)->sortItems(2, Qt::AscendingOrder);
    EXPECT_EQ(targetsOf(status), (QStringList{"C", "A", "D", "B"}));
    treeOf(status)->sortItems(1, Qt::AscendingOrder);
    // Just the first row is checked, since the other three have no accuracy and nothing here fixes
    // their order.
    EXPECT_EQ(targetsOf(status).front(), QStringLiteral("B"));

    // Values compare as numbers, not as their text ("100" before "9").
    rangeBearing("near", 9.0, 3.0, T0);
    // far has the larger range and age but the smaller bearing, so range and bearing sort in
    // opposite ways.
    rangeBearing("far", 100.0, 0.5, T0 - 2);
    targetPositionSummaryWidget_t position;
    position.update(T0, device);
    struct case_t {
        int column;
        QStringList order;
    };
    const case_t cases[] = {
        {0, {"far", "near"}},
        {2, {"near", "far"}},
        {4, {"far", "near"}},
        {5, {"near", "far"}},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.column);
        treeOf(position)->sortItems(c.column, Qt::AscendingOrder);
        EXPECT_EQ(targetsOf(position), c.order);
    }
}

} // namespace
