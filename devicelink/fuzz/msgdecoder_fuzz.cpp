// Feeds arbitrary bytes to the controller frame decoder the way a connection
// does: init, drop what it reports, and read every accepted frame's contents
// as a message of every wire type, or as the composite records (servers,
// coordinate system ids, almanacs) that the frame's type picks.
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/satellites/almanac.h"
#include "devicelink/settings/coordsysid.h"
#include "devicelink/settings/plvipserver.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{

using namespace quelt_common_qt;

struct anyContentsMsg_t : msg_t {
    anyContentsMsg_t(unsigned category, unsigned type) : msg_t(category, type), kind(type % 6) {}
    void decodeContents(msgDecoder_t &dec) override
    {
        // The frame's type picks what its contents are read as: primitives,
        // or one of the composite records, over and over until the end.
        // Bounded, in case a record could ever read nothing.
        for (int count = 0; !dec.error() && count < 100000; ++count) {
            switch (kind) {
            case 0:
                readPrimitives(dec);
                break;
            case 1: {
                plvIpServer_t server;
                dec >> server;
                break;
            }
            case 2: {
                coordSysId_t id;
                dec >> id;
                break;
            }
            case 3: {
                almanacGps_t alm;
                dec >> alm;
                break;
            }
            case 4: {
                almanacGlonass_t alm;
                dec >> alm;
                break;
            }
            default: {
                almanacShort_t alm;
                dec >> alm;
                break;
            }
            }
        }
    }

    static void readPrimitives(msgDecoder_t &dec)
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
        dec >> b >> uc >> s >> i >> ull >> f >> d >> text;
        dec.decodeString(cut, 3);
        dec.decodeBlob(blob, sizeof blob);
    }

    unsigned kind;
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
