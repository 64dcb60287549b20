/*
 * Checks the scanner, one message view and two command builders against the lunder model, whose
 * message ids partly differ from yorra's. Recorded streams go through the scanner and single
 * frames through a view, while builders are compared by the text of their frames. The expected
 * numbers hold for a build with lunder's message table.
 */
#include "decoding/receiver/commandbuilders.h"
#include "decoding/receiver/msg_pvt1b.h"
#include "decoding/receiver/tests/modeltestutil.h"
#include "decoding/receiver/tests/testutil.h"
#include "decoding/receiver/textmessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lunder;
using namespace yorra_test;

namespace
{

TEST(lunderScanner, framesCarryTheLoweredIdsAndDroppedMessagesAreSkipped)
{
    recordingWriter_t recording;
    // The payload is all zero bytes, so it holds no bracket that could pass for the start of
    // another frame.
    recording.binaryFrame("PVT1B", {2300, 1000, 2, 1}, std::string(40, '\0'))
        .textFrame("IRDMSTAT", "Modem on")
        .textFrame("LEAPSECONDS", "18,18,2300,1")
        .textFrame("WRAPPEDRTK", "SET,2")
        .textFrame("OK", "");
    const std::string irdmstat = textFrame("IRDMSTAT", "Modem on");
    const std::string leap = textFrame("LEAPSECONDS", "18,18,2300,1");
    const std::vector<std::string> items = scannedItems(recording.bytes());
    // OK is 61 in yorra's catalogue and 58 here. The two names lunder lacks are skipped as a
    // whole, because the skip runs to the next bracket, which opens the following frame.
    const std::vector<std::string> expected = {
        "1 PVT1B 77",
        "skip " + std::to_string(irdmstat.size()),
        "skip " + std::to_string(leap.size()),
        "1 WRAPPEDRTK 124",
        "1 OK 58",
    };
    EXPECT_EQ(items, expected);
    EXPECT_EQ(MSG_ID_PVT1B, 77u);
    // The id constant and the id in the view's own message info must be the same number.
    EXPECT_EQ(msg_pvt1b_t::msg_info.id(), 77u);
}

TEST(lunderViews, ggaModeReadsTwoFields)
{
    const framedMessage_t frame(textFrame("GGAMODE", "HP,RTK"));
    ASSERT_TRUE(frame.msg().valid());
    // GGAMODE sits before the three missing messages, so it keeps yorra's id 38.
    EXPECT_EQ(frame.msg().msg_id(), 38u);
    const msg_gga_mode_t view(frame.msg());
    std::string mode;
    std::string quality;
    ASSERT_TRUE(view.get_mode(mode));
    ASSERT_TRUE(view.get_quality(quality));
    EXPECT_EQ(mode, msg_gga_mode_t::mode_hp);
    EXPECT_EQ(quality, msg_gga_mode_t::qual_rtk);
}

TEST(lunderBuilders, ggaModeWritesTwoPositions)
{
    // A null entry means that the setter is not called. One value alone keeps the comma, so the
    // other position stays visibly empty; with neither value set the contents are empty, without a
    // comma.
    struct {
        const char *mode;
        const char *quality;
        const char *contents;
    } const cases[] = {
        {nullptr, "RTK", ",RTK"},
        {"HP", nullptr, "HP,"},
        {"LP", "SF", "LP,SF"},
        {nullptr, nullptr, ""},
    };
    for (const auto &c : cases) {
        // A new builder for each case, so no value set earlier carries over.
        build_gga_mode_t builder;
        if (c.mode)
            builder.set_mode(c.mode);
        if (c.quality)
            builder.set_quality(c.quality);
        EXPECT_EQ(builtFrame(builder), std::string("[GGAMODE]") + c.contents + "\r\n") << c.contents;
    }
}

TEST(lunderBuilders, carryTheModelsIds)
{
    // The builders write the name their id has in the model's table.
    build_wrapped_rtk_t wrapped;
    build_ping_t ping;
    // "[WRAPPEDRTK]" is 12 characters long. The comparison stops there, leaving the contents of a
    // builder with nothing set out of the test.
    EXPECT_EQ(builtFrame(wrapped).substr(0, 12), "[WRAPPEDRTK]");
    EXPECT_EQ(builtFrame(ping), "[PING]\r\n");
}

} // namespace
