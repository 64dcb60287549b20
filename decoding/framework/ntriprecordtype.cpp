/*
 * Classifies the line at the front of a caster's answer by comparing its start with a table of
 * known prefixes. It finds the LF first, reports the line length through the in-out parameter, and
 * only then searches the table.
 */
#include "decoding/framework/ntriprecordtype.h"

#include <cstring>

namespace quelt
{

namespace
{

struct prefix_t {
    const char *text;
    ntripRecordType_t type;
};

const prefix_t prefixes[] = {
    {"Server: ", ntripRecordServer},      {"\r\n", ntripRecordOther},
    {"Content-Type: ", ntripRecordOther}, {"Content-Length: ", ntripRecordOther},
    {"STR;", ntripRecordStream},          {"CAS;", ntripRecordCaster},
    {"NET;", ntripRecordNetwork},         {"ENDSOURCETABLE", ntripRecordEndOfTable},
};

// Longest wait for the end of a line before its bytes may be dropped.
constexpr unsigned maxPendingLine = 512;

} // namespace

ntripRecordType_t decodeNtripRecordType(const char *data, unsigned &length)
{
    const void *lf = data ? std::memchr(data, '\n', length) : nullptr;
    if (!lf) {
        if (length <= maxPendingLine)
            length = 0;
        return ntripRecordNone;
    }
    // The added 1 counts the LF itself: "STR;A\r\n" has its LF at offset 6 and gives 7.
    const unsigned lineLength = static_cast<unsigned>(static_cast<const char *>(lf) - data) + 1;
    length = lineLength;
    for (const prefix_t &prefix : prefixes) {
        const size_t size = std::strlen(prefix.text);
        // The size test keeps memcmp inside the line, which may be shorter than the prefix.
        if (lineLength >= size && std::memcmp(data, prefix.text, size) == 0)
            return prefix.type;
    }
    return ntripRecordNone;
}

} // namespace quelt
