/*
 * Builds and tears down the fixture: a serial port on the test controller and a device on it, made
 * from an adjusted type description.
 */
#include "monitor-gui/displays/tests/devicedisplaytestsupport.h"

#include "devicelink/model/remoteserialport.h"
#include "devicelink/testsupport/testdeviceinfo.h"

#include <string>

namespace quelt_display_test
{

portDeviceFixture_t::portDeviceFixture_t(quint32 capabilities, bool hasDeviceWidget, int portId,
                                         const QList<QString> &correctionModes)
    : info(quelt_test::makeDeviceInfo("yorra", QStringLiteral("Yorra"), capabilities))
{
    info.deviceWidget = hasDeviceWidget;
    info.correctionModes = correctionModes;
    controller.setCoordConverter(&converter);
    // Port names count from one: the default ID 5 gives COM6.
    quelt_common_qt::remotePort_t *port =
        controller.addSerialPort(portId, "COM" + std::to_string(portId + 1));
    device = std::make_unique<quelt_test::testDevice_t>(info, port);
}

portDeviceFixture_t::~portDeviceFixture_t()
{
    // Reset by hand, so the device is gone before the controller loses its converter.
    device.reset();
    controller.setCoordConverter(nullptr);
}

} // namespace quelt_display_test
