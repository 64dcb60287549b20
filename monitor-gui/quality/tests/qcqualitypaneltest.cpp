/*
 * Checks a QC status panel from the outside: records go into a device's data store, the panel is
 * updated for a chosen time, and the tests read back the labels, box classes, lamps, history bar
 * and quality lists. Time is a plain number passed to update, so a record's age is set by
 * arithmetic and no test waits. One fixture builds devices with prepared records, another owns the
 * shown panel and finds its widgets by name. Clicks move indicators between boxes, so a box name
 * stands for a place on the form, not for a quantity. The last tests drive the panel's base class
 * and a single indicator directly, without a device.
 */
#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include "devicelink/model/qcdatastore.h"
#include "devicelink/model/qcsettings.h"
#include "devicelink/testsupport/testdeviceinfo.h"
#include "monitor-gui/quality/qcpanelbase.h"
#include "monitor-gui/quality/qcqualityindicator.h"
#include "monitor-gui/quality/qcqualitypanel.h"
#include "monitor-gui/quality/qualitycolor.h"
#include "monitor-gui/quality/timeslicehistory.h"

#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QTest>

#include <cmath>
#include <limits>

using namespace quelt_common_qt_gui;
using quelt_common_qt::quality_t;
using quelt_quality_test::qcTestDevice_t;
using quelt_quality_test::qualityTest_t;

namespace
{

// Short names keep the expected lists below readable as rows of slices, newest first.
const quality_t None = quelt_common_qt::none;
const quality_t Bad = quelt_common_qt::bad;
const quality_t Warn = quelt_common_qt::warn;
const quality_t Good = quelt_common_qt::good;

// A whole second: the MDE and fault-detection records are kept per second.
const double Now = 1'700'000'000.0;

// Settings of a device class the panel does not read.
class otherQcSettings_t : public quelt_common_qt::qcSettingsBase_t
{
public:
    // The overrides do nothing, because what matters is the type: it is a valid settings object
    // but not a qcSettings_t.
    void setIsLunder(bool) const override {}
    void reset() override {}
    void save(zorvconfig::config_t &, const std::string &) const override {}
    void load(zorvconfig::config_t &, const std::string &) override {}
};

// The QC thresholds of the correction service (semi-major axis 6, 3, 2, 1,
// 0.5 m; MDE(r) 20, 10, 5, 2, 1 m; unit variance 2 and 5).
quelt_common_qt::qcSettingsBase_t *defaultSettings()
{
    // The flag false selects the thresholds listed above. Each call makes a new object, so a test
    // that changes thresholds does not affect another device.
    return new quelt_common_qt::qcSettings_t(false);
}

// A device with its own settings and store. Each instance starts without records, so tests make a
// new one wherever earlier records would disturb the result.
struct qcDeviceFixture_t {
    // The factory decides which settings the device gets. A test can pass a lambda to supply other
    // thresholds, a null pointer or another settings class.
    explicit qcDeviceFixture_t(qcTestDevice_t::settingsFactory_t factory = defaultSettings)
        : info(quelt_test::makeDeviceInfo("yorra", QStringLiteral("Yorra"))), device(info, std::move(factory))
    {
    }

    // Tests also call this for its effect alone, to have a store that holds no records. The case
    // of a device without a store must therefore leave it uncalled.
    quelt_common_qt::qcDataStore_t &store() { return *device.getQcDataStore(); }

    // Semi-major axis with a round error ellipse: 0.4 m gives band 5, 1.5 m
    // band 3, 2.5 m band 2, 7 m band 0. The unit variance 1 with a passed
    // F-test gives unit-variance band 5.
    void addPrecision(double t, float semiMajor, bool ftest = true, float unitVariance = 1.0f)
    {
        // The same axis goes in twice to make the ellipse round. Note the order: the store takes
        // the unit variance before the axes, while this helper takes it last.
        store().addSummary(t, unitVariance, semiMajor, semiMajor, 0.0f, 0.0f, 0.0f, 0.0f, ftest);
    }
    // 3 m gives band 3, 0.5 m band 5, 30 m band 0.
    void addMde(double t, float mde) { store().addMdePos(t, 5, mde, 0.0f, 0.0f); }
    // One report per satellite; rejected ones lower the band.
    void addGbs(double t, int rejected)
    {
        // Satellite 1 passes, so a call with no rejections still leaves a record. Rejected
        // satellites get the ids 10, 11 and so on at the same time; one of them gives band 4, four
        // give band 1.
        store().addGbs(t, 1, 0.5f, true);
        for (int i = 0; i < rejected; ++i)
            store().addGbs(t, quint32(10 + i), 5.0f, false);
    }

