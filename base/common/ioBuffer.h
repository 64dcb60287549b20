#pragma once

#include <memory>

namespace zorvcommon
{

// A receive/transmit buffer: the bytes held (the used area) followed by the
// room to fill (the free area). A reader fills the free area and reports it
// with markUsed(); a consumer parses the used area and reports what it took
// with markFree(). Space consumed at the front comes back only through
// coalesceFree(), requestFree(), reserve() or when everything held has been
// consumed.
class ioBuffer_t
{
public:
    ioBuffer_t();
    explicit ioBuffer_t(unsigned capacity);
    // The copy holds the same bytes at its start, with the same capacity,
    // used size and free size.
    ioBuffer_t(const ioBuffer_t &other);
    ioBuffer_t &operator=(const ioBuffer_t &other);
    virtual ~ioBuffer_t();

    const unsigned char *usedArea() const;
    unsigned usedSize() const;
    unsigned char *freeArea();
    unsigned freeSize() const;
    unsigned capacity() const;

    // Asking for more than there is stops the program; where assertions are
    // not compiled in, the amount is limited to what there is.
    void markUsed(unsigned size_);
    void markFree(unsigned size_);

    // Moves the held bytes to the start, so all free space lies behind them.
    void coalesceFree();
    // True when `n` bytes are free, after coalescing if need be; never grows.
    bool requestFree(unsigned n);
    // Coalesces, then reallocates to `size_` bytes, which must hold the used
    // bytes. When the allocation fails the old buffer stays as it was.
    void reserve(unsigned size_);
    void clear();

private:
    struct private_t;
    std::unique_ptr<private_t> m_d;
};

} // namespace zorvcommon
