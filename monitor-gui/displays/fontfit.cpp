#include "monitor-gui/displays/fontfit.h"

#include <QFont>
#include <QFontInfo>

#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{
const double ShrinkFactor = 0.9;
} // namespace

fontFit_t shrinkFontToFit(double largest, double smallest, const std::function<bool(double pointSize)> &fits)
{
    // A start that is no size at all tries the floor at once.
    double size = std::isfinite(largest) ? largest : smallest;
    for (;; size *= ShrinkFactor) {
        const bool atFloor = !(size > smallest);
        const double tried = atFloor ? smallest : size;
        if (fits(tried))
            return {tried, true};
        if (atFloor)
            return {smallest, false};
    }
}

double pointSizeOf(const QFont &font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

} // namespace quelt_common_qt_gui
