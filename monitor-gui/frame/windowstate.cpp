#include "monitor-gui/frame/windowstate.h"

#include "base/config/config.h"
#include "monitor-gui/frame/screenfit.h"

#include <QRect>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace quelt_common_qt_gui
{
namespace windowState
{

namespace
{

const std::string OpenKey = "open";
const std::string LeftKey = "left";
const std::string TopKey = "top";
const std::string WidthKey = "width";
const std::string HeightKey = "height";
const std::string MaximizedKey = "maximized";

// Missing or empty texts count as 0, as a C atoi reads them; a number
// beyond the limit, however long, counts as the limit.
int readInteger(zorvconfig::config_t &config, const std::string &key)
{
    std::string text;
    config.get(key, text);
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return int(std::clamp<long long>(value, -GeometryLimit, GeometryLimit));
}

// The frame's top left and the contents' size the window has when it is
// neither maximized nor full screen. A maximized window keeps them as its
// normal geometry (that of its contents); its frame stands in for the one
// the normal window has.
QRect normalPlace(const QWidget &window)
{
    const QRect normal = window.normalGeometry();
    if (!(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) || !normal.isValid())
        return QRect(window.pos(), window.size());
    const QPoint frameOffset = window.geometry().topLeft() - window.pos();
    return QRect(normal.topLeft() - frameOffset, normal.size());
}

} // namespace

void save(const QWidget &window, zorvconfig::config_t &config, const settingsKeyFunction_t &key)
{
    config.set(key(OpenKey), window.isVisible());
    // Saved maximized, the window is restored maximized over the size and
    // place it had before: un-maximizing brings those back.
    const QRect place = normalPlace(window);
    // A window at the screen's edge keeps the position saved before, so that
    // a transient position of 0 does not overwrite a good one.
    if (place.x() > 0)
        config.set(key(LeftKey), place.x());
    if (place.y() > 0)
        config.set(key(TopKey), place.y());
    config.set(key(WidthKey), place.width());
    config.set(key(HeightKey), place.height());
    config.set(key(MaximizedKey), window.isMaximized());
}

bool read(zorvconfig::config_t &config, const settingsKeyFunction_t &key, savedWindow_t &saved)
{
    bool open = false;
    if (!config.get(key(OpenKey), open))
        return false;
    saved.open = open;
    saved.left = readInteger(config, key(LeftKey));
    saved.top = readInteger(config, key(TopKey));
    saved.width = readInteger(config, key(WidthKey));
    saved.height = readInteger(config, key(HeightKey));
    saved.maximized = false;
    config.get(key(MaximizedKey), saved.maximized);
    return true;
}

bool load(QWidget &window, zorvconfig::config_t &config, const settingsKeyFunction_t &key)
{
    savedWindow_t saved;
    if (!read(config, key, saved))
        return false;

    if (saved.left < 1 && saved.top < 1)
        window.move(50, 50);
    else
        window.move(saved.left, saved.top);
    if (saved.width > 0 && saved.height > 0)
        window.resize(saved.width, saved.height);
    // Saved at another screen scale, or on a screen that is gone, the
    // geometry may lie beside or beyond the screen the window lands on.
    screenFit::fitToScreen(window);

    if (!saved.open)
        window.hide();
    else if (saved.maximized)
        window.showMaximized();
    else
        window.showNormal();
    return true;
}

void noteGeometryChange(const QWidget &window, QTimer &debounce, bool changed)
{
    if (changed && window.isVisible())
        debounce.start(DebounceMilliseconds);
}

} // namespace windowState
} // namespace quelt_common_qt_gui
