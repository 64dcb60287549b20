/*
 * Loads a YUMA almanac text file into a GPS almanac store for tests; the reader works through the
 * stream and hands what it finds to the store by signal.
 */
#include "monitor-gui/displays/tests/yumatestalmanac.h"

#include "devicelink/satellites/almmgr.h"
#include "devicelink/satellites/yuma.h"

#include <QFile>
#include <QTextStream>

namespace quelt_displays_test
{

const char *const Yuma377File = "almanac/test_input_yuma377.txt";

bool loadYumaAlmanac(const QString &path, quelt_common_qt::almMgrGps_t &store)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    quelt_common_qt::yumaAlmanacReader_t reader;
    reader.setReferenceTime(1163548800.0); // 2006-11-15
    // Connected before readAll, because signals emitted without a connection are lost.
    QObject::connect(&reader, &quelt_common_qt::yumaAlmanacReader_t::foundAlmanac, &store,
                     &quelt_common_qt::almMgrGps_t::update);
    reader.readAll(in);
    return true;
}

} // namespace quelt_displays_test
