/*
 * Checks the sources that feed the quality graphs from the histories of a test device. A test
 * stores items, positions a source with resetIter or initIter, and then steps with validIter and
 * nextIter while getValue delivers value, time and rating. Ratings are worked out during the walk
 * from the device's current quality settings, so changing a limit also changes the rating of items
 * stored before. The fix type source differs from the others in that it walks two histories side
 * by side.
 */
#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include "devicelink/model/qualitysettings.h"
#include "monitor-gui/quality/qualitygraphs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace quelt_common_qt_gui;
using quelt_common_qt::quality_t;
using quelt_test::testDevice_t;

namespace
{

struct point_t {
    double value;
    double time;
    quality_t quality;
};

// Walks the source as the quality graph does.
std::vector<point_t> walk(qualityGraph_t &source, testDevice_t &device, double after = 0.0)
{
    // An after of 0.0 stands for the whole history, from its first item. Other values position the
    // source behind that time.
    if (after != 0.0)
        source.initIter(&device, after);
    else
        source.resetIter(&device);
    std::vector<point_t> points;
    for (; source.validIter(); source.nextIter()) {
        // Starts again at none for each item, so a rating cannot be carried over from the item
        // before.
        point_t p{0.0, 0.0, quelt_common_qt::none};
        // A position that validIter accepts must also deliver a value.
        EXPECT_TRUE(source.getValue(&device, p.value, p.time, p.quality));
        points.push_back(p);
    }
    return points;
}

std::vector<double> timesOf(const std::vector<point_t> &points)
{
    std::vector<double> times;
    for (const point_t &p : points)
        times.push_back(p.time);
    return times;
}

// Gives each test a device of its own, so histories and changed settings do not leak between
// tests.
class QualityGraphSource : public ::testing::Test
{
protected:
    // Must stay declared before the reference below, which is initialised from it; members are
    // initialised in the order of declaration.
    quelt_quality_test::deviceFixture_t fixture;
    testDevice_t &device = *fixture.device;
};

// A start time and the times of the items that must still follow it.
struct positionCase_t {
    double after;
    std::vector<double> times;
};

class QualityGraphPositioning : public QualityGraphSource,
                                public ::testing::WithParamInterface<positionCase_t>
{
};

// The search is strict: an item stored exactly at the given time is skipped.
TEST_P(QualityGraphPositioning, StartsAfterTheGivenTime)
{
    for (double t : {10.0, 11.0, 12.0})
        device.hdopHistory().add(1.0f, t);
    hdopGraph_t source;
    source.initIter(&device, GetParam().after);
    std::vector<double> times;
    for (; source.validIter(); source.nextIter()) {
        double value = 0, time = 0;
        quality_t quality = quelt_common_qt::none;
        source.getValue(&device, value, time, quality);
        times.push_back(time);
    }
    EXPECT_EQ(times, GetParam().times);
}

INSTANTIATE_TEST_SUITE_P(ItemsAt10To12, QualityGraphPositioning,
                         ::testing::Values(positionCase_t{11.0, {12.0}}, positionCase_t{11.5, {12.0}},
                                           positionCase_t{10.0, {11.0, 12.0}}, positionCase_t{12.0, {}},
                                           positionCase_t{13.0, {}},
                                           positionCase_t{5.0, {10.0, 11.0, 12.0}}));

// Nothing is valid on an empty history; the two positions differ in where
// the cursor waits: reset at the first item, the search before it.
TEST_F(QualityGraphSource, EmptyHistoryGivesNothing)
{
    hdopGraph_t reset;
    reset.resetIter(&device);
    EXPECT_FALSE(reset.validIter());
    hdopGraph_t search;
    search.initIter(&device, 100.0);
    EXPECT_FALSE(search.validIter());

    // The item arrives after both sources were positioned, and neither is positioned again.
    device.hdopHistory().add(1.0f, 200.0);
    EXPECT_TRUE(reset.validIter());   // index 0
    EXPECT_FALSE(search.validIter()); // index -1
    // Moves the waiting cursor from -1 to 0, onto the new item. A source that has run out of newer
    // items can thus go on with one step when more arrive.
    search.nextIter();
    EXPECT_TRUE(search.validIter());
}

// An item is stored first, so that the refusals below come from the null device and not from an
// empty history.
TEST_F(QualityGraphSource, WithoutDeviceNothingIsWalked)
{
    device.hdopHistory().add(1.0f, 200.0);
    hdopGraph_t source;
    source.resetIter(&device);
    ASSERT_TRUE(source.validIter());
    double value = 0, time = 0;
    quality_t quality = quelt_common_qt::none;
    // The position is still valid at this point; the null device alone makes the call fail.
    EXPECT_FALSE(source.getValue(nullptr, value, time, quality));
    // Takes away the valid position the source had from the earlier reset.
    source.resetIter(nullptr);
    EXPECT_FALSE(source.validIter());
    // 0.5 lies before the item at 200, so with the device this search would have found it.
    source.initIter(nullptr, 0.5);
    EXPECT_FALSE(source.validIter());
}

// One stored item and what its source must make of it. make returns a new source that the caller
// owns, and store writes the item at the given time.
struct valueCase_t {
    const char *name;
    const char *title;
    std::function<qualityGraph_t *()> make;
    std::function<void(testDevice_t &, double)> store;
    double value;
    quality_t quality;
};

// googletest finds this overload by the type of its argument and prints the name of the case
// instead of its raw bytes.
void PrintTo(const valueCase_t &c, std::ostream *out)
{
    *out << c.name;
}

// Returns a factory and not a source, so the object is created when the test runs and not when the
// table is built.
template <typename Source> std::function<qualityGraph_t *()> make()
{
    return [] { return new Source; };
}

// The default thresholds of the device's quality settings rate the values.
std::vector<valueCase_t> valueCases()
{
    using namespace quelt_common_qt;
    // The cases sit around the limits. An SNR of 1.5 is below the alert level 2, and 3.0 lies
    // between it and the warn level 4. A value equal to a limit is still on the better side: HDOP
    // 2.0 is good and 4 satellites are only a warning. Heave is rated by its size, so -10 falls
    // between 5 and 15. Flags are plotted as 0 and 1.
    return {
        {"NetZero", "Net", make<corrNetNumberGraph_t>(),
         [](testDevice_t &d, double t) { d.corrNetNumberHistory().add(0, t); }, 0, warn},
        {"NetNone", "Net", make<corrNetNumberGraph_t>(),
         [](testDevice_t &d, double t) { d.corrNetNumberHistory().add(-1, t); }, -1, warn},
        {"NetOne", "Net", make<corrNetNumberGraph_t>(),
         [](testDevice_t &d, double t) { d.corrNetNumberHistory().add(1, t); }, 1, good},
        {"NetTwo", "Net", make<corrNetNumberGraph_t>(),
         [](testDevice_t &d, double t) { d.corrNetNumberHistory().add(2, t); }, 2, good},
        {"SnrLow", "SNR", make<corrSatSnrGraph_t>(),
         [](testDevice_t &d, double t) { d.corrSatSnrHistory().add(1.5f, t); }, 1.5, bad},
        {"SnrFair", "SNR", make<corrSatSnrGraph_t>(),
         [](testDevice_t &d, double t) { d.corrSatSnrHistory().add(3.0f, t); }, 3.0, warn},
        {"DiffAgeOld", "Diff Age", make<diffAgeGraph_t>(),
         [](testDevice_t &d, double t) { d.diffAgeHistory().add(20.0f, t); }, 20.0, warn},
        {"DiffAgeStale", "Diff Age", make<diffAgeGraph_t>(),
         [](testDevice_t &d, double t) { d.diffAgeHistory().add(31.0f, t); }, 31.0, bad},
        {"CorrNone", "Corr", make<diffTypeGraph_t>(),
         [](testDevice_t &d, double t) { d.diffTypeHistory().add(0, t); }, 0, bad},
        {"CorrTwo", "Corr", make<diffTypeGraph_t>(),
         [](testDevice_t &d, double t) { d.diffTypeHistory().add(2, t); }, 2, good},
        {"Fom", "FOM", make<figureOfMeritGraph_t>(),
         [](testDevice_t &d, double t) { d.figureOfMeritHistory().add(3.0f, t); }, 3.0, warn},
        {"FreqSingle", "Freq", make<freqGraph_t>(),
         [](testDevice_t &d, double t) { d.dualFreqHistory().add(false, t); }, 0, warn},
        {"FreqDual", "Freq", make<freqGraph_t>(),
         [](testDevice_t &d, double t) { d.dualFreqHistory().add(true, t); }, 1, good},
        {"FtestFail", "F-Test", make<ftestGraph_t>(),
         [](testDevice_t &d, double t) { d.ftestHistory().add(false, t); }, 0, bad},
        {"FtestPass", "F-Test", make<ftestGraph_t>(),
         [](testDevice_t &d, double t) { d.ftestHistory().add(true, t); }, 1, good},
        {"HdopGood", "HDOP", make<hdopGraph_t>(),
         [](testDevice_t &d, double t) { d.hdopHistory().add(2.0f, t); }, 2.0, good},
        {"HdopBad", "HDOP", make<hdopGraph_t>(),
         [](testDevice_t &d, double t) { d.hdopHistory().add(4.5f, t); }, 4.5, bad},
        {"Vdop", "VDOP", make<vdopGraph_t>(), [](testDevice_t &d, double t) { d.vdopHistory().add(3.5f, t); },
         3.5, warn},
        {"Pdop", "PDOP", make<pdopGraph_t>(), [](testDevice_t &d, double t) { d.pdopHistory().add(9.0f, t); },
         9.0, bad},
        {"SatsFew", "# SVS", make<numSatsGraph_t>(),
         [](testDevice_t &d, double t) { d.satUseCountHistory().add(4u, t); }, 4, warn},
        {"SatsEnough", "# SVS", make<numSatsGraph_t>(),
         [](testDevice_t &d, double t) { d.satUseCountHistory().add(5u, t); }, 5, good},
        // -0.1 rad is 5.73 degrees either way: beyond the 5 degree limit.
        {"RollNegative", "Roll", make<rollGraph_t>(),
         [](testDevice_t &d, double t) { d.rollHistory().add(-0.1f, t); }, -5.7296, bad},
        {"RollSmall", "Roll", make<rollGraph_t>(),
         [](testDevice_t &d, double t) { d.rollHistory().add(0.05f, t); }, 2.8648, good},
        {"Pitch", "Pitch", make<pitchGraph_t>(),
         [](testDevice_t &d, double t) { d.pitchHistory().add(0.2f, t); }, 11.4592, bad},
        {"Heave", "Heave", make<heaveGraph_t>(),
         [](testDevice_t &d, double t) { d.heaveHistory().add(-10.0f, t); }, -10.0, warn},
        // 0.001 rad/s is 3.44 degrees per minute, within 5.
        {"TurnRate", "Turn Rate", make<rateOfTurnGraph_t>(),
         [](testDevice_t &d, double t) { d.rateOfTurnHistory().add(0.001f, t); }, 3.4377, good},
    };
}

class QualityGraphValue : public QualityGraphSource, public ::testing::WithParamInterface<valueCase_t>
{
};

TEST_P(QualityGraphValue, PlotsAndRatesTheItem)
{
    const valueCase_t &c = GetParam();
    // Takes over the source from the factory, so it is freed also when an assertion ends the test
    // early.
    std::unique_ptr<qualityGraph_t> source(c.make());
    EXPECT_EQ(source->title(), QString::fromLatin1(c.title));
    c.store(device, 1000.25);
    const std::vector<point_t> points = walk(*source, device);
    // The checks below read the first point, so the test must stop if there is none.
    ASSERT_EQ(points.size(), 1u);
    // The expected angles are rounded to four decimals and the histories are fed with floats, so
    // the match is not exact. The sign is part of the value, even where the rating ignores it.
    EXPECT_NEAR(points[0].value, c.value, 5e-4);
    // 1000.25 has an exact binary form, so the time can be compared without a tolerance.
    EXPECT_EQ(points[0].time, 1000.25);
    EXPECT_EQ(points[0].quality, c.quality);
}

INSTANTIATE_TEST_SUITE_P(Sources, QualityGraphValue, ::testing::ValuesIn(valueCases()),
                         [](const ::testing::TestParamInfo<valueCase_t> &info) {
                             // Names the tests after their cases. googletest accepts letters,
                             // digits and underscores here and needs the names to be unique.
                             return std::string(info.param.name);
                         });

// The device's own settings decide, not the defaults.
TEST_F(QualityGraphSource, RatesByTheDevicesSettings)
{
    // Below the default warn level of 2.0. An HDOP of 2.0 is good by the defaults, but it is now
    // beyond the alert level, which takes precedence.
    device.qualitySettings()->hdopBad = 1.5f;
    device.hdopHistory().add(2.0f, 10.0);
    hdopGraph_t source;
    EXPECT_EQ(walk(source, device).at(0).quality, quelt_common_qt::bad);
}

struct modeCase_t {
    quelt_common_qt::fixType_t fix;
    bool automatic;
    quality_t quality;
};

// Type 0 is bad and type 2 good even with the flag set. The flag matters for type 1: good without
// it, and rated by the auto2d setting with it.
TEST_F(QualityGraphSource, ModeRatesTheFixTypeWithTheAutoFlag)
{
    using namespace quelt_common_qt;
    const modeCase_t cases[] = {
        {fixType_t(0), false, bad}, {fixType_t(1), false, good}, {fixType_t(1), true, warn},
        {fixType_t(2), true, good}, {fixType_t(0), true, bad},
    };
    double t = 100.0;
    for (const modeCase_t &c : cases) {
        // Both histories get an item at each step, so items with the same index belong to the same
        // case.
        device.fixTypeHistory().add(c.fix, t);
        device.auto2D3DFixHistory().add(c.automatic, t);
        t += 1.0;
    }
    fixTypeGraph_t source;
    EXPECT_EQ(source.title(), QStringLiteral("Mode"));
    const std::vector<point_t> points = walk(source, device);
    // Guards the loop, which uses the index of a point to look up its case.
    ASSERT_EQ(points.size(), std::size(cases));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].value, double(cases[i].fix)) << i;
        EXPECT_EQ(points[i].quality, cases[i].quality) << i;
    }
    // The third case is type 1 with the flag set. It was a warning under the default and turns bad
    // with auto2d at 2, with no new item stored.
    device.qualitySettings()->auto2d = 2;
    EXPECT_EQ(walk(source, device).at(2).quality, bad);
}

