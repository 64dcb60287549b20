/*
 * Builds gradients between white and a given colour, returned by value for callers to wrap in
 * brushes.
 */
#include "monitor-gui/displays/polar/gradients.h"

namespace quelt_common_qt_gui
{

QConicalGradient graphObject(QColor color)
{
    QConicalGradient gradient(0.0, 0.0, 90.0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0.0, Qt::white);
    gradient.setColorAt(1.0, color);
    return gradient;
}

QRadialGradient satelliteInnerObject(QColor color)
{
    QRadialGradient gradient(0.35, 0.35, 1.0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0.0, Qt::white);
    // Beyond 0.35 of the box size the fill is the plain colour.
    gradient.setColorAt(0.35, color);
    return gradient;
}

QConicalGradient satelliteOuterObject(QColor color)
{
    // Angles run counterclockwise from three o'clock, so white at half a turn lies at 300 + 180 -
    // 360 = 120 degrees, the upper left.
    QConicalGradient gradient(0.5, 0.5, 300.0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0.0, color);
    gradient.setColorAt(0.5, Qt::white);
    gradient.setColorAt(1.0, color);
    return gradient;
}

} // namespace quelt_common_qt_gui
