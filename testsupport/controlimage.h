#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace quelt_test {

// A pixel differs when one of its channels is further off than this; small
// differences come from font rasterisers of other versions.
constexpr int ControlChannelTolerance = 48;
// Share of differing pixels that still passes.
constexpr double ControlPixelTolerance = 0.002;

// The number of differing pixels of two images of the same size; `diff`
// shows them red on a faded copy of the expected image.
int compareImages(const QImage& expected, const QImage& actual, QImage& diff,
                  int channelTolerance = ControlChannelTolerance);

// Compares a drawing with the committed control image "<controlDir>/<name>.png".
// On a mismatch the actual and diff images are kept in the build tree
// (tests/control-actual/) for a look; the control image stays as it is.
::testing::AssertionResult matchesControlImage(const QImage& actual, const QString& controlDir, const QString& name,
                                               double pixelTolerance = ControlPixelTolerance);

} // namespace quelt_test
