/*
 * Moves wind settings between memory, a keyed config_t and the binary message stream; the wind
 * status uses the stream alone. Conversions of a location search LocationTable in both directions,
 * so a word that toConfigString takes from a row is one that fromConfigString finds again. Config
 * entries are found by key and may be missing, while stream fields have no names and depend on
 * their order.
 */
#include "devicelink/settings/windcfg.h"

#include "base/config/config.h"
#include "devicelink/helpers/constants.h"
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

namespace quelt_common_qt
{

namespace
{

struct locationRow_t {
    windStatusConfig_t::location_t value;
    const char *word;
    const char *text;
};

// A location added to the enum needs a row here. Without one it displays as UnknownString, is
// saved as an empty word and cannot be loaded back.
const locationRow_t LocationTable[] = {
    {windStatusConfig_t::port, "port", "Port"},
    {windStatusConfig_t::starboard, "starboard", "Starboard"},
    {windStatusConfig_t::bow, "bow", "Bow"},
    {windStatusConfig_t::stern, "stern", "Stern"},
};

const locationRow_t *findLocation(windStatusConfig_t::location_t location)
{
    for (const locationRow_t &row : LocationTable)
        if (row.value == location)
            return &row;
    return nullptr;
}

// Widens to int so that the file can hold -1: port 3 is written as 3, NoPort (255) as -1.
int portIdForFile(quint8 id)
{
    return id == windStatusConfig_t::NoPort ? -1 : int(id);
}

// A negative or missing id keeps the field: no port stays no port.
void loadPortId(const zorvconfig::config_t &cfg, const std::string &key, quint8 &id)
{
    int value = -1;
    if (cfg.get(key, value) && value >= 0)
        id = quint8(value & 0xFF);
}

void loadLocation(const zorvconfig::config_t &cfg, const std::string &key,
                  windStatusConfig_t::location_t &out)
{
    std::string word;
    // The result of fromConfigString can be ignored, because it assigns only on a match and an
    // unknown word leaves the field as it was.
    if (cfg.get(key, word))
        fromConfigString(word, out);
}

} // namespace

QString toString(windStatusConfig_t::location_t location)
{
    const locationRow_t *row = findLocation(location);
    return row ? QString::fromLatin1(row->text) : UnknownString;
}

std::string toConfigString(windStatusConfig_t::location_t location)
{
    const locationRow_t *row = findLocation(location);
    return row ? std::string(row->word) : std::string();
}

bool fromConfigString(const std::string &word, windStatusConfig_t::location_t &out)
{
    for (const locationRow_t &row : LocationTable) {
        if (word == row.word) {
            out = row.value;
            return true;
        }
    }
    return false;
}

void windStatusConfig_t::setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const
{
    cfg.set(prefix + "heading_port_id", portIdForFile(headingPortId));
    cfg.set(prefix + "speed_port_id", portIdForFile(speedPortId));
    cfg.set(prefix + "stats_period", statsPeriod);
    cfg.set(prefix + "across_location", toConfigString(acrossLocation));
    cfg.set(prefix + "along_location", toConfigString(alongLocation));
}

void windStatusConfig_t::loadConfig(const zorvconfig::config_t &cfg, const std::string &prefix)
{
    loadPortId(cfg, prefix + "heading_port_id", headingPortId);
    loadPortId(cfg, prefix + "speed_port_id", speedPortId);
    cfg.get(prefix + "stats_period", statsPeriod);
    loadLocation(cfg, prefix + "across_location", acrossLocation);
    loadLocation(cfg, prefix + "along_location", alongLocation);
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const windStatus_t &status)
{
    enc << status.flags;
    // Only values whose bit is set are sent, in rising index order. Bits 5 to 7 of flags travel
    // too but bring no value.
    for (int i = 0; i < windStatus_t::ValueCount; ++i)
        if (status.flags & (1u << i))
            enc << status.values[i];
    return enc;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, windStatus_t &status)
{
    // The flags must come first, as they decide what follows. With flags 5 (bits 0 and 2) only
    // values[0] and values[2] are read; the others keep what status held before.
    dec >> status.flags;
    for (int i = 0; i < windStatus_t::ValueCount; ++i)
        if (status.flags & (1u << i))
            dec >> status.values[i];
    return dec;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const windStatusConfig_t &cfg)
{
    // Along goes before across here, the reverse of the order in setConfig; the decoder below
    // relies on it.
    return enc << cfg.headingPortId << cfg.speedPortId << cfg.statsPeriod << cfg.alongLocation
               << cfg.acrossLocation;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, windStatusConfig_t &cfg)
{
    return dec >> cfg.headingPortId >> cfg.speedPortId >> cfg.statsPeriod >> cfg.alongLocation >>
           cfg.acrossLocation;
}

} // namespace quelt_common_qt
