// Feeds arbitrary bytes, line by line, through one decoder and prints every
// field of every NMEA printer (and the GSV group printer) of each sentence,
// with and without field names. The output goes to /dev/null.
#include "protocols/nmea-reader/tests/printertable.h"
#include "protocols/nmea/decoder.h"
#include "protocols/reader/reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    static zorvreader::typeTable_t table;
    static zorvreader::reader_t reader;
    static const bool ready = [] {
        zorvnmea_reader_test::addEveryPrinter(table);
        reader.init("fuzz", &table);
        for (const std::string &type : table.typeList())
            reader.parse_type_fields(type);
        return true;
    }();
    (void)ready;

    const char *text = reinterpret_cast<const char *>(data);
    zorvnmea::decoder_t decoder;
    size_t start = 0;
    unsigned line = 0;
    while (start < size) {
        const void *lf = std::memchr(text + start, '\n', size - start);
        const size_t end = lf ? static_cast<size_t>(static_cast<const char *>(lf) - text) + 1 : size;
        decoder.decode(text + start, static_cast<unsigned>(end - start));
        const zorvnmea::nmea_t view(&decoder);
        reader.print_name(++line % 2 == 0);
        reader.print_fields(static_cast<int>(decoder.type()), &view);
        start = end;
    }
    return 0;
}
