// Fuzzes the palette reader: the bytes are loaded as an XML palette and as a
// number list. Whatever loads must save and load again with the same colours.
#include "testsupport/fuzzscratchfile.h"
#include "widgets/palette.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

using zorvcommon_qt_gui::palette_t;

// Drops Qt's messages, which malformed input could otherwise produce in great numbers.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

bool sameColours(const palette_t &a, const palette_t &b)
{
    // Compares the tables and key colour for both depths, then the table returned without a depth
    // argument.
    for (const palette_t::colorDepth_t depth : {palette_t::depth8Bit, palette_t::depth24Bit})
        if (a.colorTable(depth) != b.colorTable(depth) || a.keyedColor(depth) != b.keyedColor(depth))
            return false;
    return a.colorTable() == b.colorTable();
}

void loadAndRoundTrip(const uint8_t *data, size_t size, const char *suffix)
{
    const std::string path = quelt_test::writeFuzzScratchFile("palette", data, size, suffix);
    // Without a scratch file there is nothing to load, so the input is skipped.
    if (path.empty())
        return;
    palette_t palette(palette_t::depth24Bit);
    if (palette.load(path)) {
        // Saved as XML for either suffix, so a number list also passes through the XML writer.
        const std::string saved = path + ".saved.xml";
        if (!palette.save(saved))
            std::abort();
        palette_t again(palette_t::depth24Bit);
        // Aborting is how the fuzzer learns of a failure. It also skips the removals, leaving the
        // files behind for inspection.
        if (!again.load(saved) || !sameColours(palette, again))
            std::abort();
        std::remove(saved.c_str());
    }
    std::remove(path.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A static initialiser runs once, so the handler is installed on the first input only.
    static const QtMessageHandler previous = qInstallMessageHandler(quiet);
    (void)previous;
    loadAndRoundTrip(data, size, ".xml");
    loadAndRoundTrip(data, size, ".jsp");
    return 0;
}
