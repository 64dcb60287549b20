/*
 * Checks reading version numbers from text, joining them into text and ordering them, including
 * how the output arguments look after a failure.
 */
#include "devicelink/helpers/versions.h"

#include <gtest/gtest.h>

using namespace quelt_common_qt;
using numbers_t = std::vector<unsigned>;

TEST(Versions, Parse)
{
    const struct {
        const char *text;
        bool ok;
        numbers_t numbers;
    } cases[] = {
        {"firmware 3.10.2b", true, {3, 10, 2}},
        {"  fw   v1-22_7  extra", true, {1, 22, 7}},
        {"firmware", false, {}},
        {"firmware beta", false, {}},
        {"", false, {}},
    };
    for (const auto &c : cases) {
        // Starts non-empty to show that a failed parse also clears the output.
        numbers_t out{99};
        EXPECT_EQ(parseVersion(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.numbers) << c.text;
    }
}

TEST(Versions, Build)
{
    QString text = "old";
    EXPECT_FALSE(buildVersion(text, {1, 2}));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(buildVersion(text, {1, 2, 3, 4}));
    EXPECT_EQ(text, "1.2.3.4");
}

TEST(Versions, Compare)
{
    // Missing trailing numbers do not count as zero: the shorter list is a prefix and sorts first.
    EXPECT_EQ(versionCompare({1, 2}, {1, 2, 0}), -1);
    EXPECT_EQ(versionCompare({1, 2, 0}, {1, 2}), 1);
    EXPECT_EQ(versionCompare({1, 10}, {1, 9, 9}), 1);
    EXPECT_EQ(versionCompare({3, 1, 4}, {3, 1, 4}), 0);
}
