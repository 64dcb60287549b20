/*
 * Drives page objects through their public calls and signals and checks what becomes of the
 * dialogs, actions and widgets tied to them. A page added to a group is reached through the
 * group's signals, and its dialog's changes come back out as the group's own signal. Lifetimes are
 * followed with QPointer guards, which turn null when their object dies, and deletions that Qt
 * postpones are forced by delivering the deferred-delete events. The dialog manager is one
 * process-wide instance, so the tests that use it need none registered at their start.
 */
#include "monitor-gui/frame/dialogpage.h"
#include "monitor-gui/frame/pardixdialog.h"
#include "monitor-gui/frame/pardixpage.h"
#include "monitor-gui/frame/pardixpagegroup.h"
#include "monitor-gui/frame/wendlepage.h"
#include "testsupport/qstringprinter.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace quelt_common_qt_gui;

namespace
{

// A page dialog that records what the group relays to it.
class recordingDialog_t : public pardixDialog_t
{
public:
    int defaultsUsed = 0;
    int clockTicks = 0;
    void useDefaults() override { ++defaultsUsed; }

protected:
    // Protected here, so the test can reach it only by emitting the group's clockTimeout signal.
    void handleClockTimeout() override { ++clockTicks; }
};

// Runs the deletions requested with deleteLater, which would otherwise wait for an event loop
// these tests do not run. The null receiver means the pending deletions of all objects in this
// thread.
void deliverDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Presents dialogs by remembering them instead of showing them.
class recordingManager_t : public dialogPageManager_t
{
public:
    // Holds plain pointers without owning the dialogs; the pages keep that job.
    QList<QWidget *> shown;
    void showDialog(QWidget *dialog) override { shown.append(dialog); }
};

} // namespace

TEST(pardixPage, actionTitleAndDialogTitle)
{
    // Each run of three dots is dropped from the dialog title wherever it stands, so "A...B..."
    // gives "AB", while the two dots of "Two.." stay. The action title keeps its dots.
    const struct {
        const char *actionTitle;
        const char *dialogTitle;
    } cases[] = {
        {"Settings...", "Settings"},
        {"Sky Plot", "Sky Plot"},
        {"A...B...", "AB"},
        {"Two..", "Two.."},
    };
    for (const auto &c : cases) {
        pardixPage_t page(c.actionTitle, new pardixDialog_t);
        EXPECT_EQ(page.actionTitle(), QString(c.actionTitle));
        EXPECT_EQ(page.dialog()->title(), QString(c.dialogTitle)) << c.actionTitle;
    }
}

TEST(pardixPage, widgetGetsADialogOfItsOwn)
{
    auto *label = new QLabel("contents");
    pardixPage_t page("Status...", label);
    ASSERT_NE(page.dialog(), nullptr);
    // The label's top-level window is the page's dialog, so the page has wrapped the bare widget
    // and placed it first in the layout.
    EXPECT_EQ(label->window(), page.dialog());
    ASSERT_NE(page.dialog()->layout(), nullptr);
    EXPECT_EQ(page.dialog()->layout()->indexOf(label), 0);
}

TEST(pardixPage, windowTitleShowsTheName)
{
    pardixPage_t page("Sky Plot...", new pardixDialog_t);
    page.dialog()->setWindowTitle("before");
    // An empty name leaves the window title alone instead of producing "Sky Plot - []".
    page.updateWindowTitle(QString());
    EXPECT_EQ(page.dialog()->windowTitle(), QString("before"));
    page.updateWindowTitle("Port 2");
    EXPECT_EQ(page.dialog()->windowTitle(), QString("Sky Plot - [Port 2]"));
}

TEST(pardixPage, dialogClosedThroughItsOwnCloseAllIsNotDeletedTwice)
{
    auto *page = new pardixPage_t("Sky Plot...", new pardixDialog_t);
    page->dialog()->closeAll();
    deliverDeferredDeletes();
    // The page must notice that its dialog has died by itself. A stale pointer here would make the
    // delete below destroy the dialog a second time.
    EXPECT_EQ(page->dialog(), nullptr);
    delete page;
}

