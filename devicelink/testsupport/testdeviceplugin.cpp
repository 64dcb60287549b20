// The remote-device plug-in of one test device type. Every test type is
// built from this source; its CMake line gives the type names, the
// description and the capability flags.
#include "devicelink/deviceinfo.h"
#include "devicelink/remotedevice.h"
#include "devicelink/remotedevicefactory.h"

#include <QObject>

namespace {

using namespace quelt_common_qt;

deviceInfo_t makeInfo()
{
    deviceInfo_t info;
    info.oldType = QUELT_TEST_OLD_TYPE;
    info.newType = QUELT_TEST_NEW_TYPE;
    info.description = QStringLiteral(QUELT_TEST_DESCRIPTION);
    info.flags = QUELT_TEST_FLAGS;
    if (info.flags & deviceInfo_t::FlagQueltReceiver) {
        // A receiver of the family: the quality forms list its correction
        // modes from index 1 on, the alarm views its two alarm bits.
        info.deviceWidget = true;
        info.correctionModes = {QStringLiteral("None"), QStringLiteral("SBAS"), QStringLiteral("RTK")};
        info.addAlarm(false, "Antenna open");
        info.addAlarm(true, "Temperature");
    }
    return info;
}

} // namespace

class testDeviceFactory_t : public QObject, public quelt_common_qt::remoteDeviceFactory_t
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.merrowin.quelt.remoteDeviceFactory/2.0")
    Q_INTERFACES(quelt_common_qt::remoteDeviceFactory_t)

public:
    const deviceInfo_t &info() const override
    {
        static const deviceInfo_t description = makeInfo();
        return description;
    }

    remoteDevice_t *create(remotePort_t *port, QObject *parent) override
    {
#ifdef QUELT_TEST_NULL_DEVICE
        return nullptr;
#else
        return new remoteDevice_t(info(), port, parent);
#endif
    }
};

#include "testdeviceplugin.moc"
