// Fuzzes reading device settings from a settings file: any bytes, read as
// the file, load without a crash, and what was loaded saves and loads again
// to the same output types and reference mode.
#include "base/config/config.h"
#include "processing/core/devicesettings.h"
#include "testsupport/fuzzscratchfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = quelt_test::writeFuzzScratchFile("devicesettings", data, size);
    if (path.empty())
        return 0;

    zorvconfig::config_t config("");
    const bool read = config.read(path);
    std::remove(path.c_str());
    if (!read)
        return 0;
    corvel::deviceSettings_t loaded;
    loaded.load(&config, "dev.");

    zorvconfig::config_t saved("");
    loaded.save(&saved, "dev.");
    corvel::deviceSettings_t again;
    again.load(&saved, "dev.");
    if (again.outputSettings().typesEnabled() != loaded.outputSettings().typesEnabled() ||
        again.referenceMode() != loaded.referenceMode() ||
        (again.positionSettings() == nullptr) != (loaded.positionSettings() == nullptr) ||
        (again.headingSettings() == nullptr) != (loaded.headingSettings() == nullptr))
        std::abort();
    return 0;
}
