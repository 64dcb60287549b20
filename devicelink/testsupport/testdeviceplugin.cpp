// The remote-device plug-in of one test device type. Every test type is
// built from this source; its CMake line gives the type names, the
// description and the capability flags.
#include "devicelink/testsupport/testdeviceplugin.h"

#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/qcsettings.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remotedevicefactory.h"

#include <QObject>

namespace
{

using namespace quelt_common_qt;

// The build must define all four macros, and QUELT_TEST_DESCRIPTION must be a plain string
// literal, because QStringLiteral accepts nothing else.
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
        // The position in the list is the mode's index: "None" takes 0, so a form that starts at 1
        // offers SBAS as 1 and RTK as 2. Reordering the list changes those numbers.
        info.correctionModes = {QStringLiteral("None"), QStringLiteral("SBAS"), QStringLiteral("RTK")};
        info.addAlarm(false, "Antenna open");
        info.addAlarm(true, "Temperature");
    }
    return info;
}

// The device of the test types: QC settings of its own and the small
// device protocol of testdeviceplugin.h.
class testPluginDevice_t : public remoteDevice_t
{
    Q_OBJECT

public:
    using remoteDevice_t::remoteDevice_t;

    QList<inputDeviceOffset_t> inputDeviceOffsets() const override { return m_offsets; }

protected:
    qcSettingsBase_t *createQcSettings() override
    {
        // The std::string makes == compare the text; two bare literals would compare addresses.
        // Only a plug-in built with the new type "lunder" passes true.
        auto *settings = new qcSettings_t(std::string(QUELT_TEST_NEW_TYPE) == "lunder");
        settings->reset();
        return settings;
    }

    void handleDeviceMessage(msgDecoder_t *decoder) override
    {
        // Type numbers count only within the device category: type 1 of another category must not
        // be read as a testCorrSatMsg_t.
        if (!decoder || decoder->category() != msg_t::CategoryDevice)
            return;
        switch (decoder->type()) {
        case quelt_test::testCorrSatMsg_t::Type: {
            quelt_test::testCorrSatMsg_t msg;
            // The updates wait until the whole message has decoded, so a frame that ends after the
            // id changes neither the id nor the SNR. Both updates then carry the same time.
            if (decode(*decoder, msg)) {
                updateCorrSatId(msg.id, msg.t);
                updateCorrSatSnr(msg.snr, msg.t);
            }
            break;
        }
        case quelt_test::testNetNumberMsg_t::Type: {
            quelt_test::testNetNumberMsg_t msg;
            if (decode(*decoder, msg))
                updateCorrNetNumber(msg.network, msg.t);
            break;
        }
        case quelt_test::testExtNavModeMsg_t::Type: {
            quelt_test::testExtNavModeMsg_t msg;
            if (decode(*decoder, msg)) {
                updateExtNavMode(msg.mode, msg.t);
                updateExtNavModeBeam(msg.beam, msg.t);
            }
            break;
        }
        case quelt_test::testSerialNumberMsg_t::Type: {
            quelt_test::testSerialNumberMsg_t msg;
            if (decode(*decoder, msg))
                setSerialNumber(msg.serial);
            break;
        }
        case quelt_test::testTargetCoordSysMsg_t::Type: {
            quelt_test::testTargetCoordSysMsg_t msg;
            if (decode(*decoder, msg))
                setPositionTargetCoordSysId(msg.id);
            break;
        }
        case quelt_test::testInputOffsetsMsg_t::Type: {
            quelt_test::testInputOffsetsMsg_t msg;
            if (decode(*decoder, msg)) {
                // Each message brings the complete list and replaces the old one; a count of 0
                // leaves it empty.
                m_offsets.clear();
                for (const auto &o : msg.offsets) {
                    inputDeviceOffset_t offset;
                    offset.portId = o.portId;
                    offset.offset = xyz_t(o.x, o.y, o.z);
                    m_offsets.append(offset);
                }
                // Emitted after the list is filled, so a directly connected slot that calls
                // inputDeviceOffsets() reads the new offsets.
                emit inputDeviceOffsetsChanged();
            }
            break;
        }
        default:
            break;
        }
    }

private:
    // A frame that does not decode whole changes nothing.
    static bool decode(msgDecoder_t &decoder, msg_t &msg)
    {
        // After an error msg may be partly filled: testInputOffsetsMsg_t still appends the entry
        // whose read failed. Callers must therefore use msg only when this returns true.
        decoder.decodeMessage(msg);
        return !decoder.error();
    }

    QList<inputDeviceOffset_t> m_offsets;
};

} // namespace

// The object that Qt's plug-in loader creates from the library. Q_INTERFACES lets qobject_cast
// find the factory interface on it; the host then reads info() and calls create() for a device on
// a port.
class testDeviceFactory_t : public QObject, public quelt_common_qt::remoteDeviceFactory_t
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.merrowin.quelt.remoteDeviceFactory/2.0")
    Q_INTERFACES(quelt_common_qt::remoteDeviceFactory_t)

public:
    const deviceInfo_t &info() const override
    {
        // Built on the first call and then kept, because create() passes this same object to its
        // devices and the description must outlive them.
        static const deviceInfo_t description = makeInfo();
        return description;
    }

    remoteDevice_t *create(remotePort_t *port, QObject *parent) override
    {
#ifdef QUELT_TEST_NULL_DEVICE
        // This build variant still describes its type through info() but makes no device, which
        // lets tests take the path of a factory that returns null.
        return nullptr;
#else
        return new testPluginDevice_t(info(), port, parent);
#endif
    }
};

#include "testdeviceplugin.moc"
