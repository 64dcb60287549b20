/*
 * Checks how GSV and VDM sentences are gathered into groups: which sentence starts a group,
 * continues it, empties it or passes without effect, and what the getters then read across the
 * sentences. Texts go through sentence_t, which decodes without the validator, so sentences with
 * no checksum serve as well. Each decoded view is handed to add_message, and the order of these
 * calls is what decides the state of the group. The last test turns to ownership, reading copies
 * of a group after the source is destroyed.
 */
#include "protocols/nmea/group.h"
#include "protocols/nmea/positionviews.h"
#include "protocols/nmea/tests/sentencefixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zorvnmea;
using zorvnmea_test::sentence_t;

namespace
{

constexpr double DEG = 0.017453292519943295;

// Offers each sentence in turn; the caller's texts go out of scope at once,
// so the group must read its own copies.
template <typename Group> void feed(Group &group, const std::vector<std::string> &sentences)
{
    for (const std::string &text : sentences) {
        const sentence_t s(text);
        group.add_message(s.view());
    }
}

// The three sentences announce 11 satellites, split 4 + 4 + 3. Identifiers count from 01 but the
// getters index from 0, so index i must read identifier i + 1. Each value differs from its
// neighbours, so a read from the wrong block or sentence shows up.
const std::string GSV1 = "$GPGSV,3,1,11,01,10,020,30,02,20,040,31,03,30,060,32,04,40,080,33";
const std::string GSV2 = "$GPGSV,3,2,11,05,11,021,34,06,21,041,35,07,31,061,36,08,41,081,37";
const std::string GSV3 = "$GPGSV,3,3,11,09,12,022,38,10,22,042,39,11,32,062,40";

} // namespace

TEST(NmeaGroups, GsvGroupCompletesInOrderAndReadsAcrossSentences)
{
    gsv_group_t group;
    EXPECT_FALSE(group.group_complete());
    EXPECT_EQ(group.num_messages(), 0u);
    feed(group, {GSV1, GSV2});
    EXPECT_FALSE(group.group_complete());
    feed(group, {GSV3});
    ASSERT_TRUE(group.group_complete());
    EXPECT_EQ(group.num_messages(), 3u);

    // Index 9 falls in sentence 9 / 4 = 2, counted from 0, at block 9 % 4 = 1. That is the block
    // 10,22,042,39, whose angles the getters return in radians.
    unsigned u = 0;
    double d = 0;
    EXPECT_TRUE(group.sats_in_view(u));
    EXPECT_EQ(u, 11u);
    // Satellite 9 is the second of the third sentence.
    EXPECT_TRUE(group.sv_id(u, 9));
    EXPECT_EQ(u, 10u);
    EXPECT_TRUE(group.elevation(d, 9));
    EXPECT_NEAR(d, 22 * DEG, 1e-12);
    EXPECT_TRUE(group.azimuth(d, 9));
    EXPECT_NEAR(d, 42 * DEG, 1e-12);
    EXPECT_TRUE(group.snr(u, 9));
    EXPECT_EQ(u, 39u);
    // Index 11 is the first past the 11 satellites: it would be the fourth block of the third
    // sentence, which has only three. Index 12 would need a fourth sentence.
    EXPECT_FALSE(group.sv_id(u, 11));
    EXPECT_FALSE(group.sv_id(u, 12));
    // Message indexes start at 0, so 2 is the last sentence. An index past the slots yields a view
    // of type NMEA_INVALID.
    EXPECT_EQ(gsv_t(group.message(2)).type(), NMEA_GSV);
    EXPECT_EQ(group.message(3).type(), NMEA_INVALID);
}

