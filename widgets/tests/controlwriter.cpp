// Rewrites the control images of the widgets. Run only through
// regenerate-control-images.sh, after checking the new images by eye; the
// tests themselves never write into the control folder.
#include "widgets/tests/widgetscontrolimages.h"

#include <QApplication>

#include <clocale>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int failures = quelt_test::writeControlImages(zorvcommon_qt_gui_test::controlImages(),
                                                        zorvcommon_qt_gui_test::controlImageDir());
    return failures == 0 ? 0 : 1;
}
