#pragma once

#include "devicelink/model/deviceinfo.h"

#include <QString>
#include <QtGlobal>
#include <string>

namespace quelt_test
{

// A device description made by hand, for devices that tests construct
// without a plug-in. The new type is the old type unless given.
quelt_common_qt::deviceInfo_t makeDeviceInfo(const std::string &oldType, const QString &description,
                                             quint32 flags = 0, const std::string &newType = std::string());

} // namespace quelt_test
