/*
 * Checks how the body of a text message is cut into comma-separated fields and how those fields
 * are read as numbers, switches, dotted addresses and log drive names. Each field test wraps a
 * body in a framedText_t, builds an ascii_msg_t on its message and compares what the getters
 * return and write. The frame stays in a named local while the views on it are read. Two groups
 * run from case structs, whose stream operators supply the text shown when a case fails.
 */
#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/tests/testutil.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace yorra;
using namespace yorra_test;

namespace {

// An OK message with the given body.
class framedText_t : public framedMessage_t
{
public:
    explicit framedText_t(const std::string &body) : framedMessage_t("[OK]" + body + "\r\n") {}
};

std::vector<std::string> fieldsOf(const ascii_msg_t &msg)
{
    std::vector<std::string> fields;
    for (unsigned i = 0; i < msg.field_count(); ++i) {
        std::string text;
        // EXPECT rather than ASSERT, since ASSERT needs a void function. A failed read still adds
        // an entry, so positions keep matching field indexes.
        EXPECT_TRUE(msg.get_field(i, text));
        fields.push_back(text);
    }
    return fields;
}

struct splitCase_t
{
    const char *body;
    std::vector<std::string> fields;
};

std::ostream &operator<<(std::ostream &os, const splitCase_t &c)
{
    // The angle brackets make a body of blanks visible in the output.
    return os << "body <" << c.body << ">";
}

class fieldSplitTest : public ::testing::TestWithParam<splitCase_t>
{
};

TEST_P(fieldSplitTest, splitsTheBody)
{
    const framedText_t text(GetParam().body);
    ASSERT_TRUE(text.msg().valid());
    EXPECT_EQ(fieldsOf(ascii_msg_t(text.msg())), GetParam().fields);
}

// A comma at the end opens no field ("A," gives one), but a leading or doubled comma gives an
// empty one ("A,,B" gives three). Text between a closing quote and the next comma is dropped, and
// an unclosed quote runs to the end of the body, commas included.
INSTANTIATE_TEST_SUITE_P(
    bodies, fieldSplitTest,
    ::testing::Values(splitCase_t{"A,,B", {"A", "", "B"}}, splitCase_t{"A,", {"A"}},
                      splitCase_t{"A,  ", {"A"}}, splitCase_t{"   ", {}}, splitCase_t{"", {}},
                      splitCase_t{",A", {"", "A"}}, splitCase_t{"  x y  , z", {"x y", "z"}},
                      splitCase_t{"\"a, b\"lost,C", {"a, b", "C"}},
                      splitCase_t{"\" keep \" , next", {" keep ", "next"}},
                      splitCase_t{"A,\"open, to the end", {"A", "open, to the end"}},
                      splitCase_t{"\"last\"", {"last"}}));

TEST(asciiFields, typedGettersNeedTheWholeField)
{
    // Indexes 0 to 5; the comma at the end adds no seventh field.
    const framedText_t text("12,-7,2.5,1e3,12x, 4 ,");
    const ascii_msg_t msg(text.msg());
    int i = 0;
    unsigned u = 0;
    float f = 0;
    double d = 0;
    EXPECT_TRUE(msg.get_field(0, u));
    EXPECT_EQ(u, 12u);
    EXPECT_TRUE(msg.get_field(1, i));
    EXPECT_EQ(i, -7);
    EXPECT_TRUE(msg.get_field(2, f));
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_TRUE(msg.get_field(3, d));
    EXPECT_DOUBLE_EQ(d, 1000.0);
    // A new start value, so that a write by the failed read of "12x" would show.
    d = 99;
    EXPECT_FALSE(msg.get_field(4, d));
    EXPECT_EQ(d, 99);
    // Blanks around an unquoted field are not part of it.
    EXPECT_TRUE(msg.get_field(5, i));
    EXPECT_EQ(i, 4);
    // Past the last field nothing is written.
    ASSERT_EQ(msg.field_count(), 6u);
    i = 5;
    EXPECT_FALSE(msg.get_field(6, i));
    EXPECT_EQ(i, 5);
    EXPECT_EQ(msg.fieldAt(6), nullptr);
    ASSERT_NE(msg.fieldAt(5), nullptr);
    EXPECT_EQ(msg.fieldAt(5)->length, 1u);
}

TEST(asciiFields, switchesAndEnables)
{
    const framedText_t text("ON,OFF,on,enable,DISABLE,Enabled");
    const ascii_msg_t msg(text.msg());
    bool value = false;
    EXPECT_TRUE(msg.get_on_off(0, value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(msg.get_on_off(1, value));
    EXPECT_FALSE(value);
    // Lower case "on" is refused, while get_enable_disable() below takes both "enable" and
    // "DISABLE".
    EXPECT_FALSE(msg.get_on_off(2, value));
    EXPECT_TRUE(msg.get_enable_disable(3, value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(msg.get_enable_disable(4, value));
    EXPECT_FALSE(value);
    EXPECT_FALSE(msg.get_enable_disable(5, value));
    EXPECT_FALSE(msg.get_on_off(9, value));
}

struct ipCase_t
{
    const char *text;
    bool ok;
    unsigned value;
};

std::ostream &operator<<(std::ostream &os, const ipCase_t &c)
{
    return os << c.text;
}

class ipAddressTest : public ::testing::TestWithParam<ipCase_t>
{
};

TEST_P(ipAddressTest, readsDottedQuads)
{
    const framedText_t text(GetParam().text);
    const ascii_msg_t msg(text.msg());
    // The 7 must survive a failed read; no listed address has that value.
    unsigned value = 7;
    EXPECT_EQ(msg.get_ip_addr(0, value), GetParam().ok);
    EXPECT_EQ(value, GetParam().ok ? GetParam().value : 7u);
}

INSTANTIATE_TEST_SUITE_P(addresses, ipAddressTest,
                         ::testing::Values(ipCase_t{"192.168.1.10", true, 0xC0A8010A},
                                           ipCase_t{"10.0.0.1:80", true, 0x0A000001},
                                           ipCase_t{"192.168.1.256", false, 0},
                                           ipCase_t{"192.168.1", false, 0},
                                           ipCase_t{"192-168-1-10", false, 0},
                                           ipCase_t{"", false, 0}));

// Exposes the protected drive split of the log messages.
class logView_t : public ascii_msg_t
{
public:
    static void split(field_t &field, std::string &drive) { log_drive_split(field, drive); }
};

TEST(asciiFields, logDriveSplit)
{
    struct
    {
        const char *text;
        const char *drive;
        const char *rest;
    } cases[] = {{"B: file.log", "B:", "file.log"},
                 {"  A:x", "A:", "x"},
                 {" plain.log", "", "plain.log"},
                 {"C:name", "", "C:name"}};
    for (const auto &c : cases) {
        const std::string text = c.text;
        // The field only points into text, and split() moves it in place.
        ascii_msg_t::field_t field{text.data(), static_cast<unsigned>(text.size())};
        // "old" shows that drive is emptied when no drive is found.
        std::string drive = "old";
        logView_t::split(field, drive);
        EXPECT_EQ(drive, c.drive) << c.text;
        EXPECT_EQ(std::string(field.text, field.length), c.rest) << c.text;
    }
}

TEST(asciiFields, copiesShareTheBuffer)
{
    const framedText_t text("A,B");
    const ascii_msg_t original(text.msg());
    ascii_msg_t copy(original);
    EXPECT_EQ(fieldsOf(copy), (std::vector<std::string>{"A", "B"}));
    const framedText_t other("C");
    // The assigned view is a temporary, so the copy must go on reading from other, which is still
    // alive.
    copy = ascii_msg_t(other.msg());
    EXPECT_EQ(fieldsOf(copy), (std::vector<std::string>{"C"}));
    EXPECT_EQ(fieldsOf(original), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ascii_msg_t().field_count(), 0u);
}

} // namespace
