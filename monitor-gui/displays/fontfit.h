#pragma once

#include <functional>

class QFont;

namespace quelt_common_qt_gui
{

// The size a display's text takes to fit the space it has: the largest of
// `largest`, nine tenths of it, nine tenths of that and so on, down to the
// floor `smallest` (tried last), at which `fits` holds. Every display shrinks
// its texts by the same steps, so that texts of one size class stay alike.
struct fontFit_t {
    double pointSize = 0.0;
    // False when the text does not fit even at the floor; the size is then
    // the floor.
    bool fits = false;
};

// `fits` is asked with each size in turn, and may lay the text out at it;
// the last size asked is the one returned. A start at or below the floor
// tries the floor only.
fontFit_t shrinkFontToFit(double largest, double smallest, const std::function<bool(double pointSize)> &fits);

// The point size `font` is shown at: a font given in pixels has no point
// size of its own.
double pointSizeOf(const QFont &font);

} // namespace quelt_common_qt_gui
