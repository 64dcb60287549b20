#pragma once

#include <QString>
#include <bitset>
#include <memory>
#include <string>

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt
{

class msgEncoder_t;
class msgDecoder_t;

// The device messages that the controller can forward unchanged.
enum rawMsgType_t : int {
    rawNmeaDtm = 0,
    rawNmeaGga,
    rawNmeaGll,
    rawNmeaGns,
    rawNmeaGsa,
    rawNmeaGst,
    rawNmeaGsv,
    rawNmeaHdt,
    rawNmeaRmc,
    rawNmeaRot,
    rawNmeaThs,
    rawNmeaTtm,
    rawNmeaVtg,
    rawNmeaZda,
    rawNmeaDpgga,
    rawNmeaPnctrNavq,
    rawNmeaPnctrRxq,
    rawNmeaPnctrSats,
    rawAlvetEphem,
    rawAlvetMeas,
    rawAlvetPvt,
    rawBronnAlm,
    rawBronnEphem,
    rawBronnMeas,
    rawBronnPvt,
    rawBrevonAlm,
    rawBrevonEphem,
    rawBrevonMeas,
    rawBrevonPvt,
    rawLunderAlm,
    rawLunderEphem,
    rawLunderMeas1,
    rawLunderMeas3,
    rawLunderPvt,
    rawYorraPvt,
    rawRtcm,
    rawTss1,
    RawMsgTypeCount // 37
};

// The description shown to users; "Unknown" for a value outside the table.
QString toString(rawMsgType_t type);
// The name used in configuration files; empty outside the table.
std::string toConfigString(rawMsgType_t type);
// Exact, case-sensitive names; false leaves `type` unchanged.
bool fromConfigString(const std::string &name, rawMsgType_t &type);

// A set of raw message types.
class rawMsgSet_t
{
public:
    explicit rawMsgSet_t(bool all = false);
    rawMsgSet_t(const rawMsgSet_t &other);
    rawMsgSet_t &operator=(const rawMsgSet_t &other);
    ~rawMsgSet_t();

    bool operator==(const rawMsgSet_t &o) const;
    bool operator!=(const rawMsgSet_t &o) const { return !(*this == o); }

    unsigned count() const;
    bool isEmpty() const;
    bool containsAll() const;

    // A type outside the table is a programmer error: these throw
    // std::out_of_range for it.
    bool contains(rawMsgType_t type) const;
    rawMsgSet_t &insert(rawMsgType_t type);
    rawMsgSet_t &remove(rawMsgType_t type);

    rawMsgSet_t &insertAll();
    rawMsgSet_t &removeAll();

    // Keys under the prefix: "all_set", and when not all, "msg0_",
    // "msg1_", ... holding the configuration names in ascending order.
    void setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const;
    // Without "all_set" the set stays as it is; unknown names are skipped.
    void loadConfig(const zorvconfig::config_t &cfg, const std::string &prefix);

private:
    using bits_t = std::bitset<RawMsgTypeCount>;
    std::unique_ptr<bits_t> m_bits;
};

// One byte "all"; otherwise a 16-bit count and one byte per type.
msgEncoder_t &operator<<(msgEncoder_t &enc, const rawMsgSet_t &set);
// A received type outside the table is skipped and fails the frame.
msgDecoder_t &operator>>(msgDecoder_t &dec, rawMsgSet_t &set);

} // namespace quelt_common_qt
