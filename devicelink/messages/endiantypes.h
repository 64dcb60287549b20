#pragma once

#include <QtGlobal>

// The fixed-width names with which the library's signals and slots declare
// their numeric arguments. Code that connects by signature text names these
// aliases, so every signal spells them exactly so.
namespace endian
{

using u16_t = quint16;
using u32_t = quint32;
using f32_t = float;
using f64_t = double;

} // namespace endian
