// Feeds arbitrary bytes to the NMEA sentence check, first whole and then
// line by line, and runs every sentence it accepts through the sentence
// classes, the GSV assembly and the field decoders.
#include "decoding/framework/gsvset.h"
#include "decoding/framework/nmeaformat.h"
#include "decoding/framework/nmeamsg.h"
#include "decoding/framework/tests/nmeaexercise.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace
{

// Runs the decoders on each field whatever its meaning, so a latitude decoder also meets names,
// empty fields and unit letters.
void exerciseFields(const quelt::nmeaFormat_t &format)
{
    for (unsigned i = 0; i < format.fieldCount(); ++i) {
        const quelt::nmeaField_t *f = format.field(i);
        double d = 0;
        unsigned u = 0;
        quelt::date_t date{};
        quelt::timeOfDay_t time{};
        f->decodeLatitude(d);
        f->decodeLongitude(d);
        f->decodeAsRadians(d);
        f->decodeHHMMSS(time);
        f->decodeDDMMYY(date);
        f->decodeIpv4Address(u);
        f->decode(u, 16);
        f->decode(u, 8);
    }
}

// Takes one candidate through the stages in order: format check, field decoders, sentence class,
// GSV assembly. A format for which create() returns null still gets its fields exercised.
void check(const char *data, unsigned length, quelt::gsvSet_t &gsv)
{
    quelt::nmeaFormat_t format;
    if (!format.init(data, length))
        return;
    exerciseFields(format);
    const std::unique_ptr<quelt::nmeaMsg_t> msg(quelt::nmeaMsg_t::create(format));
    if (!msg)
        return;
    quelt_test::exerciseSentence(*msg);
    // The cast gives null for other sentence types, so only GSV reaches the shared set.
    if (auto *sentence = dynamic_cast<const quelt::gsvMsg_t *>(msg.get())) {
        gsv.decode(*sentence);
        gsv.isComplete();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = reinterpret_cast<const char *>(data);
    // One set serves both passes, so GSV sentences on successive lines can build up a cycle.
    quelt::gsvSet_t gsv;
    check(text, static_cast<unsigned>(size), gsv);
    size_t start = 0;
    while (start < size) {
        const void *lf = std::memchr(text + start, '\n', size - start);
        // The line keeps its LF, and the last one may lack it: "ab\ncd" gives bytes 0 to 3, then 3
        // to 5.
        const size_t end = lf ? static_cast<size_t>(static_cast<const char *>(lf) - text) + 1 : size;
        check(text + start, static_cast<unsigned>(end - start), gsv);
        start = end;
    }
    return 0;
}
