#pragma once

// Firmware loading: the two memory-programming commands (0x1D and 0x1E, one
// layout) and the boot loader's command-and-reply message (0x1F). Builders
// own their data copies; views read within the frame.
#include "protocols/navcom/msg.h"
#include "protocols/navcom/msgbuilder.h"

#include <cstdint>
#include <vector>

namespace nct2000d
{

// Layout shared by 0x1D and 0x1E.
class msg_memory_program_t : public msg_t
{
public:
    enum function_id_t : unsigned char {
        FUNCTION_PING = 0,
        FUNCTION_ERASE = 1,
        FUNCTION_PROGRAM = 2,
        FUNCTION_BAUD_RATE = 3,
        FUNCTION_RESET = 4,
        FUNCTION_NONE = 9
    };

    msg_memory_program_t() = default;
    explicit msg_memory_program_t(const msg_t *m) : msg_t(m) {}
    function_id_t function_id() const { return static_cast<function_id_t>(u8(6)); }
    unsigned char data_len() const { return u8(7); }
    unsigned char reserved1() const { return u8(8); }
    unsigned char reserved2() const { return u8(9); }
    // For the baud-rate function: the baud rate.
    std::uint32_t address() const { return u32(10); }
    // Null when the frame does not hold data_len() bytes.
    const unsigned char *data() const { return block(14, data_len()); }
};

class msg_0x1D_t : public msg_memory_program_t
{
public:
    msg_0x1D_t() = default;
    explicit msg_0x1D_t(const msg_t *m) : msg_memory_program_t(m) {}
};

class msg_0x1E_t : public msg_memory_program_t
{
public:
    msg_0x1E_t() = default;
    explicit msg_0x1E_t(const msg_t *m) : msg_memory_program_t(m) {}
};

// Builder of both memory-programming commands; they differ only in the id
// and in set_function.
class msg_memory_program_builder_t : public msg_builder_t
{
public:
    using function_id_t = msg_memory_program_t::function_id_t;

    void reset() override;
    void set_ping();
    // The data are the four bytes of the length, little-endian.
    void set_erase(unsigned address, unsigned length);
    void set_program(unsigned address, unsigned char n, const unsigned char *data);
    void set_baud(unsigned baud);
    void set_reset();
    void set_address(unsigned address) { m_address = address; }
    // The length byte holds the low 8 bits of n, and so many bytes are kept:
    // the frame never announces another length than it carries.
    void set_data(const unsigned char *data, unsigned n);

protected:
    explicit msg_memory_program_builder_t(unsigned char id) : m_id(id) { reset(); }
    void build_contents() override;
    void store_function(function_id_t function) { m_function = function; }

private:
    unsigned char m_id;
    function_id_t m_function = msg_memory_program_t::FUNCTION_NONE;
    std::uint32_t m_address = 0;
    std::vector<unsigned char> m_data;
};

class msg_0x1D_builder_t : public msg_memory_program_builder_t
{
public:
    msg_0x1D_builder_t() : msg_memory_program_builder_t(0x1D) {}
    // Keeps the other settings.
    void set_function(function_id_t function) { store_function(function); }
};

class msg_0x1E_builder_t : public msg_memory_program_builder_t
{
public:
    msg_0x1E_builder_t() : msg_memory_program_builder_t(0x1E) {}
    // Starts from the defaults.
    void set_function(function_id_t function)
    {
        reset();
        store_function(function);
    }
};

// Boot loader replies: each accessor answers only for its sub-command and
// otherwise returns all ones of its width (or null).
class msg_0x1F_t : public msg_t
{
public:
    static constexpr unsigned BAUD_SCALE = 1200;

    msg_0x1F_t() = default;
    explicit msg_0x1F_t(const msg_t *m) : msg_t(m) {}
    unsigned char sub_id() const { return u8(6); }
    int ack_cmd() const { return byte_for('A', 7); }
    int nak_cmd() const { return byte_for('N', 7); }
    int nak_type() const { return byte_for('N', 9); }
    int baud() const { return is('B') ? u8(7) * static_cast<int>(BAUD_SCALE) : -1; }
    int cmd_rcvd() const { return byte_for('a', 7); }
    const unsigned char *data() const
    {
        return is('d') ? block(7, static_cast<unsigned>(data_size())) : nullptr;
    }
    int data_size() const { return is('d') && msg_len() >= 5 ? msg_len() - 5 : -1; }
    std::uint32_t data_hdr_size() const { return word_for('D', 7); }
    std::uint32_t erase_flags() const { return word_for('E', 7); }
    int frame_error_code() const { return byte_for('f', 7); }
    std::uint32_t prog_dest_addr() const { return word_for('P', 7); }
    std::uint32_t prog_src_offset() const { return word_for('P', 11); }
    std::uint32_t prog_src_len() const { return word_for('P', 15); }
    std::uint16_t prog_data_chk() const { return is('P') ? u16(19) : 0xFFFF; }

private:
    bool is(unsigned char sub) const { return valid() && inside(6, 1) && sub_id() == sub; }
    int byte_for(unsigned char sub, unsigned offset) const { return is(sub) ? u8(offset) : -1; }
    std::uint32_t word_for(unsigned char sub, unsigned offset) const
    {
        return is(sub) ? u32(offset) : 0xFFFFFFFFu;
    }
};

class msg_0x1F_builder_t : public msg_builder_t
{
public:
    msg_0x1F_builder_t() { reset(); }
    void reset() override;
    void set_boot() { start(0); }
    void set_ping() { start('?'); }
    // Sent as baud / 1200.
    void set_baud(unsigned baud);
    void set_data_header(unsigned size);
    void set_erase(unsigned flags);
    void set_check_flash() { start('F'); }
    void set_prog_flash(unsigned dest, unsigned src_offset, unsigned src_len, unsigned short checksum);
    void set_reset(unsigned char argument);
    void set_type_query() { start('T'); }
    // Keeps a copy; an odd count is followed by one 0 byte in the frame.
    void set_data_download(const unsigned char *data, unsigned n);

protected:
    void build_contents() override;

private:
    void start(unsigned char sub);

    unsigned char m_sub = 0xFF;
    unsigned char m_byte = 0;
    std::uint32_t m_word[3] = {0, 0, 0};
    std::uint16_t m_checksum = 0;
    std::vector<unsigned char> m_data;
};

} // namespace nct2000d
