/*
 * Checks how single readings are classified as good, warn or bad against a set of public threshold
 * fields, and how those fields are stored. Most readings are compared with a good and a bad limit,
 * while others use a fixed mapping or a configurable reaction code. Angles are held in radians in
 * memory but written to the configuration in degrees, so several tests cover that conversion, its
 * rounding and its overflow. Defaults are pinned first, then changed fields, NaN, saving, loading,
 * copying and reset.
 */
#include "base/config/config.h"
#include "devicelink/model/qualitysettings.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace quelt_common_qt;

namespace
{

// Builds a float from its exact bit pattern, so that a test can hit a limit precisely instead of
// depending on how a decimal literal rounds. Copying the bytes avoids the undefined behaviour of
// reading an integer through a float pointer.
float fromBits(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// One row of the classification table: the classifier call is wrapped in a function so that
// methods with different argument types fit one list, and the label is printed when a row fails.
struct classifierCase_t {
    const char *what;
    std::function<quality_t(const qualitySettings_t &)> classify;
    quality_t expected;
};

TEST(QualitySettings, ClassifiesWithTheDefaults)
{
    // Upper limits are inclusive: PDOP 4.0 is still good, 8.0 is still warn and 8.01 is bad.
    // Satellite count and signal-to-noise ratio run the other way, where higher is better. Roll
    // and heave are judged by magnitude, so -0.0873 is bad and -10 is warn. The default roll
    // limits for good and bad are equal, so no roll reads as warn until they are changed. For the
    // fix type, the automatic flag matters for a 2D fix, not for a 3D fix or none.
    const classifierCase_t cases[] = {
        {"pdop 4.0", [](const qualitySettings_t &q) { return q.qualityPdop(4.0f); }, good},
        {"pdop 8.0", [](const qualitySettings_t &q) { return q.qualityPdop(8.0f); }, warn},
        {"pdop 8.01", [](const qualitySettings_t &q) { return q.qualityPdop(8.01f); }, bad},
        {"hdop 2.5", [](const qualitySettings_t &q) { return q.qualityHdop(2.5f); }, warn},
        {"vdop 6.5", [](const qualitySettings_t &q) { return q.qualityVdop(6.5f); }, bad},
        {"fom 1.0", [](const qualitySettings_t &q) { return q.qualityFigureOfMerit(1.0f); }, good},
        {"sats 3", [](const qualitySettings_t &q) { return q.qualitySatsUsed(3); }, bad},
        {"sats 4", [](const qualitySettings_t &q) { return q.qualitySatsUsed(4); }, warn},
        {"sats 5", [](const qualitySettings_t &q) { return q.qualitySatsUsed(5); }, good},
        {"diff type 0", [](const qualitySettings_t &q) { return q.qualityDiffType(0); }, bad},
        {"diff type 1", [](const qualitySettings_t &q) { return q.qualityDiffType(1); }, warn},
        {"diff type 2", [](const qualitySettings_t &q) { return q.qualityDiffType(2); }, good},
        {"diff type 7", [](const qualitySettings_t &q) { return q.qualityDiffType(7); }, good},
        {"diff age 15", [](const qualitySettings_t &q) { return q.qualityDiffAge(15.0); }, good},
        {"diff age 15.5", [](const qualitySettings_t &q) { return q.qualityDiffAge(15.5); }, warn},
        {"diff age 30", [](const qualitySettings_t &q) { return q.qualityDiffAge(30.0); }, warn},
        {"diff age 30.5", [](const qualitySettings_t &q) { return q.qualityDiffAge(30.5); }, bad},
        {"corr snr 1.5", [](const qualitySettings_t &q) { return q.qualityCorrSatSnr(1.5f); }, bad},
        {"corr snr 3", [](const qualitySettings_t &q) { return q.qualityCorrSatSnr(3.0f); }, warn},
        {"corr snr 4", [](const qualitySettings_t &q) { return q.qualityCorrSatSnr(4.0f); }, good},
        {"roll -0.0873", [](const qualitySettings_t &q) { return q.qualityRoll(-0.0873f); }, bad},
        {"roll 0.05", [](const qualitySettings_t &q) { return q.qualityRoll(0.05f); }, good},
        {"pitch 5 degrees", [](const qualitySettings_t &q) { return q.qualityPitch(fromBits(0x3DB2B8C2u)); },
         good},
        {"heave -10", [](const qualitySettings_t &q) { return q.qualityHeave(-10.0f); }, warn},
        {"rate of turn 0.002", [](const qualitySettings_t &q) { return q.qualityRateOfTurn(0.002f); }, bad},
        {"fix 2 auto", [](const qualitySettings_t &q) { return q.qualityFixType(fixType3D, true); }, good},
        {"fix 1 auto", [](const qualitySettings_t &q) { return q.qualityFixType(fixType2D, true); }, warn},
        {"fix 1", [](const qualitySettings_t &q) { return q.qualityFixType(fixType2D, false); }, good},
        {"no fix", [](const qualitySettings_t &q) { return q.qualityFixType(fixTypeNoFix, false); }, bad},
        {"no fix auto", [](const qualitySettings_t &q) { return q.qualityFixType(fixTypeNoFix, true); }, bad},
        {"dual", [](const qualitySettings_t &q) { return q.qualityDualFreq(true); }, good},
        {"single", [](const qualitySettings_t &q) { return q.qualityDualFreq(false); }, warn},
    };
    const qualitySettings_t settings;
    for (const classifierCase_t &c : cases)
        EXPECT_EQ(c.classify(settings), c.expected) << c.what;
}

TEST(QualitySettings, ThresholdsAndReactionCodesApply)
{
    qualitySettings_t q;
    // Separate limits open a warn range between them: 0.07 falls inside it, and -0.11 exceeds the
    // bad limit by magnitude.
    q.rollGood = 0.05f;
    q.rollBad = 0.1f;
    EXPECT_EQ(q.qualityRoll(0.07f), warn);
    EXPECT_EQ(q.qualityRoll(-0.11f), bad);
    const struct {
        int code;
        quality_t expected;
    } reactions[] = {{0, good}, {1, warn}, {2, bad}, {3, good}, {-1, good}};
    // Both fields hold a reaction code for a condition rather than a limit. Code 1 means warn and
    // 2 means bad; other values, such as 3 or -1, count as good, so an unexpected number in the
    // configuration silences the condition.
    for (const auto &r : reactions) {
        q.singleFreq = r.code;
        q.auto2d = r.code;
        EXPECT_EQ(q.qualityDualFreq(false), r.expected) << r.code;
        EXPECT_EQ(q.qualityFixType(fixType2D, true), r.expected) << r.code;
    }
}

TEST(QualitySettings, NotANumberIsBadEverywhere)
{
    // Ordered comparisons with NaN are false. A classifier that only asked whether a reading
    // exceeds its limits would let NaN through as good, so the order and form of the comparisons
    // matter when these methods are changed.
    const float nanF = std::numeric_limits<float>::quiet_NaN();
    const qualitySettings_t q;
    EXPECT_EQ(q.qualityPdop(nanF), bad);
    EXPECT_EQ(q.qualityHdop(nanF), bad);
    EXPECT_EQ(q.qualityVdop(nanF), bad);
    EXPECT_EQ(q.qualityFigureOfMerit(nanF), bad);
    EXPECT_EQ(q.qualityDiffAge(std::numeric_limits<double>::quiet_NaN()), bad);
    EXPECT_EQ(q.qualityCorrSatSnr(nanF), bad);
    EXPECT_EQ(q.qualityRoll(nanF), bad);
    EXPECT_EQ(q.qualityPitch(nanF), bad);
    EXPECT_EQ(q.qualityHeave(nanF), bad);
    EXPECT_EQ(q.qualityRateOfTurn(nanF), bad);
}

TEST(QualitySettings, DefaultsOfTheAnglesAreTheSinglePrecisionValues)
{
    const qualitySettings_t q;
    // Compared exactly, not approximately: a default that differs in the last bit would move the
    // point at which a reading sitting on the limit changes quality.
    EXPECT_EQ(q.rollGood, fromBits(0x3DB2B8C2u));
    EXPECT_EQ(q.pitchBad, fromBits(0x3DB2B8C2u));
    EXPECT_EQ(q.rateOfTurnGood, fromBits(0x3ABEA2F1u));
    EXPECT_EQ(q.rateOfTurnBad, fromBits(0x3ABEA2F1u));
}

TEST(QualitySettings, SavesInDegreesAndLoadsBack)
{
    zorvconfig::config_t cfg;
    const qualitySettings_t defaults;
    defaults.save(cfg, "q_");
    const struct {
        const char *key;
        const char *text;
    } expected[] = {
        // clang-format off
        {"q_pdop_good", "4.00"}, {"q_pdop_bad", "8.00"},     {"q_corr_sat_snr_bad", "2.00"},
        {"q_auto_2d", "1"},      {"q_diff_age_bad", "30"},   {"q_num_sats_good", "5"},
        {"q_roll_good", "5.00"}, {"q_pitch_bad", "5.00"},    {"q_heave_bad", "15.00"},
        {"q_rate_of_turn_good", "5.00"}, {"q_rate_of_turn_bad", "5.00"},
        // clang-format on
    };
    // The texts fix the stored format: two decimals for floating-point fields and plain digits for
    // integer ones. A roll limit of about 0.0873 radians appears as 5.00 degrees.
    for (const auto &e : expected) {
        std::string text;
        ASSERT_TRUE(cfg.get(e.key, text)) << e.key;
        EXPECT_EQ(text, e.text) << e.key;
    }
    // Counts all keys written, so a field added to or removed from save() must be reflected here.
    EXPECT_EQ(cfg.getNames().size(), 26u);

    qualitySettings_t loaded;
    // Values unlike the defaults are set first; without them the checks would pass even if load()
    // did nothing.
    loaded.rollGood = 1.0f;
    loaded.rateOfTurnBad = 1.0f;
    loaded.numSatsGood = 99;
    loaded.load(cfg, "q_");
    // The limit has passed through text and a unit conversion, so equality is required only to
    // within float rounding.
    EXPECT_FLOAT_EQ(loaded.rollGood, defaults.rollGood);
    EXPECT_FLOAT_EQ(loaded.rateOfTurnBad, defaults.rateOfTurnBad);
    EXPECT_EQ(loaded.numSatsGood, 5u);

    // Absent keys leave their fields alone.
    zorvconfig::config_t partial;
    partial.set("q_hdop_bad", std::string("6.5"));
    qualitySettings_t q;
    q.pdopGood = 3.0f;
    q.load(partial, "q_");
    // 6.5 has an exact binary form and is not converted between units, so exact comparison works
    // here.
    EXPECT_EQ(q.hdopBad, 6.5f);
    EXPECT_EQ(q.pdopGood, 3.0f);
}

// Angles and rates are stored in degrees and held in single precision: one
// beyond its range loads as an infinity (a threshold nothing exceeds) and
// saves and loads back as one.
TEST(QualitySettings, AnglesBeyondSinglePrecisionLoadAsInfinities)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char *key;
        const char *text;
        float qualitySettings_t::*field;
        float expected;
    } cases[] = {
        {"roll_good", "1e300", &qualitySettings_t::rollGood, inf},
        {"roll_bad", "-1e300", &qualitySettings_t::rollBad, -inf},
        {"pitch_good", "inf", &qualitySettings_t::pitchGood, inf},
        {"rate_of_turn_good", "1e300", &qualitySettings_t::rateOfTurnGood, inf},
        {"rate_of_turn_bad", "-1e300", &qualitySettings_t::rateOfTurnBad, -inf},
    };
    // 1e300 fits a double but is far beyond the largest float, about 3.4e38, so narrowing gives an
    // infinity that keeps the sign. The member pointer lets one loop check a different field for
    // each row.
    for (const auto &c : cases) {
        zorvconfig::config_t cfg;
        cfg.set(std::string("q_") + c.key, std::string(c.text));
        qualitySettings_t q;
        q.load(cfg, "q_");
        EXPECT_EQ(q.*c.field, c.expected) << c.key;

        // The second round trip shows that an infinity is written as text that load() can read
        // back, not lost or replaced by a default.
        zorvconfig::config_t saved;
        q.save(saved, "q_");
        qualitySettings_t again;
        again.load(saved, "q_");
        EXPECT_EQ(again.*c.field, c.expected) << c.key;
    }
    zorvconfig::config_t cfg;
    cfg.set("q_roll_bad", std::string("1e300"));
    qualitySettings_t q;
    q.load(cfg, "q_");
    // Only the bad limit was loaded, so the good limit keeps its default of 5 degrees, and 1e30
    // exceeds it.
    EXPECT_EQ(q.qualityRoll(1e30f), warn); // above the good limit, never above the bad one
}

TEST(QualitySettings, ResetAndCopyKeepEveryThreshold)
{
    qualitySettings_t q;
    q.diffAgeGood = 3;
    q.heaveBad = 1.0f;
    // The copy is taken after one integer and one floating-point field were changed, so both
    // values must be carried over instead of falling back to their defaults of 15.
    const qualitySettings_t copy(q);
    EXPECT_EQ(copy.diffAgeGood, 3u);
    EXPECT_EQ(copy.heaveBad, 1.0f);
    q.reset();
    EXPECT_EQ(q.diffAgeGood, 15u);
    EXPECT_EQ(q.heaveBad, 15.0f);
}

} // namespace
