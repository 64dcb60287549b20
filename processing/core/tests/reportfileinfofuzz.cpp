// Fuzzes the reading of a statistics report's file information, which tells
// whose results existing output files hold: any bytes give a path or
// nothing, and a path never holds a line end.
#include "processing/core/statsoutputbase.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray head(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString input = corvel::statsOutputBase_t::inputFileOfReport(head);
    if (input.contains(QLatin1Char('\n')))
        std::abort();
    if (!input.isEmpty() && !head.contains("Raw Data File: "))
        std::abort();
    return 0;
}
