/*
 * Runs a main window that hides on Escape or an ordinary close and ends only through closeAll().
 * That call sets a flag which lets closeEvent() tell the sub-windows to close and then accept the
 * event. Visibility changes are signalled at once, moves and resizes through a debounce timer.
 * Settings pass through windowState with keys from the virtual outputKey(), so an override changes
 * saving and loading alike.
 */
#include "monitor-gui/frame/pardixmainwindow.h"

#include "base/config/config.h"
#include "monitor-gui/frame/windowstate.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace quelt_common_qt_gui
{

struct pardixMainWindow_t::private_t {
    bool closingAll = false;
    QString title;
    QTimer debounce;
};

pardixMainWindow_t::pardixMainWindow_t(QObject * /*parent*/)
    : QMainWindow(nullptr, Qt::WindowFlags()), d(std::make_unique<private_t>())
{
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    d->debounce.setSingleShot(true);
    connect(&d->debounce, &QTimer::timeout, this, &pardixMainWindow_t::configurationModified);
}

// Defined here, where private_t is complete, since unique_ptr needs the full type to delete it.
pardixMainWindow_t::~pardixMainWindow_t() = default;

void pardixMainWindow_t::saveSettings(zorvconfig::config_t &config)
{
    windowState::save(*this, config, [this](const std::string &key) { return outputKey(key); });
}

void pardixMainWindow_t::loadSettings(zorvconfig::config_t &config)
{
    windowState::load(*this, config, [this](const std::string &key) { return outputKey(key); });
}

// closeAll() does not call this, so an override that returns false has an effect only where the
// caller asks first.
bool pardixMainWindow_t::canCloseAll()
{
    return true;
}

void pardixMainWindow_t::closeAll()
{
    d->closingAll = true;
    close();
}

// Unlike in the dialogs, no title goes into the key, so two windows using this version produce the
// same keys.
std::string pardixMainWindow_t::outputKey(const std::string &key)
{
    return key;
}

const QString &pardixMainWindow_t::title() const
{
    return d->title;
}

void pardixMainWindow_t::setTitle(QString title_)
{
    d->title = title_;
    updateWindowTitle();
}

void pardixMainWindow_t::updateWindowTitle() {}

void pardixMainWindow_t::handleClockTimeout() {}

void pardixMainWindow_t::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        event->ignore();
    } else {
        event->accept();
    }
}

void pardixMainWindow_t::moveEvent(QMoveEvent *event)
{
    windowState::noteGeometryChange(*this, d->debounce, event->pos() != event->oldPos());
}

void pardixMainWindow_t::resizeEvent(QResizeEvent *event)
{
    windowState::noteGeometryChange(*this, d->debounce, event->size() != event->oldSize());
}

void pardixMainWindow_t::closeEvent(QCloseEvent *event)
{
    if (d->closingAll) {
        // Sent on the final close while this window still exists; a plain hide does not send it.
        emit closeAllSubWindows();
        event->accept();
    } else {
        hide();
        event->ignore();
    }
}

void pardixMainWindow_t::showEvent(QShowEvent *event)
{
    emit dlgClosed(false);
    emit configurationModified();
    event->accept();
}

void pardixMainWindow_t::hideEvent(QHideEvent *event)
{
    emit dlgClosed(true);
    emit configurationModified();
    event->accept();
}

} // namespace quelt_common_qt_gui
