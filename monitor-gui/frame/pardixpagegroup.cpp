/*
 * Collects pages, gives each a menu action and relays signals between the group and the dialogs.
 * addPage() wires a page up and takes ownership of it. closeAll() unhooks and deletes the pages,
 * and with them their dialogs, without going through closeEvent().
 */
#include "monitor-gui/frame/pardixpagegroup.h"

#include "monitor-gui/frame/pardixdialog.h"
#include "monitor-gui/frame/pardixpage.h"

#include <QAction>

namespace quelt_common_qt_gui
{

struct pardixPageGroup_t::private_t {
    QList<pardixPage_t *> pages;
};

pardixPageGroup_t::pardixPageGroup_t(QObject *parent) : QObject(parent), d(std::make_unique<private_t>()) {}

pardixPageGroup_t::~pardixPageGroup_t() = default;

QAction *pardixPageGroup_t::addPage(pardixPage_t *page)
{
    auto *action = new QAction(page->actionTitle(), this);
    page->setParent(this);
    d->pages.append(page);

    pardixDialog_t *dialog = page->dialog();
    connect(action, &QAction::triggered, dialog, &QWidget::show);
    // dlgClosed(false) on show disables the action and dlgClosed(true) on hide enables it again,
    // so the menu offers only dialogs that are not shown.
    connect(dialog, &pardixDialog_t::dlgClosed, action, &QAction::setEnabled);
    connect(dialog, &pardixDialog_t::configurationModified, this, &pardixPageGroup_t::configurationModified);
    connect(this, &pardixPageGroup_t::hideAllSubWindows, dialog, &QWidget::hide);
    connect(this, &pardixPageGroup_t::clockTimeout, dialog, &pardixDialog_t::handleClockTimeout);
    connect(this, &pardixPageGroup_t::newSubWindowName, page, &pardixPage_t::updateWindowTitle);
    return action;
}

unsigned pardixPageGroup_t::numPages() const
{
    return static_cast<unsigned>(d->pages.size());
}

// Refers to the live list, so addPage() and closeAll() change it under a caller that holds on to
// it.
const QList<pardixPage_t *> &pardixPageGroup_t::pages() const
{
    return d->pages;
}

void pardixPageGroup_t::useDefaults()
{
    for (pardixPage_t *page : d->pages)
        if (page->dialog())
            page->dialog()->useDefaults();
}

void pardixPageGroup_t::closeAll()
{
    // A copy, because the loop removes each page from d->pages, which would upset an iteration
    // over that list itself.
    const QList<pardixPage_t *> pages = d->pages;
    for (pardixPage_t *page : pages) {
        disconnect(this, nullptr, page, nullptr);
        if (page->dialog())
            disconnect(this, nullptr, page->dialog(), nullptr);
        d->pages.removeOne(page);
        delete page;
    }
}

} // namespace quelt_common_qt_gui
