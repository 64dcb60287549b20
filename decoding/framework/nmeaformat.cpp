#include "decoding/framework/nmeaformat.h"

#include "decoding/framework/numberdecode.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace quelt
{

namespace
{

struct address_t {
    std::string_view text;
    nmeaMsgType_t type;
};

// Whole address fields of proprietary sentences; searched first.
const address_t exactAddresses[] = {
    {"$PNCTGST", PNCTGST}, {"$PNCTMDE", PNCTMDE}, {"$PNCTGGA", PNCTGGA},
    {"$PSIMLBP", PSIMLBP}, {"$PSIMSSB", PSIMSSB}, {"$PTPSR", PTPSR},
};

// Sentence formatters after any talker identifier of "$" sentences.
const address_t dollarSuffixes[] = {
    {"ALM", ALM}, {"DBT", DBT}, {"DPT", DPT}, {"DTM", DTM}, {"GGA", GGA}, {"GLL", GLL},
    {"GSA", GSA}, {"GST", GST}, {"GSV", GSV}, {"MWD", MWD}, {"MWV", MWV}, {"RMC", RMC},
    {"VTG", VTG}, {"ZDA", ZDA}, {"HDT", HDT}, {"GBS", GBS}, {"ROT", ROT}, {"THS", THS},
};

// Formatters of "!" (encapsulated) sentences.
const address_t bangSuffixes[] = {{"VDM", VDM}};

template <size_t N> nmeaMsgType_t findExact(std::string_view address, const address_t (&table)[N])
{
    for (const address_t &entry : table)
        if (address == entry.text)
            return entry.type;
    return unknown;
}

template <size_t N> nmeaMsgType_t findSuffix(std::string_view address, const address_t (&table)[N])
{
    for (const address_t &entry : table)
        if (address.size() >= entry.text.size() &&
            address.compare(address.size() - entry.text.size(), entry.text.size(), entry.text) == 0)
            return entry.type;
    return unknown;
}

nmeaMsgType_t classify(std::string_view address)
{
    if (!address.empty() && address.front() == '$') {
        const nmeaMsgType_t type = findExact(address, exactAddresses);
        return type != unknown ? type : findSuffix(address, dollarSuffixes);
    }
    if (!address.empty() && address.front() == '!')
        return findSuffix(address, bangSuffixes);
    return unknown;
}

} // namespace

struct nmeaFormat_t::private_t {
    bool valid = false;
    formatError_t formatError = noStartCharacter;
    nmeaMsgType_t type = unknown;
    // The sentence without checksum and CR LF, each comma replaced by a NUL,
    // so that the fields can refer to it as terminated texts.
    std::string text;
    // The first fieldCount fields are the sentence's. The objects are kept
    // from sentence to sentence and only pointed at the new text.
    std::vector<nmeaField_t> fields;
    unsigned fieldCount = 0;

    void addField(const char *data, unsigned length)
    {
        if (fieldCount == fields.size())
            fields.emplace_back();
        fields[fieldCount++].referTo(data, length);
    }

    void copyFrom(const private_t &other)
    {
        valid = other.valid;
        formatError = other.formatError;
        type = other.type;
        text = other.text;
        // The fields refer to the other object's text: point them at ours.
        fieldCount = 0;
        for (unsigned i = 0; i < other.fieldCount; ++i) {
            const nmeaField_t &field = other.fields[i];
            addField(text.data() + (field.data() - other.text.data()), field.size());
        }
    }
};

nmeaFormat_t::nmeaFormat_t() : d(new private_t) {}

nmeaFormat_t::nmeaFormat_t(const char *data, unsigned length) : d(new private_t)
{
    init(data, length);
}

nmeaFormat_t::nmeaFormat_t(const nmeaFormat_t &other) : d(new private_t)
{
    d->copyFrom(*other.d);
}

nmeaFormat_t &nmeaFormat_t::operator=(const nmeaFormat_t &other)
{
    if (this != &other)
        d->copyFrom(*other.d);
    return *this;
}

nmeaFormat_t::~nmeaFormat_t() = default;

bool nmeaFormat_t::init(const char *data, unsigned length)
{
    d->valid = false;
    d->type = unknown;
    d->fieldCount = 0;

    if (!data || length == 0 || (data[0] != '$' && data[0] != '!')) {
        d->formatError = noStartCharacter;
        return false;
    }
    if (length < 2 || data[length - 2] != '\r' || data[length - 1] != '\n') {
        d->formatError = framingError;
        return false;
    }

    // A checksum, when present, stands directly before the CR LF.
    unsigned bodyLength = length - 2;
    if (length >= 5 && data[length - 5] == '*') {
        unsigned checksum = 0;
        if (!decode(std::string_view(data + length - 4, 2), checksum, 16)) {
            d->formatError = framingError;
            return false;
        }
        bodyLength = length - 5;
        unsigned char sum = 0;
        for (unsigned i = 1; i < bodyLength; ++i)
            sum ^= static_cast<unsigned char>(data[i]);
        if (sum != (checksum & 0xFFu)) {
            d->formatError = checksumMismatch;
            return false;
        }
    }

    d->valid = true;
    d->text.assign(data, bodyLength);
    char *const text = d->text.data();
    unsigned fieldStart = 0;
    for (unsigned i = 0; i < bodyLength; ++i) {
        if (text[i] == ',') {
            text[i] = '\0';
            d->addField(text + fieldStart, i - fieldStart);
            fieldStart = i + 1;
        }
    }
    d->addField(text + fieldStart, bodyLength - fieldStart);
    d->type = classify(d->fields.front().text());
    return true;
}

bool nmeaFormat_t::isValid() const
{
    return d->valid;
}

nmeaFormat_t::formatError_t nmeaFormat_t::formatError() const
{
    return d->formatError;
}

nmeaMsgType_t nmeaFormat_t::type() const
{
    return d->type;
}

unsigned nmeaFormat_t::fieldCount() const
{
    return d->valid ? d->fieldCount : 0u;
}

const nmeaField_t *nmeaFormat_t::field(unsigned index) const
{
    return index < fieldCount() ? &d->fields[index] : nullptr;
}

namespace
{

// Random bytes hold lines that begin with "$" often enough: only a few lines
// that have the whole shape of a sentence make a log. The checksum is
// optional for most sentences, so a line without one counts too.
const unsigned MinimumBareLfSentences = 3;

// The characters of an address field after its "$" or "!" ("GPGGA").
const std::size_t SentenceAddressLength = 5;

// NMEA 0183 sentences are printable ASCII throughout.
bool isPrintable(const char *text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] < ' ' || text[i] > '~')
            return false;
    }
    return true;
}

