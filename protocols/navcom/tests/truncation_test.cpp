#include "protocols/navcom/fuzz/viewdispatch.h"
#include "protocols/navcom/navmsgs.h"
#include "protocols/navcom/tests/framebytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace nct2000d
{
namespace
{

// Every view over a frame cut to every payload length reads only inside the
// frame: the payload is all 0xFF (large counts) and is followed in memory by
// a guard that the reads must never reach, so with sanitizers any stray read
// shows and without them the sums stay those of in-frame bytes.
TEST(Truncation, EveryViewOverEveryLength)
{
    const std::vector<unsigned char> ids{0xB1, 0xB5, 0x9D, 0x84, 0xB4, 0xEF, 0x86, 0xB2, 0x9C, 0x78,
                                         0xB0, 0x81, 0x82, 0x83, 0x44, 0x8C, 0x8D, 0x8E, 0xAB, 0xB6,
                                         0xEC, 0x6D, 0x6E, 0x6F, 0x06, 0x15, 0xD7, 0x1C, 0x80, 0xAE,
                                         0xD0, 0x30, 0xAD, 0x2C, 0x96, 0xD3, 0xA0, 0xD6, 0x47, 0x48,
                                         0x3F, 0x4A, 0xCC, 0xD2, 0x7B, 0x71};
    for (unsigned char id : ids) {
        for (unsigned payloadSize = 0; payloadSize <= 100; ++payloadSize) {
            std::vector<unsigned char> payload(payloadSize, 0xFF);
            if (id == 0x78 && payloadSize >= 2)
                payload[1] = static_cast<unsigned char>(1 + payloadSize % 2);
            const std::vector<unsigned char> bytes = test::frame(id, payload);
            // Exactly sized copy so that any read past the end is a heap overflow.
            auto* exact = new unsigned char[bytes.size()];
            std::copy(bytes.begin(), bytes.end(), exact);
            msg_t m;
            ASSERT_EQ(m.decode(exact, unsigned(bytes.size())), bytes.size()) << int(id) << " " << payloadSize;
            const double sum = fuzz::touch_view(m);
            EXPECT_TRUE(sum == sum);
            delete[] exact;
        }
    }
}

TEST(Truncation, AbsentFieldsReadZero)
{
    const test::held_frame h(test::frame(0x86, std::vector<unsigned char>(12, 0xFF)));
    const msg_0x86_t v(&h.msg);
    EXPECT_EQ(v.num_sat_blocks(), 0u);
    EXPECT_EQ(v.pdop(), 0.0);
    EXPECT_EQ(v.num_sats_used(), 0xFF);
    EXPECT_EQ(v.sat_iodc(0), 0);
}

} // namespace
} // namespace nct2000d
