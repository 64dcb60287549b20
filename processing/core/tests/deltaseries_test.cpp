#include "processing/core/deltaseries.h"
#include "processing/core/deltastats.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

// The figures of a series as the in-memory computation gives them.
deltaStats_t inMemoryFigures(const std::vector<double> &values)
{
    QList<double> list(values.begin(), values.end());
    deltaStats_t stats;
    stats.compute(list);
    return stats;
}

void expectSameFigures(const deltaStats_t &got, const deltaStats_t &want)
{
    // Bit for bit: the report prints them, and the sums run in one order.
    const double gotFields[] = {got.minimum,      got.maximum,           got.median,
                                got.percentile68, got.percentile95,      got.percentile997,
                                got.mean,         got.standardDeviation, got.variance};
    const double wantFields[] = {want.minimum,      want.maximum,           want.median,
                                 want.percentile68, want.percentile95,      want.percentile997,
                                 want.mean,         want.standardDeviation, want.variance};
    EXPECT_EQ(got.valid, want.valid);
    EXPECT_EQ(std::memcmp(gotFields, wantFields, sizeof gotFields), 0);
}

std::vector<double> randomValues(int count, std::uint64_t seed)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        values.push_back((double(seed >> 11) / double(1ULL << 53) - 0.3) * 7.0);
        if (i % 17 == 0)
            values.push_back(values.back()); // repeated values
    }
    return values;
}

// Series that spill into many runs of the temporary file give the figures
// of the whole series sorted in memory.
TEST(DeltaSeries, FiguresFromStoredRunsMatchTheInMemoryOnes)
{
    const std::vector<std::vector<double>> cases = {
        {2.5},
        {3.0, -1.0},
        {4.0, 4.0, 4.0, 1.0, 1.0},
        {10, 3, 5, 1, 9, 2, 8, 4, 7, 6},
        randomValues(1001, 1),
        randomValues(4000, 2),
    };
    for (const std::vector<double> &values : cases) {
        for (qsizetype chunk : {qsizetype(1), qsizetype(3), qsizetype(64), deltaSeries_t::DefaultChunkSize}) {
            SCOPED_TRACE((QByteArray::number(qint64(values.size())) + " values, chunk " +
                          QByteArray::number(qint64(chunk)))
                             .toStdString());
            deltaSeries_t series(chunk);
            for (double value : values)
                series.append(value);
            EXPECT_EQ(series.size(), qsizetype(values.size()));
            if (chunk < qsizetype(values.size())) {
                EXPECT_GT(series.storedValues(), 0);
            }
            deltaStats_t stats;
            ASSERT_TRUE(stats.compute(series));
            expectSameFigures(stats, inMemoryFigures(values));
            // A second report from the same series reads the same.
            deltaStats_t again;
            ASSERT_TRUE(again.compute(series));
            expectSameFigures(again, stats);

            std::vector<double> sorted;
            ASSERT_TRUE(series.forEachSorted([&sorted](double value) { sorted.push_back(value); }));
            EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
            EXPECT_EQ(sorted.size(), values.size());
        }
    }
}

TEST(DeltaSeries, EmptySeriesIsNotValid)
{
    deltaSeries_t series(2);
    deltaStats_t stats;
    EXPECT_FALSE(stats.compute(series));
    EXPECT_FALSE(stats.valid);
}

// Without a usable temporary folder the values stay in memory and the
// report is still whole.
TEST(DeltaSeries, WithoutATemporaryFileTheValuesStayInMemory)
{
    QTemporaryDir parent;
    const std::vector<double> values = randomValues(500, 3);
    deltaSeries_t series(16, parent.path() + "/missing/folder");
    for (double value : values)
        series.append(value);
    EXPECT_EQ(series.storedValues(), 0);
    deltaStats_t stats;
    ASSERT_TRUE(stats.compute(series));
    expectSameFigures(stats, inMemoryFigures(values));
}

// Not a number sorts last and keeps the sort in bounds.
TEST(DeltaSeries, NotANumberSortsLast)
{
    deltaSeries_t series(2);
    for (double value : {3.0, qQNaN(), 1.0, 2.0, qQNaN()})
        series.append(value);
    std::vector<double> sorted;
    ASSERT_TRUE(series.forEachSorted([&sorted](double value) { sorted.push_back(value); }));
    ASSERT_EQ(sorted.size(), 5u);
    EXPECT_EQ(sorted[0], 1.0);
    EXPECT_EQ(sorted[1], 2.0);
    EXPECT_EQ(sorted[2], 3.0);
    EXPECT_TRUE(qIsNaN(sorted[3]) && qIsNaN(sorted[4]));
}

} // namespace
} // namespace corvel
