#include "processing/gui/stationsfile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

// Reads one stations line; a line that reads must write back as a line that
// reads to the same station.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray line(reinterpret_cast<const char *>(data), int(size));
    QString name;
    corvel::stationPosition_t position;
    if (!corvel::stationsFile::parseLine(line, name, position))
        return 0;

    QString again;
    corvel::stationPosition_t positionAgain;
    const QByteArray written = corvel::stationsFile::formatLine(name, position);
    if (corvel::stationsFile::nameProblem(name).isEmpty() &&
        (!corvel::stationsFile::parseLine(written, again, positionAgain) || again != name ||
         std::fabs(positionAgain.latitude - position.latitude) > 1e-9 ||
         std::fabs(positionAgain.longitude - position.longitude) > 1e-9))
        std::abort();
    return 0;
}
