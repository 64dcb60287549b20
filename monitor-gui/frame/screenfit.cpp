#include "monitor-gui/frame/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace quelt_common_qt_gui
{
namespace screenFit
{

namespace
{

// A guess at a common window manager's frame, used until the real one is
// known.
const QSize DefaultFrame(16, 48);

// Distance of a point from a rectangle, 0 inside it; in 64 bits, so that
// no position a window can have overflows it.
qint64 distance(const QPoint &point, const QRect &rect)
{
    const qint64 dx =
        std::max<qint64>({qint64(rect.left()) - point.x(), 0, qint64(point.x()) - rect.right()});
    const qint64 dy =
        std::max<qint64>({qint64(rect.top()) - point.y(), 0, qint64(point.y()) - rect.bottom()});
    return dx + dy;
}

int placed(int start, int length, int areaStart, int areaLength)
{
    // The far edge first, then the near one: a window larger than the area
    // (which fitted() never leaves) keeps its top left reachable.
    start = std::min(start, areaStart + areaLength - length);
    return std::max(start, areaStart);
}

} // namespace

QSize frameAllowance(const QWidget &window)
{
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    return frame.isEmpty() ? DefaultFrame : frame;
}

QRect fitted(const QRect &wanted, const QSize &frame, const QRect &available)
{
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    const QSize size = wanted.size().boundedTo(room).expandedTo(QSize(1, 1));
    const QSize outer = size + frame;
    const int left = placed(wanted.left(), outer.width(), available.left(), available.width());
    const int top = placed(wanted.top(), outer.height(), available.top(), available.height());
    return QRect(QPoint(left, top), size);
}

QScreen *landingScreen(const QWidget &window, const QRect &frameRect)
{
    const QPoint centre = frameRect.center();
    if (QScreen *screen = QGuiApplication::screenAt(centre))
        return screen;
    QScreen *nearest = nullptr;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (QScreen *screen : QGuiApplication::screens()) {
        const qint64 d = distance(centre, screen->geometry());
        if (d < nearestDistance) {
            nearest = screen;
            nearestDistance = d;
        }
    }
    return nearest ? nearest : window.screen();
}

void fitToScreen(QWidget &window)
{
    const QSize frame = frameAllowance(window);
    const QRect wanted(window.pos(), window.size());
    const QScreen *screen = landingScreen(window, QRect(wanted.topLeft(), wanted.size() + frame));
    if (!screen)
        return;
    const QRect fit = fitted(wanted, frame, screen->availableGeometry());
    if (fit.size() != window.size())
        window.resize(fit.size());
    if (fit.topLeft() != window.pos())
        window.move(fit.topLeft());
}

void centreOver(QWidget &window, const QWidget *over)
{
    QRect area;
    if (over && over->isVisible())
        area = over->frameGeometry();
    else if (const QScreen *screen = over ? over->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    const QSize outer = window.size() + frameAllowance(window);
    window.move(area.left() + (area.width() - outer.width()) / 2,
                area.top() + (area.height() - outer.height()) / 2);
    fitToScreen(window);
}

} // namespace screenFit
} // namespace quelt_common_qt_gui
