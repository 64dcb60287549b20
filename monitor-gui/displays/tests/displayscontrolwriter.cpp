// Rewrites the control images of the polar displays and graphs. Run only through
// regenerate-control-images.sh, after checking the new images by eye; the
// tests themselves never write into the control folder.
#include "monitor-gui/displays/tests/displayscontrolimages.h"

#include <QApplication>

#include <clocale>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int failures = quelt_test::writeControlImages(quelt_display_test::displayControlImages(),
                                                        quelt_display_test::displayControlImageDir());
    return failures == 0 ? 0 : 1;
}
