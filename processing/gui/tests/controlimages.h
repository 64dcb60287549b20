#pragma once

#include "testsupport/controlimage.h"

#include <QString>

#include <vector>

namespace corvel_test {

using quelt_test::controlImage_t;

const std::vector<controlImage_t>& controlImages();

// The control folder in the source tree.
QString controlImageDir();

} // namespace corvel_test
