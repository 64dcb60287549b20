/*
 * Builds the device description in a lambda that runs on the first call only. Later calls return a
 * reference to the same constant object, so its address can be kept.
 */
#include "processing/device-plugin/yorradeviceinfo.h"

#include "processing/core/deviceinfo.h"
#include "processing/core/outputtypes.h"

namespace corvel
{

const deviceInfo_t &yorraDeviceInfo()
{
    static const deviceInfo_t info = [] {
        deviceInfo_t i;
        i.typeId = QStringLiteral("yorra");
        i.displayName = QStringLiteral("Cyrrel");
        i.fileSuffix = QStringLiteral("cyrrel");
        // The heading outputs are not offered: the receivers report no heading.
        i.outputTypes =
            QStringList{OutputTypePvt,       OutputTypeLBand,       OutputTypeQc,   OutputTypeDiagnostic,
                        OutputTypeSatellite, OutputTypeSatelliteQc, OutputTypeStats};
        i.appMask = 3;
        // Separate bits, which the settings form tests one by one: position and heading entries
        // both appear.
        i.flags = deviceInfo_t::ReferencePositionFlag | deviceInfo_t::ReferenceHeadingFlag;
        return i;
    }();
    return info;
}

} // namespace corvel
