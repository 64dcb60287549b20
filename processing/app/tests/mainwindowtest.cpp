#include "base/config/config.h"
#include "processing/app/basemainwindow.h"
#include "processing/app/context.h"
#include "processing/app/dlgabout.h"
#include "processing/app/dlgbusy.h"
#include "processing/app/dlghelp.h"
#include "processing/app/dlgmessages.h"
#include "processing/app/session.h"
#include "processing/app/tests/testhelpers.h"
#include "processing/core/devicesettings.h"
#include "processing/core/outputtypes.h"
#include "processing/core/referencemode.h"
#include "processing/gui/devicesettingsgui.h"
#include "processing/gui/outputselectwidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#ifdef QUELT_HAVE_XCB
#include <xcb/xcb.h>

#include <vector>
#endif

using namespace corvel;

namespace
{

// A session that only records what the window asks of it.
class fakeSession_t : public session_t
{
public:
    explicit fakeSession_t(context_t *context, QObject *parent) : session_t(context, parent) {}
    QWidget *displayWidget() override { return nullptr; }
    void start() override
    {
        ++starts;
        if (finishAtStart)
            emit finished();
    }
    int starts = 0;
    bool finishAtStart = false;
};

// The processing main window with fake sessions, so that the window's own
// behaviour can be watched.
class testWindow_t : public baseMainWindow_t
{
public:
    using baseMainWindow_t::baseMainWindow_t;
    using baseMainWindow_t::configOpInProgress;
    using baseMainWindow_t::deviceSettings;
    session_t *createSession() override
    {
        auto *session = new fakeSession_t(context(), this);
        session->finishAtStart = finishSessionsAtStart;
        sessions.append(session);
        return session;
    }
    bool finishSessionsAtStart = false;
    QList<QPointer<fakeSession_t>> sessions;
};

class mainWindowTest_t : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_env.set("QUELT_APPDATA_PATH", m_dir.path() + QStringLiteral("/appdata"));
        m_env.set("QUELT_USERDATA_PATH", m_dir.path() + QStringLiteral("/userdata"));
    }

    void TearDown() override
    {
        if (m_window)
            m_window->closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_window.data();
    }

    testWindow_t *makeWindow(bool initialize = true)
    {
        m_window =
            new testWindow_t(new context_t(quelt_common_qt::procAppTrevan, "resource/Trevan", "3.0.1"));
        if (initialize)
            m_window->initialize();
        return m_window;
    }

    QString settingsFile() const { return m_dir.path() + QStringLiteral("/userdata/setting.ini"); }

    // Whether the whole widget lies on the screen's available area.
    static bool onScreen(const QWidget *widget)
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        return available.contains(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
    }
    // The Messages window the main window restores with it, if any.
    static dlgMessages_t *messagesWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<dlgMessages_t *>(widget))
                return dialog;
        }
        return nullptr;
    }

    template <typename T> T *child(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }
    QPushButton *processData() const { return child<QPushButton>("processDataButton"); }
    QLineEdit *pathEdit() const { return child<QLineEdit>("dataFileLineEdit"); }
    QComboBox *typeCombo() const { return child<QComboBox>("deviceTypeCombo"); }
    // The widget above the spacer of the "Settings" box (the class has no
    // meta-object of its own, so findChild cannot tell it apart).
    deviceSettingsGui_t *settingsWidget() const
    {
        QLayout *layout = child<QGroupBox>("settingsGroup")->layout();
        return layout->count() > 1 ? dynamic_cast<deviceSettingsGui_t *>(layout->itemAt(0)->widget())
                                   : nullptr;
    }

    QTemporaryDir m_dir;
    corvel_test::scopedEnv_t m_env;
    QPointer<testWindow_t> m_window;
};

// The notice shown while the settings load.
dlgBusy_t *busyNotice()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *busy = qobject_cast<dlgBusy_t *>(widget))
            return busy;
    }
    return nullptr;
}

