#pragma once

#include <cstdint>
#include <vector>

namespace nct2000d
{

// Base of every command builder: build() frames what build_contents() writes
// through init(), encode() and fini().
class msg_builder_t
{
public:
    msg_builder_t() = default;
    msg_builder_t(const msg_builder_t&) = default;
    msg_builder_t& operator=(const msg_builder_t&) = default;
    virtual ~msg_builder_t();

    virtual void reset() = 0;

    // Writes the whole frame to buffer and returns its size. A buffer smaller
    // than the frame gets nothing and the result is 0.
    unsigned build(void* buffer, unsigned capacity);

protected:
    virtual void build_contents() = 0;

    void init(unsigned char id);
    void encode(const void* src, unsigned n);
    void fini();

private:
    std::uint16_t m_length = 0;
    std::uint32_t m_capacity = 0;
    unsigned char* m_out = nullptr;
    // The frame is assembled here first so that a buffer too small for it
    // receives nothing at all.
    std::vector<unsigned char> m_frame;
};

} // namespace nct2000d
