#pragma once

#include <QColor>
#include <QLabel>

#include <memory>

class QTimer;

namespace zorvcommon_qt_gui
{

// A label that, while its alarm is raised, flashes between its normal look
// and a coloured rounded box. All alarm labels flash together from one shared
// timer whose ticks fall on whole and half seconds of the system clock.
class alarmLabel_t : public QLabel
{
    Q_OBJECT

public:
    explicit alarmLabel_t(QWidget *parent = nullptr);
    ~alarmLabel_t() override;

    // Text and box colours of the flash, used from the next flash on.
    void flashFgColor(const QColor &color);
    void flashBgColor(const QColor &color);

    // The flash timer shared by all alarm labels; null until the first label
    // is made.
    static QTimer *sharedFlashTimer();

public slots:
    void alarm(bool enable);

private slots:
    void flash();
    void clearFlash();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
