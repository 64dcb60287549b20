/*
 * Decodes and encodes command 0x7E frames. On the reply side, a view reads fields at fixed offsets
 * in the frame, and its iterator walks the variable-length directory entries, handing offsets back
 * to the view to read. On the request side, a setter stores the request type and its arguments,
 * and build_contents() later writes only those that the type uses. Both sides share one packed
 * form of date and time, converted as UTC by decode_time() and encode_time().
 */
#include "protocols/navcom/filesystemmsgs.h"

#include <ctime>

namespace nct2000d
{

long long msg_0x7E_t::decode_time(unsigned short date, unsigned short time)
{
    std::tm fields{};
    // tm counts years from 1900 and months from 0, hence the + 80 and - 1. Date 0x5821 gives 44 +
    // 80 = 124, month 0, day 1: 1 January 2024. Nothing is range-checked: timegm normalises odd
    // fields, so two zero words become 30 November 1979, not 0.
    fields.tm_year = (date >> 9) + 80;
    fields.tm_mon = ((date >> 5) & 0x0F) - 1;
    fields.tm_mday = date & 0x1F;
    fields.tm_hour = time >> 11;
    fields.tm_min = (time >> 5) & 0x3F;
    // The five bits count two-second steps: 0 to 59 s do not fit otherwise.
    fields.tm_sec = (time & 0x1F) * 2;
    // timegm: the words are UTC, whatever the process time zone.
    return static_cast<long long>(timegm(&fields));
}

bool msg_0x7E_t::encode_time(long long unixTime, std::uint16_t &date, std::uint16_t &time)
{
    // Cleared first, so that every failing return leaves both words 0.
    date = 0;
    time = 0;
    const std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm fields{};
    // The comparison catches a value that a narrower time_t would have cut.
    if (static_cast<long long>(t) != unixTime || gmtime_r(&t, &fields) == nullptr)
        return false;
    // Seven bits of years from 1980: 1980 to 2107. Any other year would come
    // back as a different one.
    if (fields.tm_year < 80 || fields.tm_year > 80 + 127)
        return false;
    date = static_cast<std::uint16_t>((fields.tm_mday & 0x1F) | (((fields.tm_mon + 1) & 0x0F) << 5) |
                                      (((fields.tm_year - 80) & 0x7F) << 9));
    // Halving drops an odd second: 59 is stored as 29 and decodes as 58.
    time = static_cast<std::uint16_t>(((fields.tm_sec / 2) & 0x1F) | ((fields.tm_min & 0x3F) << 5) |
                                      ((fields.tm_hour & 0x1F) << 11));
    return true;
}

const char *msg_0x7E_t::text_at(unsigned offset) const
{
    const unsigned length = length_from(offset);
    const unsigned char *text = block(offset, length);
    if (text == nullptr)
        return nullptr;
    // The search is bounded by the frame, so a caller can treat the result as a C string. The text
    // is not copied.
    for (unsigned i = 0; i < length; ++i)
        if (text[i] == 0)
            return reinterpret_cast<const char *>(text);
    return nullptr;
}

const unsigned char *msg_0x7E_t::read_data() const
{
    const std::uint32_t n = read_data_size();
    // The size comes from the frame itself, so it is compared with the bytes left after offset 20
    // before the block is requested.
    return n <= length_from(20) ? block(20, n) : nullptr;
}

msg_0x7E_t::iterator::iterator(const msg_0x7E_t &view, int offset)
    : m_view(&view), m_offset(offset), m_limit(static_cast<int>(view.size()) - 3)
{
    // An invalid view or one too short for an entry starts at END, so begin() equals end() and a
    // loop over it does not run.
    if (!view.valid() || m_offset < 0 || m_offset > m_limit)
        m_offset = END;
}

msg_0x7E_t::iterator msg_0x7E_t::begin() const
{
    return iterator(*this, 16);
}

msg_0x7E_t::iterator msg_0x7E_t::end() const
{
    return iterator(*this, iterator::END);
}

msg_0x7E_t::iterator &msg_0x7E_t::iterator::operator++()
{
    if (m_offset == END)
        return *this;
    const unsigned char *frame = m_view->msg_data();
    // Skips the fixed part to reach the name. For an entry at 16 named "LOG", the name starts at
    // 30, the zero is found at 33, and the next entry is at 34.
    m_offset += 14;
    bool terminated = false;
    for (;;) {
        // Tested before each read and again after the terminator's pair, so a cut-off name or the
        // end of the list both give END.
        if (m_offset > m_limit) {
            m_offset = END;
            break;
        }
        if (terminated)
            break;
        // offset + 1 <= limit + 1 = size - 2: still inside the frame.
        if (frame[m_offset + 1] == 0)
            terminated = true;
        m_offset += 2;
    }
    return *this;
}

long long msg_0x7E_t::iterator::ctime() const
{
    // The END test must come first: END is -1, which at() would turn into a huge offset, and a
    // default-constructed iterator has no view at all.
    return m_offset == END ? 0 : m_view->time_at(at(0), at(2));
}

long long msg_0x7E_t::iterator::mtime() const
{
    return m_offset == END ? 0 : m_view->time_at(at(4), at(6));
}

unsigned char msg_0x7E_t::iterator::attrs() const
{
    return m_offset == END ? 0 : m_view->u8(at(8));
}

unsigned char msg_0x7E_t::iterator::reserved() const
{
    return m_offset == END ? 0 : m_view->u8(at(9));
}

std::uint32_t msg_0x7E_t::iterator::size() const
{
    return m_offset == END ? 0 : m_view->u32(at(10));
}

const char *msg_0x7E_t::iterator::name() const
{
    return m_offset == END ? nullptr : m_view->text_at(at(14));
}

void msg_0x7E_builder_t::reset()
{
    // NO_REQUEST is above CLOSE, so is_valid() is false until a setter runs.
    start(msg_0x7E_t::NO_REQUEST);
}

void msg_0x7E_builder_t::start(msg_0x7E_t::request_t type)
{
    // Clears every argument, so nothing from an earlier request survives. Setters must therefore
    // call this before storing their own values.
    m_type = type;
    m_flag = 0;
    m_arg16 = 0;
    m_arg32 = 0;
    m_time = 0;
    m_text.clear();
}

void msg_0x7E_builder_t::set_status()
{
    start(msg_0x7E_t::STATUS);
}

void msg_0x7E_builder_t::set_dir_name(unsigned short page, const std::string &name)
{
    start(msg_0x7E_t::DIR_NAME);
    m_arg16 = page;
    m_text = name;
}

void msg_0x7E_builder_t::set_dir_time(unsigned short page, bool flag, long long time)
{
    start(msg_0x7E_t::DIR_TIME);
    m_arg16 = page;
    m_flag = flag ? 1 : 0;
    m_time = time;
}

void msg_0x7E_builder_t::set_delete_name(const std::string &name)
{
    start(msg_0x7E_t::DELETE_NAME);
    m_flag = 0xD0;
    m_text = name;
}

void msg_0x7E_builder_t::set_delete_time(bool flag, long long time)
{
    start(msg_0x7E_t::DELETE_TIME);
    m_flag = flag ? 0xD1 : 0xD0;
    m_time = time;
}

void msg_0x7E_builder_t::set_format(const std::string &label)
{
    start(msg_0x7E_t::FORMAT);
    // The receiver wants these two values as a confirmation.
    m_flag = 0xAA;
    m_arg16 = 0xABCD;
    m_text = label;
}

void msg_0x7E_builder_t::set_open_log(const std::string &name, bool flag)
{
    start(msg_0x7E_t::OPEN_LOG);
    m_flag = flag ? 1 : 0;
    m_text = name;
}

void msg_0x7E_builder_t::set_open_read(const std::string &name)
{
    start(msg_0x7E_t::OPEN_READ);
    m_text = name;
}

void msg_0x7E_builder_t::set_read(unsigned short handle, unsigned sector)
{
    start(msg_0x7E_t::READ);
    m_arg16 = handle;
    m_arg32 = sector;
}

void msg_0x7E_builder_t::set_close(bool read, bool log)
{
    start(msg_0x7E_t::CLOSE);
    // Both flags may be set together, giving 0x06.
    m_flag = static_cast<unsigned char>((read ? 0x02 : 0) | (log ? 0x04 : 0));
}

void msg_0x7E_builder_t::encode_time_words()
{
    std::uint16_t date = 0;
    std::uint16_t time = 0;
    // The result is not needed for the layout: on failure the words are 0 and still take their
    // four bytes.
    msg_0x7E_t::encode_time(m_time, date, time);
    encode_u16(date);
    encode_u16(time);
}

void msg_0x7E_builder_t::build_contents()
{
    init(0x7E);
    encode_u8(m_type);
    encode_u8(0);
    // The order of the calls in each case is the byte order of the request, so they cannot be
    // rearranged.
    switch (m_type) {
    case msg_0x7E_t::DIR_NAME:
        encode_u16(m_arg16);
        encode_even_text(m_text);
        break;
    case msg_0x7E_t::DIR_TIME:
        encode_u16(m_arg16);
        encode_u8(m_flag);
        encode_u8(0);
        encode_time_words();
        break;
    case msg_0x7E_t::DELETE_NAME:
        encode_u8(m_flag);
        encode_even_text(m_text);
        break;
    case msg_0x7E_t::DELETE_TIME:
        encode_u8(m_flag);
        encode_u8(0);
        encode_time_words();
        break;
    case msg_0x7E_t::FORMAT:
        encode_u8(m_flag);
        encode_u8(0);
        encode_u16(m_arg16);
        encode_even_text(m_text);
        break;
    case msg_0x7E_t::OPEN_LOG:
        encode_u8(m_flag);
        encode_u8(0);
        encode_even_text(m_text);
        break;
    case msg_0x7E_t::OPEN_READ:
        encode_u16(0);
        encode_even_text(m_text);
        break;
    case msg_0x7E_t::READ:
        encode_u16(m_arg16);
        encode_u32(m_arg32);
        encode_u8(0);
        break;
    case msg_0x7E_t::CLOSE:
        encode_u16(0);
        encode_u8(m_flag);
        break;
    default:
        // Status, no request: nothing more.
        break;
    }
    fini();
}

} // namespace nct2000d
