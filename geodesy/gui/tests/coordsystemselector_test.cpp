// The selector over the small definition files of this test tree:
//   t_world (World; groups t_grid, t_single), t_europe (Europe; t_grid),
//   t_asia (Asia; lon/lat only), t_twoRegions (Africa and Asia; t_single),
//   t_moving (Other; time-dependent; t_grid);
//   t_grid holds t_grid_a, t_grid_b, t_grid_c; t_single holds t_single_a.

#include "geodesy/config/regions.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/core/geodesystore.h"
#include "geodesy/gui/coordsystemselector.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zorvgeodesy
{
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of the identifier. std::fixed keeps the seconds readable: 1582934400 would otherwise print as
// 1.58293e+09.
void PrintTo(const coordSystemIdentifier_t &id, std::ostream *out)
{
    *out << "(" << id.datumId() << ", " << id.zoneId() << ", " << std::fixed << id.date() << ")";
}
} // namespace zorvgeodesy

using namespace zorvgeodesy;
using namespace zorvgeodesy::gui;
using selector_t = coordSystemSelector_t;
using ids_t = std::vector<std::string>;

namespace
{

// Rows of the region list.
constexpr int Europe = 2;
constexpr int World = 5;
constexpr int Other = 6;
constexpr int All = 7;

// Finds a list by its object name. The check is an EXPECT because the ASSERT macros return without
// a value and so cannot be used in a function that returns one.
QComboBox *list(const QWidget &selector, const char *name)
{
    auto *found = selector.findChild<QComboBox *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QDateEdit *dateField(const QWidget &selector)
{
    return selector.findChild<QDateEdit *>(QStringLiteral("dateSelector"));
}

// Tells whether a row is hidden and checks that its label and field agree. It asks isHidden() and
// not isVisible(), because the tests never show the selector: isVisible() would be false for the
// children of an unshown widget, whatever the selector did with the row.
bool rowHidden(const QWidget &selector, const char *label, const char *field)
{
    const bool labelHidden = selector.findChild<QWidget *>(QString::fromLatin1(label))->isHidden();
    EXPECT_EQ(labelHidden, selector.findChild<QWidget *>(QString::fromLatin1(field))->isHidden()) << label;
    return labelHidden;
}

ids_t ids(const QComboBox *combo)
{
    ids_t result;
    for (int i = 0; i < combo->count(); ++i)
        result.push_back(combo->itemData(i).toString().toStdString());
    return result;
}

// The id of the current item. With no current item the data is an invalid QVariant, which comes
// out as an empty string.
std::string current(const QComboBox *combo)
{
    return combo->currentData().toString().toStdString();
}

// Picks an item by its id, so that the tests don't depend on row numbers, and lets the list's own
// change signal drive the selector. A failed ASSERT leaves this function only, not the calling
// test. Choosing the item that is already current sends no change signal.
void choose(QComboBox *combo, const std::string &id)
{
    const int index = combo->findData(QString::fromStdString(id));
    ASSERT_NE(index, -1) << id;
    combo->setCurrentIndex(index);
}

// The identifier carried by the latest signal. A test that uses it compares the final state and
// not the number of signals, as one choice may change several lists in turn.
coordSystemIdentifier_t lastEmitted(const QSignalSpy &spy)
{
    // last() must not be called on an empty list, so the failure is recorded here and an empty
    // identifier returned.
    if (spy.isEmpty()) {
        ADD_FAILURE() << "nothing emitted";
        return coordSystemIdentifier_t();
    }
    return spy.last().at(0).value<coordSystemIdentifier_t>();
}

// Seconds since the epoch at 00:00 UTC of the day, the form in which identifiers carry their date:
// 2020-02-29 is day 18321, and 18321 * 86400 = 1582934400.
double utcMidnight(int year, int month, int day)
{
    return static_cast<double>(QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
}

// The state without a choice: no current item in four lists, the date row hidden and no valid
// identifier. The type list is left out, because its row depends on the caller: PROJECTED after
// showType(PROJECTED), for one.
void expectNothingSelected(const selector_t &selector)
{
    for (const char *name : {"regionSelector", "datumSelector", "groupSelector", "zoneSelector"})
        EXPECT_EQ(list(selector, name)->currentIndex(), -1) << name;
    EXPECT_TRUE(rowHidden(selector, "dateLabel", "dateSelector"));
    EXPECT_FALSE(selector.coordSystemId().isValid());
}

TEST(CoordSystemSelector, StartsAndResetsWithNothingSelectedAndTodaysUtcDate)
{
    // The date is taken before and after construction, since midnight UTC may pass in between;
    // either day is then accepted.
    const QDate before = QDateTime::currentDateTimeUtc().date();
    selector_t selector;
    const QDate after = QDateTime::currentDateTimeUtc().date();
    expectNothingSelected(selector);
    EXPECT_EQ(list(selector, "typeSelector")->currentIndex(), 0);
    EXPECT_FALSE(rowHidden(selector, "typeLabel", "typeSelector"));
    EXPECT_FALSE(rowHidden(selector, "regionLabel", "regionSelector"));
    const QDate shown = dateField(selector)->date();
    EXPECT_TRUE(shown == before || shown == after) << qPrintable(shown.toString(Qt::ISODate));
    // The region list is full from the start, though none of its rows is current.
    EXPECT_EQ(list(selector, "regionSelector")->count(), NUM_REGIONS);
    EXPECT_EQ(list(selector, "regionSelector")->itemText(All), "All");

    // Gives the reset something to undo: a region, the date row that comes with the time-dependent
    // datum, and a date that cannot be today's.
    list(selector, "regionSelector")->setCurrentIndex(Other);
    dateField(selector)->setDate(QDate(2001, 1, 1));
    selector.resetUi();
    expectNothingSelected(selector);
    EXPECT_NE(dateField(selector)->date(), QDate(2001, 1, 1));
}

// One choice of a region has to run down the whole chain: the region fills the datums, the datum
// the groups, the group the zones. Lists left with one item select it themselves, so the
// identifier is complete without a further choice.
TEST(CoordSystemSelector, ChoosingARegionFillsTheListsAndEmits)
{
    selector_t selector;
    QSignalSpy spy(&selector, &selector_t::selectionChanged);
    list(selector, "regionSelector")->setCurrentIndex(World);

    EXPECT_EQ(ids(list(selector, "datumSelector")), ids_t({"t_world"}));
    EXPECT_EQ(list(selector, "datumSelector")->currentText(), "Test World");
    // t_world also has t_grid and t_single, but the type list starts on the geodetic kind, which
    // offers lon/lat alone.
    EXPECT_EQ(ids(list(selector, "groupSelector")), ids_t({"lonlat"}));
    EXPECT_EQ(ids(list(selector, "zoneSelector")), ids_t({"lonlat"}));
    EXPECT_EQ(list(selector, "zoneSelector")->currentText(), "Latitude / Longitude");
    // A list of one item is selected but cannot be changed.
    for (const char *name : {"datumSelector", "groupSelector", "zoneSelector"}) {
        EXPECT_EQ(list(selector, name)->currentIndex(), 0) << name;
        EXPECT_FALSE(list(selector, name)->isEnabled()) << name;
    }
    // A date of -1.0 marks a datum that does not depend on time.
    const coordSystemIdentifier_t expected("t_world", "lonlat", -1.0);
    EXPECT_EQ(lastEmitted(spy), expected);
    EXPECT_EQ(selector.coordSystemId(), expected);

    // "All" joins the regions. t_twoRegions belongs to two of them and is still expected once.
    list(selector, "regionSelector")->setCurrentIndex(All);
    EXPECT_EQ(ids(list(selector, "datumSelector")),
              ids_t({"t_asia", "t_europe", "t_moving", "t_twoRegions", "t_world"}));
    // The datum chosen before is still listed and stays.
    EXPECT_EQ(current(list(selector, "datumSelector")), "t_world");
    EXPECT_TRUE(list(selector, "datumSelector")->isEnabled());
}

// Runs one datum and kind per case through a fresh selector and checks what the groups, the zones
// and the emitted identifier become. The first group and its first zone are expected to be chosen
// without help, so t_world as PROJECTED ends at t_grid and t_grid_a.
TEST(CoordSystemSelector, TheKindDecidesTheGroups)
{
    struct case_t {
        int type;
        const char *datum;
        ids_t groups;
        ids_t zones; // of the first group
    };
    const case_t cases[] = {
        {selector_t::GEODETIC, "t_world", {"lonlat"}, {"lonlat"}},
        {selector_t::GEODETIC, "t_europe", {"lonlat"}, {"lonlat"}},
        {selector_t::PROJECTED, "t_world", {"t_grid", "t_single"}, {"t_grid_a", "t_grid_b", "t_grid_c"}},
        // Only the zones declared for the datum.
        {selector_t::PROJECTED, "t_europe", {"t_grid"}, {"t_grid_a", "t_grid_b"}},
        {selector_t::PROJECTED, "t_twoRegions", {"t_single"}, {"t_single_a"}},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.datum);
        selector_t selector;
        list(selector, "regionSelector")->setCurrentIndex(All);
        // The kind is set before the datum, so that the choice of the datum has to honour a kind
        // that is already there.
        list(selector, "typeSelector")->setCurrentIndex(c.type);
        // Attached after the region and the kind are set: what it records comes from the datum
        // alone.
        QSignalSpy spy(&selector, &selector_t::selectionChanged);
        choose(list(selector, "datumSelector"), c.datum);
        EXPECT_EQ(ids(list(selector, "groupSelector")), c.groups);
        EXPECT_EQ(list(selector, "groupSelector")->currentIndex(), 0);
        EXPECT_EQ(ids(list(selector, "zoneSelector")), c.zones);
        // With one zone there is nothing to choose, so the list is locked; t_europe in t_grid has
        // two and stays open.
        EXPECT_EQ(list(selector, "zoneSelector")->isEnabled(), c.zones.size() > 1);
        EXPECT_EQ(lastEmitted(spy), coordSystemIdentifier_t(c.datum, c.zones.front(), -1.0));
    }
}

// Changing the group has to replace the zones and not keep the old choice.
TEST(CoordSystemSelector, AGroupOfOneZoneIsSelectedButFixed)
{
    selector_t selector;
    list(selector, "regionSelector")->setCurrentIndex(World);
    list(selector, "typeSelector")->setCurrentIndex(selector_t::PROJECTED);
    // Starts from the third zone, an id that t_single does not hold. A selection carried over by
    // id or by row would show below.
    choose(list(selector, "zoneSelector"), "t_grid_c");
    QSignalSpy spy(&selector, &selector_t::selectionChanged);
    choose(list(selector, "groupSelector"), "t_single");
    EXPECT_EQ(ids(list(selector, "zoneSelector")), ids_t({"t_single_a"}));
    EXPECT_EQ(list(selector, "zoneSelector")->currentIndex(), 0);
    EXPECT_FALSE(list(selector, "zoneSelector")->isEnabled());
    EXPECT_EQ(lastEmitted(spy), coordSystemIdentifier_t("t_world", "t_single_a", -1.0));
}

// Moves from a complete projected system to a datum that has none. The old zone must go with the
// old datum, or the selector would report a pair that the definitions don't contain.
TEST(CoordSystemSelector, ADatumWithoutProjectedGroupsGivesNoIdentifier)
{
    selector_t selector;
    list(selector, "regionSelector")->setCurrentIndex(All);
    list(selector, "typeSelector")->setCurrentIndex(selector_t::PROJECTED);
    choose(list(selector, "datumSelector"), "t_world");
    choose(list(selector, "zoneSelector"), "t_grid_b");

    // t_asia has lon/lat only: the grid zone of t_world must not be offered
    // as a system of t_asia.
    QSignalSpy spy(&selector, &selector_t::selectionChanged);
    choose(list(selector, "datumSelector"), "t_asia");
    EXPECT_EQ(list(selector, "groupSelector")->count(), 0);
    EXPECT_EQ(list(selector, "zoneSelector")->currentIndex(), -1);
    EXPECT_FALSE(list(selector, "zoneSelector")->isEnabled());
    // The message after << is evaluated only when the check fails, so lastEmitted does not report
    // its own failure for the empty spy that is expected here.
    EXPECT_TRUE(spy.isEmpty()) << lastEmitted(spy).zoneId();
    EXPECT_FALSE(selector.coordSystemId().isValid());
}

// For a time-dependent datum the identifier's date comes from the date field, read as a day in
// UTC. For other datums it is -1.0, whatever the field still holds.
TEST(CoordSystemSelector, ATimeDependentDatumCarriesMidnightUtcOfTheChosenDate)
{
    selector_t selector;
    list(selector, "regionSelector")->setCurrentIndex(Other);
    // The region has one datum, which is chosen by itself. Everything below relies on it, hence
    // the ASSERT.
    ASSERT_EQ(current(list(selector, "datumSelector")), "t_moving");
    EXPECT_FALSE(rowHidden(selector, "dateLabel", "dateSelector"));
    EXPECT_EQ(dateField(selector)->displayFormat(), "MM/dd/yyyy");

    QSignalSpy spy(&selector, &selector_t::selectionChanged);
    dateField(selector)->setDate(QDate(2020, 2, 29));
    // The tests run far from UTC: a local midnight would be hours off.
    EXPECT_EQ(lastEmitted(spy), coordSystemIdentifier_t("t_moving", "lonlat", 1582934400.0));
    // The line above compares with the number written out; this one compares coordSystemId() with
    // the helper's result, so a mistake in either would show.
    EXPECT_EQ(selector.coordSystemId().date(), utcMidnight(2020, 2, 29));

    // Any other datum gives no date.
    list(selector, "regionSelector")->setCurrentIndex(World);
    EXPECT_TRUE(rowHidden(selector, "dateLabel", "dateSelector"));
    EXPECT_EQ(lastEmitted(spy), coordSystemIdentifier_t("t_world", "lonlat", -1.0));
}

// One selector passes through a fixed kind, simple mode and back, so each step also checks what
// the step before leaves behind.
TEST(CoordSystemSelector, FixedKindAndSimpleModeHideTheirRows)
{
    selector_t selector;
    selector.showType(selector_t::PROJECTED);
    EXPECT_TRUE(rowHidden(selector, "typeLabel", "typeSelector"));
    EXPECT_FALSE(rowHidden(selector, "regionLabel", "regionSelector"));
    // The kind's row is hidden but its list still holds the kind in force, which goes on deciding
    // the groups: World now gives t_grid and t_single.
    EXPECT_EQ(list(selector, "typeSelector")->currentIndex(), selector_t::PROJECTED);
    expectNothingSelected(selector);
    list(selector, "regionSelector")->setCurrentIndex(World);
    EXPECT_EQ(ids(list(selector, "groupSelector")), ids_t({"t_grid", "t_single"}));

    selector.setSimpleMode(true);
    EXPECT_TRUE(rowHidden(selector, "regionLabel", "regionSelector"));
    // World was chosen a moment ago, so entering simple mode has to drop that selection.
    expectNothingSelected(selector);
    // Only selectCoordSystem fills the lists now; it chooses the region.
    selector.selectCoordSystem(coordSystemIdentifier_t("t_europe", "t_grid_b", -1.0));
    EXPECT_EQ(list(selector, "regionSelector")->currentIndex(), Europe);
    EXPECT_EQ(selector.coordSystemId(), coordSystemIdentifier_t("t_europe", "t_grid_b", -1.0));

    // ANY_TYPE brings the row back and sets the kind to geodetic, although the system just
    // selected was projected.
    selector.showType(selector_t::ANY_TYPE);
    EXPECT_FALSE(rowHidden(selector, "typeLabel", "typeSelector"));
    EXPECT_EQ(list(selector, "typeSelector")->currentIndex(), selector_t::GEODETIC);
}

// Selecting by identifier works the chain backwards: datum and zone are given, and region, kind
// and group have to be found from them. The lonlat zone leads to the geodetic kind, a grid zone to
// the projected one.
TEST(CoordSystemSelector, SelectingASystemShowsItsRegionKindDatumDateAndZone)
{
    // 2021-06-15 13:45:07 UTC, a date that is the 16th in the tests' zone.
    const double afternoon = utcMidnight(2021, 6, 15) + 13 * 3600 + 45 * 60 + 7;
    struct case_t {
        coordSystemIdentifier_t id;
        int region;
        int type;
        const char *group;
        QDate date; // null: the date row stays hidden
        double emittedDate;
    };
    // In the last case the date given and the date emitted differ: the field keeps the day and
    // drops the time, so 1623764707 comes back as 1623715200. A detour through local time would
    // show the 16th instead.
    const case_t cases[] = {
        {{"t_europe", "t_grid_b", -1.0}, Europe, selector_t::PROJECTED, "t_grid", QDate(), -1.0},
        {{"t_world", "lonlat", -1.0}, World, selector_t::GEODETIC, "lonlat", QDate(), -1.0},
        // Two regions: found under "All".
        {{"t_twoRegions", "lonlat", -1.0}, All, selector_t::GEODETIC, "lonlat", QDate(), -1.0},
        {{"t_twoRegions", "t_single_a", -1.0}, All, selector_t::PROJECTED, "t_single", QDate(), -1.0},
        {{"t_moving", "t_grid_a", afternoon},
         Other,
         selector_t::PROJECTED,
         "t_grid",
         QDate(2021, 6, 15),
         utcMidnight(2021, 6, 15)},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.id.datumId() + " " + c.id.zoneId());
        selector_t selector;
        QSignalSpy spy(&selector, &selector_t::selectionChanged);
        selector.selectCoordSystem(c.id);
        EXPECT_EQ(list(selector, "regionSelector")->currentIndex(), c.region);
        EXPECT_EQ(list(selector, "typeSelector")->currentIndex(), c.type);
        EXPECT_EQ(current(list(selector, "datumSelector")), c.id.datumId());
        EXPECT_EQ(current(list(selector, "groupSelector")), c.group);
        EXPECT_EQ(current(list(selector, "zoneSelector")), c.id.zoneId());
        EXPECT_EQ(rowHidden(selector, "dateLabel", "dateSelector"), c.date.isNull());
        if (!c.date.isNull()) {
            EXPECT_EQ(dateField(selector)->date(), c.date);
        }
        // Built from the case's own emitted date, not from c.id, because the time of day does not
        // survive.
        const coordSystemIdentifier_t shown(c.id.datumId(), c.id.zoneId(), c.emittedDate);
        EXPECT_EQ(selector.coordSystemId(), shown);
        EXPECT_EQ(lastEmitted(spy), shown);
    }
}

// In turn the loop tries an empty identifier, a missing zone, a missing datum, an unknown datum,
// and t_grid_c, a zone that exists in t_grid but is not declared for t_europe. None may disturb
// the system shown.
TEST(CoordSystemSelector, AnIdentifierWithoutASystemChangesNothing)
{
    selector_t selector;
    const coordSystemIdentifier_t shown("t_europe", "t_grid_b", -1.0);
    selector.selectCoordSystem(shown);
    ASSERT_EQ(selector.coordSystemId(), shown);

    QSignalSpy spy(&selector, &selector_t::selectionChanged);
    for (const coordSystemIdentifier_t &id :
         {coordSystemIdentifier_t(), coordSystemIdentifier_t("t_europe", "", -1.0),
          coordSystemIdentifier_t("", "t_grid_a", -1.0), coordSystemIdentifier_t("t_nosuch", "lonlat", -1.0),
          coordSystemIdentifier_t("t_europe", "t_grid_c", -1.0)}) {
        // All go to the same selector: had one of them cleared or half changed it, the checks on
        // the next ones would fail too.
        selector.selectCoordSystem(id);
        EXPECT_EQ(selector.coordSystemId(), shown) << id.datumId() << " " << id.zoneId();
    }
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(list(selector, "regionSelector")->currentIndex(), Europe);
}

// The signal is sent by hand and the store's content stays as it was: the widget has to reset on
// the signal itself, without first comparing the lists.
TEST(CoordSystemSelector, AChangedDatumListResetsTheWidget)
{
    selector_t selector;
    selector.selectCoordSystem(coordSystemIdentifier_t("t_europe", "t_grid_b", -1.0));
    ASSERT_TRUE(selector.coordSystemId().isValid());
    emit geodesyStore_t::instance()->datumListUpdated();
    expectNothingSelected(selector);
    // Selecting t_grid_b had moved the kind to projected, so this shows that the reset covers the
    // type list too.
    EXPECT_EQ(list(selector, "typeSelector")->currentIndex(), selector_t::GEODETIC);
}

// A custom zone belongs to no datum's declared zones, yet is offered after the group's own. It
// turns the single zone of t_single into a list of two, which is therefore enabled.
TEST(CoordSystemSelector, CustomZonesFollowEveryGroupsOwn)
{
    tmConfig_t custom;
    custom.setName("Custom Grid");
    custom.setOriginLatitude(0.0);
    custom.setOriginLongitude(0.5);
    custom.setFalseEasting(100000.0);
    custom.setFalseNorthing(0.0);
    custom.setScale(1.0);
    // The zone goes into the store that all selectors share, and nothing here takes it out again.
    // Tests that expect t_single to hold one zone have to run before this one.
    ASSERT_TRUE(geodesyStore_t::instance()->addCustomZone("t_custom", zone_t(custom)));

    selector_t selector;
    list(selector, "regionSelector")->setCurrentIndex(World);
    list(selector, "typeSelector")->setCurrentIndex(selector_t::PROJECTED);
    choose(list(selector, "groupSelector"), "t_single");
    EXPECT_EQ(ids(list(selector, "zoneSelector")), ids_t({"t_single_a", "t_custom"}));
    EXPECT_EQ(list(selector, "zoneSelector")->itemText(1), "Custom Grid");
    EXPECT_TRUE(list(selector, "zoneSelector")->isEnabled());
}

} // namespace
