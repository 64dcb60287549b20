/*
 * Tests the decoding of Motorola S-record text into typed records, one line at a time. The fixture
 * writes text to a temporary file and hands it to the decoder, and each getRecord call then yields
 * a record or null. Null means either the end of the data or a fault, so the tests go on to ask
 * error(). Hand-made lines cover the faults and length limits, while objcopy output covers whole
 * images with each address width.
 */
#include "devicelink/helpers/srecdecoder.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

class SrecDecoder : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Opens a file holding `text`; the decoder reads it from line `firstLine`.
    void open(const QByteArray &text, int firstLine = 0)
    {
        file.setFileName(dir.filePath(QStringLiteral("input.srec")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // Closing writes the text out, and reopening starts the decoder at the first byte.
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        decoder.init(&file, firstLine);
    }

    // Reads to the end or the first fault; returns the records' types.
    QList<int> readAll()
    {
        QList<int> types;
        // The type is copied out at once, so nothing here relies on a record after the next
        // getRecord call.
        while (const srec_t *record = decoder.getRecord())
            types.append(record->type);
        return types;
    }

    QTemporaryDir dir;
    QFile file;
    srecDecoder_t decoder;
};

// The count 0x13 is 19 bytes: 2 of address, 16 of data and 1 of checksum. The bytes from the count
// up to the checksum add up to 0x2D5, and the complement of the low byte 0xD5 is the final 0x2A.
const QByteArray ValidS1 = "S1130000285F245F2212226A000424290008237C2A";

} // namespace

TEST_F(SrecDecoder, FreshDecoderHasNoFile)
{
    srecDecoder_t fresh;
    EXPECT_EQ(fresh.file(), nullptr);
    EXPECT_EQ(fresh.lineNumber(), 0);
    EXPECT_FALSE(fresh.error());
    EXPECT_EQ(fresh.getRecord(), nullptr);
    // Reading without a file yields null but doesn't count as an error.
    EXPECT_FALSE(fresh.error());
}

TEST_F(SrecDecoder, ValidRecordThenEndOfFile)
{
    // Both line endings, CR LF and plain LF, must be accepted.
    open(ValidS1 + "\r\nS5030001FB\nS9030000FC\n");
    const srec_t *record = decoder.getRecord();
    ASSERT_NE(record, nullptr) << qPrintable(decoder.errorString());
    EXPECT_EQ(record->type, 1);
    // The record's data is everything after the count, so it includes the address and the
    // checksum.
    EXPECT_EQ(record->data, QByteArray::fromHex(ValidS1.mid(4)));
    EXPECT_EQ(record->data.size(), 19);
    EXPECT_EQ(readAll(), (QList<int>{5, 9}));
    EXPECT_FALSE(decoder.error());
    EXPECT_EQ(decoder.lineNumber(), 4); // the end is found on a fourth read
    // Asking again after the end must stay harmless: null once more and still no error.
    EXPECT_EQ(decoder.getRecord(), nullptr);
    EXPECT_FALSE(decoder.error());
}

TEST_F(SrecDecoder, FaultsAreReportedWithTheirLine)
{
    const struct {
        QByteArray text;
        int firstLine;
        const char *error;
    } cases[] = {
        {ValidS1.left(ValidS1.size() - 1) + "B\n", 0, "line 1 checksum mismatch"},
        {"S5030000FC\nS504000000FB\n", 0, "line 2 has invalid length for its type"},
        {"S1130000\n", 0, "line 1 does not have the stated amount of data"},
        {"X1130000285F\n", 10, "line 11 does not start with S"},
        {"S4030000FC\n", 0, "line 1 has unknown type code"},
        {"S6030000FC\n", 0, "line 1 has unknown type code"},
        {"SA030000FC\n", 0, "line 1 has unknown type code"},
        {"S1G30000FC\n", 0, "line 1 has invalid length field"},
        {"S1020000\n", 0, "line 1 has invalid length for its type"},
        {"S2030000FC\n", 0, "line 1 has invalid length for its type"},
        {"S3040000FCFF\n", 0, "line 1 has invalid length for its type"},
        {"S70400000000\n", 0, "line 1 has invalid length for its type"},
        {"S8050000000000\n", 0, "line 1 has invalid length for its type"},
        {"S9040000FC00\n", 0, "line 1 has invalid length for its type"},
        {"S10400x0FCFF\n", 0, "line 1: failed to decode 4 bytes of data"},
        {"S1FF" + QByteArray(512, '0') + "\n", 0, "line 1 too long"},
    };
    for (const auto &c : cases) {
        open(c.text, c.firstLine);
        readAll();
        EXPECT_TRUE(decoder.error()) << c.text.constData();
        EXPECT_EQ(decoder.errorString(), QString::fromLatin1(c.error)) << c.text.constData();
    }
}

