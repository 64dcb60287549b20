// Feeds an arbitrary file to the S-record reader and reads every record up
// to the end or the first fault, as a firmware upload does.
#include "devicelink/helpers/srecdecoder.h"

#include <QFile>
#include <QTemporaryFile>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quelt_common_qt;
    QTemporaryFile file;
    if (!file.open())
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.seek(0);
    srecDecoder_t decoder;
    decoder.init(&file, 0);
    qint64 bytes = 0;
    while (const srec_t *record = decoder.getRecord())
        bytes += record->data.size();
    (void)bytes;
    (void)decoder.errorString();
    return 0;
}
