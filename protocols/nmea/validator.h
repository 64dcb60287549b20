#pragma once

namespace zorvnmea
{

// Checks the framing of one sentence: start character, printable characters,
// optional checksum and line end. The decoder checks none of these.
class validator_t
{
public:
    // Texts of the status codes: 0 nothing validated yet, 1 valid, 2 empty,
    // 3 bad start, 4 bad character, 5 bad checksum, 6 extra characters at
    // the end, 7 bad line end.
    static const char *const *const VALID_STR;

    validator_t() = default;

    // Checks one sentence and sets the status that valid_str() describes.
    bool validate(const char *text, unsigned length);
    const char *valid_str() const;
    int status() const { return m_status; }

private:
    int m_status = 0;
};

} // namespace zorvnmea
