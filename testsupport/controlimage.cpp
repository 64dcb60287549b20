#include "testsupport/controlimage.h"

#include <QColor>
#include <QDir>

#include <cstdio>

namespace quelt_test {

int compareImages(const QImage& expected, const QImage& actual, QImage& diff, int channelTolerance)
{
    diff = expected.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QColor e = expected.pixelColor(x, y);
            const QColor a = actual.pixelColor(x, y);
            const int delta =
                qMax(qAbs(e.red() - a.red()), qMax(qAbs(e.green() - a.green()), qAbs(e.blue() - a.blue())));
            if (delta > channelTolerance) {
                ++differing;
                diff.setPixelColor(x, y, Qt::red);
            } else {
                diff.setPixelColor(x, y, e.lighter(150));
            }
        }
    }
    return differing;
}

::testing::AssertionResult matchesControlImage(const QImage& actual, const QString& controlDir, const QString& name,
                                               double pixelTolerance)
{
    const QString controlPath = controlDir + '/' + name + ".png";
    const QImage expected(controlPath);
    if (expected.isNull())
        return ::testing::AssertionFailure() << "cannot read " << qPrintable(controlPath);
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << qPrintable(name) << ": size " << actual.width() << "x"
                                             << actual.height() << " instead of " << expected.width() << "x"
                                             << expected.height();
    QImage diff;
    const int differing = compareImages(expected, actual, diff);
    const double share = double(differing) / (expected.width() * expected.height());
    if (share <= pixelTolerance)
        return ::testing::AssertionSuccess();
    const QString keep = QStringLiteral(QUELT_CONTROL_ACTUAL_DIR "/");
    QDir().mkpath(keep);
    actual.save(keep + name + ".png");
    diff.save(keep + name + "-diff.png");
    return ::testing::AssertionFailure() << qPrintable(name) << ": " << differing << " pixels differ from "
                                         << qPrintable(controlPath) << "; actual and diff images kept in "
                                         << qPrintable(keep);
}

std::string controlImageTestName(const ::testing::TestParamInfo<controlImage_t>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

int writeControlImages(const std::vector<controlImage_t>& images, const QString& controlDir)
{
    int failures = 0;
    for (const controlImage_t& control : images) {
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
