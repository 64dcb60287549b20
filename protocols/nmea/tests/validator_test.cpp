/*
 * Checks the validator's verdict on the framing of a sentence: start character, allowed
 * characters, checksum and line end. Each verdict is a status from 0 to 7, which is also the index
 * of its text in VALID_STR. The first two tests use a new validator for each text, the third
 * follows one object through several calls and copies, and the last shortens the length passed in.
 */
#include "protocols/nmea/validator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace zorvnmea;

namespace
{

struct validatorCase_t {
    std::string text;
    int status;
};

int statusOf(const std::string &text)
{
    validator_t validator;
    validator.validate(text.data(), static_cast<unsigned>(text.size()));
    return validator.status();
}

} // namespace

TEST(NmeaValidator, StatusOfEachFraming)
{
    // A checksum may be missing, and its hex digits may be in either case. With more than two
    // characters left over the status is 6, with one or two wrong ones 7: "\r\n\r\n" gives 6,
    // "\n\r" gives 7. The text with a zero byte is built with its length of 9, because a plain
    // literal would end before that byte.
    const validatorCase_t cases[] = {
        {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n", 1},
        {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", 1},
        {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n", 1},
        {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6a\r\n", 1},
        {"$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n", 1},
        {"$GPZDA,201530.00,04,07,2002,00,00*60\r\n", 1},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n", 1},
        {"!AIVDM,1,1,,B,15M67FC000G?ufbE`FepT@3n00Sa,0*5C\r\n", 1},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K\r\n", 1},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\n", 1},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r", 1},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K", 1},
        {"$", 1},
        {"", 2},
        {"GPVTG,054.7,T*48\r\n", 3},
        {"\r\n", 3},
        {"$GPVTG,054.7,\tT\r\n", 4},
        {"$GPVTG,054.7,\xB0T\r\n", 4},
        {std::string("$GPVTG,0\0", 9), 4},
        // One character changed: the checksum no longer matches.
        {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.5,M,46.9,M,,*47\r\n", 5},
        {"!AIVDM,1,1,,A,15M67FC000G?ufbE`FepT@3n00Sa,0*5C\r\n", 5},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*", 5},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*4", 5},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*4G\r\n", 5},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\nX", 6},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K\r\n\r\n", 6},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\n\r", 7},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K\n\r", 7},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48X", 7},
        {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\rX", 7},
    };
    for (const validatorCase_t &c : cases)
        EXPECT_EQ(statusOf(c.text), c.status) << c.text;
}

TEST(NmeaValidator, ChecksumIsTheXorBetweenStartAndStar)
{
    // XOR of "123456789" is 0x31.
    EXPECT_EQ(statusOf("$123456789*31"), 1);
    EXPECT_EQ(statusOf("!123456789*31"), 1);
    EXPECT_EQ(statusOf("$123456789*30"), 5);
    // With nothing between start and star the XOR stays 0, so "00" is the right checksum.
    EXPECT_EQ(statusOf("$*00"), 1);
}

TEST(NmeaValidator, TextsDescribeTheLastCall)
{
    const char *const texts[] = {
        "NMEA validity unknown",
        "NMEA valid",
        "NMEA sentence empty",
        "NMEA sentence start invalid",
        "NMEA sentence contains invalid character",
        "NMEA sentence checksum invalid",
        "NMEA sentence ends with extra characters",
        "NMEA sentence end invalid",
    };
    for (int i = 0; i < 8; ++i)
        EXPECT_STREQ(validator_t::VALID_STR[i], texts[i]);

    validator_t validator;
    EXPECT_EQ(validator.status(), 0);
    EXPECT_STREQ(validator.valid_str(), "NMEA validity unknown");
    // A null text counts as empty whatever length comes with it.
    EXPECT_FALSE(validator.validate(nullptr, 10));
    EXPECT_STREQ(validator.valid_str(), "NMEA sentence empty");
    const char bad[] = "$GPHDT,1.0,T*00";
    // The terminating zero is not part of the sentence, hence sizeof less one.
    EXPECT_FALSE(validator.validate(bad, sizeof bad - 1));
    EXPECT_STREQ(validator.valid_str(), "NMEA sentence checksum invalid");
    // A copy takes over the last status, 5 here, and the assignment below replaces it with 1.
    validator_t copy(validator);
    EXPECT_EQ(copy.status(), 5);
    const char good[] = "$GPHDT,1.0,T\r\n";
    EXPECT_TRUE(validator.validate(good, sizeof good - 1));
    EXPECT_STREQ(validator.valid_str(), "NMEA valid");
    copy = validator;
    EXPECT_EQ(copy.status(), 1);
}

TEST(NmeaValidator, ReadsOnlyWithinTheLength)
{
    // A checksum whose digits lie beyond the given length is short.
    const char text[] = "$123456789*31";
    validator_t validator;
    // The array has 14 bytes with its terminating zero, so 12 ends the text after "*3", one digit
    // short.
    EXPECT_FALSE(validator.validate(text, sizeof text - 2));
    EXPECT_EQ(validator.status(), 5);
    // Ten characters end just before the star, which leaves a valid sentence without a checksum.
    EXPECT_TRUE(validator.validate(text, 10));
}
