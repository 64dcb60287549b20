/*
 * Tests reading, packing and comparing version numbers. Texts are checked through str(), which
 * shows all three numbers at once, including those left at 0. The packed tests also cover a micro
 * number too large for its 8 bits, and the last test separates ordering from the support rule.
 */
#include "base/common/version.h"

#include <gtest/gtest.h>

using zorvcommon::version_t;

TEST(Version, ReadsTheLeadingNumbersOfAText)
{
    // Reading stops at the first gap and does not resume: in "3.x.5" the 5 is not taken as minor
    // or micro, and in "1-2.3" the "-" is no separator.
    const struct {
        const char *text;
        const char *expected;
    } cases[] = {
        // clang-format off
        {"1.2.3", "1.2.3"},         {"2", "2.0.0"},       {"2.7", "2.7.0"},
        {"1.4.7rc", "1.4.7"},       {"x", "0.0.0"},       {"", "0.0.0"},
        {"3.x.5", "3.0.0"},         {"1.2.3.4", "1.2.3"}, {" 4.5.6", "4.5.6"},
        {"10.20.300", "10.20.300"}, {"1-2.3", "1.0.0"},
        // A sign is no part of a version: "-1" would wrap to 4294967295.
        {"-1.2.3", "0.0.0"},        {"1.-2.3", "1.0.0"},  {"1.2.+3", "1.2.0"},
        {"1. -2.3", "1.0.0"},
        // clang-format on
    };
    for (const auto &c : cases)
        EXPECT_EQ(version_t(c.text).str(), c.expected) << c.text;
}

TEST(Version, PackedFormRoundTrips)
{
    const version_t v(0x010203u);
    EXPECT_EQ(v.majorVersion(), 1u);
    EXPECT_EQ(v.minorVersion(), 2u);
    EXPECT_EQ(v.microVersion(), 3u);
    EXPECT_EQ(v.str(), "1.2.3");
    EXPECT_EQ(version_t(3, 4, 5).u32(), 0x030405u);
    EXPECT_EQ(version_t(version_t(7, 8, 9).u32()), version_t(7, 8, 9));
    // No masking: a micro number above 255 runs into the minor number.
    EXPECT_EQ(version_t(1, 0, 256).u32(), version_t(1, 1, 0).u32());
    // Both pack to 65792, yet equality compares the three numbers separately.
    EXPECT_NE(version_t(1, 0, 256), version_t(1, 1, 0));
    EXPECT_EQ(version_t(), version_t(0, 0, 0));
}

TEST(Version, OrderAndSupport)
{
    EXPECT_TRUE(version_t("1.2.3") < version_t("1.3.0"));
    EXPECT_FALSE(version_t("1.3.0") < version_t("1.2.3"));
    EXPECT_FALSE(version_t("1.2.3") < version_t("1.2.3"));
    EXPECT_TRUE(version_t("1.9.9") < version_t("2.0.0"));

    // A newer major number is refused just like an older one, while 1.2.0 supports 1.2.9 because
    // micro is not compared.
    const struct {
        const char *have;
        const char *wanted;
        bool supported;
    } cases[] = {
        {"1.5.0", "1.2.9", true}, {"1.5.0", "2.0.0", false}, {"1.1.0", "1.2.0", false},
        {"1.2.0", "1.2.9", true}, {"2.0.0", "1.0.0", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(version_t(c.have).supports(version_t(c.wanted)), c.supported)
            << c.have << " / " << c.wanted;
}
