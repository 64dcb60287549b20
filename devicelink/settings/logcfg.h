#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

namespace quelt_common_qt
{

class msgEncoder_t;
class msgDecoder_t;

enum logChannelType_t : int {
    logChannelRaw = 0,
    logChannelCsv = 1,
};

// "Raw - use for diagnostic logging", "CSV - NMEA, not used for diagnostic
// logging", else "Unknown".
QString logChannelTypeString(logChannelType_t type);

// The settings of one log channel of a device. The controller gives the
// fields their meaning; the library keeps and carries them.
struct logCfg_t {
    bool firstFlag;
    int code; // one byte on the wire
    std::string text;
    bool secondFlag;
    quint32 value32;

    logCfg_t() { reset(); }
    void reset();
};

// The CSV output fields of a device, one bit per field number.
struct csvOutputCfg_t {
    quint32 fields;

    csvOutputCfg_t() { reset(); }
    void reset() { fields = 0xFFFFFFFFu; }

    // Field numbers wrap at 32.
    bool fieldIsEnabled(unsigned field) const { return fields & (1u << (field % 32)); }
    void setField(unsigned field, bool enabled);

    void encode(msgEncoder_t &enc) const;
    void decode(msgDecoder_t &dec);
};

msgEncoder_t &operator<<(msgEncoder_t &enc, const logCfg_t &cfg);
msgDecoder_t &operator>>(msgDecoder_t &dec, logCfg_t &cfg);
msgEncoder_t &operator<<(msgEncoder_t &enc, const csvOutputCfg_t &cfg);
msgDecoder_t &operator>>(msgDecoder_t &dec, csvOutputCfg_t &cfg);

} // namespace quelt_common_qt
