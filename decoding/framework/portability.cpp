#include "decoding/framework/portability.h"

namespace quelt
{
namespace portability
{

int set_stdin_binary()
{
    // POSIX streams never translate line ends: standard input is always
    // binary, so there is nothing to switch and no previous text mode.
    return 0;
}

} // namespace portability
} // namespace quelt
