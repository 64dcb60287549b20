/*
 * Freezes painting while panels change and lets a delayed placement thaw it. Showing or dismissing
 * a widget turns updates off, ends a running slide and alters the layouts inside the hand-placed
 * area. The layout requests that follow reach event(), which restarts a short timer; when it
 * fires, updateNotificationArea positions the area, starts a waiting slide and turns updates on
 * again.
 */
#include "widgets/notifierwidget.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace zorvcommon_qt_gui
{

namespace
{

const int SlideMilliseconds = 200;
// Placing waits this long after the last layout request or resize, so that
// the intermediate layouts are never painted.
const int PlacementMilliseconds = 20;

} // namespace

struct notifierWidget_t::private_t {
    QWidget *mainWidget = nullptr;
    QWidget *area = nullptr;
    bool animated = false;
    QVBoxLayout *areaLayout = nullptr;
    QStackedLayout *promptStack = nullptr;
    QPropertyAnimation slide;
    QTimer placementTimer;
};

notifierWidget_t::notifierWidget_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>())
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    // The area is not part of the layout: it is placed by hand over the
    // bottom edge of the main widget.
    d->area = new QWidget(this);
    d->areaLayout = new QVBoxLayout(d->area);
    d->areaLayout->setSpacing(0);
    d->areaLayout->setContentsMargins(0, 0, 0, 0);
    d->promptStack = new QStackedLayout;
    d->promptStack->setSpacing(0);
    d->promptStack->setContentsMargins(0, 0, 0, 0);
    // The stack is the area layout's first item; notifications are inserted at index 0, so prompts
    // stay below them.
    d->areaLayout->addLayout(d->promptStack);

    d->slide.setPropertyName("geometry");
    d->slide.setDuration(SlideMilliseconds);
    d->placementTimer.setSingleShot(true);
    connect(&d->slide, &QPropertyAnimation::finished, this, &notifierWidget_t::animationFinished);
    connect(&d->placementTimer, &QTimer::timeout, this, &notifierWidget_t::updateNotificationArea);

    d->area->show();
}

notifierWidget_t::~notifierWidget_t()
{
    // The animation must not touch a panel while the children go.
    d->slide.stop();
    // Follows stop() because Qt refuses a new target while the animation is running.
    d->slide.setTargetObject(nullptr);
}

void notifierWidget_t::setMainWidget(QWidget *widget)
{
    if (!widget) {
        qWarning("notifierWidget_t::%s: Called with null widget",
                 "zorvcommon_qt_gui::notifierWidget_t::setMainWidget");
        return;
    }
    setUpdatesEnabled(false);
    if (d->mainWidget) {
        layout()->removeWidget(d->mainWidget);
        d->mainWidget->deleteLater();
    }
    d->mainWidget = widget;
    layout()->addWidget(widget);
    // A newly added child lies above its siblings, so without this the main widget would cover the
    // area.
    d->area->raise();
    setUpdatesEnabled(true);
}

QWidget *notifierWidget_t::mainWidget()
{
    return d->mainWidget;
}

bool notifierWidget_t::isAnimated()
{
    return d->animated;
}

void notifierWidget_t::setAnimated(bool animated)
{
    d->animated = animated;
}

void notifierWidget_t::finishSlide()
{
    // Jumping a running slide to its end puts the panel in its final place and stops the
    // animation; finished is then emitted, and animationFinished clears the target for the next
    // slide.
    d->slide.setCurrentTime(SlideMilliseconds);
}

QWidget *notifierWidget_t::makePanel(QWidget *widget, int lineWidth, int margin)
{
    auto *panel = new QFrame(d->area);
    panel->setAutoFillBackground(true);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    if (lineWidth > 0)
        panel->setLineWidth(lineWidth);
    auto *layout = new QVBoxLayout(panel);
    layout->setSpacing(0);
    layout->setContentsMargins(margin, margin, margin, margin);
    // Makes the panel the widget's parent, which is how dismissNotification finds the panel again.
    layout->addWidget(widget);
    // The widget stays the application's: when it goes, its panel goes too.
    connect(widget, &QObject::destroyed, panel, &QObject::deleteLater);
    return panel;
}

