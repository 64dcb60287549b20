#include "processing/app/dlggraphs.h"

#include "monitor-gui/frame/screenfit.h"
#include "ui_dlggraphs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace corvel
{

struct dlgGraphs_t::private_t {
    Ui::dlgGraphs ui;
};

dlgGraphs_t::dlgGraphs_t(QWidget *widget, QWidget *parent)
    : dialog_t(nullptr, parent), d(std::make_unique<private_t>())
{
    d->ui.setupUi(this);
    // The session owns the window and disposes of it after finished(); a
    // deletion on close as well would leave the session a dangling pointer.
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (widget) {
        d->ui.pageStack->addWidget(widget);
        d->ui.pageStack->setCurrentWidget(widget);
    }
    // On a small or highly scaled screen the buttons stay on screen and the
    // graph scrolls.
    quelt_common_qt_gui::screenFit::fitToScreen(*this);
}

dlgGraphs_t::~dlgGraphs_t() = default;

void dlgGraphs_t::showEvent(QShowEvent *event)
{
    // Wherever it was put (or Qt placed it) before it is shown, the window
    // opens within the available area of its screen, its frame included.
    quelt_common_qt_gui::screenFit::fitToScreen(*this);
    dialog_t::showEvent(event);
}

void dlgGraphs_t::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    event->accept();
}

void dlgGraphs_t::closeEvent(QCloseEvent *event)
{
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        this, QStringLiteral("Closing"),
        QStringLiteral("Closing this window will close the active session.  Do you want to continue?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::No) {
        event->ignore();
        return;
    }
    emit finished(1);
    event->accept();
}

} // namespace corvel
