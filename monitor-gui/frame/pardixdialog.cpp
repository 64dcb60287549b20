/*
 * Keeps a top-level dialog alive across ordinary closes and reports its changes. A close request
 * ends in hide() until closeAll() sets the closing flag. The show and hide handlers announce the
 * new visibility at once through dlgClosed() and configurationModified(), while moves and resizes
 * go through a shared timer. Saving and loading are handed to windowState, which gets its keys
 * from outputKey() and so from the title; setTitle() therefore has to come before either.
 */
#include "monitor-gui/frame/pardixdialog.h"

#include "base/config/config.h"
#include "monitor-gui/frame/windowstate.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace quelt_common_qt_gui
{

struct pardixDialog_t::private_t {
    bool closingAll = false;
    bool isWindow = false;
    QString title;
    QTimer debounce;
    bool wasMinimized = false;
};

pardixDialog_t::pardixDialog_t(QObject * /*parent*/)
    : QDialog(nullptr, Qt::WindowFlags()), d(std::make_unique<private_t>())
{
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    // Single shot, so one start of the timer gives at most one configurationModified().
    d->debounce.setSingleShot(true);
    connect(&d->debounce, &QTimer::timeout, this, &pardixDialog_t::configurationModified);
}

pardixDialog_t::~pardixDialog_t()
{
    // Nobody hears from a dialog that is going away.
    disconnect(this, nullptr, nullptr, nullptr);
}

void pardixDialog_t::saveSettings(zorvconfig::config_t &config, int port)
{
    windowState::save(*this, config, [this, port](const std::string &key) { return outputKey(key, port); });
}

void pardixDialog_t::loadSettings(zorvconfig::config_t &config, int port)
{
    if (windowState::load(*this, config,
                          [this, port](const std::string &key) { return outputKey(key, port); }))
        updateUi();
}

void pardixDialog_t::useDefaults() {}

void pardixDialog_t::updateUi() {}

// With the title "Signal View - Main", port 2 and key "x", spaces become underscores, the text
// from "_-_" on is cut and the rest is lowered, giving "port_2_signal_view_x"; port -1 gives
// "mw_signal_view_x". Port 0 still counts as a port.
std::string pardixDialog_t::outputKey(const std::string &key, int port)
{
    QString name = d->title;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    const int cut = name.indexOf(QLatin1String("_-_"));
    if (cut >= 0)
        name.truncate(cut);
    const std::string title = name.toLower().toLocal8Bit().toStdString();

    if (port < 0)
        return "mw_" + title + "_" + key;
    return "port_" + std::to_string(port) + "_" + title + "_" + key;
}

const QString &pardixDialog_t::title() const
{
    return d->title;
}

void pardixDialog_t::closeAll()
{
    // Set before close(), because closeEvent() reads it during that call; once the event is
    // accepted, WA_DeleteOnClose has Qt delete the dialog.
    d->closingAll = true;
    close();
}

void pardixDialog_t::setTitle(QString title_)
{
    d->title = title_;
    updateWindowTitle();
}

void pardixDialog_t::updateWindowTitle() {}

void pardixDialog_t::handleClockTimeout() {}

void pardixDialog_t::setIsWindow(bool isWindow)
{
    d->isWindow = isWindow;
}

void pardixDialog_t::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own handling (Escape rejects, Return presses the default
    // button) is left out on purpose: these dialogs are windows, not forms.
    if (d->isWindow) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        hide();
        event->ignore();
    }
}

void pardixDialog_t::moveEvent(QMoveEvent *event)
{
    windowState::noteGeometryChange(*this, d->debounce, event->pos() != event->oldPos());
}

void pardixDialog_t::resizeEvent(QResizeEvent *event)
{
    windowState::noteGeometryChange(*this, d->debounce, event->size() != event->oldSize());
}

void pardixDialog_t::closeEvent(QCloseEvent *event)
{
    if (d->closingAll) {
        event->accept();
    } else {
        hide();
        event->ignore();
    }
}

void pardixDialog_t::showEvent(QShowEvent *event)
{
    if (!d->wasMinimized)
        updateUi();
    emit dlgClosed(false);
    emit configurationModified();
    event->accept();
}

void pardixDialog_t::hideEvent(QHideEvent *event)
{
    // Recorded at hide time for the next showEvent(). This is QWidget's windowState(), not the
    // windowState helper that the saving code names with "::".
    d->wasMinimized = windowState().testFlag(Qt::WindowMinimized);
    emit dlgClosed(true);
    emit configurationModified();
    event->accept();
}

} // namespace quelt_common_qt_gui
