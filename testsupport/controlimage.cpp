/*
 * Renders a drawing and holds it against a stored PNG in stages: the file must load, the sizes
 * must agree, then colours and pixels are compared under the given tolerance. The optional colour
 * check and the pixel count are independent, and either can fail the case. The pixel comparison
 * also builds the diff image, which is saved with the actual one only on failure. A separate
 * function renders the same cases to overwrite the control files, using the same path scheme, so
 * both must agree on how a name becomes a file.
 */
#include "testsupport/controlimage.h"

#include <QColor>
#include <QDir>
#include <QSet>

#include <cstdio>
#include <optional>

namespace quelt_test
{

namespace
{

bool closeColours(const QColor &a, const QColor &b, int channelTolerance)
{
    // The largest single channel difference decides and alpha is ignored: (10, 20, 30) against
    // (50, 20, 90) gives 60, too far for a tolerance of 48.
    const int delta =
        qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
    return delta <= channelTolerance;
}

// Whether the image has a pixel of about the colour within the shift of (x, y).
bool hasNear(const QImage &image, int x, int y, const QColor &colour, const imageTolerance_t &tolerance)
{
    // A shift of 1 searches nine pixels. Positions outside the image are skipped, so border pixels
    // have fewer candidates.
    for (int dy = -tolerance.shift; dy <= tolerance.shift; ++dy)
        for (int dx = -tolerance.shift; dx <= tolerance.shift; ++dx)
            if (image.valid(x + dx, y + dy) &&
                closeColours(image.pixelColor(x + dx, y + dy), colour, tolerance.channel))
                return true;
    return false;
}

// A colour of the image that the other image has nowhere, if any.
std::optional<QColor> colourMissingFrom(const QImage &image, const QImage &other, int channelTolerance)
{
    // Forcing alpha to opaque makes pixels that differ only in transparency count as one colour.
    auto colours = [](const QImage &picture) {
        QSet<QRgb> found;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                found.insert(picture.pixel(x, y) | 0xff000000u);
        return found;
    };
    const QSet<QRgb> others = colours(other);
    for (QRgb colour : colours(image)) {
        bool found = others.contains(colour);
        // The slow search through all colours runs only when there is no exact match, which keeps
        // images with many shared colours quick.
        for (auto it = others.begin(); !found && it != others.end(); ++it)
            found = closeColours(QColor(colour), QColor(*it), channelTolerance);
        if (!found)
            return QColor(colour);
    }
    return std::nullopt;
}

// The differing pixels of two images of the same size, painted red on a
// faded copy of the expected image.
int compareImages(const QImage &expected, const QImage &actual, const imageTolerance_t &tolerance,
                  QImage &diff)
{
    // A palette image cannot take arbitrary colours through setPixelColor, hence the conversion to
    // 32 bits.
    diff = expected.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QColor e = expected.pixelColor(x, y);
            const QColor a = actual.pixelColor(x, y);
            // Both directions are needed: where a black line is missing from the actual image, its
            // white pixel is easily found near the line in the expected one, but the expected
            // black is not found in the actual one.
            const bool same = closeColours(e, a, tolerance.channel) ||
                              (tolerance.shift > 0 && hasNear(expected, x, y, a, tolerance) &&
                               hasNear(actual, x, y, e, tolerance));
            if (!same) {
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

// GoogleTest accepts only letters, digits and underscores here and needs unique names, so "a-b"
// and "a_b" must not both be used.
std::string controlImageName(const ::testing::TestParamInfo<controlImage_t> &info)
{
    std::string name = info.param.name;
    for (char &c : name)
        if (c == '-')
            c = '_';
    return name;
}

::testing::AssertionResult matchesControlImage(const controlImage_t &control, const QString &controlDir,
                                               const imageTolerance_t &tolerance)
{
    const QString controlPath = controlDir + '/' + control.name + ".png";
    const QImage expected(controlPath);
    if (expected.isNull())
        return ::testing::AssertionFailure() << "cannot read " << qPrintable(controlPath);
    const QImage actual = control.render();
    // The pixel loop reads both images at the expected image's coordinates, so the sizes must be
    // equal before it runs.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << control.name << ": size " << actual.width() << "x" << actual.height() << " instead of "
               << expected.width() << "x" << expected.height();

    QString colourFault;
    if (tolerance.sameColours) {
        // Only the first missing colour found is reported, and the drawing's own extra colours are
        // looked for first.
        if (const std::optional<QColor> colour = colourMissingFrom(actual, expected, tolerance.channel))
            colourFault =
                QStringLiteral("; the drawing's colour %1 is not in the control image").arg(colour->name());
        else if (const std::optional<QColor> colour = colourMissingFrom(expected, actual, tolerance.channel))
            colourFault =
                QStringLiteral("; the control image's colour %1 is not in the drawing").arg(colour->name());
    }

    QImage diff;
    const int differing = compareImages(expected, actual, tolerance, diff);
    // A 100 by 100 image at the default share of 0.002 passes with 20 differing pixels and fails
    // with 21.
    const double share = double(differing) / (expected.width() * expected.height());
    if (share > tolerance.pixelShare || !colourFault.isEmpty()) {
        // Keep both for a look; the control image itself stays as it is.
        const QString keep = QStringLiteral(QUELT_CONTROL_ACTUAL_DIR "/");
        QDir().mkpath(keep);
        actual.save(keep + control.name + ".png");
        diff.save(keep + control.name + "-diff.png");
        return ::testing::AssertionFailure()
               << control.name << ": " << differing << " pixels differ from " << qPrintable(controlPath)
               << qPrintable(colourFault) << "; actual and diff images kept in " << qPrintable(keep);
    }
    return ::testing::AssertionSuccess();
}

int writeControlImages(const std::vector<controlImage_t> &controls, const QString &controlDir)
{
    int failures = 0;
    for (const controlImage_t &control : controls) {
        const QString path = controlDir + '/' + control.name + ".png";
        // A failure does not stop the loop, so the remaining images are still written. The folder
        // is not created here.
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
