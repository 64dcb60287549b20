#pragma once

#include <QObject>
#include <QTimer>

namespace zorvcommon_qt_gui
{

// The one blink timer of all indicator lamps: every 500 ms it turns the blink
// phase over and tells the blinking lamps to repaint, so that they are lit
// and dark at the same moments. Created on first use, kept until the process
// ends; the lamps only connect to it while they blink.
class alertTimer_t : public QObject
{
    Q_OBJECT

public:
    static alertTimer_t *instance();
    // Null while no lamp has needed the timer yet.
    static alertTimer_t *existingInstance();

    // True in the lit half of the blink.
    bool phase() const;
    QTimer *timer();

public slots:
    void alertTimeout();

signals:
    void alert();

private:
    alertTimer_t();

    QTimer m_timer;
    bool m_phase = false;
};

} // namespace zorvcommon_qt_gui
