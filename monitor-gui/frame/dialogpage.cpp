/*
 * Couples the lifetimes of a page and its dialog in both directions, and shows the dialog through
 * the registered manager if there is one. A finished dialog may be deleted, and its destruction
 * then deletes the page.
 */
#include "monitor-gui/frame/dialogpage.h"

#include <QDialog>

namespace quelt_common_qt_gui
{

dialogPageManager_t *dialogPageManager_t::m_instance = nullptr;

dialogPageManager_t::~dialogPageManager_t()
{
    // Destroying a manager that was already replaced must leave its successor registered.
    if (m_instance == this)
        m_instance = nullptr;
}

dialogPageManager_t *dialogPageManager_t::get()
{
    return m_instance;
}

void dialogPageManager_t::setInstance(dialogPageManager_t *manager)
{
    m_instance = manager;
}

dialogPage_t::dialogPage_t(QDialog *dialog) : QObject(nullptr), m_dialog(dialog)
{
    connect(m_dialog, &QObject::destroyed, this, &dialogPage_t::noticeDialogDestroyed);
    connect(m_dialog, &QDialog::finished, this, &dialogPage_t::noticeDialogFinished);
}

dialogPage_t::~dialogPage_t()
{
    if (m_dialog) {
        QDialog *dialog = m_dialog.data();
        // Clearing and disconnecting first keep the delete below from calling back into this
        // half-destroyed page.
        m_dialog.clear();
        disconnect(dialog, nullptr, this, nullptr);
        delete dialog;
    }
}

QDialog *dialogPage_t::dialog() const
{
    return m_dialog.data();
}

bool dialogPage_t::deleteWhenFinished() const
{
    return m_deleteWhenFinished;
}

void dialogPage_t::setDeleteWhenFinished(bool deleteWhenFinished)
{
    m_deleteWhenFinished = deleteWhenFinished;
}

void dialogPage_t::show()
{
    if (!m_dialog)
        return;
    if (dialogPageManager_t *manager = dialogPageManager_t::get())
        manager->showDialog(m_dialog.data());
    else
        m_dialog->show();
}

void dialogPage_t::noticeDialogFinished()
{
    // Deferred because the dialog is still emitting finished; its later destruction reaches
    // noticeDialogDestroyed, which ends the page.
    if (m_deleteWhenFinished && m_dialog)
        m_dialog->deleteLater();
}

void dialogPage_t::noticeDialogDestroyed()
{
    m_dialog.clear();
    deleteLater();
}

} // namespace quelt_common_qt_gui
