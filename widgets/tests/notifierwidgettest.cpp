/*
 * Tests a widget that shows notifications and prompts in an area along its bottom edge, on top of
 * a main widget. A widget handed to it is wrapped in a panel inside that area, so the tests reach
 * the panel through the widget's parentWidget(). Placement, sliding and panel removal can finish
 * later in the event loop, which is why many checks poll with the QTRY macros, while plain checks
 * cover what must hold as soon as a call returns. The remaining tests cover dismissal, deletion,
 * null arguments, widgets that belong elsewhere and replacing the main widget.
 */
#include "testsupport/qstringprinter.h"

#include "widgets/notifierwidget.h"

#include "testsupport/messagelog.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace zorvcommon_qt_gui;

namespace
{

// A notifier inside a shown window, so that resizing it is delivered at once.
class notifierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(400, 300);
        // The host owns the notifier and deletes it when the fixture is destroyed.
        notifier = new notifierWidget_t(&host);
        notifier->setGeometry(0, 0, 300, 200);
        notifier->setMainWidget(new QLabel(QStringLiteral("main")));
        host.show();
        // The visibility checks in the tests depend on this, since isVisible() is false for a
        // child while its window is not shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // The notification area: the notifier's child that is not the main widget.
    QWidget *area() const
    {
        // Searching direct children only skips the panels and labels nested in the area. The first
        // child other than the main widget is returned, so the result is reliable only while the
        // notifier has no third direct child.
        for (QWidget *child : notifier->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (child != notifier->mainWidget())
                return child;
        return nullptr;
    }

    // The area sits on the notifier's bottom edge with the height it asks for.
    bool areaPlaced() const
    {
        const QRect placed = area()->geometry();
        // QRect::bottom() is top + height - 1, so in a notifier 200 pixels high the last row is
        // 199. The final condition stops an empty area from counting as placed.
        return placed.bottom() == notifier->height() - 1 && placed.width() == notifier->width() &&
               placed.height() == area()->sizeHint().height() && placed.height() > 0;
    }

    // The label starts without a parent and gets one when it is shown. The minimum height gives
    // its panel a real extent, so positions and slides can be told apart.
    static QLabel *note(const char *text)
    {
        auto *label = new QLabel(QString::fromLatin1(text));
        label->setMinimumHeight(30);
        return label;
    }

    QWidget host;
    notifierWidget_t *notifier = nullptr;
};

} // namespace

TEST_F(notifierTest, newerNotificationsStandOnTopAndPromptsBelow)
{
    QLabel *first = note("first");
    QLabel *second = note("second");
    QLabel *prompt1 = note("prompt 1");
    QLabel *prompt2 = note("prompt 2");
    notifier->showNotification(first);
    notifier->showNotification(second);
    notifier->showPrompt(prompt1);
    notifier->showPrompt(prompt2);
    QTRY_VERIFY(areaPlaced());

    // The panels share the area as parent, so their y values are in the same coordinates. A
    // smaller y is higher up.
    QWidget *firstPanel = first->parentWidget();
    QWidget *secondPanel = second->parentWidget();
    EXPECT_EQ(firstPanel->parentWidget(), area());
    EXPECT_LT(secondPanel->y(), firstPanel->y());
    EXPECT_GT(prompt2->parentWidget()->y(), firstPanel->y());
    // Prompts replace one another on screen: the newest is visible and the older one is hidden,
    // while both notifications stay visible.
    EXPECT_TRUE(prompt2->isVisible());
    EXPECT_FALSE(prompt1->isVisible());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    // The area lies over the main widget.
    EXPECT_EQ(notifier->children().last(), area());
}

TEST_F(notifierTest, withoutAnimationTheNotificationIsPlacedAtOnce)
{
    EXPECT_FALSE(notifier->isAnimated());
    QLabel *label = note("plain");
    notifier->showNotification(label);
    QTRY_VERIFY(areaPlaced());
    EXPECT_EQ(label->parentWidget()->geometry().topLeft(), QPoint(0, 0));
}

TEST_F(notifierTest, animatedNotificationSlidesUpIntoPlace)
{
    notifier->setAnimated(true);
    EXPECT_TRUE(notifier->isAnimated());
    QLabel *label = note("sliding");
    notifier->showNotification(label);
    QWidget *panel = label->parentWidget();
    // Start and end of the slide both derive from this height. With a hint of 40, the panel starts
    // at y 40 and ends at y 0. The start is compared without polling, before the event loop can
    // move the panel.
    const int height = panel->sizeHint().height();
    // It starts its own height below its place.
    EXPECT_EQ(panel->geometry(), QRect(0, height, notifier->width(), height));
    QTRY_COMPARE(panel->geometry(), QRect(0, 0, notifier->width(), height));
    QTRY_VERIFY(areaPlaced());

    // Later placements do not slide the same panel again.
    notifier->resize(320, 200);
    QTRY_VERIFY(areaPlaced());
    // A second slide would have put the panel back at its own height below this position.
    EXPECT_EQ(panel->y(), 0);
}

TEST_F(notifierTest, resizeDuringTheSlidePlacesThePanelAtOnce)
{
    notifier->setAnimated(true);
    QLabel *label = note("sliding");
    notifier->showNotification(label);
    QWidget *panel = label->parentWidget();
    // Only the corner and height of this rectangle are compared later, because the resize changes
    // the width from 300 to 280.
    const QRect end(0, 0, notifier->width(), panel->sizeHint().height());
    // The slide starts when the area is placed.
    QTRY_VERIFY(areaPlaced());
    notifier->resize(280, 200);
    // No events are processed between the resize and this check, so the resize itself has to put
    // the panel in place.
    EXPECT_EQ(panel->geometry().topLeft(), end.topLeft());
    EXPECT_EQ(panel->geometry().height(), end.height());
}