    // Must stay declared before the device: members are initialised in declaration order, and the
    // device's constructor is given this object.
    quelt_common_qt::deviceInfo_t info;
    qcTestDevice_t device;
};

// The panel, shown offscreen, with its form looked up by name.
class qcStatusPanel : public qualityTest_t
{
protected:
    // The base fixture is set up before the panel is built, and TearDown runs in the opposite
    // order.
    void SetUp() override
    {
        qualityTest_t::SetUp();
        panel = std::make_unique<qcQualityPanel_t>();
        panel->show();
    }
    void TearDown() override
    {
        // The panel goes first, while whatever the base fixture set up is still in place.
        panel.reset();
        qualityTest_t::TearDown();
    }

    // Returns null for an unknown name, so tests assert on the result before they use the box
    // directly.
    QGroupBox *box(const char *name) const
    {
        return panel->findChild<QGroupBox *>(QString::fromLatin1(name));
    }
    QLabel *label(const char *name) const { return panel->findChild<QLabel *>(QString::fromLatin1(name)); }
    QString text(const char *name) const
    {
        const QLabel *found = label(name);
        // A missing label turns into a text that matches no expectation, so the test fails with a
        // readable message instead of crashing.
        return found ? found->text() : QStringLiteral("<missing>");
    }
    int boxClass(const char *name) const { return shownClass(box(name)); }
    // Dereferences the label without a check, so the name must exist on the form.
    int lamp(const char *name) const { return shownLamp(*label(name)); }
    // Found by type rather than by name, which relies on the panel holding one such bar.
    timeSliceHistory_t *bar() const { return panel->findChild<timeSliceHistory_t *>(); }

    // The registered indicator that shows on a box now.
    qcQualityIndicator_t *indicatorOn(const char *boxName) const
    {
        // Searches afresh on each call, because a click on the panel changes which indicator owns
        // the box. Keep the returned pointer if the same indicator is needed after a click.
        for (qcQualityIndicator_t *indicator : panel->findChildren<qcQualityIndicator_t *>()) {
            if (indicator->groupBox() == box(boxName))
                return indicator;
        }
        return nullptr;
    }

    // The position is in the box's own coordinates. Without it the click would go to the centre of
    // the widget.
    void click(const char *boxName) { QTest::mouseClick(box(boxName), Qt::LeftButton, {}, QPoint(5, 5)); }

    // Steps the blinking by hand, so no test depends on a timer. The method is looked up by name
    // at run time: renaming it still compiles, but the call then does nothing.
    void blink() { QMetaObject::invokeMethod(panel.get(), "updateBlinkState"); }

    static QList<QColor> colours(const QList<quality_t> &qualities)
    {
        // Turns expected qualities into the colours the bar holds. None becomes an invalid colour,
        // which is how a cell without a quality is told apart.
        QList<QColor> result;
        for (quality_t quality : qualities)
            result.append(qualityColor(quality));
        return result;
    }

