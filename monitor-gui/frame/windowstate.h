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

// The largest distance, in pixels, that a saved position or size may have
// from 0. Far beyond any arrangement of screens, and small enough that sums
// of positions and sizes (the screen fitting's arithmetic) never overflow.
constexpr int GeometryLimit = 1000000;

// One window's entries of the settings file, as read.
struct savedWindow_t {
    bool open = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;
};

// Reads the entries save() wrote. The numbers are read as a C atoi reads
// them (an empty or missing text counts as 0), but a number beyond
// GeometryLimit either way, as a damaged or hand-edited file may hold,
// counts as GeometryLimit. Returns false, with `saved` untouched, when the
// settings hold no "open" entry.
bool read(zorvconfig::config_t &config, const settingsKeyFunction_t &key, savedWindow_t &saved);

// Writes "open", "left" and "top" (only when positive), "width", "height"
// and "maximized". The position and size of a maximized window are those it
// has when it is not maximized.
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
