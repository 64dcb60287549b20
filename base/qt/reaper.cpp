#include "base/qt/reaper.h"

#include <QTimer>

namespace zorvcommon_qt
{

namespace
{
// How long a process may take to honour the terminate request.
constexpr int killDelayMs = 1000;
} // namespace

void reaper_t::cleanupProcess(QProcess *process)
{
    if (!process)
        return;
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    new reaper_t(process); // deletes itself once the process has finished
}

reaper_t::reaper_t(QProcess *process) : QObject(nullptr), m_killTimer(new QTimer(this))
{
    connect(process, &QProcess::finished, this, &reaper_t::processFinished);
    process->setParent(this);
    process->terminate();
    m_killTimer->setSingleShot(true);
    connect(m_killTimer, &QTimer::timeout, process, &QProcess::kill);
    m_killTimer->start(killDelayMs);
}

void reaper_t::processFinished(int, QProcess::ExitStatus)
{
    m_killTimer->stop();
    // Not deleted here: we are inside the process's own signal.
    deleteLater();
}

void qProcessDestroyer_t::cleanup(QProcess *process)
{
    if (!process)
        return;
    process->disconnect();
    reaper_t::cleanupProcess(process);
}

} // namespace zorvcommon_qt
