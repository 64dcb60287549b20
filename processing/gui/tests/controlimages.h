#pragma once

#include "testsupport/controlimage.h"

#include <QString>

#include <vector>

namespace corvel_test
{

// Graphs drawn from fixed data, each compared with its control image
// "<name>.png" in the control folder.
using controlImage_t = quelt_test::controlImage_t;

const std::vector<controlImage_t> &controlImages();

// The control folder in the source tree.
QString controlImageDir();

} // namespace corvel_test