TEST(NmeaGroups, BrokenOrderRestartsTheGroup)
{
    // The slots member is compared with num_messages, which gives the count announced by message 1
    // and not the number of sentences received. After GSV1, GSV2, GSV1 only one sentence is held,
    // yet 3 slots are expected.
    struct case_t {
        const char *name;
        std::vector<std::string> sentences;
        bool complete;
        unsigned slots;
    };
    // A sentence that breaks the order drops what was collected; it opens a new group only if it
    // is message 1 with a count from 1 to 9, and otherwise leaves 0 slots. Talker, count and
    // satellites in view must all agree with the open group. A different formatter neither
    // continues nor breaks it.
    const std::vector<case_t> cases = {
        {"message 2 missing", {GSV1, GSV3}, false, 0},
        {"message 2 repeated", {GSV1, GSV2, GSV2}, false, 0},
        {"a new message 1 starts again", {GSV1, GSV2, GSV1}, false, 3},
        {"1 of 2 then 1 of 3", {"$GPGSV,2,1,05,01,10,020,30", GSV1}, false, 3},
        {"message 1 of a complete group replaces it", {GSV1, GSV2, GSV3, GSV1}, false, 3},
        {"not message 1", {GSV2}, false, 0},
        {"another formatter is ignored", {GSV1, "$GPGGA,3,2,11", GSV2, GSV3}, true, 3},
        {"another talker of the same size cannot complete a cut group",
         {GSV1, "$GLGSV,3,2,11,65,11,021,34,66,21,041,35,67,31,061,36,68,41,081,37", GSV3},
         false,
         0},
        {"a cut GP group and message 2 of a GL group yield nothing",
         {"$GPGSV,2,1,08,01,10,020,30,02,20,040,31,03,30,060,32,04,40,080,33",
          "$GLGSV,2,2,08,65,11,021,34,66,21,041,35,67,31,061,36,68,41,081,37"},
         false,
         0},
        {"another satellite count restarts", {GSV1, "$GPGSV,3,2,12,05,11,021,34", GSV3}, false, 0},
        {"a count of 10 starts no group", {"$GPGSV,10,1,40,01,10,020,30"}, false, 0},
        {"a count of 4000000000 starts no group", {"$GPGSV,4000000000,1,40,01,10,020,30"}, false, 0},
        {"a count of 0 starts no group", {"$GPGSV,0,1,00"}, false, 0},
        {"a count of 9 does", {"$GPGSV,9,1,36,01,10,020,30"}, false, 9},
        {"one sentence of one", {"$GPGSV,1,1,02,01,10,020,30,02,20,040,31"}, true, 1},
    };
    for (const case_t &c : cases) {
        gsv_group_t group;
        feed(group, c.sentences);
        EXPECT_EQ(group.group_complete(), c.complete) << c.name;
        EXPECT_EQ(group.num_messages(), c.slots) << c.name;
    }
}

// A sentence number of 0 or above the count breaks the order like a missing
// message: the group restarts from it and, since it is not message 1, stays
// empty. After a complete group, received + 1 is above the count, so taking
// it "in order" would write past the last slot.
TEST(NmeaGroups, SentenceNumbersOutsideTheCountRestartTheGroup)
{
    // The vdm flag picks the group class, since one table covers both. The sentences hold a valid
    // start, or a whole group, followed by the one sentence that must empty it.
    struct case_t {
        const char *name;
        bool vdm;
        std::vector<std::string> sentences;
        unsigned countOfTheFirst; // the slots when the first sentence comes again
    };
    const std::string vdm1 =
        "!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C";
    const std::string vdm2 = "!AIVDM,2,2,1,A,88888888880,2*25";
    const std::vector<case_t> cases = {
        {"sentence 2 of a one-sentence VDM",
         true,
         {"!AIVDM,1,1,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0*26",
          "!AIVDM,1,2,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0*25"},
         1},
        {"sentence 2 of a one-sentence GSV",
         false,
         {"$GPGSV,1,1,01,05,40,083,46*40", "$GPGSV,1,2,01,05,40,083,46*43"},
         1},
        {"sentence 3 of a complete two-sentence VDM",
         true,
         {vdm1, vdm2, "!AIVDM,2,3,1,A,88888888880,2*24"},
         2},
        {"sentence 4 of a complete three-sentence GSV",
         false,
         {GSV1, GSV2, GSV3, "$GPGSV,3,4,11,12,13,023,41*4B"},
         3},
        {"sentence 0 of a VDM", true, {vdm1, "!AIVDM,2,0,1,A,88888888880,2*27"}, 2},
        {"sentence 0 of a GSV", false, {GSV1, "$GPGSV,3,0,11,05,11,021,34*4B"}, 3},
        {"the count changes to 3 in a VDM", true, {vdm1, "!AIVDM,3,2,1,A,88888888880,2*24"}, 2},
        {"the count changes to 2 in a GSV", false, {GSV1, "$GPGSV,2,2,11,05,11,021,34*48"}, 3},
    };
    for (const case_t &c : cases) {
        std::unique_ptr<nmea_group_t> group;
        if (c.vdm)
            group = std::make_unique<vdm_group_t>();
        else
            group = std::make_unique<gsv_group_t>();
        // feed is instantiated for nmea_group_t here, so add_message is called through the base
        // class for both kinds of group.
        feed(*group, c.sentences);
        EXPECT_FALSE(group->group_complete()) << c.name;
        EXPECT_EQ(group->num_messages(), 0u) << c.name;
        // The group is usable afterwards: message 1 starts it again.
        feed(*group, {c.sentences.front()});
        // The slots come back from the announced count alone: vdm1 says 2 and GSV1 says 3,
        // although a single sentence has been fed again.
        EXPECT_EQ(group->num_messages(), c.countOfTheFirst) << c.name;
    }
}

