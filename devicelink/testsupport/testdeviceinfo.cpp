/*
 * Fills in a device description from its arguments; members not set here keep what deviceInfo_t's
 * own construction gives them.
 */
#include "devicelink/testsupport/testdeviceinfo.h"

namespace quelt_test
{

quelt_common_qt::deviceInfo_t makeDeviceInfo(const std::string &oldType, const QString &description,
                                             quint32 flags, const std::string &newType)
{
    quelt_common_qt::deviceInfo_t info;
    info.oldType = oldType;
    info.newType = newType.empty() ? oldType : newType;
    info.description = description;
    info.flags = flags;
    return info;
}

} // namespace quelt_test