#ifdef QUELT_HAVE_XCB
// The X server's side of the keyboard, when the program runs on one.
namespace x11
{

xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window the server sends typed keys to (0 for none, 1 for the window
// under the pointer).
xcb_window_t inputFocus()
{
    xcb_connection_t *c = connection();
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t focus = reply ? reply->focus : 0;
    free(reply);
    return focus;
}

xcb_keycode_t keycodeOf(xcb_keysym_t keysym)
{
    xcb_connection_t *c = connection();
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *reply = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
    xcb_keycode_t found = 0;
    if (reply) {
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(reply);
        for (int i = 0; i < count * reply->keysyms_per_keycode && !found; ++i) {
            if (keysyms[i] == keysym)
                found = xcb_keycode_t(setup->min_keycode + i / reply->keysyms_per_keycode);
        }
    }
    free(reply);
    return found;
}

// Ctrl+Q pressed and released in the window, as the server delivers a key
// typed while the window has the keyboard.
bool typeCtrlQ(xcb_window_t window)
{
    xcb_connection_t *c = connection();
    const xcb_keycode_t q = keycodeOf(0x71); // XK_q
    if (!c || !q || window <= 1)
        return false;
    for (const uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t event{};
        event.response_type = type;
        event.detail = q;
        event.time = XCB_CURRENT_TIME;
        event.root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        event.event = window;
        event.same_screen = 1;
        event.state = XCB_MOD_MASK_CONTROL;
        xcb_send_event(c, 0, window,
                       type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char *>(&event));
    }
    xcb_flush(c);
    return true;
}

} // namespace x11
#endif

bool onXServer()
{
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

// Ctrl+Q typed as the user types it: on an X server, into the window the
// server gives the keyboard to; elsewhere into the active window.
void typeCtrlQ()
{
#ifdef QUELT_HAVE_XCB
    if (onXServer()) {
        EXPECT_TRUE(x11::typeCtrlQ(x11::inputFocus()));
        return;
    }
#endif
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        focus = QApplication::activeWindow();
    ASSERT_NE(focus, nullptr) << "no window has the keyboard";
    QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
}

// Ctrl+Q typed into the busy notice while it is shown, as the X server
// delivers a key typed meanwhile.
void typeCtrlQIntoTheBusyNotice()
{
    dlgBusy_t *busy = busyNotice();
    ASSERT_NE(busy, nullptr);
    ASSERT_TRUE(busy->isVisible());
#ifdef QUELT_HAVE_XCB
    if (onXServer()) {
        EXPECT_TRUE(x11::typeCtrlQ(xcb_window_t(busy->winId())));
        return;
    }
#endif
    QTest::keyClick(busy, Qt::Key_Q, Qt::ControlModifier);
}

QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

} // namespace

TEST_F(mainWindowTest_t, ShowsItsTitleMenusAndForm)
{
    makeWindow();
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Trevan"));
    EXPECT_TRUE(m_window->isVisible());
    ASSERT_NE(processData(), nullptr);
    EXPECT_EQ(processData()->text(), QStringLiteral("Process Data"));
    EXPECT_FALSE(processData()->isEnabled());

    QStringList titles;
    for (QAction *action : m_window->menuBar()->actions())
        titles << action->text();
    ASSERT_EQ(titles, (QStringList{"File", "View", "Help"}));
    const QList<QAction *> menus = m_window->menuBar()->actions();
    EXPECT_EQ(menuTexts(menus[0]->menu()), QStringList{"&Quit"});
    EXPECT_EQ(menuTexts(menus[1]->menu()), QStringList{"Messages..."});
    EXPECT_EQ(menuTexts(menus[2]->menu()), (QStringList{"What's New...", "Help...", "|", "About"}));
    EXPECT_EQ(menus[0]->menu()->actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(menus[2]->menu()->actions()[1]->shortcut(), QKeySequence(QStringLiteral("F1")));
}

TEST_F(mainWindowTest_t, EscapeNeitherHidesNorCloses)
{
    makeWindow();
    QTest::keyClick(m_window.data(), Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(mainWindowTest_t, ProcessDataNeedsAPathAndADeviceType)
{
    makeWindow();
    const struct {
        const char *path;
        int typeIndex; // 0 "Unknown", 1 "Cyrrel"
        bool enabled;
    } cases[] = {
        {"", 0, false},
        {"", 1, false},
        {"/no/such/file", 0, false},
        {"/no/such/file", 1, true}, // the file is not checked
        {"/no/such/file.cyrrel", 1, true},
    };
    for (const auto &c : cases) {
        pathEdit()->setText(QString::fromLatin1(c.path));
        typeCombo()->setCurrentIndex(c.typeIndex);
        EXPECT_EQ(processData()->isEnabled(), c.enabled) << c.path << " / " << c.typeIndex;
    }
}

TEST_F(mainWindowTest_t, SettingsCarryOverFromOneDeviceTypeToTheNext)
{
    makeWindow();
    auto *outputs = m_window->findChild<outputSelectWidget_t *>(QStringLiteral("outputSelector"));
    ASSERT_NE(outputs, nullptr);
    EXPECT_EQ(settingsWidget(), nullptr);
    EXPECT_TRUE(outputs->allTypes().isEmpty());
    EXPECT_EQ(m_window->deviceSettings(), nullptr);

    typeCombo()->setCurrentIndex(1);
    ASSERT_NE(settingsWidget(), nullptr);
    EXPECT_TRUE(outputs->allTypes().contains(OutputTypePvt));
    deviceSettings_t entered;
    entered.setReferenceMode(referenceStaticUnknown);
    settingsWidget()->setSettings(&entered);

    typeCombo()->setCurrentIndex(0);
    EXPECT_EQ(settingsWidget(), nullptr);
    EXPECT_TRUE(outputs->allTypes().isEmpty());

    typeCombo()->setCurrentIndex(1);
    ASSERT_NE(settingsWidget(), nullptr);
    outputs->setEnabledTypes(QStringList{OutputTypePvt, OutputTypeStats});
    std::unique_ptr<deviceSettings_t> settings(m_window->deviceSettings());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->referenceMode(), referenceStaticUnknown);
    EXPECT_EQ(settings->outputSettings().typesEnabled(), (QStringList{OutputTypePvt, OutputTypeStats}));
}

TEST_F(mainWindowTest_t, AFinishedSessionIsDisposedOfAndProcessDataComesBack)
{
    makeWindow();
    m_window->finishSessionsAtStart = true;
    pathEdit()->setText(QStringLiteral("/data/run.cyrrel"));
    processData()->click();
    ASSERT_EQ(m_window->sessions.size(), 1);
    EXPECT_EQ(m_window->sessions[0]->starts, 1);
    // Deferred: the session was still inside its own signal.
    EXPECT_FALSE(m_window->sessions[0].isNull());
    EXPECT_TRUE(processData()->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window->sessions[0].isNull());
}

TEST_F(mainWindowTest_t, ARunningSessionIsReplacedOnlyWhenTheUserSaysSo)
{
    makeWindow();
    pathEdit()->setText(QStringLiteral("/data/run.cyrrel"));
    processData()->click();
    ASSERT_EQ(m_window->sessions.size(), 1);
    EXPECT_FALSE(processData()->isEnabled());

    // The button comes back with a new path while the session runs.
    pathEdit()->setText(QStringLiteral("/data/other.cyrrel"));
    ASSERT_TRUE(processData()->isEnabled());
    QString text;
    QString title;
    corvel_test::answerNextMessageBox(QMessageBox::No, &text, &title);
    processData()->click();
    EXPECT_EQ(title, QStringLiteral("Active Session"));
    EXPECT_EQ(text, QStringLiteral("There is a session currently active.  Do you wish to close the "
                                   "current session and start a new one?"));
    EXPECT_EQ(m_window->sessions.size(), 1);
    EXPECT_FALSE(m_window->sessions[0].isNull());

    corvel_test::answerNextMessageBox(QMessageBox::Yes);
    processData()->click();
    ASSERT_EQ(m_window->sessions.size(), 2);
    EXPECT_TRUE(m_window->sessions[0].isNull());
    EXPECT_EQ(m_window->sessions[1]->starts, 1);
}

TEST_F(mainWindowTest_t, ClosingAsksOnceAndWritesTheSettingsFile)
{
    // An entry the window does not write is gone after the next close.
    QDir().mkpath(m_dir.path() + QStringLiteral("/userdata"));
    {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("stale='yes'\n");
    }
    makeWindow();
    pathEdit()->setText(QStringLiteral("/data/run.cyrrel"));
    processData()->click();
    QPointer<fakeSession_t> session = m_window->sessions.value(0);
    ASSERT_FALSE(session.isNull());

    QString text;
    corvel_test::answerNextMessageBox(QMessageBox::No, &text);
    m_window->close();
    EXPECT_EQ(text, QStringLiteral("Are you sure you want to close Trevan?"));
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(session.isNull());

    corvel_test::answerNextMessageBox(QMessageBox::Yes);
    m_window->close();
    // A second question would still be waiting for an answer.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(session.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window.isNull());

    zorvconfig::config_t config("");
    ASSERT_TRUE(config.read(settingsFile().toStdString()));
    std::string id;
    EXPECT_TRUE(config.get("cfg_id", id));
    EXPECT_EQ(id, "2016-09-09");
    for (const char *key :
         {"mw_open", "mw_width", "mw_height", "mw_maximized", "mw_about_open", "mw_messages_open"})
        EXPECT_TRUE(config.exists(key)) << key;
    EXPECT_FALSE(config.exists("stale"));
}

TEST_F(mainWindowTest_t, SavedSettingsAreLoadedBehindTheBusyNotice)
{
    QDir().mkpath(m_dir.path() + QStringLiteral("/userdata"));
    {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mw_open='true'\nmw_left='120'\nmw_top='90'\nmw_width='700'\nmw_height='400'\n"
                   "mw_maximized='false'\nmw_messages_open='true'\n");
    }
    makeWindow(false);
    QSignalSpy busy(m_window.data(), &baseMainWindow_t::showBusyDialog);
    m_window->initialize();
    QStringList texts;
    for (const QList<QVariant> &args : busy)
        texts << args.first().toString();
    EXPECT_EQ(texts, (QStringList{"Loading Settings...", "Loading the Main Window...",
                                  "Loading the Main Window Dialogs..."}));
    EXPECT_EQ(m_window->size(), QSize(700, 400));
    EXPECT_FALSE(m_window->configOpInProgress());
}

TEST_F(mainWindowTest_t, FolderProblemsOfTheContextAreShownAsMessages)
{
    // The user data folder cannot be made below a plain file.
    const QString blocker = m_dir.path() + QStringLiteral("/blocker");
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    m_env.set("QUELT_USERDATA_PATH", blocker + QStringLiteral("/userdata"));
    makeWindow();
    auto *area = m_window->findChild<QPlainTextEdit *>(QStringLiteral("messageArea"));
    if (!area) {
        // The Messages dialog is a separate window, not a child of the main one.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (!area)
                area = widget->findChild<QPlainTextEdit *>(QStringLiteral("messageArea"));
    }
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->toPlainText().contains(QStringLiteral("Could not create user's data directory")))
        << area->toPlainText().toStdString();
    EXPECT_TRUE(area->window()->isVisible());
    // Closing then cannot write the settings file and says so.
    QString title;
    corvel_test::answerNextMessageBox(QMessageBox::Ok, nullptr, &title);
    m_window->closeAll();
    EXPECT_EQ(title, QStringLiteral("Error Saving Settings"));
}

// Geometry saved at one screen scale and restored at another: larger than
// the screen and beside it. The main window's "Process Data" and the
// Messages window's "Clear" come back on the screen.
TEST_F(mainWindowTest_t, WindowsRestoredLargerThanAndBesideTheScreenComeBackOnIt)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QDir().mkpath(m_dir.path() + QStringLiteral("/userdata"));
    {
        zorvconfig::config_t config("");
        for (const std::string prefix : {"mw_", "mw_messages_"}) {
            config.set(prefix + "open", true);
            config.set(prefix + "left", available.right() + 400);
            config.set(prefix + "top", available.bottom() + 100);
            config.set(prefix + "width", available.width() * 2);
            config.set(prefix + "height", available.height() * 2);
            config.set(prefix + "maximized", false);
        }
        ASSERT_TRUE(config.write(settingsFile().toStdString()));
    }
    makeWindow();
    QCoreApplication::processEvents();

    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(onScreen(processData()));
    dlgMessages_t *messages = messagesWindow();
    ASSERT_NE(messages, nullptr);
    EXPECT_TRUE(messages->isVisible());
    QPushButton *clear = nullptr;
    for (QPushButton *button : messages->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Clear"))
            clear = button;
    }
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(onScreen(clear));
}

