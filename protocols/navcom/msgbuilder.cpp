#include "protocols/navcom/msgbuilder.h"

#include <cstring>

namespace nct2000d
{

msg_builder_t::~msg_builder_t() = default;

unsigned msg_builder_t::build(void* buffer, unsigned capacity)
{
    m_length = 0;
    m_capacity = capacity;
    m_out = static_cast<unsigned char*>(buffer);
    m_frame.clear();
    build_contents();
    const unsigned frameSize = static_cast<unsigned>(m_frame.size());
    if (m_out == nullptr || frameSize > capacity || frameSize > 0xFFFFu + 4u) {
        m_length = 0;
        return 0;
    }
    if (frameSize > 0)
        std::memcpy(m_out, m_frame.data(), frameSize);
    m_length = static_cast<std::uint16_t>(frameSize);
    return frameSize;
}

void msg_builder_t::init(unsigned char id)
{
    m_frame.assign({0x02, 0x99, 0x66, id, 0x00, 0x00});
    m_length = 6;
}

void msg_builder_t::encode(const void* src, unsigned n)
{
    const auto* bytes = static_cast<const unsigned char*>(src);
    m_frame.insert(m_frame.end(), bytes, bytes + n);
    m_length = static_cast<std::uint16_t>(m_frame.size());
}

void msg_builder_t::fini()
{
    m_frame.push_back(0x00);
    m_frame.push_back(0x03);
    const std::size_t frameSize = m_frame.size();
    if (frameSize < 6) {
        m_length = static_cast<std::uint16_t>(frameSize);
        return;
    }
    const std::size_t lengthField = frameSize - 4;
    m_frame[4] = static_cast<unsigned char>(lengthField & 0xFFu);
    m_frame[5] = static_cast<unsigned char>((lengthField >> 8) & 0xFFu);
    unsigned char sum = 0;
    for (std::size_t i = 3; i + 2 < frameSize; ++i)
        sum ^= m_frame[i];
    m_frame[frameSize - 2] = sum;
    m_length = static_cast<std::uint16_t>(frameSize);
}

} // namespace nct2000d
