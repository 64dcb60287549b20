#pragma once

#include "processing/app/tests/testhelpers.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

class trevanMainWindow_t;
class QAbstractButton;

namespace trevan_test
{

// Trevan's real main window in a temporary folder: the application data of
// the build (the default graph configurations), a user data folder of its
// own, and every message of the window kept for the test.
class trevanRun_t : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Builds and shows the window, as the program does.
    void openWindow();
    // Types the input path; the device type follows its suffix.
    void chooseInput(const QString &inputPath);
    void pressProcessData();
    // The button with that text inside `parent` (null when there is none).
    static QAbstractButton *button(QWidget *parent, const QString &text);

    // Runs the event loop until the condition holds; false when it does not
    // within the (generous) limit.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = 300000);
    bool waitForMessage(const QString &text, int timeoutMs = 300000);

    // The first visible top-level window of that class.
    template <typename T> static T *visibleWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<T *>(widget); window && window->isVisible())
                return window;
        }
        return nullptr;
    }

    QTemporaryDir m_dir;
    corvel_test::scopedEnv_t m_env;
    QPointer<trevanMainWindow_t> m_window;
    QStringList m_messages;
};

// Lines of a text file, without their line ends (LF or CR LF).
QStringList readLines(const QString &file);

} // namespace trevan_test