TEST(NmeaGroups, VdmGroupJoinsPayloadsOfOneSequenceAndChannel)
{
    const std::string part1 =
        "!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C";
    const std::string part2 = "!AIVDM,2,2,1,A,88888888880,2*25";
    vdm_group_t group;
    feed(group, {part1, part2});
    ASSERT_TRUE(group.group_complete());
    std::string payload;
    unsigned u = 0;
    char c = 0;
    EXPECT_TRUE(group.encapsulated_ais(payload));
    EXPECT_EQ(payload, "55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp888888888880");
    // The fill bits belong to the end of the joined payload, so they come from the last sentence:
    // part1 carries 0, part2 carries 2, and 2 is expected.
    EXPECT_TRUE(group.fill_bits(u));
    EXPECT_EQ(u, 2u);
    EXPECT_TRUE(group.sequence_num(u));
    EXPECT_EQ(u, 1u);
    EXPECT_TRUE(group.ais_channel(c));
    EXPECT_EQ(c, 'A');

    // The second part with another sequence or channel restarts the group, which stays
    // empty since it is not message 1.
    for (const std::string &other :
         {std::string("!AIVDM,2,2,2,A,88888888880,2*26"), std::string("!AIVDM,2,2,1,B,88888888880,2*26")}) {
        vdm_group_t cut;
        feed(cut, {part1, other});
        EXPECT_FALSE(cut.group_complete()) << other;
        EXPECT_EQ(cut.num_messages(), 0u) << other;
        EXPECT_FALSE(cut.encapsulated_ais(payload));
    }

    // An incomplete group answers false where its slots are missing.
    vdm_group_t half;
    feed(half, {part1});
    // The return value is false, but the output string is still overwritten: it held the joined
    // payload before and now holds that of part1. Callers must test the result before using the
    // text.
    EXPECT_FALSE(half.encapsulated_ais(payload));
    EXPECT_EQ(payload, "55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8");
    // The fill bits would come from the missing second sentence, while the sequence number can be
    // read from the first.
    EXPECT_FALSE(half.fill_bits(u));
    EXPECT_TRUE(half.sequence_num(u));

    // A one-sentence message is complete at once; own-ship VDO is no member.
    vdm_group_t single;
    feed(single, {"!AIVDO,1,1,,,B3aC3LP00063aj7RNpl03wSUwP06,0*43"});
    EXPECT_EQ(single.num_messages(), 0u);
    feed(single, {"!AIVDM,1,1,,B,13njCt031t0DA=lN2:jKmad60l1p,0*12"});
    EXPECT_TRUE(single.group_complete());
    EXPECT_TRUE(single.fill_bits(u));
    EXPECT_EQ(u, 0u);
}

TEST(NmeaGroups, CopiesReadTheirOwnSentences)
{
    auto original = std::make_unique<gsv_group_t>();
    feed(*original, {GSV1, GSV2, GSV3});
    const gsv_group_t copy(*original);
    gsv_group_t assigned;
    // The target already holds a started group of its own, so the assignment has to replace
    // existing slots and not just fill an empty object.
    feed(assigned, {GSV1});
    assigned = *original;
    // The source goes first: reading a copy must not touch its memory.
    original.reset();
    for (const gsv_group_t *group : std::vector<const gsv_group_t *>{&copy, &assigned}) {
        ASSERT_TRUE(group->group_complete());
        unsigned u = 0;
        EXPECT_TRUE(group->sv_id(u, 10));
        EXPECT_EQ(u, 11u);
        EXPECT_NE(group->message(0).sentence(), nullptr);
    }
    // Equal pointers would mean that both copies share one text buffer, and destroying one would
    // then leave the other reading freed memory.
    EXPECT_NE(copy.message(0).sentence(), assigned.message(0).sentence());
}
