/*
 * Paints a lamp whose colour is worked out afresh at each paint from the on state, the enabled
 * state and the shared timer's phase. Setters store a flag and request a repaint; while the lamp
 * is on and alerting, timer ticks request repaints as well.
 */
#include "widgets/indicator.h"

#include "widgets/alerttimer.h"

#include <QPainter>

#include <algorithm>

namespace zorvcommon_qt_gui
{

struct indicator_t::private_t {
    bool on = true;
    bool alertWhenOn = false;
    bool hideWhenOff = false;
    // Until a colour is set, the palette's highlight colour is used.
    bool colorSet = false;
    QColor color;
    QMetaObject::Connection blink;
};

indicator_t::indicator_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>()) {}

indicator_t::~indicator_t() = default;

void indicator_t::followBlinkTimer()
{
    const bool blinking = d->on && d->alertWhenOn;
    // One connection at most, so every tick repaints the lamp once.
    if (blinking && !d->blink)
        d->blink =
            connect(alertTimer_t::instance(), &alertTimer_t::alert, this, qOverload<>(&QWidget::update));
    else if (!blinking && d->blink)
        disconnect(d->blink);
}

void indicator_t::setColor(QColor color)
{
    d->color = color;
    d->colorSet = true;
    update();
}

void indicator_t::setOn(bool on)
{
    if (on == d->on)
        return;
    d->on = on;
    // Without alerting, the on state has no bearing on the connection.
    if (d->alertWhenOn)
        followBlinkTimer();
    update();
}

void indicator_t::alertWhenOn(bool alert)
{
    if (alert == d->alertWhenOn)
        return;
    alertTimer_t::instance();
    d->alertWhenOn = alert;
    followBlinkTimer();
    update();
}

void indicator_t::hideWhenOff(bool hide)
{
    d->hideWhenOff = hide;
    update();
}

QSize indicator_t::minimumSizeHint() const
{
    return QSize(10, 10);
}

void indicator_t::paintEvent(QPaintEvent *)
{
    if (!d->on && d->hideWhenOff)
        return;

    bool lit = d->on;
    // The phase is read, not toggled, so extra repaints between ticks do not disturb the blinking.
    if (d->on && d->alertWhenOn)
        lit = alertTimer_t::instance()->phase();

    QColor color;
    if (isEnabled() && lit)
        color = d->colorSet ? d->color : palette().color(QPalette::Highlight);
    else
        color = palette().color(QPalette::Window);

    QPainter painter(this);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    // The one-pixel outline extends past the given size, hence the 1 less: a 40x20 widget gets
    // side 19 at x 10, y 0.
    const int side = std::min(width(), height()) - 1;
    painter.drawEllipse((width() - side) / 2, (height() - side) / 2, side, side);
}

} // namespace zorvcommon_qt_gui
