#pragma once

#include "decoding/framework/nmeafield.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace quelt
{

// The sentence types the framework knows, from the sentence's address field.
enum nmeaMsgType_t : uint32_t {
    unknown = 0,
    ALM = 1,
    DBT = 2,
    DPT = 3,
    DTM = 4,
    GBS = 5,
    GGA = 6,
    GLL = 7,
    GSA = 8,
    GST = 9,
    GSV = 10,
    HDT = 11,
    MWD = 12,
    MWV = 13,
    RMC = 14,
    ROT = 15,
    THS = 16,
    VDM = 17,
    VTG = 18,
    ZDA = 19,
    PNCTGGA = 20,
    PNCTGST = 21,
    PNCTMDE = 22,
    PSIMLBP = 23,
    PSIMSSB = 24,
    PTPSR = 25,
};

// One NMEA 0183 sentence that a caller has cut out of a stream, checked and
// split into its fields. The text is copied; the caller's buffer is not kept.
class nmeaFormat_t
{
public:
    enum formatError_t : uint32_t {
        noStartCharacter = 0, // empty, or not beginning with "$" or "!"
        framingError = 1,     // no CR LF at the end, or checksum digits that are not hexadecimal
        checksumMismatch = 2, // checksum differs from the XOR of the sentence
    };

    nmeaFormat_t();
    nmeaFormat_t(const char *data, unsigned length);
    nmeaFormat_t(const nmeaFormat_t &other);
    nmeaFormat_t &operator=(const nmeaFormat_t &other);
    ~nmeaFormat_t();

    // Checks and splits the `length` bytes at `data`, CR LF included.
    bool init(const char *data, unsigned length);

    bool isValid() const;
    // Why the last refused init refused; not cleared by a successful one.
    formatError_t formatError() const;
    nmeaMsgType_t type() const;

    // Field 0 is the address field with its start character ("$GPGGA").
    unsigned fieldCount() const;
    // Null when `index` is not below fieldCount().
    const nmeaField_t *field(unsigned index) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

// Whether the text holds NMEA sentences that end in LF without CR and that
// init() would take with CR LF, and no sentence that init() takes as it
// stands: a log written with Unix line ends, which the check refuses whole.
// Only lines that end within the text and read as sentences count: printable
// ASCII, and for those ending in LF the shape of a sentence ("$" or "!", an
// address of five capitals and digits, a comma) and a checksum that matches
// where there is one; at least three of them, so that random bytes are never
// taken for such a log.
bool hasOnlyBareLfSentences(const char *data, std::size_t size);

} // namespace quelt
