#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quelt_test {

// A drawing made from fixed data and compared with the committed control
// image "<name>.png" of its library's control folder.
struct controlImage_t {
    const char* name;
    std::function<QImage()> render;
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const controlImage_t& control, std::ostream* out)
{
    *out << control.name;
}

// The case's name as a test name ("time-data" becomes "time_data").
std::string controlImageTestName(const ::testing::TestParamInfo<controlImage_t>& info);

// Writes every case's drawing into the control folder; the regeneration
// scripts' programs call it, the tests never do. Returns the number of
// images that could not be written.
int writeControlImages(const std::vector<controlImage_t>& images, const QString& controlDir);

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
