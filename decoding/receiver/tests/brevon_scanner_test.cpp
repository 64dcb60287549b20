/*
 * Feeds recorded byte streams to the receiver's scanner and checks the steps it reports, and looks
 * names up in the message table. A stream is built with recordingWriter_t and turned by
 * scannedItems into texts, either a message step or "skip " with a byte count. The skipping cases
 * rest on names the table does not know, which the scanner passes over.
 */
#include "decoding/receiver/msg_ant_list.h"
#include "decoding/receiver/msgtable.h"
#include "decoding/receiver/tests/modeltestutil.h"
#include "decoding/receiver/testsupport/recordingwriter.h"
#include "decoding/receiver/textmessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brevon;
using namespace yorra_test;

namespace
{

TEST(brevonScanner, neverEntersAnAntennaList)
{
    const std::string name(msg_ant_list_t::antennaNameLength, 'A');
    recordingWriter_t recording;
    recording.textFrame("ANTLIST", "")
        .line(name)
        .line(msg_ant_list_t::msg_lastSecondResponse)
        .textFrame("OK", "");
    const std::vector<std::string> items = scannedItems(recording.bytes());
    // Both lines are skipped as lines nobody recognises; no step is an antenna name.
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items.front(), "1 ANTLIST 10");
    EXPECT_EQ(items.back(), "1 OK 71");
    // The bounds leave out the first and last items, already checked as messages; rfind at
    // position 0 tests for a prefix.
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        EXPECT_EQ(items[i].rfind("skip ", 0), 0u) << items[i];
}

TEST(brevonScanner, framesNamedButNotRegisteredAreSkipped)
{
    const std::string eraseAlm = textFrame("ERASEALM", "GPS");
    const std::string eraseEph = textFrame("ERASEEPH", "");
    recordingWriter_t recording;
    recording.raw(eraseAlm).raw(eraseEph).binaryFrame("PVT1B", {2300, 1000, 2, 1}, std::string(40, '\0'));
    // Each refused frame gives one skip as long as itself, and scanning resumes exactly at the
    // binary frame.
    const std::vector<std::string> expected = {
        "skip " + std::to_string(eraseAlm.size()),
        "skip " + std::to_string(eraseEph.size()),
        "1 PVT1B 91",
    };
    EXPECT_EQ(scannedItems(recording.bytes()), expected);
}

TEST(brevonTable, gapsAndUnregisteredNamesAreUnknown)
{
    const msg_table_t &table = msg_table_t::instance();
    for (unsigned id : {33u, 34u, 83u, 101u, 142u})
        EXPECT_EQ(table.get_name(static_cast<msg_id_t>(id)), nullptr) << id;
    EXPECT_EQ(table.find("ERASEALM"), nullptr);
    EXPECT_EQ(table.find(msg_erase_eph_t::msg_name), nullptr);
    // The name constants exist although the lookups fail, so a constant does not prove a table
    // entry.
    EXPECT_EQ(msg_erase_alm_t::msg_name, "ERASEALM");
    EXPECT_EQ(msg_erase_eph_t::msg_name, "ERASEEPH");
    // Stops on null, since the next check dereferences the result.
    ASSERT_NE(table.find("NEWSFALMREADY"), nullptr);
    EXPECT_FALSE(table.find("NEWSFALMREADY")->is_binary());
    EXPECT_EQ(table.find("NEWSFALMREADYB"), nullptr);
}

TEST(brevonScanner, resetLeavesTheNtripTable)
{
    msgScanner_t scanner;
    const std::string table = "STR;A;B\r\n";
    scanner.setData(table.data(), static_cast<unsigned>(table.size()));
    scanner.findNextMessage();
    ASSERT_EQ(scanner.messageType(), msgTypeNtrip);
    EXPECT_TRUE(scanner.insideNtripTable());
    // The table state outlasts the call that found the line, until the reset clears it.
    scanner.resetState();
    EXPECT_FALSE(scanner.insideNtripTable());
}

} // namespace
