#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quelt_test {

// A drawing made from fixed input and compared with a committed control image
// "<name>.png" in a control folder.
struct controlImage_t {
    const char* name;
    std::function<QImage()> render;
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const controlImage_t& control, std::ostream* out)
{
    *out << control.name;
}

// The case's name as a test name ("-" becomes "_").
std::string controlImageName(const ::testing::TestParamInfo<controlImage_t>& info);

// Renders the case and compares it with its control image, allowing the small
// differences of other font rasterisers. On failure the actual and a diff
// image are kept in the build tree; the control image is never touched.
::testing::AssertionResult matchesControlImage(const controlImage_t& control, const QString& controlDir);

// Rewrites the control images of the cases; for the regeneration programs
// only, which run by hand. Returns the number of images not written.
int writeControlImages(const std::vector<controlImage_t>& controls, const QString& controlDir);

} // namespace quelt_test
