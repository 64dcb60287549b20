/*
 * Ties a menu text to one dialog and deletes that dialog with itself. Both constructors store the
 * dialog first and then let setUp() derive its title, which the dialog also uses for its settings
 * keys. Later name changes touch only the visible window title, so those keys stay the same.
 */
#include "monitor-gui/frame/pardixpage.h"

#include "monitor-gui/frame/pardixdialog.h"

#include <QPointer>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

struct pardixPage_t::private_t {
    // Guarded: a dialog that went away through its own closeAll() must not
    // be deleted a second time by the page.
    QPointer<pardixDialog_t> dialog;
    QString actionTitle;
};

pardixPage_t::pardixPage_t(const QString &actionTitle, pardixDialog_t *dialog, QObject *parent)
    : QObject(parent), d(std::make_unique<private_t>())
{
    d->dialog = dialog;
    setUp(actionTitle);
    d->dialog->resize(d->dialog->baseSize());
    updateWindowTitle(QString());
}

pardixPage_t::pardixPage_t(const QString &actionTitle, QWidget *widget, QObject *parent)
    : QObject(parent), d(std::make_unique<private_t>())
{
    d->dialog = new pardixDialog_t(nullptr);
    setUp(actionTitle);
    auto *layout = new QVBoxLayout(d->dialog);
    // The layout makes the widget a child of the dialog, so it is deleted along with it.
    layout->addWidget(widget);
    d->dialog->resize(widget->baseSize());
    updateWindowTitle(QString());
}

pardixPage_t::~pardixPage_t()
{
    // Null when the dialog is already gone, and deleting null does nothing.
    delete d->dialog.data();
}

void pardixPage_t::setUp(const QString &actionTitle)
{
    d->actionTitle = actionTitle;
    QString title = actionTitle;
    title.remove(QLatin1String("..."));
    d->dialog->setTitle(title);
}

QString pardixPage_t::actionTitle() const
{
    return d->actionTitle;
}

pardixDialog_t *pardixPage_t::dialog() const
{
    return d->dialog.data();
}

void pardixPage_t::updateWindowTitle(QString name_)
{
    if (name_.isEmpty() || !d->dialog)
        return;
    // The two-argument arg() fills both places in one pass, so a "%2" inside the title stays as it
    // is.
    d->dialog->setWindowTitle(QStringLiteral("%1 - [%2]").arg(d->dialog->title(), name_));
}

} // namespace quelt_common_qt_gui
