#pragma once

#include "testsupport/controlimage.h"

#include <QString>

#include <vector>

namespace zorvcommon_qt_gui_test {

using quelt_test::controlImage_t;

const std::vector<controlImage_t>& controlImages();

// The control folder in the source tree.
QString controlImageDir();

} // namespace zorvcommon_qt_gui_test
