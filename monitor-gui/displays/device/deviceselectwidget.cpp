/*
 * Offers the devices of a controller in a combo box and reports the chosen port id. init() takes
 * over the ports that exist and connects to the controller and port signals; from there
 * updateDevice() decides for one device at a time whether its entry is inserted, renamed or
 * removed. The filter setters store their criteria and run refresh(), which sends the current
 * devices through the same decision. Entries carry their port id and stay in ascending order,
 * which findDevice() relies on.
 */
#include "monitor-gui/displays/device/deviceselectwidget.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/model/alldeviceinfo.h"
#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remoteport.h"

#include <QComboBox>
#include <QIcon>
#include <QPointer>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

using quelt_common_qt::deviceInfo_t;
using quelt_common_qt::remoteController_t;
using quelt_common_qt::remoteDevice_t;
using quelt_common_qt::remotePort_t;

namespace
{

// Types with this capability take input from other devices.
const quint32 InputCapability = 0x2000;

QString displayName(const remoteDevice_t &device)
{
    return device.description(quelt_common_qt::defaultMaxDescLength);
}

} // namespace

struct deviceSelectWidget_t::private_t {
    QComboBox *comboBox = nullptr;
    // Guarded pointer: it turns null when the controller is destroyed, so handleNewPort() and
    // refresh() test it before use.
    QPointer<remoteController_t> controller;
    std::set<unsigned int> excludedDevices;
    std::set<std::string> allowedTypes;
    int requiredCapabilities = 0;
    bool requireAll = true;
    bool inputOnly = false;

    unsigned int portIdAt(int index) const { return comboBox->itemData(index, Qt::UserRole).toUInt(); }
};

