/*
 * Checks how the menu manager adds, finds, inserts and removes menus, actions and separators by
 * title. All tests but the last build a fresh fixture, make a few calls and compare titles, action
 * texts or looked-up pointers, so that both order and identity are covered. Unknown titles and
 * null pointers are mixed in to show what they leave unchanged. The last test does without the
 * fixture, as it is about who deletes the menu bar.
 */
#include "processing/app/menumanager.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

using corvel::menuManager_t;

namespace
{

// A manager with the menus "File" (Open..., Quit), "View" (Messages...) and
// an empty "Help".
struct menus_t {
    // Members are initialised in declaration order and the initialisers use those above them: the
    // manager needs the window, the menus the manager, the actions their menu.
    QWidget window;
    menuManager_t *manager = new menuManager_t(&window);
    QMenu *file = manager->addMenu(QStringLiteral("File"));
    QMenu *view = manager->addMenu(QStringLiteral("View"));
    QMenu *help = manager->addMenu(QStringLiteral("Help"));
    QAction *open = file->addAction(QStringLiteral("Open..."));
    QAction *quit = file->addAction(QStringLiteral("&Quit"));
    QAction *messages = view->addAction(QStringLiteral("Messages..."));

    QStringList menuBarTitles() const
    {
        QStringList titles;
        for (QAction *action : manager->menuBar()->actions())
            titles << action->text();
        return titles;
    }
};

// Separators come out as "|", so one list comparison checks their positions along with the order
// of the actions.
QStringList texts(const QMenu *menu)
{
    QStringList result;
    for (QAction *action : menu->actions())
        result << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return result;
}

} // namespace

TEST(menuManagerTest, FindsMenusAndActionsByTheirExactTitles)
{
    menus_t m;
    const struct {
        const char *menu;
        const char *action; // null: look up the menu only
        int expected;       // 0 none; else 1 file, 2 view, 3 help / 1 open, 2 quit, 3 messages
    } cases[] = {
        {"File", nullptr, 1},       {"file", nullptr, 0}, // letter case counts
        {"Help", nullptr, 3},       {"Tools", nullptr, 0},
        {"View", "Messages", 3}, // full stops are dropped from the action's text
        {"View", "Messages...", 0}, {"File", "Open", 1},
        {"File", "&Quit", 2}, // ampersands count
        {"File", "Quit", 0},        {"Help", "Open", 0},
        {"Tools", "Open", 0},
    };
    // `expected` indexes the arrays below, where slot 0 is null for a failed lookup: "View" with
    // "Messages" has 3 and must give m.messages, "Messages..." has 0 and must give null.
    for (const auto &c : cases) {
        if (!c.action) {
            QMenu *const menus[] = {nullptr, m.file, m.view, m.help};
            EXPECT_EQ(m.manager->menuForTitle(QString::fromLatin1(c.menu)), menus[c.expected]) << c.menu;
        } else {
            QAction *const actions[] = {nullptr, m.open, m.quit, m.messages};
            EXPECT_EQ(m.manager->actionForTitle(QString::fromLatin1(c.menu), QString::fromLatin1(c.action)),
                      actions[c.expected])
                << c.menu << " / " << c.action;
        }
    }
}

TEST(menuManagerTest, InsertsMenusInFrontOfANamedMenuOnce)
{
    menus_t m;
    auto *tools = new QMenu(QStringLiteral("Tools"), m.manager->menuBar());
    // The first argument names the menu to insert in front of; the new menu brings its own title.
    m.manager->addMenu(QStringLiteral("Help"), tools);
    EXPECT_EQ(m.menuBarTitles(), (QStringList{"File", "View", "Tools", "Help"}));
    EXPECT_EQ(m.manager->menuForTitle(QStringLiteral("Tools")), tools);

    // A second menu of a title already registered, an unknown place and a
    // null menu change nothing.
    m.manager->addMenu(QStringLiteral("File"), new QMenu(QStringLiteral("Help"), m.manager->menuBar()));
    m.manager->addMenu(QStringLiteral("Nowhere"), new QMenu(QStringLiteral("Extra"), m.manager->menuBar()));
    m.manager->addMenu(QStringLiteral("File"), nullptr);
    EXPECT_EQ(m.menuBarTitles(), (QStringList{"File", "View", "Tools", "Help"}));
    EXPECT_EQ(m.manager->menuForTitle(QStringLiteral("Help")), m.help);
    EXPECT_EQ(m.manager->menuForTitle(QStringLiteral("Extra")), nullptr);
}

