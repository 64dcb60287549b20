#pragma once

#include <string>

namespace quelt_common_qt
{

// How a navigation quantity is rated by the displays' colours.
enum quality_t : int {
    none = 0,
    bad = 1,
    warn = 2,
    good = 3,
};

// The word a quality is kept as in a configuration file; empty for a value
// outside the enumeration.
std::string toConfigString(quality_t quality);
// Exact, case-sensitive match of one of the words; `out` is untouched when
// the word is not one of them.
bool fromConfigString(const std::string &word, quality_t &out);

} // namespace quelt_common_qt
