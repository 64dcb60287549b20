/*
 * Exercises the saving, restoring, signalling and closing of the two window base classes, and the
 * functions that read and fit saved geometry. Settings pass through a config object, in memory or
 * by way of a file, under keys that each window derives with outputKey. On loading, the saved
 * numbers are limited in range and fitted to the screen before the window appears. Several tests
 * depend on real events and time, so they wait for a window to be exposed or for delayed signals
 * to run out before they check. Windows that closeAll destroys are created on the heap and watched
 * through QPointer guards.
 */
#include "monitor-gui/frame/pardixdialog.h"
#include "monitor-gui/frame/pardixmainwindow.h"
#include "monitor-gui/frame/screenfit.h"
#include "monitor-gui/frame/windowstate.h"
#include "testsupport/qstringprinter.h"

#include "base/config/config.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using quelt_common_qt_gui::pardixDialog_t;
using quelt_common_qt_gui::pardixMainWindow_t;

namespace
{

// A dialog that counts its refreshes and can act as a window.
class countingDialog_t : public pardixDialog_t
{
public:
    int updates = 0;
    // Counts calls and does no refreshing, so a test can tell whether showing or loading asked for
    // a refresh.
    void updateUi() override { ++updates; }
    using pardixDialog_t::setIsWindow;
};

// Returns the stored value as text, or "<missing>" for an absent key, so that a failed comparison
// tells an absent key from an empty value.
std::string text(const zorvconfig::config_t &config, const std::string &key)
{
    std::string value;
    return config.get(key, value) ? value : std::string("<missing>");
}

void deliverDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lets every pending debounce run out, so that a test starts from quiet.
void waitForQuiet(QSignalSpy &spy)
{
    // wait() returns true as soon as a signal arrives and false after 1300 ms without one, so the
    // loop ends at the first silent stretch of that length. This relies on the debounce delay
    // being shorter than that.
    while (spy.wait(1300)) {
    }
    spy.clear();
}

} // namespace

TEST(pardixDialogKeys, titleBecomesKeyPart)
{
    struct keyCase_t {
        const char *title;
        int port;
        const char *expected;
    };
    // Port -1 selects the "mw_" prefix, and ports from 0 up give "port_N_". The title is lowered,
    // its blanks become underscores one for one, and it is cut at the first dash with a blank or
    // underscore on both sides: "Sky Plot - Port 2" with port 3 gives "port_3_sky_plot_open". An
    // empty title leaves the two underscores around it, as in "mw__open".
    const keyCase_t cases[] = {
        {"Sky Plot - Port 2", -1, "mw_sky_plot_open"},
        {"Sky Plot - Port 2", 3, "port_3_sky_plot_open"},
        {"A - B", 0, "port_0_a_open"},
        {"Messages", -1, "mw_messages_open"},
        {"Two  Blanks", -1, "mw_two__blanks_open"},
        {"Cut_-_here - too", 7, "port_7_cut_open"},
        {"", -1, "mw__open"},
    };
    for (const keyCase_t &c : cases) {
        pardixDialog_t dialog;
        dialog.setTitle(QString::fromUtf8(c.title));
        EXPECT_EQ(dialog.outputKey("open", c.port), c.expected) << c.title << " port " << c.port;
    }
}

TEST(pardixMainWindowKeys, baseUsesBareKeys)
{
    pardixMainWindow_t window;
    window.setTitle("Main");
    EXPECT_EQ(window.title(), QString("Main"));
    // The title plays no part in the keys of the main window base; a derived window can override
    // outputKey to add a prefix.
    EXPECT_EQ(window.outputKey("left"), "left");
}