// The start-up reads a damaged settings file, as the user may meet it: a
// position near the largest int. The window and the Messages window come
// back on the screen (under the sanitizers without an overflow on the way).
TEST_F(mainWindowTest_t, ADamagedSettingsFileStillPutsTheWindowOnTheScreen)
{
    QDir().mkpath(m_dir.path() + QStringLiteral("/userdata"));
    {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mw_open='true'\nmw_left='2147483000'\nmw_top='2147483000'\nmw_width='850'\n"
                   "mw_height='450'\nmw_maximized='false'\nmw_messages_open='true'\n"
                   "mw_messages_left='2147483000'\nmw_messages_top='2147483000'\n"
                   "mw_messages_width='2147483000'\nmw_messages_height='2147483000'\n");
    }
    makeWindow();
    QCoreApplication::processEvents();

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(onScreen(processData()));
    dlgMessages_t *messages = messagesWindow();
    ASSERT_NE(messages, nullptr);
    EXPECT_TRUE(messages->isVisible());
    EXPECT_TRUE(available.contains(messages->geometry())) << messages->x() << "," << messages->y();
}

// A damaged or hand-edited "mw_open": any word but "true" left the program
// running with no window to be seen. The main window always shows; the
// dialogs' entries keep their meaning.
TEST_F(mainWindowTest_t, TheMainWindowShowsWhateverItsOpenEntrySays)
{
    QDir().mkpath(m_dir.path() + QStringLiteral("/userdata"));
    const QByteArray values[] = {"false", "", "yes", "1", "\xff\xfe\xc3"};
    for (const QByteArray &value : values) {
        SCOPED_TRACE(value.toHex().toStdString());
        {
            QFile file(settingsFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("mw_open='" + value +
                       "'\nmw_left='80'\nmw_top='70'\nmw_width='700'\nmw_height='400'\n"
                       "mw_maximized='false'\nmw_messages_open='true'\nmw_about_open='false'\n");
        }
        makeWindow();
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_TRUE(onScreen(processData()));
        EXPECT_EQ(m_window->size(), QSize(700, 400));
        dlgMessages_t *messages = messagesWindow();
        ASSERT_NE(messages, nullptr);
        EXPECT_TRUE(messages->isVisible());
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<dlgAbout_t *>(widget))
                EXPECT_FALSE(widget->isVisible());
        }
        m_window->closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_window.data();
    }
}

