#pragma once

#include <string>

namespace zorvcommon
{

// The current time in seconds since 1970-01-01 00:00 UTC, with millisecond
// resolution.
double gettimestamp();

// Sends small writes on a TCP socket at once (TCP_NODELAY). Failures, such
// as a descriptor that is no TCP socket, are not reported.
void disableNagle(int socket);

// No error log is provided: always false.
bool setupErrorLog(const std::string &path);

// Stays in the foreground: the programs of the family run attended.
void daemonize();

} // namespace zorvcommon