TEST(pardixPageGroup, actionOpensThePageAndFollowsItsVisibility)
{
    pardixPageGroup_t group;
    auto *page = new pardixPage_t("Settings...", new pardixDialog_t);
    QAction *action = group.addPage(page);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QString("Settings..."));
    // The group becomes the parent of both action and page, so neither is deleted by hand in this
    // test.
    EXPECT_EQ(action->parent(), &group);
    EXPECT_EQ(page->parent(), &group);
    EXPECT_EQ(group.numPages(), 1u);
    EXPECT_EQ(group.pages().value(0), page);

    QMenu menu;
    menu.addAction(action);
    action->trigger();
    EXPECT_TRUE(page->dialog()->isVisible());
    // The action is disabled while its dialog is visible and enabled again on hiding, whichever
    // way the dialog is hidden.
    EXPECT_FALSE(action->isEnabled());

    // Escape, the close button and the group's hide-all enable it again.
    QTest::keyClick(page->dialog(), Qt::Key_Escape);
    EXPECT_FALSE(page->dialog()->isVisible());
    EXPECT_TRUE(action->isEnabled());

    action->trigger();
    page->dialog()->close();
    EXPECT_FALSE(page->dialog()->isVisible());
    EXPECT_TRUE(action->isEnabled());

    action->trigger();
    emit group.hideAllSubWindows();
    EXPECT_FALSE(page->dialog()->isVisible());
    EXPECT_TRUE(action->isEnabled());
}

TEST(pardixPageGroup, relaysToEveryPage)
{
    pardixPageGroup_t group;
    auto *first = new recordingDialog_t;
    auto *second = new recordingDialog_t;
    auto *firstPage = new pardixPage_t("Sky Plot...", first);
    auto *secondPage = new pardixPage_t("Messages", second);
    group.addPage(firstPage);
    group.addPage(secondPage);
    // Attached after the pages are added, so that anything raised during the set-up is not
    // counted.
    QSignalSpy modified(&group, &pardixPageGroup_t::configurationModified);

    emit group.clockTimeout();
    emit group.clockTimeout();
    EXPECT_EQ(first->clockTicks, 2);
    EXPECT_EQ(second->clockTicks, 2);

    emit group.newSubWindowName("Port 2");
    EXPECT_EQ(first->windowTitle(), QString("Sky Plot - [Port 2]"));
    EXPECT_EQ(second->windowTitle(), QString("Messages - [Port 2]"));

    group.useDefaults();
    EXPECT_EQ(first->defaultsUsed, 1);
    EXPECT_EQ(second->defaultsUsed, 1);

    second->show();
    // The count covers everything since the spy was attached: showing the second dialog accounts
    // for the single signal, so the ticks, the new name and the defaults have raised none.
    EXPECT_EQ(modified.count(), 1);
}

TEST(pardixPageGroup, closeAllDeletesPagesAndDialogsButKeepsActions)
{
    pardixPageGroup_t group;
    // Closing an empty group is allowed and leaves it empty.
    group.closeAll();
    EXPECT_EQ(group.numPages(), 0u);

    auto *page = new pardixPage_t("Settings...", new pardixDialog_t);
    QPointer<pardixPage_t> pageGuard(page);
    QPointer<pardixDialog_t> dialogGuard(page->dialog());
    QAction *action = group.addPage(page);
    QPointer<QAction> actionGuard(action);
    // The dialog is visible when the group closes, so closeAll has to take away an open dialog and
    // not just a hidden one.
    page->dialog()->show();

    group.closeAll();
    deliverDeferredDeletes();
    EXPECT_EQ(group.numPages(), 0u);
    EXPECT_TRUE(group.pages().isEmpty());
    EXPECT_FALSE(pageGuard);
    EXPECT_FALSE(dialogGuard);
    // An assertion, because the action is dereferenced next. Its parent is still the group, so it
    // lives on until the group is destroyed.
    ASSERT_TRUE(actionGuard);
    EXPECT_EQ(action->parent(), &group);

    // The group's relays reach no deleted page.
    emit group.hideAllSubWindows();
    emit group.clockTimeout();
    emit group.newSubWindowName("Port 1");
}

TEST(dialogPage, showsDirectlyWithoutAManager)
{
    // A manager left registered by an earlier test would receive the dialog, and the visibility
    // check below would then fail.
    ASSERT_EQ(dialogPageManager_t::get(), nullptr);
    auto *dialog = new QDialog;
    dialogPage_t page(dialog);
    page.show();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(page.dialog(), dialog);
    EXPECT_FALSE(page.deleteWhenFinished());
}

