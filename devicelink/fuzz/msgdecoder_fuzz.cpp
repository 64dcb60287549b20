// Feeds arbitrary bytes to the controller frame decoder the way a connection
// does: init, drop what it reports, and read every accepted frame's contents
// as a message of every wire type.
#include "devicelink/msgdecoder.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace quelt_common_qt;

struct anyContentsMsg_t : msg_t {
    anyContentsMsg_t(unsigned category, unsigned type) : msg_t(category, type) {}
    void decodeContents(msgDecoder_t &dec) override
    {
        bool b;
        unsigned char uc;
        short s;
        int i;
        unsigned long long ull;
        float f;
        double d;
        std::string text, cut;
        char blob[16];
        while (!dec.error()) {
            dec >> b >> uc >> s >> i >> ull >> f >> d >> text;
            dec.decodeString(cut, 3);
            dec.decodeBlob(blob, sizeof blob);
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    msgDecoder_t dec;
    unsigned pos = 0;
    const unsigned len = unsigned(size);
    while (pos < len) {
        const unsigned used = dec.init(data + pos, len - pos);
        if (used == 0)
            break;
        if (dec.envelopeValid()) {
            anyContentsMsg_t msg(dec.category(), dec.type());
            dec >> msg;
        }
        pos += used;
    }
    return 0;
}
