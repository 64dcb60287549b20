#pragma once

#include "testsupport/controlimage.h"

#include <QString>

#include <vector>

namespace zorvcommon_qt_gui_test
{

// Widgets drawn from fixed settings in a pinned font, each compared with its
// control image "<name>.png" in the control folder.
const std::vector<quelt_test::controlImage_t> &controlImages();

QString controlImageDir();

} // namespace zorvcommon_qt_gui_test
