#pragma once

#include "devicelink/settings/systemnetcfg.h"

#include <string>

namespace quelt_common_qt
{

class msgEncoder_t;
class msgDecoder_t;

// What the controller puts into a device snapshot it saves.
struct snapshotSettings_t {
    std::string text1;
    std::string text2;
    bool includeNetConfig = false;
    systemNetConfig_t netConfig; // travels only when included
};

// The outcome of a snapshot; the error text travels only on failure.
struct snapshotResult_t {
    std::string text;
    bool ok = false;
    std::string errorText;
};

msgEncoder_t &operator<<(msgEncoder_t &enc, const snapshotSettings_t &settings);
msgDecoder_t &operator>>(msgDecoder_t &dec, snapshotSettings_t &settings);
msgEncoder_t &operator<<(msgEncoder_t &enc, const snapshotResult_t &result);
msgDecoder_t &operator>>(msgDecoder_t &dec, snapshotResult_t &result);

} // namespace quelt_common_qt
