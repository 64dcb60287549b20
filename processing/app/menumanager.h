#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace corvel
{

// Builds and keeps the main window's menu bar and finds its menus and
// actions by their visible titles, so that a feature can add entries to a
// menu it did not create. Titles are compared exactly (ampersands and case
// included); action titles are compared with every "." removed, so that
// "Messages..." is found as "Messages".
class menuManager_t : public QObject
{
    Q_OBJECT

public:
    explicit menuManager_t(QWidget *parent = nullptr);
    ~menuManager_t() override;

    // The main window installs it as its menu bar (and then owns it).
    QMenuBar *menuBar() const;

    // A new menu at the end of the menu bar.
    QMenu *addMenu(const QString &title);
    // Inserts the menu in front of the registered menu of that title; nothing
    // when the title is unknown or a menu of the new menu's title exists.
    void addMenu(const QString &beforeTitle, QMenu *menu);
    void addSubMenu(QMenu *parentMenu, QMenu *menu);
    void addSubMenu(const QString &parentTitle, QMenu *menu);
    void removeMenu(QMenu *menu);

    QMenu *menuForTitle(const QString &title) const;
    QAction *actionForTitle(const QString &menuTitle, const QString &actionTitle) const;

    void addMenuAction(const QString &menuTitle, QAction *action);
    void addMenuSeparator(const QString &menuTitle);
    // In front of the named action; in front of the first action when it is
    // missing, or at the end of an empty menu.
    void insertMenuAction(const QString &menuTitle, const QString &beforeTitle, QAction *action);
    void insertMenuAction(const QString &menuTitle, QAction *before, QAction *action);
    void insertMenuSeparator(const QString &menuTitle, const QString &beforeTitle);
    void insertMenuSeparator(const QString &menuTitle, QAction *before);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
