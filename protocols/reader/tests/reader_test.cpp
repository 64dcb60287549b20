/*
 * Checks the reader end to end: small printers turn a record_t into short text, a type table maps
 * names and record ids to them, and a reader_t parses specifiers into requests and prints matching
 * records. The fixture registers both printers and initialises the reader before each of its
 * tests. Most tests capture standard output or standard error around a call and compare the exact
 * text, so spaces and newlines count. Tests that change process-wide state, such as the locale,
 * COLUMNS or the output streams, put it back before they end.
 */
#include "protocols/reader/cprint.h"
#include "protocols/reader/fieldprinter.h"
#include "protocols/reader/reader.h"
#include "protocols/reader/typetable.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace zorvreader;

namespace
{

// A record of the test printers: a number and how many sub-records it has.
struct record_t {
    int value;
    // Read by topPrinter_t alone; 0 makes its initRecord refuse the record.
    int parts;
};

// Two levels over the base, as the NMEA printers have: "base_a", "base_b"
// in the middle class, "top_x" in the most derived one.
class middlePrinter_t : public fieldPrinter_t
{
public:
    // Ids follow the position in the list: base_a is field 0 and base_b field 1 of this level.
    middlePrinter_t() { addFields(std::vector<std::string>{"base_a", "base_b"}); }

    // The level passed here counts from the most derived class down, while field(i)->level()
    // counts up from the base. For a topPrinter_t, level 1 arrives here as 0 and level 2 goes on
    // to fieldPrinter_t as 0.
    void print(const void *record, unsigned level, unsigned field) override
    {
        if (level != 0) {
            fieldPrinter_t::print(record, level - 1, field);
            return;
        }
        printValue("%s%d ", field == 0 ? "a" : "b", static_cast<const record_t *>(record)->value);
    }
};

// Prints one record as several sub-records. initRecord sets the position, nextSubRecord advances
// it and print reads it, so the calls for one record must come in that order and two records
// cannot be printed interleaved through one printer.
class topPrinter_t : public middlePrinter_t
{
public:
    // The base constructors have run by now, so "newline" holds level 0 and the middle fields
    // level 1, which leaves level 2 for "top_x".
    topPrinter_t()
    {
        // The nullptr ends the list and is not counted as a field.
        static const char *const NAMES[] = {"top_x", nullptr};
        addFields(NAMES);
    }

    bool initRecord(const void *record) override
    {
        m_part = 0;
        m_parts = static_cast<const record_t *>(record)->parts;
        // False tells the reader to skip the record, which is how a record with 0 parts prints
        // nothing.
        return m_parts > 0;
    }
    // With 3 parts this returns true at 1 and 2 and false at 3; together with the first pass after
    // initRecord that makes three prints.
    bool nextSubRecord() override { return ++m_part < m_parts; }
    void print(const void *record, unsigned level, unsigned field) override
    {
        if (level != 0) {
            middlePrinter_t::print(record, level - 1, field);
            return;
        }
        // The part number comes from the printer's own state, not the record: value 7 in the third
        // pass gives "x7.2 ".
        printValue("x%d.%d ", static_cast<const record_t *>(record)->value, m_part);
    }

private:
    int m_part = 0;
    int m_parts = 0;
};

constexpr int TOP = 1;
constexpr int MIDDLE = 2;

class ReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The table takes ownership of both printers, so nothing here deletes them.
        table.addType("top", TOP, new topPrinter_t);
        table.addType("middle", MIDDLE, new middlePrinter_t);
        // A fatal failure in SetUp keeps the test body from running with an unusable reader.
        ASSERT_TRUE(reader.init("tool", &table));
    }

    // What printing one record writes on the standard output.
    std::string printed(int id, const record_t &record)
    {
        ::testing::internal::CaptureStdout();
        reader.print_fields(id, &record);
        std::fflush(stdout);
        return ::testing::internal::GetCapturedStdout();
    }

    // The standard error of parsing one specifier, and its result.
    std::string parseErrors(const std::string &specifier, bool &ok)
    {
        ::testing::internal::CaptureStderr();
        ok = reader.parse_type_fields(specifier);
        std::fflush(stderr);
        return ::testing::internal::GetCapturedStderr();
    }

    // Declared before the reader, which is given its address: members are destroyed in reverse
    // order, so the table outlives the reader.
    typeTable_t table;
    reader_t reader;
};

} // namespace

