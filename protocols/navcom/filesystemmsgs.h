#pragma once

// The receiver's data-logging file system (command 0x7E): one builder for
// every request and one view, with a directory iterator, for every reply.
#include "protocols/navcom/msg.h"
#include "protocols/navcom/msgbuilder.h"

#include <cstdint>
#include <string>

namespace nct2000d
{

class msg_0x7E_t : public msg_t
{
public:
    // Request types, echoed by the reply in sub_id().
    enum request_t : unsigned char {
        STATUS = 0,
        DIR_NAME = 1,
        DIR_TIME = 2,
        DELETE_NAME = 3,
        DELETE_TIME = 4,
        FORMAT = 5,
        OPEN_LOG = 7,
        OPEN_READ = 8,
        READ = 9,
        CLOSE = 10,
        NO_REQUEST = 0xFF
    };
    // 1 January 1980 00:00 UTC, the origin of the date words.
    static constexpr long long base_time = 315532800;

    // Walks the entries of a directory reply. An entry is 14 bytes followed
    // by its name, padded to an even length, so the walk steps two bytes at
    // a time until the second byte of a pair is the terminator.
    class iterator
    {
    public:
        iterator() = default;
        iterator(const msg_0x7E_t &view, int offset);
        iterator &operator++();
        bool operator==(const iterator &other) const
        {
            return m_view == other.m_view && m_offset == other.m_offset;
        }
        bool operator!=(const iterator &other) const { return !(*this == other); }
        int offset() const { return m_offset; }

        long long ctime() const;
        long long mtime() const;
        unsigned char attrs() const;
        unsigned char reserved() const;
        std::uint32_t size() const;
        // Null when the name has no terminator inside the frame.
        const char *name() const;

    private:
        friend class msg_0x7E_t;
        static constexpr int END = -1;
        unsigned at(int delta) const { return static_cast<unsigned>(m_offset + delta); }

        const msg_0x7E_t *m_view = nullptr;
        int m_offset = END;
        int m_limit = END;
    };

    msg_0x7E_t() = default;
    explicit msg_0x7E_t(const msg_t *m) : msg_t(m) {}

    // Unix time of a date word (day, month, years since 1980) and a time word
    // (hours, minutes, seconds / 2), always as UTC.
    static long long decode_time(unsigned short date, unsigned short time);
    // The words of a Unix time broken down as UTC; false (words 0) when the
    // time is outside the years 1980 to 2107 that the date word holds.
    static bool encode_time(long long unixTime, std::uint16_t &date, std::uint16_t &time);

    unsigned char sub_id() const { return u8(6); }
    unsigned char response() const { return u8(7); }

    long long status_time() const { return generic_time(); }
    unsigned char status_result() const { return u8(12); }
    bool status_ok() const { return inside(12, 1) && (status_result() & 0xC1) == 0x41; }
    bool status_open_read() const { return bit(12, 4); }
    bool status_open_log() const { return bit(12, 5); }
    unsigned char status_reserved() const { return u8(13); }
    std::uint32_t status_total_mem() const { return u32(14); }
    std::uint32_t status_free_mem() const { return u32(18); }

    long long dir_time() const { return generic_time(); }
    unsigned char dir_result() const { return u8(12); }
    bool dir_ok() const { return inside(12, 1) && (dir_result() & 0x82) == 0; }
    bool dir_is_last_page() const { return bit(12, 2); }
    unsigned char dir_num_entries() const { return u8(13); }
    std::uint16_t dir_page() const { return u16(14); }
    iterator begin() const;
    iterator end() const;

    long long del_current_time() const { return generic_time(); }
    std::uint16_t del_num_files() const { return u16(12); }
    unsigned char del_result() const { return u8(14); }
    bool del_ok() const { return inside(14, 1) && (del_result() & 0x92) == 0; }
    unsigned char del_reserved() const { return u8(15); }
    long long del_arg_time() const { return time_at(16, 18); }
    const char *del_name_filename() const { return text_at(16); }

    std::uint16_t format_reserved() const { return u16(8); }
    unsigned char format_result() const { return u8(10); }
    bool format_ok() const { return zero_at(10); }
    unsigned char format_spare() const { return u8(11); }
    const char *format_label() const { return text_at(12); }

    unsigned char open_log_result() const { return u8(8); }
    bool open_log_ok() const { return zero_at(8); }
    unsigned char open_log_reserved1() const { return u8(9); }
    std::uint16_t open_log_reserved2() const { return u16(10); }
    const char *open_log_filename() const { return text_at(12); }

    unsigned char open_read_result() const { return u8(8); }
    bool open_read_ok() const { return zero_at(8); }
    unsigned char open_read_spare() const { return u8(9); }
    std::uint16_t open_read_reserved() const { return u16(10); }
    std::uint16_t open_read_file_handle() const { return u16(12); }
    std::uint32_t open_read_num_sectors() const { return u32(14); }
    std::uint32_t open_read_num_bytes() const { return u32(18); }
    long long open_read_ctime() const { return time_at(22, 24); }
    long long open_read_mtime() const { return time_at(26, 28); }
    std::uint16_t open_read_attrs() const { return u16(30); }
    long long open_read_atime() const { return decode_time(u16(32), 0); }
    const char *open_read_name() const { return text_at(34); }

    unsigned char read_result() const { return u8(8); }
    bool read_ok() const { return zero_at(8); }
    unsigned char read_spare() const { return u8(9); }
    std::uint16_t read_file_handle() const { return u16(10); }
    std::uint32_t read_sector() const { return u32(12); }
    std::uint32_t read_data_size() const { return u32(16); }
    // Null when the frame does not hold read_data_size() bytes.
    const unsigned char *read_data() const;

    std::uint16_t close_reserved() const { return u16(8); }
    unsigned char close_control() const { return u8(10); }
    bool close_read() const { return bit(10, 1); }
    bool close_log() const { return bit(10, 2); }
    unsigned char close_result() const { return u8(11); }
    bool close_ok() const { return zero_at(11); }

protected:
    long long generic_time() const { return time_at(8, 10); }

private:
    long long time_at(unsigned dateOffset, unsigned timeOffset) const
    {
        return decode_time(u16(dateOffset), u16(timeOffset));
    }
    // A result byte of 0 is success; a frame without the byte is no success.
    bool zero_at(unsigned offset) const { return inside(offset, 1) && u8(offset) == 0; }
    // A terminated text at offset; null when no terminator is inside the frame.
    const char *text_at(unsigned offset) const;
};

class msg_0x7E_builder_t : public msg_builder_t
{
public:
    msg_0x7E_builder_t() { reset(); }
    void reset() override;
    bool is_valid() const { return m_type <= msg_0x7E_t::CLOSE; }

    void set_status();
    void set_dir_name(unsigned short page, const std::string &name);
    void set_dir_time(unsigned short page, bool flag, long long time);
    void set_delete_name(const std::string &name);
    void set_delete_time(bool flag, long long time);
    void set_format(const std::string &label);
    void set_open_log(const std::string &name, bool flag);
    void set_open_read(const std::string &name);
    void set_read(unsigned short handle, unsigned sector);
    void set_close(bool read, bool log);

protected:
    void build_contents() override;

private:
    void start(msg_0x7E_t::request_t type);
    void encode_time_words();

    unsigned char m_type = msg_0x7E_t::NO_REQUEST;
    unsigned char m_flag = 0;
    std::uint16_t m_arg16 = 0;
    std::uint32_t m_arg32 = 0;
    long long m_time = 0;
    std::string m_text;
};

} // namespace nct2000d
