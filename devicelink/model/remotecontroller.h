#pragma once

#include "devicelink/messages/endiantypes.h"
#include "devicelink/messages/msgenums.h"
#include "devicelink/model/coordconverter.h"
#include "devicelink/model/modelmetatypes.h"
#include "devicelink/satellites/almanac.h"
#include "devicelink/settings/netportcfg.h"
#include "devicelink/settings/plvipserver.h"
#include "devicelink/settings/snapshot.h"

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <memory>
#include <string>

namespace quelt_common_qt
{

class almMgrBeidou_t;
class almMgrGalileo_t;
class almMgrGlonass_t;
class almMgrGps_t;
class almMgrSbas_t;
class msg_t;
class msgConnection_t;
class msgDecoder_t;
class remoteDevice_t;
class remoteNetPort_t;
class remotePort_t;
class remoteSerialPort_t;

// The client side of the controller program and its live model. An
// application creates one client and calls connect(): the client starts the
// controller (or, with QUELT_CONTROLLER_NO_START set, only joins a running
// one), keeps the framed TCP connection to it, applies every feedback, data
// and device-specific message to the model and sends the commands of its
// own, its ports and their devices. Every failure reaches connectionError
// as a text; none is fatal. Everything runs in the thread of the client.
class remoteController_t : public QObject
{
    Q_OBJECT

public:
    // Nothing is started.
    explicit remoteController_t(QObject *parent = nullptr);
    ~remoteController_t() override;

    static constexpr int PortCount = 255; // ids 0 to 254; 255 is the controller

    // The state of the started controller; not running when none was.
    QProcess::ProcessState state() const;
    // 0 until the controller has reported itself; frames other than that
    // report are dropped while it is 0.
    unsigned processId() const;

    // The delay between connection attempts, for the connections made
    // from now on; tests shorten it.
    void setConnectionRetryDelay(int milliseconds);

    // The port with the id; null outside 0 to 254 or for an empty slot.
    remotePort_t *port(int id) const;
    // The port when its information reports a serial (or network) port and
    // it is one; else null.
    remoteSerialPort_t *serialPort(int id) const;
    remoteNetPort_t *netPort(int id) const;
    // The device of the port; null without port or device.
    remoteDevice_t *device(int id) const;
    // The port with the lowest id whose name equals the name exactly.
    remotePort_t *findPortByName(const std::string &name) const;
    // Every port, in ascending id order.
    QList<remotePort_t *> allPorts() const;

    almMgrBeidou_t *almMgrBeidou() const;
    almMgrGalileo_t *almMgrGalileo() const;
    almMgrGps_t *almMgrGps() const;
    almMgrGlonass_t *almMgrGlonass() const;
    almMgrSbas_t *almMgrSbas() const;

    // The last correction-service server list.
    const std::string &plvIpId() const;
    const QString &plvIpPath() const;
    const QList<plvIpServer_t> &plvIpServers() const;

    // -1: no time device.
    int timeDevicePortId() const;
    unsigned systemAlarms() const;
    double systemAlarmsTimestamp() const;
    unsigned rotSampleSize() const;
    double dataTimestampOffset() const;

    // The shared converter of display and plane positions; not owned, may
    // be null. Devices follow it through coordConverterChanged.
    coordConverter_t *coordConverter() const;
    // Setting the same converter again does nothing.
    void setCoordConverter(coordConverter_t *cvt);

    // Commands to the controller; each is sent at once. Without a
    // connection (before connect) a command is dropped.
    void setTimeDevicePortId(int id);
    void setRotSampleSize(unsigned sampleSize);
    void queryRotSampleSize();
    void queryPlvIpConfig();
    void readPlvIpConfig(const QString &path);
    void readSatdefs(const QString &path);
    void saveSnapshot(const std::string &name, const snapshotSettings_t &settings);

public slots:
    // Starts the controller, or only connects to a running one.
    void connect();
    void reportInitUi();
    void loadSettings();
    void saveSettings();
    void useDefaultSettings();
    void importGpsAlmanac(const quelt_common_qt::almanacGps_t &alm);
    void requestAllAlmanacs(quelt_common_qt::almanacType_t type);
    // Each id travels as its low byte.
    void requestAlmanacs(quelt_common_qt::almanacType_t type, const QList<uint> &ids);
    void createNetPort(const std::string &devType, const std::string &devName, const std::string &desc,
                       const quelt_common_qt::netPortCfg_t &cfg, uint newPortId = 255);

signals:
    void connected();
    void connectionError(const QString &desc_);
    void initialized();
    void newPort(uint portId_);
    void portDeleted(uint portId_);
    void loadSettingsDone();
    void saveSettingsDone();
    void useDefaultSettingsDone();
    void dataTimestampOffsetUpdated(endian::f64_t offset_);
    void deviceUpdated();
    void plvIpConfigUpdated();
    void snapshotFinished(const quelt_common_qt::snapshotResult_t &result_);
    void coordConverterChanged(quelt_common_qt::coordConverter_t *cvt_);
    void timeDeviceUpdated();
    void systemAlarmsUpdated();
    void rotSampleSizeUpdated(endian::u32_t sampleSize_);
    void vhdInfoUpdated(double raw_heading_, double attitude_, double baseline_, double heading_rms_);

protected:
    // Puts the port (or nothing) into the slot `id` and becomes its parent;
    // a different port that held the slot is deleted. False, with nothing
    // changed, for an id outside 0 to 254 or a port of another id.
    bool storePort(int id, remotePort_t *port);
    // Takes the connection as its child and wires it to the client; a
    // connection held before is cut off and deleted later. Does not
    // connect it.
    void setConnection(msgConnection_t *connection);
    msgConnection_t *connection() const;

private slots:
    void noticeCoordConverterDestroyed();
    void sendMessage(quelt_common_qt::msg_t *msg_);
    void handleMessage(quelt_common_qt::msgDecoder_t *dec);
    void handleConnectionError(const QString &text);
    void handleDecodeError(quelt_common_qt::msgDecoder_t *dec, const QString &text);
    void handleProcessState(QProcess::ProcessState state);
    void printControllerOutput();
    void handlePortDeviceUpdated();

private:
    bool startController();
    void openConnection();
    void sendCommand(const msg_t &msg);
    void handleFeedback(msgDecoder_t &dec);
    void handleData(msgDecoder_t &dec);
    void handlePortFeedback(msgDecoder_t &dec);
    void deleteAllPorts();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt
