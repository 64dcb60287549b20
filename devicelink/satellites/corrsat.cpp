/*
 * Reads the definitions of correction satellites from a configuration file into two lists, one for
 * each kind, and answers lookups in them. Loading walks numbered entries and passes each through a
 * reader that remembers whether a key was missing, so only complete entries reach a list. Lookups
 * return pointers into the lists, which a later successful load makes invalid; corrSatsUpdated
 * tells holders to look them up again.
 */
#include "devicelink/satellites/corrsat.h"

#include "base/config/config.h"

#include <cmath>
#include <cstdlib>

namespace quelt_common_qt
{

const QString SatdefsNamePrefix = QStringLiteral("SATDEFS");

namespace
{

// Reads the keys behind one entry's prefix in order; stops at the first
// missing one.
class entryReader_t
{
public:
    entryReader_t(const zorvconfig::config_t &cfg, const std::string &prefix) : m_cfg(cfg), m_prefix(prefix)
    {
    }

    // Once a key is missing, the short-circuit skips later lookups, so the remaining fields keep
    // their defaults and complete() stays false.
    template <typename T> entryReader_t &operator()(const char *suffix, T &value)
    {
        m_complete = m_complete && m_cfg.get(m_prefix + suffix, value);
        return *this;
    }
    bool complete() const { return m_complete; }

private:
    const zorvconfig::config_t &m_cfg;
    std::string m_prefix;
    bool m_complete = true;
};

bool readCommon(entryReader_t &entry, corrSat_t &sat)
{
    entry("_name", sat.name)("_longitude", sat.longitude)("_id", sat.id);
    if (!entry.complete())
        return false;
    // The file gives degrees and the record holds radians: 90 becomes about 1.5708.
    sat.longitude *= M_PI / 180.0;
    return true;
}

template <typename Sat> const Sat *findById(const std::vector<Sat> &sats, unsigned id)
{
    for (const Sat &sat : sats)
        if (sat.id == id)
            return &sat;
    return nullptr;
}

} // namespace

struct corrSatSet_t::private_t {
    std::vector<plvCorrSat_t> plvSats;
    std::vector<sbasCorrSat_t> sbasSats;
    std::string configId;
};

corrSatSet_t::corrSatSet_t(QObject *parent) : QObject(parent), d(new private_t)
{
    // The result is ignored: without a readable default file, the set starts empty and load can
    // fill it later.
    loadDefault();
}

corrSatSet_t::~corrSatSet_t() = default;

corrSatSet_t &corrSatSet_t::instance()
{
    static corrSatSet_t set;
    return set;
}

bool corrSatSet_t::load(const std::string &path)
{
    zorvconfig::config_t cfg("");
    if (!cfg.read(path))
        return false;
    d->configId.clear();
    d->plvSats.clear();
    d->sbasSats.clear();
    cfg.get("id", d->configId);

    // Entries are numbered from 0; the first missing type ends the list.
    for (unsigned n = 0;; ++n) {
        const std::string prefix = "satellite_" + std::to_string(n);
        std::string type;
        if (!cfg.get(prefix + "_type", type))
            break;
        entryReader_t entry(cfg, prefix);
        if (type == "plv") {
            plvCorrSat_t sat;
            // An incomplete entry is skipped but the count goes on, as it does for an unknown
            // type; only a missing type key ends the loop. Without satellite_2_type, satellite_3
            // is not reached.
            if (!readCommon(entry, sat))
                continue;
            entry("_net", sat.net)("_freq", sat.freq)("_channel", sat.channel)("_beam", sat.beam)(
                "_userdef", sat.userdef);
            if (entry.complete())
                d->plvSats.push_back(sat);
        } else if (type == "sbas") {
            sbasCorrSat_t sat;
            if (readCommon(entry, sat))
                d->sbasSats.push_back(sat);
        }
    }
    emit corrSatsUpdated();
    return true;
}

bool corrSatSet_t::loadDefault()
{
    const char *dir = std::getenv("QUELT_DATA_PATH");
    if (!dir || !*dir)
        return false;
    return load(std::string(dir) + "/SATDEFS");
}

const std::string &corrSatSet_t::configId() const
{
    return d->configId;
}

const std::vector<plvCorrSat_t> &corrSatSet_t::plvSats() const
{
    return d->plvSats;
}

const std::vector<sbasCorrSat_t> &corrSatSet_t::sbasSats() const
{
    return d->sbasSats;
}

const plvCorrSat_t *corrSatSet_t::findPlvSatById(unsigned id) const
{
    return findById(d->plvSats, id);
}

const plvCorrSat_t *corrSatSet_t::findPlvSatByFreq(double freq) const
{
    // Exact equality suits a value taken from this set; one that has been rounded on the way finds
    // nothing.
    for (const plvCorrSat_t &sat : d->plvSats)
        if (sat.freq == freq)
            return &sat;
    return nullptr;
}

const sbasCorrSat_t *corrSatSet_t::findSbasSatById(unsigned id) const
{
    return findById(d->sbasSats, id);
}

} // namespace quelt_common_qt
