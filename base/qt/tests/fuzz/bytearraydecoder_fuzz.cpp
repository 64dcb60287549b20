// Reads arbitrary bytes as a record of mixed values, in both byte orders
// and with both decode forms. A failed read must leave the position alone,
// and the position must never pass the end.
#include "base/qt/bytearraycodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

using zorvcommon_qt::decoder_t;

namespace
{

// Aborts instead of using assert, which disappears when NDEBUG is defined; the fuzzer reports the
// abort as a crash.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

template <typename T> bool readQuietly(decoder_t &decoder, bool littleEndian)
{
    const unsigned before = decoder.bytesRemaining();
    T value{};
    const bool ok = littleEndian ? decoder.decodeLE(value) : decoder.decode(value);
    // A successful read must use up bytes, and a failed one must leave the count as it was.
    check(ok ? decoder.bytesRemaining() < before || before == 0 : decoder.bytesRemaining() == before);
    return ok;
}

template <typename T> bool readThrowing(decoder_t &decoder, bool littleEndian)
{
    const unsigned before = decoder.bytesRemaining();
    try {
        // The value is dropped; only the outcome and the position matter. An exception of another
        // type is not caught and so ends the run as a failure.
        littleEndian ? decoder.decodeLE<T>() : decoder.decode<T>();
        return true;
    } catch (const std::out_of_range &) {
        check(decoder.bytesRemaining() == before);
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Without a first byte there is no plan to follow.
    if (size == 0)
        return 0;
    // The first byte chooses the sequence of reads, two bits per read.
    const unsigned plan = data[0];
    // Copies the remaining bytes into storage of the record's own.
    const QByteArray record(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    for (const bool littleEndian : {false, true}) {
        decoder_t quiet(record);
        decoder_t throwing(record);
        // The four choices in the plan repeat, up to 32 reads. For 0xE4 the bit pairs from the low
        // end are 0, 1, 2, 3: string, byte array, double, unsigned short, then the string again.
        for (unsigned step = 0; step < 32; ++step) {
            bool ok = false;
            bool thrownOk = false;
            switch ((plan >> (2 * (step % 4))) & 3u) {
            case 0:
                ok = readQuietly<std::string>(quiet, littleEndian);
                thrownOk = readThrowing<std::string>(throwing, littleEndian);
                break;
            case 1:
                ok = readQuietly<QByteArray>(quiet, littleEndian);
                thrownOk = readThrowing<QByteArray>(throwing, littleEndian);
                break;
            case 2:
                ok = readQuietly<double>(quiet, littleEndian);
                thrownOk = readThrowing<double>(throwing, littleEndian);
                break;
            default:
                ok = readQuietly<unsigned short>(quiet, littleEndian);
                thrownOk = readThrowing<unsigned short>(throwing, littleEndian);
                break;
            }
            // The two decode forms must agree on the outcome and on the position after every read.
            check(ok == thrownOk);
            check(quiet.bytesRemaining() == throwing.bytesRemaining());
            check(quiet.bytesRemaining() <= static_cast<unsigned>(record.size()));
            if (!ok)
                break;
        }
    }
    return 0;
}
