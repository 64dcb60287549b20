// Rewrites the control images of the graph painters. Run only through
// regenerate-control-images.sh, after checking the new images by eye; the
// tests themselves never write into the control folder.
#include "processing/gui/tests/controlimages.h"

#include <QGuiApplication>

#include <clocale>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int failures =
        quelt_test::writeControlImages(corvel_test::controlImages(), corvel_test::controlImageDir());
    return failures == 0 ? 0 : 1;
}