bool isAddressCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A line (without its line end) shaped as a sentence: "$" or "!", an address
// of five capitals and digits, a comma, and printable ASCII to its end.
bool hasSentenceShape(const char *line, std::size_t length)
{
    const std::size_t comma = 1 + SentenceAddressLength;
    if (length <= comma || (line[0] != '$' && line[0] != '!') || line[comma] != ',')
        return false;
    for (std::size_t i = 1; i < comma; ++i) {
        if (!isAddressCharacter(line[i]))
            return false;
    }
    return isPrintable(line, length);
}

} // namespace

bool hasOnlyBareLfSentences(const char *data, std::size_t size)
{
    if (!data)
        return false;
    unsigned bareLf = 0;
    nmeaFormat_t sentence;
    std::string withCrLf;
    const char *const end = data + size;
    for (const char *line = data; line < end;) {
        const char *lf = static_cast<const char *>(std::memchr(line, '\n', std::size_t(end - line)));
        if (!lf)
            break;
        const std::size_t length = std::size_t(lf - line);
        if (length > 0 && (line[0] == '$' || line[0] == '!')) {
            if (line[length - 1] == '\r') {
                if (isPrintable(line, length - 1) && sentence.init(line, unsigned(length + 1)))
                    return false;
            } else if (hasSentenceShape(line, length)) {
                // init() checks a checksum where there is one.
                withCrLf.assign(line, length);
                withCrLf += "\r\n";
                if (sentence.init(withCrLf.data(), unsigned(withCrLf.size())))
                    ++bareLf;
            }
        }
        line = lf + 1;
    }
    return bareLf >= MinimumBareLfSentences;
}

} // namespace quelt
