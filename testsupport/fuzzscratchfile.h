#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace quelt_test
{

// Fuzz targets of readers that take a file name: the input bytes go to one
// file per process and tag, rewritten for every input. Empty when the file
// cannot be written. Readers that choose the format by the file name's
// suffix get it appended (".xml").
inline std::string writeFuzzScratchFile(const char *tag, const uint8_t *data, size_t size,
                                        const char *suffix = "")
{
    const std::string path =
        "/tmp/quelt-fuzz-" + std::string(tag) + "-" + std::to_string(::getpid()) + suffix;
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return std::string();
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written) {
        std::remove(path.c_str());
        return std::string();
    }
    return path;
}

} // namespace quelt_test
