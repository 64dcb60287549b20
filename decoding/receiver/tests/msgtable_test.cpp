/*
 * Checks the table that turns message names into ids and ids back into names. The tests read it
 * through msg_table_t's own lookups and through the static conversions of msg_t, and expect the
 * records found there to be the static msg_info objects of the message classes. Nothing in the
 * tests fills the table, so its records must be in place before the first lookup.
 */
#include "decoding/receiver/msg.h"
#include "decoding/receiver/msg_pvt1b.h"
#include "decoding/receiver/msgtable.h"
#include "decoding/receiver/textmessages.h"

#include <gtest/gtest.h>

#include <set>

using namespace yorra;

namespace {

TEST(messageTable, findsNamesInAnyCase)
{
    for (const char *name : {"PVT1B", "pvt1b", "Pvt1B"}) {
        const msg_info_t *info = msg_table_t::instance().find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->id(), MSG_ID_PVT1B);
        EXPECT_TRUE(info->is_binary());
        EXPECT_EQ(*info->name(), "PVT1B");
    }
    // Letter case is ignored but blanks count, so one trailing blank is enough to make the lookup
    // fail.
    EXPECT_EQ(msg_table_t::instance().find("PVT1B "), nullptr);
    EXPECT_EQ(msg_table_t::instance().find(""), nullptr);
    ASSERT_NE(msg_table_t::instance().find("??"), nullptr);
    EXPECT_EQ(msg_table_t::instance().find("??")->id(), MSG_ID_NAK);
    EXPECT_FALSE(msg_table_t::instance().find("??")->is_binary());
}

TEST(messageTable, namesIdsInsideItsSlotsOnly)
{
    const msg_table_t &table = msg_table_t::instance();
    ASSERT_NE(table.get_name(MSG_ID_WRAPPEDRTK), nullptr);
    EXPECT_EQ(*table.get_name(MSG_ID_WRAPPEDRTK), "WRAPPEDRTK");
    // One id above the slots and one below zero: both must give null, not a read outside the
    // table.
    EXPECT_EQ(table.get_name(static_cast<msg_id_t>(128)), nullptr);
    EXPECT_EQ(table.get_name(static_cast<msg_id_t>(-1)), nullptr);
    EXPECT_EQ(table.get_name(MSG_ID_NONE), nullptr);
    // Ids that the catalogue skips have no name.
    EXPECT_EQ(table.get_name(static_cast<msg_id_t>(18)), nullptr);
    EXPECT_EQ(table.get_name(static_cast<msg_id_t>(100)), nullptr);
    EXPECT_EQ(&table, msg_table_t::INSTANCE);
}

TEST(messageTable, isCompleteOnceTheLibraryIsLoaded)
{
    // Every id the catalogue lists has a record, and every record maps back.
    std::set<std::string> names;
    // Counts the ids that have a name. The set drops duplicates, so both totals reaching 121 shows
    // that no two ids share a name.
    unsigned count = 0;
    for (unsigned id = 0; id < msg_table_t::SLOT_COUNT; ++id) {
        const std::string *name = msg_t::id_to_name(static_cast<msg_id_t>(id));
        if (!name)
            continue;
        ++count;
        names.insert(*name);
        EXPECT_EQ(msg_t::name_to_id(*name), id) << *name;
    }
    EXPECT_EQ(count, 121u);
    EXPECT_EQ(names.size(), 121u);
}

TEST(messageTable, staticConversions)
{
    EXPECT_EQ(msg_t::name_to_id("ENABLERTCM2.3"), MSG_ID_ENABLERTCM2_3);
    EXPECT_EQ(msg_t::name_to_id("enablertcm2.3"), 30u);
    EXPECT_EQ(msg_t::name_to_id("NOSUCHMESSAGE"), MSG_ID_NONE);
    ASSERT_NE(msg_t::id_to_name(MSG_ID_A2DA), nullptr);
    EXPECT_EQ(*msg_t::id_to_name(MSG_ID_A2DA), "A2DA");
}

TEST(messageTable, classesOwnTheirRecords)
{
    EXPECT_EQ(msg_pvt1b_t::msg_info.name(), &msg_pvt1b_t::msg_name);
    EXPECT_EQ(msg_table_t::instance().find("PVT1B"), &msg_pvt1b_t::msg_info);
    EXPECT_EQ(msg_ok_t::msg_name, "OK");
    EXPECT_EQ(msg_ok_t::msg_info.id(), MSG_ID_OK);
    EXPECT_FALSE(msg_ok_t::msg_info.is_binary());

    // Copying a record registers nothing.
    msg_info_t copy = msg_ok_t::msg_info;
    // The copy now holds the PVT1B record, yet looking up "OK" must still return the address of
    // the class's own static record.
    copy = msg_pvt1b_t::msg_info;
    EXPECT_EQ(msg_table_t::instance().find("OK"), &msg_ok_t::msg_info);
}

} // namespace