deviceSelectWidget_t::deviceSelectWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    setObjectName(QStringLiteral("deviceSelectWidget"));
    resize(214, 28);
    setWindowTitle(QStringLiteral("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    d->comboBox = new QComboBox(this);
    d->comboBox->setObjectName(QStringLiteral("comboBox"));
    layout->addWidget(d->comboBox);

    // This entry has to stay first, because findDevice() starts at 1 and selectedDevice() takes
    // index 0 for no device.
    d->comboBox->addItem(quelt_common_qt::NoneString, QVariant::fromValue(NoDevice));
}

deviceSelectWidget_t::~deviceSelectWidget_t() = default;

void deviceSelectWidget_t::init(remoteController_t *controller)
{
    if (!controller)
        return;
    d->controller = controller;
    connect(controller, &remoteController_t::newPort, this, &deviceSelectWidget_t::handleNewPort,
            Qt::UniqueConnection);
    connect(controller, &remoteController_t::portDeleted, this, &deviceSelectWidget_t::handlePortDeleted,
            Qt::UniqueConnection);
    // Devices already present are added directly, and deviceUpdated covers later changes. The
    // unique connection keeps a port that is met twice from being connected twice.
    for (remotePort_t *port : controller->allPorts()) {
        connect(port, &remotePort_t::deviceUpdated, this, &deviceSelectWidget_t::updateDevice,
                Qt::UniqueConnection);
        updateDevice(port->device());
    }
    // Connected last, so that filling the list announces nothing.
    connect(d->comboBox, &QComboBox::currentIndexChanged, this,
            &deviceSelectWidget_t::handleSelectedDeviceChanged, Qt::UniqueConnection);
}

unsigned int deviceSelectWidget_t::selectedDevice() const
{
    const int index = d->comboBox->currentIndex();
    if (index <= 0)
        return NoDevice;
    return d->portIdAt(index);
}

void deviceSelectWidget_t::selectDevice(unsigned int portId)
{
    d->comboBox->setCurrentIndex(d->comboBox->findData(QVariant::fromValue(portId), Qt::UserRole));
}

void deviceSelectWidget_t::selectNone()
{
    selectDevice(NoDevice);
}

// Rebuilds the allowed type names from the capability criteria, which replaces a set given to
// setAllowedTypes().
void deviceSelectWidget_t::setRequiredCapabilities(int caps, bool requireAll)
{
    d->requiredCapabilities = caps;
    d->requireAll = requireAll;
    updateAllowedTypes();
}

int deviceSelectWidget_t::requiredCapabilities() const
{
    return d->requiredCapabilities;
}

void deviceSelectWidget_t::setInputOnly(bool inputOnly)
{
    d->inputOnly = inputOnly;
    updateAllowedTypes();
}

bool deviceSelectWidget_t::inputOnly() const
{
    return d->inputOnly;
}

void deviceSelectWidget_t::setAllowedTypes(const std::set<std::string> &types)
{
    d->allowedTypes = types;
    refresh();
}

std::set<std::string> deviceSelectWidget_t::allowedTypes() const
{
    return d->allowedTypes;
}

void deviceSelectWidget_t::setExcludedDevices(const std::set<unsigned int> &portIds)
{
    d->excludedDevices = portIds;
    refresh();
}

std::set<unsigned int> deviceSelectWidget_t::excludedDevices() const
{
    return d->excludedDevices;
}

void deviceSelectWidget_t::handleNewPort(uint portId_)
{
    if (!d->controller)
        return;
    remotePort_t *port = d->controller->port(int(portId_));
    if (!port)
        return;
    connect(port, &remotePort_t::deviceUpdated, this, &deviceSelectWidget_t::updateDevice,
            Qt::UniqueConnection);
    updateDevice(port->device());
}

void deviceSelectWidget_t::handlePortDeleted(uint portId_)
{
    int index = 0;
    if (findDevice(portId_, &index))
        d->comboBox->removeItem(index);
}

// Tied to the combo's index rather than to the device: inserting port 2 ahead of the selected port
// 5 moves that entry from index 1 to 2 and announces 5 again.
void deviceSelectWidget_t::handleSelectedDeviceChanged()
{
    emit selectedDeviceChanged(selectedDevice());
}

void deviceSelectWidget_t::updateDevice(remoteDevice_t *device_)
{
    // The port is known here only through sender(), so an entry is removed when deviceUpdated
    // itself delivers the null. When handleNewPort() passes a null on, the sender is the
    // controller, the cast gives null and the list stays as it is.
    if (!device_) {
        // A port whose new device could not be made has nothing to offer;
        // its entry would name the device that is gone.
        auto *port = qobject_cast<remotePort_t *>(sender());
        int index = 0;
        if (port && !port->device() && findDevice(port->id(), &index))
            d->comboBox->removeItem(index);
        return;
    }
    if (!device_->port())
        return;
    const unsigned int portId = device_->port()->id();
    int index = 0;
    const bool listed = findDevice(portId, &index);
    if (!allowDevice(device_)) {
        if (listed)
            d->comboBox->removeItem(index);
        // A device that is filtered out stops reporting its name changes here; if a later
        // refresh() allows it, the connection below is made again.
        disconnect(device_, nullptr, this, nullptr);
        return;
    }
    if (listed) {
        d->comboBox->setItemText(index, displayName(*device_));
    } else {
        d->comboBox->insertItem(index, QIcon(), displayName(*device_), QVariant::fromValue(portId));
    }
    // Also for a listed entry: a port's new device may take the place of the
    // one that was listed.
    connect(device_, &remoteDevice_t::customNameChanged, this, &deviceSelectWidget_t::updateDeviceName,
            Qt::UniqueConnection);
}

bool deviceSelectWidget_t::allowDevice(remoteDevice_t *device_) const
{
    if (!device_ || !device_->port())
        return false;
    if (d->excludedDevices.count(device_->port()->id()) != 0)
        return false;
    if (d->allowedTypes.empty())
        return true;
    return d->allowedTypes.count(device_->deviceInfo().oldType) != 0;
}

// Walks the ascending ids up to the first that is not smaller. With ports 1 and 4 listed at 1 and
// 2, port 4 gives true and 2, port 3 gives false and 2, and port 9 gives false and 3, the end of
// the list. updateDevice() inserts at that place, which keeps the order.
bool deviceSelectWidget_t::findDevice(uint portId_, int *index_)
{
    const int count = d->comboBox->count();
    // Entry 0 is "None".
    for (int i = 1; i < count; ++i) {
        const unsigned int listedId = d->portIdAt(i);
        if (listedId >= portId_) {
            if (index_)
                *index_ = i;
            return listedId == portId_;
        }
    }
    if (index_)
        *index_ = count;
    return false;
}

bool deviceSelectWidget_t::findDevice(uint portId_)
{
    return findDevice(portId_, nullptr);
}

void deviceSelectWidget_t::refresh()
{
    // Before init() there are no ports to walk; the stored filters take effect when init() lists
    // the devices.
    if (!d->controller)
        return;
    for (remotePort_t *port : d->controller->allPorts())
        updateDevice(port->device());
}

// The input capability is needed in addition to the mask. With a mask of 0x6, flags of 0x2 fail
// when all bits are required and pass when one is enough; a mask of 0 is met by any flags in the
// first case and by none in the second.
bool deviceSelectWidget_t::allowDeviceType(const deviceInfo_t &info_) const
{
    if (d->inputOnly && (info_.flags & InputCapability) == 0)
        return false;
    const quint32 required = quint32(d->requiredCapabilities);
    if (d->requireAll)
        return (info_.flags & required) == required;
    return (info_.flags & required) != 0;
}

void deviceSelectWidget_t::updateAllowedTypes()
{
    d->allowedTypes.clear();
    // Qualifying types that share an oldType merge into one name, and devices are later matched by
    // that name alone.
    for (const deviceInfo_t *info : quelt_common_qt::allDeviceInfo_t::instance().info()) {
        if (info && allowDeviceType(*info))
            d->allowedTypes.insert(info->oldType);
    }
    refresh();
}

void deviceSelectWidget_t::updateDeviceName()
{
    auto *device = qobject_cast<remoteDevice_t *>(sender());
    // Only the port's own device names its entry.
    if (!device || !device->port() || device->port()->device() != device)
        return;
    int index = 0;
    if (findDevice(device->port()->id(), &index))
        d->comboBox->setItemText(index, displayName(*device));
}

} // namespace quelt_common_qt_gui
