#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Waits for the condition, letting the started programs run; false when it
// does not hold within the limit.
template <typename F> bool waitFor(F condition, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

// The program starts from the runtime tree and a second instance starts and
// runs beside the first, each with its own user data folder.
TEST(trevanProgramTest, TwoInstancesStartAndRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const char *user : {"first", "second"}) {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("QUELT_APPDATA_PATH"));
        env.insert(QStringLiteral("QUELT_USERDATA_PATH"), dir.filePath(QString::fromLatin1(user)));
        program->setProcessEnvironment(env);
        program->setProcessChannelMode(QProcess::MergedChannels);
        program->start(QStringLiteral(QUELT_BINARY_DIR "/bin/Trevan"), QStringList());
        ASSERT_TRUE(program->waitForStarted()) << program->errorString().toStdString();
        // Running once its context has made the user data folder.
        const QString folder = dir.filePath(QString::fromLatin1(user));
        EXPECT_TRUE(waitFor([&folder]() { return QDir(folder).exists(); })) << user;
        programs.push_back(std::move(program));
    }
    // Both still run: the second instance did not give way to the first.
    QThread::msleep(500);
    for (auto &program : programs) {
        EXPECT_EQ(program->state(), QProcess::Running) << program->readAll().toStdString();
        program->kill();
        program->waitForFinished();
    }
}
