#include "processing/gui/tests/controlimages.h"

#include <QDir>

#include <gtest/gtest.h>

namespace corvel_test {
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

class ControlImageTest : public ::testing::TestWithParam<controlImage_t>
{
};

TEST_P(ControlImageTest, MatchesTheControlImage)
{
    const controlImage_t& control = GetParam();
    const QString controlPath = controlImageDir() + '/' + control.name + ".png";
    const QImage expected(controlPath);
    ASSERT_FALSE(expected.isNull()) << "cannot read " << qPrintable(controlPath);
    const QImage actual = control.render();
    ASSERT_EQ(actual.size(), expected.size());

    QImage diff;
    const int differing = compareImages(expected, actual, diff);
    const double share = double(differing) / (expected.width() * expected.height());
    if (share > PixelTolerance) {
        // Keep both for a look; the control image itself stays as it is.
        const QString keep = QStringLiteral(QUELT_BINARY_DIR "/tests/control-actual/");
        QDir().mkpath(keep);
        actual.save(keep + control.name + ".png");
        diff.save(keep + control.name + "-diff.png");
        FAIL() << control.name << ": " << differing << " pixels differ from " << qPrintable(controlPath)
               << "; actual and diff images kept in " << qPrintable(keep);
    }
}

INSTANTIATE_TEST_SUITE_P(GraphPainters, ControlImageTest, ::testing::ValuesIn(controlImages()),
                         [](const ::testing::TestParamInfo<controlImage_t>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace corvel_test
