/*
 * Holds bytes between a producer and a consumer in one heap block. The producer writes at
 * freeArea() and calls markUsed(); the consumer reads at usedArea() and calls markFree(), which
 * leaves a gap at the front. requestFree() closes that gap when the room at the end is too small,
 * and only reserve() or an assignment changes the capacity. Area pointers must be fetched again
 * after any call that moves the bytes or replaces the block.
 */
#include "base/common/ioBuffer.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>

namespace zorvcommon
{

namespace
{
constexpr unsigned defaultCapacity = 1024;
}

// The free area starts where the used area ends. Used and free sizes together may be less than the
// capacity, the rest being the gap that coalesceFree() recovers.
struct ioBuffer_t::private_t {
    unsigned m_capacity = 0;
    unsigned char *m_base = nullptr;
    unsigned m_usedSize = 0;
    unsigned char *m_usedArea = nullptr;
    unsigned m_freeSize = 0;
    unsigned char *m_freeArea = nullptr;

    explicit private_t(unsigned capacity)
    {
        // At least one byte is requested because malloc(0) may return null, which here has to mean
        // failure.
        m_base = static_cast<unsigned char *>(std::malloc(capacity > 0 ? capacity : 1));
        m_capacity = m_base ? capacity : 0;
        reset();
    }
    ~private_t() { std::free(m_base); }
    private_t(const private_t &) = delete;
    private_t &operator=(const private_t &) = delete;

    void reset()
    {
        m_usedSize = 0;
        m_usedArea = m_base;
        m_freeArea = m_base;
        m_freeSize = m_capacity;
    }
};

ioBuffer_t::ioBuffer_t() : ioBuffer_t(defaultCapacity) {}

ioBuffer_t::ioBuffer_t(unsigned capacity) : m_d(std::make_unique<private_t>(capacity)) {}

ioBuffer_t::ioBuffer_t(const ioBuffer_t &other) : m_d(std::make_unique<private_t>(other.m_d->m_capacity))
{
    *this = other;
}

ioBuffer_t &ioBuffer_t::operator=(const ioBuffer_t &other)
{
    if (this == &other)
        return *this;
    if (m_d->m_capacity != other.m_d->m_capacity) {
        auto copy = std::make_unique<private_t>(other.m_d->m_capacity);
        // A failed allocation shows as capacity 0, and the old block is replaced only after this
        // check.
        if (copy->m_capacity != other.m_d->m_capacity)
            return *this; // out of memory: keep what we have
        m_d = std::move(copy);
    }
    const private_t &from = *other.m_d;
    if (from.m_usedSize > 0)
        std::memcpy(m_d->m_base, from.m_usedArea, from.m_usedSize);
    m_d->m_usedArea = m_d->m_base;
    m_d->m_usedSize = from.m_usedSize;
    m_d->m_freeArea = m_d->m_base + from.m_usedSize;
    // The source's gap is not counted as free yet: with capacity 10, 3 bytes used at offset 5 and
    // 2 free, the copy also reports 2 free until coalesceFree() makes it 7.
    m_d->m_freeSize = from.m_freeSize;
    return *this;
}

ioBuffer_t::~ioBuffer_t() = default;

const unsigned char *ioBuffer_t::usedArea() const
{
    return m_d->m_usedArea;
}

unsigned ioBuffer_t::usedSize() const
{
    return m_d->m_usedSize;
}

unsigned char *ioBuffer_t::freeArea()
{
    return m_d->m_freeArea;
}

unsigned ioBuffer_t::freeSize() const
{
    return m_d->m_freeSize;
}

unsigned ioBuffer_t::capacity() const
{
    return m_d->m_capacity;
}

void ioBuffer_t::markUsed(unsigned size_)
{
    assert(m_d->m_freeSize >= size_);
    // Where asserts are compiled out, an oversized count is cut to what is there, so the sizes
    // cannot wrap below zero.
    size_ = std::min(size_, m_d->m_freeSize);
    m_d->m_usedSize += size_;
    m_d->m_freeSize -= size_;
    m_d->m_freeArea += size_;
}

void ioBuffer_t::markFree(unsigned size_)
{
    assert(m_d->m_usedSize >= size_);
    size_ = std::min(size_, m_d->m_usedSize);
    m_d->m_usedSize -= size_;
    m_d->m_usedArea += size_;
    // Once all is consumed the whole capacity becomes free again without moving a byte.
    if (m_d->m_usedSize == 0)
        m_d->reset();
}

void ioBuffer_t::coalesceFree()
{
    // memmove, since the ranges can overlap: 6 bytes going from offset 2 to 0 do.
    if (m_d->m_usedSize > 0 && m_d->m_usedArea != m_d->m_base)
        std::memmove(m_d->m_base, m_d->m_usedArea, m_d->m_usedSize);
    m_d->m_usedArea = m_d->m_base;
    m_d->m_freeArea = m_d->m_base + m_d->m_usedSize;
    m_d->m_freeSize = m_d->m_capacity - m_d->m_usedSize;
}

// Never grows the block, and the held bytes may have moved even when it returns false.
bool ioBuffer_t::requestFree(unsigned n)
{
    if (m_d->m_freeSize >= n)
        return true;
    coalesceFree();
    return m_d->m_freeSize >= n;
}

void ioBuffer_t::reserve(unsigned size_)
{
    assert(m_d->m_usedSize <= size_);
    // Can also shrink the block, but not below the bytes held.
    size_ = std::max(size_, m_d->m_usedSize);
    // The bytes must be at the front before realloc, or shrinking could cut off their end.
    coalesceFree();
    auto *grown = static_cast<unsigned char *>(std::realloc(m_d->m_base, size_ > 0 ? size_ : 1));
    if (!grown)
        return; // realloc left the old buffer and its bytes in place
    // The held bytes already stand at the start of the (possibly moved) buffer.
    m_d->m_base = grown;
    m_d->m_capacity = size_;
    m_d->m_usedArea = grown;
    m_d->m_freeArea = grown + m_d->m_usedSize;
    m_d->m_freeSize = size_ - m_d->m_usedSize;
}

void ioBuffer_t::clear()
{
    m_d->reset();
}

} // namespace zorvcommon
