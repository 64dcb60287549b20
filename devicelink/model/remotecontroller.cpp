/*
 * Launches the controller program or joins a running one, keeps the connection to it and the table
 * of ports, and turns requests of the application into command messages. Control starts at
 * connect(): startController() launches the process, handleProcessState() opens the socket once it
 * runs, and setConnection() wires the socket's signals to the handlers. Commands leave through
 * sendCommand() and do not touch the stored values; those change when the controller's feedback is
 * dispatched, so a getter returns the old value until then. Ports enter the table through
 * storePort(), and the lookups read it.
 */
#include "devicelink/model/remotecontroller.h"

#include "devicelink/helpers/manufacturerinfo.h"
#include "devicelink/messages/cmdmsgs.h"
#include "devicelink/messages/socketmsgconnection.h"
#include "devicelink/model/coordconverter.h"
#include "devicelink/model/remotecontroller_p.h"
#include "devicelink/model/remotenetport.h"
#include "devicelink/model/remoteserialport.h"

#include <QDebug>

namespace quelt_common_qt
{

namespace
{

// The maker whose panel computers run the controller in its own mode; every
// other computer is a desktop.
const QString PanelMaker = QStringLiteral("Hatteland Display");

// Any code outside 2 to 6, 0 included, falls back to the text passed in, which is the process's
// own error string.
QString exitCodeText(int code, const QString &errorString)
{
    switch (code) {
    case 2:
        return QStringLiteral("Connection Failed");
    case 3:
        return QStringLiteral("Connection Lost");
    case 4:
        return QStringLiteral("Connection Error");
    case 5:
        return QStringLiteral("Connection Timed Out");
    case 6:
        return QStringLiteral("Failed to find required device library");
    default:
        return errorString;
    }
}

} // namespace

remoteController_t::remoteController_t(QObject *parent) : QObject(parent), d(std::make_unique<private_t>())
{
    d->almBeidou = new almMgrBeidou_t(this);
    d->almGalileo = new almMgrGalileo_t(this);
    d->almGps = new almMgrGps_t(this);
    d->almGlonass = new almMgrGlonass_t(this);
    d->almSbas = new almMgrSbas_t(this);
}

// The process, the connection and the ports are children and go with the
// QObject tree; cut them off first so that nothing they emit while they are
// destroyed reaches this half-destroyed client.
remoteController_t::~remoteController_t()
{
    if (d->process)
        d->process->disconnect(this);
    if (d->connection)
        d->connection->disconnect(this);
    d->ports.fill(nullptr);
}

QProcess::ProcessState remoteController_t::state() const
{
    return d->process ? d->process->state() : QProcess::NotRunning;
}

unsigned remoteController_t::processId() const
{
    return d->processId;
}

// A negative delay keeps the connection's own default, since openConnection() passes the value on
// only when it is 0 or more.
void remoteController_t::setConnectionRetryDelay(int milliseconds)
{
    d->retryDelay = milliseconds;
}

remotePort_t *remoteController_t::port(int id) const
{
    // As unsigned, so that negative ids fall outside too.
    if (unsigned(id) >= unsigned(PortCount))
        return nullptr;
    // As unsigned, -1 becomes 4294967295 and fails the test above, as 255 does; 254 is the last id
    // that reaches the table.
    return d->ports[size_t(id)];
}

remoteSerialPort_t *remoteController_t::serialPort(int id) const
{
    remotePort_t *p = port(id);
    if (!p || p->type() != portTypeSerial)
        return nullptr;
    // A port keeps its object when the controller later reports another
    // type, so the class is checked as well.
    return qobject_cast<remoteSerialPort_t *>(p);
}

remoteNetPort_t *remoteController_t::netPort(int id) const
{
    remotePort_t *p = port(id);
    if (!p || p->type() != portTypeNetwork)
        return nullptr;
    return qobject_cast<remoteNetPort_t *>(p);
}

remoteDevice_t *remoteController_t::device(int id) const
{
    remotePort_t *p = port(id);
    return p ? p->device() : nullptr;
}

remotePort_t *remoteController_t::findPortByName(const std::string &name) const
{
    for (remotePort_t *p : d->ports)
        if (p && p->info().name == name)
            return p;
    return nullptr;
}

QList<remotePort_t *> remoteController_t::allPorts() const
{
    QList<remotePort_t *> ports;
    for (remotePort_t *p : d->ports)
        if (p)
            ports.append(p);
    return ports;
}

almMgrBeidou_t *remoteController_t::almMgrBeidou() const
{
    return d->almBeidou;
}
almMgrGalileo_t *remoteController_t::almMgrGalileo() const
{
    return d->almGalileo;
}
almMgrGps_t *remoteController_t::almMgrGps() const
{
    return d->almGps;
}
almMgrGlonass_t *remoteController_t::almMgrGlonass() const
{
    return d->almGlonass;
}
almMgrSbas_t *remoteController_t::almMgrSbas() const
{
    return d->almSbas;
}

const std::string &remoteController_t::plvIpId() const
{
    return d->plvIpId;
}
const QString &remoteController_t::plvIpPath() const
{
    return d->plvIpPath;
}
const QList<plvIpServer_t> &remoteController_t::plvIpServers() const
{
    return d->plvIpServers;
}

int remoteController_t::timeDevicePortId() const
{
    return d->timeDevicePortId;
}
unsigned remoteController_t::systemAlarms() const
{
    return d->systemAlarms;
}
double remoteController_t::systemAlarmsTimestamp() const
{
    return d->systemAlarmsTimestamp;
}
unsigned remoteController_t::rotSampleSize() const
{
    return d->rotSampleSize;
}
double remoteController_t::dataTimestampOffset() const
{
    return d->dataTimestampOffset;
}

coordConverter_t *remoteController_t::coordConverter() const
{
    return d->coordConverter;
}

void remoteController_t::setCoordConverter(coordConverter_t *cvt)
{
    if (cvt == d->coordConverter)
        return;
    // Without this cut, the later destruction of the old converter would still call
    // noticeCoordConverterDestroyed() and clear the new one.
    if (d->coordConverter)
        QObject::disconnect(d->coordConverter, nullptr, this, nullptr);
    d->coordConverter = cvt;
    // The converter is not owned and may die first; its destroyed signal then clears the pointer.
    // QObject:: is spelled out because this class's own connect() hides the inherited one.
    if (cvt)
        QObject::connect(cvt, &QObject::destroyed, this, &remoteController_t::noticeCoordConverterDestroyed);
    emit coordConverterChanged(cvt);
}

// The pointer is cleared before the signal goes out, so a listener that asks coordConverter() gets
// null and not the dying object.
void remoteController_t::noticeCoordConverterDestroyed()
{
    d->coordConverter = nullptr;
    emit coordConverterChanged(nullptr);
}

bool remoteController_t::storePort(int id, remotePort_t *port)
{
    if (unsigned(id) >= unsigned(PortCount) || (port && port->id() != quint32(id)))
        return false;
    remotePort_t *&slot = d->ports[size_t(id)];
    // Storing the same port again must stop here; going on would delete the very object that stays
    // in the slot.
    if (slot == port)
        return true;
    // The slot is switched before the old port is deleted, so a lookup made during the deletion
    // does not find the dying object, and the old port's destroyed handler sees another pointer in
    // the slot and leaves it alone.
    remotePort_t *previous = slot;
    slot = port;
    delete previous;
    if (port) {
        port->setParent(this);
        // A port deleted by anyone else must not stay in its slot.
        QObject::connect(port, &QObject::destroyed, this, [this, id, port] {
            // The signal comes from the port's destructor, so the address is only compared, never
            // dereferenced.
            if (d && d->ports[size_t(id)] == port)
                d->ports[size_t(id)] = nullptr;
        });
    }
    return true;
}

// ---- starting and connecting

void remoteController_t::connect()
{
    // Any non-empty value of the variable counts, even "0". The socket is then opened at once; on
    // the other path it waits until the process is running.
    if (!qEnvironmentVariableIsEmpty("QUELT_CONTROLLER_NO_START")) {
        openConnection();
        return;
    }
    startController();
}

// True says only that the launch was requested; whether the program runs is learned later in
// handleProcessState().
bool remoteController_t::startController()
{
    // A client starts the controller at most once, also after it exited.
    if (d->process) {
        emit connectionError(QStringLiteral("controller is already started"));
        return false;
    }
    // The variable may hold a whole command line with arguments, so a path that contains spaces
    // needs double quotes around it.
    QString command = qEnvironmentVariable("QUELT_CONTROLLER_PATH");
    if (command.isEmpty())
        command = QStringLiteral("controller");
    QString model;
    QString manufacturer;
    // When the lookup returns anything but 0 the maker is not compared, and the command stays
    // without the argument, as on a panel computer.
    if (checkManufacturerInfo(model, manufacturer) == 0 && manufacturer != PanelMaker)
        command += QStringLiteral(" desktop");

    d->process = new QProcess(this);
    QObject::connect(d->process, &QProcess::stateChanged, this, &remoteController_t::handleProcessState);
    QObject::connect(d->process, &QProcess::readyReadStandardOutput, this,
                     &remoteController_t::printControllerOutput);
    // Error output is merged into standard output, so the one handler above prints both. The mode
    // is applied when a process starts and so has to be set before.
    d->process->setProcessChannelMode(QProcess::MergedChannels);
    // The program and its arguments are split from the one command line.
    d->process->startCommand(command, QIODevice::ReadWrite);
    return true;
}

void remoteController_t::handleProcessState(QProcess::ProcessState state)
{
    // Running means only that the process exists, not that it already listens; the connection's
    // repeated attempts bridge that gap. The Starting state is ignored.
    if (state == QProcess::Running) {
        openConnection();
    } else if (state == QProcess::NotRunning) {
        // The code picks the text: 3 gives "controller exited (3): Connection Lost".
        const int code = d->process->exitCode();
        emit connectionError(QStringLiteral("controller exited (%1): %2")
                                 .arg(code)
                                 .arg(exitCodeText(code, d->process->errorString())));
    }
}

void remoteController_t::printControllerOutput()
{
    const QByteArray output = d->process->readAllStandardOutput();
    qDebug("controller stdout: %s", output.constData());
}

void remoteController_t::openConnection()
{
    auto *connection = new tcpSocketMsgConnection_t(this);
    if (d->retryDelay >= 0)
        connection->setRetryDelay(d->retryDelay);
    // The delay is set and the signals are wired before connect(), so that the first attempt
    // already uses both.
    setConnection(connection);
    connection->connect();
}

void remoteController_t::setConnection(msgConnection_t *connection)
{
    if (connection == d->connection)
        return;
    // The old connection would otherwise stay wired and every frame that
    // still reached it would be dispatched twice.
    if (d->connection) {
        d->connection->disconnect(this);
        // Deleted only when control is back in the event loop, so that this method can also be
        // called from within a signal of the old connection.
        d->connection->deleteLater();
    }
    d->connection = connection;
    if (!connection)
        return;
    connection->setParent(this);
    QObject::connect(connection, &msgConnection_t::connected, this, &remoteController_t::connected);
    QObject::connect(connection, &msgConnection_t::connectionError, this,
                     &remoteController_t::handleConnectionError);
    QObject::connect(connection, &msgConnection_t::decodeError, this, &remoteController_t::handleDecodeError,
                     Qt::DirectConnection);
    // Direct: the decoder's frame is only valid during the emission.
    QObject::connect(connection, &msgConnection_t::messageReady, this, &remoteController_t::handleMessage,
                     Qt::DirectConnection);
}

msgConnection_t *remoteController_t::connection() const
{
    return d->connection;
}

void remoteController_t::handleConnectionError(const QString &text)
{
    emit connectionError(QStringLiteral("connection error: ") + text);
}

// Category, type and port are added only when the envelope was read, as they carry no meaning
// otherwise. A null decoder is accepted and gives the text without them.
void remoteController_t::handleDecodeError(msgDecoder_t *dec, const QString &text)
{
    QString desc = QStringLiteral("decode error");
    if (dec && dec->envelopeValid())
        desc += QStringLiteral(" msg cat %1 type %2 port %3")
                    .arg(dec->category())
                    .arg(dec->type())
                    .arg(dec->portId());
    emit connectionError(desc + QStringLiteral(": ") + text);
}

// ---- commands

void remoteController_t::sendCommand(const msg_t &msg)
{
    // Before a connection exists there is nobody to tell.
    if (d->connection)
        d->connection->sendMessage(&msg);
}

// Receives the commands that ports emit through messageGenerated. The pointer must not be null and
// is used only during the call.
void remoteController_t::sendMessage(msg_t *msg_)
{
    sendCommand(*msg_);
}

void remoteController_t::reportInitUi()
{
    sendCommand(cmdInitUiMsg_t());
}

void remoteController_t::loadSettings()
{
    sendCommand(cmdSettingsMsg_t(settingsLoad));
}

void remoteController_t::saveSettings()
{
    sendCommand(cmdSettingsMsg_t(settingsSave));
}

void remoteController_t::useDefaultSettings()
{
    sendCommand(cmdSettingsMsg_t(settingsUseDefaults));
}

void remoteController_t::setTimeDevicePortId(int id)
{
    cmdTimeDeviceMsg_t msg;
    msg.timeDevicePortId = id;
    sendCommand(msg);
}

void remoteController_t::setRotSampleSize(unsigned sampleSize)
{
    cmdRotSampleSizeMsg_t msg;
    msg.action = cmdRotSampleSizeMsg_t::ActionSet;
    msg.sampleSize = sampleSize;
    sendCommand(msg);
}

void remoteController_t::queryRotSampleSize()
{
    cmdRotSampleSizeMsg_t msg;
    msg.action = cmdRotSampleSizeMsg_t::ActionQuery;
    sendCommand(msg);
}

void remoteController_t::queryPlvIpConfig()
{
    sendCommand(cmdPlvIpReadMsg_t());
}

void remoteController_t::readPlvIpConfig(const QString &path)
{
    cmdPlvIpReadMsg_t msg;
    msg.path = path.toStdString();
    sendCommand(msg);
}

void remoteController_t::readSatdefs(const QString &path)
{
    cmdSatdefsReadMsg_t msg;
    msg.path = path.toStdString();
    sendCommand(msg);
}

// The name travels in the path field of the message; the outcome comes back later through
// snapshotFinished().
void remoteController_t::saveSnapshot(const std::string &name, const snapshotSettings_t &settings)
{
    cmdSnapshotMsg_t msg;
    msg.path = name;
    msg.settings = settings;
    sendCommand(msg);
}

void remoteController_t::importGpsAlmanac(const almanacGps_t &alm)
{
    cmdAlmanacImportGpsMsg_t msg;
    msg.almanac = alm;
    sendCommand(msg);
}

void remoteController_t::requestAllAlmanacs(almanacType_t type)
{
    requestAlmanacs(type, {});
}

void remoteController_t::requestAlmanacs(almanacType_t type, const QList<uint> &ids)
{
    cmdAlmanacRequestMsg_t msg;
    msg.almanacType = type;
    // Keeping the low byte turns 300 into 44 (300 - 256), so ids above 255 do not arrive as given.
    for (uint id : ids)
        msg.ids.append(id & 0xFFu);
    sendCommand(msg);
}

void remoteController_t::createNetPort(const std::string &devType, const std::string &devName,
                                       const std::string &desc, const netPortCfg_t &cfg, uint newPortId)
{
    cmdNetPortCfgMsg_t msg;
    msg.deviceType = devType;
    msg.deviceName = devName;
    msg.desc = desc;
    msg.cfg = cfg;
    // The id is cut to 16 bits, so 65537 would travel as 1. The default of 255 lies one past the
    // last port id, 254.
    msg.newPortId = static_cast<unsigned short>(newPortId);
    sendCommand(msg);
}

} // namespace quelt_common_qt