// Quit while maximized, start again, un-maximize: the window has its size
// and place from before it was maximized, not the whole screen's.
TEST_F(mainWindowTest_t, AWindowQuitMaximizedKeepsItsNormalGeometry)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize normalSize(available.width() / 2, available.height() / 2);
    makeWindow();
    m_window->showNormal();
    m_window->move(available.topLeft() + QPoint(70, 50));
    m_window->resize(normalSize);
    QCoreApplication::processEvents();
    const QPoint normalPlace = m_window->pos();
    ASSERT_EQ(m_window->size(), normalSize);
    m_window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor(
        [this, normalSize]() { return m_window->isMaximized() && m_window->size() != normalSize; }));
    m_window->closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(m_window.isNull());

    zorvconfig::config_t config("");
    ASSERT_TRUE(config.read(settingsFile().toStdString()));
    std::string text;
    for (const auto &[key, expected] : {std::pair<const char *, std::string>{"mw_maximized", "true"},
                                        {"mw_left", std::to_string(normalPlace.x())},
                                        {"mw_top", std::to_string(normalPlace.y())},
                                        {"mw_width", std::to_string(normalSize.width())},
                                        {"mw_height", std::to_string(normalSize.height())}}) {
        ASSERT_TRUE(config.get(key, text)) << key;
        EXPECT_EQ(text, expected) << key;
    }

    makeWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(m_window->isMaximized());
    m_window->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([this]() { return !m_window->isMaximized(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window->size(), normalSize);
    EXPECT_EQ(m_window->pos(), normalPlace);
}

// A run brings the Messages window forward with the focus: the main
// window's keys work from there too. Ctrl+Q asks whether to close (No keeps
// the program) and F1 opens the help.
TEST_F(mainWindowTest_t, TheMenuKeysWorkFromTheMessagesWindow)
{
    makeWindow();
    QAction *quit = nullptr;
    for (QAction *action : m_window->findChildren<QAction *>())
        if (action->text() == QStringLiteral("&Quit"))
            quit = action;
    ASSERT_NE(quit, nullptr);
    emit m_window->showMessages();
    dlgMessages_t *messages = messagesWindow();
    ASSERT_NE(messages, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(messages));
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->window(), messages);

    QString asked;
    corvel_test::answerNextMessageBox(QMessageBox::No, &asked);
    QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(asked, QStringLiteral("Are you sure you want to close Trevan?"));
    // Without the question the answer would wait for the next box.
    if (asked.isEmpty())
        quit->trigger();
    EXPECT_TRUE(m_window->isVisible());

    // The question's window gave the focus back to another window: the next
    // run's messages bring the Messages window forward again.
    emit m_window->showMessages();
    ASSERT_TRUE(QTest::qWaitForWindowActive(messages));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    bool helpShown = false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<dlgHelp_t *>(widget); help && help->isVisible()) {
            helpShown = true;
            help->hide();
        }
    }
    EXPECT_TRUE(helpShown);
}

