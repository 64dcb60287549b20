#pragma once

#include "devicelink/model/quality.h"

#include <QColor>

namespace quelt_common_qt_gui
{

// The colour of a quality class in the display mode in force at the call
// (the night palette in the night mode); none and any value outside the
// classes give an invalid colour.
QColor qualityColor(quelt_common_qt::quality_t quality);

} // namespace quelt_common_qt_gui
