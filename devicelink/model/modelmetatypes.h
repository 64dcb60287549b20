#pragma once

#include "devicelink/messages/bufferref.h"
#include "devicelink/messages/msg.h"
#include "devicelink/messages/msgenums.h"
#include "devicelink/settings/netportcfg.h"
#include "devicelink/settings/serialportcfg.h"

#include <QMetaType>

// The value types that the live model's signals and slots carry, declared
// once here so that every header of the model sees them before its signals.
Q_DECLARE_METATYPE(quelt_common_qt::portInfo_t)
Q_DECLARE_METATYPE(quelt_common_qt::portLock_t)
Q_DECLARE_METATYPE(quelt_common_qt::uploadStatus_t)
Q_DECLARE_METATYPE(quelt_common_qt::netPortCfg_t)
Q_DECLARE_METATYPE(quelt_common_qt::netPortStatus_t)
Q_DECLARE_METATYPE(quelt_common_qt::serialPortCfg_t)
Q_DECLARE_METATYPE(quelt_common_qt::bufferRef_t)
Q_DECLARE_METATYPE(quelt_common_qt::msg_t *)

namespace quelt_common_qt
{

// Registers the model's value types and the `endian` aliases by name, for
// queued connections and connections by signature text. The library does
// this once when it loads; calling it again does nothing new.
void registerModelMetaTypes();

} // namespace quelt_common_qt
