#pragma once

#include "testsupport/controlimage.h"

#include <QString>

#include <vector>

namespace quelt_quality_test
{

// The quality graphs drawn from fixed histories, and the time-slice bar,
// at a fixed size with a pinned font and style.
const std::vector<quelt_test::controlImage_t> &graphControlImages();

// The control folder in the source tree.
QString graphControlImageDir();

} // namespace quelt_quality_test
