#include "base/common/ioBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using zorvcommon::ioBuffer_t;

namespace
{

void fill(ioBuffer_t &buffer, const std::string &text)
{
    ASSERT_LE(text.size(), buffer.freeSize());
    std::memcpy(buffer.freeArea(), text.data(), text.size());
    buffer.markUsed(static_cast<unsigned>(text.size()));
}

std::string held(const ioBuffer_t &buffer)
{
    return std::string(reinterpret_cast<const char *>(buffer.usedArea()), buffer.usedSize());
}

// Offset of the used area from the start of the buffer, while the free area
// reaches the buffer's end.
long usedOffset(const ioBuffer_t &buffer)
{
    return static_cast<long>(buffer.capacity()) - buffer.freeSize() - buffer.usedSize();
}

} // namespace

TEST(IoBuffer, StartsEmpty)
{
    ioBuffer_t standard;
    EXPECT_EQ(standard.capacity(), 1024u);
    EXPECT_EQ(standard.freeSize(), 1024u);
    EXPECT_EQ(standard.usedSize(), 0u);
    EXPECT_EQ(standard.freeArea(), standard.usedArea());
}

TEST(IoBuffer, ConsumedFrontIsReclaimedOnlyOnRequest)
{
    ioBuffer_t buffer(16);
    fill(buffer, "0123456789");
    buffer.markFree(4);
    EXPECT_EQ(held(buffer), "456789");
    EXPECT_EQ(buffer.usedSize(), 6u);
    EXPECT_EQ(buffer.freeSize(), 6u);
    EXPECT_EQ(usedOffset(buffer), 4);

    EXPECT_TRUE(buffer.requestFree(6)); // enough already: nothing moves
    EXPECT_EQ(usedOffset(buffer), 4);

    EXPECT_TRUE(buffer.requestFree(8));
    EXPECT_EQ(usedOffset(buffer), 0);
    EXPECT_EQ(buffer.freeSize(), 10u);
    EXPECT_EQ(held(buffer), "456789");

    EXPECT_FALSE(buffer.requestFree(11)); // never grows
    EXPECT_EQ(buffer.capacity(), 16u);
    EXPECT_EQ(held(buffer), "456789");
}

TEST(IoBuffer, ConsumingEverythingResets)
{
    ioBuffer_t buffer(16);
    fill(buffer, "abcdef");
    buffer.markFree(2);
    buffer.markFree(4);
    EXPECT_EQ(buffer.usedSize(), 0u);
    EXPECT_EQ(buffer.freeSize(), 16u);
    EXPECT_EQ(buffer.freeArea(), buffer.usedArea());

    fill(buffer, "xyz");
    buffer.clear();
    EXPECT_EQ(buffer.freeSize(), 16u);
    EXPECT_EQ(buffer.usedSize(), 0u);
}

TEST(IoBuffer, ReserveMovesAndKeepsTheHeldBytes)
{
    ioBuffer_t buffer(8);
    fill(buffer, "abcdefgh");
    buffer.markFree(5);
    buffer.reserve(32);
    EXPECT_EQ(buffer.capacity(), 32u);
    EXPECT_EQ(held(buffer), "fgh");
    EXPECT_EQ(buffer.freeSize(), 29u);
    EXPECT_EQ(usedOffset(buffer), 0);

    buffer.reserve(3); // shrinking down to the held bytes is allowed
    EXPECT_EQ(buffer.capacity(), 3u);
    EXPECT_EQ(held(buffer), "fgh");
    EXPECT_EQ(buffer.freeSize(), 0u);
}

TEST(IoBuffer, CopiesHoldTheSameBytesAtTheirStart)
{
    ioBuffer_t original(16);
    fill(original, "0123456789");
    original.markFree(3);

    ioBuffer_t copy(original);
    EXPECT_EQ(copy.capacity(), 16u);
    EXPECT_EQ(held(copy), "3456789");
    EXPECT_EQ(copy.freeSize(), original.freeSize());

    fill(copy, "x");
    EXPECT_EQ(held(original), "3456789");

    ioBuffer_t assigned(4);
    assigned = original;
    EXPECT_EQ(assigned.capacity(), 16u);
    EXPECT_EQ(held(assigned), "3456789");

    const ioBuffer_t &same = original;
    original = same;
    EXPECT_EQ(held(original), "3456789");
    EXPECT_EQ(usedOffset(original), 3);
}

#ifndef NDEBUG
TEST(IoBufferDeathTest, OverdrawnAmountsStopTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ioBuffer_t buffer(4);
    EXPECT_DEATH(buffer.markUsed(5), "m_d->m_freeSize >= size_");
    EXPECT_DEATH(buffer.markFree(1), "m_d->m_usedSize >= size_");
    fill(buffer, "abc");
    EXPECT_DEATH(buffer.reserve(2), "m_d->m_usedSize <= size_");
}
#endif