// Ids restart at 0 in each level, so only level and id together identify a field; base_a and top_x
// both have id 0.
TEST(ReaderFields, LevelsPutTheMostDerivedFieldsFirst)
{
    const topPrinter_t printer;
    ASSERT_EQ(printer.numFields(), 4u);
    ASSERT_EQ(printer.numLevels(), 3u);
    const std::vector<std::string> names = {"top_x", "base_a", "base_b", "newline"};
    const std::vector<unsigned> levels = {2, 1, 1, 0};
    const std::vector<unsigned> ids = {0, 0, 1, 0};
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(printer.field(i)->name(), names[i]);
        EXPECT_EQ(printer.field(i)->level(), levels[i]);
        EXPECT_EQ(printer.field(i)->id(), ids[i]);
    }
    // An index one past the last field gives null.
    EXPECT_EQ(printer.field(4), nullptr);
}

// The name "b" is added twice with "a" in between, so sorting by name and keeping the order of
// equal names are both visible.
TEST(ReaderFields, TypeTableKeepsNamesInOrder)
{
    typeTable_t table;
    table.addType("b", 1, new middlePrinter_t);
    table.addType("a", 2, new middlePrinter_t);
    table.addType("b", 3, new middlePrinter_t);
    EXPECT_EQ(table.typeList(), (std::vector<std::string>{"a", "b"}));
    const auto bs = table.infoByName("b");
    ASSERT_EQ(bs.size(), 2u);
    EXPECT_EQ(bs[0]->recordId(), 1);
    EXPECT_EQ(bs[1]->recordId(), 3);
    const auto all = table.allInfo();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "a");
    EXPECT_TRUE(table.infoByName("c").empty());
}

TEST_F(ReaderTest, RequestsPrintTheirFields)
{
    struct case_t {
        std::vector<std::string> specifiers;
        int id;
        record_t record;
        bool names;
        bool autoNewline;
        std::string out;
    };
    // Field lists keep their order and their duplicates. The "newline" field and the automatic
    // newline are independent, so the second case ends in two line breaks, and the automatic one
    // follows each sub-record, as the case with three parts shows.
    const std::vector<case_t> cases = {
        // A type alone prints every field, "newline" last.
        {{"middle"}, MIDDLE, {5, 1}, false, false, "a5 b5 \n"},
        {{"middle"}, MIDDLE, {5, 1}, false, true, "a5 b5 \n\n"},
        {{"middle=base_b,base_a,base_b"}, MIDDLE, {5, 1}, false, true, "b5 a5 b5 \n"},
        // An empty name in the list stands for every field at that place.
        {{"middle=base_b,,base_a"}, MIDDLE, {5, 1}, false, false, "b5 a5 b5 \na5 "},
        {{"top"}, TOP, {7, 1}, false, false, "x7.0 a7 b7 \n"},
        // Sub-records repeat the fields.
        {{"top=top_x"}, TOP, {7, 3}, false, true, "x7.0 \nx7.1 \nx7.2 \n"},
        // A record its printer skips prints nothing, as does one without
        // request.
        {{"top"}, TOP, {7, 0}, false, true, ""},
        {{"top"}, MIDDLE, {7, 1}, false, true, ""},
        // Two requests, two prints.
        {{"middle=base_a", "middle=base_b"}, MIDDLE, {3, 1}, false, true, "a3 \nb3 \n"},
        // With names, one field a line and no "newline".
        {{"middle"},
         MIDDLE,
         {4, 1},
         true,
         false,
         "base_a                          \ta4 \nbase_b                          \tb4 \n"},
    };
    for (const case_t &c : cases) {
        // Requests add up within a reader, so each case gets its own table and reader; otherwise
        // earlier specifiers would print again in later cases.
        typeTable_t fresh;
        fresh.addType("top", TOP, new topPrinter_t);
        fresh.addType("middle", MIDDLE, new middlePrinter_t);
        reader_t r;
        ASSERT_TRUE(r.init("tool", &fresh));
        for (const std::string &specifier : c.specifiers)
            ASSERT_TRUE(r.parse_type_fields(specifier)) << specifier;
        r.print_name(c.names);
        r.auto_nl(c.autoNewline);
        ::testing::internal::CaptureStdout();
        r.print_fields(c.id, &c.record);
        std::fflush(stdout);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.out) << c.specifiers[0];
    }
}