TEST(dialogPage, registeredManagerPresentsTheDialog)
{
    // On the heap, because the test destroys it halfway to see it unregister.
    auto *manager = new recordingManager_t;
    dialogPageManager_t::setInstance(manager);
    ASSERT_EQ(dialogPageManager_t::get(), manager);

    auto *dialog = new QDialog;
    dialogPage_t page(dialog);
    page.show();
    // With a manager registered, show() hands the dialog over and does not make it visible itself;
    // this manager just records the pointer.
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(manager->shown.size(), 1);
    EXPECT_EQ(manager->shown.at(0), dialog);

    // A manager that goes away unregisters itself; another one does not
    // register on construction.
    delete manager;
    EXPECT_EQ(dialogPageManager_t::get(), nullptr);
    recordingManager_t unregistered;
    EXPECT_EQ(dialogPageManager_t::get(), nullptr);
}

TEST(dialogPage, finishedDialogIsDeletedOnlyWhenAsked)
{
    struct finishCase_t {
        bool deleteWhenFinished;
        bool dialogSurvives;
    };
    // With false, dialog and page both survive accept(); with true, both are gone once the
    // deferred deletions have run.
    for (const finishCase_t c : {finishCase_t{false, true}, finishCase_t{true, false}}) {
        auto *dialog = new QDialog;
        auto *page = new dialogPage_t(dialog);
        QPointer<QDialog> dialogGuard(dialog);
        QPointer<dialogPage_t> pageGuard(page);
        page->setDeleteWhenFinished(c.deleteWhenFinished);
        page->show();
        dialog->accept();
        deliverDeferredDeletes();
        // A second round for a deletion that is itself requested while the first round runs.
        deliverDeferredDeletes();
        EXPECT_EQ(bool(dialogGuard), c.dialogSurvives);
        EXPECT_EQ(bool(pageGuard), c.dialogSurvives);
        // Deletes the page if it survived; in the other case the guard is null and delete does
        // nothing. Either way the dialog must be gone afterwards, which shows that the page takes
        // its dialog with it.
        delete pageGuard.data();
        EXPECT_FALSE(dialogGuard);
    }
}

TEST(wendlePage, helpAddressBecomesAProperty)
{
    auto *withHelp = new QLabel;
    wendlePage_t page("Compass", withHelp, "qrc:/help/compass.html");
    EXPECT_EQ(page.title(), QString("Compass"));
    EXPECT_EQ(page.helpUrl(), QString("qrc:/help/compass.html"));
    EXPECT_EQ(page.widget(), withHelp);
    EXPECT_EQ(withHelp->property(wendlePage_t::helpUrlPropertyName).toUrl(), QUrl("qrc:/help/compass.html"));

    auto *withoutHelp = new QLabel;
    wendlePage_t plain("Sky", withoutHelp, QString());
    // An empty address sets no property at all, so a reader can tell a widget without help by the
    // invalid QVariant.
    EXPECT_FALSE(withoutHelp->property("helpUrl").isValid());
}

TEST(wendlePageGroup, pagesLeaveWithTheirWidgets)
{
    wendlePageGroup_t group;
    QSignalSpy added(&group, &wendlePageGroup_t::pageAdded);
    auto *widget = new QLabel;
    auto *page = new wendlePage_t("Compass", widget, QString());
    auto *other = new wendlePage_t("Sky", new QLabel, QString());
    group.addPage(page);
    group.addPage(other);
    ASSERT_EQ(added.count(), 2);
    EXPECT_EQ(added.at(0).at(0).value<wendlePage_t *>(), page);
    EXPECT_TRUE(group.contains(page));
    EXPECT_EQ(page->parent(), &group);

    QPointer<wendlePage_t> guard(page);
    // Destroying the widget is enough: its page is deleted too and drops out of the group, while
    // the other page stays.
    delete widget;
    deliverDeferredDeletes();
    EXPECT_FALSE(guard);
    EXPECT_FALSE(group.contains(page));
    ASSERT_EQ(group.pages().size(), 1);
    EXPECT_EQ(group.pages().at(0), other);
}
