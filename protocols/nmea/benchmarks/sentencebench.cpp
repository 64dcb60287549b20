// Decoding plus views over a few megabytes of sentences held in memory:
// throughput (bytes_per_second) and heap allocations per sentence once the
// decoder's token list has grown (allocs_per_sentence, expected 0).
#include "protocols/nmea/decoder.h"
#include "protocols/nmea/tests/viewexercise.h"
#include "protocols/nmea/validator.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace
{

// Constant-initialised, so it is ready before any start-up code allocates. Only the total matters,
// which is why relaxed ordering is enough.
std::atomic<long> allocations{0};

} // namespace

// Replaces the global operator for the whole program, so allocations made inside the library and
// the standard containers count too. malloc(0) may return null, which would look like a failure,
// so a size of 0 asks for one byte.
void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Must stay paired with the malloc() above.
void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{

// One receiver cycle of the usual sentences, repeated to the size asked.
std::vector<std::string> makeSentences(std::size_t megabytes)
{
    const char *const cycle[] = {
        "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n",
        "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n",
        "$GPGSA,A,3,04,05,,09,12,,,24,,,,32,2.5,1.3,2.1*39\r\n",
        "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n",
        "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n",
        "$GPZDA,201530.00,04,07,2002,00,00*60\r\n",
        "$HCHDG,229.8,,,1.3,E*36\r\n",
        "$WIMWV,57.5,R,13.0,N,A*26\r\n",
        "$GPGLL,4916.45,N,12311.12,W,225444,A,A*5C\r\n",
    };
    std::vector<std::string> sentences;
    std::size_t bytes = 0;
    // Tested only between cycles, so the list holds whole cycles and may exceed the requested size
    // by less than one.
    while (bytes < megabytes * 1000000) {
        for (const char *sentence : cycle) {
            sentences.emplace_back(sentence);
            bytes += sentences.back().size();
        }
    }
    return sentences;
}

// Needs an argument of at least 1, since the first sentence is read before the loop.
void BM_DecodeAndViews(benchmark::State &state)
{
    const std::vector<std::string> sentences = makeSentences(static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (const std::string &s : sentences)
        bytes += s.size();

    zorvnmea::decoder_t decoder;
    zorvnmea::validator_t validator;
    zorvnmea_test::viewReader_t reader;
    // The first sentence grows the token list; later ones reuse it.
    decoder.decode(sentences[0].data(), static_cast<unsigned>(sentences[0].size()));
    long allocated = 0;
    std::size_t decoded = 0;
    for (auto _ : state) {
        // Taken around each pass, so that allocations by the setup and the benchmark library stay
        // out of the figure.
        const long before = allocations.load(std::memory_order_relaxed);
        for (const std::string &s : sentences) {
            const unsigned length = static_cast<unsigned>(s.size());
            // Validation comes first and a rejected sentence is not decoded, so the views never
            // read the tokens of a failed one.
            if (validator.validate(s.data(), length) && decoder.decode(s.data(), length))
                reader.read(decoder);
        }
        allocated += allocations.load(std::memory_order_relaxed) - before;
        decoded += sentences.size();
        // Makes the sum count as used; otherwise the compiler could drop the view reads being
        // measured.
        benchmark::DoNotOptimize(reader.sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
    state.counters["sentences"] = static_cast<double>(sentences.size());
    // Avoids a division by zero when no pass has run.
    state.counters["allocs_per_sentence"] = decoded ? static_cast<double>(allocated) / decoded : 0.0;
}

BENCHMARK(BM_DecodeAndViews)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
