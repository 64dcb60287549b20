/*
 * Checks the rules that turn quality-control figures into bands, and bands into a quality, along
 * with the threshold sets behind them. A figure is first rated from 0 (worst) upwards, and the
 * band is then mapped to bad, warn or good. The scans apply the same rating while walking a
 * history backwards in search of a different quality. The remaining tests cover the default sets,
 * which depend on a flag, and saving and loading under a key prefix.
 */
#include "devicelink/model/qcsettings.h"

#include "base/config/config.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

TEST(Quality, ConfigWords)
{
    const struct {
        quality_t value;
        const char *word;
    } cases[] = {{none, "none"}, {bad, "bad"}, {warn, "warn"}, {good, "good"}};
    for (const auto &c : cases) {
        EXPECT_EQ(toConfigString(c.value), c.word);
        quality_t back = none;
        EXPECT_TRUE(fromConfigString(c.word, back));
        EXPECT_EQ(back, c.value);
    }
    // A value outside the enumeration becomes an empty string, and an empty string is refused when
    // read back.
    EXPECT_EQ(toConfigString(quality_t(4)), "");
    quality_t untouched = warn;
    // Matching is case-sensitive, and a failed conversion leaves the output argument as it was.
    EXPECT_FALSE(fromConfigString("Good", untouched));
    EXPECT_FALSE(fromConfigString("", untouched));
    EXPECT_EQ(untouched, warn);
}

TEST(QcSettings, PrecisionBands)
{
    const qcSettings_t settings(false);
    const struct {
        float semiMajor, aspectRatio;
        int band;
    } cases[] = {
        {0.4f, 1.0f, 5},
        {0.4f, 1.8f, 4},
        {0.4f, 2.5f, 3},
        {2.5f, 1.0f, 2},
        {2.5f, 1.8f, 1},
        {7.0f, 1.0f, 0},
        // a ratio equal to its threshold does not exceed it
        {0.4f, 1.5f, 5},
        // at the first threshold left after skipping
        {3.0f, 2.5f, 0},
    };
    // Each ratio threshold that is exceeded costs one band. A semi-major axis of 0.4 rates 5 at
    // ratio 1.0, drops to 4 at 1.8 and to 3 at 2.5, where both ratio thresholds are passed.
    for (const auto &c : cases)
        EXPECT_EQ(settings.precisionQualityBand(c.semiMajor, c.aspectRatio), c.band)
            << c.semiMajor << " " << c.aspectRatio;
    // A zero minor axis gives an infinite ratio, which exceeds every threshold.
    EXPECT_EQ(settings.precisionQualityBand(0.4f, 1.0f / 0.0f), 3);
}

