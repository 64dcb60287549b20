// Reading a settings file of many distinct keys, as a settings file that
// grew without bounds holds: the time per read and per key. A read that
// searched the whole list for every line took minutes at 200,000 keys.
#include "base/config/config.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

// A file of `keys` entries of the form the program writes, in a temporary
// folder; removed when the benchmark ends.
class settingsFile_t
{
public:
    explicit settingsFile_t(long keys)
        : path_(std::filesystem::temp_directory_path() /
                ("zorvconfig-bench-" + std::to_string(keys) + ".ini"))
    {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << "#settings\n";
        for (long i = 0; i < keys; ++i)
            out << "mw_window" << i << "_geometry='" << i << ",120,640,480'\n";
    }
    ~settingsFile_t()
    {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

void BM_ReadDistinctKeys(benchmark::State &state)
{
    const long keys = long(state.range(0));
    const settingsFile_t file(keys);
    for (auto _ : state) {
        zorvconfig::config_t config;
        if (!config.read(file.path())) {
            state.SkipWithError("the settings file cannot be read");
            break;
        }
        benchmark::DoNotOptimize(config);
    }
    state.SetItemsProcessed(state.iterations() * keys);
    state.counters["keys"] = double(keys);
}
BENCHMARK(BM_ReadDistinctKeys)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
