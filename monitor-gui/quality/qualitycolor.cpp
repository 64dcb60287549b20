/*
 * Maps a quality class to a colour from a day or a night palette.
 */
#include "monitor-gui/quality/qualitycolor.h"

#include "monitor-gui/frame/guisettings.h"

namespace quelt_common_qt_gui
{

namespace
{

struct palette_t {
    QColor bad;
    QColor warn;
    QColor good;
};

const palette_t &dayPalette()
{
    // Built on the first call and kept for the life of the program, so returning a reference is
    // valid.
    static const palette_t palette{QColor(0xff, 0x00, 0x00), QColor(0xff, 0xff, 0x00),
                                   QColor(0x00, 0xff, 0x00)};
    return palette;
}

// Softer colours that do not dazzle on a dark bridge.
const palette_t &nightPalette()
{
    static const palette_t palette{QColor(0xc8, 0x10, 0x2e), QColor(0xff, 0xc7, 0x2c),
                                   QColor(0x1e, 0xc0, 0x05)};
    return palette;
}

} // namespace

QColor qualityColor(quelt_common_qt::quality_t quality)
{
    // The mode is read on each call, so a colour fetched earlier does not change with the mode;
    // callers must ask again.
    const palette_t &palette =
        guiSettings_t::get()->displayMode() == DisplayModeNight ? nightPalette() : dayPalette();
    switch (quality) {
    case quelt_common_qt::bad:
        return palette.bad;
    case quelt_common_qt::warn:
        return palette.warn;
    case quelt_common_qt::good:
        return palette.good;
    default:
        return QColor();
    }
}

} // namespace quelt_common_qt_gui
