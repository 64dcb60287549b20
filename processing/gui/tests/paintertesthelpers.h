#pragma once

#include "processing/core/timedatagraphconfig.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <initializer_list>
#include <utility>

namespace corvel_test
{

// A time-data configuration with curves given as (column, colour), all read
// from the PVT output.
corvel::timeDataGraphConfig_t
timeDataConfig(double bottom, double top, double interval,
               std::initializer_list<std::pair<const char *, const char *>> curves = {});

// Whether a pixel within `reach` pixels of `at` has exactly this colour
// (aliased lines may land half a pixel either side of their coordinate).
bool colorNear(const QImage &image, QPointF at, const QColor &color, int reach = 1);

// How many pixels of the image have exactly this colour.
int pixelsOf(const QImage &image, const QColor &color);

} // namespace corvel_test
