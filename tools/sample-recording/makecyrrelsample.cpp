// Writes a sample receiver recording for a manual run of the processing
// program or for benchmarks.
//
//   make-cyrrel-sample OUTPUT [--epochs N] [--size-mb M] [--seed S] [--damage-every N]
//                      [--impossible-every N] [--absurd-every N]

#include "tools/sample-recording/samplerecording.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

// Returns the exit code for wrong arguments, so that main can return the call itself. A file that
// cannot be written gives 1 instead.
int usage()
{
    std::fprintf(stderr,
                 "usage: make-cyrrel-sample OUTPUT [--epochs N] [--size-mb M] [--seed S] [--damage-every N]\n"
                 "                          [--impossible-every N] [--absurd-every N]\n"
                 "  --epochs N            epochs of one second (default 3600)\n"
                 "  --size-mb M           write epochs until the file holds M megabytes\n"
                 "  --seed S              seed of the position noise (default 1)\n"
                 "  --damage-every N      one damaged frame every N epochs (default 307, 0 for none)\n"
                 "  --impossible-every N  every N epochs a PVT1B with a valid CRC but a latitude,\n"
                 "                        longitude, height, GPS week or time of week no receiver\n"
                 "                        reports (default 0, none)\n"
                 "  --absurd-every N      every N epochs 1e308, -1e25 or 1e30 in the age of\n"
                 "                        corrections, GBS, $PNCTMDE, A2DA and L-band SNR fields\n"
                 "                        (default 0, none)\n");
    return 2;
}

// Accepts a text only if the number runs to its end: "12x" stops at the x and an empty text
// converts nothing, and both give false. `value` is overwritten even then, so use it only after
// true.
bool readNumber(const char *text, unsigned long &value)
{
    char *end = nullptr;
    value = std::strtoul(text, &end, 10);
    return end != text && *end == '\0';
}

} // namespace

int main(int argc, char **argv)
{
    cyrrel_sample::sampleConfig_t config;
    std::string output;
    // Stays 0 unless --size-mb is given, and the length then follows config.epochs.
    unsigned long sizeMb = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        unsigned long value = 0;
        // An option needs an argument after it. As the last word it fails this test, then fails
        // the next one for its leading dash, and ends in the usage text.
        if ((arg == "--epochs" || arg == "--size-mb" || arg == "--seed" || arg == "--damage-every" ||
             arg == "--impossible-every" || arg == "--absurd-every") &&
            i + 1 < argc) {
            if (!readNumber(argv[++i], value))
                return usage();
            if (arg == "--epochs")
                config.epochs = static_cast<unsigned>(value);
            else if (arg == "--size-mb")
                sizeMb = value;
            else if (arg == "--seed")
                config.seed = static_cast<unsigned>(value);
            else if (arg == "--damage-every")
                config.damagedFrameInterval = static_cast<unsigned>(value);
            else if (arg == "--impossible-every")
                config.impossibleFieldInterval = static_cast<unsigned>(value);
            else
                config.absurdNumberInterval = static_cast<unsigned>(value);
        } else if (!arg.empty() && arg[0] != '-' && output.empty()) {
            // Only the first plain word is taken as the file. A second one falls through to the
            // usage text instead of silently replacing it.
            output = arg;
        } else {
            return usage();
        }
    }
    if (output.empty())
        return usage();

    cyrrel_sample::sampleRecording_t recording(config);
    cyrrel_sample::sampleSummary_t summary;
    // Megabytes are decimal: --size-mb 2 asks for 2000000 bytes. The value is widened before
    // multiplying so that the product does not wrap where unsigned long has 32 bits. A size above
    // 0 takes precedence over --epochs.
    if (!recording.write(output, summary, static_cast<std::uint64_t>(sizeMb) * 1000000u)) {
        std::fprintf(stderr, "make-cyrrel-sample: cannot write %s\n", output.c_str());
        return 1;
    }
    // The cast makes the argument match %llu whatever type the byte count has.
    std::printf("%s: %u epochs (%u with a position), %u damaged frames, %llu bytes\n", output.c_str(),
                summary.epochs, summary.epochsWithFix, summary.damagedFrames,
                static_cast<unsigned long long>(summary.bytes));
    // The two extra lines appear only when such frames or epochs were made, so a run without these
    // options prints a single line.
    if (summary.impossibleFieldFrames > 0)
        std::printf("%u PVT1B frames with an impossible field\n", summary.impossibleFieldFrames);
    if (summary.absurdNumberEpochs > 0)
        std::printf("%u epochs with absurd numbers\n", summary.absurdNumberEpochs);
    return 0;
}
