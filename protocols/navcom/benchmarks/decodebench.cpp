// Decoding throughput (MB/s) of a generated stream of about 100 MB: position,
// measurement, NMEA and acknowledgement frames with some noise between them,
// run through the caller's loop (decode, drop). Run a Release build:
// build-release/bench/navcom-decode-bench
#include "protocols/navcom/msg.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

// Appends one complete frame: three fixed bytes, id, low and high length byte, payload, checksum
// and end byte. The length is the payload plus 4, the size of id, length and checksum: 83 gives
// 87, sent as 57 00 in hexadecimal.
void append_frame(std::vector<unsigned char> &out, unsigned char id, unsigned payloadSize, unsigned seed)
{
    const unsigned length = payloadSize + 4;
    const std::size_t start = out.size();
    out.insert(out.end(), {0x02, 0x99, 0x66, id, static_cast<unsigned char>(length & 0xFF),
                           static_cast<unsigned char>(length >> 8)});
    for (unsigned i = 0; i < payloadSize; ++i)
        out.push_back(static_cast<unsigned char>((seed * 31 + i * 7) & 0xFF));
    unsigned char sum = 0;
    // The checksum XORs everything from the id to the last payload byte, so the three leading
    // bytes are skipped.
    for (std::size_t i = start + 3; i < out.size(); ++i)
        sum ^= out[i];
    out.push_back(sum);
    out.push_back(0x03);
}

// Built on first use and then shared. One round of four frames takes 387 bytes.
const std::vector<unsigned char> &stream()
{
    static const std::vector<unsigned char> bytes = [] {
        std::vector<unsigned char> out;
        out.reserve(101u * 1000 * 1000);
        for (unsigned seed = 0; out.size() < 100u * 1000 * 1000; ++seed) {
            append_frame(out, 0xB1, 83, seed);
            append_frame(out, 0xB0, 8 + 16 * 12, seed);
            append_frame(out, 0x6E, 70, seed);
            append_frame(out, 0x06, 2, seed);
            // Noise after every sixteenth round. Its 0x02 looks like a frame start, but 0x99
            // doesn't follow.
            if (seed % 16 == 0)
                out.insert(out.end(), {0x55, 0x02, 0x13, 0x37});
        }
        return out;
    }();
    return bytes;
}

void decodeStream(benchmark::State &state)
{
    const std::vector<unsigned char> &bytes = stream();
    for (auto _ : state) {
        nct2000d::msg_t m;
        std::size_t pos = 0;
        unsigned frames = 0;
        while (pos < bytes.size()) {
            const unsigned used = m.decode(bytes.data() + pos, static_cast<unsigned>(bytes.size() - pos));
            // Nothing consumed means no progress, so without this exit the loop would not end.
            if (used == 0)
                break;
            frames += m.valid() ? 1 : 0;
            pos += used;
        }
        benchmark::DoNotOptimize(frames);
        state.counters["frames"] = frames;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

BENCHMARK(decodeStream)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
