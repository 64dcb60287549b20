#include "base/common/keyValueList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace zorvcommon;

namespace
{

using bytes_t = std::vector<unsigned char>;
using keys_t = std::vector<unsigned>;

bytes_t recordOf(const keyValueListEncoder_t &encoder)
{
    return encoder.data() ? bytes_t(encoder.data(), encoder.data() + encoder.size()) : bytes_t();
}

} // namespace

TEST(KeyList, ReadsTheBitmap)
{
    const unsigned char bitmap[] = {0x90};
    const keyList_t keys(bitmap, 1);
    const struct {
        int after;
        int next;
    } cases[] = {{-1, 0}, {-7, 0}, {0, 3}, {1, 3}, {3, -1}, {7, -1}, {100, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(keys.nextKey(c.after), c.next) << c.after;
    EXPECT_EQ(keys.maxKey(), 7);
    EXPECT_EQ(keys.getKeys(), (keys_t{0, 3}));
    EXPECT_TRUE(keys.isSet(0));
    EXPECT_FALSE(keys.isSet(1));
    EXPECT_TRUE(keys.isSet(3));
    EXPECT_FALSE(keys.isSet(8));

    const keyList_t none;
    EXPECT_EQ(none.maxKey(), -1);
    EXPECT_EQ(none.nextKey(-1), -1);
    EXPECT_FALSE(none.isSet(0));
    EXPECT_EQ(none.size(), 0u);
    EXPECT_EQ(keyList_t(nullptr, 4).size(), 0u);

    const unsigned char wide[] = {0x00, 0x00, 0x01};
    EXPECT_EQ(keyList_t(wide, 3).getKeys(), (keys_t{23}));
}

TEST(KeyListEncoder, GrowsAndTrimsTheBitmap)
{
    keyListEncoder_t encoder;
    encoder.addKey(9);
    EXPECT_EQ(encoder.data(), nullptr); // not built yet
    EXPECT_EQ(encoder.size(), 0u);
    encoder.build();
    ASSERT_EQ(encoder.size(), 2u);
    EXPECT_EQ(bytes_t(encoder.data(), encoder.data() + 2), (bytes_t{0x00, 0x40}));

    encoder.addKey(1);
    encoder.removeKey(9);
    ASSERT_EQ(encoder.size(), 1u);
    EXPECT_EQ(encoder.data()[0], 0x40);
    encoder.removeKey(1);
    encoder.removeKey(300); // beyond the bitmap: nothing to clear
    EXPECT_EQ(encoder.size(), 0u);
    EXPECT_EQ(encoder.data(), nullptr);

    encoder.addKey(maxKeyListKey);
    EXPECT_EQ(encoder.size(), 65535u);
    encoder.clear();
    EXPECT_EQ(encoder.size(), 0u);
}

TEST(KeyValueList, BuildsTheRecordInKeyOrder)
{
    keyValueListEncoder_t encoder;
    encoder.add<unsigned short>(3, 0x0102);
    encoder.add<std::string>(0, "ab");
    EXPECT_EQ(encoder.data(), nullptr);
    encoder.build();
    const bytes_t expected = {0x00, 0x01, 0x90, 0x00, 0x02, 'a', 'b', 0x01, 0x02};
    EXPECT_EQ(recordOf(encoder), expected);
    EXPECT_EQ(encoder.keyDataSize(), 1u);
    EXPECT_EQ(encoder.keyData()[0], 0x90);
    EXPECT_EQ(encoder.valueDataSize(), 6u);
    EXPECT_EQ(encoder.valueData(), encoder.data() + 3);

    keyValueList_t list(expected.data(), static_cast<unsigned>(expected.size()));
    EXPECT_EQ(list.getKeys(), (keys_t{0, 3}));
    EXPECT_TRUE(list.keyList().isSet(3));
    EXPECT_EQ(list.decode<std::string>(0), "ab");
    EXPECT_EQ(list.decode<unsigned short>(3), 0x0102);
    EXPECT_FALSE(list.hasError());

    // The same values, with bitmap and values given apart.
    keyValueList_t apart;
    apart.init(encoder.keyData(), encoder.keyDataSize(), encoder.valueData(), encoder.valueDataSize());
    EXPECT_EQ(apart.decode<std::string>(0), "ab");
    EXPECT_EQ(apart.decode<unsigned short>(3), 0x0102);
}

TEST(KeyValueList, RepeatedKeysKeepTheirOrder)
{
    keyValueListEncoder_t encoder;
    encoder.add<int>(5, 1);
    encoder.add<double>(2, 0.5);
    encoder.add<int>(5, 2);
    encoder.build();
    keyValueList_t list(encoder.data(), encoder.size());
    EXPECT_EQ(list.decode<double>(2), 0.5);
    EXPECT_EQ(list.decode<int>(5), 1);
    EXPECT_EQ(list.decode<int>(5), 2);
    EXPECT_FALSE(list.hasError());

    // A rebuild after more values holds them all.
    encoder.add<int>(0, 7);
    encoder.build();
    keyValueList_t again(encoder.data(), encoder.size());
    EXPECT_EQ(again.getKeys(), (keys_t{0, 2, 5}));
    EXPECT_EQ(again.decode<int>(0), 7);

    // initDecode starts the keys again but not the values: key 0 now reads
    // the first four bytes of key 2's double 0.5.
    again.initDecode();
    EXPECT_EQ(again.decode<int>(0), 0x3FE00000);
}

TEST(KeyValueList, EveryTypeRoundTrips)
{
    keyValueListEncoder_t encoder;
    encoder.add<signed char>(0, -5);
    encoder.add<unsigned char>(1, 250);
    encoder.add<short>(2, -300);
    encoder.add<unsigned short>(3, 60000);
    encoder.add<int>(4, -70000);
    encoder.add<unsigned>(5, 4000000000u);
    encoder.add<long long>(6, -5000000000LL);
    encoder.add<unsigned long long>(7, 0xFEDCBA9876543210ull);
    encoder.add<std::int64_t>(8, -2);
    encoder.add<float>(9, 1.5f);
    encoder.add<double>(10, -0.25);
    encoder.add<std::string>(11, "");
    encoder.add<std::string>(12, "text");
    encoder.build();
    EXPECT_EQ(encoder.size(), 2u + 2u + 1 + 1 + 2 + 2 + 4 + 4 + 8 + 8 + 8 + 4 + 8 + 2 + 6);

    keyValueList_t list(encoder.data(), encoder.size());
    EXPECT_EQ(list.decode<signed char>(0), -5);
    EXPECT_EQ(list.decode<unsigned char>(1), 250);
    EXPECT_EQ(list.decode<short>(2), -300);
    EXPECT_EQ(list.decode<unsigned short>(3), 60000);
    EXPECT_EQ(list.decode<int>(4), -70000);
    EXPECT_EQ(list.decode<unsigned>(5), 4000000000u);
    EXPECT_EQ(list.decode<long long>(6), -5000000000LL);
    EXPECT_EQ(list.decode<unsigned long long>(7), 0xFEDCBA9876543210ull);
    EXPECT_EQ(list.decode<std::int64_t>(8), -2);
    EXPECT_EQ(list.decode<float>(9), 1.5f);
    EXPECT_EQ(list.decode<double>(10), -0.25);
    EXPECT_EQ(list.decode<std::string>(11), "");
    EXPECT_EQ(list.decode<std::string>(12), "text");
    EXPECT_FALSE(list.hasError());
}

TEST(KeyValueList, EmptyRecords)
{
    keyValueListEncoder_t encoder;
    encoder.build();
    EXPECT_EQ(recordOf(encoder), (bytes_t{0x00, 0x00}));
    EXPECT_EQ(encoder.keyDataSize(), 0u);
    EXPECT_EQ(encoder.valueDataSize(), 0u);
    const keyValueList_t list(encoder.data(), encoder.size());
    EXPECT_TRUE(list.getKeys().empty());

    encoder.add<int>(1, 1);
    encoder.clear();
    EXPECT_EQ(encoder.data(), nullptr);
    EXPECT_EQ(encoder.keyData(), nullptr);
    EXPECT_EQ(encoder.valueData(), nullptr);
    encoder.build();
    EXPECT_EQ(recordOf(encoder), (bytes_t{0x00, 0x00}));

    const unsigned char one = 0;
    EXPECT_TRUE(keyValueList_t(&one, 1).getKeys().empty());
    EXPECT_TRUE(keyValueList_t(nullptr, 10).getKeys().empty());
}

TEST(KeyValueList, AValueThatCannotBeStoredLeavesNoRecord)
{
    keyValueListEncoder_t encoder;
    encoder.add<int>(0, 1);
    encoder.add<std::string>(1, std::string(65536, 'x'));
    encoder.build();
    EXPECT_EQ(encoder.data(), nullptr);
    EXPECT_EQ(encoder.size(), 0u);

    encoder.clear();
    encoder.add<int>(0, 1);
    encoder.build();
    EXPECT_EQ(recordOf(encoder), (bytes_t{0x00, 0x01, 0x80, 0, 0, 0, 1}));
}

// Every truncation of a valid record either reads as an empty list (shorter
// than its bitmap) or gives the values that are all there and the error flag
// for the rest; each prefix lives in a buffer of exactly its size, so the
// sanitizers see any read outside it.
TEST(KeyValueList, TruncatedRecordsNeverReadOutside)
{
    keyValueListEncoder_t encoder;
    encoder.add<unsigned short>(3, 0x0102);
    encoder.add<std::string>(0, "ab");
    encoder.add<double>(9, 3.0);
    encoder.build();
    const bytes_t record = recordOf(encoder);
    // 00 02 | 90 40 | 00 02 'a' 'b' | 01 02 | 40 08 00 00 00 00 00 00
    ASSERT_EQ(record.size(), 18u);

    for (unsigned length = 0; length <= record.size(); ++length) {
        SCOPED_TRACE(length);
        const bytes_t prefix(record.begin(), record.begin() + length);
        keyValueList_t list(length ? prefix.data() : nullptr, length);
        if (length < 4) {
            EXPECT_TRUE(list.getKeys().empty());
            continue;
        }
        ASSERT_EQ(list.getKeys(), (keys_t{0, 3, 9}));
        EXPECT_EQ(list.decode<std::string>(0), length >= 8 ? "ab" : "");
        EXPECT_EQ(list.hasError(), length < 8);
        const unsigned short second = list.decode<unsigned short>(3);
        const double third = list.decode<double>(9);
        if (length < 18) {
            EXPECT_TRUE(list.hasError());
            EXPECT_EQ(third, 0.0);
        } else {
            EXPECT_FALSE(list.hasError());
            EXPECT_EQ(second, 0x0102);
            EXPECT_EQ(third, 3.0);
        }
    }
}

#ifndef NDEBUG
TEST(KeyValueListDeathTest, ProgrammerErrorsStopTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const unsigned char record[] = {0x00, 0x01, 0x90, 0x00, 0x02, 'a', 'b', 0x01, 0x02};
    EXPECT_DEATH(
        {
            keyValueList_t list(record, sizeof record);
            list.decode<unsigned short>(3); // key 0 must come first
        },
        "key_\\) == m_d->lastKey");

    keyListEncoder_t keys;
    EXPECT_DEATH(keys.addKey(maxKeyListKey + 1), "key <= maxKeyListKey");
}
#endif
