/*
 * Keeps a list of registered menus beside the menu bar and resolves titles against that list.
 * Submenus are registered on the same list, so a title can reach them as well, and the first one
 * registered wins where titles repeat. The methods that add entries by menu title look it up anew
 * on each call and do nothing when it is unknown, so a menu must be registered before its entries
 * are added.
 */
#include "processing/app/menumanager.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace corvel
{

struct menuManager_t::private_t {
    // Guarded: the main window owns the menu bar once it is installed and
    // may destroy it before this object.
    QPointer<QMenuBar> menuBar;
    // In registration order; a menu may be registered more than once.
    QList<QMenu *> menus;
};

menuManager_t::menuManager_t(QWidget *parent) : QObject(parent), d(new private_t)
{
    d->menuBar = new QMenuBar;
}

menuManager_t::~menuManager_t()
{
    // If no window took the bar over, it is still owned here; if its owner destroyed it first, the
    // pointer is null and the delete does nothing.
    delete d->menuBar.data();
}

QMenuBar *menuManager_t::menuBar() const
{
    return d->menuBar;
}

QMenu *menuManager_t::addMenu(const QString &title)
{
    QMenu *menu = d->menuBar->addMenu(title);
    d->menus.append(menu);
    return menu;
}

void menuManager_t::addMenu(const QString &beforeTitle, QMenu *menu)
{
    if (!menu || menuForTitle(menu->title()))
        return;
    QMenu *before = menuForTitle(beforeTitle);
    if (!before)
        return;
    d->menus.append(menu);
    d->menuBar->insertMenu(before->menuAction(), menu);
}

void menuManager_t::addSubMenu(QMenu *parentMenu, QMenu *menu)
{
    if (!parentMenu || !menu)
        return;
    d->menus.append(menu);
    parentMenu->addMenu(menu);
}

void menuManager_t::addSubMenu(const QString &parentTitle, QMenu *menu)
{
    if (!menu)
        return;
    if (QMenu *parentMenu = menuForTitle(parentTitle))
        addSubMenu(parentMenu, menu);
}

void menuManager_t::removeMenu(QMenu *menu)
{
    if (!menu)
        return;
    // Neither call deletes the menu, which lives on with its owner; removeAll also takes out
    // repeated registrations.
    d->menuBar->removeAction(menu->menuAction());
    d->menus.removeAll(menu);
}

QMenu *menuManager_t::menuForTitle(const QString &title) const
{
    // The list holds plain pointers, so a registered menu has to stay alive until removeMenu has
    // taken it out.
    for (QMenu *menu : d->menus) {
        if (menu->title() == title)
            return menu;
    }
    return nullptr;
}

QAction *menuManager_t::actionForTitle(const QString &menuTitle, const QString &actionTitle) const
{
    QMenu *menu = menuForTitle(menuTitle);
    if (!menu)
        return nullptr;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        // A copy, so the action keeps its dots. The title asked for must have none: "Save As"
        // finds "Save As...", while "Save As..." finds nothing.
        QString text = action->text();
        if (text.remove(QLatin1Char('.')) == actionTitle)
            return action;
    }
    return nullptr;
}

void menuManager_t::addMenuAction(const QString &menuTitle, QAction *action)
{
    if (QMenu *menu = menuForTitle(menuTitle))
        menu->addAction(action);
}

void menuManager_t::addMenuSeparator(const QString &menuTitle)
{
    if (QMenu *menu = menuForTitle(menuTitle))
        menu->addSeparator();
}

void menuManager_t::insertMenuAction(const QString &menuTitle, const QString &beforeTitle, QAction *action)
{
    insertMenuAction(menuTitle, actionForTitle(menuTitle, beforeTitle), action);
}

void menuManager_t::insertMenuAction(const QString &menuTitle, QAction *before, QAction *action)
{
    QMenu *menu = menuForTitle(menuTitle);
    if (!menu)
        return;
    if (!before && !menu->actions().isEmpty())
        before = menu->actions().first();
    // A null "before" appends.
    menu->insertAction(before, action);
}

// Unlike insertMenuAction, an unknown action title adds nothing here.
void menuManager_t::insertMenuSeparator(const QString &menuTitle, const QString &beforeTitle)
{
    if (QAction *before = actionForTitle(menuTitle, beforeTitle))
        insertMenuSeparator(menuTitle, before);
}

// A null "before" puts the separator at the end of the menu.
void menuManager_t::insertMenuSeparator(const QString &menuTitle, QAction *before)
{
    if (QMenu *menu = menuForTitle(menuTitle))
        menu->insertSeparator(before);
}

} // namespace corvel
