/*
 * Compares the message table of the model being built with a hand-written list of names, ids and
 * kinds. The preprocessor picks the list: brevon has its own, yorra's is used as it stands, and
 * lunder's is derived from yorra's. One test walks the list and looks up each entry by name and by
 * id; the other walks the ids and requires those not listed to have no name. Together they fix the
 * table in both directions, so a change to a model's messages needs the same change here,
 * including the slot count.
 */
#include "decoding/receiver/msg.h"
#include "decoding/receiver/msgtable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace yorra;

// The whole catalogue of the model under test, as written in the receiver's
// documentation: every name with its id and kind, and every other id empty.
namespace
{

// One row of the expected table. The fields are compared with what msg_info_t and get_name report
// for the same message.
struct catalogueEntry_t {
    // Points to a string literal, so rows can be copied freely without copying or owning the text.
    const char *name;
    unsigned id;
    // True for a message whose body is a binary block, false for a text message.
    bool binary;
};

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// The ids have gaps, for example 17 to 19 between BTSET and CHKDSK, and 101 between RTKSTATUS2B
// and RTKSYNCMODE. The gaps are part of the expectation: the second test requires those ids to
// have no name.
const std::vector<catalogueEntry_t> catalogue = {
    {"1PPS", 1, false},
    {"2DNAVMODE", 2, false},
    {"3RDPARTYRTKGLONASS", 3, false},
    {"3RDPARTYRTKX", 4, false},
    {"A2DA", 5, false},
    {"ALM1B", 6, true},
    {"ANTALIGN", 7, false},
    {"ANTENNAHEIGHT", 8, false},
    {"ANTENNAINFO", 9, false},
    {"ANTLIST", 10, false},
    {"ANTREMOTE", 11, false},
    {"AUTOSCHEDULEDTM", 12, false},
    {"BOOTLOADA", 13, false},
    {"BOOTLOADB", 14, true},
    {"BOOTLOADPIOB", 15, true},
    {"BTSET", 16, false},
    {"CHKDSK", 20, false},
    {"CHNLSTATUS1B", 21, true},
    {"CODENAVSTATUS1B", 22, true},
    {"COLDSTART", 23, false},
    {"DATUM", 24, false},
    {"DBA", 25, false},
    {"DEFINESFSAT", 26, false},
    {"DSBID", 27, false},
    {"DYNAMICS", 28, false},
    {"ECHODGPSB", 29, true},
    {"ENABLEGEOFENCE", 30, false},
    {"ENABLERTCM2.3", 31, false},
    {"EPHEM1B", 32, true},
    {"ETHCONFIG", 35, false},
    {"ETHVCOM", 36, false},
    {"EVENTLATCH", 37, false},
    {"EXTRAPBASE", 38, false},
    {"FIXBASELINE", 39, false},
    {"FORCETALKERID", 40, false},
    {"FSDRIVE", 41, false},
    {"FSFORMAT", 42, false},
    {"GEOIDALMODEL", 43, false},
    {"GGAMODE", 44, false},
    {"GLONASSCORRECTION", 45, false},
    {"GREETING", 46, false},
    {"INCLINECONSTR", 47, false},
    {"L1FALLBACK", 50, false},
    {"LOGFILE", 51, false},
    {"LOGFILEAUTOSTART", 52, false},
    {"MBRTK1B", 53, true},
    {"MEAS1B", 54, true},
    {"MODEMCONFIG", 55, false},
    {"MPAUTOCONNECT", 56, false},
    {"MSGSTANDARD", 57, false},
    {"MULTISATTRACK", 58, false},
    {"MULTIPATH", 59, false},
    {"??", 60, false},
    {"NAVCONFIG1B", 61, true},
    {"NAVELEVMASK", 62, false},
    {"NAVMEASUSE", 63, false},
    {"NAVSTATUSA", 64, false},
    {"NEWSFALMREADY", 65, false},
    {"NTRIP", 66, false},
    {"NTRIPCLIENT", 67, false},
    {"NTRIPCONFIG", 68, false},
    {"NTRIPSERVER", 69, false},
    {"NTRIPSTAT", 70, false},
    {"OK", 71, false},
    {"OSCFREQB", 72, true},
    {"OSCMODELB", 73, true},
    {"OUTPUT", 74, false},
    {"PACKB", 75, true},
    {"PANICA", 76, false},
    {"PDOPLIMIT", 77, false},
    {"PHASENAVSTATUS1B", 78, true},
    {"PING", 79, false},
    {"PIOPING", 80, false},
    {"POINTRADIUSDATAB", 81, true},
    {"PORT", 82, false},
    {"PRODUCTINFO", 84, false},
    {"PROFILE", 85, false},
    {"PROFILE_BEGIN", 86, false},
    {"PROFILE_END", 87, false},
    {"PRDGPSMODE", 88, false},
    {"PRDGPSTIMEOUT", 89, false},
    {"PSEUDORANGESTATSB", 90, true},
    {"PVT1B", 91, true},
    {"RAPIDRECOVERY", 92, false},
    {"REFNAME", 93, false},
    {"REFSTNPOS", 94, false},
    {"RTKFIXMODE", 95, false},
    {"RTKFLOATTIMEOUT", 96, false},
    {"RTKMODE", 97, false},
    {"RTKMULTIPATH", 98, false},
    {"RTKSTATUS1B", 99, true},
    {"RTKSTATUS2B", 100, true},
    {"RTKSYNCMODE", 102, false},
    {"RTKTIMEOUT", 103, false},
    {"SBASLIST", 104, false},
    {"SDCARD", 105, false},
    {"SELFSURVEY", 106, false},
    {"SELFSURVEYSTATUS1A", 107, false},
    {"SERIALMODE", 108, false},
    {"SETL1RTK", 109, false},
    {"SETPOSITION", 110, false},
    {"SETSFALMSWITCHMODE", 111, false},
    {"SETTIME", 112, false},
    {"SETUTCOFFSET", 113, false},
    {"SFALMENABLENEW", 114, false},
    {"SFSTATUS1B", 115, true},
    {"SFDATA1B", 116, true},
    {"SFNETPRIORITY", 118, false},
    {"SFSATLIST1B", 119, true},
    {"SHUTDOWN", 120, false},
    {"SOLIDEARTHTIDE", 121, false},
    {"STACKINFOA", 122, false},
    {"STARFIREALM1B", 123, true},
    {"STARFIREALTSAT", 124, false},
    {"STARFIREMODE", 125, false},
    {"STAT1000A", 126, false},
    {"STDDEVMODE", 127, false},
    {"TRACKELEVMASK", 128, false},
    {"TRACKINGMODE", 129, false},
    {"TXRXINFOA", 130, false},
    {"UPTIME", 131, false},
    {"USBMODE", 132, false},
    {"USEPROFILE", 133, false},
    {"VERSION", 134, false},
    {"WAASDATAB", 135, true},
    {"WARMSTART", 136, false},
    {"WEBCONTROL", 137, false},
    {"WEBLOADB", 138, true},
    {"WEBUSERS", 139, false},
    {"WEBPAGES", 140, false},
    {"WRAPPEDRTK", 141, false},
};
// One more than the highest id, WRAPPEDRTK with 141, because slot 0 is counted although no message
// uses it.
const unsigned expectedSlotCount = 142;
#else
// Yorra's catalogue; lunder lacks three messages and numbers the ones after
// them three lower.
const std::vector<catalogueEntry_t> yorraCatalogue = {
    {"1PPS", 1, false},
    {"2DNAVMODE", 2, false},
    {"3RDPARTYRTKGLONASS", 3, false},
    {"3RDPARTYRTKX", 4, false},
    {"A2DA", 5, false},
    {"ALM1B", 6, true},
    {"ANTALIGN", 7, false},
    {"DUALANTENNAMODE", 8, false},
    {"ANTENNAHEIGHT", 9, false},
    {"ANTENNAINFO", 10, false},
    {"ANTLIST", 11, false},
    {"ANTREMOTE", 12, false},
    {"AUTOSCHEDULEDTM", 13, false},
    {"BOOTLOADA", 14, false},
    {"BOOTLOADB", 15, true},
    {"BOOTLOADPIOB", 16, true},
    {"BTSET", 17, false},
    {"CHNLSTATUS1B", 21, true},
    {"CODENAVSTATUS1B", 22, true},
    {"COLDSTART", 23, false},
    {"DATUM", 24, false},
    {"DBA", 25, false},
    {"DEFINESFSAT", 26, false},
    {"DYNAMICS", 27, false},
    {"ECHODGPSB", 28, true},
    {"ENABLEGEOFENCE", 29, false},
    {"ENABLERTCM2.3", 30, false},
    {"EPHEM1B", 31, true},
    {"ETHCONFIG", 32, false},
    {"ETHVCOM", 33, false},
    {"EXTRAPBASE", 34, false},
    {"FIXBASELINE", 35, false},
    {"FORCETALKERID", 36, false},
    {"GEOIDALMODEL", 37, false},
    {"GGAMODE", 38, false},
    {"GREETING", 39, false},
    {"INCLINECONSTR", 40, false},
    {"IRDMSTAT", 43, false},
    {"LEAPSECONDS", 44, false},
    {"LTEMODEM", 45, false},
    {"MBRTK1B", 46, true},
    {"MEAS1B", 47, true},
    {"MEAS3B", 48, true},
    {"MSGSTANDARD", 49, false},
    {"??", 50, false},
    {"NAVELEVMASK", 51, false},
    {"NAVMEASUSE", 52, false},
    {"NAVCONFIG1B", 53, true},
    {"NAVSTATUSA", 54, false},
    {"NEWSFALMREADYB", 55, true},
    {"NTRIP", 56, false},
    {"NTRIPCLIENT", 57, false},
    {"NTRIPCONFIG", 58, false},
    {"NTRIPSERVER", 59, false},
    {"NTRIPSTAT", 60, false},
    {"OK", 61, false},
    {"OSCFREQB", 62, true},
    {"OSCMODELB", 63, true},
    {"OUTPUT", 64, false},
    {"PACKB", 65, true},
    {"PANICA", 66, false},
    {"PDOPLIMIT", 67, false},
    {"PHASENAVSTATUS1B", 68, true},
    {"PING", 69, false},
    {"PIOPING", 70, false},
    {"POINTRADIUSDATAB", 71, true},
    {"PORT", 72, false},
    {"PRDGPSMODE", 73, false},
    {"PRDGPSTIMEOUT", 74, false},
    {"PRODUCTINFO", 75, false},
    {"PROFILE", 76, false},
    {"PROFILE_BEGIN", 77, false},
    {"PROFILE_END", 78, false},
    {"PSEUDORANGESTATSB", 79, true},
    {"PVT1B", 80, true},
    {"RAPIDRECOVERY", 81, false},
    {"REFNAME", 82, false},
    {"REFSTNPOS", 83, false},
    {"RTKFIXMODE", 84, false},
    {"RTKFLOATTIMEOUT", 85, false},
    {"RTKMODE", 86, false},
    {"RTKMULTIPATH", 87, false},
    {"RTKSTATUS1B", 88, true},
    {"RTKSTATUS2B", 89, true},
    {"RTKTIMEOUT", 90, false},
    {"SBASLIST", 91, false},
    {"SELFSURVEY", 92, false},
    {"SELFSURVEYSTATUS1A", 93, false},
    {"SERIALMODE", 94, false},
    {"SETL1RTK", 95, false},
    {"SETSFALMSWITCHMODE", 96, false},
    {"SFALMENABLENEW", 97, false},
    {"SFCORRSELECT", 98, false},
    {"SFDATA1B", 99, true},
    {"SFNETPRIORITY", 101, false},
    {"SFSATLIST1B", 102, true},
    {"SFSTATUS1B", 103, true},
    {"SOLIDEARTHTIDE", 104, false},
    {"SHUTDOWN", 105, false},
    {"STACKINFOA", 106, false},
    {"STARFIREALM1B", 107, true},
    {"STARFIREALTSAT", 108, false},
    {"STARFIREMODE", 109, false},
    {"STDDEVMODE", 110, false},
    {"STAT1000A", 111, false},
    {"TXRXINFOA", 112, false},
    {"UPTIME", 113, false},
    {"USBMODE", 114, false},
    {"USEPROFILE", 115, false},
    {"VERSION", 116, false},
    {"WAASDATAB", 117, true},
    {"WARMSTART", 118, false},
    {"WEBCONTROL", 119, false},
    {"WEBLOADB", 120, true},
    {"WEBUSERS", 121, false},
    {"WIFICLIENT", 122, false},
    {"WIFICONFIG", 123, false},
    {"WIFICONTROL", 124, false},
    {"WIFIPASSKEY", 125, false},
    {"WIFIVERSION", 126, false},
    {"WRAPPEDRTK", 127, false},
};

// Gives the list for the model being built. For lunder it drops the three absent messages and
// closes the gap they leave; otherwise it is yorra's list unchanged.
std::vector<catalogueEntry_t> modelCatalogue()
{
#if QUELT_RECEIVER_MODEL_LUNDER_ONLY
    std::vector<catalogueEntry_t> entries;
    // The entry is taken by value, so renumbering it leaves yorraCatalogue as it is.
    for (catalogueEntry_t entry : yorraCatalogue) {
        // A std::string makes the comparisons below compare text; comparing the const char
        // pointers would compare addresses.
        const std::string name = entry.name;
        if (name == "IRDMSTAT" || name == "LEAPSECONDS" || name == "LTEMODEM")
            continue;
        // The dropped messages hold ids 43, 44 and 45, so what follows moves down by three:
        // MBRTK1B goes from 46 to 43 and PVT1B from 80 to 77. Ids up to 42 stay, as does the gap
        // at 41 and 42.
        if (entry.id > 45)
            entry.id -= 3;
        entries.push_back(entry);
    }
    return entries;
#else
    return yorraCatalogue;
#endif
}

// Filled during static initialisation from yorraCatalogue. That works because both are in this
// source file with yorraCatalogue defined first; moving this line above it would read a vector not
// yet constructed.
const std::vector<catalogueEntry_t> catalogue = modelCatalogue();
#if QUELT_RECEIVER_MODEL_LUNDER_ONLY
// WRAPPEDRTK moves from 127 to 124, the highest id here, and slot 0 adds one.
const unsigned expectedSlotCount = 125;
#else
// The highest id, 127, plus one for slot 0.
const unsigned expectedSlotCount = 128;
#endif
#endif

// Looks up each listed message both ways, from name to info and from id back to name, so an entry
// that is right in one direction and wrong in the other fails.
TEST(modelCatalogue, everyMessageHasItsIdAndKind)
{
    const msg_table_t &table = msg_table_t::instance();
    for (const catalogueEntry_t &entry : catalogue) {
        const msg_info_t *info = table.find(entry.name);
        // ASSERT ends the test here if the name is missing, since the next lines dereference info.
        // The streamed name tells which entry it was.
        ASSERT_NE(info, nullptr) << entry.name;
        EXPECT_EQ(info->id(), entry.id) << entry.name;
        // The kind matters beyond the lookup: a binary message is framed by its block length and a
        // text message by its line end.
        EXPECT_EQ(info->is_binary(), entry.binary) << entry.name;
        // get_name returns a pointer that is null for an id without a message, so it is checked
        // before it is read.
        const std::string *name = table.get_name(static_cast<msg_id_t>(entry.id));
        ASSERT_NE(name, nullptr) << entry.id;
        EXPECT_EQ(*name, entry.name);
    }
}

// Covers what a walk over the list cannot see: a message in the table that the list does not have,
// and the table's behaviour for ids beyond its end.
TEST(modelCatalogue, idsOutsideTheCatalogueHaveNoName)
{
    // Fails when a message is added at the end of the table or its last one is removed, even if
    // the listed messages still match.
    EXPECT_EQ(msg_table_t::SLOT_COUNT, expectedSlotCount);
    // A set for quick membership tests; the order of the list does not follow the ids, as
    // STDDEVMODE and STAT1000A show in brevon's.
    std::set<unsigned> used;
    for (const catalogueEntry_t &entry : catalogue)
        used.insert(entry.id);
    const msg_table_t &table = msg_table_t::instance();
    // Starts at 0, which no message uses, and runs 8 ids past the last slot, so get_name must
    // check its range and not just index the table. For yorra that is 0 to 135.
    for (unsigned id = 0; id < expectedSlotCount + 8; ++id) {
        if (used.count(id) == 0) {
            EXPECT_EQ(table.get_name(static_cast<msg_id_t>(id)), nullptr) << id;
        }
    }
    // The first id past the end, where a range check that is off by one would read outside the
    // table.
    EXPECT_EQ(table.get_name(static_cast<msg_id_t>(expectedSlotCount)), nullptr);
}

} // namespace