// The help window has no parent: a window of its own. Quitting while it is
// open (Ctrl+Q, Yes) still ends the program; before, every window closed
// and the process ran on unseen.
TEST_F(mainWindowTest_t, QuittingWithHelpOpenEndsTheProgram)
{
    makeWindow();
    QAction *help = nullptr;
    QAction *quit = nullptr;
    for (QAction *action : m_window->findChildren<QAction *>()) {
        if (action->text() == QStringLiteral("Help..."))
            help = action;
        else if (action->text() == QStringLiteral("&Quit"))
            quit = action;
    }
    ASSERT_NE(help, nullptr);
    ASSERT_NE(quit, nullptr);
    help->trigger();
    QPointer<dlgHelp_t> helpWindow;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<dlgHelp_t *>(widget); dialog && dialog->isVisible())
            helpWindow = dialog;
    }
    ASSERT_FALSE(helpWindow.isNull());
    EXPECT_EQ(helpWindow->parentWidget(), nullptr);

    // Quit as the user does, from the running program's event loop. A loop
    // that would never end is stopped by the guard, with another code.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QTimer::singleShot(0, quit, [quit]() {
        corvel_test::answerNextMessageBox(QMessageBox::Yes);
        quit->trigger();
    });
    const int GuardExitCode = 99;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, []() { QCoreApplication::exit(GuardExitCode); });
    guard.start(60000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(lastClosed.count(), 1);
    // The main window went, and the help window with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window.isNull());
    EXPECT_TRUE(helpWindow.isNull());
}

