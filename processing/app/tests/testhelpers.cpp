/*
 * Helpers for tests that change the environment or run into modal message boxes. scopedEnv_t saves
 * a variable before its first change and restores it on destruction. answerNextMessageBox() leaves
 * a polling timer behind and returns at once, so the caller can go on to open the box.
 */
#include "processing/app/tests/testhelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

namespace corvel_test
{

scopedEnv_t::~scopedEnv_t()
{
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        // qgetenv() gives an empty array for both an unset and an empty variable, so the flag
        // decides.
        if (it->wasSet)
            qputenv(it->name, it->value);
        else
            qunsetenv(it->name);
    }
}

void scopedEnv_t::remember(const char *name)
{
    // Only the first call for a name saves, otherwise a second set() would record the test's own
    // value as the original.
    const bool known = std::any_of(m_saved.begin(), m_saved.end(),
                                   [name](const saved_t &s) { return qstrcmp(s.name, name) == 0; });
    if (!known)
        m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
}

void scopedEnv_t::set(const char *name, const QString &value)
{
    remember(name);
    qputenv(name, QFile::encodeName(value));
}

void scopedEnv_t::unset(const char *name)
{
    remember(name);
    qunsetenv(name);
}

void answerNextMessageBox(int button, QString *text, QString *title, std::function<void(QMessageBox *)> seen)
{
    // Polls until the box runs its own event loop, then answers it.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, button, text, title, seen]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // These are written when the box appears, so the caller's strings must still exist then.
        if (text)
            *text = box->text();
        if (title)
            *title = box->windowTitle();
        if (seen)
            seen(box);
        box->button(QMessageBox::StandardButton(button))->click();
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

} // namespace corvel_test
