/*
 * Keeps a table that ties each raw message type to its configuration name and its description, and
 * a bit set of such types that can be stored in a configuration or sent in a frame. The free
 * functions search the table row by row. The configuration form goes through those names, while
 * the wire form uses the numeric enum values. Both forms begin with an "all" flag that replaces
 * the list when the set is full, and both skip entries they do not know when reading.
 */
#include "devicelink/messages/rawmsg.h"

#include "base/config/config.h"
#include "devicelink/helpers/constants.h"
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

#include <vector>

namespace quelt_common_qt
{

namespace
{

// One row per type. The names are what saved configurations hold, so changing one makes loadConfig
// skip the entries saved under the old name.
struct rawMsgRow_t {
    rawMsgType_t type;
    std::string configName;
    QString description;
};

const std::vector<rawMsgRow_t> &rawMsgTable()
{
    // The static local is built on the first call, so code that runs during static initialisation
    // can already search the table.
    static const std::vector<rawMsgRow_t> table = {
        {rawNmeaDtm, "nmea_dtm", QStringLiteral("NMEA DTM")},
        {rawNmeaGga, "nmea_gga", QStringLiteral("NMEA GGA")},
        {rawNmeaGll, "nmea_gll", QStringLiteral("NMEA GLL")},
        {rawNmeaGns, "nmea_gns", QStringLiteral("NMEA GNS")},
        {rawNmeaGsa, "nmea_gsa", QStringLiteral("NMEA GSA")},
        {rawNmeaGst, "nmea_gst", QStringLiteral("NMEA GST")},
        {rawNmeaGsv, "nmea_gsv", QStringLiteral("NMEA GSV")},
        {rawNmeaHdt, "nmea_hdt", QStringLiteral("NMEA HDT")},
        {rawNmeaRmc, "nmea_rmc", QStringLiteral("NMEA RMC")},
        {rawNmeaRot, "nmea_rot", QStringLiteral("NMEA ROT")},
        {rawNmeaThs, "nmea_ths", QStringLiteral("NMEA THS")},
        {rawNmeaTtm, "nmea_ttm", QStringLiteral("NMEA TTM")},
        {rawNmeaVtg, "nmea_vtg", QStringLiteral("NMEA VTG")},
        {rawNmeaZda, "nmea_zda", QStringLiteral("NMEA ZDA")},
        {rawNmeaDpgga, "nmea_dpgga", QStringLiteral("NMEA DPGGA")},
        {rawNmeaPnctrNavq, "nmea_pnctr_navq", QStringLiteral("NMEA PNCTR,NAVQ")},
        {rawNmeaPnctrRxq, "nmea_pnctr_rxq", QStringLiteral("NMEA PNCTR,RXQ")},
        {rawNmeaPnctrSats, "nmea_pnctr_sats", QStringLiteral("NMEA PNCTR,SATS")},
        {rawAlvetEphem, "alvet_ephem", QStringLiteral("Alvet 0x81 Ephemeris")},
        {rawAlvetMeas, "alvet_meas", QStringLiteral("Alvet 0xB0 Raw Measurements")},
        {rawAlvetPvt, "alvet_pvt", QStringLiteral("Alvet 0xB1 PVT")},
        {rawBronnAlm, "bronn_alm", QStringLiteral("Bronn 0x44 Almanac")},
        {rawBronnEphem, "bronn_ephem", QStringLiteral("Bronn 0x81 Ephemeris")},
        {rawBronnMeas, "bronn_meas", QStringLiteral("Bronn 0xB0 Raw Measurements")},
        {rawBronnPvt, "bronn_pvt", QStringLiteral("Bronn 0xB1 PVT")},
        {rawBrevonAlm, "brevon_alm", QStringLiteral("Brevon ALM1B")},
        {rawBrevonEphem, "brevon_ephem", QStringLiteral("Brevon EPHEM1B")},
        {rawBrevonMeas, "brevon_meas", QStringLiteral("Brevon MEAS1B")},
        {rawBrevonPvt, "brevon_pvt", QStringLiteral("Brevon PVT1B")},
        {rawLunderAlm, "lunder_alm", QStringLiteral("Lunder ALM1B")},
        {rawLunderEphem, "lunder_ephem", QStringLiteral("Lunder EPHEM1B")},
        {rawLunderMeas1, "lunder_meas1", QStringLiteral("Lunder MEAS1B")},
        {rawLunderMeas3, "lunder_meas3", QStringLiteral("Lunder MEAS3B")},
        {rawLunderPvt, "lunder_pvt", QStringLiteral("Lunder PVT1B")},
        {rawYorraPvt, "yorra_pvt", QStringLiteral("Cyrrel PVT1B")},
        {rawRtcm, "rtcm", QStringLiteral("RTCM")},
        {rawTss1, "tss1", QStringLiteral("TSS1")},
    };
    return table;
}

// Built when the library loads, as the table's users expect.
const bool RawMsgTableBuilt = !rawMsgTable().empty();

// The pointer leads into the static table, so it stays valid after the call; nullptr means that no
// row has this type.
const rawMsgRow_t *findRow(rawMsgType_t type)
{
    for (const rawMsgRow_t &row : rawMsgTable())
        if (row.type == type)
            return &row;
    return nullptr;
}

const char *const AllSetKey = "all_set";

// With the prefix "raw_" and index 0 this gives "raw_msg0_".
std::string msgKey(const std::string &prefix, unsigned index)
{
    return prefix + "msg" + std::to_string(index) + "_";
}

} // namespace

QString toString(rawMsgType_t type)
{
    const rawMsgRow_t *row = findRow(type);
    return row ? row->description : UnknownString;
}

std::string toConfigString(rawMsgType_t type)
{
    const rawMsgRow_t *row = findRow(type);
    return row ? row->configName : std::string();
}

bool fromConfigString(const std::string &name, rawMsgType_t &type)
{
    for (const rawMsgRow_t &row : rawMsgTable()) {
        if (row.configName == name) {
            type = row.type;
            return true;
        }
    }
    return false;
}

rawMsgSet_t::rawMsgSet_t(bool all) : m_bits(new bits_t)
{
    if (all)
        m_bits->set();
}

// Declaring the copy operations leaves the class without implicit moves: moving from a set copies
// it, so m_bits is never null.
rawMsgSet_t::rawMsgSet_t(const rawMsgSet_t &other) : m_bits(new bits_t(*other.m_bits)) {}

rawMsgSet_t &rawMsgSet_t::operator=(const rawMsgSet_t &other)
{
    *m_bits = *other.m_bits;
    return *this;
}

rawMsgSet_t::~rawMsgSet_t() = default;

bool rawMsgSet_t::operator==(const rawMsgSet_t &o) const
{
    return *m_bits == *o.m_bits;
}

unsigned rawMsgSet_t::count() const
{
    return unsigned(m_bits->count());
}

bool rawMsgSet_t::isEmpty() const
{
    return m_bits->none();
}

bool rawMsgSet_t::containsAll() const
{
    return m_bits->all();
}

bool rawMsgSet_t::contains(rawMsgType_t type) const
{
    return m_bits->test(size_t(type));
}

rawMsgSet_t &rawMsgSet_t::insert(rawMsgType_t type)
{
    m_bits->set(size_t(type));
    return *this;
}

rawMsgSet_t &rawMsgSet_t::remove(rawMsgType_t type)
{
    m_bits->reset(size_t(type));
    return *this;
}

rawMsgSet_t &rawMsgSet_t::insertAll()
{
    m_bits->set();
    return *this;
}

rawMsgSet_t &rawMsgSet_t::removeAll()
{
    m_bits->reset();
    return *this;
}

// The index advances for members alone, which keeps the keys free of gaps: a set of GGA and RTCM
// gives msg0_ = "nmea_gga" and msg1_ = "rtcm".
void rawMsgSet_t::setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const
{
    const bool all = containsAll();
    // Written even when false, because loadConfig changes nothing unless it finds this key. An
    // empty set is therefore stored as this key alone.
    cfg.set(prefix + AllSetKey, all);
    if (all)
        return;
    unsigned index = 0;
    for (int i = 0; i < RawMsgTypeCount; ++i)
        if (m_bits->test(size_t(i)))
            cfg.set(msgKey(prefix, index++), toConfigString(rawMsgType_t(i)));
}

void rawMsgSet_t::loadConfig(const zorvconfig::config_t &cfg, const std::string &prefix)
{
    bool all = false;
    if (!cfg.get(prefix + AllSetKey, all))
        return;
    if (all) {
        insertAll();
        return;
    }
    removeAll();
    std::string name;
    // The first index without a name ends the list. An unknown name does not end it, so the
    // entries behind it are still loaded.
    for (unsigned index = 0; cfg.get(msgKey(prefix, index), name); ++index) {
        rawMsgType_t type;
        if (fromConfigString(name, type))
            insert(type);
    }
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const rawMsgSet_t &set)
{
    const bool all = set.containsAll();
    enc << all;
    if (all)
        return enc;
    // GGA (1) and RTCM (35) go out as 00 for the flag, 02 00 for the count, then 01 23. An empty
    // set ends after a count of zero.
    enc << static_cast<unsigned short>(set.count());
    for (int i = 0; i < RawMsgTypeCount; ++i)
        if (set.contains(rawMsgType_t(i)))
            enc << static_cast<unsigned char>(i);
    return enc;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, rawMsgSet_t &set)
{
    bool all = false;
    if ((dec >> all).error())
        return dec;
    if (all) {
        set.insertAll();
        return dec;
    }
    // Emptied before the list is read, so a frame that breaks off leaves the types read so far and
    // none from before.
    set.removeAll();
    unsigned short count = 0;
    dec >> count;
    // The frame comes from another program: a type this library does not
    // know must not end the receiver, so it is skipped and reported once the
    // list has been read.
    int unknownType = -1;
    for (unsigned i = 0; i < count; ++i) {
        unsigned char value = 0;
        if (!dec.decodeBlob(&value, 1))
            return dec;
        // The range check has to come before insert, which throws for a value of 37 or more. From
        // the list 01 40 23 the set keeps GGA and RTCM, and 64 is reported.
        if (value < RawMsgTypeCount)
            set.insert(rawMsgType_t(value));
        else if (unknownType < 0)
            unknownType = value;
    }
    if (unknownType >= 0)
        dec.failFrame(QStringLiteral("unknown raw message type %1").arg(unknownType));
    return dec;
}

} // namespace quelt_common_qt
