#pragma once

#include <cstdint>
#include <ostream>
#include <streambuf>

namespace quelt
{

// A stream buffer whose put area is a caller's fixed byte array. What does not
// fit is counted instead of stored, so a writer can format freely and check
// afterwards whether its text was cut. No terminating zero is written.
class bufferStreambuf_t : public std::streambuf
{
public:
    bufferStreambuf_t(void *buffer, unsigned length);

    // Bytes stored in the buffer so far.
    unsigned validLength() const;
    // Characters that did not fit; non-zero means the text was cut.
    unsigned overflowLength() const { return overflow_; }

protected:
    // Called for each character once the buffer is full: the character is
    // counted and the stream stays good.
    int overflow(int c) override;
    std::streamsize xsputn(const char *s, std::streamsize n) override;

private:
    uint32_t overflow_ = 0;
};

// An output stream over a caller's fixed buffer (see bufferStreambuf_t).
class bufferStream_t : public std::ostream
{
public:
    bufferStream_t(void *buffer, unsigned length);
    ~bufferStream_t() override;

    const bufferStreambuf_t &bufferStreambuf() const { return buf_; }

private:
    bufferStreambuf_t buf_;
};

} // namespace quelt
