// Fuzzes the value handling of the settings records that the monitoring
// applications keep in their settings files: any bytes, read as the file,
// load into every record without a crash or undefined behaviour, the loaded
// values can be used, and what loaded saves, reads back from the file and
// loads into a fresh record that saves the same entries again (numbers
// within the decimals they are saved with).
#include "base/config/config.h"
#include "devicelink/messages/rawmsg.h"
#include "devicelink/model/qcsettings.h"
#include "devicelink/model/qualitysettings.h"
#include "devicelink/settings/netportcfg.h"
#include "devicelink/settings/serialportcfg.h"
#include "devicelink/settings/systemnetcfg.h"
#include "devicelink/settings/windcfg.h"
#include "monitor-gui/displays/messages/rawmsgviewconfig.h"
#include "monitor-gui/quality/devicegraphsettings.h"
#include "monitor-gui/quality/graphid.h"
#include "testsupport/fuzzscratchfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using namespace quelt_common_qt;
using namespace quelt_common_qt_gui;

namespace
{

// Every record reads its keys right under this prefix, so that one file
// reaches all of them.
const std::string Prefix;

bool readNumber(const std::string &text, double &value)
{
    if (text.empty())
        return false;
    char *end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return *end == '\0';
}

// Saved texts are equal, or numbers that differ by no more than the rounding
// of their saved decimals and of single precision.
bool sameValue(const std::string &a, const std::string &b)
{
    if (a == b)
        return true;
    double x = 0, y = 0;
    if (!readNumber(a, x) || !readNumber(b, y) || !std::isfinite(x) || !std::isfinite(y))
        return false;
    return std::fabs(x - y) <= 0.011 + 1e-6 * std::max(std::fabs(x), std::fabs(y));
}

bool sameEntries(const zorvconfig::config_t &a, const zorvconfig::config_t &b)
{
    const std::vector<std::string> names = a.getNames();
    if (names != b.getNames())
        return false;
    for (const std::string &name : names) {
        std::string x, y;
        a.get(name, x);
        b.get(name, y);
        if (!sameValue(x, y))
            return false;
    }
    return true;
}

// Loads the file into a copy of `fresh`, saves it, reads the saved entries
// back through a file into another copy of `fresh` and saves that too.
template <typename Record, typename Load, typename Save, typename Use>
void roundTrip(const zorvconfig::config_t &file, const Record &fresh, Load load, Save save, Use use)
{
    Record loaded = fresh;
    load(loaded, file);
    use(loaded);
    zorvconfig::config_t once;
    save(loaded, once);

    const std::string savedPath = quelt_test::writeFuzzScratchFile("settingsrecords-saved", nullptr, 0);
    zorvconfig::config_t readBack;
    const bool readAgain = !savedPath.empty() && once.write(savedPath) && readBack.read(savedPath);
    std::remove(savedPath.c_str());
    if (!readAgain)
        std::abort();
    Record again = fresh;
    load(again, readBack);
    zorvconfig::config_t twice;
    save(again, twice);
    if (!sameEntries(once, twice))
        std::abort();
}

// Thresholds are compared with values of every kind, also the extreme ones.
const float Probes[] = {0.0f,
                        -1.0f,
                        1.5f,
                        1e30f,
                        -1e30f,
                        std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()};

void useQuality(const qualitySettings_t &q)
{
    for (const float x : Probes) {
        q.qualityPdop(x);
        q.qualityHdop(x);
        q.qualityVdop(x);
        q.qualityFigureOfMerit(x);
        q.qualityCorrSatSnr(x);
        q.qualityRoll(x);
        q.qualityPitch(x);
        q.qualityHeave(x);
        q.qualityRateOfTurn(x);
        q.qualityDiffAge(double(x));
    }
    for (const quint32 n : {0u, 5u, 0xFFFFFFFFu}) {
        q.qualitySatsUsed(n);
        q.qualityDiffType(n);
    }
    q.qualityDualFreq(false);
    q.qualityFixType(fixTypeNoFix, true);
}

void useQc(const qcSettings_t &qc)
{
    for (const float x : Probes) {
        qualityFromBand(qc.unitVarianceQualityBand(x, true));
        qualityFromBand(qc.precisionQualityBand(x, x));
        qualityFromBand(qc.reliabilityQualityBand(x));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = quelt_test::writeFuzzScratchFile("settingsrecords", data, size);
    if (path.empty())
        return 0;
    zorvconfig::config_t file;
    const bool read = file.read(path);
    std::remove(path.c_str());
    if (!read)
        return 0;

    roundTrip(
        file, qcSettings_t(false),
        [](qcSettings_t &r, const zorvconfig::config_t &c) {
            zorvconfig::config_t copy(c); // load takes a writable configuration
            r.load(copy, Prefix);
        },
        [](const qcSettings_t &r, zorvconfig::config_t &c) { r.save(c, Prefix); }, useQc);
    roundTrip(
        file, qualitySettings_t(),
        [](qualitySettings_t &r, const zorvconfig::config_t &c) {
            zorvconfig::config_t copy(c);
            r.load(copy, Prefix);
        },
        [](const qualitySettings_t &r, zorvconfig::config_t &c) { r.save(c, Prefix); }, useQuality);
    roundTrip(
        file, rawMsgSet_t(), [](rawMsgSet_t &r, const zorvconfig::config_t &c) { r.loadConfig(c, Prefix); },
        [](const rawMsgSet_t &r, zorvconfig::config_t &c) { r.setConfig(c, Prefix); },
        [](const rawMsgSet_t &r) { r.count(); });
    roundTrip(
        file, rawMsgViewConfig_t(),
        [](rawMsgViewConfig_t &r, const zorvconfig::config_t &c) {
            zorvconfig::config_t copy(c);
            r.loadConfig(copy, Prefix);
        },
        [](const rawMsgViewConfig_t &r, zorvconfig::config_t &c) { r.setConfig(c, Prefix); },
        [](const rawMsgViewConfig_t &) {});
    roundTrip(
        file, netPortCfg_t(), [](netPortCfg_t &r, const zorvconfig::config_t &c) { r.loadConfig(c, Prefix); },
        [](const netPortCfg_t &r, zorvconfig::config_t &c) { r.setConfig(c, Prefix); },
        [](const netPortCfg_t &r) { netPortConfigString(r); });
    roundTrip(
        file, serialPortCfg_t(),
        [](serialPortCfg_t &r, const zorvconfig::config_t &c) { r.loadConfig(c, Prefix); },
        [](const serialPortCfg_t &r, zorvconfig::config_t &c) { r.setConfig(c, Prefix); },
        [](const serialPortCfg_t &r) { serialPortConfigString(r); });
    roundTrip(
        file, systemNetConfig_t(),
        [](systemNetConfig_t &r, const zorvconfig::config_t &c) { r.loadConfig(c, Prefix); },
        [](const systemNetConfig_t &r, zorvconfig::config_t &c) { r.setConfig(c, Prefix); },
        [](const systemNetConfig_t &) {});
    roundTrip(
        file, windStatusConfig_t(),
        [](windStatusConfig_t &r, const zorvconfig::config_t &c) { r.loadConfig(c, Prefix); },
        [](const windStatusConfig_t &r, zorvconfig::config_t &c) { r.setConfig(c, Prefix); },
        [](const windStatusConfig_t &r) {
            toString(r.alongLocation);
            toString(r.acrossLocation);
        });
    roundTrip(
        file, deviceGraphSettings_t(),
        [](deviceGraphSettings_t &r, const zorvconfig::config_t &c) {
            zorvconfig::config_t copy(c);
            r.load(copy, Prefix);
        },
        [](const deviceGraphSettings_t &r, zorvconfig::config_t &c) { r.save(c, Prefix); },
        [](const deviceGraphSettings_t &r) {
            for (unsigned i = 0; i < r.count(); ++i)
                r.graphId(i).graphId();
        });
    roundTrip(
        file, graphId_t(),
        [](graphId_t &r, const zorvconfig::config_t &c) {
            zorvconfig::config_t copy(c);
            r.load(copy, Prefix);
        },
        [](const graphId_t &r, zorvconfig::config_t &c) { r.save(c, Prefix); }, [](const graphId_t &) {});
    return 0;
}
