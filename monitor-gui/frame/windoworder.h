#pragma once

class QWidget;

namespace quelt_common_qt_gui
{

// Keeps a top-level window (a progress window, say) above another window of
// the program. A window whose parent widget is hidden, or not yet inside a
// window on screen, is otherwise a window of its own: the window manager
// puts it behind the other one as soon as the user clicks that.
namespace windowOrder
{

// Makes `window` transient for the top-level window of `over`, so that it
// stays above it; call before showing `window`. Nothing happens when `over`
// is null or is `window` itself.
void keepAbove(QWidget &window, QWidget *over);

// Brings `window` before the user: shown (restored when minimized), raised
// above the other windows and made the active window. A window that is
// already open but lies behind another one comes forward too.
void bringToFront(QWidget &window);

} // namespace windowOrder
} // namespace quelt_common_qt_gui
