#pragma once

#include "testsupport/controlimage.h"

#include <QString>

#include <vector>

namespace quelt_display_test
{

// The polar displays, the QC graphs and a forecast graph drawn from fixed settings at a fixed size, with a
// pinned font and a device-pixel ratio of 1.
const std::vector<quelt_test::controlImage_t> &displayControlImages();

// The control folder in the source tree.
QString displayControlImageDir();

} // namespace quelt_display_test
