#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

namespace zorvcommon_qt_gui
{

// A round status lamp: lit in a chosen colour, off in the window colour (or
// not drawn at all), optionally blinking while on. All blinking lamps of the
// process blink in step from one shared timer.
class indicator_t : public QWidget
{
    Q_OBJECT

public:
    explicit indicator_t(QWidget *parent = nullptr);
    ~indicator_t() override;

    void alertWhenOn(bool alert);
    void hideWhenOff(bool hide);

    QSize minimumSizeHint() const override;

public slots:
    void setColor(QColor color);
    void setOn(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followBlinkTimer();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
