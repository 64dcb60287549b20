// Fuzzes the configuration file reader: any bytes must read without a crash,
// and the entries read must survive writing and reading back. The one loss
// allowed is a carriage return at the end of the comment text: written with a
// line feed after it, it reads back as a CR LF line end.
#include "base/config/config.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

std::string scratchFile(const char *tag)
{
    return std::string("/tmp/zorvconfig-fuzz-") + std::to_string(getpid()) + "-" + tag + ".cfg";
}

std::vector<std::pair<std::string, std::string>> entriesOf(const zorvconfig::config_t &config)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string &name : config.getNames()) {
        std::string value;
        config.get(name, value);
        entries.emplace_back(name, value);
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string input = scratchFile("in");
    static const std::string once = scratchFile("once");
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }

    zorvconfig::config_t first;
    if (!first.read(input))
        std::abort();
    // Every number decoder over every value.
    short small = 0;
    unsigned short smallUnsigned = 0;
    unsigned char byte = 0;
    int number = 0;
    unsigned int numberUnsigned = 0;
    long wide = 0;
    unsigned long wideUnsigned = 0;
    float single = 0;
    double real = 0;
    bool flag = false;
    for (const std::string &name : first.getNames()) {
        first.get(name, small);
        first.get(name, smallUnsigned);
        first.get(name, byte);
        first.get(name, number);
        first.get(name, numberUnsigned);
        first.get(name, wide);
        first.get(name, wideUnsigned);
        first.get(name, single);
        first.get(name, real);
        first.get(name, flag);
    }

    auto expected = entriesOf(first);
    for (auto &entry : expected)
        if (entry.first == zorvconfig::config_t::CommentName && !entry.second.empty() &&
            entry.second.back() == '\r')
            entry.second.pop_back();
    zorvconfig::config_t second;
    if (!first.write(once) || !second.read(once) || entriesOf(second) != expected)
        std::abort();

    std::remove(input.c_str());
    std::remove(once.c_str());
    return 0;
}
