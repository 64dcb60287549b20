#include "testsupport/controlimage.h"

#include <QColor>
#include <QDir>

#include <cstdio>

namespace quelt_test {

namespace {

// A pixel differs when one of its channels is further off than this; small
// differences come from font rasterisers of other versions.
const int ChannelTolerance = 48;
// Share of differing pixels that still passes.
const double PixelTolerance = 0.002;

// The differing pixels of two images of the same size, painted red on a
// faded copy of the expected image.
int compareImages(const QImage& expected, const QImage& actual, QImage& diff)
{
    diff = expected.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QColor e = expected.pixelColor(x, y);
            const QColor a = actual.pixelColor(x, y);
            const int delta =
                qMax(qAbs(e.red() - a.red()), qMax(qAbs(e.green() - a.green()), qAbs(e.blue() - a.blue())));
            if (delta > ChannelTolerance) {
                ++differing;
                diff.setPixelColor(x, y, Qt::red);
            } else {
                diff.setPixelColor(x, y, e.lighter(150));
            }
        }
    }
    return differing;
}

} // namespace

std::string controlImageName(const ::testing::TestParamInfo<controlImage_t>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

::testing::AssertionResult matchesControlImage(const controlImage_t& control, const QString& controlDir)
{
    const QString controlPath = controlDir + '/' + control.name + ".png";
    const QImage expected(controlPath);
    if (expected.isNull())
        return ::testing::AssertionFailure() << "cannot read " << qPrintable(controlPath);
    const QImage actual = control.render();
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << control.name << ": size " << actual.width() << "x" << actual.height() << " instead of "
               << expected.width() << "x" << expected.height();

    QImage diff;
    const int differing = compareImages(expected, actual, diff);
    const double share = double(differing) / (expected.width() * expected.height());
    if (share > PixelTolerance) {
        // Keep both for a look; the control image itself stays as it is.
        const QString keep = QStringLiteral(QUELT_CONTROL_ACTUAL_DIR "/");
        QDir().mkpath(keep);
        actual.save(keep + control.name + ".png");
        diff.save(keep + control.name + "-diff.png");
        return ::testing::AssertionFailure()
               << control.name << ": " << differing << " pixels differ from " << qPrintable(controlPath)
               << "; actual and diff images kept in " << qPrintable(keep);
    }
    return ::testing::AssertionSuccess();
}

int writeControlImages(const std::vector<controlImage_t>& controls, const QString& controlDir)
{
    int failures = 0;
    for (const controlImage_t& control : controls) {
        const QString path = controlDir + '/' + control.name + ".png";
        if (control.render().save(path, "PNG")) {
            std::printf("wrote %s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures;
}

} // namespace quelt_test