TEST(windowSettings, savesGeometryAndVisibility)
{
    pardixDialog_t dialog;
    dialog.setTitle("Sky Plot - Port 2");
    dialog.move(120, 80);
    dialog.resize(300, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    zorvconfig::config_t config;
    dialog.saveSettings(config, 3);
    EXPECT_EQ(text(config, "port_3_sky_plot_open"), "true");
    // Compared with the position the dialog reports and not with 120 and 80, since the window
    // system may place a shown window elsewhere.
    EXPECT_EQ(text(config, "port_3_sky_plot_left"), std::to_string(dialog.x()));
    EXPECT_EQ(text(config, "port_3_sky_plot_top"), std::to_string(dialog.y()));
    EXPECT_EQ(text(config, "port_3_sky_plot_width"), "300");
    EXPECT_EQ(text(config, "port_3_sky_plot_height"), "200");
    EXPECT_EQ(text(config, "port_3_sky_plot_maximized"), "false");

    std::vector<std::string> expectedOrder = {"port_3_sky_plot_open",   "port_3_sky_plot_left",
                                              "port_3_sky_plot_top",    "port_3_sky_plot_width",
                                              "port_3_sky_plot_height", "port_3_sky_plot_maximized"};
    // Names come back in the order in which they were set, so this also pins the order in which
    // saveSettings writes its keys.
    EXPECT_EQ(config.getNames(), expectedOrder);
}

TEST(windowSettings, positionAtTheEdgeKeepsTheEarlierValue)
{
    pardixMainWindow_t window;
    // Left and top are both below 1 here, which saveSettings takes as no position to record: it
    // writes neither key and leaves values already in the config as they are.
    window.move(0, 0);
    window.resize(200, 100);

    zorvconfig::config_t fresh;
    window.saveSettings(fresh);
    EXPECT_FALSE(fresh.exists("left"));
    EXPECT_FALSE(fresh.exists("top"));
    EXPECT_EQ(text(fresh, "open"), "false");

    zorvconfig::config_t earlier;
    earlier.set("left", 40);
    earlier.set("top", 30);
    window.saveSettings(earlier);
    EXPECT_EQ(text(earlier, "left"), "40");
    EXPECT_EQ(text(earlier, "top"), "30");

    // Loading what the first save wrote puts the window at (50, 50).
    pardixMainWindow_t restored;
    restored.move(300, 300);
    restored.loadSettings(fresh);
    // The position falls back to (50, 50) and not to the window's own (300, 300), because the
    // config has neither left nor top. The size was saved and is restored.
    EXPECT_EQ(restored.pos(), QPoint(50, 50));
    EXPECT_EQ(restored.size(), QSize(200, 100));
    EXPECT_FALSE(restored.isVisible());
}

TEST(windowSettings, roundTripThroughTheSettingsFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = (folder.path() + "/setting.ini").toStdString();

    {
        // The inner scope destroys the first window and dialog before their successors are loaded,
        // so that nothing but the file carries the state over.
        pardixMainWindow_t window;
        window.move(140, 90);
        window.resize(420, 310);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        countingDialog_t dialog;
        dialog.setTitle("Messages");
        dialog.move(60, 70);
        dialog.resize(250, 150);

        zorvconfig::config_t config(path);
        window.saveSettings(config);
        // Both windows share one config without clashing: the main window uses bare keys such as
        // "left", the dialog "mw_messages_left".
        dialog.saveSettings(config, -1);
        ASSERT_TRUE(config.write(path));
    }

    zorvconfig::config_t config;
    ASSERT_TRUE(config.read(path));

    pardixMainWindow_t window;
    window.loadSettings(config);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.size(), QSize(420, 310));
    EXPECT_EQ(window.pos(), QPoint(140, 90));

    // A hidden dialog stays hidden but is still refreshed.
    countingDialog_t dialog;
    dialog.setTitle("Messages");
    dialog.loadSettings(config, -1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.size(), QSize(250, 150));
    EXPECT_EQ(dialog.pos(), QPoint(60, 70));
    // The hidden dialog was not shown, so this one refresh comes from loadSettings itself.
    EXPECT_EQ(dialog.updates, 1);
}

TEST(windowSettings, loadWithoutOpenChangesNothing)
{
    // The "open" key decides whether anything was saved for a window. Without it, loading stops
    // before the position, the size and the refresh, even though other keys are present.
    zorvconfig::config_t config;
    config.set("mw_messages_left", 300);
    config.set("mw_messages_width", 500);
    config.set("mw_messages_height", 500);

    countingDialog_t dialog;
    dialog.setTitle("Messages");
    dialog.move(10, 20);
    dialog.resize(100, 80);
    dialog.loadSettings(config, -1);
    EXPECT_EQ(dialog.pos(), QPoint(10, 20));
    EXPECT_EQ(dialog.size(), QSize(100, 80));
    EXPECT_EQ(dialog.updates, 0);
}