    std::unique_ptr<qcQualityPanel_t> panel;
};

TEST(qcBandQuality, mapsBandsToClasses)
{
    // The rows stand on both sides of every class border: -1 and 0, 1 and 2, 3 and 4, 5 and 6.
    // Bands outside 0 to 5 have no class, however large they are.
    const std::pair<int, quality_t> rows[] = {
        {-5, None}, {-1, None}, {0, Bad},  {1, Bad},  {2, Warn},
        {3, Warn},  {4, Good},  {5, Good}, {6, None}, {100, None},
    };
    for (const auto &row : rows)
        EXPECT_EQ(qcBandQuality(row.first), row.second) << "band " << row.first;
}

// The state before the first update, which is also what the panel falls back to when there is
// nothing to show.
TEST_F(qcStatusPanel, buildsTheFormWithEverythingBlank)
{
    EXPECT_EQ(panel->objectName(), QStringLiteral("qcQualityPanel"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("QC Panel"));
    EXPECT_EQ(text("qaqcTitleLabel"), QStringLiteral("QC Status"));
    EXPECT_EQ(label("qaqcTitleLabel")->property("labelType").toString(),
              QStringLiteral("qualityDisplayTitle"));
    const std::pair<const char *, const char *> boxes[] = {
        {"qaqcOverallGroup", "Sys. Health"},     {"qaqcPrecisionGroup", "Precision"},
        {"qaqcReliabilityGroup", "Reliability"}, {"qaqcRaimGroup", "RAIM"},
        {"qaqcUnitVarianceGroup", "Unit Var."},
    };
    for (const auto &entry : boxes) {
        SCOPED_TRACE(entry.first);
        // The lines below dereference the box, so a missing one has to end the test here.
        ASSERT_NE(box(entry.first), nullptr);
        EXPECT_EQ(box(entry.first)->title(), QString::fromLatin1(entry.second));
        EXPECT_EQ(boxClass(entry.first), None);
    }
    for (const char *name : {"qaqcOverallLabel", "qaqcPrecisionLabel", "qaqcReliabilityLabel",
                             "qaqcRaimLabel", "qaqcUnitVarianceLabel"})
        EXPECT_EQ(text(name), QStringLiteral("--")) << name;
    EXPECT_EQ(lamp("ftestLightLabel"), None);
    EXPECT_EQ(lamp("wtestLightLabel"), None);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->parentWidget()->objectName(), QStringLiteral("timeSliceArea"));
    // Seven cells match the seven slices that lie between the eight cutoffs.
    EXPECT_EQ(bar()->cellCount(), 7);
    // In seconds. The blinking test further down depends on this length.
    EXPECT_EQ(panel->blinkQualityInterval(), 300.0);
    // The overall indicator starts in the top box and is the selected one until a click changes
    // that.
    EXPECT_EQ(panel->selectedIndicator(), indicatorOn("qaqcOverallGroup"));
}

TEST_F(qcStatusPanel, cutoffsLieAtTheSliceBoundaries)
{
    // Newest first, at 0, 1, 3, 6, 10, 15, 20 and 30 minutes before now. The slices thus get
    // longer with age: 1, 2, 3, 4, 5, 5 and 10 minutes.
    EXPECT_EQ(panel->timeSliceCutoffs(Now), QList<double>({Now, Now - 60, Now - 180, Now - 360, Now - 600,
                                                           Now - 900, Now - 1200, Now - 1800}));
}

// A store without records must look the same as no result at all: blank values, and none of the
// bad quality that reliability and RAIM get once their records are merely old.
TEST_F(qcStatusPanel, emptyHistoriesShowNothing)
{
    qcDeviceFixture_t f;
    f.store(); // a store without records
    panel->update(Now, &f.device);
    for (const char *name : {"qaqcOverallLabel", "qaqcPrecisionLabel", "qaqcReliabilityLabel",
                             "qaqcRaimLabel", "qaqcUnitVarianceLabel"})
        EXPECT_EQ(text(name), QStringLiteral("--")) << name;
    for (const char *name : {"qaqcOverallGroup", "qaqcPrecisionGroup", "qaqcReliabilityGroup",
                             "qaqcRaimGroup", "qaqcUnitVarianceGroup"})
        EXPECT_EQ(boxClass(name), None) << name;
    EXPECT_EQ(lamp("ftestLightLabel"), None);
    EXPECT_EQ(lamp("wtestLightLabel"), None);
    // The lists are expected to be empty, not filled with None. Without a record there is no
    // oldest slice for a list to reach back to.
    for (const char *name :
         {"qaqcPrecisionGroup", "qaqcReliabilityGroup", "qaqcRaimGroup", "qaqcUnitVarianceGroup"})
        EXPECT_TRUE(panel->qualityList(indicatorOn(name)).isEmpty()) << name;
    EXPECT_TRUE(panel->overallQualityList().isEmpty());
    EXPECT_TRUE(bar()->cellColors().isEmpty());
}

// The latest record of one quantity at a given age, or none at all.
enum quantity_t { Precision, Reliability, Raim, UnitVariance };

// One case: how old the record of one quantity is, and what the panel must then show for it.
struct recencyRow_t {
    quantity_t quantity;
    // A negative age puts the record later than the time of the update.
    double age; // seconds before now; NaN: empty history
    const char *shown;
    int shownClass;
    int ftestLamp;
    int wtestLamp;
    // Stale reliability and RAIM results look for another quality than bad,
    // which the latest record itself has.
    int blinkQuality;
};

// NaN compares unequal even to itself, so rows are tested with std::isnan and not with ==.
const double Empty = std::numeric_limits<double>::quiet_NaN();

// A record is recent while its age lies above -1 and below 3 seconds, with both ends excluded.
// Outside that range precision and unit variance go blank, while reliability and RAIM drop to band
// 0 and count as bad. An empty history is blank for all four.
TEST_F(qcStatusPanel, latestRecordCountsWhileRecent)
{
    const recencyRow_t rows[] = {
        // F-test flag cleared: the light is bad while the record is recent.
        {Precision, 2.9, "3", Warn, Bad, None, Warn},
        {Precision, 3.0, "--", None, None, None, None},
        {Precision, -1.0, "--", None, None, None, None},
        {Precision, -0.5, "3", Warn, Bad, None, Warn},
        {Precision, Empty, "--", None, None, None, None},
        {Reliability, 2.9, "3", Warn, None, None, Warn},
        {Reliability, 3.0, "0", Bad, None, None, Warn},
        {Reliability, -1.0, "0", Bad, None, None, Warn},
        {Reliability, -0.5, "3", Warn, None, None, Warn},
        {Reliability, Empty, "--", None, None, None, None},
        {Raim, 2.9, "4", Good, None, Good, Good},
        {Raim, 3.0, "0", Bad, None, Bad, Good},
        {Raim, -1.0, "0", Bad, None, Bad, Good},
        {Raim, -0.5, "4", Good, None, Good, Good},
        {Raim, Empty, "--", None, None, None, None},
        {UnitVariance, 2.9, "3", Warn, None, None, Warn},
        {UnitVariance, 3.0, "--", None, None, None, None},
        {UnitVariance, -1.0, "--", None, None, None, None},
        {UnitVariance, -0.5, "3", Warn, None, None, Warn},
        {UnitVariance, Empty, "--", None, None, None, None},
    };
    // Both arrays are indexed by quantity_t, so their order must follow the enumerators.
    const char *const labels[] = {"qaqcPrecisionLabel", "qaqcReliabilityLabel", "qaqcRaimLabel",
                                  "qaqcUnitVarianceLabel"};
    const char *const boxes[] = {"qaqcPrecisionGroup", "qaqcReliabilityGroup", "qaqcRaimGroup",
                                 "qaqcUnitVarianceGroup"};
    for (const recencyRow_t &row : rows) {
        SCOPED_TRACE(testing::Message() << "quantity " << row.quantity << " age " << row.age);
        // The device is new for each row but the panel is shared, so an update must also replace
        // what the row before left on the form.
        qcDeviceFixture_t f;
        // Gives the rows with an empty history a store, so that they test missing records and not
        // a missing store.
        f.store();
        const double recordTime = Now;
        // The time of the update moves and the record stays on a whole second, since some records
        // are kept per second. An age of 2.9 is thus an update at Now + 2.9, not a record at a
        // broken second.
        const double now = std::isnan(row.age) ? Now : recordTime + row.age;
        if (!std::isnan(row.age)) {
            switch (row.quantity) {
            case Precision:
                // An axis of 1.5 m gives band 3. The cleared flag turns the F-test light bad
                // without changing that band.
                f.addPrecision(recordTime, 1.5f, false);
                break;
            case Reliability:
                f.addMde(recordTime, 3.0f);
                break;
            case Raim:
                // One rejection gives band 4, which is still good, and the W-test light is
                // expected to be good with it.
                f.addGbs(recordTime, 1);
                break;
            case UnitVariance:
                // A unit variance between the warn and bad thresholds.
                f.addPrecision(recordTime, 1.5f, true, 3.0f);
                break;
            }
        }
        panel->update(now, &f.device);
        EXPECT_EQ(text(labels[row.quantity]), QString::fromLatin1(row.shown));
        EXPECT_EQ(boxClass(boxes[row.quantity]), row.shownClass);
        ASSERT_NE(indicatorOn(boxes[row.quantity]), nullptr);
        EXPECT_EQ(indicatorOn(boxes[row.quantity])->blinkQuality(), row.blinkQuality);
        // The unit-variance rows are stored with a passed F-test, which can light that lamp. The
        // None in their table column is therefore not compared.
        if (row.quantity != UnitVariance) {
            EXPECT_EQ(lamp("ftestLightLabel"), row.ftestLamp);
        }
        // Holds for all rows: RAIM records alone light this lamp.
        EXPECT_EQ(lamp("wtestLightLabel"), row.wtestLamp);
    }
}

// Quantities without a valid band are left out of the minimum. If a blank counted as 0, the
// overall would be bad whenever one result is missing.
TEST_F(qcStatusPanel, overallShowsTheLowestValidBand)
{
    qcDeviceFixture_t f;
    // Precision band 3, unit-variance band 5, no reliability or RAIM.
    f.addPrecision(Now - 1, 1.5f);
    // The overall becomes min(3, 5) = 3, although two of the four quantities are blank.
    panel->update(Now, &f.device);
    EXPECT_EQ(text("qaqcPrecisionLabel"), QStringLiteral("3"));
    EXPECT_EQ(text("qaqcUnitVarianceLabel"), QStringLiteral("5"));
    EXPECT_EQ(text("qaqcReliabilityLabel"), QStringLiteral("--"));
    EXPECT_EQ(text("qaqcOverallLabel"), QStringLiteral("3"));
    EXPECT_EQ(boxClass("qaqcOverallGroup"), Warn);
    EXPECT_EQ(boxClass("qaqcUnitVarianceGroup"), Good);
    EXPECT_EQ(lamp("ftestLightLabel"), Good);

    // A bad RAIM result brings the overall down.
    f.addGbs(Now, 4);
    // The precision record is now 2 seconds old and still counts as recent. Four rejections give
    // RAIM band 1, so the overall is min(3, 5, 1) = 1.
    panel->update(Now + 1, &f.device);
    EXPECT_EQ(text("qaqcRaimLabel"), QStringLiteral("1"));
    EXPECT_EQ(text("qaqcOverallLabel"), QStringLiteral("1"));
    EXPECT_EQ(boxClass("qaqcOverallGroup"), Bad);
}

// A list reaches from now back to the slice of the oldest record. It differs by quantity what an
// empty slice on the way there means.
TEST_F(qcStatusPanel, slicesWithoutRecordsAreBadOnlyForReliabilityAndRaim)
{
    qcDeviceFixture_t f;
    // These ages all lie between 600 and 900 seconds, in the fifth slice. The lists therefore have
    // five entries, with four empty slices before the one that holds records.
    for (double age : {715.0, 700.0, 650.0, 610.0}) {
        f.addMde(Now - age, 3.0f);
        f.addPrecision(Now - age, 1.5f);
        f.addGbs(Now - age, 0);
    }
    panel->update(Now, &f.device);
    // Missing reliability results count as bad, so the four newer slices are bad and the last
    // shows the band 3 of its records.
    EXPECT_EQ(panel->qualityList(indicatorOn("qaqcReliabilityGroup")),
              QList<quality_t>({Bad, Bad, Bad, Bad, Warn}));
    EXPECT_EQ(panel->qualityList(indicatorOn("qaqcRaimGroup")), QList<quality_t>({Bad, Bad, Bad, Bad, Good}));
    // The same gap in the precision records is no statement about quality and stays None.
    EXPECT_EQ(panel->qualityList(indicatorOn("qaqcPrecisionGroup")),
              QList<quality_t>({None, None, None, None, Warn}));
    EXPECT_EQ(panel->qualityList(indicatorOn("qaqcUnitVarianceGroup")),
              QList<quality_t>({None, None, None, None, Good}));
    // Each slice's worst quality that is not none.
    EXPECT_EQ(panel->overallQualityList(), QList<quality_t>({Bad, Bad, Bad, Bad, Warn}));

    click("qaqcReliabilityGroup");
    // The name of the top box now finds the reliability indicator, so this confirms that the
    // clicked one was both moved up and selected.
    ASSERT_EQ(panel->selectedIndicator(), indicatorOn("qaqcOverallGroup"));
    EXPECT_EQ(bar()->cellColors(), colours({Bad, Bad, Bad, Bad, Warn}));
    timeSliceHistory_t::cellInfo_t cell;
    // The bar has seven cells and the list five entries. The last cell still exists and can be
    // queried, but it has no colour.
    ASSERT_TRUE(bar()->cellInfo(6, cell));
    EXPECT_FALSE(cell.color.isValid());

    click("qaqcOverallGroup"); // the reliability box now shows the overall
    // The click on the top box changed nothing, so precision now trades places with reliability.
    click("qaqcPrecisionGroup");
    EXPECT_EQ(bar()->cellColors(), colours({None, None, None, None, Warn}));
    EXPECT_FALSE(bar()->cellColors()[0].isValid());
}

// Slices exclude their newer end's neighbour: a record exactly 60 seconds old belongs to the slice
// of 60 to 180 seconds.
TEST_F(qcStatusPanel, recordOnACutoffBelongsToTheOlderSlice)
{
    qcDeviceFixture_t f;
    f.addPrecision(Now - 60, 7.0f);
    f.addMde(Now - 60, 30.0f);
    panel->update(Now, &f.device);
    // The first slice is empty and the record sits in the second. Axis 7 m is above the largest
    // threshold and gives band 0.
    EXPECT_EQ(panel->qualityList(indicatorOn("qaqcPrecisionGroup")), QList<quality_t>({None, Bad}));
    // An empty slice is bad here too, so it is the length that tells: in the newer slice the
    // record would give a single entry.
    EXPECT_EQ(panel->qualityList(indicatorOn("qaqcReliabilityGroup")), QList<quality_t>({Bad, Bad}));
    // Within a slice the worst record counts.
    f.addPrecision(Now - 50, 0.4f);
    // The worst record, band 2, lies between two good ones, so taking the first or the last record
    // of the slice would give another result.
    f.addPrecision(Now - 40, 2.5f);
    f.addPrecision(Now - 30, 0.4f);
    panel->update(Now, &f.device);
    // The first slice turns to warn, while the older one keeps the bad record on its cutoff.
    EXPECT_EQ(panel->qualityList(indicatorOn("qaqcPrecisionGroup")), QList<quality_t>({Warn, Bad}));
}

TEST_F(qcStatusPanel, recordWithoutAClassDoesNotHideAWorseOne)
{
    // Seven semi-major thresholds: an axis below all of them gives band 7,
    // which has no quality class.
    qcDeviceFixture_t f([] {
        // The band is the number of thresholds the axis lies below. With these seven, 0.4 m gives
        // band 5 as before, but 0.05 m gives band 7, beyond the last band with a class.
        auto *settings = new quelt_common_qt::qcSettings_t(false);
        settings->setSemiMajorThresholds({6.0f, 3.0f, 2.0f, 1.0f, 0.5f, 0.2f, 0.1f});
        return settings;
    });
    // Oldest first: good, no class, bad in the first minute; only a record
    // without a class in the minutes 1 to 3.
    f.addPrecision(Now - 100, 0.05f);
    f.addPrecision(Now - 30, 0.4f);
    // Records without a class stand both before and after the bad one, so a search that stops at
    // them or takes their None for the worst would miss it.
    f.addPrecision(Now - 20, 0.05f);
    f.addPrecision(Now - 10, 7.0f);
    f.addPrecision(Now - 1, 0.05f);
    panel->update(Now, &f.device);
    // The first minute is bad despite its classless records. The second slice holds nothing else
    // and stays None, but still gets its entry.
    EXPECT_EQ(panel->qualityList(indicatorOn("qaqcPrecisionGroup")), QList<quality_t>({Bad, None}));
    // The label shows the number even though the band has no class. The box follows the class and
    // stays None.
    EXPECT_EQ(text("qaqcPrecisionLabel"), QStringLiteral("7"));
    EXPECT_EQ(boxClass("qaqcPrecisionGroup"), None);
}

TEST_F(qcStatusPanel, indicatorBlinksWhileTheLastFiveMinutesHeldAnotherQuality)
{
    qcDeviceFixture_t f;
    // Thirty records, one every 10 seconds. The one 240 seconds old is band 0, the others,
    // including the latest, are band 5.
    for (int age = 290; age >= 0; age -= 10)
        f.addPrecision(Now - age, age == 240 ? 7.0f : 0.4f);
    panel->update(Now, &f.device);
    EXPECT_EQ(text("qaqcPrecisionLabel"), QStringLiteral("5"));
    // Collects four steps and compares them with each other, because the test does not fix whether
    // blinking starts with the good or the bad phase.
    QList<int> shown;
    for (int i = 0; i < 4; ++i) {
        blink();
        shown.append(boxClass("qaqcPrecisionGroup"));
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[0], shown[2]);
    EXPECT_EQ(shown[1], shown[3]);
    // The two phases are the latest quality and the other quality found in the window.
    EXPECT_TRUE(shown.contains(Good) && shown.contains(Bad));
    // The overall follows the lowest blink quality.
    EXPECT_EQ(indicatorOn("qaqcOverallGroup")->blinkQuality(), Bad);

    // Once the bad record is more than 300 seconds old, it stays good.
    for (int second = 1; second <= 61; ++second)
        f.addPrecision(Now + second, 0.4f);
    // The bad record is now 240 + 61 = 301 seconds old, just outside the window. The records added
    // each second keep the latest one recent.
    panel->update(Now + 61, &f.device);
    // Two steps cover both phases of the blinking, so neither may still show bad.
    for (int i = 0; i < 2; ++i) {
        blink();
        EXPECT_EQ(boxClass("qaqcPrecisionGroup"), Good);
    }
}

// Follows the indicators through a chain of swaps. A click exchanges the clicked indicator with
// the one in the top box; the other boxes keep what they hold.
TEST_F(qcStatusPanel, clickSwapsTheSelectedIndicatorIntoTheTopBox)
{
    qcDeviceFixture_t f;
    f.addPrecision(Now - 1, 1.5f);
    f.addMde(Now - 1, 0.5f);
    f.addGbs(Now - 1, 0);
    panel->update(Now, &f.device);
    // Kept as pointers from here on, since after a swap the same box names would find other
    // indicators.
    qcQualityIndicator_t *overall = indicatorOn("qaqcOverallGroup");
    qcQualityIndicator_t *precision = indicatorOn("qaqcPrecisionGroup");
    ASSERT_NE(overall, nullptr);
    ASSERT_NE(precision, nullptr);
    // While the overall indicator is selected, the bar shows the overall list.
    EXPECT_EQ(bar()->cellColors(), colours(panel->overallQualityList()));

    // The top box has nothing to swap with.
    click("qaqcOverallGroup");
    EXPECT_EQ(panel->selectedIndicator(), overall);
    EXPECT_EQ(box("qaqcOverallGroup")->title(), QStringLiteral("Sys. Health"));

    click("qaqcPrecisionGroup");
    EXPECT_EQ(panel->selectedIndicator(), precision);
    EXPECT_EQ(box("qaqcOverallGroup")->title(), QStringLiteral("Precision"));
    EXPECT_EQ(box("qaqcPrecisionGroup")->title(), QStringLiteral("Sys. Health"));
    // Box and label change hands together. An indicator that took one without the other would
    // write its band into another's box.
    EXPECT_EQ(precision->groupBox(), box("qaqcOverallGroup"));
    EXPECT_EQ(precision->label(), label("qaqcOverallLabel"));
    EXPECT_EQ(overall->groupBox(), box("qaqcPrecisionGroup"));
    EXPECT_EQ(text("qaqcOverallLabel"), QStringLiteral("3"));
    EXPECT_EQ(boxClass("qaqcOverallGroup"), Warn);
    // The bar switches to the list of the selected indicator at the click, without another update.
    EXPECT_EQ(bar()->cellColors(), colours(panel->qualityList(precision)));

    // Updates follow the indicators to their new boxes.
    f.addPrecision(Now + 1, 0.4f);
    // The new record has band 5, which must appear in the top box where precision now sits.
    panel->update(Now + 1, &f.device);
    EXPECT_EQ(text("qaqcOverallLabel"), QStringLiteral("5"));

    // A click on another box swaps it with the one at the top.
    click("qaqcRaimGroup");
    // Precision leaves the top for the RAIM box it was swapped with. It does not return to its own
    // box, which still holds the overall.
    EXPECT_EQ(box("qaqcOverallGroup")->title(), QStringLiteral("RAIM"));
    EXPECT_EQ(box("qaqcRaimGroup")->title(), QStringLiteral("Precision"));
    EXPECT_EQ(text("qaqcRaimLabel"), QStringLiteral("5"));

    // Clicking the top box still does nothing; the box of the overall
    // brings it back.
    click("qaqcOverallGroup");
    EXPECT_EQ(box("qaqcOverallGroup")->title(), QStringLiteral("RAIM"));
    click("qaqcPrecisionGroup");
    EXPECT_EQ(panel->selectedIndicator(), overall);
    EXPECT_EQ(box("qaqcOverallGroup")->title(), QStringLiteral("Sys. Health"));
    // RAIM lands in the precision box, because that is where the overall came from. Bringing the
    // overall back does not restore the first arrangement.
    EXPECT_EQ(box("qaqcPrecisionGroup")->title(), QStringLiteral("RAIM"));
    EXPECT_EQ(bar()->cellColors(), colours(panel->overallQualityList()));
}

// Clearing blanks what is current, that is bands, classes and lamps, and leaves the history and
// the user's choice alone.
TEST_F(qcStatusPanel, clearKeepsListsAndSelection)
{
    qcDeviceFixture_t f;
    // Puts a bad record into the second slice, so the list kept over the clear has more than the
    // current value in it.
    f.addPrecision(Now - 100, 7.0f);
    f.addPrecision(Now - 1, 1.5f);
    f.addGbs(Now - 1, 0);
    panel->update(Now, &f.device);
    click("qaqcPrecisionGroup");
    // After the click the top box holds the precision indicator, so this reads the precision list.
    const QList<quality_t> precisionList = panel->qualityList(indicatorOn("qaqcOverallGroup"));
    // Two empty lists would compare equal below and prove nothing.
    ASSERT_FALSE(precisionList.isEmpty());
    const QList<QColor> barColours = bar()->cellColors();

    panel->clear();
    for (const char *name : {"qaqcOverallLabel", "qaqcPrecisionLabel", "qaqcRaimLabel"})
        EXPECT_EQ(text(name), QStringLiteral("--")) << name;
    EXPECT_EQ(boxClass("qaqcOverallGroup"), None);
    EXPECT_EQ(lamp("ftestLightLabel"), None);
    EXPECT_EQ(lamp("wtestLightLabel"), None);
    EXPECT_EQ(panel->qualityList(indicatorOn("qaqcOverallGroup")), precisionList);
    EXPECT_EQ(bar()->cellColors(), barColours);
    // The swap is not undone either: precision stays in the top box.
    EXPECT_EQ(box("qaqcOverallGroup")->title(), QStringLiteral("Precision"));
}

// A device whose QC data cannot be judged must not leave the values of the device before it on the
// form.
TEST_F(qcStatusPanel, devicesWithoutUsableQcDataClearThePanel)
{
    struct row_t {
        const char *what;
        qcTestDevice_t::settingsFactory_t settings;
        // Whether a record is added, which is also what gives the device its store.
        bool store;
    };
    const row_t rows[] = {
        {"no store", defaultSettings, false},
        {"no QC settings", [] { return static_cast<quelt_common_qt::qcSettingsBase_t *>(nullptr); }, true},
        {"QC settings of another class", [] { return new otherQcSettings_t(); }, true},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.what);
        // Fills the panel first, so that each row has something to clear.
        qcDeviceFixture_t good;
        good.addPrecision(Now - 1, 1.5f);
        good.addGbs(Now - 1, 0);
        panel->update(Now, &good.device);
        ASSERT_EQ(text("qaqcOverallLabel"), QStringLiteral("3"));

        qcDeviceFixture_t other(row.settings);
        // The record would show as band 3 if the settings could be used, so the blanks below come
        // from the settings and not from missing data.
        if (row.store)
            other.addPrecision(Now - 1, 1.5f);
        panel->update(Now, &other.device);
        EXPECT_EQ(text("qaqcOverallLabel"), QStringLiteral("--"));
        EXPECT_EQ(text("qaqcPrecisionLabel"), QStringLiteral("--"));
        EXPECT_EQ(lamp("ftestLightLabel"), None);
        EXPECT_EQ(lamp("wtestLightLabel"), None);
    }
    // A null device is accepted as well and leaves the panel blank.
    panel->update(Now, nullptr);
    EXPECT_EQ(text("qaqcOverallLabel"), QStringLiteral("--"));
}

