/*
 * Checks palette_t from outside: which files it loads, how its colour tables and keyed colours
 * answer by depth, and what it saves. Files live in a temporary folder owned by the fixture, whose
 * helpers turn plain names into the encoded paths handed to load and save. Input variants sit in
 * tables of cases, with SCOPED_TRACE telling which one failed. Two rules run through the
 * expectations: a load first drops what the palette held, and a query without a depth starts from
 * the default depth given to the constructor. Saving is judged by the exact text and by loading
 * the result again.
 */
#include "testsupport/filesizelimit.h"
#include "testsupport/messagelog.h"
#include "testsupport/qstringprinter.h"

#include "widgets/palette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace zorvcommon_qt_gui;

namespace
{

using table_t = std::vector<unsigned int>;
using keyed_t = std::map<std::string, unsigned int>;

// Holds one table and one keyed colour, at different depths, so a palette loaded from it is
// visibly not empty. The cases below that expect failure rely on that.
const char *const TwoTables =
    "<palette>\n"
    " <colorTable depth=\"24\"><color r=\"1\" g=\"2\" b=\"3\"/></colorTable>\n"
    " <keyedColorTable depth=\"8\"><keyedColor key=\"land\" r=\"0\" g=\"128\" b=\"0\"/>"
    "</keyedColorTable>\n"
    "</palette>\n";

// GoogleTest builds a new fixture for each test, so each test has its own folder, and
// QTemporaryDir removes it with its files when the fixture is destroyed. Names such as "first.xml"
// can therefore be reused between tests, but within one test a second write to a name replaces the
// first.
class paletteTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with a folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Writes the bytes to a file of that name in the temporary folder.
    std::string write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        // Opening a QFile does not create folders; a name like "folder.xml/palette" needs its
        // parent made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // ASSERT macros need a function returning void, hence ADD_FAILURE: the test is marked as
        // failed, but the path is still returned and the caller goes on.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return QFile::encodeName(path).toStdString();
    }

    // Only builds the path and creates neither file nor folder. Tests use it for files that must
    // be absent and as a target for save.
    std::string path(const QString &name) const
    {
        return QFile::encodeName(dir.filePath(name)).toStdString();
    }

    // Undoes the encoding done by write and path. A file that cannot be opened gives the same
    // empty array as an empty file, so callers assert that the save succeeded before comparing
    // contents.
    static QByteArray read(const std::string &path)
    {
        QFile file(QFile::decodeName(path.c_str()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Asks for both depths of both kinds and also for the table without a depth, so that a
    // leftover in one store cannot hide behind an empty answer from another.
    static bool isEmpty(const palette_t &palette)
    {
        return palette.colorTable().empty() && palette.colorTable(palette_t::depth8Bit).empty() &&
               palette.colorTable(palette_t::depth24Bit).empty() &&
               palette.keyedColor(palette_t::depth8Bit).empty() &&
               palette.keyedColor(palette_t::depth24Bit).empty();
    }

    QTemporaryDir dir;
};

TEST_F(paletteTest, suffixChoosesTheFormat)
{
    // A null content marks a file that is not written, so the load meets a missing file.
    struct case_t {
        const char *name;
        const char *content;
        bool loads;
    };
    const case_t cases[] = {
        {"upper.XML", TwoTables, true},
        {"mixed.Wp", TwoTables, true},
        {"numbers.JSP", "0 1 2 3", true},
        {"lower.wp", TwoTables, true},
        // An XML file under a number-list suffix reads as no numbers.
        {"xmlcontent.jsp", TwoTables, true},
        {"unknown.txt", TwoTables, false},
        {"nosuffix", TwoTables, false},
        // The only dot lies in a folder name: the suffix is ".xml/palette".
        {"folder.xml/palette", TwoTables, false},
        {"missing.xml", nullptr, false},
        {"missing.jsp", nullptr, false},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = c.content ? write(c.name, c.content) : path(c.name);
        palette_t palette(palette_t::depth24Bit);
        // The palette is filled first so that a failing load has something to drop. Without this
        // the emptiness check below would pass even if load left old colours in place.
        ASSERT_TRUE(palette.load(write("before.wp", TwoTables)));
        EXPECT_EQ(palette.load(file), c.loads);
        if (!c.loads) {
            EXPECT_TRUE(isEmpty(palette));
        }
    }
}

// A number list is read in groups of four: an entry number, then red, green and blue, packed as
// 0xFFRRGGBB. Components keep their low 8 bits, so 300 (0x12C) becomes 0x2C. In the overflow case
// the huge number saturates to a value ending in 0xFF, -1 wraps to 0xFF and +5 is 5, giving
// 0xFFFFFF05.
TEST_F(paletteTest, numberListsGiveTheTwentyFourBitTable)
{
    struct case_t {
        const char *content;
        table_t expected;
    };
    const case_t cases[] = {
        {"0 255 0 0 1 0 255 0", {0xFFFF0000, 0xFF00FF00}},
        {"0 255 0 0\n1 0 255 0\n2 7 8", {0xFFFF0000, 0xFF00FF00}}, // incomplete group ignored
        {"0 300 0 0", {0xFF2C0000}},                               // low 8 bits
        {"7\t1\r\n2 3", {0xFF010203}},                             // entry number ignored
        {"0 1 2 3 x 4 5 6 7", {0xFF010203}},                       // reading stops at a word
        {"0 99999999999999999999 -1 +5", {0xFFFFFF05}},            // saturated, wrapped, signed
        {"", {}},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.content);
        // The default depth is deliberately the one a number list does not fill, so the query
        // without a depth further down has to fall back to the 24-bit table.
        palette_t palette(palette_t::depth8Bit);
        ASSERT_TRUE(palette.load(write("list.jsp", c.content)));
        EXPECT_EQ(palette.colorTable(palette_t::depth24Bit), c.expected);
        EXPECT_TRUE(palette.colorTable(palette_t::depth8Bit).empty());
        // The only table serves the 8-bit display too.
        EXPECT_EQ(palette.colorTable(), c.expected);
        EXPECT_TRUE(palette.keyedColor(palette_t::depth24Bit).empty());
    }
}

TEST_F(paletteTest, xmlFilesGiveTablesAndKeyedColours)
{
    // States the expected content of all four stores, for failing loads too, because a load that
    // fails part-way can leave colours behind.
    struct case_t {
        const char *what;
        const char *content;
        bool loads;
        table_t table8;
        table_t table24;
        keyed_t keyed8;
        keyed_t keyed24;
    };
    // Only depth 24 selects the 24-bit stores here; 16 or no depth at all goes to the 8-bit ones.
    // Colours pack as in number lists: b='200' gives 0xFF0000C8. The faulty files show what is
    // kept: a colour table with a foreign element is dropped whole, even the colour read before
    // it, while keyed colours are stored one by one, so key 'a' survives the fault after it.
    const case_t cases[] = {
        {"low 8 bits of each component",
         "<palette><colorTable depth='24'><color r='256' g='1' "
         "b='2'/></colorTable><keyedColorTable/></palette>",
         true,
         {},
         {0xFF000102},
         {},
         {}},
        {"missing or non-numeric components count as 0",
         "<palette><colorTable depth='24'><color g='x' b='5'/></colorTable><keyedColorTable/></palette>",
         true,
         {},
         {0xFF000005},
         {},
         {}},
        {"no depth fills the 8-bit table",
         "<palette><colorTable><color r='1'/></colorTable><keyedColorTable/></palette>",
         true,
         {0xFF010000},
         {},
         {},
         {}},
        {"depth 16 fills the 8-bit table",
         "<palette><colorTable depth='16'><color r='1'/></colorTable><keyedColorTable/></palette>",
         true,
         {0xFF010000},
         {},
         {},
         {}},
        {"the first table of a depth wins",
         "<palette><colorTable depth='24'><color r='1'/></colorTable><other/>"
         "<colorTable depth='24'><color r='2'/></colorTable><colorTable depth='8'><color r='3'/></colorTable>"
         "<keyedColorTable/></palette>",
         true,
         {0xFF030000},
         {0xFF010000},
         {},
         {}},
        {"keyed colours by depth, the later of one key wins",
         "<palette><colorTable/><keyedColorTable depth='24'><keyedColor key='sea' b='200'/></keyedColorTable>"
         "<keyedColorTable><keyedColor key='land' g='9'/><keyedColor key='land' g='10'/></keyedColorTable>"
         "</palette>",
         true,
         {},
         {},
         {{"land", 0xFF000A00}},
         {{"sea", 0xFF0000C8}}},
        {"text and other elements are ignored",
         "<palette>words<comment/><colorTable depth='24'>x<color r='1'/></colorTable><keyedColorTable/>"
         "</palette>",
         true,
         {},
         {0xFF010000},
         {},
         {}},
        {"wrong root", "<palet><colorTable/><keyedColorTable/></palet>", false, {}, {}, {}, {}},
        {"no colour table", "<palette><keyedColorTable/></palette>", false, {}, {}, {}, {}},
        {"no keyed colour table", "<palette><colorTable/></palette>", false, {}, {}, {}, {}},
        {"a table holds only colours",
         "<palette><colorTable><color r='1'/><keyedColor key='a'/></colorTable><keyedColorTable/></palette>",
         false,
         {},
         {},
         {},
         {}},
        // What was read before the fault stays.
        {"a keyed table holds only keyed colours",
         "<palette><colorTable><color r='1'/></colorTable>"
         "<keyedColorTable><keyedColor key='a' r='2'/><color/></keyedColorTable></palette>",
         false,
         {0xFF010000},
         {},
         {{"a", 0xFF020000}},
         {}},
        {"an empty key",
         "<palette><colorTable><color r='1'/></colorTable><keyedColorTable><keyedColor r='2'/>"
         "</keyedColorTable></palette>",
         false,
         {0xFF010000},
         {},
         {},
         {}},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.what);
        palette_t palette(palette_t::depth24Bit);
        EXPECT_EQ(palette.load(write("case.xml", c.content)), c.loads);
        EXPECT_EQ(palette.colorTable(palette_t::depth8Bit), c.table8);
        EXPECT_EQ(palette.colorTable(palette_t::depth24Bit), c.table24);
        EXPECT_EQ(palette.keyedColor(palette_t::depth8Bit), c.keyed8);
        EXPECT_EQ(palette.keyedColor(palette_t::depth24Bit), c.keyed24);
    }
}

