// Feeds arbitrary text to the YUMA almanac reader and puts whatever it finds
// into a GPS almanac store, as an import of a user's file would.
#include "devicelink/satellites/almmgr.h"
#include "devicelink/satellites/yuma.h"

#include <QByteArray>
#include <QTextStream>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quelt_common_qt;
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextStream in(&bytes);
    yumaAlmanacReader_t reader;
    reader.setReferenceTime(1700000000.0);
    reader.setMaxLines(0);
    almMgrGps_t store;
    QObject::connect(&reader, &yumaAlmanacReader_t::foundAlmanac, &store, &almMgrGps_t::update);
    reader.readAll(in);
    QString text;
    QTextStream out(&text);
    writeAllYumaAlmanacs(store, out);
    return 0;
}
