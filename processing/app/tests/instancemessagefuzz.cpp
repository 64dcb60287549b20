// Fuzzes the decoding of a message that a later instance (or any local
// program) sends to the first one.
#include "processing/app/instanceguard.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString text;
    if (corvel::instanceGuard_t::decodeMessage(bytes, text) &&
        text.size() * 2 > corvel::instanceGuard_t::MaxMessageBytes)
        std::abort();
    return 0;
}