// The frame alone, with indicators on boxes of its own.
class framePanel_t : public qcPanelBase_t
{
public:
    // The indicators and boxes are children of the panel, and each label is a child of its box, so
    // Qt deletes them with the panel.
    framePanel_t()
    {
        for (int i = 0; i < 3; ++i) {
            auto *box = new QGroupBox(this);
            auto *indicator = new qcQualityIndicator_t(this);
            indicator->setUi(box, new QLabel(box));
            indicators.append(indicator);
            // Registering is a separate step from creating the indicator, and the overall result
            // takes in registered indicators.
            addIndicator(indicator);
        }
        // Has neither a box nor a registration, to show that the frame ignores an indicator it was
        // not told about.
        stranger = new qcQualityIndicator_t(this);
    }
    // Nothing to do here, since the test sets bands and lists directly.
    void update(double, quelt_common_qt::remoteDevice_t *) override {}

    using qcPanelBase_t::setQualityList;
    using qcPanelBase_t::updateOverallIndicator;

    // Plain pointers for access; the panel owns the objects as their parent.
    QList<qcQualityIndicator_t *> indicators;
    qcQualityIndicator_t *stranger = nullptr;
};

// Tests how the base class combines the lists and bands, with values that no device has to
// produce.
TEST_F(qcStatusPanel, overallListTakesEachSlicesWorstQuality)
{
    framePanel_t frame;
    // The first element (records later than now) is dropped.
    frame.setQualityList(frame.indicators[0], {Good, None, Good, Bad});
    frame.setQualityList(frame.indicators[1], {None, Warn, None, Good, Warn});
    frame.setQualityList(frame.indicators[2], {});
    // Not registered, so the list is not kept and its bad entries must not reach the overall
    // result.
    frame.setQualityList(frame.stranger, {Bad, Bad});
    EXPECT_EQ(frame.qualityList(frame.indicators[0]), QList<quality_t>({None, Good, Bad}));
    EXPECT_EQ(frame.qualityList(frame.indicators[1]), QList<quality_t>({Warn, None, Good, Warn}));
    EXPECT_TRUE(frame.qualityList(frame.indicators[2]).isEmpty());
    EXPECT_TRUE(frame.qualityList(frame.stranger).isEmpty());

    frame.indicators[0]->setBand(4);
    frame.indicators[1]->setBand(2);
    frame.indicators[1]->setBlinkQuality(Good);
    frame.indicators[2]->setBand(-1);
    // Runs after the bands and blink qualities are set, because it derives the overall ones from
    // them.
    frame.updateOverallIndicator();
    // Slice by slice over {None, Good, Bad} and {Warn, None, Good, Warn}: None gives way to a real
    // quality, the worse of two wins, and the fourth slice comes from the longer list alone.
    EXPECT_EQ(frame.overallQualityList(), QList<quality_t>({Warn, Good, Bad, Warn}));
    // Nothing was clicked, so the selected indicator is the overall one. It takes min(4, 2) = 2
    // and leaves out the invalid band.
    EXPECT_EQ(frame.selectedIndicator()->band(), 2);
    EXPECT_TRUE(frame.selectedIndicator()->bandValid());
    EXPECT_EQ(frame.selectedIndicator()->blinkQuality(), Good);

    // No valid band leaves the overall blank.
    for (qcQualityIndicator_t *indicator : frame.indicators)
        indicator->clear();
    frame.updateOverallIndicator();
    EXPECT_FALSE(frame.selectedIndicator()->bandValid());
    EXPECT_EQ(frame.selectedIndicator()->blinkQuality(), None);
}

