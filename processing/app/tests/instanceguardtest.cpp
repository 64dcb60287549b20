/*
 * Checks how instances sharing an id find each other and pass text, and which bytes count as a
 * message. The first two tests use real guards whose scopes decide who is alive; the last one
 * calls the static decoder directly and needs no guard.
 */
#include "processing/app/instanceguard.h"

#include <QDataStream>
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
    // With no earlier instance to receive it, sending must report failure.
    EXPECT_FALSE(first.sendMessage(QStringLiteral("to nobody")));

    // The spy has to exist before the second guard sends, or the signal could go unrecorded.
    QSignalSpy received(&first, &instanceGuard_t::messageReceived);
    {
        // The sender is destroyed before the wait below, so the text must outlive it.
        instanceGuard_t second(id);
        EXPECT_TRUE(second.isRunning());
        EXPECT_EQ(second.id(), id);
        EXPECT_TRUE(second.sendMessage(QStringLiteral("wake up, \u00b0")));
    }
    // wait() returns false if the signal came before it was called, hence the check of the count.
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
        // The inner scope destroys the first guard, which must release the id.
        instanceGuard_t first(id);
        EXPECT_FALSE(first.isRunning());
    }
    instanceGuard_t next(id);
    EXPECT_FALSE(next.isRunning());
}

TEST(instanceGuardTest, OnlyOneWholeBoundedTextIsAMessage)
{
    const auto encode = [](const QString &text) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << text;
        return bytes;
    };
    // QDataStream writes a 4-byte length and then two bytes per character, so this text fills the
    // limit and one more character exceeds it by two bytes.
    const QString longest((instanceGuard_t::MaxMessageBytes - 4) / 2, QLatin1Char('x'));
    const struct {
        const char *what;
        QByteArray bytes;
        bool ok;
        QString text;
    } cases[] = {
        {"a path", encode(QStringLiteral("/data/run.cyrrel")), true, QStringLiteral("/data/run.cyrrel")},
        {"the longest text", encode(longest), true, longest},
        {"one character more", encode(longest + QLatin1Char('x')), false, QString()},
        {"nothing", QByteArray(), false, QString()},
        {"a length beyond the bytes", QByteArray::fromHex("7ffffffe0041"), false, QString()},
        {"an odd length", QByteArray::fromHex("000000030041"), false, QString()},
        {"bytes after the text", encode(QStringLiteral("a")) + "x", false, QString()},
    };
    for (const auto &c : cases) {
        // The preset text shows that a rejected message leaves the caller's string untouched.
        QString text = QStringLiteral("unchanged");
        EXPECT_EQ(instanceGuard_t::decodeMessage(c.bytes, text), c.ok) << c.what;
        EXPECT_EQ(text, c.ok ? c.text : QStringLiteral("unchanged")) << c.what;
    }
}
