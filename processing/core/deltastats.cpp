#include "processing/core/deltastats.h"

#include "processing/core/statsoutputbase.h"

#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace corvel {

namespace {

// The element at floor(p n), the product taken in double precision.
double percentile(const QList<double>& sorted, double p)
{
    const qsizetype index = qsizetype(p * double(sorted.size()));
    return sorted.at(qBound<qsizetype>(0, index, sorted.size() - 1));
}

} // namespace

bool deltaStats_t::compute(QList<double>& values)
{
    const qsizetype n = values.size();
    if (n == 0) {
        valid = false;
        return false;
    }
    std::sort(values.begin(), values.end());
    minimum = values.first();
    maximum = values.last();
    median = n % 2 == 1 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
    percentile68 = percentile(values, 0.68);
    percentile95 = percentile(values, 0.95);
    percentile997 = percentile(values, 0.997);

    double sum = 0.0;
    for (double value : values)
        sum += value;
    mean = sum / double(n);

    variance = 0.0;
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

void deltaStats_t::write(QTextStream& stream, const QByteArray& label) const
{
    struct line_t {
        const char* text;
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
    for (const line_t& line : lines) {
        stream << line.text;
        if (valid)
            stream << line.value;
        else
            stream << statsOutputBase_t::noData;
        stream << '\n';
    }
}

} // namespace corvel
