/*
 * Reads the wall clock and turns on TCP_NODELAY; the other two functions have no effect.
 */
#include "base/common/systemhelpers.h"

#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace zorvcommon
{

double gettimestamp()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // 1500 ms gives 1 + 500 / 1000.0 = 1.5; whole and fraction are split before the conversion.
    return static_cast<double>(ms / 1000) + static_cast<double>(ms % 1000) / 1000.0;
}

void disableNagle(int socket)
{
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

bool setupErrorLog(const std::string &)
{
    return false;
}

void daemonize() {}

} // namespace zorvcommon