// Item against item, with the time of the auto flag's item; the walk ends
// with the shorter history.
TEST_F(QualityGraphSource, ModeWalksTheShorterHistory)
{
    // Three flags against two fix types: index 0 pairs 10.0 with 10.5, index 1 pairs 11.0 with
    // 11.5, and the flag at 12.0 has no partner.
    for (double t : {10.0, 11.0, 12.0})
        device.auto2D3DFixHistory().add(false, t);
    device.fixTypeHistory().add(quelt_common_qt::fixType_t(2), 10.5);
    device.fixTypeHistory().add(quelt_common_qt::fixType_t(1), 11.5);
    fixTypeGraph_t source;
    const std::vector<point_t> points = walk(source, device);
    EXPECT_EQ(timesOf(points), (std::vector<double>{10.0, 11.0}));
    // The value comes from the fix type at 11.5, while the time of the same point is 11.0, from
    // the flag.
    EXPECT_EQ(points.at(1).value, 1.0);

    // Positioned separately: past 11 the flag history has 12 but the fix
    // history has nothing newer than 11.5 after 11.6.
    EXPECT_EQ(timesOf(walk(source, device, 11.0)), std::vector<double>{12.0});
    // The flag at 12.0 alone is not enough: both cursors must be on an item. After 11.0 they are,
    // and 12.0 is paired with the fix type at 11.5, which belongs to 11.0 in the full walk.
    EXPECT_TRUE(walk(source, device, 11.6).empty());
}

} // namespace
