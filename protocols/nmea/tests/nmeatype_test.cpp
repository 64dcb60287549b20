/*
 * Pins down how an address field such as "$GPGGA" is classified and how type values map to names.
 * The values are tested as plain numbers: 0 is invalid, 1 unknown, 2 proprietary, and 3 to 94 are
 * the formatters. The tests go from address to type, from type to name, and round again, so a
 * shifted table entry is caught from more than one side.
 */
#include "protocols/nmea/nmeatype.h"

#include <gtest/gtest.h>

#include <string>

using namespace zorvnmea;

namespace
{

struct addressCase_t {
    const char *address;
    unsigned type;
};

// The whole text must be the address: "$GPGGA" gives 28, but "$GPGGA,123519,4807.038,N" gives 1
// because of the fields behind it. A P after the start character wins at any length, so "$P" is 2,
// while "$GP" is too short for a formatter and gives 0. Lower case does not match.
const addressCase_t addressCases[] = {
    {"$GPGGA", 28}, {"$GNRMC", 59}, {"$IIZDA", 87},       {"!AIVDM", 93}, {"!AIVDO", 94},
    {"$GPAAM", 3},  {"$GPZTG", 90}, {"$SDLR1", 47},       {"!BSABM", 91}, {"$PXYZ", 2},
    {"$P", 2},      {"!P", 2},      {"$PGRME,15.0,M", 2}, {"$GPXYZ", 1},  {"$GPGGA,123519,4807.038,N", 1},
    {"$GPGGAX", 1}, {"$GPGG", 1},   {"$GPgga", 1},        {"$GP", 0},     {"$G", 0},
    {"$", 0},       {"", 0},        {"GPGGA", 0},         {"#GPGGA", 0},
};

} // namespace

TEST(NmeaType, ClassifiesAddressFields)
{
    for (const addressCase_t &c : addressCases) {
        EXPECT_EQ(static_cast<unsigned>(nmea_type(c.address)), c.type) << c.address;
        EXPECT_EQ(static_cast<unsigned>(nmea_type(std::string(c.address))), c.type) << c.address;
    }
    // A null pointer counts as invalid input and is not read.
    EXPECT_EQ(nmea_type(static_cast<const char *>(nullptr)), NMEA_INVALID);
}

TEST(NmeaType, SizedTextStopsAtItsLength)
{
    // A token of a sentence: the characters after it must not count.
    const char sentence[] = "$GPGGA,1";
    EXPECT_EQ(nmea_type(sentence, 6), NMEA_GGA);
    EXPECT_EQ(nmea_type(sentence, 3), NMEA_INVALID);
    EXPECT_EQ(nmea_type(sentence, 0), NMEA_INVALID);
}

TEST(NmeaType, NamesFollowTheTableOrder)
{
    EXPECT_EQ(nmea_type_name(NMEA_INVALID), "*INVALID*");
    EXPECT_EQ(nmea_type_name(NMEA_UNKNOWN), "*UNKNOWN*");
    EXPECT_EQ(nmea_type_name(NMEA_PROPRIETARY), "*PROPRIETARY*");
    EXPECT_EQ(nmea_type_name(NMEA_AAM), "AAM");
    EXPECT_EQ(nmea_type_name(NMEA_GGA), "GGA");
    EXPECT_EQ(nmea_type_name(NMEA_LR1), "LR1");
    EXPECT_EQ(nmea_type_name(NMEA_ZTG), "ZTG");
    EXPECT_EQ(nmea_type_name(NMEA_VDO), "VDO");
    // VDO has the value 94, so 95 is the first value past the table; it and values far beyond must
    // not index into it.
    EXPECT_EQ(nmea_type_name(static_cast<nmea_type_t>(95)), "*INVALID*");
    EXPECT_EQ(nmea_type_name(static_cast<nmea_type_t>(1000)), "*INVALID*");

    // Every formatter's name classifies back to its own value.
    for (unsigned value = 3; value < NMEA_TYPE_COUNT; ++value) {
        const auto type = static_cast<nmea_type_t>(value);
        EXPECT_EQ(nmea_type("$XX" + nmea_type_name(type)), type) << value;
    }
}

TEST(NmeaType, KnownOnlyForFormatters)
{
    EXPECT_FALSE(nmea_type_known(NMEA_INVALID));
    EXPECT_FALSE(nmea_type_known(NMEA_UNKNOWN));
    EXPECT_FALSE(nmea_type_known(NMEA_PROPRIETARY));
    for (unsigned value = 3; value <= 94; ++value)
        EXPECT_TRUE(nmea_type_known(static_cast<nmea_type_t>(value))) << value;
    EXPECT_FALSE(nmea_type_known(static_cast<nmea_type_t>(95)));
}