TEST(QcSettings, ReliabilityAndUnitVarianceAndRaimBands)
{
    const qcSettings_t settings(false);
    const struct {
        float mde;
        int band;
    } mdeCases[] = {{0.5f, 5}, {1.0f, 4}, {25.0f, 0}, {20.0f, 0}, {19.9f, 1}};
    // A value equal to a threshold belongs to the worse band: 20.0 rates 0, while 19.9 rates 1.
    for (const auto &c : mdeCases)
        EXPECT_EQ(settings.reliabilityQualityBand(c.mde), c.band) << c.mde;

    const struct {
        float value;
        bool valid;
        int band;
    } uvCases[] = {{1.99f, true, 5}, {2.0f, true, 3}, {5.0f, true, 1}, {0.1f, false, 0}};
    // Limits again count as the worse side: with the plain limits of 2 and 5, 1.99 rates 5, 2.0
    // rates 3 and 5.0 rates 1. A failed test rates 0 whatever the value, even for 0.1.
    for (const auto &c : uvCases)
        EXPECT_EQ(settings.unitVarianceQualityBand(c.value, c.valid), c.band) << c.value;
    // With the flag set the warn limit is 4, so 3.0 gets the top band here, though the plain set
    // would rate it 3.
    EXPECT_EQ(qcSettings_t(true).unitVarianceQualityBand(3.0f, true), 5);

    // The band is 5 minus the count, but it does not fall below 1: 4 and 7 both give 1. A negative
    // count also ends up at 1.
    const int raim[][2] = {{0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {7, 1}, {-1, 1}};
    for (const auto &c : raim)
        EXPECT_EQ(settings.raimQualityBand(c[0]), c[1]) << c[0];
}

TEST(QcSettings, BandToQuality)
{
    // Two bands share each quality. Band 6 lies beyond the scale and has no quality.
    const quality_t expected[] = {bad, bad, warn, warn, good, good, none};
    for (int band = 0; band <= 6; ++band)
        EXPECT_EQ(qualityFromBand(band), expected[band]) << band;
}

TEST(QcSettings, DefaultSets)
{
    // The default constructor leaves the threshold lists empty; the constructor taking the flag
    // fills in a set.
    qcSettings_t plain;
    EXPECT_TRUE(plain.semiMajorThresholds().isEmpty());
    EXPECT_FALSE(plain.isLunder());

    qcSettings_t sbas(true);
    EXPECT_FLOAT_EQ(sbas.unitVarianceWarn(), 4.0f);
    EXPECT_FLOAT_EQ(sbas.unitVarianceBad(), 10.0f);
    sbas.setDefaultsSbas();
    EXPECT_FLOAT_EQ(sbas.unitVarianceWarn(), 10.0f);
    EXPECT_FLOAT_EQ(sbas.unitVarianceBad(), 25.0f);
    EXPECT_EQ(sbas.aspectRatioThresholds(), (QList<float>{1.5f, 2.0f}));
    EXPECT_EQ(sbas.semiMajorThresholds(), (QList<float>{15.0f, 7.5f, 5.0f, 2.5f, 1.25f}));
    EXPECT_EQ(sbas.mdePosThresholds(), (QList<float>{50.0f, 25.0f, 12.5f, 5.0f, 2.5f}));

    // The flag alone does not change thresholds; reset applies it.
    sbas.setIsLunder(false);
    EXPECT_FLOAT_EQ(sbas.unitVarianceWarn(), 10.0f);
    // reset() chooses the set by the current flag, which is now false, so the limits drop from 10
    // and 25 to 2 and 5.
    sbas.reset();
    EXPECT_FLOAT_EQ(sbas.unitVarianceWarn(), 2.0f);
    EXPECT_FLOAT_EQ(sbas.unitVarianceBad(), 5.0f);
}

TEST(QcSettings, SaveAndLoadThroughAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = (dir.path() + QStringLiteral("/qc.cfg")).toStdString();

    qcSettings_t saved(true);
    saved.setDefaultsSbas();
    // Two entries instead of five, so the test shows that loading replaces the list rather than
    // overwriting its first entries.
    saved.setMdePosThresholds({9.5f, 3.25f});
    zorvconfig::config_t out;
    saved.save(out, "dev0_");
    ASSERT_TRUE(out.write(path));

    std::string text;
    ASSERT_TRUE(out.get("dev0_unit_variance_warn", text));
    EXPECT_EQ(text, "10.00");
    ASSERT_TRUE(out.get("dev0_isLunder", text));
    EXPECT_EQ(text, "true");
    // No key is written past the end of a list; the first absent index is what ends it when
    // loading.
    EXPECT_FALSE(out.exists("dev0_mde_pos2"));

    zorvconfig::config_t in;
    ASSERT_TRUE(in.read(path));
    // Starts with the opposite flag, so a true value afterwards must have come from the file.
    qcSettings_t loaded(false);
    loaded.load(in, "dev0_");
    EXPECT_TRUE(loaded.isLunder());
    EXPECT_FLOAT_EQ(loaded.unitVarianceWarn(), 10.0f);
    EXPECT_FLOAT_EQ(loaded.unitVarianceBad(), 25.0f);
    EXPECT_EQ(loaded.aspectRatioThresholds(), saved.aspectRatioThresholds());
    EXPECT_EQ(loaded.semiMajorThresholds(), saved.semiMajorThresholds());
    EXPECT_EQ(loaded.mdePosThresholds(), (QList<float>{9.5f, 3.25f}));

    // Another prefix finds nothing and keeps everything.
    qcSettings_t other(false);
    other.load(in, "dev1_");
    EXPECT_EQ(other.semiMajorThresholds(), qcSettings_t(false).semiMajorThresholds());
    EXPECT_FLOAT_EQ(other.unitVarianceWarn(), 2.0f);
}

TEST(QcSettings, LoadStopsAtAGapAndNeedsBothUnitVarianceKeys)
{
    zorvconfig::config_t cfg;
    cfg.set("aspect_ratio0", std::string("3.00"));
    cfg.set("aspect_ratio2", std::string("4.00"));
    cfg.set("unit_variance_warn", std::string("7.00"));
    qcSettings_t settings(false);
    settings.load(cfg, "");
    // Index 1 is absent, so reading stops after 3.0 and the value at index 2 is never reached. The
    // single value read replaces the whole default list.
    EXPECT_EQ(settings.aspectRatioThresholds(), (QList<float>{3.0f}));
    // The warn limit of 7 is ignored because its bad counterpart is absent. Taking it alone would
    // put warn above the default bad limit of 5.
    EXPECT_FLOAT_EQ(settings.unitVarianceWarn(), 2.0f);
    EXPECT_FLOAT_EQ(settings.unitVarianceBad(), 5.0f);
    EXPECT_FALSE(settings.isLunder());
    EXPECT_EQ(settings.semiMajorThresholds().size(), 5);
}

namespace
{

// Builds a history from pairs of timestamp and MDE. Pairs are listed oldest first, so newest()
// starts at the last one.
dataHistory_t<qcMdePos_t> mdeHistory(const QList<QPair<double, float>> &entries)
{
    dataHistory_t<qcMdePos_t> history;
    for (const auto &e : entries) {
        qcMdePos_t v;
        v.mde = e.second;
        history.add(v, e.first);
    }
    return history;
}

} // namespace

TEST(QcSettings, ScansFindTheOtherQualityInTheWindow)
{
    const qcSettings_t settings(false);
    // MDE 0.5 is band 5 (good), 3.0 band 2 (warn).
    const auto history = mdeHistory({{100, 3.0f}, {110, 0.5f}, {120, 0.5f}, {130, 0.5f}});

    auto it = history.newest();
    // The scan moves the caller's iterator. Entries 130 and 120 are good and 110 is older than the
    // limit of 115, so the quality passed in comes back, meaning that nothing different was found.
    EXPECT_EQ(settings.scanOtherQualityMdePos(good, 115, it), good);
    EXPECT_EQ(it.index(), 1); // the first entry older than the window
    EXPECT_EQ(it.timestamp(), 110);

    it = history.newest();
    // An entry exactly at the limit still belongs to the window, so the warn value at 100 is
    // found.
    EXPECT_EQ(settings.scanOtherQualityMdePos(good, 100, it), warn);
    EXPECT_EQ(it.index(), 0); // left on the entry that differs

    it = history.newest();
    EXPECT_EQ(settings.scanOtherQualityMdePos(good, 0, it), warn);
    // Steps past the differing entry, which was the oldest. A scan from an invalid iterator
    // returns the quality it was given.
    --it;
    EXPECT_EQ(settings.scanOtherQualityMdePos(good, 0, it), good);
    EXPECT_FALSE(it.isValid());
}

TEST(QcSettings, ScanRatesEachHistoryByItsOwnRule)
{
    const qcSettings_t settings(false);

    dataHistory_t<qcMeanUnitVariance_t> uv;
    uv.add({1.0f, false}, 10); // F-test failed: band 0
    auto uvIt = uv.newest();
    EXPECT_EQ(settings.scanOtherQualityMeanUnitVariance(good, 0, uvIt), bad);

    dataHistory_t<qcGbs_t> gbs;
    qcGbs_t twoRejected;
    twoRejected.rejectedSats = {{3u, 1.0f}, {4u, 2.0f}};
    gbs.add(twoRejected, 10);
    auto gbsIt = gbs.newest();
    // Two rejected satellites give band 3, which is warn.
    EXPECT_EQ(settings.scanOtherQualityGbs(good, 0, gbsIt), warn);

    dataHistory_t<qcSummary_t> summaries;
    qcSummary_t s;
    s.semiMajor = 7.0f;
    s.aspectRatio = 1.0f;
    summaries.add(s, 10);
    auto sIt = summaries.newest();
    // 7.0 rates band 0, which is the quality already passed in. The scan therefore finds no
    // difference and runs off the end.
    EXPECT_EQ(settings.scanOtherQualityPrecision(bad, 0, sIt), bad);
    EXPECT_FALSE(sIt.isValid());

    // More than five thresholds allow a band without a quality.
    qcSettings_t many(false);
    // With six thresholds, 1.0 lies below them all and rates band 6. That maps to none, which
    // counts as different from good.
    many.setMdePosThresholds({60, 50, 40, 30, 20, 10});
    const auto history = mdeHistory({{5, 1.0f}});
    auto it = history.newest();
    EXPECT_EQ(many.scanOtherQualityMdePos(good, 0, it), none);
}
