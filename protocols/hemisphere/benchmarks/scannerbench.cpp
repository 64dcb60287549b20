// Scanning throughput (MB/s) and peak memory of a generated mixed stream of
// about 100 MB:
// frames of ids 1, 94 and 209, sentences, TSS1 records, noise and damaged
// frames, read in 4 KB pieces by a reading loop that backs up on incomplete
// units. Run a Release build: build-release/bench/hemisphere-scanner-bench
#include "protocols/hemisphere/bin1msg.h"
#include "protocols/hemisphere/devicemsgscanner.h"
#include "protocols/hemisphere/testsupport/streamwriter.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

namespace
{

const std::string &mixedStream()
{
    static const std::string bytes = [] {
        hemisphere_test::streamBuilder_t stream;
        for (unsigned seed = 0; stream.bytes().size() < 100u * 1000 * 1000; ++seed)
            hemisphere_test::appendMixedCycle(stream, seed);
        return stream.bytes();
    }();
    return bytes;
}

// The process's peak resident memory so far, in MB (the stream included).
double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void scanWhole(benchmark::State &state)
{
    const std::string &bytes = mixedStream();
    for (auto _ : state) {
        hemisphere::deviceMsgScanner_t scanner(reinterpret_cast<const unsigned char *>(bytes.data()),
                                               static_cast<unsigned>(bytes.size()));
        unsigned units = 0;
        while (scanner.nextMessage())
            ++units;
        benchmark::DoNotOptimize(units);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["peak_MB"] = peakMemoryMb();
}

void scanInPieces(benchmark::State &state)
{
    const std::string &bytes = mixedStream();
    const size_t piece = static_cast<size_t>(state.range(0));
    std::string pending;
    for (auto _ : state) {
        double sum = 0;
        for (size_t start = 0; start < bytes.size(); start += piece) {
            pending.append(bytes, start, piece);
            hemisphere::deviceMsgScanner_t scanner(reinterpret_cast<const unsigned char *>(pending.data()),
                                                   static_cast<unsigned>(pending.size()));
            while (const hemisphere::deviceMsg_t *unit = scanner.nextMessage()) {
                if (unit->state() == hemisphere::deviceMsgIncomplete) {
                    scanner.backUp(unit->size());
                    break;
                }
                if (unit->type() == hemisphere::deviceMsgBinary) {
                    const hemisphere::bin1Msg_t msg(
                        *static_cast<const hemisphere::deviceBinaryMsg_t *>(unit));
                    if (msg.isValid())
                        sum += msg.latitude();
                }
            }
            pending.erase(0, scanner.bytesUsed());
        }
        pending.clear();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["peak_MB"] = peakMemoryMb();
}

} // namespace

BENCHMARK(scanWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(scanInPieces)->Arg(4096)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
