/*
 * Turns a series of differences into its minimum, maximum, median, percentiles, mean and spread,
 * and prints them as a block of a report. A series held wholly in memory is sorted in place and
 * indexed; one with runs in a file is walked twice in ascending order, because the variance needs
 * the mean first. Both ways use the same ranks and the same order of summing, so a change to one
 * has to be made in the other.
 */
#include "processing/core/deltastats.h"

#include "processing/core/deltaseries.h"
#include "processing/core/statsoutputbase.h"

#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace corvel
{

namespace
{

// The element at floor(p n), the product taken in double precision.
double percentile(const QList<double> &sorted, double p)
{
    // The cast cuts the fraction off: 10 values and p = 0.68 give 6.8, so index 6, the seventh
    // smallest. The list must not be empty, since index 0 would not exist then.
    const qsizetype index = qsizetype(p * double(sorted.size()));
    return sorted.at(qBound<qsizetype>(0, index, sorted.size() - 1));
}

} // namespace

bool deltaStats_t::compute(QList<double> &values)
{
    const qsizetype n = values.size();
    if (n == 0) {
        valid = false;
        return false;
    }
    // A NaN sorts to the end, so it shows up as the maximum and also makes the sum, and with it
    // the mean and variance, NaN.
    std::sort(values.begin(), values.end(), lessNanLast);
    minimum = values.first();
    maximum = values.last();
    // Five values take index 2; four take the mean of indexes 1 and 2.
    median = n % 2 == 1 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
    percentile68 = percentile(values, 0.68);
    percentile95 = percentile(values, 0.95);
    percentile997 = percentile(values, 0.997);

    double sum = 0.0;
    for (double value : values)
        sum += value;
    mean = sum / double(n);

    variance = 0.0;
    // One value leaves no n - 1 to divide by, so its variance stays 0.
    if (n >= 2) {
        double squares = 0.0;
        for (double value : values)
            squares += (value - mean) * (value - mean);
        variance = squares / double(n - 1);
    }
    standardDeviation = std::sqrt(variance);
    valid = true;
    return true;
}

bool deltaStats_t::compute(deltaSeries_t &values)
{
    if (QList<double> *all = values.inMemory())
        return compute(*all);
    const qsizetype n = values.size();
    // The same figures as above, from the values in ascending order: the
    // sums run in that order too, so every digit agrees.
    const qsizetype medianLow = n % 2 == 1 ? n / 2 : n / 2 - 1;
    // For n = 5 both indexes are 2, for n = 4 they are 1 and 2.
    const qsizetype medianHigh = n / 2;
    auto rank = [n](double p) { return qBound<qsizetype>(0, qsizetype(p * double(n)), n - 1); };
    const qsizetype rank68 = rank(0.68), rank95 = rank(0.95), rank997 = rank(0.997);
    // Filled aside and copied over at the end, so a failed read clears valid but leaves the
    // earlier figures as they were.
    deltaStats_t figures;
    double low = 0.0, high = 0.0, sum = 0.0;
    qsizetype index = 0;
    const bool read = values.forEachSorted([&](double value) {
        if (index == 0)
            figures.minimum = value;
        figures.maximum = value;
        if (index == medianLow)
            low = value;
        if (index == medianHigh)
            high = value;
        if (index == rank68)
            figures.percentile68 = value;
        if (index == rank95)
            figures.percentile95 = value;
        if (index == rank997)
            figures.percentile997 = value;
        sum += value;
        ++index;
    });
    if (!read || index != n) {
        valid = false;
        return false;
    }
    figures.median = n % 2 == 1 ? high : (low + high) / 2.0;
    figures.mean = sum / double(n);
    double squares = 0.0;
    const double mean = figures.mean;
    // The second pass visits the same sorted order, now with the mean known.
    if (n >= 2 && !values.forEachSorted([&](double value) { squares += (value - mean) * (value - mean); })) {
        valid = false;
        return false;
    }
    figures.variance = n >= 2 ? squares / double(n - 1) : 0.0;
    figures.standardDeviation = std::sqrt(figures.variance);
    figures.valid = true;
    *this = figures;
    return true;
}

void deltaStats_t::write(QTextStream &stream, const QByteArray &label) const
{
    struct line_t {
        const char *text;
        double value;
    };
    const line_t lines[] = {
        {"\tMinimum: ", minimum},
        {"\tMaximum: ", maximum},
        {"\tMedian: ", median},
        {"\t68th Percentile: ", percentile68},
        {"\t95th Percentile: ", percentile95},
        {"\t99.7th Percentile: ", percentile997},
        {"\tMean: ", mean},
        {"\tStandard Deviation: ", standardDeviation},
        {"\tVariance: ", variance},
    };
    stream << "Delta " << label << " Statistics\n";
    for (const line_t &line : lines) {
        stream << line.text;
        statsOutputBase_t::writeValue(stream, valid, line.value);
        stream << '\n';
    }
}

} // namespace corvel
