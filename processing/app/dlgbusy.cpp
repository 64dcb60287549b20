/*
 * Shows a busy notice without a close button, centred on the screen or over a widget, and reports
 * the keys typed into it. The screen position is set once in the constructor, while a centre
 * widget's geometry is read again at each show.
 */
#include "processing/app/dlgbusy.h"

#include "devicelink/helpers/timeutil.h"
#include "ui_dlgbusy.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

namespace corvel
{

struct dlgBusy_t::private_t {
    Ui::dlgBusy ui;
    // Becomes null when the widget is destroyed; showWithText() then leaves the notice where it
    // was.
    QPointer<QWidget> centre;
};

dlgBusy_t::dlgBusy_t(QWidget *centre) : QDialog(nullptr), d(std::make_unique<private_t>())
{
    d->ui.setupUi(this);
    d->centre = centre;
    if (!centre) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            placeCentredIn(screen->availableGeometry());
    }
    // CustomizeWindowHint turns off the default title bar buttons, and no close button hint is
    // added back.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
}

dlgBusy_t::~dlgBusy_t() = default;

QPoint dlgBusy_t::centredTopLeft(const QRect &area, const QSize &size)
{
    // Halves are cut towards zero: width 1001 and box 400 give 300.5, so 300; a box wider than the
    // area starts left of it.
    const double left = area.left() + (area.width() - size.width()) / 2.0;
    const double top = area.top() + (area.height() - size.height()) / 2.0;
    return QPoint(static_cast<int>(left), static_cast<int>(top));
}

void dlgBusy_t::placeCentredIn(const QRect &area)
{
    setGeometry(QRect(centredTopLeft(area, size()), size()));
}

void dlgBusy_t::showWithText(QString text_)
{
    d->ui.informativeLabel->setText(text_);
    if (d->centre)
        placeCentredIn(d->centre->geometry());
    show();
    quelt_common_qt::processUi(0);
}

void dlgBusy_t::keyPressEvent(QKeyEvent *event)
{
    // Escape is passed on so that QDialog never rejects the notice; every
    // other key is taken and told to the owner, whose window it was meant
    // for.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    event->accept();
    emit keyTaken(QKeySequence(event->keyCombination()));
}

} // namespace corvel
