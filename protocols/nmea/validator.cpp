/*
 * Judges the framing of one sentence and keeps the verdict. validate() hands the text to check(),
 * which scans from the start character to the first '*', CR or LF while XORing the characters,
 * then judges the checksum and line end from that position. The code lands in m_status, which
 * valid_str() uses as an index into the text table.
 */
#include "protocols/nmea/validator.h"

#include "base/common/hexdigit.h"

namespace zorvnmea
{

namespace
{

// Indexed by the status_t values, so both lists must keep the same order.
const char *const statusTexts[] = {
    "NMEA validity unknown",
    "NMEA valid",
    "NMEA sentence empty",
    "NMEA sentence start invalid",
    "NMEA sentence contains invalid character",
    "NMEA sentence checksum invalid",
    "NMEA sentence ends with extra characters",
    "NMEA sentence end invalid",
};

enum status_t {
    UNKNOWN = 0,
    VALID,
    EMPTY,
    BAD_START,
    BAD_CHARACTER,
    BAD_CHECKSUM,
    EXTRA_CHARACTERS,
    BAD_END
};

int check(const char *text, unsigned length)
{
    if (!text || length == 0)
        return EMPTY;
    if (text[0] != '$' && text[0] != '!')
        return BAD_START;

    // The XOR leaves out the start character and the '*': "$A*41" gives 0x41 and passes.
    unsigned char checksum = 0;
    unsigned pos = 1;
    for (; pos < length; ++pos) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c == '*' || c == '\r' || c == '\n')
            break;
        if (c < 0x20 || c > 0x7E)
            return BAD_CHARACTER;
        checksum ^= c;
    }
    if (pos == length)
        return VALID;

    if (text[pos] == '*') {
        // The '*' and its two digits take three characters; with fewer left, the reads below would
        // pass the end.
        if (length - pos < 3)
            return BAD_CHECKSUM;
        const int high = zorvcommon::hexDigitValue(text[pos + 1]);
        const int low = zorvcommon::hexDigitValue(text[pos + 2]);
        if (high < 0 || low < 0 || ((high << 4) | low) != checksum)
            return BAD_CHECKSUM;
        pos += 3;
        if (pos == length)
            return VALID;
    }

    // Only a line end may follow: CR LF, or a lone CR or LF.
    const unsigned left = length - pos;
    if (left > 2)
        return EXTRA_CHARACTERS;
    if (left == 2)
        return text[pos] == '\r' && text[pos + 1] == '\n' ? VALID : BAD_END;
    return text[pos] == '\r' || text[pos] == '\n' ? VALID : BAD_END;
}

} // namespace

const char *const *const validator_t::VALID_STR = statusTexts;

bool validator_t::validate(const char *text, unsigned length)
{
    m_status = check(text, length);
    return m_status == VALID;
}

const char *validator_t::valid_str() const
{
    return VALID_STR[m_status];
}

} // namespace zorvnmea
