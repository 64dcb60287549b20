/*
 * Links the four receiver libraries into one process and checks that they stay apart. Same-named
 * probe functions, one set per model namespace, are gathered with their expected values in one
 * array that both tests loop over. The first test compares table addresses, sizes and name
 * lookups; the second sends one identical frame through each model's scanner.
 */
#include "decoding/receiver/testsupport/recordingwriter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The probes of the four receiver libraries, each compiled in its model's
// namespace against its own library.
#define DECLARE_TABLE_PROBE(model)                                                                           \
    namespace model::table_probe                                                                             \
    {                                                                                                        \
    const void *table();                                                                                     \
    unsigned slotCount();                                                                                    \
    unsigned idOf(const std::string &name);                                                                  \
    unsigned scannedId(const std::string &stream);                                                           \
    }
DECLARE_TABLE_PROBE(yorra)
DECLARE_TABLE_PROBE(kestal)
DECLARE_TABLE_PROBE(lunder)
DECLARE_TABLE_PROBE(brevon)

namespace
{

// Function pointers let one loop call functions that differ only in their namespace; the last
// three fields are the values expected from them.
struct modelProbe_t {
    const char *model;
    const void *(*table)();
    unsigned (*slotCount)();
    unsigned (*idOf)(const std::string &);
    unsigned (*scannedId)(const std::string &);
    unsigned slots;
    // The same message name has a different id per model: 80, 80, 77 and 91.
    unsigned pvt1bId;
    unsigned irdmstatId;
};

// The slot counts repeat QUELT_RECEIVER_SLOT_COUNT of each model as literals, since that macro has
// just one value per compiled file; a change there must be made here too.
const modelProbe_t probes[] = {
    {"yorra", yorra::table_probe::table, yorra::table_probe::slotCount, yorra::table_probe::idOf,
     yorra::table_probe::scannedId, 128, 80, 43},
    {"kestal", kestal::table_probe::table, kestal::table_probe::slotCount, kestal::table_probe::idOf,
     kestal::table_probe::scannedId, 128, 80, 43},
    {"lunder", lunder::table_probe::table, lunder::table_probe::slotCount, lunder::table_probe::idOf,
     lunder::table_probe::scannedId, 125, 77, 0},
    {"brevon", brevon::table_probe::table, brevon::table_probe::slotCount, brevon::table_probe::idOf,
     brevon::table_probe::scannedId, 142, 91, 0},
};

TEST(receiverModels, eachLibraryHasATableOfItsOwn)
{
    std::set<const void *> tables;
    for (const modelProbe_t &probe : probes) {
        tables.insert(probe.table());
        EXPECT_EQ(probe.slotCount(), probe.slots) << probe.model;
        EXPECT_EQ(probe.idOf("PVT1B"), probe.pvt1bId) << probe.model;
        EXPECT_EQ(probe.idOf("IRDMSTAT"), probe.irdmstatId) << probe.model;
    }
    // The set drops duplicate addresses, so two libraries sharing a table would give 3. Yorra and
    // kestal expect equal values above, so only this check tells their tables apart.
    EXPECT_EQ(tables.size(), 4u);
}

TEST(receiverModels, eachScannerNumbersFramesWithItsOwnTable)
{
    // Built once, so differing ids can only come from the scanners' own tables.
    const std::string frame = yorra_test::binaryFrame("PVT1B", {2300, 1000, 2, 1}, std::string(40, '\0'));
    for (const modelProbe_t &probe : probes)
        EXPECT_EQ(probe.scannedId(frame), probe.pvt1bId) << probe.model;
}

} // namespace
