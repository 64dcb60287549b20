// Feeds arbitrary bytes through the caller's loop (decode, use, drop); every
// accepted frame goes to the view of its id with every accessor called.
#include "protocols/navcom/fuzz/viewdispatch.h"
#include "protocols/navcom/msg.h"

#include <cstddef>
#include <cstdint>

namespace
{

class counting_handler_t : public nct2000d::decode_failures_handler_t
{
public:
    void checksum_error(unsigned char, unsigned char) override { ++calls; }
    void length_error(unsigned char, unsigned) override { ++calls; }
    void content_error(unsigned char, unsigned) override { ++calls; }
    unsigned calls = 0;
};

volatile double sink;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    counting_handler_t handler;
    nct2000d::msg_t m;
    m.register_df_handler(&handler);
    // L is 16-bit, so a frame never needs more than 65539 bytes of input.
    const unsigned char *p = data;
    std::size_t left = size > 0x1000000 ? 0x1000000 : size;
    while (left > 0) {
        const unsigned used = m.decode(p, static_cast<unsigned>(left));
        if (used == 0)
            break;
        if (m.valid())
            sink = nct2000d::fuzz::touch_view(m);
        p += used;
        left -= used;
    }
    return 0;
}
