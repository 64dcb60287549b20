/*
 * Converts qualities to and from their configuration words through one table, so whatever one
 * direction writes the other can read back. A new enumerator needs a row here, or it is saved as
 * an empty string.
 */
#include "devicelink/model/quality.h"

namespace quelt_common_qt
{

namespace
{

struct qualityWord_t {
    quality_t value;
    const char *word;
};

const qualityWord_t QualityWords[] = {
    {none, "none"},
    {bad, "bad"},
    {warn, "warn"},
    {good, "good"},
};

} // namespace

std::string toConfigString(quality_t quality)
{
    for (const qualityWord_t &row : QualityWords)
        if (row.value == quality)
            return row.word;
    return std::string();
}

bool fromConfigString(const std::string &word, quality_t &out)
{
    for (const qualityWord_t &row : QualityWords) {
        if (word == row.word) {
            out = row.value;
            return true;
        }
    }
    return false;
}

} // namespace quelt_common_qt
