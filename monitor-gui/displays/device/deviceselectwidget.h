#pragma once

#include <QWidget>

#include <memory>
#include <set>
#include <string>

namespace quelt_common_qt
{
class remoteController_t;
class remoteDevice_t;
struct deviceInfo_t;
} // namespace quelt_common_qt

namespace quelt_common_qt_gui
{

// A combo box of the controller's devices, by display name, in ascending
// port order after a first "None" entry (port id 255). The list follows the
// controller live: a port's device appears when the port gets one, its entry
// goes with the port and its text follows the device's custom name. Callers
// narrow the list by type names (a device type is named by its controller
// name), by the capabilities a type must have, by input devices only and by
// excluded ports.
class deviceSelectWidget_t : public QWidget
{
    Q_OBJECT

public:
    // The port id of the "None" entry, and of no selection.
    static constexpr unsigned int NoDevice = 255;

    explicit deviceSelectWidget_t(QWidget *parent = nullptr);
    ~deviceSelectWidget_t() override;

    // Call once, before the setters: lists the controller's devices and
    // follows it from then on. The controller is not owned.
    void init(quelt_common_qt::remoteController_t *controller);

    // The port id of the current entry; NoDevice for "None" or no entry.
    unsigned int selectedDevice() const;
    // A port that is not listed leaves the combo without a current entry.
    void selectDevice(unsigned int portId);
    void selectNone();

    // The capability bits a device type must have: all of them, or at least
    // one. When no known type qualifies, no type restriction remains and
    // every device is offered.
    void setRequiredCapabilities(int caps, bool requireAll);
    int requiredCapabilities() const;
    // Offers only types with the input capability (0x2000).
    void setInputOnly(bool inputOnly);
    bool inputOnly() const;
    // The type names offered; empty offers every type.
    void setAllowedTypes(const std::set<std::string> &types);
    std::set<std::string> allowedTypes() const;
    // Ports never offered.
    void setExcludedDevices(const std::set<unsigned int> &portIds);
    std::set<unsigned int> excludedDevices() const;

signals:
    void selectedDeviceChanged(uint portId_);

private slots:
    void handleNewPort(uint portId_);
    void handlePortDeleted(uint portId_);
    void handleSelectedDeviceChanged();
    void updateDevice(quelt_common_qt::remoteDevice_t *device_);
    bool allowDevice(quelt_common_qt::remoteDevice_t *device_) const;
    // The entry of the port (true) or the place where it belongs (false).
    bool findDevice(uint portId_, int *index_);
    bool findDevice(uint portId_);
    void refresh();
    bool allowDeviceType(const quelt_common_qt::deviceInfo_t &info_) const;
    void updateAllowedTypes();
    void updateDeviceName();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
