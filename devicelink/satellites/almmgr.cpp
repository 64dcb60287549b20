/*
 * Keeps one almanac per satellite in fixed tables indexed by satellite id, and tells listeners
 * when a record or a whole table changes. GPS and GLONASS share a template that takes a record
 * only when it is later than the stored one and tracks the time span of its contents. BeiDou,
 * Galileo and SBAS share a macro that takes every record within its id range. GPS records also
 * travel to and from files, one per PRN, with the same keys in both directions. The stores change
 * their table first and emit afterwards, so a handler that reads the store sees the new state.
 */
#include "devicelink/satellites/almmgr.h"

#include "base/config/config.h"
#include "devicelink/helpers/paths.h"
#include "devicelink/helpers/timeutil.h"

#include <QByteArray>
#include <algorithm>
#include <array>

namespace quelt_common_qt
{

namespace
{

// Records indexed by id - First; a record with id 0 is empty.
template <typename Record, unsigned First, unsigned Count> struct almanacTable_t {
    std::array<Record, Count> records{};

    // With First 139 and Count 35, id 139 gives index 0 and id 173 index 34; ids 138 and 174 give
    // null. The range test must come before the subtraction, which would wrap for a smaller id.
    Record *slot(unsigned id) { return (id >= First && id < First + Count) ? &records[id - First] : nullptr; }
    const Record *slot(unsigned id) const { return const_cast<almanacTable_t *>(this)->slot(id); }
    void clear() { records.fill(Record()); }
};

struct gpsTraits_t {
    using record_t = almanacGps_t;
    static constexpr unsigned Count = 32;
    static unsigned id(const almanacGps_t &r) { return r.prn; }
    static unsigned time(const almanacGps_t &r) { return gpsTimeToUnix(r.gpsWeek, r.gpsWeekSec); }
    static int compare(const almanacGps_t &a, const almanacGps_t &b)
    {
        return almMgrGps_t::compareGpsTimes(a.gpsWeek, a.gpsWeekSec, b.gpsWeek, b.gpsWeekSec);
    }
};

// The GLONASS counterpart; the four-year period ranks before the day, as the week does before the
// second.
struct glonassTraits_t {
    using record_t = almanacGlonass_t;
    static constexpr unsigned Count = 24;
    static unsigned id(const almanacGlonass_t &r) { return r.slot; }
    static unsigned time(const almanacGlonass_t &r)
    {
        return glonassDateToUnix(r.fourYearPeriod, r.dayNumber);
    }
    static int compare(const almanacGlonass_t &a, const almanacGlonass_t &b)
    {
        return almMgrGlonass_t::compareGlonassTimes(a.fourYearPeriod, a.dayNumber, b.fourYearPeriod,
                                                    b.dayNumber);
    }
};

// Records of ids 1..Count that are replaced only by later ones, with the
// earliest and latest time among them (0 when there is none).
template <typename Traits> struct datedAlmanacTable_t {
    using record_t = typename Traits::record_t;

    almanacTable_t<record_t, 1, Traits::Count> table;
    unsigned oldest = 0;
    unsigned newest = 0;

    // Default records have id 0 and so count as empty; the test looks at the record's own id, not
    // at its index.
    static bool occupied(const record_t &r) { return Traits::id(r) >= 1 && Traits::id(r) <= Traits::Count; }

    void clear()
    {
        table.clear();
        oldest = newest = 0;
    }

    // Null covers both an id outside 1..Count and a slot not yet filled, so callers need one test
    // only.
    const record_t *find(unsigned id) const
    {
        const record_t *r = table.slot(id);
        return (r && occupied(*r)) ? r : nullptr;
    }

    unsigned num() const
    {
        return unsigned(std::count_if(table.records.begin(), table.records.end(), occupied));
    }

    // Stores the record when its slot is empty or holds an older one; the
    // stored record, or null when it was dropped.
    const record_t *update(const record_t &alm)
    {
        // An equal time is dropped as well: with week 2200, second 1000 stored, second 1000 again
        // or 999 is refused, while week 2201, second 0 is taken. An id outside the table has no
        // slot and is refused too.
        record_t *r = table.slot(Traits::id(alm));
        if (!r || (occupied(*r) && Traits::compare(alm, *r) <= 0))
            return nullptr;
        return put(*r, alm);
    }

    // Overwrites the slot without comparing times and then rebuilds both limits from the whole
    // table. Adjusting them by the new record alone would not do, since the replaced record may
    // have been the oldest one.
    const record_t *put(record_t &slot, const record_t &alm)
    {
        slot = alm;
        // While this is false, the first occupied record sets both limits, so the values from
        // before the change take no part.
        bool any = false;
        for (const record_t &other : table.records) {
            if (!occupied(other))
                continue;
            const unsigned t = Traits::time(other);
            oldest = any ? std::min(oldest, t) : t;
            newest = any ? std::max(newest, t) : t;
            any = true;
        }
        return &slot;
    }
};

// The keys of a per-PRN almanac file, in file order.
const char *const KeyPrn = "alm_prn";
const char *const KeyHealth = "alm_health";
const char *const KeyWeek = "alm_gps_week";
const char *const KeyWeekSec = "alm_gps_week_sec";

// Pairs a file key with the record field it stands for, so that saving and loading run over the
// same list and cannot disagree.
struct realKey_t {
    const char *key;
    double almanacGps_t::*member;
};

// A field added here is both written and required on reading, so files saved without its key no
// longer load.
const realKey_t RealKeys[] = {
    {"alm_mean_anom", &almanacGps_t::meanAnom},
    {"alm_eccentricity", &almanacGps_t::eccentricity},
    {"alm_inclination", &almanacGps_t::inclination},
    {"alm_arg_perigee", &almanacGps_t::argPerigee},
    {"alm_sqrt_a", &almanacGps_t::sqrtA},
    {"alm_omega_dot", &almanacGps_t::omegaDot},
    {"alm_omega0", &almanacGps_t::omega0},
    {"alm_af0", &almanacGps_t::af0},
    {"alm_af1", &almanacGps_t::af1},
};

// A value that is missing or not a number makes the file unreadable.
bool readUnsigned(const zorvconfig::config_t &cfg, const char *key, unsigned &value)
{
    // Fetching the text first leaves the parsing to Qt, which reports failure: 12 with blanks
    // around it passes, while 12.5, -1 or an empty text fails.
    std::string text;
    bool ok = false;
    if (cfg.get(key, text))
        value = QByteArray::fromStdString(text).trimmed().toUInt(&ok, 10);
    return ok;
}

// The same rule for a floating-point value; QByteArray parses in the C locale, so the decimal
// point does not depend on the user's settings.
bool readReal(const zorvconfig::config_t &cfg, const char *key, double &value)
{
    std::string text;
    bool ok = false;
    if (cfg.get(key, text))
        value = QByteArray::fromStdString(text).trimmed().toDouble(&ok);
    return ok;
}

} // namespace

// ---- GPS ----------------------------------------------------------------

struct almMgrGps_t::private_t : datedAlmanacTable_t<gpsTraits_t> {
};

almMgrGps_t::almMgrGps_t(QObject *parent) : QObject(parent), d(new private_t)
{
    // Runs before any listener can be connected, so this first cleared signal reaches nobody.
    clear();
}

almMgrGps_t::~almMgrGps_t() = default;

void almMgrGps_t::clear()
{
    d->clear();
    emit cleared();
}

const almanacGps_t *almMgrGps_t::almanac(unsigned prn) const
{
    return d->find(prn);
}

unsigned almMgrGps_t::num() const
{
    return d->num();
}

unsigned almMgrGps_t::oldest() const
{
    return d->oldest;
}

unsigned almMgrGps_t::newest() const
{
    return d->newest;
}

int almMgrGps_t::compareGpsTimes(unsigned weekA, unsigned secA, unsigned weekB, unsigned secB)
{
    // The second decides only between equal weeks: week 2201, second 0 is later than week 2200,
    // second 604799.
    if (weekA != weekB)
        return weekA > weekB ? 1 : -1;
    if (secA != secB)
        return secA > secB ? 1 : -1;
    return 0;
}

void almMgrGps_t::update(const almanacGps_t &alm)
{
    if (const almanacGps_t *stored = d->update(alm))
        emit almanacUpdated(*stored);
}

std::string almMgrGps_t::almanacFilename(unsigned prn)
{
    return getDataPath("almanac") + "/" + std::to_string(prn);
}

bool almMgrGps_t::saveAlmanac(const almanacGps_t &alm, const std::string &path)
{
    zorvconfig::config_t cfg;
    cfg.set(KeyPrn, alm.prn);
    cfg.set(KeyHealth, alm.health);
    cfg.set(KeyWeek, alm.gpsWeek);
    cfg.set(KeyWeekSec, alm.gpsWeekSec);
    for (const realKey_t &k : RealKeys)
        cfg.set(k.key, alm.*k.member, 20);
    return cfg.write(path);
}

bool almMgrGps_t::loadAlmanac(almanacGps_t &alm, const std::string &path)
{
    zorvconfig::config_t cfg;
    if (!cfg.read(path))
        return false;
    // The integers go through local variables because some of the record's fields are narrower
    // than unsigned; until all four are read, alm stays untouched.
    unsigned prn = 0, health = 0, week = 0, weekSec = 0;
    if (!readUnsigned(cfg, KeyPrn, prn) || !readUnsigned(cfg, KeyHealth, health) ||
        !readUnsigned(cfg, KeyWeek, week) || !readUnsigned(cfg, KeyWeekSec, weekSec))
        return false;
    alm.prn = quint8(prn);
    alm.health = quint8(health);
    alm.gpsWeek = quint16(week);
    alm.gpsWeekSec = weekSec;
    // A failure here returns with part of alm already filled, so a caller may use alm only after
    // true.
    for (const realKey_t &k : RealKeys)
        if (!readReal(cfg, k.key, alm.*k.member))
            return false;
    return true;
}

void almMgrGps_t::load()
{
    // Clearing first removes satellites that have no file, and the time limits start again from an
    // empty table.
    clear();
    for (unsigned prn = 1; prn <= 32; ++prn) {
        almanacGps_t alm;
        // A PRN without a readable file stays empty and emits nothing. The record goes in through
        // put, without the time comparison of update, since the table was just cleared.
        if (loadAlmanac(alm, almanacFilename(prn)))
            emit almanacUpdated(*d->put(d->table.records[prn - 1], alm));
    }
}

// ---- GLONASS ------------------------------------------------------------

struct almMgrGlonass_t::private_t : datedAlmanacTable_t<glonassTraits_t> {
};

almMgrGlonass_t::almMgrGlonass_t(QObject *parent) : QObject(parent), d(new private_t)
{
    clear();
}

almMgrGlonass_t::~almMgrGlonass_t() = default;

void almMgrGlonass_t::clear()
{
    d->clear();
    emit cleared();
}

const almanacGlonass_t *almMgrGlonass_t::almanac(unsigned slot) const
{
    return d->find(slot);
}

unsigned almMgrGlonass_t::num() const
{
    return d->num();
}

unsigned almMgrGlonass_t::oldest() const
{
    return d->oldest;
}

unsigned almMgrGlonass_t::newest() const
{
    return d->newest;
}

void almMgrGlonass_t::update(const almanacGlonass_t &alm)
{
    if (const almanacGlonass_t *stored = d->update(alm))
        emit almanacUpdated(*stored);
}

// ---- BeiDou, Galileo, SBAS ----------------------------------------------

#define QUELT_DEFINE_SHORT_STORE(Store, Record, First, Count)                                                \
    struct Store::private_t {                                                                                \
        almanacTable_t<Record, First, Count> table;                                                          \
    };                                                                                                       \
    Store::Store(QObject *parent) : QObject(parent), d(new private_t)                                        \
    {                                                                                                        \
        clear();                                                                                             \
    }                                                                                                        \
    Store::~Store() = default;                                                                               \
    void Store::clear()                                                                                      \
    {                                                                                                        \
        d->table.clear();                                                                                    \
        emit cleared();                                                                                      \
    }                                                                                                        \
    const Record *Store::almanac(unsigned id) const                                                          \
    {                                                                                                        \
        const Record *r = d->table.slot(id);                                                                 \
        return (r && r->id != 0) ? r : nullptr;                                                              \
    }                                                                                                        \
    void Store::update(const Record &alm)                                                                    \
    {                                                                                                        \
        Record *r = d->table.slot(alm.id);                                                                   \
        if (!r)                                                                                              \
            return;                                                                                          \
        *r = alm;                                                                                            \
        emit almanacUpdated(*r);                                                                             \
    }

// The id ranges join without overlap: SBAS 120..138, BeiDou 139..173, Galileo 174..208. As no
// range includes 0, an id of 0 in a slot can only mean empty. These records carry no time, so the
// last one received wins, and an id outside the range is ignored without a signal.
QUELT_DEFINE_SHORT_STORE(almMgrBeidou_t, almanacBeidou_t, 139, 35)
QUELT_DEFINE_SHORT_STORE(almMgrGalileo_t, almanacGalileo_t, 174, 35)
QUELT_DEFINE_SHORT_STORE(almMgrSbas_t, almanacSbas_t, 120, 19)

#undef QUELT_DEFINE_SHORT_STORE

} // namespace quelt_common_qt
