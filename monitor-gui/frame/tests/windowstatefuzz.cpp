// Fuzzes the window geometry of the settings file: any bytes, read as the
// file, give positions and sizes within the geometry limit, and restoring a
// window from them (moving, resizing, fitting it to the screen, showing it)
// runs without undefined behaviour and leaves the window on the screen.
#include "base/config/config.h"
#include "monitor-gui/frame/windowstate.h"
#include "testsupport/fuzzscratchfile.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

bool withinLimit(int value)
{
    return value >= -quelt_common_qt_gui::windowState::GeometryLimit &&
           value <= quelt_common_qt_gui::windowState::GeometryLimit;
}

QApplication &application()
{
    static int argc = 1;
    static char name[] = "quelt_common_qt_gui_window_state";
    static char *argv[] = {name, nullptr};
    // No display is needed, also when libFuzzer runs the target by hand.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    application();
    const std::string path = quelt_test::writeFuzzScratchFile("windowstate", data, size);
    if (path.empty())
        return 0;
    zorvconfig::config_t file;
    const bool read = file.read(path);
    std::remove(path.c_str());
    if (!read)
        return 0;

    // The main window's keys, a dialog's and the bare ones of the base.
    for (const std::string prefix : {"mw_", "mw_messages_", ""}) {
        const auto key = [&prefix](const std::string &name) { return prefix + name; };
        quelt_common_qt_gui::windowState::savedWindow_t saved;
        if (!quelt_common_qt_gui::windowState::read(file, key, saved))
            continue;
        if (!withinLimit(saved.left) || !withinLimit(saved.top) || !withinLimit(saved.width) ||
            !withinLimit(saved.height))
            std::abort();

        QWidget window;
        window.resize(850, 450);
        if (!quelt_common_qt_gui::windowState::load(window, file, key))
            std::abort();
        const QScreen *screen = window.screen();
        if (screen && !screen->virtualGeometry().contains(window.pos()))
            std::abort();
    }
    return 0;
}
