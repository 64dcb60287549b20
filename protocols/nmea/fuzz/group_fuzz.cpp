// Feeds arbitrary bytes, line by line, into a GSV and a VDM group, reads
// every satellite and the joined payload, decodes each line's payload field
// and each complete message in six-bit armour, and encodes them again.
#include "protocols/nmea/decoder.h"
#include "protocols/nmea/encapsulated.h"
#include "protocols/nmea/group.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

void armourRoundTrip(std::string &chars, unsigned fill)
{
    zorvnmea::encapsulated_t payload;
    payload.initNMEA(chars, fill);
    std::string again;
    unsigned fillAgain = 0;
    payload.encode(again, fillAgain);
    zorvnmea::encapsulated_t decoded;
    decoded.initNMEA(again, fillAgain);
    if (decoded.numDataBits() != payload.numDataBits() ||
        (payload.size() > 0 && std::memcmp(decoded.data(), payload.data(), payload.size()) != 0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = reinterpret_cast<const char *>(data);
    zorvnmea::gsv_group_t gsv;
    zorvnmea::vdm_group_t vdm;
    zorvnmea::decoder_t decoder;
    size_t start = 0;
    while (start < size) {
        const void *lf = std::memchr(text + start, '\n', size - start);
        const size_t end = lf ? static_cast<size_t>(static_cast<const char *>(lf) - text) + 1 : size;
        decoder.decode(text + start, static_cast<unsigned>(end - start));
        const zorvnmea::nmea_t sentence(&decoder);
        gsv.add_message(sentence);
        vdm.add_message(sentence);

        unsigned u = 0, inView = 0;
        double d = 0;
        if (gsv.sats_in_view(inView))
            for (unsigned i = 0; i < inView && i < 4 * gsv.num_messages(); ++i) {
                gsv.sv_id(u, i);
                gsv.elevation(d, i);
                gsv.azimuth(d, i);
                gsv.snr(u, i);
            }
        char channel = 0;
        vdm.sequence_num(u);
        vdm.ais_channel(channel);
        std::string chars;
        unsigned fill = 0;
        if (vdm.encapsulated_ais(chars)) {
            vdm.fill_bits(fill);
            armourRoundTrip(chars, fill);
        }
        // The payload field of any line, with fill bits from the next field
        // whatever their size.
        if (decoder.value(chars, 5)) {
            decoder.value(fill, 6);
            armourRoundTrip(chars, fill);
        }
        start = end;
    }
    // Copies read their own sentences.
    const zorvnmea::gsv_group_t gsvCopy(gsv);
    const zorvnmea::vdm_group_t vdmCopy(vdm);
    unsigned u = 0;
    gsvCopy.sv_id(u, 0);
    std::string chars;
    vdmCopy.encapsulated_ais(chars);
    return 0;
}
