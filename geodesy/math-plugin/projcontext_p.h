#pragma once

// Internal to the math plug-in: the only header besides the sources that sees
// PROJ's C API.

#include <proj.h>

#include <string>

namespace zorvgeodesy
{
namespace projmath
{

// The PROJ context of the calling thread. PROJ contexts must not be shared
// between threads, so each thread gets its own, created on first use and
// destroyed when the thread ends. A thread that is already ending (its own
// context gone, as for the objects destroyed at process exit) gets a context
// kept for that purpose.
PJ_CONTEXT *threadContext();

// The text of a PROJ error number, taken from the calling thread's context.
std::string projErrorText(int error);

} // namespace projmath
} // namespace zorvgeodesy
