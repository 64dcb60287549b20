#include "processing/app/instanceguard.h"

#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

using corvel::instanceGuard_t;

TEST(instanceGuardTest, TheFirstInstanceOfAnIdHearsTheLaterOnes)
{
    // A fresh id, so that no other run of the tests interferes.
    const QString id = QStringLiteral("CorvelTest-") + QUuid::createUuid().toString(QUuid::Id128);
    instanceGuard_t first(id);
    EXPECT_FALSE(first.isRunning());
    EXPECT_FALSE(first.sendMessage(QStringLiteral("to nobody")));

    QSignalSpy received(&first, &instanceGuard_t::messageReceived);
    {
        instanceGuard_t second(id);
        EXPECT_TRUE(second.isRunning());
        EXPECT_EQ(second.id(), id);
        EXPECT_TRUE(second.sendMessage(QStringLiteral("wake up, \u00b0")));
    }
    ASSERT_TRUE(received.wait(5000) || received.count() == 1);
    EXPECT_EQ(received.first().first().toString(), QStringLiteral("wake up, \u00b0"));

    // Another id is independent.
    instanceGuard_t other(id + QStringLiteral("-other"));
    EXPECT_FALSE(other.isRunning());
}

TEST(instanceGuardTest, AnIdIsFreeAgainOnceItsFirstInstanceIsGone)
{
    const QString id = QStringLiteral("CorvelTest-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        instanceGuard_t first(id);
        EXPECT_FALSE(first.isRunning());
    }
    instanceGuard_t next(id);
    EXPECT_FALSE(next.isRunning());
}