TEST(windowSettings, loadShowsMaximizedAndIgnoresEmptySizes)
{
    zorvconfig::config_t config;
    config.set("open", true);
    config.set("left", 30);
    config.set("top", 0);
    // A width of 0 makes the whole size unusable: the height of 400 is not applied on its own
    // either, and the window keeps its 320 by 240.
    config.set("width", 0);
    config.set("height", 400);
    config.set("maximized", true);

    pardixMainWindow_t window;
    window.resize(320, 240);
    window.loadSettings(config);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMaximized());
    // Only one of left and top below 1 is still a position.
    EXPECT_EQ(window.normalGeometry().topLeft(), QPoint(30, 0));
    EXPECT_EQ(window.normalGeometry().size(), QSize(320, 240));
}

// A window saved while maximized writes the geometry it has when it is not:
// restored, it shows maximized, and un-maximizing brings back its size and
// place. A window that is not maximized writes what it shows.
TEST(windowSettings, aMaximizedWindowSavesItsNormalGeometry)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Derived from the screen so that the window fits on it and its size differs clearly from the
    // maximized one.
    const QSize normalSize(available.width() / 2, available.height() / 3);
    const QPoint normalPlace = available.topLeft() + QPoint(60, 40);
    pardixMainWindow_t window;
    window.move(normalPlace);
    window.resize(normalSize);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The checks below compare against this place, so the test stops here if the window system did
    // not honour the move.
    ASSERT_EQ(window.pos(), normalPlace);

    zorvconfig::config_t normal;
    window.saveSettings(normal);
    window.showMaximized();
    // Maximizing may take effect later than the call. Waiting for the flag alone could save too
    // early, so the size must have changed as well.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return window.isMaximized() && window.size() != normalSize; }));
    zorvconfig::config_t maximized;
    window.saveSettings(maximized);

    for (const char *key : {"left", "top", "width", "height"})
        EXPECT_EQ(text(maximized, key), text(normal, key)) << key;
    EXPECT_EQ(text(maximized, "left"), std::to_string(normalPlace.x()));
    EXPECT_EQ(text(maximized, "width"), std::to_string(normalSize.width()));
    EXPECT_EQ(text(normal, "maximized"), "false");
    EXPECT_EQ(text(maximized, "maximized"), "true");

    // Shown first, then restored, as the program's main window is.
    pardixMainWindow_t restored;
    restored.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&restored));
    restored.loadSettings(maximized);
    EXPECT_TRUE(restored.isMaximized());
    EXPECT_EQ(restored.normalGeometry().size(), normalSize);
    restored.showNormal();
    // Leaving the maximized state may also take a while, so the place and size are not read before
    // the flag has cleared.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !restored.isMaximized(); }));
    EXPECT_EQ(restored.pos(), normalPlace);
    EXPECT_EQ(restored.size(), normalSize);
}