void notifierWidget_t::showNotification(QWidget *widget)
{
    if (!widget) {
        qWarning("notifierWidget_t::%s: Called with null widget",
                 "zorvcommon_qt_gui::notifierWidget_t::showNotification");
        return;
    }
    setUpdatesEnabled(false);
    finishSlide();

    QWidget *panel = makePanel(widget, 0, 0);
    d->areaLayout->insertWidget(0, panel);
    panel->show();
    widget->show();

    if (d->animated) {
        d->slide.setTargetObject(panel);
        // Index 0 is the top of the area, hence y = 0. With a width of 400 and a height hint of 30
        // the panel slides from (0, 30) to (0, 0), once updateNotificationArea starts it.
        const QRect end(0, 0, width(), panel->sizeHint().height());
        const QRect start = end.translated(0, end.height());
        d->slide.setStartValue(start);
        d->slide.setEndValue(end);
        panel->setGeometry(start);
        // Slides up from behind the panels below it.
        panel->lower();
    }
}

void notifierWidget_t::showPrompt(QWidget *widget)
{
    if (!widget) {
        qWarning("notifierWidget_t::%s: Called with null widget",
                 "zorvcommon_qt_gui::notifierWidget_t::showPrompt");
        return;
    }
    setUpdatesEnabled(false);
    finishSlide();

    QWidget *panel = makePanel(widget, 2, 2);
    d->promptStack->addWidget(panel);
    d->promptStack->setCurrentWidget(panel);
    panel->show();
    widget->show();
}

void notifierWidget_t::dismissNotification(QWidget *widget)
{
    if (!widget) {
        qWarning("notifierWidget_t::%s: Called with null widget",
                 "zorvcommon_qt_gui::notifierWidget_t::dismissNotification");
        return;
    }
    QWidget *panel = widget->parentWidget();
    // Ignores widgets without a panel here. One already dismissed has the area itself as parent,
    // whose own parent is the notifier, so a second call does nothing.
    if (!panel || panel->parentWidget() != d->area)
        return;

    setUpdatesEnabled(false);
    finishSlide();

    // The widget outlives its panel, hidden, until the application wants it
    // again.
    widget->setParent(d->area);
    widget->hide();
    // A panel sits in just one of these layouts and removing it from the other does nothing, so
    // prompts can share this method. When the current prompt goes, the stack shows a remaining
    // one.
    d->promptStack->removeWidget(panel);
    d->areaLayout->removeWidget(panel);
    panel->deleteLater();
}

void notifierWidget_t::dismissPrompt(QWidget *widget)
{
    dismissNotification(widget);
}

bool notifierWidget_t::event(QEvent *event)
{
    // The slide's rectangles hold the width from when the panel was shown, which may no longer
    // fit.
    if (event->type() == QEvent::Resize)
        finishSlide();
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        d->placementTimer.start(PlacementMilliseconds);
    return QWidget::event(event);
}

void notifierWidget_t::updateNotificationArea()
{
    const int areaHeight = d->area->sizeHint().height();
    // A notifier 600 high with an area of 80 gives y = 520. A taller area than notifier gives a
    // negative y, which cuts off the top and keeps the bottom in view.
    d->area->setGeometry(0, height() - areaHeight, width(), areaHeight);
    // A target means a slide is waiting or running, and start() leaves a running one alone.
    // KeepWhenStopped is needed because the animation is a member and must not be deleted by
    // itself.
    if (d->animated && d->slide.targetObject())
        d->slide.start(QAbstractAnimation::KeepWhenStopped);
    setUpdatesEnabled(true);
}

void notifierWidget_t::animationFinished()
{
    d->slide.setTargetObject(nullptr);
}

} // namespace zorvcommon_qt_gui