// Syntax errors and failed lookups have differently spaced prefixes. An empty specifier is a
// syntax error, whereas "=base_a" parses as an empty type name and fails in the lookup.
TEST_F(ReaderTest, BadSpecifiersAreReported)
{
    struct case_t {
        std::string specifier;
        std::string message;
    };
    const std::vector<case_t> cases = {
        {"middle=base_a=x", "tool : Invalid type field specifier (middle=base_a=x)\n"},
        {"", "tool : Invalid type field specifier ()\n"},
        {"nothing", "tool:  Unable to find type (nothing)\n"},
        {"=base_a", "tool:  Unable to find type ()\n"},
        {"middle=base_a,nope", "tool:  Unable to find field (nope) for type (middle)\n"},
    };
    for (const case_t &c : cases) {
        bool ok = true;
        EXPECT_EQ(parseErrors(c.specifier, ok), c.message) << c.specifier;
        EXPECT_FALSE(ok) << c.specifier;
    }
    // The request with the fields found before the bad one stays.
    EXPECT_TRUE(reader.field_requested("middle", "base_a"));
    // The automatic newline is on by default, hence the line break although only base_a was
    // requested.
    EXPECT_EQ(printed(MIDDLE, {2, 1}), "a2 \n");

    // A command-line argument as the program receives it.
    char argument[] = "top=top_x";
    EXPECT_TRUE(reader.parse_type_fields(argument));
}

// A null type matches any requested type, and a null or empty field name any requested field.
TEST_F(ReaderTest, FieldRequested)
{
    // With no request made yet, even the query that matches everything is false.
    EXPECT_FALSE(reader.field_requested(nullptr, nullptr));
    ASSERT_TRUE(reader.parse_type_fields("top=base_b"));
    EXPECT_TRUE(reader.field_requested("top", "base_b"));
    EXPECT_TRUE(reader.field_requested("top", ""));
    EXPECT_TRUE(reader.field_requested("top", nullptr));
    EXPECT_TRUE(reader.field_requested(nullptr, "base_b"));
    EXPECT_FALSE(reader.field_requested("top", "base_a"));
    EXPECT_FALSE(reader.field_requested("middle", nullptr));
    // A name the table does not hold is answered with false, like a type without a request.
    EXPECT_FALSE(reader.field_requested("none", nullptr));
}

// Each missing argument fails on its own; both messages land in one capture, in the order of the
// calls.
TEST(ReaderInit, NeedsProgramNameAndTable)
{
    typeTable_t table;
    reader_t reader;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(reader.init(nullptr, &table));
    EXPECT_FALSE(reader.init("tool", nullptr));
    std::fflush(stderr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ZORVreader init(): Must give progname!\nZORVreader init(): Must give type table!\n");
}

TEST_F(ReaderTest, NameListsWrapAtTheScreenWidth)
{
    typeTable_t many;
    class manyPrinter_t : public fieldPrinter_t
    {
    public:
        manyPrinter_t()
        {
            addFields(std::vector<std::string>{"alpha", "bravo_bravo", "charlie", "delta_delta_delta", "echo",
                                               "foxtrot_foxtrot", "golf"});
        }
    };
    many.addType("many", 9, new manyPrinter_t);
    reader_t r;
    ASSERT_TRUE(r.init("tool", &many));

    // The list takes its width from COLUMNS. With the tab as 8, "alpha bravo_bravo charlie "
    // reaches column 34, and the next name with its space needs 18 more, which would pass 40.
    setenv("COLUMNS", "40", 1);
    ::testing::internal::CaptureStderr();
    // The callback's text goes on a line of its own below the name; the null callback further down
    // leaves that line out.
    r.print_field_list([](const typeInfo_t *type) { return "about " + type->name(); });
    std::fflush(stderr);
    const std::string list = ::testing::internal::GetCapturedStderr();
    // Removed before the checks, so that the second listing and later tests see the default width.
    unsetenv("COLUMNS");
    EXPECT_EQ(list, "Name:\tmany\nabout many\n"
                    "\talpha bravo_bravo charlie \n"
                    "\tdelta_delta_delta echo \n"
                    "\tfoxtrot_foxtrot golf newline \n\n");
    // No line passes column 40 with the tab counted as 8.
    std::istringstream lines(list);
    // rfind at position 0 tests for a leading tab. size() counts that tab as 1, so 7 is added: the
    // last name line has 30 characters and ends at column 37.
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size() + (line.rfind('\t', 0) == 0 ? 7 : 0), 40u) << line;

    // Unset, the width is 80.
    ::testing::internal::CaptureStderr();
    r.print_field_list(nullptr);
    std::fflush(stderr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Name:\tmany\n\talpha bravo_bravo charlie delta_delta_delta echo foxtrot_foxtrot golf \n"
              "\tnewline \n\n");
}

