// Feeds arbitrary bytes, line by line, through one decoder (so that the
// tracked day moves as in a stream), reads every token in every typed form
// and every accessor of the view of the decoded type.
#include "protocols/nmea/decoder.h"
#include "protocols/nmea/tests/viewexercise.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace
{

void readTokens(const zorvnmea::decoder_t &decoder)
{
    for (unsigned i = 0; i <= decoder.numTokens(); ++i) {
        std::string s;
        char c = 0;
        int n = 0;
        unsigned u = 0, month = 0, year = 0;
        float f = 0;
        double d = 0;
        decoder.valid(i);
        decoder.value(s, i);
        decoder.value(c, i);
        decoder.value(n, i);
        decoder.value(u, i);
        decoder.value(f, i);
        decoder.value(d, i);
        decoder.date(u, month, year, i);
        decoder.midnight(d, i);
        decoder.midnight(d, i, i + 1, i + 2);
        decoder.timeofday(d, i);
        decoder.timeofday(d, i, i + 1, i + 2);
        decoder.latitude(d, i, i + 1);
        decoder.longitude(d, i, i + 1);
        decoder.tstamp(d, i);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = reinterpret_cast<const char *>(data);
    zorvnmea::decoder_t decoder;
    zorvnmea_test::viewReader_t reader;
    size_t start = 0;
    while (start < size) {
        const void *lf = std::memchr(text + start, '\n', size - start);
        const size_t end = lf ? static_cast<size_t>(static_cast<const char *>(lf) - text) + 1 : size;
        decoder.decode(text + start, static_cast<unsigned>(end - start));
        readTokens(decoder);
        reader.read(decoder);
        // A hint from the sentence itself, as a caller with another clock
        // would give one.
        double hint = 0;
        if (decoder.value(hint, 1))
            decoder.hint_tstamp(hint);
        start = end;
    }
    // The whole input as one sentence, through a copy of the decoder.
    zorvnmea::decoder_t copy(decoder);
    copy.decode(text, static_cast<unsigned>(size));
    readTokens(copy);
    reader.read(copy);
    return 0;
}
