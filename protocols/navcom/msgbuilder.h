#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nct2000d
{

// Base of every command builder: build() frames what build_contents() writes
// through init(), encode() and fini().
class msg_builder_t
{
public:
    // L is 16 bits, so no frame is longer than this.
    static constexpr unsigned MAX_FRAME_SIZE = 0xFFFFu + 4u;

    msg_builder_t() = default;
    msg_builder_t(const msg_builder_t &) = default;
    msg_builder_t &operator=(const msg_builder_t &) = default;
    virtual ~msg_builder_t();

    virtual void reset() = 0;

    // Writes the whole frame to buffer and returns its size. A buffer smaller
    // than the frame gets nothing and the result is 0; so does a frame whose
    // length does not fit L.
    unsigned build(void *buffer, unsigned capacity);

protected:
    // The flags of the control byte at offset 6 that most commands share.
    struct control_t {
        bool store_nvram = false;
        bool use_acknak = false;
        bool use_defaults = false;
        bool clear_output = false;
        bool use_factory_nvram = false;
        unsigned char byte() const;
    };

    virtual void build_contents() = 0;

    void init(unsigned char id);
    void encode(const void *src, unsigned n);
    void fini();

    // Little-endian fields appended at the current length.
    void encode_u8(unsigned value);
    void encode_u16(unsigned value);
    void encode_u32(std::uint32_t value);
    void encode_f32(double value);
    void encode_f64(double value);
    void encode_zeros(unsigned n);
    // The first n bytes of src, zero-filled up to width (a null src is all zeros).
    void encode_fixed(const void *src, unsigned n, unsigned width);
    // The characters, a terminating 0 and one more 0 when their count is even,
    // so that the field always takes an even number of bytes.
    void encode_even_text(const std::string &text);

    // value / scale as an integer: rounded adds 0.5 before truncating toward
    // zero, truncated only truncates. Both go through a clamped 64-bit value
    // (NaN gives 0) because converting an out-of-range double is undefined;
    // the caller keeps the low bits its field holds.
    static std::int64_t rounded(double value, double scale);
    static std::int64_t truncated(double value, double scale);

private:
    std::uint16_t m_length = 0;
    std::uint32_t m_capacity = 0;
    unsigned char *m_out = nullptr;
    // The frame is assembled here first so that a buffer too small for it
    // receives nothing at all.
    std::vector<unsigned char> m_frame;
    bool m_overflow = false;
};

} // namespace nct2000d
