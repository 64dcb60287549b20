#include "base/qt/reaper.h"

#include <QPointer>
#include <QProcess>
#include <QScopedPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

using zorvcommon_qt::qProcessDestroyer_t;

namespace
{

// Long enough that only the terminate request or the kill ends it within
// the waits below.
constexpr int waitMs = 4000;

// A running child; with `ignoreTerminate` it has set SIGTERM to be ignored
// (which survives the exec) before the test goes on.
QProcess *startChild(bool ignoreTerminate)
{
    auto *process = new QProcess;
    if (ignoreTerminate) {
        process->start("sh", {"-c", "trap \"\" TERM; echo ready; exec sleep 5"});
    } else {
        process->start("sleep", {"5"});
    }
    EXPECT_TRUE(process->waitForStarted());
    if (ignoreTerminate) {
        EXPECT_TRUE(process->waitForReadyRead()); // the trap is in place
    }
    return process;
}

// The signal that ended the child, or -1 when it exited on its own.
int endingSignal(const QSignalSpy &finished)
{
    if (finished.count() != 1)
        return -2;
    const auto status = finished.at(0).at(1).value<QProcess::ExitStatus>();
    return status == QProcess::CrashExit ? finished.at(0).at(0).toInt() : -1;
}

} // namespace

TEST(Reaper, NullProcessIsIgnored)
{
    qProcessDestroyer_t::cleanup(nullptr);
    zorvcommon_qt::reaper_t::cleanupProcess(nullptr);
}

TEST(Reaper, ProcessThatNeverStartedIsDeletedWithoutAReaper)
{
    QObject owner;
    auto *process = new QProcess(&owner);
    qProcessDestroyer_t::cleanup(process);
    // Still there until the event loop runs, and no reaper took it.
    EXPECT_EQ(process->parent(), &owner);
    QSignalSpy destroyed(process, &QObject::destroyed);
    ASSERT_TRUE(destroyed.wait(waitMs));
}

TEST(Reaper, RunningProcessesEnd)
{
    const struct {
        const char *name;
        bool ignoreTerminate;
        int signal;
    } cases[] = {
        {"ends on the terminate request", false, SIGTERM},
        {"ignores it and is killed", true, SIGKILL},
    };
    for (const auto &c : cases) {
        QProcess *process = startChild(c.ignoreTerminate);
        QPointer<QProcess> watch(process);
        qProcessDestroyer_t::cleanup(process);
        ASSERT_NE(process->parent(), nullptr) << c.name;
        EXPECT_STREQ(process->parent()->metaObject()->className(), "zorvcommon_qt::reaper_t") << c.name;
        // Connected after the hand-over, which disconnects everything, to
        // see how and when the process ended.
        QSignalSpy destroyed(process, &QObject::destroyed);
        QSignalSpy finished(process, &QProcess::finished);
        ASSERT_TRUE(destroyed.wait(waitMs)) << c.name;
        EXPECT_TRUE(watch.isNull()) << c.name;
        EXPECT_EQ(endingSignal(finished), c.signal) << c.name;
    }
}

TEST(Reaper, SignalsConnectedElsewhereAreNoLongerDelivered)
{
    QProcess *process = startChild(false);
    int finishedCalls = 0, stateChanges = 0;
    QObject receiver;
    QObject::connect(process, &QProcess::finished, &receiver, [&] { ++finishedCalls; });
    QObject::connect(process, &QProcess::stateChanged, &receiver, [&] { ++stateChanges; });
    QSignalSpy earlySpy(process, &QProcess::finished);

    QScopedPointer<QProcess, qProcessDestroyer_t> owned(process);
    owned.reset();
    QSignalSpy destroyed(process, &QObject::destroyed);
    ASSERT_TRUE(destroyed.wait(waitMs));
    EXPECT_EQ(finishedCalls, 0);
    EXPECT_EQ(stateChanges, 0);
    EXPECT_EQ(earlySpy.count(), 0);
}
