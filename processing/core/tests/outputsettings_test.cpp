/*
 * Checks how a list of output type names becomes the nine flags of outputFlags_t, and how
 * reference modes convert to and from their two spellings. The flag tests call set on a flags
 * object and then read the members directly. The mode tests run a table through both string
 * functions and back through the matching parsers, then feed each parser the other's spelling. The
 * tests share no state and need no files.
 */
#include "processing/core/outputtypes.h"
#include "processing/core/referencemode.h"

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

TEST(OutputFlags, FollowTheListExactly)
{
    struct flagsCase_t {
        const char *what;
        QStringList types;
        outputFlags_t expected;
    };
    outputFlags_t pvtAndSatQc;
    pvtAndSatQc.pvt = true;
    pvtAndSatQc.satelliteQc = true;
    outputFlags_t statsOnly;
    statsOnly.stats = true;
    outputFlags_t attitudeBoth;
    attitudeBoth.attitude = true;
    attitudeBoth.attitudeStats = true;

    // Names are matched with their case, so "pvt" sets nothing while "PVT" sets its flag, and a
    // repeated name gives the same result as a single one.
    const flagsCase_t cases[] = {
        {"empty list", {}, outputFlags_t()},
        {"lower case", {"pvt", "statistics"}, outputFlags_t()},
        {"two types", {"Satellite QA/QC", "PVT"}, pvtAndSatQc},
        {"duplicate", {"Statistics", "Statistics"}, statsOnly},
        {"prefix of another", {"Heading and Attitude", "Heading and Attitude Statistics"}, attitudeBoth},
    };
    for (const flagsCase_t &c : cases) {
        // Start from all set: every flag must be rewritten.
        outputFlags_t flags;
        flags.pvt = flags.lband = flags.qc = flags.diagnostic = flags.satellite = flags.satelliteQc =
            flags.stats = flags.attitude = flags.attitudeStats = true;
        flags.set(c.types);
        const bool actual[] = {flags.pvt,        flags.lband,     flags.qc,
                               flags.diagnostic, flags.satellite, flags.satelliteQc,
                               flags.stats,      flags.attitude,  flags.attitudeStats};
        const outputFlags_t &e = c.expected;
        const bool expected[] = {e.pvt,         e.lband, e.qc,       e.diagnostic,   e.satellite,
                                 e.satelliteQc, e.stats, e.attitude, e.attitudeStats};
        // Both arrays list the members in the same order, so index i means the same flag in each;
        // a tenth flag needs an entry in both and a higher bound.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(actual[i], expected[i]) << c.what << ", flag " << i;
    }
}

TEST(OutputFlags, AllNineNamesSetTheirOwnFlag)
{
    outputFlags_t flags;
    flags.set({OutputTypePvt, OutputTypeLBand, OutputTypeQc, OutputTypeDiagnostic, OutputTypeSatellite,
               OutputTypeSatelliteQc, OutputTypeStats, OutputTypeAttitude, OutputTypeAttitudeStats});
    EXPECT_TRUE(flags.pvt && flags.lband && flags.qc && flags.diagnostic && flags.satellite &&
                flags.satelliteQc && flags.stats && flags.attitude && flags.attitudeStats);
}

TEST(ReferenceMode, StringsOfEachMode)
{
    struct modeCase_t {
        referenceMode_t mode;
        const char *display;
        const char *config;
    };
    const modeCase_t cases[] = {
        {referenceStaticKnown, "Static Known", "static_known"},
        {referenceStaticUnknown, "Static Unknown", "static_unknown"},
        {referenceDynamic, "Dynamic", "dynamic"},
        {referenceModeNone, "", ""},
        {referenceMode_t(-1), "", ""},
    };
    for (const modeCase_t &c : cases) {
        EXPECT_EQ(toString(c.mode), QString::fromLatin1(c.display)) << c.mode;
        EXPECT_EQ(configString(c.mode), c.config) << c.mode;
        // Modes without a display text are left out of the way back: the text of an out-of-range
        // mode such as -1 is empty, and an empty string cannot lead back to it.
        if (c.mode != referenceModeNone && *c.display) {
            EXPECT_EQ(referenceModeFromString(QString::fromLatin1(c.display)), c.mode);
            EXPECT_EQ(referenceModeFromConfigString(c.config), c.mode);
        }
    }
}

TEST(ReferenceMode, DisplayAndConfigurationStringsDoNotMix)
{
    EXPECT_EQ(referenceModeFromString("static_known"), referenceModeNone);
    EXPECT_EQ(referenceModeFromConfigString("Static Known"), referenceModeNone);
    EXPECT_EQ(referenceModeFromString("dynamic"), referenceModeNone);
    EXPECT_EQ(referenceModeFromConfigString(""), referenceModeNone);
    // Pins the number of the enumerator: since it is 3 and not 0, a zero-initialised
    // referenceMode_t does not equal referenceModeNone.
    EXPECT_EQ(int(referenceModeNone), 3);
}

} // namespace
} // namespace corvel
