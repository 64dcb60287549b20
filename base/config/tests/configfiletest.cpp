// Reading, writing and editing configuration files.
#include "base/config/config.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace zorvconfig;

namespace
{

using entries_t = std::vector<std::pair<std::string, std::string>>;

// Flattens a configuration into name and value pairs in getNames() order, so that one comparison
// covers names, values and places. The result of get is not needed because the names come from the
// configuration itself.
entries_t entriesOf(const config_t &config)
{
    entries_t entries;
    for (const std::string &name : config.getNames()) {
        std::string value;
        config.get(name, value);
        entries.emplace_back(name, value);
    }
    return entries;
}

// Each test gets a fresh fixture and so its own temporary folder, which QTemporaryDir deletes with
// its contents when the fixture is destroyed.
class ConfigFile : public ::testing::Test
{
protected:
    std::string path(const std::string &name) const
    {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }

    // Binary mode keeps CR LF and LF bytes as given. The stream closes on return, so the contents
    // are flushed before the caller reads the file. A second call with the same name replaces the
    // old contents, which the table loop relies on.
    std::string fileWith(const std::string &contents, const std::string &name = "test.cfg") const
    {
        std::ofstream out(path(name), std::ios::binary);
        out << contents;
        return path(name);
    }

    // A file that cannot be opened yields an empty string, so callers assert that the write
    // succeeded before comparing contents.
    static std::string contentsOf(const std::string &file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    QTemporaryDir dir;
};

// One row: the bytes to read, the entries they must give in order, and the bytes expected when
// those entries are written out again.
struct readCase_t {
    const char *what;
    std::string file;
    entries_t entries;
    std::string writtenBack;
};

} // namespace

TEST_F(ConfigFile, ReadsLinesAndWritesThemBackNormalised)
{
    const std::string C = config_t::CommentName;
    // An entry needs a name without blanks or tabs, an equals sign and a quote directly after it;
    // the value runs to the last quote on the line. A line that breaks this is kept whole as
    // comment text and gains a # when written, so "a=1" comes back as "#a=1".
    const readCase_t cases[] = {
        {"comments merge into one entry at the first place, with the last text",
         "#first\na='1'\n#second\nb='2'\n",
         {{C, "second"}, {"a", "1"}, {"b", "2"}},
         "#second\na='1'\nb='2'\n"},
        {"a trailing empty line leaves an empty comment",
         "#x\na='1'\n\n",
         {{C, ""}, {"a", "1"}},
         "#\na='1'\n"},
        {"blank after the equals sign", "a= '1'\n", {{C, "a= '1'"}}, "#a= '1'\n"},
        {"blank before the equals sign", "a ='1'\n", {{C, "a ='1'"}}, "#a ='1'\n"},
        {"leading blank", " a='1'\n", {{C, " a='1'"}}, "# a='1'\n"},
        {"tab inside the name", "a\tb='1'\n", {{C, "a\tb='1'"}}, "#a\tb='1'\n"},
        {"empty value", "a=''\n", {{"a", ""}}, "a=''\n"},
        {"one quote only", "a='\n", {{C, "a='"}}, "#a='\n"},
        {"unquoted value", "a=1\n", {{C, "a=1"}}, "#a=1\n"},
        {"no equals sign", "plain text\n", {{C, "plain text"}}, "#plain text\n"},
        {"empty name", "='x'\n", {{"", "x"}}, "='x'\n"},
        {"quotes inside the value are kept", "a='it's'\n", {{"a", "it's"}}, "a='it's'\n"},
        {"text after the last quote is ignored", "a='1' x\n", {{"a", "1"}}, "a='1'\n"},
        {"only the first equals sign splits", "a='x=y'\n", {{"a", "x=y"}}, "a='x=y'\n"},
        {"a second equals sign before the quote", "a=b='c'\n", {{C, "a=b='c'"}}, "#a=b='c'\n"},
        {"a name set twice keeps its first place",
         "a='1'\nb='2'\na='3'\n",
         {{"a", "3"}, {"b", "2"}},
         "a='3'\nb='2'\n"},
        {"an explicit COMMENT entry merges with comments", "#x\nCOMMENT='y'\n", {{C, "y"}}, "#y\n"},
        {"last line without a line end", "a='1'\nb='2'", {{"a", "1"}, {"b", "2"}}, "a='1'\nb='2'\n"},
        {"CR LF line ends",
         "#c\r\na='1'\r\n\r\nb='2'\r\n",
         {{C, ""}, {"a", "1"}, {"b", "2"}},
         "#\na='1'\nb='2'\n"},
        {"empty file", "", {}, ""},
    };
    // Each case needs a new configuration, because reading merges into entries already present and
    // would carry them over from the row before.
    for (const readCase_t &c : cases) {
        config_t config;
        ASSERT_TRUE(config.read(fileWith(c.file))) << c.what;
        EXPECT_EQ(entriesOf(config), c.entries) << c.what;
        ASSERT_TRUE(config.write(path("out.cfg"))) << c.what;
        EXPECT_EQ(contentsOf(path("out.cfg")), c.writtenBack) << c.what;
    }
}

TEST_F(ConfigFile, ReadingMergesIntoPresentEntries)
{
    config_t config;
    config.set("kept", 1);
    ASSERT_TRUE(config.read(fileWith("a='1'\nb='2'\n", "first.cfg")));
    const entries_t afterFirst = entriesOf(config);
    ASSERT_TRUE(config.read(path("first.cfg")));
    EXPECT_EQ(entriesOf(config), afterFirst) << "reading the same file twice changes nothing";

    ASSERT_TRUE(config.read(fileWith("c='3'\nb='20'\n", "second.cfg")));
    // The second file lists b after c, yet b keeps its earlier place and only its value changes to
    // 20. The new name c goes to the end.
    const entries_t expected = {{"kept", "1"}, {"a", "1"}, {"b", "20"}, {"c", "3"}};
    EXPECT_EQ(entriesOf(config), expected);
}

// A settings file of 200,000 keys reads whole, in file order, by the same
// rules as a small one: a name set twice keeps the place of its first line
// and the value of its second, every comment and malformed line merges into
// one comment entry at the first one's place with the last one's text, and
// names present before the read keep their places. Written back, the file is
// compared whole (a look-up per name would take as long as the old reader).
TEST_F(ConfigFile, AFileOfManyKeysReadsWholeByTheSameRules)
{
    const int keys = 200000;
    const auto name = [](int i) { return "key" + std::to_string(i); };
    std::string file = "#first comment\n";
    for (int i = 0; i < keys; ++i) {
        file += name(i) + "='" + std::to_string(i) + "'\n";
        // Adds a malformed line after key999, key1999 and so on. Each replaces the comment text,
        // until the closing comment replaces the last of them.
        if (i % 1000 == 999)
            file += "a malformed line " + std::to_string(i) + "\n";
        // Sets an earlier key a second time: at i = 997, key987 becomes "again 997". The lower
        // bound leaves out i = 0, which would otherwise add a key named "key-10".
        if (i % 997 == 0 && i >= 10)
            file += name(i - 10) + "='again " + std::to_string(i) + "'\n";
    }
    file += "#last comment\n";

    config_t config;
    // Both names exist before the read and so must come first in the output. The file also sets
    // key5, which therefore keeps this place but takes the value 5.
    config.set("key5", std::string("before"));
    config.set("kept", std::string("yes"));
    ASSERT_TRUE(config.read(fileWith(file, "many.cfg")));
    ASSERT_TRUE(config.write(path("out.cfg")));

    // The comment entry follows the two earlier names because the file opens with a comment, and
    // it carries the text of the last one.
    std::string expected = "key5='5'\nkept='yes'\n#last comment\n";
    for (int i = 0; i < keys; ++i) {
        if (i == 5)
            continue;
        // Reverses the offset used when building the file: key i was set again at i + 10, if that
        // is a multiple of 997 within the loop's range. For i = 987 this gives "again 997".
        const int again = i + 10;
        const std::string value =
            again % 997 == 0 && again < keys ? "again " + std::to_string(again) : std::to_string(i);
        expected += name(i) + "='" + value + "'\n";
    }
    // Comparing inside EXPECT_TRUE keeps a failure to one short message instead of printing both
    // very long texts.
    EXPECT_TRUE(contentsOf(path("out.cfg")) == expected) << "the settings written back differ";
    // The two extra names are "kept" and the comment entry; key5 is already among the numbered
    // keys.
    EXPECT_EQ(config.getNames().size(), std::size_t(keys + 2));
    std::string value;
    EXPECT_TRUE(config.get(name(keys - 1), value));
    EXPECT_EQ(value, std::to_string(keys - 1));
    EXPECT_TRUE(config.get(name(987), value));
    EXPECT_EQ(value, "again 997");

    // Read again over itself: nothing changes.
    ASSERT_TRUE(config.read(path("many.cfg")));
    ASSERT_TRUE(config.write(path("again.cfg")));
    EXPECT_TRUE(contentsOf(path("again.cfg")) == expected) << "a second read changed the entries";
}

TEST_F(ConfigFile, UnopenableFilesFailAndChangeNothing)
{
    config_t config(path("stored.cfg"));
    config.set("a", 1);
    EXPECT_FALSE(config.read(path("missing.cfg")));
    EXPECT_FALSE(config.read(dir.path().toStdString())) << "a folder is no file";
    EXPECT_FALSE(config.write(path("no-such-folder/x.cfg")));
    EXPECT_EQ(entriesOf(config), (entries_t{{"a", "1"}}));
    EXPECT_EQ(config.filename(), path("stored.cfg")) << "read/write with a name keep the stored one";

    // Without a stored name or an argument there is no file to open, so both calls report failure.
    config_t unnamed;
    EXPECT_FALSE(unnamed.read());
    EXPECT_FALSE(unnamed.write());
}

TEST_F(ConfigFile, WriteReportsAFullDisk)
{
    // /dev/full is a Linux device that opens normally and refuses written data with a "no space
    // left" error. The failure must therefore be noticed while writing or flushing, not on
    // opening.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "/dev/full is not available";
    config_t config;
    config.set("value", std::string(100000, 'x'));
    EXPECT_FALSE(config.write("/dev/full"));
}

TEST_F(ConfigFile, StoredFileNameIsUsedWithoutArgument)
{
    const std::string file = fileWith("a='1'\n");
    config_t config(file);
    EXPECT_EQ(config.filename(), file);
    EXPECT_TRUE(config.getNames().empty()) << "construction reads nothing";
    ASSERT_TRUE(config.read());
    config.set("b", 2);
    // Writing replaces the whole file, which is why a appears once in the result although it was
    // there before.
    ASSERT_TRUE(config.write());
    EXPECT_EQ(contentsOf(file), "a='1'\nb='2'\n");

    // Changing the stored name leaves the entries alone; only the target of the next write without
    // an argument moves.
    config.filename(path("other.cfg"));
    ASSERT_TRUE(config.write());
    EXPECT_EQ(contentsOf(path("other.cfg")), "a='1'\nb='2'\n");
}

// The format has no escape for a line feed, so such a value does not survive a round trip. The
// first half has only one quote and the second has no equals sign.
TEST_F(ConfigFile, ALineFeedInAValueSplitsTheLineWhenReadBack)
{
    config_t config;
    config.set("a", std::string("one\ntwo"));
    ASSERT_TRUE(config.write(path("lf.cfg")));
    EXPECT_EQ(contentsOf(path("lf.cfg")), "a='one\ntwo'\n");

    // Both halves are malformed lines: the comment holds the last one.
    config_t back;
    ASSERT_TRUE(back.read(path("lf.cfg")));
    EXPECT_EQ(entriesOf(back), (entries_t{{config_t::CommentName, "two'"}}));
}

TEST(ConfigEntries, GetSetExistsRemoveKeepOrder)
{
    config_t config;
    // The result of set tells whether the name was already present, not whether the call
    // succeeded.
    EXPECT_FALSE(config.set("a", 1)) << "a new name is appended";
    EXPECT_FALSE(config.set("b", 2.5));
    EXPECT_FALSE(config.set("c", true));
    EXPECT_TRUE(config.set("a", 10)) << "a present name changes in place";
    EXPECT_EQ(config.getNames(), (std::vector<std::string>{"a", "b", "c"}));

    std::string text;
    ASSERT_TRUE(config.get("b", text));
    EXPECT_EQ(text, "2.50");
    int a = 0;
    ASSERT_TRUE(config.get("a", a));
    EXPECT_EQ(a, 10);

    int untouched = 42;
    EXPECT_FALSE(config.get("missing", untouched));
    EXPECT_EQ(untouched, 42);
    EXPECT_FALSE(config.get("A", untouched)) << "names are case-sensitive";

    EXPECT_TRUE(config.exists("b"));
    EXPECT_TRUE(config.remove("b"));
    EXPECT_FALSE(config.exists("b"));
    EXPECT_FALSE(config.remove("b"));
    EXPECT_EQ(config.getNames(), (std::vector<std::string>{"a", "c"}));

    // The comment is held under a reserved name, and set, exists and remove treat it like other
    // entries.
    config.set(config_t::CommentName, std::string("note"));
    EXPECT_TRUE(config.remove(config_t::CommentName));
    EXPECT_FALSE(config.exists(config_t::CommentName));
}

// The result of get reports that the name is present, not that its text could be converted. From
// "abc" an int is overwritten with 0, while a bool keeps its previous value.
TEST(ConfigEntries, NonNumbersReadAsZeroAndUnknownWordsKeepABool)
{
    config_t config;
    config.set("n", std::string("12abc"));
    config.set("x", std::string("abc"));
    int n = -1;
    int x = -1;
    EXPECT_TRUE(config.get("n", n));
    EXPECT_TRUE(config.get("x", x));
    EXPECT_EQ(n, 12);
    EXPECT_EQ(x, 0);
    bool flag = true;
    EXPECT_TRUE(config.get("x", flag)) << "present, even though the word is unknown";
    EXPECT_TRUE(flag);
}

TEST(ConfigEntries, CopyAndMergeTakeEntriesInOrder)
{
    config_t base("base.cfg");
    base.set("a", 1);
    base.set("b", 2);

    config_t copy(base);
    EXPECT_EQ(copy.filename(), "base.cfg");
    EXPECT_EQ(entriesOf(copy), entriesOf(base));
    copy.set("a", 100);
    int a = 0;
    base.get("a", a);
    EXPECT_EQ(a, 1) << "a copy owns its entries";

    config_t assigned("other.cfg");
    assigned.set("z", 0);
    // Assignment replaces everything, so z disappears and the file name changes too. Merging,
    // tested below, keeps the target's file name.
    assigned = base;
    EXPECT_EQ(assigned.filename(), "base.cfg");
    EXPECT_EQ(entriesOf(assigned), entriesOf(base));

    config_t merged("merged.cfg");
    merged.set("c", 3);
    merged.set("b", 0);
    config_t other("ignored.cfg");
    other.set("d", 4);
    other.set("b", 20);
    other.set("e", 5);
    // The present name b takes the value 20 in its old place, while d and e are appended in the
    // order they have in the other configuration.
    merged += other;
    EXPECT_EQ(merged.filename(), "merged.cfg");
    EXPECT_EQ(entriesOf(merged), (entries_t{{"c", "3"}, {"b", "20"}, {"d", "4"}, {"e", "5"}}));
    // Merging a configuration into itself finds each name already present, so nothing may be
    // appended and the count stays at four.
    merged += merged;
    EXPECT_EQ(merged.getNames().size(), 4u);
}
