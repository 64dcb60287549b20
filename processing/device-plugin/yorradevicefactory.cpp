/*
 * Makes the plug-in's decoder, settings form and output set. Each create call returns a new object
 * without a parent, and the factory keeps no pointer to it; the device description alone is one
 * shared object.
 */
#include "processing/device-plugin/yorradevicefactory.h"

#include "processing/device-plugin/yorradevice.h"
#include "processing/device-plugin/yorradeviceinfo.h"
#include "processing/device-plugin/yorraoutputset.h"
#include "processing/gui/devicecommonsettingsgui.h"

namespace corvel
{

yorraDeviceFactory_t::yorraDeviceFactory_t(QObject *parent) : deviceFactory_t(parent) {}

yorraDeviceFactory_t::~yorraDeviceFactory_t() = default;

const deviceInfo_t *yorraDeviceFactory_t::deviceInfo() const
{
    return &yorraDeviceInfo();
}

device_t *yorraDeviceFactory_t::createDevice()
{
    return new yorraDevice_t;
}

deviceSettingsGui_t *yorraDeviceFactory_t::createDeviceSettingsGui()
{
    auto *widget = new deviceCommonSettingsGui_t;
    // The description fits the general form to this device; its two reference flags keep both
    // entries shown.
    widget->configureForDevice(yorraDeviceInfo());
    return widget;
}

deviceOutputSet_t *yorraDeviceFactory_t::createDeviceOutputSet()
{
    return new yorraOutputSet_t;
}

} // namespace corvel
