#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <ostream>
#include <vector>

namespace corvel_test {

// A graph drawn from fixed data and compared with a committed control image
// "<name>.png" in the control folder.
struct controlImage_t {
    const char* name;
    std::function<QImage()> render;
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const controlImage_t& control, std::ostream* out)
{
    *out << control.name;
}

const std::vector<controlImage_t>& controlImages();

// The control folder in the source tree.
QString controlImageDir();

} // namespace corvel_test
