#pragma once

#include <vector>

namespace zorvcommon
{
namespace math
{

// Run-length code packing a value and its repeat count into one byte: the
// value sits in the low `bits` bits (0 to 6), the run length minus 1 in the
// high 8 - bits bits. So values must be below 2^bits and one byte covers a run
// of at most 2^(8 - bits) elements; longer runs take several bytes.

// Both refuse bits above 6 at once, leaving `out` untouched.

// Empties `out`, then encodes `in`. False at the first value that does not
// fit; the bytes written up to there stay in `out`.
bool runLengthEncode(unsigned bits, const std::vector<unsigned> &in, std::vector<char> &out);
bool runLengthEncode(unsigned bits, const std::vector<unsigned char> &in, std::vector<char> &out);

// Empties `out`, then expands every byte of `in`.
bool runLengthDecode(unsigned bits, std::vector<unsigned> &out, const std::vector<char> &in);
bool runLengthDecode(unsigned bits, std::vector<unsigned char> &out, const std::vector<char> &in);

} // namespace math
} // namespace zorvcommon
