/*
 * Lets tests operate the program's main window like a user. SetUp() prepares the folders and
 * openWindow() creates the window, which the input and button steps need; after that, waitFor()
 * keeps the event loop turning while a run goes on. Messages gather in m_messages from the moment
 * the window opens, and readLines() makes output files comparable.
 */
#include "processing/main/tests/trevanrun.h"

#include "processing/app/context.h"
#include "processing/main/trevanmainwindow.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace trevan_test
{

void trevanRun_t::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // The shipped data is found beside the program's folder, as the
    // program finds it.
    m_env.unset("QUELT_APPDATA_PATH");
    m_env.set("QUELT_USERDATA_PATH", path(QStringLiteral("userdata")));
}

void trevanRun_t::TearDown()
{
    if (m_window)
        m_window->closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // If the window is already gone, the QPointer is null and the delete does nothing.
    delete m_window.data();
}

void trevanRun_t::openWindow()
{
    m_window = new trevanMainWindow_t(
        new corvel::context_t(quelt_common_qt::procAppTrevan, "resource/Trevan", "3.0.1"));
    // Connected before initialize(), so that messages emitted during it are kept too.
    QObject::connect(m_window.data(), &corvel::baseMainWindow_t::message, m_window.data(),
                     [this](const QString &text) { m_messages << text; });
    m_window->initialize();
}

void trevanRun_t::chooseInput(const QString &inputPath)
{
    m_window->findChild<QLineEdit *>(QStringLiteral("dataFileLineEdit"))->setText(inputPath);
}

void trevanRun_t::pressProcessData()
{
    auto *processData = m_window->findChild<QPushButton *>(QStringLiteral("processDataButton"));
    // Clicking a disabled button does nothing, and a later wait would run to its full limit.
    ASSERT_TRUE(processData->isEnabled());
    processData->click();
}

QAbstractButton *trevanRun_t::button(QWidget *parent, const QString &text)
{
    for (QAbstractButton *button : parent->findChildren<QAbstractButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

bool trevanRun_t::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    // In short slices: a run keeps posting events, and one long
    // processEvents() call would only return once it is over.
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents() alone does not carry out deleteLater() requests made outside it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool trevanRun_t::waitForMessage(const QString &text, int timeoutMs)
{
    // Compares whole messages and also finds one that came before the call.
    return waitFor([this, &text]() { return m_messages.contains(text); }, timeoutMs);
}

QStringList readLines(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (QByteArray line : in.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << QString::fromLatin1(line);
    }
    // "a\r\nb\n" splits into three parts, the last one empty; dropping it leaves "a" and "b".
    // Blank lines before it stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace trevan_test
