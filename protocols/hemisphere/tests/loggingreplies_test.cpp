// Getters of the data-logging ("$>JFLASH") and L-band ("$>JLBEAM") replies.
#include "protocols/hemisphere/jflashmsgs.h"
#include "protocols/hemisphere/jlbeammsgs.h"
#include "protocols/hemisphere/tests/replytestutil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace hemisphere;
using hemisphere_test::reply;

namespace
{

// Checks how values are taken out of fields that hold more than a bare number or name. Free space
// comes with its unit, file names with a path before them, and satellite settings as a key and a
// value in one field. As elsewhere, a sentence becomes a reply, the reply is viewed as its class,
// and each getter returns false if its field doesn't fit.
TEST(loggingReplies, freeSpace)
{
    // The field must be a whole number followed by the word "bytes"; extra spaces are allowed. The
    // second row, 2 to the power of 34, needs more than 32 bits, and the third is the largest
    // 64-bit value, so that one more no longer fits.
    const struct {
        const char *field2;
        bool read;
        uint64_t bytes;
    } cases[] = {
        {"1024 bytes", true, 1024},
        {" 17179869184  bytes", true, 17179869184ull},
        {"18446744073709551615 bytes", true, 18446744073709551615ull},
        {"18446744073709551616 bytes", false, 0}, // does not fit
        {"-5 bytes", false, 0},                   // never wrapped into a huge amount
        {"1024 kB", false, 0},
        {"1024", false, 0},
        {"bytes", false, 0},
        {"", false, 0},
    };
    for (const auto &c : cases) {
        const auto r = reply(std::string("$>JFLASH,FREESPACE,") + c.field2);
        const auto *space = r->as<jflashFreeSpaceMsg_t>();
        // The class depends on the subcommand alone: even an unreadable amount gives a free-space
        // reply, and only the getter refuses it.
        ASSERT_NE(space, nullptr) << c.field2;
        uint64_t bytes = 0;
        EXPECT_EQ(space->decodeFreeSpace(bytes), c.read) << c.field2;
        if (c.read) {
            EXPECT_EQ(bytes, c.bytes) << c.field2;
        }
    }
    uint64_t bytes = 0;
    EXPECT_FALSE(reply("$>JFLASH,FREESPACE")->as<jflashFreeSpaceMsg_t>()->decodeFreeSpace(bytes));
}

// The name is what follows the last backslash: from mass_storage:\LOGS\DATA0001.BIN only
// DATA0001.BIN remains. A path without a backslash is refused, while a directory entry has no path
// and is returned whole.
TEST(loggingReplies, fileNames)
{
    std::string name;
    const auto opened = reply("$>JFLASH,OPEN mass_storage:\\LOGS\\DATA0001.BIN");
    EXPECT_TRUE(opened->as<jflashFileOpenedMsg_t>()->decodeOpenFilename(name));
    EXPECT_EQ(name, "DATA0001.BIN");
    const auto open = reply("$>JFLASH,mass_storage:\\DATA0002.BIN");
    EXPECT_TRUE(open->as<jflashOpenFilenameMsg_t>()->decodeOpenFilename(name));
    EXPECT_EQ(name, "DATA0002.BIN");
    EXPECT_FALSE(
        reply("$>JFLASH,OPEN mass_storage:DATA.BIN")->as<jflashFileOpenedMsg_t>()->decodeOpenFilename(name));
    EXPECT_TRUE(reply("$>JFLASH,DATA0003.BIN")->as<jflashDirFilenameMsg_t>()->decodeDirFilename(name));
    EXPECT_EQ(name, "DATA0003.BIN");
}

TEST(lbandReplies, selectedSatelliteFields)
{
    // Fields are found by the key at their start, and the value follows after a space. The baud
    // rate has its key but no number, so that getter alone fails.
    const auto r = reply("$>JLBEAM,SENT 1545.9850,Used 1545.9900,AUTO,Geo -101,BAUD x,auto");
    const auto *sat = r->as<jlbeamSelectedSatMsg_t>();
    ASSERT_NE(sat, nullptr);
    double value = 0.0;
    unsigned rate = 0;
    EXPECT_TRUE(sat->decodeFreqRequested(value));
    EXPECT_DOUBLE_EQ(value, 1545.985);
    EXPECT_TRUE(sat->decodeFreqUsed(value));
    EXPECT_DOUBLE_EQ(value, 1545.99);
    EXPECT_TRUE(sat->decodeLongitude(value));
    EXPECT_DOUBLE_EQ(value, -101 * 3.141592653589793 / 180.0);
    EXPECT_FALSE(sat->decodeBaudRate(rate));
    EXPECT_TRUE(sat->decodeAutoMode());

    // "auto" in lower case is neither the flag nor a key; copies keep the values.
    const auto manual = reply("$>JLBEAM,auto,BAUD 1200");
    // Copied from the class itself, so the copy has to bring along whatever the getters need.
    const jlbeamSelectedSatMsg_t copy(*manual->as<jlbeamSelectedSatMsg_t>());
    EXPECT_FALSE(copy.decodeAutoMode());
    EXPECT_TRUE(copy.decodeBaudRate(rate));
    EXPECT_EQ(rate, 1200u);
    // There is no SENT field in this sentence, so there is no requested frequency to read.
    EXPECT_FALSE(copy.decodeFreqRequested(value));
}

TEST(lbandReplies, satelliteListLine)
{
    // In this form the fields have no keys and are known by position: frequency, longitude, name
    // and baud rate. The longitude is in degrees, with a sign.
    const auto r = reply("$>JLBEAM,1545.9850,-101.5,MSV-W,1200");
    const auto *info = r->as<jlbeamSatInfoMsg_t>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isSatInfo());
    double value = 0.0;
    unsigned rate = 0;
    EXPECT_TRUE(info->decodeFreq(value));
    EXPECT_DOUBLE_EQ(value, 1545.985);
    EXPECT_TRUE(info->decodeLongitude(value));
    EXPECT_DOUBLE_EQ(value, -101.5 * 3.141592653589793 / 180.0);
    EXPECT_TRUE(info->decodeBaudRate(rate));
    EXPECT_EQ(rate, 1200u);
}

} // namespace
