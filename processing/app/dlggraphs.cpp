#include "processing/app/dlggraphs.h"

#include "ui_dlggraphs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

namespace corvel {

struct dlgGraphs_t::private_t
{
    Ui::dlgGraphs ui;
};

dlgGraphs_t::dlgGraphs_t(QWidget* widget, QWidget* parent)
    : dialog_t(nullptr, parent)
    , d(std::make_unique<private_t>())
{
    d->ui.setupUi(this);
    // The session owns the window and disposes of it after finished(); a
    // deletion on close as well would leave the session a dangling pointer.
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (widget) {
        d->ui.pageStack->addWidget(widget);
        d->ui.pageStack->setCurrentWidget(widget);
    }
    if (const QScreen* screen = this->screen())
        resize(fittedSize(size(), screen->availableGeometry()));
}

QSize dlgGraphs_t::fittedSize(const QSize& wanted, const QRect& available)
{
    // Room for the title bar and the borders the window manager adds.
    const QSize frame(16, 48);
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    return wanted.boundedTo(room);
}

dlgGraphs_t::~dlgGraphs_t() = default;

void dlgGraphs_t::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    event->accept();
}

void dlgGraphs_t::closeEvent(QCloseEvent* event)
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
