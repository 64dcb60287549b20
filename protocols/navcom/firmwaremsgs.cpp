/*
 * Gathers the settings of one firmware-loading request in a builder and writes them out as a
 * frame. The setters that choose a request first return all fields to their defaults, so nothing
 * from the previous request reaches the next frame. Later, build_contents() writes the stored
 * fields between init() and fini(), in the order in which the views read them back. The 0x1D and
 * 0x1E builders share one fixed layout, while for 0x1F the sub-command byte decides which fields
 * follow.
 */
#include "protocols/navcom/firmwaremsgs.h"

namespace nct2000d
{

void msg_memory_program_builder_t::reset()
{
    m_function = msg_memory_program_t::FUNCTION_NONE;
    m_address = 0;
    m_data.clear();
    m_data.shrink_to_fit();
}

void msg_memory_program_builder_t::set_ping()
{
    reset();
    m_function = msg_memory_program_t::FUNCTION_PING;
}

void msg_memory_program_builder_t::set_erase(unsigned address, unsigned length)
{
    reset();
    m_function = msg_memory_program_t::FUNCTION_ERASE;
    m_address = address;
    // Shifting makes the byte order independent of the host: a length of 0x12000 is stored as 00
    // 20 01 00.
    m_data = {static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
              static_cast<unsigned char>(length >> 16), static_cast<unsigned char>(length >> 24)};
}

void msg_memory_program_builder_t::set_program(unsigned address, unsigned char n, const unsigned char *data)
{
    reset();
    m_function = msg_memory_program_t::FUNCTION_PROGRAM;
    m_address = address;
    set_data(data, n);
}

void msg_memory_program_builder_t::set_baud(unsigned baud)
{
    reset();
    m_function = msg_memory_program_t::FUNCTION_BAUD_RATE;
    m_address = baud;
}

void msg_memory_program_builder_t::set_reset()
{
    reset();
    m_function = msg_memory_program_t::FUNCTION_RESET;
}

void msg_memory_program_builder_t::set_data(const unsigned char *data, unsigned n)
{
    // A count of 300 keeps 44 bytes and 256 keeps none. A null pointer forces 0, so assign() gets
    // an empty range.
    const unsigned kept = data == nullptr ? 0 : n & 0xFFu;
    m_data.assign(data, data + kept);
}

void msg_memory_program_builder_t::build_contents()
{
    init(m_id);
    encode_u8(m_function);
    encode_u8(static_cast<unsigned>(m_data.size()));
    encode_u8(0);
    encode_u8(0);
    encode_u32(m_address);
    encode(m_data.data(), static_cast<unsigned>(m_data.size()));
    fini();
}

void msg_0x1F_builder_t::reset()
{
    start(0xFF);
}

void msg_0x1F_builder_t::start(unsigned char sub)
{
    m_sub = sub;
    m_byte = 0;
    m_word[0] = m_word[1] = m_word[2] = 0;
    m_checksum = 0;
    m_data.clear();
    m_data.shrink_to_fit();
}

void msg_0x1F_builder_t::set_baud(unsigned baud)
{
    start('B');
    // The division drops the remainder, so 115200 gives 96 and anything below 1200 gives 0. Only
    // the low 8 bits are stored, which is enough for rates up to 307199.
    m_byte = static_cast<unsigned char>(baud / msg_0x1F_t::BAUD_SCALE);
}

void msg_0x1F_builder_t::set_data_header(unsigned size)
{
    start('D');
    m_word[0] = size;
}

void msg_0x1F_builder_t::set_erase(unsigned flags)
{
    start('E');
    m_word[0] = flags;
}

void msg_0x1F_builder_t::set_prog_flash(unsigned dest, unsigned src_offset, unsigned src_len,
                                        unsigned short checksum)
{
    start('P');
    m_word[0] = dest;
    m_word[1] = src_offset;
    m_word[2] = src_len;
    m_checksum = checksum;
}

void msg_0x1F_builder_t::set_reset(unsigned char argument)
{
    start('R');
    m_byte = argument;
}

void msg_0x1F_builder_t::set_data_download(const unsigned char *data, unsigned n)
{
    start('d');
    if (data != nullptr)
        m_data.assign(data, data + n);
}

void msg_0x1F_builder_t::build_contents()
{
    init(0x1F);
    encode_u8(m_sub);
    switch (m_sub) {
    case 'D':
    case 'E':
        encode_u32(m_word[0]);
        break;
    case 'P':
        encode_u32(m_word[0]);
        encode_u32(m_word[1]);
        encode_u32(m_word[2]);
        encode_u16(m_checksum);
        break;
    case 'd':
        encode(m_data.data(), static_cast<unsigned>(m_data.size()));
        // The padding byte is not part of m_data, yet data_size() of the reading view counts it: 5
        // bytes read back as 6.
        if (m_data.size() % 2 != 0)
            encode_u8(0);
        break;
    default:
        // Ping, boot, check flash, type query, no request: one zero byte;
        // baud and reset: their argument byte.
        encode_u8(m_byte);
        break;
    }
    fini();
}

} // namespace nct2000d
