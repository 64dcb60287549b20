#pragma once

#include <QObject>
#include <QProcess>

class QTimer;

namespace zorvcommon_qt
{

// Ends a child process without blocking the caller and without leaking the
// QProcess: the caller hands the process over and forgets it. A process that
// is not running is deleted at the next return to the event loop; a running
// one is asked to terminate, killed if it has not finished 1000 ms later, and
// deleted with its reaper once it has finished. Works through the event loop
// of the thread that owns the process, which is where it must be called.
class reaper_t : public QObject
{
    Q_OBJECT

public:
    static void cleanupProcess(QProcess *process);

private slots:
    void processFinished(int exitCode, QProcess::ExitStatus status);

private:
    explicit reaper_t(QProcess *process);

    QTimer *m_killTimer;
};

// The deleter for QScopedPointer<QProcess, qProcessDestroyer_t>: nobody hears
// from the process again (every signal of it is disconnected), and a reaper
// ends it.
class qProcessDestroyer_t
{
public:
    static void cleanup(QProcess *process);
};

} // namespace zorvcommon_qt