TEST_F(paletteTest, parseErrorIsReportedWithItsPlace)
{
    // The log has to exist before the first load, as it must hold that load's message. It keeps
    // collecting through the whole test, so the counts below are running totals.
    messageLog_t log;
    palette_t palette(palette_t::depth24Bit);
    EXPECT_FALSE(palette.load(write("broken.xml", "<palette>\n<colorTable>\n</palette>\n")));
    // Fatal, because the next checks index the first message and would read past the end of an
    // empty list.
    ASSERT_EQ(log.messages().size(), 1u) << log.all().toStdString();
    EXPECT_EQ(log.messages()[0].type, QtDebugMsg);
    EXPECT_TRUE(log.messages()[0].text.startsWith("palette_t::load:  ")) << log.all().toStdString();
    EXPECT_TRUE(log.messages()[0].text.contains(" on line 3, column ")) << log.all().toStdString();
    EXPECT_TRUE(isEmpty(palette));

    // Deep nesting is refused before the document is built.
    const QByteArray deep = "<palette>" + QByteArray("<a>").repeated(100) + QByteArray("</a>").repeated(100) +
                            "<colorTable/><keyedColorTable/></palette>";
    EXPECT_FALSE(palette.load(write("deep.xml", deep)));
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[1].text, "palette_t::load:  elements nested too deeply on line 1, column 105");

    // Other failures are silent.
    EXPECT_FALSE(palette.load(write("wrongroot.xml", "<x/>")));
    EXPECT_FALSE(palette.load(path("absent.xml")));
    EXPECT_EQ(log.messages().size(), 2u);
}

