/*
 * Packs runs of small equal values into single bytes and expands them again. The public overloads
 * only choose the element type; the two templates do the work and share one byte layout.
 */
#include "base/math/runlength.h"

namespace zorvcommon
{
namespace math
{

namespace
{

constexpr unsigned maxValueBits = 6;

char packRun(unsigned bits, unsigned value, unsigned runLength)
{
    // With 2 bits, value 3 and run length 5 this gives (4 << 2) | 3 = 19. The run length must be
    // at least 1, or the subtraction wraps.
    return static_cast<char>(((runLength - 1) << bits) | value);
}

template <typename Value> bool encode(unsigned bits, const std::vector<Value> &in, std::vector<char> &out)
{
    if (bits > maxValueBits)
        return false;
    out.clear();
    const unsigned valueLimit = 1u << bits;
    const unsigned maxRun = 1u << (8 - bits);

    unsigned runValue = 0;
    unsigned runLength = 0;
    for (const Value element : in) {
        const unsigned value = element;
        if (value >= valueLimit)
            return false;
        // A full run is closed even if the value goes on: with 6 bits, five equal elements become
        // runs of 4 and 1.
        if (runLength > 0 && (value != runValue || runLength == maxRun)) {
            out.push_back(packRun(bits, runValue, runLength));
            runLength = 0;
        }
        runValue = value;
        ++runLength;
    }
    // The loop writes a run only when the next one starts, so the last is still open here; empty
    // input has none.
    if (runLength > 0)
        out.push_back(packRun(bits, runValue, runLength));
    return true;
}

template <typename Value> bool decode(unsigned bits, std::vector<Value> &out, const std::vector<char> &in)
{
    if (bits > maxValueBits)
        return false;
    out.clear();
    const unsigned valueMask = (1u << bits) - 1;
    for (const char c : in) {
        // Where char is signed, a direct conversion would spread the sign bit into the run length.
        const unsigned byte = static_cast<unsigned char>(c);
        out.insert(out.end(), (byte >> bits) + 1, static_cast<Value>(byte & valueMask));
    }
    return true;
}

} // namespace

bool runLengthEncode(unsigned bits, const std::vector<unsigned> &in, std::vector<char> &out)
{
    return encode(bits, in, out);
}

bool runLengthEncode(unsigned bits, const std::vector<unsigned char> &in, std::vector<char> &out)
{
    return encode(bits, in, out);
}

bool runLengthDecode(unsigned bits, std::vector<unsigned> &out, const std::vector<char> &in)
{
    return decode(bits, out, in);
}

bool runLengthDecode(unsigned bits, std::vector<unsigned char> &out, const std::vector<char> &in)
{
    return decode(bits, out, in);
}

} // namespace math
} // namespace zorvcommon