// Closing while a run reads its input says what becomes of the run; before
// and after the reading, the question is the plain one.
TEST_F(mainWindowTest_t, ClosingDuringARunSaysTheRunIsCancelledAndItsReportNotWritten)
{
    makeWindow();
    pathEdit()->setText(QStringLiteral("/data/run.cyrrel"));
    processData()->click();
    QPointer<fakeSession_t> session = m_window->sessions.value(0);
    ASSERT_FALSE(session.isNull());
    const QString plain = QStringLiteral("Are you sure you want to close Trevan?");
    const struct {
        const char *what;
        bool reading;
        QString question;
    } cases[] = {
        {"the run reads its input", true,
         plain +
             QStringLiteral("\n\nThe run in progress will be cancelled: its CSV files keep only the epochs "
                            "decoded so far, and its statistics report is not written.")},
        {"the run has read its input", false, plain},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        emit session->processingChanged(c.reading);
        QString text;
        QString title;
        corvel_test::answerNextMessageBox(QMessageBox::No, &text, &title);
        m_window->close();
        EXPECT_EQ(title, QStringLiteral("Closing"));
        EXPECT_EQ(text, c.question);
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_FALSE(session.isNull());
    }
}

// When the busy notice of loading closes, the main window has the keyboard,
// with a window manager or without one (on an X server without one, nothing
// else gives it back): Ctrl+Q asks at once, without a click into the window.
// The first start has no settings file; its close writes the one that the
// second start loads.
TEST_F(mainWindowTest_t, TheWindowHasTheKeyboardOnceTheBusyNoticeCloses)
{
    for (const char *start : {"without a settings file", "with a settings file"}) {
        SCOPED_TRACE(start);
        EXPECT_EQ(QFileInfo::exists(settingsFile()), QByteArray(start).startsWith("with "));
        makeWindow();
        ASSERT_NE(busyNotice(), nullptr);
        EXPECT_FALSE(busyNotice()->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.data()));
#ifdef QUELT_HAVE_XCB
        if (onXServer()) {
            EXPECT_EQ(x11::inputFocus(), xcb_window_t(m_window->winId()));
        }
#endif
        QString asked;
        corvel_test::answerNextMessageBox(QMessageBox::No, &asked);
        typeCtrlQ();
        EXPECT_TRUE(QTest::qWaitFor([&asked]() { return !asked.isEmpty(); }));
        EXPECT_EQ(asked, QStringLiteral("Are you sure you want to close Trevan?"));
        EXPECT_TRUE(m_window->isVisible());

        m_window->closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_window.data();
    }
}

// Ctrl+Q typed while the settings load is not lost: the busy notice, which
// has the keyboard then, keeps it, and the question comes once loading is
// done. A key that is no menu's does nothing.
TEST_F(mainWindowTest_t, AKeyTypedWhileTheSettingsLoadIsNotLost)
{
    QDir().mkpath(m_dir.path() + QStringLiteral("/userdata"));
    {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mw_open='true'\nmw_left='120'\nmw_top='90'\nmw_width='700'\nmw_height='400'\n");
    }
    makeWindow(false);
    QObject::connect(m_window.data(), &baseMainWindow_t::showBusyDialog, [](const QString &text) {
        if (text != QStringLiteral("Loading the Main Window..."))
            return;
        QTest::keyClick(busyNotice(), Qt::Key_X);
        typeCtrlQIntoTheBusyNotice();
    });
    QString asked;
    corvel_test::answerNextMessageBox(QMessageBox::No, &asked);
    m_window->initialize();
    EXPECT_TRUE(QTest::qWaitFor([&asked]() { return !asked.isEmpty(); }));
    EXPECT_EQ(asked, QStringLiteral("Are you sure you want to close Trevan?"));
    EXPECT_TRUE(m_window->isVisible());
}