TEST(menuManagerTest, SubMenusAreRegisteredAndRemovedMenusForgotten)
{
    menus_t m;
    auto *recent = new QMenu(QStringLiteral("Recent"), m.file);
    m.manager->addSubMenu(QStringLiteral("File"), recent);
    EXPECT_EQ(m.manager->menuForTitle(QStringLiteral("Recent")), recent);
    // A submenu appears in its parent as its menuAction(), here behind "Open..." and "&Quit".
    EXPECT_EQ(m.file->actions().last(), recent->menuAction());

    auto *orphan = new QMenu(QStringLiteral("Orphan"), m.file);
    m.manager->addSubMenu(QStringLiteral("Nowhere"), orphan);
    // The cast selects the overload that takes the parent menu itself instead of its title.
    m.manager->addSubMenu(static_cast<QMenu *>(nullptr), orphan);
    EXPECT_EQ(m.manager->menuForTitle(QStringLiteral("Orphan")), nullptr);

    m.manager->removeMenu(m.view);
    EXPECT_EQ(m.manager->menuForTitle(QStringLiteral("View")), nullptr);
    EXPECT_EQ(m.menuBarTitles(), (QStringList{"File", "Help"}));
    m.manager->removeMenu(nullptr);
}

TEST(menuManagerTest, InsertsActionsAndSeparatorsWhereAsked)
{
    menus_t m;
    auto *save = new QAction(QStringLiteral("Save"), &m.window);
    auto *close = new QAction(QStringLiteral("Close"), &m.window);
    auto *about = new QAction(QStringLiteral("About"), &m.window);
    auto *first = new QAction(QStringLiteral("New"), &m.window);

    // "Save" lands before "&Quit". "New" names a missing place and goes to the front, whereas the
    // separator with a missing place is not added at all. "Close" and the last separator are
    // appended, which makes seven entries.
    m.manager->insertMenuAction(QStringLiteral("File"), QStringLiteral("&Quit"), save);
    m.manager->insertMenuAction(QStringLiteral("File"), QStringLiteral("Missing"), first);
    m.manager->insertMenuSeparator(QStringLiteral("File"), QStringLiteral("&Quit"));
    m.manager->insertMenuSeparator(QStringLiteral("File"), QStringLiteral("Missing"));
    m.manager->addMenuAction(QStringLiteral("File"), close);
    m.manager->addMenuSeparator(QStringLiteral("File"));
    EXPECT_EQ(texts(m.file), (QStringList{"New", "Open...", "Save", "|", "&Quit", "Close", "|"}));

    // An empty menu takes the action at its end; unknown menus take nothing.
    m.manager->insertMenuAction(QStringLiteral("Help"), static_cast<QAction *>(nullptr), about);
    EXPECT_EQ(texts(m.help), QStringList{"About"});
    m.manager->addMenuAction(QStringLiteral("Tools"), close);
    m.manager->addMenuSeparator(QStringLiteral("Tools"));
    // The count is unchanged, so the calls for "Tools" did not fall back to "File".
    EXPECT_EQ(texts(m.file).size(), 7);
}

TEST(menuManagerTest, TheInstalledMenuBarGoesOnce)
{
    // A QPointer turns null when its object is destroyed, so deletion can be checked without
    // touching a freed bar.
    QPointer<QMenuBar> bar;
    {
        QWidget window;
        auto *manager = new menuManager_t(&window);
        bar = manager->menuBar();
        // With the window as parent, the bar is destroyed when this block ends, and the manager
        // must not delete it a second time.
        bar->setParent(&window);
    }
    EXPECT_TRUE(bar.isNull());

    auto *manager = new menuManager_t;
    bar = manager->menuBar();
    delete manager;
    EXPECT_TRUE(bar.isNull());
}
