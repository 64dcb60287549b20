/*
 * Reads S-record lines from a file the caller owns and gives back one decoded record per call.
 * init sets the file and the starting line number and clears the error; getRecord then checks
 * type, count, length, digits and checksum in that order, since the later checks rely on the
 * earlier ones. The record is one buffer reused between calls. Null comes back both at the end and
 * on a fault, and error() tells them apart.
 */
#include "devicelink/helpers/srecdecoder.h"

#include "base/common/hexdigit.h"

#include <QFile>

namespace quelt_common_qt
{

namespace
{

// The longest record is 4 + 2 * 255 characters and a line end; one more byte
// tells a longer line apart.
constexpr int LineBufferSize = 518;

// Gives 0 to 255, or -1 when either character is not a hex digit: "1F" is 1 * 16 + 15 = 31.
int hexPair(const char *p)
{
    const int high = zorvcommon::hexDigitValue(p[0]);
    const int low = zorvcommon::hexDigitValue(p[1]);
    return (high < 0 || low < 0) ? -1 : high * 16 + low;
}

// The count covers address and checksum as well as data: type 1 has 2 address bytes, so 2 + 1 = 3
// is its least. Types 5, 7, 8 and 9 carry no data and need an exact count.
bool countFitsType(int type, int count)
{
    switch (type) {
    case 0:
    case 1:
        return count >= 3;
    case 2:
        return count >= 4;
    case 3:
        return count >= 5;
    case 5:
    case 9:
        return count == 3;
    case 7:
        return count == 5;
    case 8:
        return count == 4;
    default:
        return false;
    }
}

} // namespace

struct srecDecoder_t::private_t {
    QFile *file = nullptr;
    int lineNumber = 0;
    bool error = false;
    QString errorString;
    srec_t record;
    char line[LineBufferSize] = {};

    const srec_t *fail(const QString &text)
    {
        error = true;
        errorString = text;
        return nullptr;
    }
    // The text must hold one %1, which takes the line number.
    const srec_t *failLine(const char *text) { return fail(QString::fromLatin1(text).arg(lineNumber)); }
};

srecDecoder_t::srecDecoder_t() : d(new private_t) {}

srecDecoder_t::~srecDecoder_t() = default;

void srecDecoder_t::init(QFile *file, int line)
{
    d->file = file;
    d->lineNumber = line;
    d->error = false;
    d->errorString.clear();
}

QFile *srecDecoder_t::file()
{
    return d->file;
}

int srecDecoder_t::lineNumber() const
{
    return d->lineNumber;
}

bool srecDecoder_t::error() const
{
    return d->error;
}

QString srecDecoder_t::errorString() const
{
    return d->errorString;
}

const srec_t *srecDecoder_t::getRecord()
{
    if (!d->file)
        return nullptr;

    const qint64 length = d->file->readLine(d->line, LineBufferSize);
    ++d->lineNumber;
    // readLine() stores at most 517 bytes and a terminating null; the longest record with a
    // two-byte line end has 516, so 517 is already too long.
    if (length >= LineBufferSize - 1)
        return d->failLine("line %1 too long");
    if (length < 4) {
        if (d->file->atEnd())
            return nullptr;
        return d->fail(QString::fromLatin1("read error: %1").arg(d->file->errorString()));
    }

    const char *line = d->line;
    if (line[0] != 'S')
        return d->failLine("line %1 does not start with S");
    const char typeDigit = line[1];
    if (typeDigit < '0' || typeDigit > '9' || typeDigit == '4' || typeDigit == '6')
        return d->failLine("line %1 has unknown type code");
    d->record.type = typeDigit - '0';

    const int count = hexPair(line + 2);
    if (count < 0)
        return d->failLine("line %1 has invalid length field");
    if (!countFitsType(d->record.type, count))
        return d->failLine("line %1 has invalid length for its type");
    // The length includes the line end, so a line lacking a digit can pass here; the decoding
    // below then meets the line end and fails.
    if (length < qint64(2 * count + 4))
        return d->failLine("line %1 does not have the stated amount of data");

    d->record.data.clear();
    for (int i = 0; i < count; ++i) {
        const int byte = hexPair(line + 4 + 2 * i);
        if (byte < 0)
            break;
        d->record.data.append(char(byte));
    }
    if (d->record.data.size() < count)
        return d->fail(
            QString::fromLatin1("line %1: failed to decode %2 bytes of data").arg(d->lineNumber).arg(count));

    // The complement of the 8-bit sum of the count, address and data bytes.
    unsigned sum = unsigned(count);
    // The last byte is the checksum and stays out of the sum: S9030000FC adds 3 + 0 + 0, whose
    // complement is FC.
    for (int i = 0; i + 1 < count; ++i)
        sum += quint8(d->record.data[i]);
    const quint8 expected = quint8(~sum & 0xFF);
    if (expected != quint8(d->record.data[count - 1]))
        return d->failLine("line %1 checksum mismatch");
    return &d->record;
}

} // namespace quelt_common_qt