// The two files fill different stores: the first the 8-bit table and an 8-bit key, the second only
// the 24-bit table. Anything the second load failed to drop would still be there to see.
TEST_F(paletteTest, aSecondLoadReplacesEverything)
{
    palette_t palette(palette_t::depth24Bit);
    ASSERT_TRUE(palette.load(
        write("first.xml", "<palette><colorTable depth='8'><color r='1'/></colorTable>"
                           "<keyedColorTable><keyedColor key='old' r='1'/></keyedColorTable></palette>")));
    ASSERT_TRUE(palette.load(write("second.jsp", "0 4 5 6")));
    EXPECT_TRUE(palette.colorTable(palette_t::depth8Bit).empty());
    EXPECT_EQ(palette.colorTable(palette_t::depth24Bit), table_t{0xFF040506});
    EXPECT_TRUE(palette.keyedColor(palette_t::depth8Bit).empty());
}

TEST_F(paletteTest, tablesAreSetOnceAndFallBackToTheOtherDepth)
{
    for (const palette_t::colorDepth_t depth : {palette_t::depth8Bit, palette_t::depth24Bit}) {
        palette_t palette(depth);
        EXPECT_EQ(palette.defaultDepth(), depth);
        palette.setColorTable({1, 2}, palette_t::depth24Bit);
        palette.setColorTable({3}, palette_t::depth24Bit); // already set: ignored
        // With only the 24-bit table set, both default depths give {1, 2}. The extra parentheses
        // keep the preprocessor from splitting the macro argument at the comma inside the braces.
        EXPECT_EQ(palette.colorTable(), (table_t{1, 2}));
        EXPECT_TRUE(palette.colorTable(palette_t::depth8Bit).empty());
        palette.setColorTable({7}, palette_t::depth8Bit);
        // Once both tables exist the default depth decides: an 8-bit palette switches from {1, 2}
        // to {7}, a 24-bit one stays with {1, 2}.
        EXPECT_EQ(palette.colorTable(), depth == palette_t::depth8Bit ? table_t{7} : (table_t{1, 2}));
        palette.clear();
        EXPECT_TRUE(palette.colorTable().empty());
        // The 24-bit table was already set before clear, so this call would be ignored if clear
        // emptied the colours but still counted the table as set.
        palette.setColorTable({9}, palette_t::depth24Bit);
        EXPECT_EQ(palette.colorTable(), table_t{9});
    }
}

