// Feeds arbitrary bytes to the NTRIP line recogniser and, line by line, to
// the stream-record decoder with all its accessors.
#include "decoding/framework/ntriprecord.h"
#include "decoding/framework/ntriprecordtype.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// Walks the input by the length the recogniser leaves for each line, and feeds each piece to a
// fresh decoder so that no state carries over between lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = reinterpret_cast<const char *>(data);
    size_t pos = 0;
    while (pos < size) {
        unsigned length = static_cast<unsigned>(size - pos);
        // length goes in as the bytes left and is used afterwards as the size of this line.
        const quelt::ntripRecordType_t type = quelt::decodeNtripRecordType(text + pos, length);
        // A zero length would leave pos where it is and loop forever; one beyond the remaining
        // bytes would make init() read past the input.
        if (length == 0 || length > size - pos)
            break;
        (void)type;
        quelt::ntripStreamDecoder_t record;
        record.init(text + pos, length);
        std::string s;
        float f = 0;
        bool b = false;
        unsigned u = 0;
        quelt::ntripCarrierType_t carrier{};
        quelt::ntripSolutionType_t solution{};
        quelt::ntripAuthType_t auth{};
        record.decodeMountPoint(s);
        record.decodeIdentifier(s);
        record.decodeFormat(s);
        record.decodeFormatDetail(s);
        record.decodeNavSystem(s);
        record.decodeNetwork(s);
        record.decodeCountry(s);
        record.decodeGenerator(s);
        record.decodeEncoding(s);
        record.decodeMisc(s);
        record.decodeLatitude(f);
        record.decodeLongitude(f);
        record.decodeGgaRequired(b);
        record.decodeFee(b);
        record.decodeBitrate(u);
        std::ostringstream os;
        // The enum values are printed only after a successful decode, which also exercises their
        // stream operators.
        if (record.decodeCarrierType(carrier))
            os << carrier;
        if (record.decodeSolutionType(solution))
            os << solution;
        if (record.decodeAuthType(auth))
            os << auth;
        // The bound is inclusive, so the last call asks for the index just past the final field.
        for (unsigned i = 0; i <= record.fieldCount(); ++i)
            record.fieldAt(i);
        pos += length;
    }
    return 0;
}
