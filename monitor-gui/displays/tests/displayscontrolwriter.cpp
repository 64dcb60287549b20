// Rewrites the control images of the polar displays and graphs. Run only through
// regenerate-control-images.sh, after checking the new images by eye; the
// tests themselves never write into the control folder.
#include "monitor-gui/displays/tests/displayscontrolimages.h"
#include "monitor-gui/displays/tests/yumatestalmanac.h"
#include "testsupport/testdata.h"

#include <QApplication>

#include <clocale>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    int failures = quelt_test::writeControlImages(quelt_display_test::displayControlImages(),
                                                  quelt_display_test::displayControlImageDir());
    // The forecast display's day needs the shared almanac; without it that
    // image is not rewritten.
    const quelt_test::sharedDataLookup_t almanac =
        quelt_test::lookUpSharedFile(QString::fromLatin1(quelt_displays_test::Yuma377File));
    if (almanac.verdict == quelt_test::sharedDataLookup_t::found) {
        failures += quelt_test::writeControlImages(
            {quelt_display_test::forecastDayControlImage(almanac.paths.value(0))},
            quelt_display_test::displayControlImageDir());
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(almanac.message));
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
