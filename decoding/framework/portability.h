#pragma once

namespace quelt
{
namespace portability
{

// Puts the process's standard input into binary mode (no line-end
// translation) for tools that read binary data from it. Returns the previous
// mode, or -1 on failure.
int set_stdin_binary();

} // namespace portability
} // namespace quelt
