// Rewrites the control images of the quality graphs. Run only through
// regenerate-graph-control-images.sh, after checking the new images by eye;
// the tests themselves never write into the control folder.
#include "monitor-gui/quality/tests/graphcontrolimages.h"

#include <QApplication>

#include <clocale>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int failures = quelt_test::writeControlImages(quelt_quality_test::graphControlImages(),
                                                        quelt_quality_test::graphControlImageDir());
    return failures == 0 ? 0 : 1;
}
