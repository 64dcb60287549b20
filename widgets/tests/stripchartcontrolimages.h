#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <ostream>
#include <vector>

namespace zorvcommon_qt_gui_test {

// A widget drawn from fixed data and compared with the committed control
// image "<name>.png" in the control folder.
struct controlImage_t {
    const char* name;
    std::function<QImage()> render;
};

inline void PrintTo(const controlImage_t& control, std::ostream* out)
{
    *out << control.name;
}

const std::vector<controlImage_t>& controlImages();

// The control folder in the source tree.
QString controlImageDir();

} // namespace zorvcommon_qt_gui_test