// Positions are those of the frame's top left, sizes those of the contents.
TEST(screenFit, movesAndShrinksIntoTheAvailableArea)
{
    // The frame takes 16 pixels of width and 48 of height from the available area. At 1600 by
    // 1000, a 400 by 300 window wanted at x 2000 moves to 1600 - 400 - 16 = 1184, and one wanted
    // at y 1500 moves to 1000 - 300 - 48 = 652. An area of 914 by 571 leaves at most 898 by 523
    // for the contents. An available area that does not start at (0, 0) shifts the limits with it,
    // so x 1500 becomes 1600 on the second screen.
    const QSize frame(16, 48);
    const struct {
        const char *what;
        QRect wanted;
        QRect available;
        QRect expected;
    } cases[] = {
        {"fits", QRect(100, 80, 400, 300), QRect(0, 0, 1600, 1000), QRect(100, 80, 400, 300)},
        {"right of the screen", QRect(2000, 80, 400, 300), QRect(0, 0, 1600, 1000),
         QRect(1184, 80, 400, 300)},
        {"below the screen", QRect(100, 1500, 400, 300), QRect(0, 0, 1600, 1000), QRect(100, 652, 400, 300)},
        {"left of and above the screen", QRect(-500, -90, 400, 300), QRect(0, 0, 1600, 1000),
         QRect(0, 0, 400, 300)},
        {"larger and beside", QRect(1700, 1200, 3000, 2000), QRect(0, 0, 914, 571), QRect(0, 0, 898, 523)},
        {"graphs window at 1.75", QRect(0, 0, 1250, 935), QRect(0, 0, 914, 571), QRect(0, 0, 898, 523)},
        {"second screen", QRect(1500, 40, 400, 300), QRect(1600, 0, 1280, 1024), QRect(1600, 40, 400, 300)},
        {"panel at the top", QRect(0, 0, 1250, 935), QRect(100, 50, 1920, 700), QRect(100, 50, 1250, 652)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(quelt_common_qt_gui::screenFit::fitted(c.wanted, frame, c.available), c.expected) << c.what;
}

namespace
{

// A window restored from saved settings shows whole on the screen, with
// room for its frame.
void expectOnScreen(const QWidget &window, const char *what)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(window.isVisible()) << what;
    // pos() includes the window frame but size() does not, so the frame allowance is added to get
    // the rectangle the window really covers.
    const QRect outer(window.pos(), window.size() + quelt_common_qt_gui::screenFit::frameAllowance(window));
    EXPECT_TRUE(available.contains(outer))
        << what << ": " << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
}

// The main window and a dialog restored from `config` both come back on the
// screen.
void expectRestoredOnScreen(pardixMainWindow_t &window, zorvconfig::config_t &config)
{
    // The config needs a true "open" both under this window's own keys and under "mw_messages_",
    // or the visibility checks fail. The caller passes the window because the two callers use main
    // windows with different keys.
    window.loadSettings(config);
    expectOnScreen(window, "main window");

    countingDialog_t dialog;
    dialog.setTitle("Messages");
    dialog.loadSettings(config, -1);
    expectOnScreen(dialog, "dialog");
}

} // namespace

// A geometry saved at another screen scale: larger than the screen and
// beside it. The window comes back whole on the screen, main window and
// dialog alike.
TEST(windowSettings, restoredGeometryLargerThanAndBesideTheScreenIsFitted)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    zorvconfig::config_t config;
    // The empty prefix serves the main window with its bare keys, the other one the dialog titled
    // "Messages".
    for (const std::string prefix : {"", "mw_messages_"}) {
        config.set(prefix + "open", true);
        // Starts 300 pixels beyond the right edge at twice the screen's width and height, so
        // fitting has to move the window as well as shrink it.
        config.set(prefix + "left", available.right() + 300);
        config.set(prefix + "top", available.top() + 40);
        config.set(prefix + "width", available.width() * 2);
        config.set(prefix + "height", available.height() * 2);
        config.set(prefix + "maximized", false);
    }

    pardixMainWindow_t window;
    expectRestoredOnScreen(window, config);
}

// A damaged or hand-edited settings file: numbers are read as atoi reads
// them, but none lies beyond the geometry limit, so that no sum of position
// and size overflows.
TEST(windowSettings, savedNumbersAreReadWithinTheGeometryLimit)
{
    using quelt_common_qt_gui::windowState::GeometryLimit;
    // Leading blanks and a sign are accepted and reading stops at the first other character, so "
    // +42px" gives 42; text without a number gives 0. Values too large for an int end at the limit
    // with their sign kept. Since "1000000" already gives GeometryLimit, the limit is no higher
    // than that.
    const struct {
        const char *text;
        int expected;
    } cases[] = {
        {"120", 120},
        {"-35", -35},
        {"", 0},
        {"  +42px", 42},
        {"words", 0},
        {"1000000", GeometryLimit},
        {"2147483000", GeometryLimit},
        {"2147483647", GeometryLimit},
        {"-2147483648", -GeometryLimit},
        {"99999999999999999999999", GeometryLimit},
        {"-99999999999999999999999", -GeometryLimit},
    };
    for (const auto &c : cases) {
        zorvconfig::config_t config;
        config.set("open", true);
        for (const char *key : {"left", "top", "width", "height"})
            config.set(key, std::string(c.text));
        // The same text goes into all four numbers, so width and height follow the same rule as
        // the position: read() hands on a negative size as it stands and leaves it to its caller
        // to deal with.
        quelt_common_qt_gui::windowState::savedWindow_t saved;
        ASSERT_TRUE(quelt_common_qt_gui::windowState::read(
            config, [](const std::string &key) { return key; }, saved))
            << c.text;
        EXPECT_TRUE(saved.open) << c.text;
        EXPECT_EQ(saved.left, c.expected) << c.text;
        EXPECT_EQ(saved.top, c.expected) << c.text;
        EXPECT_EQ(saved.width, c.expected) << c.text;
        EXPECT_EQ(saved.height, c.expected) << c.text;
    }
    zorvconfig::config_t withoutOpen;
    withoutOpen.set("left", 10);
    quelt_common_qt_gui::windowState::savedWindow_t untouched;
    untouched.left = 7;
    // Without "open", read() returns false and does not touch the output, so the 7 set beforehand
    // is still there.
    EXPECT_FALSE(quelt_common_qt_gui::windowState::read(
        withoutOpen, [](const std::string &key) { return key; }, untouched));
    EXPECT_EQ(untouched.left, 7);
}

