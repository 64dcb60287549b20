#pragma once

#include <string>

namespace quelt
{

// A copy of the text with "a" to "z" made upper case; every other byte is
// kept, whatever locale the process runs in (names are matched on ASCII only).
std::string toUpper(const std::string &text);

} // namespace quelt
