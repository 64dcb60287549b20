#pragma once

#include "devicelink/coordconverter.h"
#include "devicelink/deviceinfo.h"
#include "devicelink/testsupport/testcontroller.h"
#include "devicelink/testsupport/testdevice.h"

#include <QtGlobal>

#include <memory>

namespace quelt_display_test {

// A test device on a serial port of a test controller whose coordinate
// converter is the plain one, so the device's display position is its WGS84
// position unchanged. The device goes first, then its controller.
struct portDeviceFixture_t
{
    // A device of a hand-made type with the capability word, the
    // device-widget flag and the correction mode names given.
    explicit portDeviceFixture_t(quint32 capabilities = 0, bool hasDeviceWidget = false, int portId = 5,
                                 const QList<QString>& correctionModes = {});
    ~portDeviceFixture_t();

    quelt_common_qt::coordConverter_t converter;
    quelt_test::testController_t controller;
    quelt_common_qt::deviceInfo_t info;
    std::unique_ptr<quelt_test::testDevice_t> device;
};

} // namespace quelt_display_test
