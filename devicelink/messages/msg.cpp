/*
 * Builds the CRC lookup table at compile time and runs frame checksums through it; the rest is the
 * common base of messages, whose contents hooks do nothing until a subclass overrides them.
 */
#include "devicelink/messages/msg.h"

#include <array>

namespace quelt_common_qt
{

namespace
{

constexpr std::array<unsigned short, 256> makeCrcTable()
{
    std::array<unsigned short, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i << 8;
        // Only bit 15 decides each step; bits shifted above it are dropped by the cast below.
        // Entry 1 starts at 0x0100, reaches 0x8000 after seven shifts, and the eighth leaves
        // 0x1021.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
        table[i] = static_cast<unsigned short>(crc);
    }
    return table;
}

constexpr std::array<unsigned short, 256> CrcTable = makeCrcTable();

} // namespace

msg_t::msg_t(unsigned int category, unsigned int type)
    : m_category(category), m_type(type), m_portId(ControllerPortId)
{
}

msg_t::~msg_t() = default;

void msg_t::encodeContents(msgEncoder_t &) const {}

void msg_t::decodeContents(msgDecoder_t &) {}

unsigned short msg_t::calcChecksum(const unsigned char *data, unsigned len)
{
    unsigned short crc = 0xFFFF;
    for (unsigned i = 0; i < len; ++i)
        crc = static_cast<unsigned short>((crc << 8) ^ CrcTable[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

} // namespace quelt_common_qt
