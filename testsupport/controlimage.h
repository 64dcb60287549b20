#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quelt_test {

// A drawing made from fixed data and compared with a committed control image
// "<name>.png" in its folder.
struct controlImage_t {
    const char* name;
    std::function<QImage()> render;
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const controlImage_t& control, std::ostream* out)
{
    *out << control.name;
}

// The case's name as a test name ('-' is not allowed there).
std::string controlImageTestName(const controlImage_t& control);

// Renders the case and compares it with its control image, with a tolerance
// for the small differences of other font rasterisers. On a mismatch the
// actual and a diff image are kept in the build tree for a look; the control
// image itself stays as it is.
::testing::AssertionResult matchesControlImage(const controlImage_t& control, const QString& controlDir);

// The main of the programs that rewrite control images (run only through the
// regeneration scripts): makes the application object as the tests do,
// writes every case's image and returns the exit code.
int writeControlImages(int argc, char** argv, const std::vector<controlImage_t>& controls,
                       const QString& controlDir);

} // namespace quelt_test