// The file as a damaged one holds it: a position near the largest int. The
// main window and a dialog come back on the screen (under the sanitizers
// also without an overflow on the way).
TEST(windowSettings, aPositionNearTheLargestIntComesBackOnTheScreen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("setting.ini"));
    {
        // The file object lives in a scope of its own: its destructor flushes and closes the file
        // before the config reads it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The main window's position plus its width, 2147483000 + 850, would already exceed the
        // largest int, 2147483647. The dialog has the largest int in all four numbers.
        out.write("mw_open='true'\nmw_left='2147483000'\nmw_top='2147483000'\nmw_width='850'\n"
                  "mw_height='450'\nmw_maximized='false'\n"
                  "mw_messages_open='true'\nmw_messages_left='2147483647'\nmw_messages_top='2147483647'\n"
                  "mw_messages_width='2147483647'\nmw_messages_height='2147483647'\n");
    }
    zorvconfig::config_t config;
    ASSERT_TRUE(config.read(file.toStdString()));

    struct mainWindow_t : pardixMainWindow_t {
        // Adds the "mw_" prefix used in the file, since the base class would look for bare keys
        // and find nothing.
        std::string outputKey(const std::string &key) override { return "mw_" + key; }
    } window;
    expectRestoredOnScreen(window, config);
}

TEST(windowSignals, showAndHideReportVisibility)
{
    countingDialog_t dialog;
    QSignalSpy closed(&dialog, &pardixDialog_t::dlgClosed);
    QSignalSpy modified(&dialog, &pardixDialog_t::configurationModified);

    dialog.show();
    ASSERT_EQ(closed.count(), 1);
    // The signal's argument tells whether the window has closed: false when it is shown, true when
    // it is hidden. Each change also reports a modified configuration at once, without the
    // debounce that moves and resizes go through.
    EXPECT_FALSE(closed.at(0).at(0).toBool());
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(dialog.updates, 1);

    dialog.hide();
    ASSERT_EQ(closed.count(), 2);
    EXPECT_TRUE(closed.at(1).at(0).toBool());
    EXPECT_EQ(modified.count(), 2);

    pardixMainWindow_t window;
    QSignalSpy windowClosed(&window, &pardixMainWindow_t::dlgClosed);
    window.show();
    window.hide();
    ASSERT_EQ(windowClosed.count(), 2);
    EXPECT_FALSE(windowClosed.at(0).at(0).toBool());
    EXPECT_TRUE(windowClosed.at(1).at(0).toBool());
}

TEST(windowSignals, dialogRestoredFromMinimizedIsNotRefreshed)
{
    countingDialog_t dialog;
    dialog.show();
    ASSERT_EQ(dialog.updates, 1);

    // Showing a dialog normally refreshes it, but not when it comes back from the minimized state.
    // The later hide and show, with no minimizing in between, raises the count to 2.
    dialog.setWindowState(Qt::WindowMinimized);
    dialog.hide();
    dialog.showNormal();
    EXPECT_EQ(dialog.updates, 1);

    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.updates, 2);
}

