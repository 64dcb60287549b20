#include "monitor-gui/frame/windoworder.h"

#include <QWidget>
#include <QWindow>

namespace quelt_common_qt_gui
{
namespace windowOrder
{

void keepAbove(QWidget &window, QWidget *over)
{
    if (!over)
        return;
    QWidget *top = over->window();
    if (top == &window || !window.isWindow())
        return;
    // Both need their native windows for the relation; creating them does
    // not show them.
    top->winId();
    window.winId();
    QWindow *handle = window.windowHandle();
    QWindow *overHandle = top->windowHandle();
    if (handle && overHandle && handle->transientParent() != overHandle)
        handle->setTransientParent(overHandle);
}

void bringToFront(QWidget &window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace windowOrder
} // namespace quelt_common_qt_gui
