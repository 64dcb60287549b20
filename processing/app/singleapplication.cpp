/*
 * Passes the messages of an instanceGuard_t on as the application's own signal and, if asked to,
 * raises the activation window for each. The guard exists only from initialize() on; until then
 * isRunning() and sendMessage() return false.
 */
#include "processing/app/singleapplication.h"

#include "monitor-gui/frame/windoworder.h"
#include "processing/app/instanceguard.h"

#include <QPointer>
#include <QWidget>

namespace corvel
{

struct singleApplication_t::private_t {
    QString id;
    std::unique_ptr<instanceGuard_t> guard;
    // Turns null by itself when the window is deleted, so activateWindow() then does nothing.
    QPointer<QWidget> activationWindow;
};

singleApplication_t::singleApplication_t(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv), d(new private_t)
{
    d->id = id;
}

singleApplication_t::~singleApplication_t() = default;

void singleApplication_t::initialize(bool activate)
{
    // A further call changes nothing: the activate value of the first one stays in force, and no
    // signal is connected twice.
    if (d->guard)
        return;
    d->guard.reset(new instanceGuard_t(d->id));
    connect(d->guard.get(), &instanceGuard_t::messageReceived, this, &singleApplication_t::messageReceived);
    if (activate) {
        connect(d->guard.get(), &instanceGuard_t::messageReceived, this,
                &singleApplication_t::activateWindow);
    }
}

QString singleApplication_t::id() const
{
    return d->id;
}

bool singleApplication_t::isRunning() const
{
    return d->guard && d->guard->isRunning();
}

bool singleApplication_t::sendMessage(const QString &text, int timeoutMs)
{
    return d->guard && d->guard->sendMessage(text, timeoutMs);
}

void singleApplication_t::setActivationWindow(QWidget *window)
{
    d->activationWindow = window;
}

QWidget *singleApplication_t::activationWindow() const
{
    return d->activationWindow;
}

void singleApplication_t::activateWindow()
{
    if (!d->activationWindow)
        return;
    quelt_common_qt_gui::windowOrder::bringToFront(*d->activationWindow);
}

} // namespace corvel
