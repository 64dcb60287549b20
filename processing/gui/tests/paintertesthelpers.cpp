/*
 * Builds graph configurations and searches rendered images for the painter tests. A test draws
 * with a painter, then asks whether a colour turns up near a point or how many pixels carry it.
 * Both searches compare rgb(), which leaves alpha out, so red, green and blue alone decide a
 * match.
 */
#include "processing/gui/tests/paintertesthelpers.h"

#include "processing/core/outputtypes.h"

#include <cmath>

namespace corvel_test
{

corvel::timeDataGraphConfig_t
timeDataConfig(double bottom, double top, double interval,
               std::initializer_list<std::pair<const char *, const char *>> curves)
{
    corvel::timeDataGraphConfig_t config;
    config.yAxisBottomValue = bottom;
    config.yAxisTopValue = top;
    config.yAxisLineInterval = interval;
    for (const auto &curve : curves) {
        corvel::dataSetConfig_t dataSet;
        dataSet.source = corvel::OutputTypePvt;
        dataSet.column = QString::fromLatin1(curve.first);
        dataSet.color = QString::fromLatin1(curve.second);
        config.dataSets.append(dataSet);
    }
    return config;
}

bool colorNear(const QImage &image, QPointF at, const QColor &color, int reach)
{
    const int x0 = int(std::floor(at.x()));
    const int y0 = int(std::floor(at.y()));
    for (int y = y0 - reach; y <= y0 + reach; ++y) {
        for (int x = x0 - reach; x <= x0 + reach; ++x) {
            // A pixel off the image reads as an invalid colour whose RGB is black, so without
            // valid() a search for black would match there.
            if (image.valid(x, y) && image.pixelColor(x, y).rgb() == color.rgb())
                return true;
        }
    }
    return false;
}

int pixelsOf(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == color.rgb();
    return count;
}

} // namespace corvel_test
