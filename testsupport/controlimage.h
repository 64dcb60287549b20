#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quelt_test
{

// A drawing made from fixed input and compared with a committed control image
// "<name>.png" in a control folder.
struct controlImage_t {
    const char *name;
    std::function<QImage()> render;
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const controlImage_t &control, std::ostream *out)
{
    *out << control.name;
}

// The case's name as a test name ("-" becomes "_").
std::string controlImageName(const ::testing::TestParamInfo<controlImage_t> &info);

// How far a drawing may stray from its control image. The defaults allow the
// small differences of other font rasterisers.
struct imageTolerance_t {
    // A pixel differs when one of its channels is further off than this.
    int channel = 48;
    // Share of differing pixels that still passes.
    double pixelShare = 0.002;
    // A pixel also matches a pixel of the other image up to this many pixels
    // away (checked both ways): for drawings of the same data by another
    // rasteriser, such as OpenGL, whose lines may lie a pixel off but must
    // have the same colours.
    int shift = 0;
    // Every colour of either image also occurs in the other: a drawing by
    // another rasteriser must bring no colours of its own, however few its
    // pixels.
    bool sameColours = false;
};

// Renders the case and compares it with its control image. On failure the
// actual and a diff image are kept in the build tree; the control image is
// never touched.
::testing::AssertionResult matchesControlImage(const controlImage_t &control, const QString &controlDir,
                                               const imageTolerance_t &tolerance = imageTolerance_t());

// Rewrites the control images of the cases; for the regeneration programs
// only, which run by hand. Returns the number of images not written.
int writeControlImages(const std::vector<controlImage_t> &controls, const QString &controlDir);

} // namespace quelt_test
