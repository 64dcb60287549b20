// Rewrites the control images of the display widgets. Run only through
// regenerate-control-images.sh, after checking the new images by eye; the
// tests themselves never write into the control folder.
#include "widgets/tests/stripchartcontrolimages.h"

#include <QApplication>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    int failures = 0;
    for (const zorvcommon_qt_gui_test::controlImage_t& control : zorvcommon_qt_gui_test::controlImages()) {
        const QString path = zorvcommon_qt_gui_test::controlImageDir() + '/' + control.name + ".png";
        if (control.render().save(path, "PNG")) {
            std::printf("wrote %s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
