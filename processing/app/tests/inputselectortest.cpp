#include "processing/app/inputselectwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using corvel::inputSelectWidget_t;

// These tests use the receiver family's device plug-in of the runtime tree:
// type "yorra", shown as "Cyrrel", for files ending in ".cyrrel".
namespace
{

struct selector_t {
    inputSelectWidget_t widget;
    QComboBox *combo = widget.findChild<QComboBox *>(QStringLiteral("deviceTypeCombo"));
    QLineEdit *path = widget.findChild<QLineEdit *>(QStringLiteral("dataFileLineEdit"));

    selector_t() { widget.setAppType(quelt_common_qt::procAppTrevan); }
};

// Answers the next file dialog: picks the file, or cancels with an empty name.
// The answer is repeated until the dialog has gone. The caller keeps the
// answering timer until the dialog is over: no event loop runs afterwards
// that could delete it later.
std::unique_ptr<QTimer> answerNextFileDialog(const QString &file)
{
    struct state_t {
        QPointer<QFileDialog> dialog;
        bool seen = false;
    };
    auto answering = std::make_unique<QTimer>();
    QTimer *timer = answering.get();
    timer->setInterval(20);
    auto state = std::make_shared<state_t>();
    QObject::connect(timer, &QTimer::timeout, [timer, file, state]() {
        if (!state->seen) {
            state->dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            state->seen = !state->dialog.isNull();
            if (!state->seen)
                return;
        }
        // Only the dialog first seen is answered, until it has gone.
        if (!state->dialog || !state->dialog->isVisible()) {
            timer->stop();
            return;
        }
        if (file.isEmpty()) {
            state->dialog->reject();
        } else {
            // selectFile() leaves the name field alone while it has the
            // focus: type the path into it instead.
            auto *name = state->dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return;
            name->setText(file);
            QMetaObject::invokeMethod(state->dialog.data(), "accept");
        }
    });
    timer->start();
    return answering;
}

} // namespace

TEST(inputSelectorTest, OffersUnknownAndTheDevicesOfTheApplication)
{
    selector_t s;
    ASSERT_NE(s.combo, nullptr);
    ASSERT_EQ(s.combo->count(), 2);
    EXPECT_EQ(s.combo->itemText(0), QStringLiteral("Unknown"));
    EXPECT_EQ(s.combo->itemData(0).toString(), QString());
    EXPECT_EQ(s.combo->itemText(1), QStringLiteral("Cyrrel"));
    EXPECT_EQ(s.combo->itemData(1).toString(), QStringLiteral("yorra"));
    EXPECT_TRUE(s.widget.deviceType().isEmpty());
}

TEST(inputSelectorTest, TheFileSuffixChoosesTheDeviceType)
{
    const struct {
        const char *path;
        bool startKnown; // the type was chosen before the path is typed
        const char *expected;
    } cases[] = {
        {"/data/run.cyrrel", false, "yorra"},
        {"/data/RUN.CYRREL", false, "yorra"}, // letter case is ignored
        {"/data/run.Cyrrel", false, "yorra"},
        {"/data/run.cyrrel.txt", false, ""}, // only the last suffix counts
        {"/data/run", false, ""},
        {"/data/run.cyrrel/file", false, ""}, // a folder's suffix is not the file's
        {"/data/run.txt", true, "yorra"},     // no match leaves a choice alone
        {"/data/run", true, "yorra"},
    };
    for (const auto &c : cases) {
        selector_t s;
        if (c.startKnown)
            s.combo->setCurrentIndex(1);
        s.path->setText(QString::fromLatin1(c.path));
        EXPECT_EQ(s.widget.deviceType(), QString::fromLatin1(c.expected)) << c.path;
        EXPECT_EQ(s.widget.inputPath(), QString::fromLatin1(c.path)) << c.path;
    }
}

TEST(inputSelectorTest, ReportsEachChangeOfPathAndType)
{
    selector_t s;
    QSignalSpy pathChanged(&s.widget, &inputSelectWidget_t::inputPathChanged);
    QSignalSpy typeChanged(&s.widget, &inputSelectWidget_t::deviceTypeChanged);

    s.path->setText(QStringLiteral("/data/a"));
    s.path->setText(QStringLiteral("/data/a.cyrrel"));
    EXPECT_EQ(pathChanged.count(), 2);
    EXPECT_EQ(typeChanged.count(), 1);
    s.path->setText(QStringLiteral("/data/b.cyrrel")); // same type: no signal
    EXPECT_EQ(typeChanged.count(), 1);

    s.combo->setCurrentIndex(0);
    EXPECT_TRUE(s.widget.deviceType().isEmpty());
    EXPECT_EQ(typeChanged.count(), 2);

    // Refilling the list moves back to "Unknown".
    s.combo->setCurrentIndex(1);
    s.widget.setAppType(quelt_common_qt::procAppTrevan);
    EXPECT_TRUE(s.widget.deviceType().isEmpty());
    EXPECT_EQ(typeChanged.count(), 4);
}

TEST(inputSelectorTest, BrowseSetsThePathAndTheCurrentFolderUnlessCancelled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("picked.cyrrel"));
    QFile(file).open(QIODevice::WriteOnly);
    const QString startFolder = QDir::currentPath();

    selector_t s;
    auto *browse = s.widget.findChild<QPushButton *>(QStringLiteral("browseButton"));
    ASSERT_NE(browse, nullptr);

    std::unique_ptr<QTimer> answering = answerNextFileDialog(QString());
    browse->click();
    EXPECT_TRUE(s.widget.inputPath().isEmpty());
    EXPECT_EQ(QDir::currentPath(), startFolder);

    answering = answerNextFileDialog(file);
    browse->click();
    EXPECT_EQ(QFileInfo(s.widget.inputPath()).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(s.widget.deviceType(), QStringLiteral("yorra"));
    QDir::setCurrent(startFolder);
}
