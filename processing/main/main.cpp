// Trevan: post-processes a receiver's recorded data file.

#include "devicelink/helpers/procapptype.h"
#include "processing/app/context.h"
#include "processing/app/singleapplication.h"
#include "processing/main/trevanmainwindow.h"

#include <QIcon>

#include <clocale>
#include <cstdlib>
#include <ctime>

int main(int argc, char **argv)
{
    // Every C run-time time conversion of the process works in UTC.
    setenv("TZ", "UTC", 1);
    tzset();

    // A second instance starts and runs normally; the id only lets a later
    // instance bring this one's window forward.
    corvel::singleApplication_t app(corvel::context_t::defaultAppName, argc, argv);
    // Creating the application object applied the user's locale to the C
    // library; numbers are always read and written the C way.
    std::setlocale(LC_NUMERIC, "C");
    app.initialize(true);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Trevan.png")));

    auto *context = new corvel::context_t(quelt_common_qt::procAppTrevan, "resource/Trevan", "3.0.1");
    // The window owns the context and deletes itself when it is closed.
    auto *window = new trevanMainWindow_t(context);
    app.setActivationWindow(window);
    window->initialize();
    return app.exec();
}