// Values are rounded to hundredths before they are split, so 3599.996 becomes 01:00:00.00 rather
// than showing 60 seconds, and 86399.996 seconds into a day moves the date to the next one.
// Numbers too large to convert and NaN print as "* ".
TEST_F(ReaderTest, DatesAndTimesInUtc)
{
    struct case_t {
        double t;
        bool date;
        std::string out;
    };
    const std::vector<case_t> cases = {
        {3599.996, false, "01:00:00.00 "},
        {59.5, false, "00:00:59.50 "},
        {1705276800 + 45296.254, false, "12:34:56.25 "},
        {1705276800 + 86399.996, true, "01/16/2024 "},
        {1705276800, true, "01/15/2024 "},
        {1e300, false, "* "},
        {0.0 / 0.0, true, "* "},
    };
    for (const case_t &c : cases) {
        ::testing::internal::CaptureStdout();
        if (c.date)
            reader.print_date(c.t);
        else
            reader.print_time(c.t);
        std::fflush(stdout);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.out) << c.t;
    }
    // A date text longer than 15 characters does not fit.
    reader.set_date_format("%A %d %B %Y");
    ::testing::internal::CaptureStdout();
    // The text would be "Monday 15 January 2024", 22 characters.
    reader.print_date(1705276800);
    std::fflush(stdout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "* ");
}

TEST(ReaderOutput, NumbersIgnoreTheProcessLocale)
{
    // setlocale returns null when the locale is not installed. German writes a decimal comma, so
    // output that followed the locale would read "1,50 ".
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed; skipping";
    ::testing::internal::CaptureStdout();
    printValue("%.2f ", 1.5);
    std::fflush(stdout);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The locale belongs to the whole process; it is reset before the check so that other tests
    // run under "C".
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(out, "1.50 ");
}

// The contents of a stream the test wrote into, from its start.
std::string streamText(std::FILE *stream)
{
    // Standard C requires a flush or a reposition between writing to a stream and reading from it.
    std::fflush(stream);
    std::rewind(stream);
    std::string text;
    // The int keeps EOF distinct from a byte of value 0xFF.
    for (int c; (c = std::fgetc(stream)) != EOF;)
        text += static_cast<char>(c);
    return text;
}

// A program (the fuzz target) gives the printers streams of its own, so that
// silencing them leaves the standard error to others; null gives the
// standard streams back.
TEST_F(ReaderTest, OutputGoesToTheGivenStreams)
{
    std::FILE *values = std::tmpfile();
    std::FILE *messages = std::tmpfile();
    // Checked before the streams are installed, so a failure here leaves the standard ones in
    // place.
    ASSERT_TRUE(values && messages);
    setValueStream(values);
    setMessageStream(messages);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(reader.parse_type_fields("none"));
    EXPECT_TRUE(reader.parse_type_fields("middle=base_b"));
    const record_t record{7, 1};
    reader.print_fields(MIDDLE, &record);
    std::fflush(stdout);
    std::fflush(stderr);
    const std::string standardOutput = ::testing::internal::GetCapturedStdout();
    const std::string standardError = ::testing::internal::GetCapturedStderr();
    // The stream settings are global, not part of the reader. They must be reset before the files
    // are closed, or later prints would go to a closed stream.
    setValueStream(nullptr);
    setMessageStream(nullptr);

    EXPECT_EQ(standardOutput, "");
    EXPECT_EQ(standardError, "");
    EXPECT_EQ(streamText(values), "b7 \n");
    EXPECT_EQ(streamText(messages), "tool:  Unable to find type (none)\n");
    std::fclose(values);
    std::fclose(messages);

    // Back on the standard output.
    EXPECT_EQ(printed(MIDDLE, {8, 1}), "b8 \n");
}

using ReaderDeathTest = ReaderTest;

// Each statement runs in a child process, because a question mark ends the program with exit code
// 0 after the list is written.
TEST_F(ReaderDeathTest, QuestionMarksListAndExit)
{
    // This style starts the test binary anew for each child instead of only forking it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The last argument is a regular expression searched for in the child's standard error. The
    // names come sorted, although "top" was added first.
    EXPECT_EXIT(reader.parse_type_fields("?"), ::testing::ExitedWithCode(0), "Types:\n\tmiddle top \n\n");
    EXPECT_EXIT(reader.parse_type_fields("top=?"), ::testing::ExitedWithCode(0),
                "Name:\ttop\n\ttop_x base_a base_b newline \n\n");
    // A question mark is also honoured after a valid field name; only the start of the list is
    // matched here.
    EXPECT_EXIT(reader.parse_type_fields("top=base_a,?"), ::testing::ExitedWithCode(0), "Name:\ttop\n");
}
