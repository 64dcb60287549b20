/*
 * Formats text straight into a caller's fixed memory. Insertions on the stream reach xsputn or
 * overflow, which store what fits, count the rest and still report success, so the stored length
 * is the put pointer's advance and the lost length is overflow_.
 */
#include "decoding/framework/bufferstream.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace quelt
{

bufferStreambuf_t::bufferStreambuf_t(void *buffer, unsigned length)
{
    char *begin = static_cast<char *>(buffer);
    // A null buffer gets an empty put area whatever length says, so all output is counted as
    // overflow.
    setp(begin, begin + (begin ? length : 0));
}

unsigned bufferStreambuf_t::validLength() const
{
    return static_cast<unsigned>(pptr() - pbase());
}

int bufferStreambuf_t::overflow(int c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        ++overflow_;
    // Zero differs from eof, so the stream does not go bad.
    return 0;
}

std::streamsize bufferStreambuf_t::xsputn(const char *s, std::streamsize n)
{
    if (n <= 0)
        return 0;
    const std::streamsize room = epptr() - pptr();
    const std::streamsize stored = std::min(room, n);
    if (stored > 0) {
        std::memcpy(pptr(), s, static_cast<size_t>(stored));
        // pbump takes an int; a buffer may be larger than that.
        for (std::streamsize left = stored; left > 0;) {
            const int step = static_cast<int>(std::min<std::streamsize>(left, INT_MAX));
            pbump(step);
            left -= step;
        }
    }
    overflow_ += static_cast<uint32_t>(n - stored);
    // Reporting n, not stored, keeps ostream from setting badbit on cut text.
    return n;
}

bufferStream_t::bufferStream_t(void *buffer, unsigned length) : std::ostream(nullptr), buf_(buffer, length)
{
    // The base is constructed before buf_, so it starts with no buffer; rdbuf() attaches it and
    // clears the badbit that the null buffer set.
    rdbuf(&buf_);
}

bufferStream_t::~bufferStream_t() = default;

} // namespace quelt