TEST_F(notifierTest, dismissingHandsTheWidgetBackHidden)
{
    // The two arrays run in parallel: index 0 shows and dismisses a notification, index 1 a
    // prompt.
    const std::function<void(notifierWidget_t *, QWidget *)> shows[] = {
        [](notifierWidget_t *n, QWidget *w) { n->showNotification(w); },
        [](notifierWidget_t *n, QWidget *w) { n->showPrompt(w); },
    };
    const std::function<void(notifierWidget_t *, QWidget *)> dismisses[] = {
        [](notifierWidget_t *n, QWidget *w) { n->dismissNotification(w); },
        [](notifierWidget_t *n, QWidget *w) { n->dismissPrompt(w); },
    };
    for (int i = 0; i < 2; ++i) {
        // A QPointer turns null when its object is deleted, which lets the test see the panel go
        // while the widget survives.
        QPointer<QWidget> widget = note("done");
        shows[i](notifier, widget);
        QPointer<QWidget> panel = widget->parentWidget();
        dismisses[i](notifier, widget);
        QTRY_VERIFY(panel.isNull());
        ASSERT_FALSE(widget.isNull());
        EXPECT_TRUE(widget->isHidden());
        EXPECT_EQ(widget->parentWidget(), area());

        // Dismissing it again changes nothing.
        dismisses[i](notifier, widget);
        EXPECT_EQ(widget->parentWidget(), area());
        // A dismissed widget is not deleted with its panel, so the test disposes of it before the
        // next round.
        delete widget;
    }
}

TEST_F(notifierTest, deletingTheWidgetRemovesItsPanel)
{
    QLabel *label = note("gone");
    notifier->showNotification(label);
    // Has to be fetched before the label is deleted, since the label is the only way to its panel.
    QPointer<QWidget> panel = label->parentWidget();
    delete label;
    QTRY_VERIFY(panel.isNull());
}

TEST_F(notifierTest, foreignOrUnshownWidgetsAreLeftAlone)
{
    notifierWidget_t other;
    QLabel *foreign = note("foreign");
    other.showNotification(foreign);
    QWidget *foreignPanel = foreign->parentWidget();

    QLabel loose(QStringLiteral("loose"));
    QWidget parent;
    QLabel *child = new QLabel(QStringLiteral("child"), &parent);

    // Three kinds of stranger: one shown by another notifier, one without a parent and one in an
    // ordinary parent. Dismissing must neither reparent them nor, for the first, hide it.
    for (QWidget *widget :
         {static_cast<QWidget *>(foreign), static_cast<QWidget *>(&loose), static_cast<QWidget *>(child)}) {
        QWidget *before = widget->parentWidget();
        notifier->dismissNotification(widget);
        notifier->dismissPrompt(widget);
        EXPECT_EQ(widget->parentWidget(), before);
    }
    EXPECT_EQ(foreign->parentWidget(), foreignPanel);
    // The other notifier is never shown, so isVisible() would be false in any case; isHidden()
    // tells whether the widget itself was hidden.
    EXPECT_FALSE(foreign->isHidden());
}

TEST_F(notifierTest, nullWidgetsAreRejectedByName)
{
    // The operation is the method name expected in the warning. dismissPrompt() reports itself as
    // "dismissNotification", so its row expects that name.
    struct case_t {
        std::function<void(notifierWidget_t *)> call;
        const char *operation;
    };
    const case_t cases[] = {
        {[](notifierWidget_t *n) { n->setMainWidget(nullptr); }, "setMainWidget"},
        {[](notifierWidget_t *n) { n->showNotification(nullptr); }, "showNotification"},
        {[](notifierWidget_t *n) { n->showPrompt(nullptr); }, "showPrompt"},
        {[](notifierWidget_t *n) { n->dismissNotification(nullptr); }, "dismissNotification"},
        {[](notifierWidget_t *n) { n->dismissPrompt(nullptr); }, "dismissNotification"},
    };
    QWidget *main = notifier->mainWidget();
    for (const case_t &c : cases) {
        // A fresh log for each case makes the count of one apply to this call alone.
        messageLog_t log;
        c.call(notifier);
        const QString expected = QStringLiteral("notifierWidget_t::zorvcommon_qt_gui::notifierWidget_t::%1: "
                                                "Called with null widget")
                                     .arg(QLatin1String(c.operation));
        // Fatal on purpose, as front() below needs a message to exist.
        ASSERT_EQ(log.messages().size(), 1u) << c.operation;
        EXPECT_EQ(log.messages().front().type, QtWarningMsg);
        EXPECT_EQ(log.messages().front().text, expected);
    }
    EXPECT_EQ(notifier->mainWidget(), main);
    // A rejected call must not return with repainting switched off.
    EXPECT_TRUE(notifier->updatesEnabled());
}

TEST_F(notifierTest, replacingTheMainWidgetDeletesTheOldOneLater)
{
    QPointer<QWidget> old = notifier->mainWidget();
    auto *replacement = new QLabel(QStringLiteral("new main"));
    notifier->setMainWidget(replacement);
    EXPECT_EQ(notifier->mainWidget(), replacement);
    EXPECT_EQ(replacement->parentWidget(), notifier);
    // Waiting also matters for the next check: while the old widget is still a child, area() could
    // return it instead of the notification area.
    QTRY_VERIFY(old.isNull());
    // Qt paints later siblings over earlier ones, so the area has to be last again after the new
    // main widget joined.
    EXPECT_EQ(notifier->children().last(), area());
}
