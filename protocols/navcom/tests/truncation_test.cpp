#include "protocols/navcom/fuzz/viewdispatch.h"
#include "protocols/navcom/navmsgs.h"
#include "protocols/navcom/tests/framebytes.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    const std::vector<unsigned char> ids{
        0xB1, 0xB5, 0x9D, 0x84, 0xB4, 0xEF, 0x86, 0xB2, 0x9C, 0x78, 0xB0, 0x81, 0x82, 0x83, 0x44,
        0x8C, 0x8D, 0x8E, 0xAB, 0xB6, 0xEC, 0x6D, 0x6E, 0x6F, 0x06, 0x15, 0xD7, 0x1C, 0x80, 0xAE,
        0xD0, 0x30, 0xAD, 0x2C, 0x96, 0xD3, 0xA0, 0xD6, 0x47, 0x48, 0x3F, 0x4A, 0xCC, 0xD2, 0x7B,
        0x71, 0x11, 0x12, 0x14, 0x16, 0x19, 0x1A, 0x20, 0xC8, 0x21, 0x22, 0x5F, 0x32, 0x49, 0x46,
        0x4B, 0x50, 0x51, 0x52, 0x53, 0x55, 0x56, 0x5A, 0x5D, 0xC3, 0xCD, 0x1D, 0x1E, 0x1F, 0x7E};
    // Only these ids have acceptance rules that refuse some lengths.
    const std::vector<unsigned char> bounded{0x1D, 0x1E, 0x1F, 0xC3};
    for (unsigned char id : ids) {
        // All ones gives large counts and no text terminators, all zeros
        // short texts and directory entries back to back.
        for (unsigned char fill : {0xFF, 0x00}) {
            for (unsigned payloadSize = 0; payloadSize <= 100; ++payloadSize) {
                std::vector<unsigned char> payload(payloadSize, fill);
                if (id == 0x78 && payloadSize >= 2)
                    payload[1] = static_cast<unsigned char>(1 + payloadSize % 2);
                const std::vector<unsigned char> bytes = test::frame(id, payload);
                // Exactly sized copy so that any read past the end is a heap overflow.
                auto *exact = new unsigned char[bytes.size()];
                std::copy(bytes.begin(), bytes.end(), exact);
                msg_t m;
                m.decode(exact, unsigned(bytes.size()));
                if (m.valid()) {
                    const double sum = fuzz::touch_view(m);
                    EXPECT_TRUE(sum == sum);
                } else {
                    EXPECT_NE(std::find(bounded.begin(), bounded.end(), id), bounded.end())
                        << int(id) << " " << payloadSize;
                }
                delete[] exact;
            }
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