TEST_F(SrecDecoder, LongestLineFitsAndOneMoreIsTooLong)
{
    // 514 characters and the line end fill all but two bytes of the buffer.
    QByteArray longest = "S1FF0000" + QByteArray(2 * 252, 'A');
    // The checksum covers the count byte as well, so the sum starts with 0xFF. The loop adds the 2
    // address and 252 data bytes.
    quint32 sum = 0xFF;
    for (int i = 0; i < 254; ++i)
        sum += quint8(QByteArray::fromHex(longest.mid(4 + 2 * i, 2)).at(0));
    // 255 + 252 * 0xAA is 0xA857; the complement of 0x57 is 0xA8. Padding keeps two digits when
    // the value is below 0x10.
    longest += QByteArray::number(~sum & 0xFF, 16).rightJustified(2, '0').toUpper();
    ASSERT_EQ(longest.size(), 514);
    open(longest + "\n");
    const srec_t *record = decoder.getRecord();
    ASSERT_NE(record, nullptr) << qPrintable(decoder.errorString());
    EXPECT_EQ(record->data.size(), 255);

    open(longest + "AA\n"); // 516 characters and the line end
    // The first 514 characters still form a good record, so the line must be refused for its
    // length, not cut short.
    EXPECT_EQ(decoder.getRecord(), nullptr);
    EXPECT_EQ(decoder.errorString(), QStringLiteral("line 1 too long"));
}

TEST_F(SrecDecoder, ShortLineBeforeTheEndIsAReadError)
{
    open("S9\n" + ValidS1 + "\n");
    EXPECT_EQ(decoder.getRecord(), nullptr);
    EXPECT_TRUE(decoder.error());
    // Only the prefix is compared, leaving the rest of the message free to vary.
    EXPECT_TRUE(decoder.errorString().startsWith(QStringLiteral("read error: ")))
        << qPrintable(decoder.errorString());

    // A short last line is the end of the data, not a fault.
    open(ValidS1 + "\nS9");
    EXPECT_EQ(readAll(), QList<int>{1});
    EXPECT_FALSE(decoder.error());
}

namespace
{

// Runs objcopy over `bytes`; returns the S-record text, or an empty array
// when objcopy failed.
QByteArray makeSrec(const QString &objcopy, const QTemporaryDir &dir, const QByteArray &bytes,
                    const QStringList &options)
{
    const QString in = dir.filePath(QStringLiteral("image.bin"));
    const QString out = dir.filePath(QStringLiteral("image.srec"));
    QFile binary(in);
    if (!binary.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QByteArray();
    binary.write(bytes);
    // The bytes must be written out before objcopy opens the file.
    binary.close();
    QProcess process;
    process.start(objcopy, QStringList{"-I", "binary", "-O", "srec"} + options + QStringList{in, out});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QByteArray();
    QFile srec(out);
    return srec.open(QIODevice::ReadOnly) ? srec.readAll() : QByteArray();
}

} // namespace

TEST_F(SrecDecoder, ObjcopyImagesDecodeBackToTheirBytes)
{
    const QString objcopy = QStandardPaths::findExecutable(QStringLiteral("objcopy"));
    if (objcopy.isEmpty())
        GTEST_SKIP() << "objcopy is not installed; skipping the round trip through it";

    // A fixed seed gives the same image on every run, so a failure can be repeated.
    QRandomGenerator random(24);
    QByteArray image(3000, '\0');
    for (char &c : image)
        c = char(random.bounded(256));

    const struct {
        QStringList options;
        // Address of the image's first byte. 0x123450 doesn't fit in 16 bits, which makes objcopy
        // use S2 records with 3 address bytes; the 3000 bytes from 0 fit in S1.
        quint32 base;
        int addressBytes;
        int dataType, endType;
    } cases[] = {
        {{}, 0, 2, 1, 9},
        {{"--change-addresses", "0x123450"}, 0x123450, 3, 2, 8},
        {{"--srec-forceS3"}, 0, 4, 3, 7},
    };
    for (const auto &c : cases) {
        const QByteArray text = makeSrec(objcopy, dir, image, c.options);
        ASSERT_FALSE(text.isEmpty()) << qPrintable(c.options.join(' '));
        open(text);

        QByteArray decoded(image.size(), '\0');
        QSet<int> types;
        int dataBytes = 0;
        while (const srec_t *record = decoder.getRecord()) {
            // Types are noted before the filter below, since the end record has to be seen too
            // although it carries no image bytes.
            types.insert(record->type);
            if (record->type != c.dataType)
                continue;
            quint32 address = 0;
            // The address is big-endian: bytes 12 34 50 build up to 0x123450.
            for (int i = 0; i < c.addressBytes; ++i)
                address = (address << 8) | quint8(record->data[i]);
            // The last byte is the checksum and isn't part of the image.
            const QByteArray payload =
                record->data.mid(c.addressBytes, record->data.size() - c.addressBytes - 1);
            // Signed 64-bit arithmetic makes an address below the base negative instead of
            // wrapping to a large offset.
            const qint64 offset = qint64(address) - c.base;
            ASSERT_GE(offset, 0);
            // Without this bound, replace() could make the array longer than the image.
            ASSERT_LE(offset + payload.size(), decoded.size());
            decoded.replace(int(offset), int(payload.size()), payload);
            dataBytes += int(payload.size());
        }
        EXPECT_FALSE(decoder.error()) << qPrintable(decoder.errorString());
        // The total catches what the comparison can miss: a lost record of zero bytes, or one
        // delivered twice.
        EXPECT_EQ(dataBytes, image.size());
        EXPECT_EQ(decoded, image);
        EXPECT_TRUE(types.contains(c.dataType));
        EXPECT_TRUE(types.contains(c.endType));
    }
}
