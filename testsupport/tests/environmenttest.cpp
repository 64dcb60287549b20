#include <gtest/gtest.h>

#include <QString>
#include <ctime>

// Every test program runs in a non-UTC time zone and offscreen; if the
// environment stops reaching the tests, local-time faults hide again.
TEST(TestEnvironment, RunsInANonUtcTimeZone)
{
    EXPECT_EQ(qEnvironmentVariable("TZ"), QStringLiteral("Pacific/Auckland"));
    tzset();
    const time_t t = 1700000000; // 2023-11-14, New Zealand daylight time
    struct tm local {
    };
    localtime_r(&t, &local);
    EXPECT_NE(local.tm_gmtoff, 0) << "the zone database may be missing (package tzdata)";
}

TEST(TestEnvironment, WidgetsRunOffscreen)
{
    EXPECT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
}
