// Feeds arbitrary bytes, as a file, to the readers of the shipped and stored
// data files: the correction satellite definitions (SATDEFS), a per-PRN
// almanac file and the server list. Whatever they accept must hold what the
// lookups expect.
#include "devicelink/satellites/almmgr.h"
#include "devicelink/satellites/corrsat.h"
#include "devicelink/settings/plvipserver.h"
#include "testsupport/fuzzscratchfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quelt_common_qt;
    const std::string path = quelt_test::writeFuzzScratchFile("datafiles", data, size);
    if (path.empty())
        return 0;

    corrSatSet_t set;
    if (set.load(path)) {
        for (const plvCorrSat_t &sat : set.plvSats()) {
            if (set.findPlvSatById(sat.id) == nullptr)
                std::abort();
            set.findPlvSatByFreq(sat.freq);
        }
        for (const sbasCorrSat_t &sat : set.sbasSats()) {
            if (set.findSbasSatById(sat.id) == nullptr)
                std::abort();
        }
    }

    almanacGps_t almanac;
    if (almMgrGps_t::loadAlmanac(almanac, path)) {
        almMgrGps_t store;
        store.update(almanac);
    }
    std::string id;
    QList<plvIpServer_t> servers;
    plvIpConfigLoad(QString::fromStdString(path), id, servers);
    std::remove(path.c_str());
    return 0;
}
