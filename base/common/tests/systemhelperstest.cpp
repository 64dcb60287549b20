/*
 * Checks the system helpers against the running process. The clock reading is bracketed by two
 * reads of the system clock, and TCP_NODELAY is read back from a real socket before and after the
 * call. The last test expects the error log to be refused and the process ID to stay the same.
 */
#include "base/common/systemhelpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace zorvcommon;

TEST(SystemHelpers, TimestampIsUnixTimeInMilliseconds)
{
    // std::time reads a coarse clock that can lag a few milliseconds behind
    // the system clock, so bracket with the system clock itself.
    using namespace std::chrono;
    const auto seconds = [] {
        return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
    };
    const double before = seconds();
    const double now = gettimestamp();
    const double after = seconds();
    // A time cut to milliseconds can lie below `before`, 10.0007 giving 10.000, so the lower bound
    // is cut the same way.
    EXPECT_GE(now, std::floor(before * 1000.0) / 1000.0);
    EXPECT_LE(now, after);
    const double ms = now * 1000.0;
    // Doubles near 1.7e9 seconds are about 0.00024 ms apart, so a whole millisecond count needs
    // this tolerance.
    EXPECT_NEAR(ms, std::round(ms), 1e-3) << "no finer than milliseconds";
}

TEST(SystemHelpers, DisableNagleSetsTcpNoDelay)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    int value = -1;
    socklen_t size = sizeof(value);
    // The option must start cleared, or the check after the call would prove nothing.
    ASSERT_EQ(::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &value, &size), 0);
    EXPECT_EQ(value, 0);
    disableNagle(fd);
    ASSERT_EQ(::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &value, &size), 0);
    EXPECT_NE(value, 0);
    ::close(fd);

    disableNagle(-1); // not a socket: quietly nothing
}

TEST(SystemHelpers, NoErrorLogAndNoDaemon)
{
    EXPECT_FALSE(setupErrorLog("/tmp/errors.log"));
    const pid_t pid = ::getpid();
    daemonize();
    EXPECT_EQ(::getpid(), pid);
}
