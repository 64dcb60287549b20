#pragma once

#include <QWidget>

#include <memory>

namespace zorvcommon_qt_gui
{

// Wraps an application's main widget and lays an area over its bottom edge in
// which notifications (any widgets, newest on top, optionally sliding in) and
// prompts (one visible at a time, below the notifications) are shown. The
// notification and prompt widgets stay the application's: dismissing one
// hands it back hidden, destroying one removes its panel.
class notifierWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit notifierWidget_t(QWidget *parent = nullptr);
    ~notifierWidget_t() override;

    // The notifier owns the main widget; a replaced one is deleted later.
    void setMainWidget(QWidget *widget);
    QWidget *mainWidget();

    bool isAnimated();

public slots:
    void setAnimated(bool animated);
    void showNotification(QWidget *widget);
    void dismissNotification(QWidget *widget);
    void showPrompt(QWidget *widget);
    void dismissPrompt(QWidget *widget);

protected:
    bool event(QEvent *event) override;

private slots:
    void updateNotificationArea();
    void animationFinished();

private:
    void finishSlide();
    QWidget *makePanel(QWidget *widget, int lineWidth, int margin);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