TEST(windowSignals, movesAndResizesOfAVisibleWindowAreDebounced)
{
    pardixMainWindow_t window;
    window.resize(300, 200);
    QSignalSpy modified(&window, &pardixMainWindow_t::configurationModified);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    waitForQuiet(modified);

    window.move(window.x() + 10, window.y() + 10);
    // Handling the events after each change lets the window see three separate changes; left
    // queued, they might be merged, and the single signal would prove little.
    QCoreApplication::processEvents();
    window.move(window.x() + 10, window.y() + 10);
    QCoreApplication::processEvents();
    window.resize(320, 220);
    QCoreApplication::processEvents();

    ASSERT_TRUE(modified.wait(3000));
    // Collects any late signals until 1300 ms pass in silence, so that a second report would be
    // counted and not missed.
    while (modified.wait(1300)) {
    }
    EXPECT_EQ(modified.count(), 1);
}

TEST(windowSignals, changesWhileHiddenAreNotReported)
{
    pardixDialog_t dialog;
    dialog.resize(300, 200);
    QSignalSpy modified(&dialog, &pardixDialog_t::configurationModified);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    waitForQuiet(modified);

    dialog.hide();
    EXPECT_EQ(modified.count(), 1); // the hide itself
    dialog.move(dialog.x() + 40, dialog.y() + 40);
    dialog.resize(340, 240);
    // Here the wait must time out. Its 1500 ms are longer than the quiet period used above, so a
    // debounced report from the move or resize would have shown up.
    EXPECT_FALSE(modified.wait(1500));
    EXPECT_EQ(modified.count(), 1);
}

TEST(windowClose, closeHidesUntilCloseAll)
{
    auto *window = new pardixMainWindow_t;
    QPointer<pardixMainWindow_t> guard(window);
    QSignalSpy subWindows(window, &pardixMainWindow_t::closeAllSubWindows);
    window->show();

    // The window refuses the close event and merely hides, hence false from close(). It is not
    // deleted, and its sub-windows are not told to close.
    EXPECT_FALSE(window->close());
    deliverDeferredDeletes();
    ASSERT_TRUE(guard);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(subWindows.count(), 0);

    ASSERT_TRUE(window->canCloseAll());
    // This is the call that really ends the window: it emits closeAllSubWindows once and deletes
    // the window through a deferred deletion, so the pointer must not be used after the next
    // delivery.
    window->closeAll();
    EXPECT_EQ(subWindows.count(), 1);
    deliverDeferredDeletes();
    EXPECT_FALSE(guard);
}

TEST(windowClose, dialogCloseHidesUntilCloseAll)
{
    auto *dialog = new pardixDialog_t;
    QPointer<pardixDialog_t> guard(dialog);
    dialog->show();
    // The dialog behaves like the main window here: close() hides it and keeps the object, so it
    // could be shown again.
    dialog->close();
    deliverDeferredDeletes();
    ASSERT_TRUE(guard);
    EXPECT_FALSE(dialog->isVisible());

    // A hidden dialog goes too.
    dialog->closeAll();
    deliverDeferredDeletes();
    EXPECT_FALSE(guard);
}

TEST(windowKeys, escapeHidesUnlessTheDialogIsAWindow)
{
    pardixMainWindow_t window;
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());

    countingDialog_t dialog;
    dialog.show();
    // An ordinary key first, to show that it is Escape and not just any key press that hides the
    // dialog.
    QTest::keyClick(&dialog, Qt::Key_A);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());

    countingDialog_t windowDialog;
    // Acting as a window turns off hiding by Escape; the same key press leaves this dialog
    // visible.
    windowDialog.setIsWindow(true);
    windowDialog.show();
    QTest::keyClick(&windowDialog, Qt::Key_Escape);
    EXPECT_TRUE(windowDialog.isVisible());
}

TEST(windowKeys, returnDoesNotFinishTheDialog)
{
    countingDialog_t dialog;
    auto *okButton = new QPushButton("OK", &dialog);
    // With a default button, a plain QDialog would answer Return by clicking it. The dialog must
    // keep the key from getting that far, so neither the click nor finished() may occur.
    okButton->setDefault(true);
    QSignalSpy clicked(okButton, &QPushButton::clicked);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(finished.count(), 0);
}