// The fallback for keys goes one way only: a 24-bit palette also finds keys stored at depth 8, but
// an 8-bit palette does not find "only24". Colour tables differ, as they fall back in both
// directions.
TEST_F(paletteTest, keyedLookupFollowsTheDefaultDepth)
{
    palette_t eightBit(palette_t::depth8Bit);
    palette_t trueColour(palette_t::depth24Bit);
    for (palette_t *palette : {&eightBit, &trueColour}) {
        palette->setKeyedColor("both", 8, palette_t::depth8Bit);
        palette->setKeyedColor("both", 24, palette_t::depth24Bit);
        palette->setKeyedColor("only24", 24, palette_t::depth24Bit);
        palette->setKeyedColor("only8", 8, palette_t::depth8Bit);
        // The cast makes a depth that is neither of the two used above. The call must store
        // nothing, which the lookup of "ignored" confirms.
        palette->setKeyedColor("ignored", 1, palette_t::colorDepth_t(2));
    }
    struct case_t {
        const palette_t *palette;
        const char *key;
        bool found;
        unsigned int color;
    };
    const case_t cases[] = {
        // clang-format off
        {&eightBit, "both", true, 8},       {&eightBit, "only24", false, 0xDEAD},
        {&eightBit, "only8", true, 8},      {&trueColour, "both", true, 24},
        {&trueColour, "only24", true, 24},  {&trueColour, "only8", true, 8},
        {&trueColour, "absent", false, 0xDEAD}, {&trueColour, "ignored", false, 0xDEAD},
        // clang-format on
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.key);
        // A failed lookup must leave the caller's variable alone, so it starts with a value that
        // no key holds and is expected back unchanged.
        unsigned int color = 0xDEAD;
        EXPECT_EQ(c.palette->keyedColor(c.key, color), c.found);
        EXPECT_EQ(color, c.color);
    }
}

