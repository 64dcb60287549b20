/*
 * Checks the figures computed from a list of doubles and the text block written from them. Each
 * test hands a list to compute, which sorts it in place and returns whether there was anything to
 * compute, and then compares the figures themselves or their printed form.
 */
#include "processing/core/deltastats.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

// Notation and precision are set on the stream and not passed to write, so the numbers appear in
// the format the caller has chosen.
QString written(const deltaStats_t &stats, int precision)
{
    QString text;
    QTextStream stream(&text);
    stream.setRealNumberNotation(QTextStream::FixedNotation);
    stream.setRealNumberPrecision(precision);
    stats.write(stream, "XY");
    stream.flush();
    return text;
}

TEST(DeltaStats, TenValues)
{
    QList<double> values = {10, 3, 5, 1, 9, 2, 8, 4, 7, 6};
    deltaStats_t stats;
    ASSERT_TRUE(stats.compute(values));
    EXPECT_EQ(values, (QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})); // sorted in place
    // The median is the mean of 5 and 6. The 68th percentile is element 6 of the sorted list, from
    // 10 * 0.68 = 6.8 cut to 6, which holds 7. The squared deviations add up to 82.5, and divided
    // by n - 1 = 9 they give the variance 9.167.
    EXPECT_EQ(written(stats, 3), "Delta XY Statistics\n"
                                 "\tMinimum: 1.000\n"
                                 "\tMaximum: 10.000\n"
                                 "\tMedian: 5.500\n"
                                 "\t68th Percentile: 7.000\n"
                                 "\t95th Percentile: 10.000\n"
                                 "\t99.7th Percentile: 10.000\n"
                                 "\tMean: 5.500\n"
                                 "\tStandard Deviation: 3.028\n"
                                 "\tVariance: 9.167\n");
}

TEST(DeltaStats, PercentilesAreElementsAtTheTruncatedIndex)
{
    struct percentileCase_t {
        int n;
        // For n = 20 the indexes are 13.6 cut to 13, then 19, then 19.94 cut to 19, while the
        // median averages elements 9 and 10.
        double median, p68, p95, p997;
    };
    // Values 0 .. n-1, so each figure is its index.
    const percentileCase_t cases[] = {
        {1, 0, 0, 0, 0},       {2, 0.5, 1, 1, 1},       {3, 1, 2, 2, 2},
        {20, 9.5, 13, 19, 19}, {100, 49.5, 68, 95, 99}, {1000, 499.5, 680, 950, 997},
    };
    for (const percentileCase_t &c : cases) {
        QList<double> values;
        // Filled from the highest down, so the figures come out right only if compute sorts.
        for (int i = c.n - 1; i >= 0; --i)
            values.append(i);
        deltaStats_t stats;
        ASSERT_TRUE(stats.compute(values));
        EXPECT_EQ(stats.median, c.median) << c.n;
        EXPECT_EQ(stats.percentile68, c.p68) << c.n;
        EXPECT_EQ(stats.percentile95, c.p95) << c.n;
        EXPECT_EQ(stats.percentile997, c.p997) << c.n;
    }
}

TEST(DeltaStats, OneValueHasNoSpread)
{
    // With one value n - 1 is zero, yet the spread has to print as 0.000 and not as NaN.
    QList<double> values = {-2.5};
    deltaStats_t stats;
    ASSERT_TRUE(stats.compute(values));
    EXPECT_EQ(written(stats, 3), "Delta XY Statistics\n"
                                 "\tMinimum: -2.500\n"
                                 "\tMaximum: -2.500\n"
                                 "\tMedian: -2.500\n"
                                 "\t68th Percentile: -2.500\n"
                                 "\t95th Percentile: -2.500\n"
                                 "\t99.7th Percentile: -2.500\n"
                                 "\tMean: -2.500\n"
                                 "\tStandard Deviation: 0.000\n"
                                 "\tVariance: 0.000\n");
}

TEST(DeltaStats, AnEmptySeriesIsNotValidAndWritesDashes)
{
    QList<double> values = {1.0, 2.0};
    deltaStats_t stats;
    ASSERT_TRUE(stats.compute(values));
    values.clear();
    EXPECT_FALSE(stats.compute(values));
    EXPECT_FALSE(stats.valid);
    // A failed compute leaves the old figures in place, so valid is the only sign that they no
    // longer count. That is also why the text below shows dashes although maximum still holds 2.
    EXPECT_EQ(stats.maximum, 2.0); // kept
    EXPECT_EQ(written(stats, 2), "Delta XY Statistics\n"
                                 "\tMinimum: --\n"
                                 "\tMaximum: --\n"
                                 "\tMedian: --\n"
                                 "\t68th Percentile: --\n"
                                 "\t95th Percentile: --\n"
                                 "\t99.7th Percentile: --\n"
                                 "\tMean: --\n"
                                 "\tStandard Deviation: --\n"
                                 "\tVariance: --\n");
}

} // namespace
} // namespace corvel
