/*
 * Flashes labels in step by switching their style sheets on the ticks of one shared timer. The
 * first label creates the timer, which then keeps running; raising an alarm connects a label to
 * it, and lowering the alarm disconnects the label and restores its normal look.
 */
#include "widgets/alarmlabel.h"

#include "base/common/systemhelpers.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>

#include <cmath>

namespace zorvcommon_qt_gui
{

namespace
{

const int FlashMilliseconds = 500;

// Returns a reference to the pointer, so that createFlashTimer() can fill it in.
QTimer *&flashTimer()
{
    static QTimer *timer = nullptr;
    return timer;
}

// Makes the shared timer and starts it on the next whole second of the system
// clock, so that flashes change on whole and half seconds. The start is
// deferred by a single-shot timer instead of sleeping: the GUI thread never
// blocks.
void createFlashTimer()
{
    QTimer *&timer = flashTimer();
    if (timer)
        return;
    timer = new QTimer; // kept until the process ends
    timer->setInterval(FlashMilliseconds);
    const double now = zorvcommon::gettimestamp();
    // At 12.3 s the wait is 700 ms, and the first tick follows 500 ms after that start, at 13.5 s.
    // Exactly on a whole second the wait is 0.
    const int toNextSecond = int(std::lround((std::ceil(now) - now) * 1000.0));
    QTimer *shared = timer;
    QTimer::singleShot(toNextSecond, shared, [shared] { shared->start(FlashMilliseconds); });
}

} // namespace

struct alarmLabel_t::private_t {
    bool alarmRaised = false;
    bool flashShown = false;
    QColor flashForeground;
    QColor flashBackground;
    QMetaObject::Connection flashing;
};

alarmLabel_t::alarmLabel_t(QWidget *parent) : QLabel(parent), d(std::make_unique<private_t>())
{
    const QPalette palette = QApplication::palette();
    d->flashForeground = palette.color(QPalette::HighlightedText);
    d->flashBackground = palette.color(QPalette::Highlight);
    // alarm() connects to the shared timer without checking for null, so it must exist before a
    // label can be used.
    createFlashTimer();
    setIndent(2);
}

alarmLabel_t::~alarmLabel_t() = default;

QTimer *alarmLabel_t::sharedFlashTimer()
{
    return flashTimer();
}

void alarmLabel_t::flashFgColor(const QColor &color)
{
    d->flashForeground = color;
}

void alarmLabel_t::flashBgColor(const QColor &color)
{
    d->flashBackground = color;
}

void alarmLabel_t::alarm(bool enable)
{
    // A second connection would run flash() twice per tick, showing and clearing the box at once,
    // and only the newer one could be disconnected.
    if (enable == d->alarmRaised)
        return;
    d->alarmRaised = enable;
    if (enable) {
        d->flashing = connect(flashTimer(), &QTimer::timeout, this, &alarmLabel_t::flash);
    } else {
        disconnect(d->flashing);
        // The alarm may end while the box is shown, and no further tick will reach this label to
        // clear it.
        clearFlash();
    }
}

void alarmLabel_t::flash()
{
    if (d->flashShown) {
        clearFlash();
        return;
    }
    setStyleSheet(
        QString::asprintf("border-radius: 3px;color: rgb(%u,%u,%u);background-color: rgb(%u,%u,%u);",
                          unsigned(d->flashForeground.red()), unsigned(d->flashForeground.green()),
                          unsigned(d->flashForeground.blue()), unsigned(d->flashBackground.red()),
                          unsigned(d->flashBackground.green()), unsigned(d->flashBackground.blue())));
    d->flashShown = true;
}

void alarmLabel_t::clearFlash()
{
    setStyleSheet(QString());
    d->flashShown = false;
}

} // namespace zorvcommon_qt_gui
