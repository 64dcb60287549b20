#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace corvel_test {

// A graph drawn from fixed data and compared with a committed control image
// "<name>.png" in the control folder.
struct controlImage_t {
    const char* name;
    std::function<QImage()> render;
};

const std::vector<controlImage_t>& controlImages();

// The control folder in the source tree.
QString controlImageDir();

} // namespace corvel_test
