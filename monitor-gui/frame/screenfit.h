#pragma once

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace quelt_common_qt_gui
{

// Keeps top-level windows on the screen they land on. Geometry saved at one
// screen scale and restored at another, or a form larger than a small
// screen, would otherwise put a window's buttons out of reach.
namespace screenFit
{

// Room for the title bar and the borders the window manager adds, while a
// window that has not been shown yet cannot tell its own frame.
QSize frameAllowance(const QWidget &window);

// `wanted` (top left of the frame, size of the contents) shrunk where it is
// larger than `available` less `frame`, and moved to lie within `available`.
QRect fitted(const QRect &wanted, const QSize &frame, const QRect &available);

// The screen that holds the centre of `frameRect`, else the nearest one,
// else the window's own screen.
QScreen *landingScreen(const QWidget &window, const QRect &frameRect);

// Moves and shrinks the window into the available area of the screen it
// lands on; a window that fits stays as it is.
void fitToScreen(QWidget &window);

// Centres the window over `over` (the available area of its screen when
// `over` is null or hidden) and keeps it on that screen.
void centreOver(QWidget &window, const QWidget *over);

} // namespace screenFit
} // namespace quelt_common_qt_gui
