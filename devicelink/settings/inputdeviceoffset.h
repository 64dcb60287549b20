#pragma once

#include "devicelink/settings/xyz.h"

#include <QtGlobal>

namespace quelt_common_qt
{

// The lever arm of an input device: where it sits relative to the receiver.
struct inputDeviceOffset_t {
    static constexpr quint32 NoPort = 255; // the protocol's value for no port

    quint32 portId = NoPort;
    xyz_t offset;
};

} // namespace quelt_common_qt