TEST_F(paletteTest, savedPalettesLoadAgain)
{
    palette_t palette(palette_t::depth24Bit);
    palette.setColorTable({0xFF102030, 0xFFFFFFFF}, palette_t::depth8Bit);
    palette.setColorTable({0xFF000001}, palette_t::depth24Bit);
    palette.setKeyedColor("water", 0xFF0000FF, palette_t::depth8Bit);
    palette.setKeyedColor("land", 0xFF00FF00, palette_t::depth24Bit);

    const std::string xml = path("saved.xml");
    const std::string wp = path("saved.WP");
    ASSERT_TRUE(palette.save(xml));
    ASSERT_TRUE(palette.save(wp));
    // The suffix picks the format regardless of case, and both suffixes must give the same bytes.
    EXPECT_EQ(read(xml), read(wp));

    // Only XML is written.
    for (const char *name : {"saved.jsp", "saved.txt", "saved", "folder.xml/saved"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(palette.save(path(name)));
        // A refused name must not leave even an empty file behind.
        EXPECT_FALSE(QFile::exists(QFile::decodeName(path(name).c_str())));
    }

    palette_t loaded(palette_t::depth24Bit);
    ASSERT_TRUE(loaded.load(xml));
    // Colours come back exactly because their top byte is 0xFF, which loading sets for every
    // colour; the file holds only red, green and blue.
    EXPECT_EQ(loaded.colorTable(palette_t::depth8Bit), (table_t{0xFF102030, 0xFFFFFFFF}));
    EXPECT_EQ(loaded.colorTable(palette_t::depth24Bit), table_t{0xFF000001});
    EXPECT_EQ(loaded.keyedColor(palette_t::depth8Bit), (keyed_t{{"water", 0xFF0000FF}}));
    EXPECT_EQ(loaded.keyedColor(palette_t::depth24Bit), (keyed_t{{"land", 0xFF00FF00}}));

    // Saving replaces an existing file's content.
    palette_t small(palette_t::depth24Bit);
    small.setColorTable({0xFF010101}, palette_t::depth24Bit);
    ASSERT_TRUE(small.save(xml));
    ASSERT_TRUE(loaded.load(xml));
    EXPECT_EQ(loaded.colorTable(), table_t{0xFF010101});
    // This palette held "water" from the load before, so the check covers both the overwritten
    // file and the dropping of old keys.
    EXPECT_TRUE(loaded.keyedColor(palette_t::depth8Bit).empty());
}

// Fixes the exact text, down to indentation and the final line break. The second table colour has
// a top byte of 0, yet only its components 255, 255, 255 appear. Keys are set as "b" then "a" but
// written in sorted order, and a depth with nothing set gets no element when the kind exists at
// the other depth.
TEST_F(paletteTest, theSavedDocument)
{
    palette_t palette(palette_t::depth8Bit);
    palette.setColorTable({0xFF102030, 0x00FFFFFF}, palette_t::depth8Bit);
    palette.setKeyedColor("b", 0xFF0000FF, palette_t::depth24Bit);
    palette.setKeyedColor("a", 0xFF010203, palette_t::depth24Bit);
    const std::string file = path("document.xml");
    ASSERT_TRUE(palette.save(file));
    EXPECT_EQ(read(file).toStdString(), "<palette>\n"
                                        "  <colorTable depth=\"8\">\n"
                                        "    <color r=\"16\" g=\"32\" b=\"48\"/>\n"
                                        "    <color r=\"255\" g=\"255\" b=\"255\"/>\n"
                                        "  </colorTable>\n"
                                        "  <keyedColorTable depth=\"24\">\n"
                                        "    <keyedColor key=\"a\" r=\"1\" g=\"2\" b=\"3\"/>\n"
                                        "    <keyedColor key=\"b\" r=\"0\" g=\"0\" b=\"255\"/>\n"
                                        "  </keyedColorTable>\n"
                                        "</palette>\n");
}

// A palette without keyed colours or without tables is saved with an empty
// element of that kind, so that the file loads again with the same answers.
TEST_F(paletteTest, palettesLackingAKindRoundTrip)
{
    struct case_t {
        const char *what;
        std::function<void(palette_t &)> fill;
    };
    // An ASSERT inside a lambda leaves only that lambda, so after a failed fill the loop still
    // goes on with a palette that was not filled as intended.
    const case_t cases[] = {
        {"number list", [&](palette_t &p) { ASSERT_TRUE(p.load(write("ramp.jsp", "0 1 2 3 1 4 5 6"))); }},
        {"keyed colours only", [](palette_t &p) { p.setKeyedColor("k", 0xFF123456, palette_t::depth8Bit); }},
        {"nothing at all", [](palette_t &) {}},
        {"an empty number list", [&](palette_t &p) { ASSERT_TRUE(p.load(write("empty.jsp", ""))); }},
        {"an empty 8-bit table beside a full one",
         [](palette_t &p) {
             p.setColorTable({}, palette_t::depth8Bit);
             p.setColorTable({0xFF000002}, palette_t::depth24Bit);
         }},
        {"an empty key",
         [](palette_t &p) {
             // The setter accepts an empty key, but loading refuses a file that has one. Saving
             // must leave the key out, or the palette could not be loaded again.
             p.setKeyedColor("", 1, palette_t::depth24Bit);
             p.setColorTable({0xFF000003}, palette_t::depth24Bit);
         }},
    };
    // Both default depths are tried because the table query without a depth depends on which one
    // was given.
    for (const palette_t::colorDepth_t depth : {palette_t::depth8Bit, palette_t::depth24Bit}) {
        for (const case_t &c : cases) {
            SCOPED_TRACE(c.what);
            palette_t original(depth);
            c.fill(original);
            const std::string file = path("roundtrip.wp");
            ASSERT_TRUE(original.save(file));
            palette_t loaded(depth);
            ASSERT_TRUE(loaded.load(file)) << read(file).toStdString();
            EXPECT_EQ(loaded.colorTable(), original.colorTable());
            for (const palette_t::colorDepth_t d : {palette_t::depth8Bit, palette_t::depth24Bit}) {
                EXPECT_EQ(loaded.colorTable(d), original.colorTable(d));
                // A copy, so that erasing the empty key leaves the original palette untouched.
                auto keyed = original.keyedColor(d);
                keyed.erase(std::string()); // never written: no file can hold it
                EXPECT_EQ(loaded.keyedColor(d), keyed);
            }
        }
    }
}

TEST_F(paletteTest, saveFailsWhereTheFileCannotBeWritten)
{
    palette_t palette(palette_t::depth24Bit);
    palette.setColorTable({1}, palette_t::depth24Bit);
    // Neither path nor save creates the missing folders.
    EXPECT_FALSE(palette.save(path("no/such/folder/p.xml")));

    // A disk that fills up part-way: the short write is a failure.
    std::vector<unsigned int> ramp(300, 0xFF808080);
    // In the saved layout a colour of three 128s takes 37 bytes with its line break, so 300 of
    // them come to 11,100 and the limit is met long before the end.
    palette_t large(palette_t::depth24Bit);
    large.setColorTable(ramp, palette_t::depth24Bit);
    // Declared after the other file work, since the limit is meant to hold until the end of the
    // test.
    quelt_test::fileSizeLimit_t limit(100);
    // Without a working limit the save would succeed and the last check would fail for the wrong
    // reason. The missing-folder check above has already counted by then.
    if (!limit.isActive())
        GTEST_SKIP() << "cannot limit the file size";
    EXPECT_FALSE(large.save(path("full.xml")));
}

TEST_F(paletteTest, unknownStandardPaletteLoadsNothing)
{
    palette_t palette(palette_t::depth24Bit);
    // Gives the failing load something to drop: an unknown number must empty the palette just as
    // an unreadable file does.
    palette.setColorTable({1}, palette_t::depth24Bit);
    EXPECT_FALSE(palette.load(palette_t::standardPalette_t(6)));
    EXPECT_TRUE(isEmpty(palette));
    EXPECT_EQ(palette_t::standardPaletteFileName(palette_t::standardPalette_t(-1)), "");
}

} // namespace
