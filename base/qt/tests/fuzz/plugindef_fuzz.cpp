// Feeds arbitrary bytes to the plug-in catalogue reader.
#include "base/qt/plugindeffile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    zorvcommon_qt::parsePluginDef(xml);
    return 0;
}
