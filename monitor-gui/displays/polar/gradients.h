#pragma once

#include <QColor>
#include <QConicalGradient>
#include <QRadialGradient>

namespace quelt_common_qt_gui
{

// Brushes of the polar displays. All three use object-bounding coordinates,
// so they stretch over whatever item they fill.

// The background disc of a polar plot: white at north fading round to the colour.
QConicalGradient graphObject(QColor color);

// A ball lit from the upper left: the fill of satellite and legend markers.
QRadialGradient satelliteInnerObject(QColor color);

// A ring with one bright side: the outline of satellite and legend markers.
QConicalGradient satelliteOuterObject(QColor color);

} // namespace quelt_common_qt_gui
