#pragma once

#include <functional>
#include <string>

class QTimer;
class QWidget;

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt_gui
{

// Turns a bare settings key ("open", "left", ...) into the key a window
// stores it under.
using settingsKeyFunction_t = std::function<std::string(const std::string &)>;

// The geometry and visibility of one top-level window in the settings file,
// shared by the main window and the dialog bases.
namespace windowState
{

// Writes "open", "left" and "top" (only when positive), "width", "height"
// and "maximized".
void save(const QWidget &window, zorvconfig::config_t &config, const settingsKeyFunction_t &key);

// Restores what save() wrote, fitted to the screen the window lands on, and
// shows or hides the window. Returns false,
// with the window untouched, when the settings hold no "open" entry.
bool load(QWidget &window, zorvconfig::config_t &config, const settingsKeyFunction_t &key);

// Called on every move or resize: a visible window that really changed
// (re)starts the debounce timer, so the settings are saved once after the
// user has finished dragging.
void noteGeometryChange(const QWidget &window, QTimer &debounce, bool changed);

// Milliseconds between the last move or resize and configurationModified().
constexpr int DebounceMilliseconds = 1000;

} // namespace windowState
} // namespace quelt_common_qt_gui