TEST_F(qcStatusPanel, indicatorShowsBandAndBlinkQuality)
{
    // The box and label are declared before the indicator, so they are destroyed after it.
    QGroupBox groupBox;
    QLabel bandLabel;
    qcQualityIndicator_t indicator;
    indicator.setUi(&groupBox, &bandLabel);
    indicator.setBand(4);
    EXPECT_EQ(bandLabel.text(), QStringLiteral("4"));
    EXPECT_EQ(shownClass(&groupBox), Good);
    indicator.setBlinkQuality(Bad);
    // Setting the blink quality prepares the second phase; the blink state decides which of the
    // two the box shows. The number on the label stays the same in both.
    indicator.setBlinkState(true);
    EXPECT_EQ(shownClass(&groupBox), Bad);
    EXPECT_EQ(bandLabel.text(), QStringLiteral("4"));
    // A negative band blanks the label but keeps the last band.
    indicator.setBlinkState(false);
    indicator.setBand(-3);
    EXPECT_EQ(bandLabel.text(), QStringLiteral("--"));
    EXPECT_FALSE(indicator.bandValid());
    // The old number remains readable, so callers have to ask bandValid() before they use band().
    EXPECT_EQ(indicator.band(), 4);
    EXPECT_EQ(shownClass(&groupBox), None);
    // Clearing keeps the blink state.
    indicator.setBlinkState(true);
    indicator.clear();
    EXPECT_TRUE(indicator.blinkState());
    EXPECT_EQ(indicator.blinkQuality(), None);
    // The blink state is still on, so the box shows the blink quality, which the clear has reset
    // to None.
    EXPECT_EQ(shownClass(&groupBox), None);
}

} // namespace
