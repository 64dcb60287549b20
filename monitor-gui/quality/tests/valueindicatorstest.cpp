/*
 * Feeds a test device with values of known age, updates a quality indicator at a fixed time and
 * compares the text and quality class it shows. Most tests are tables of rows that one shared loop
 * runs, each row with its own device and indicator, so rows cannot affect each other through them.
 * The last two tests keep one device and one indicator over several updates, because they follow
 * the sounding title and the number of sounds played. Time is passed in explicitly, so freshness
 * depends on the data times in the rows and not on the clock.
 */
#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include "monitor-gui/quality/valueindicators.h"

#include <cmath>
#include <functional>
#include <memory>

using namespace quelt_common_qt_gui;
using quelt_common_qt::fixType_t;
using quelt_quality_test::deviceFixture_t;
using quelt_quality_test::qualityTest_t;
using quelt_test::testDevice_t;

namespace
{

// Update time of the tables and the base of the data times. A double of this size still resolves
// well under a microsecond, so Now - 2.9 and Now - 3.0 stay distinct in the freshness rows.
const double Now = 1'700'000'000.0;
// The quality classes as plain ints, so that they fit row_t::quality and compare directly with
// shownClass.
const int None = quelt_common_qt::none;
const int Bad = quelt_common_qt::bad;
const int Warn = quelt_common_qt::warn;
const int Good = quelt_common_qt::good;

// Roll and pitch are fed in radians but shown in degrees: degrees(-6) gives about -0.1047, which
// the roll row expects back as "-6.00".
float degrees(double value)
{
    return float(value * M_PI / 180.0);
}

// One update of one indicator on a fresh device: what the device reported
// (with its data times relative to Now), what the indicator shows.
struct row_t {
    // Reported through SCOPED_TRACE. Without it a failure would only point at the shared lines in
    // check, not at the row.
    const char *what;
    // A factory rather than an indicator, so that the indicator is created inside check, after the
    // sounding title is reset and the device is fed.
    std::function<std::unique_ptr<qualityIndicator_t>()> make;
    // Must hold a callable even when there is nothing to report, since calling an empty
    // std::function throws; the "nothing reported" row passes a lambda that does nothing.
    std::function<void(testDevice_t &)> feed;
    const char *text;
    int quality;
};

// Returns a factory for one indicator type. The common return type lets different indicators share
// a table, as the unique_ptr to the concrete type converts to one to qualityIndicator_t.
template <typename Indicator> std::function<std::unique_ptr<qualityIndicator_t>()> make()
{
    return [] { return std::make_unique<Indicator>(); };
}

class valueIndicators : public qualityTest_t
{
protected:
    // Runs each row on its own. The correction mode names go to every row's device; only the
    // differential type test passes them.
    void check(const row_t *rows, size_t count, const QList<QString> &correctionModes = {})
    {
        for (size_t i = 0; i < count; ++i) {
            const row_t &row = rows[i];
            SCOPED_TRACE(row.what);
            // The sounding title belongs to the class, not to one indicator, so a bad row would
            // otherwise leave its title behind for the next row.
            qualityIndicator_t::resetSoundingTitle();
            // Declared before the indicator, so it is destroyed after it and the device outlives
            // the indicator.
            deviceFixture_t fixture(correctionModes);
            row.feed(*fixture.device);
            std::unique_ptr<qualityIndicator_t> indicator = row.make();
            indicator->update(Now, fixture.device.get());
            // EXPECT rather than ASSERT, so that a failing row does not keep the later rows from
            // running.
            EXPECT_EQ(shownText(*indicator), QString::fromUtf8(row.text));
            EXPECT_EQ(shownClass(*indicator), row.quality);
        }
    }
};

// Also pins the state before the first update: with no device seen yet, each of these indicators
// shows "--".
TEST_F(valueIndicators, titles)
{
    const std::pair<std::function<std::unique_ptr<qualityIndicator_t>()>, const char *> titles[] = {
        {make<freqIndicator_t>(), "Freq"},     {make<fixTypeIndicator_t>(), "Mode"},
        {make<diffTypeIndicator_t>(), "Corr"}, {make<diffAgeIndicator_t>(), "Diff Age"},
        {make<ftestIndicator_t>(), "F-Test"},  {make<figureOfMeritIndicator_t>(), "FOM"},
        {make<numSatsIndicator_t>(), "# SVS"}, {make<corrSatSnrIndicator_t>(), "SNR"},
        {make<hdopIndicator_t>(), "HDOP"},     {make<vdopIndicator_t>(), "VDOP"},
        {make<pdopIndicator_t>(), "PDOP"},     {make<corrNetIndicator_t>(), "Net"},
        {make<rollIndicator_t>(), "Roll"},     {make<pitchIndicator_t>(), "Pitch"},
        {make<heaveIndicator_t>(), "Heave"},   {make<rateOfTurnIndicator_t>(), "Turn Rate"},
    };
    for (const auto &[factory, title] : titles) {
        auto indicator = factory();
        EXPECT_EQ(indicator->title(), QString::fromLatin1(title));
        EXPECT_EQ(shownText(*indicator), QStringLiteral("--"));
    }
}

// Pins both sides of every limit. Data 2.9 s old still counts and 3.0 s does not; data 0.5 s ahead
// counts and 1 s ahead does not. The quality limits belong to the better class: 2.0 is still good
// and 4.0 still warn.
TEST_F(valueIndicators, hdopFreshnessAndThresholds)
{
    // A positive age lies in the past and a negative one ahead of Now: age -0.5 gives the data
    // time Now + 0.5. The inner lambda captures by value because check calls it after this call
    // has returned.
    auto hdop = [](float value, double age, bool valid = true) {
        return [=](testDevice_t &d) { d.updateDataHdop(valid, value, Now - age); };
    };
    // NaN compares false with every limit, so its row makes sure that it ends up as bad and not as
    // good.
    const row_t rows[] = {
        {"fresh", make<hdopIndicator_t>(), hdop(1.3f, 0), "1.3", Good},
        {"10 s old", make<hdopIndicator_t>(), hdop(1.3f, 10), "--", None},
        {"2.9 s old", make<hdopIndicator_t>(), hdop(1.3f, 2.9), "1.3", Good},
        {"3 s old", make<hdopIndicator_t>(), hdop(1.3f, 3.0), "--", None},
        {"0.5 s ahead", make<hdopIndicator_t>(), hdop(1.3f, -0.5), "1.3", Good},
        {"1 s ahead", make<hdopIndicator_t>(), hdop(1.3f, -1.0), "--", None},
        {"reported invalid", make<hdopIndicator_t>(), hdop(1.3f, 0, false), "--", None},
        {"2.0 at the good limit", make<hdopIndicator_t>(), hdop(2.0f, 0), "2.0", Good},
        {"2.1", make<hdopIndicator_t>(), hdop(2.1f, 0), "2.1", Warn},
        {"4.0 at the bad limit", make<hdopIndicator_t>(), hdop(4.0f, 0), "4.0", Warn},
        {"4.1", make<hdopIndicator_t>(), hdop(4.1f, 0), "4.1", Bad},
        {"not a number", make<hdopIndicator_t>(), hdop(std::nanf(""), 0), "nan", Bad},
    };
    check(rows, std::size(rows));
}

TEST_F(valueIndicators, numberValues)
{
    // Points that are easy to break here: SNR gets worse as it falls (3.0 warn, 1.0 bad), while
    // the DOP values get worse as they rise. The differential age drops an empty decimal, 4.0
    // showing as "4", where HDOP keeps "2.0". Roll is rated bad at -6 degrees, so the sign does
    // not hide a large angle. The rate of turn comes in radians per second: 0.001 * 180 / pi * 60
    // = 3.44 degrees per minute.
    const row_t rows[] = {
        {"VDOP", make<vdopIndicator_t>(), [](testDevice_t &d) { d.updateDataVdop(true, 3.5f, Now); }, "3.5",
         Warn},
        {"PDOP", make<pdopIndicator_t>(), [](testDevice_t &d) { d.updateDataPdop(true, 9.0f, Now); }, "9.0",
         Bad},
        {"stale PDOP", make<pdopIndicator_t>(),
         [](testDevice_t &d) { d.updateDataPdop(true, 9.0f, Now - 5); }, "--", None},
        {"FOM with 2 decimals", make<figureOfMeritIndicator_t>(),
         [](testDevice_t &d) { d.updateDataFigureOfMerit(true, 1.234f, Now); }, "1.23", Good},
        {"SNR warn", make<corrSatSnrIndicator_t>(), [](testDevice_t &d) { d.updateCorrSatSnr(3.0f, Now); },
         "3.0", Warn},
        {"SNR bad", make<corrSatSnrIndicator_t>(), [](testDevice_t &d) { d.updateCorrSatSnr(1.0f, Now); },
         "1.0", Bad},
        {"dual frequency", make<freqIndicator_t>(), [](testDevice_t &d) { d.updateDataDualFreq(true, Now); },
         "Dual", Good},
        {"single frequency", make<freqIndicator_t>(),
         [](testDevice_t &d) { d.updateDataDualFreq(false, Now); }, "Single", Warn},
        {"F-test passed", make<ftestIndicator_t>(), [](testDevice_t &d) { d.updateFtest(true, Now); }, "Pass",
         Good},
        {"F-test failed", make<ftestIndicator_t>(), [](testDevice_t &d) { d.updateFtest(false, Now); },
         "Fail", Bad},
        {"whole differential age", make<diffAgeIndicator_t>(),
         [](testDevice_t &d) { d.updateDataDiffAge(true, 4.0f, Now); }, "4", Good},
        {"fractional differential age", make<diffAgeIndicator_t>(),
         [](testDevice_t &d) { d.updateDataDiffAge(true, 2.5f, Now); }, "2.5", Good},
        {"old corrections", make<diffAgeIndicator_t>(),
         [](testDevice_t &d) { d.updateDataDiffAge(true, 20.0f, Now); }, "20", Warn},
        {"very old corrections", make<diffAgeIndicator_t>(),
         [](testDevice_t &d) { d.updateDataDiffAge(true, 31.0f, Now); }, "31", Bad},
        {"roll -6 degrees", make<rollIndicator_t>(), [](testDevice_t &d) { d.updateRoll(degrees(-6), Now); },
         "-6.00", Bad},
        {"roll 4 degrees", make<rollIndicator_t>(), [](testDevice_t &d) { d.updateRoll(degrees(4), Now); },
         "4.00", Good},
        {"pitch 5.5 degrees", make<pitchIndicator_t>(),
         [](testDevice_t &d) { d.updatePitch(degrees(5.5), Now); }, "5.50", Bad},
        {"heave unconverted", make<heaveIndicator_t>(), [](testDevice_t &d) { d.updateHeave(7.25f, Now); },
         "7.25", Warn},
        {"rate of turn in degrees per minute", make<rateOfTurnIndicator_t>(),
         [](testDevice_t &d) { d.updateRateOfTurn(0.001f, Now); }, "3.44", Good},
        {"stale rate of turn", make<rateOfTurnIndicator_t>(),
         [](testDevice_t &d) { d.updateRateOfTurn(0.001f, Now - 4); }, "--", None},
    };
    check(rows, std::size(rows));
}

// The reported type is an index into the names handed to check: type 2 picks the third name, "B".
// The rating does not depend on a name being found, so type 7 with four names shows "Unknown" and
// is still good.
TEST_F(valueIndicators, differentialTypeByTheCorrectionModeNames)
{
    auto type = [](quint16 value) { return [=](testDevice_t &d) { d.updateDataDiffType(value, Now); }; };
    const row_t rows[] = {
        {"type 2", make<diffTypeIndicator_t>(), type(2), "B", Good},
        {"type 1", make<diffTypeIndicator_t>(), type(1), "A", Warn},
        {"type 0", make<diffTypeIndicator_t>(), type(0), "None", Bad},
        {"beyond the names, still rated", make<diffTypeIndicator_t>(), type(7), "Unknown", Good},
        {"stale", make<diffTypeIndicator_t>(), [](testDevice_t &d) { d.updateDataDiffType(2, Now - 3); },
         "--", None},
    };
    check(rows, std::size(rows),
          {QStringLiteral("None"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
}

// The text has two halves, each with its own data time. A stale half turns into "--" while the
// other stays readable, but one stale half is enough to set the class to none.
TEST_F(valueIndicators, fixShowsModeAndFixAlways)
{
    // The fix type is an int cast to fixType_t, so a row can feed a value such as 5. The rating
    // depends on the mode as well: type 1 is good under manual and warn under automatic.
    auto fix = [](bool autoFix, double autoAge, int fixType, double fixAge) {
        return [=](testDevice_t &d) {
            d.updateDataAuto2D3DFix(autoFix, Now - autoAge);
            d.updateDataFixType(fixType_t(fixType), Now - fixAge);
        };
    };
    const row_t rows[] = {
        {"automatic 3D", make<fixTypeIndicator_t>(), fix(true, 0, 2, 0), "AUTO 3D", Good},
        {"manual 2D", make<fixTypeIndicator_t>(), fix(false, 0, 1, 0), "MAN 2D", Good},
        {"automatic 2D", make<fixTypeIndicator_t>(), fix(true, 0, 1, 0), "AUTO 2D", Warn},
        {"no fix", make<fixTypeIndicator_t>(), fix(true, 0, 0, 0), "AUTO None", Bad},
        {"another fix type", make<fixTypeIndicator_t>(), fix(false, 0, 5, 0), "MAN None", Good},
        {"stale mode", make<fixTypeIndicator_t>(), fix(true, 10, 1, 0), "-- 2D", None},
        {"stale fix", make<fixTypeIndicator_t>(), fix(true, 0, 1, 10), "AUTO --", None},
        {"nothing reported", make<fixTypeIndicator_t>(), [](testDevice_t &) {}, "-- --", None},
    };
    check(rows, std::size(rows));
}

TEST_F(valueIndicators, satellitesUsedOverTracked)
{
    // Tracked: satellites whose azimuth is under 5 s old.
    auto sats = [](bool usedFresh, quint32 used, int tracked) {
        // Sets the two sides of the fraction independently, so that a row can make either of them
        // stale or empty.
        return [=](testDevice_t &d) {
            d.updateDataSatUseCount(used, usedFresh ? Now : Now - 10);
            // Ids start at 1, and an azimuth age of 4.5 s lies just inside the 5 s limit.
            for (int i = 0; i < tracked; ++i)
                quelt_test::modelAccess_t::updateAzimuth(*d.getRemoteNavSat(quint32(i + 1)), 10.0f,
                                                         Now - 4.5);
            // One satellite with a 6 s old azimuth, just past the limit. It must not count: "8 of
            // 11" expects 11 and not 12. Id 100 stays clear of the loop, which goes up to 11.
            quelt_test::modelAccess_t::updateAzimuth(*d.getRemoteNavSat(100), 10.0f, Now - 6);
        };
    };
    // A used count above the tracked one blanks both halves, as 9 of 7 shows. With 0 used and 0
    // tracked the used half stays, giving "0/--", and is still rated bad.
    const row_t rows[] = {
        {"8 of 11", make<numSatsIndicator_t>(), sats(true, 8, 11), "8/11", Good},
        {"4 of 11", make<numSatsIndicator_t>(), sats(true, 4, 11), "4/11", Warn},
        {"3 of 11", make<numSatsIndicator_t>(), sats(true, 3, 11), "3/11", Bad},
        {"stale use count", make<numSatsIndicator_t>(), sats(false, 8, 11), "--/11", None},
        {"more used than tracked", make<numSatsIndicator_t>(), sats(true, 9, 7), "--/--", None},
        {"none used, none tracked", make<numSatsIndicator_t>(), sats(true, 0, 0), "0/--", Bad},
        {"nothing fresh", make<numSatsIndicator_t>(), sats(false, 8, 0), "--/--", None},
    };
    check(rows, std::size(rows));
}

// The network is shown only while the correction type is 2 and fresh. The same number 3 gives
// "Unknown" under type 2 and "--" under type 1.
TEST_F(valueIndicators, correctionNetworkOnlyUnderTypeTwo)
{
    // The network number itself is fed as fresh in each row, so the "--" of the stale row comes
    // from the age of the correction type alone.
    auto net = [](int type, double typeAge, int network) {
        return [=](testDevice_t &d) {
            d.updateDataCorrectionType(quelt_common_qt::correctionType_t(type), Now - typeAge);
            d.updateCorrNetNumber(network, Now);
        };
    };
    const row_t rows[] = {
        {"network 1", make<corrNetIndicator_t>(), net(2, 0, 1), "Net-1", Good},
        {"network 2", make<corrNetIndicator_t>(), net(2, 0, 2), "Net-2", Good},
        {"network 3", make<corrNetIndicator_t>(), net(2, 0, 3), "Unknown", Warn},
        {"no network", make<corrNetIndicator_t>(), net(2, 0, -1), "--", None},
        {"network 3 under type 1", make<corrNetIndicator_t>(), net(1, 0, 3), "--", None},
        {"stale correction type", make<corrNetIndicator_t>(), net(2, 5, 1), "--", None},
    };
    check(rows, std::size(rows));
}

// Follows one indicator from a real bad value into the state where the used count exceeds the
// tracked one, which must neither sound again nor keep the sounding title.
TEST_F(valueIndicators, usedCountBeyondTrackedNeverSounds)
{
    deviceFixture_t fixture;
    testDevice_t &device = *fixture.device;
    numSatsIndicator_t indicator;

    // Two used of three tracked: bad, and it sounds.
    device.updateDataSatUseCount(2, Now);
    for (quint32 id = 1; id <= 3; ++id)
        fixture.trackSatellite(id, Now);
    indicator.update(Now, &device);
    EXPECT_EQ(shownText(indicator), QStringLiteral("2/3"));
    // The baseline: the bad value has sounded once, and the count must still be 1 at the end.
    EXPECT_EQ(player.played.size(), 1);

    // The satellites go stale while the bad count stays fresh.
    const double later = Now + 6;
    // Six seconds exceed the 5 s limit for azimuths, so no satellite counts as tracked, while the
    // used count gets a new data time. That leaves 2 used of 0 tracked.
    device.updateDataSatUseCount(2, later);
    // Several updates in a row, so that a sound repeated on a later update would show in the count
    // too.
    for (int i = 0; i < 5; ++i)
        indicator.update(later, &device);
    EXPECT_EQ(shownText(indicator), QStringLiteral("--/--"));
    EXPECT_EQ(shownClass(indicator), None);
    EXPECT_EQ(player.played.size(), 1);
    EXPECT_TRUE(qualityIndicator_t::soundingTitle().isEmpty());
}

// A bad value that merely ages, with no new report, must give up both the sounding title and its
// class.
TEST_F(valueIndicators, staleValueReleasesTheSoundAndTheColour)
{
    deviceFixture_t fixture;
    testDevice_t &device = *fixture.device;
    hdopIndicator_t indicator;
    // 5.0 lies above the bad limit of 4.0, so the first update makes HDOP the sounding title.
    device.updateDataHdop(true, 5.0f, Now);
    indicator.update(Now, &device);
    EXPECT_EQ(qualityIndicator_t::soundingTitle(), QStringLiteral("HDOP"));
    // The device still holds 5.0, ten seconds later.
    indicator.update(Now + 10, &device);
    EXPECT_EQ(shownText(indicator), QStringLiteral("--"));
    EXPECT_EQ(shownClass(indicator), None);
    EXPECT_TRUE(qualityIndicator_t::soundingTitle().isEmpty());
    // Still the one sound from the first update; going stale plays nothing.
    EXPECT_EQ(player.played.size(), 1);
}

} // namespace
