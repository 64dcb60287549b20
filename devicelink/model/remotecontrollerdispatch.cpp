// The controller client's dispatch: every valid frame from the controller
// becomes a typed message and is applied to the live model.

#include "devicelink/helpers/timeutil.h"
#include "devicelink/messages/datamsgs.h"
#include "devicelink/messages/fbmsgs.h"
#include "devicelink/model/alldeviceinfo.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotecontroller_p.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remotenetport.h"
#include "devicelink/model/remoteserialport.h"

#include <QBitArray>
#include <QSet>

namespace quelt_common_qt
{

namespace
{

// Reads a message of the frame. A message whose contents ended early holds
// defaults where values should be (a position flagged valid at the largest
// double): it is dropped after the decoder has reported it. Unused bytes at
// the end are reported and the message is still used, so that a controller
// that appends fields stays usable.
template <typename M> struct read_t {
    // The message is decoded by its constructor, and members are initialised in the order of their
    // declaration. msg must therefore stay above ok, or readFailed() would be asked before
    // anything was read.
    M msg;
    bool ok;
    explicit read_t(msgDecoder_t &dec) : msg(dec), ok(!dec.readFailed()) {}
};

// The unit variance that a lunder device's F-test accepts, by the number of
// satellites in use.
double lunderFtestThreshold(quint32 satsInUse)
{
    // The bounds are inclusive and tested in ascending order: up to 5 satellites, 0 included,
    // allow 10.9, 6 to 10 allow 4.8, 11 to 15 allow 3.5, and 16 or more allow 2.9.
    if (satsInUse <= 5)
        return 10.9;
    if (satsInUse <= 10)
        return 4.8;
    if (satsInUse <= 15)
        return 3.5;
    return 2.9;
}

} // namespace

// Called directly by the connection while the decoder's frame is valid. The controller's report
// about itself is tried first, because it opens the gate for all other frames. Those are then
// sorted by category: feedback and data are decoded here, while device messages go undecoded to
// the device of their port. Any other category is ignored.
void remoteController_t::handleMessage(msgDecoder_t *dec)
{
    if (dec->category() == msg_t::CategoryFeedback && dec->type() == fbControllerCfgMsg_t::Type) {
        read_t<fbControllerCfgMsg_t> r(*dec);
        if (!r.ok)
            return;
        // A repeated report starts the ports afresh: the old ones go, each with portDeleted, and
        // the port reports that follow build new ones. Listeners of initialized() therefore find
        // no ports yet. Almanacs, server list and alarms stay as they are until new messages
        // replace them.
        d->processId = r.msg.processId;
        deleteAllPorts();
        emit initialized();
        return;
    }
    // Nothing counts before the controller has reported itself.
    if (d->processId == 0)
        return;

    switch (dec->category()) {
    case msg_t::CategoryFeedback:
        handleFeedback(*dec);
        break;
    case msg_t::CategoryData:
        handleData(*dec);
        break;
    case msg_t::CategoryDevice:
        // The id needs no check here: device() gives null for an id outside 0 to 254, an empty
        // slot or a port without a device. The device reads the contents from the decoder itself.
        if (remoteDevice_t *dev = device(int(dec->portId())))
            dev->handleDeviceMessage(dec);
        break;
    default:
        break;
    }
}

// The displays hold ports by id: each one hears of every port that goes.
void remoteController_t::deleteAllPorts()
{
    for (int id = 0; id < PortCount; ++id) {
        if (d->ports[size_t(id)]) {
            // The slot is emptied before the signal, so a listener that looks up the id already
            // gets null. The port object is gone by then, and a pointer kept to it must not be
            // used.
            storePort(id, nullptr);
            emit portDeleted(uint(id));
        }
    }
}

void remoteController_t::handlePortDeviceUpdated()
{
    emit deviceUpdated();
}

// Creates the port at the first report of its id and updates it at later ones. The type picks the
// class only at creation: a later report with another type updates the information but keeps the
// object, and serialPort() and netPort() then both answer null for it.
void remoteController_t::handlePortFeedback(msgDecoder_t &dec)
{
    read_t<fbPortMsg_t> r(dec);
    const int id = int(dec.portId());
    // An id of 255, the controller itself, has no slot; refusing it here keeps a port from being
    // created that storePort() would not take.
    if (!r.ok || id >= PortCount)
        return;
    remotePort_t *p = port(id);
    const bool created = !p;
    if (created) {
        switch (r.msg.info.type) {
        case portTypeSerial:
            p = new remoteSerialPort_t(quint32(id), this, this);
            break;
        case portTypeNetwork:
            p = new remoteNetPort_t(quint32(id), this, this);
            break;
        // No port is created for an unknown type, so messages for this id find nothing to update
        // until a report with a known type arrives.
        default:
            emit connectionError(QStringLiteral("unknown type for port %1").arg(id));
            return;
        }
        // Direct: the command lives on the sender's stack.
        QObject::connect(p, &remotePort_t::messageGenerated, this, &remoteController_t::sendMessage,
                         Qt::DirectConnection);
        QObject::connect(p, &remotePort_t::deviceUpdated, this, &remoteController_t::handlePortDeviceUpdated);
        // The port is wired and stored before it is updated, so that signals of the update are
        // already relayed and port(id) already finds it.
        storePort(id, p);
    }
    p->updateFbPort(r.msg.info, r.msg.present);
    // Announced only after the update, so that listeners of newPort() find the port with its
    // information filled in.
    if (created)
        emit newPort(uint(id));
}

// Apart from the port report, which has its own method, each known type is decoded in its case,
// dropped when the reading failed, and handed to the client, the port or the device. Port and
// device are looked up once, before the message is read. Either may be null, so a case tests the
// one it uses, and a message without a receiver is dropped silently.
void remoteController_t::handleFeedback(msgDecoder_t &dec)
{
    const int id = int(dec.portId());
    remotePort_t *p = port(id);
    remoteDevice_t *dev = p ? p->device() : nullptr;

    switch (dec.type()) {
    case fbPortMsg_t::Type:
        handlePortFeedback(dec);
        break;
    case fbPortDeleteMsg_t::Type: {
        read_t<fbPortDeleteMsg_t> r(dec);
        if (r.ok && p) {
            // From here on p and dev point to deleted objects, so only the id may still be used. A
            // deletion reported for an empty slot does not get this far and emits nothing.
            storePort(id, nullptr);
            emit portDeleted(uint(id));
        }
        break;
    }
    case fbTimeDeviceMsg_t::Type: {
        read_t<fbTimeDeviceMsg_t> r(dec);
        if (!r.ok)
            break;
        d->timeDevicePortId = r.msg.timeDevicePortId;
        emit timeDeviceUpdated();
        break;
    }
    case fbSystemAlarmsMsg_t::Type: {
        read_t<fbSystemAlarmsMsg_t> r(dec);
        if (!r.ok)
            break;
        // These alarms concern the whole system and are kept by the client; those of the next case
        // go to one device. Both values are stored before the signal, so that a listener reads a
        // matching pair.
        d->systemAlarms = r.msg.alarms;
        d->systemAlarmsTimestamp = r.msg.timestamp;
        emit systemAlarmsUpdated();
        break;
    }
    case fbAlarmsMsg_t::Type: {
        read_t<fbAlarmsMsg_t> r(dec);
        if (r.ok && dev)
            dev->updateFbAlarms(r.msg.timestamp, r.msg.generalAlarms, r.msg.deviceAlarms);
        break;
    }
    case fbDataReceivedMsg_t::Type: {
        read_t<fbDataReceivedMsg_t> r(dec);
        if (!r.ok || !dev)
            break;
        QBitArray bits(static_cast<qsizetype>(fbDataReceivedMsg_t::BitCount));
        for (unsigned i = 0; i < fbDataReceivedMsg_t::BitCount; ++i)
            bits.setBit(int(i), r.msg.messageReceived(i));
        dev->updateFbReceived(bits);
        break;
    }
    case fbSerialPortCfgMsg_t::Type: {
        read_t<fbSerialPortCfgMsg_t> r(dec);
        // serialPort() tests the reported type as well as the class, so a serial configuration for
        // a network port, or one that arrives before the port's own report, is dropped. The
        // network cases below do the same with netPort().
        if (remoteSerialPort_t *sp = serialPort(id); r.ok && sp)
            sp->updateFbSerialPortCfg(r.msg.isOpen, r.msg.cfg);
        break;
    }
    case fbDeviceCfgMsg_t::Type: {
        read_t<fbDeviceCfgMsg_t> r(dec);
        if (r.ok && p)
            p->updateFbDeviceCfg(r.msg.isInput, r.msg.deviceType);
        break;
    }
    case fbDeviceNameMsg_t::Type: {
        read_t<fbDeviceNameMsg_t> r(dec);
        if (r.ok && dev)
            dev->updateCustomName(r.msg.deviceName);
        break;
    }
    case fbPortLockMsg_t::Type: {
        read_t<fbPortLockMsg_t> r(dec);
        if (r.ok && p)
            p->updateFbPortLock(r.msg.lockState);
        break;
    }
    case fbUploadMsg_t::Type: {
        read_t<fbUploadMsg_t> r(dec);
        if (r.ok && p)
            p->updateFbUpload(r.msg.status);
        break;
    }
    case fbSettingsMsg_t::Type: {
        read_t<fbSettingsMsg_t> r(dec);
        if (!r.ok)
            break;
        // The three actions answer loadSettings(), saveSettings() and useDefaultSettings(); any
        // other action emits nothing.
        if (r.msg.action == settingsLoad)
            emit loadSettingsDone();
        else if (r.msg.action == settingsSave)
            emit saveSettingsDone();
        else if (r.msg.action == settingsUseDefaults)
            emit useDefaultSettingsDone();
        break;
    }
    case fbLogCfgMsg_t::Type: {
        read_t<fbLogCfgMsg_t> r(dec);
        if (r.ok && dev)
            dev->updateFbLogCfg(r.msg.channel, r.msg.cfg);
        break;
    }
    case fbCsvOutputCfgMsg_t::Type: {
        read_t<fbCsvOutputCfgMsg_t> r(dec);
        if (r.ok && dev)
            dev->updateFbCsvOutputCfg(r.msg.cfg);
        break;
    }
    case fbFirmwareUpdateStateMsg_t::Type: {
        read_t<fbFirmwareUpdateStateMsg_t> r(dec);
        if (r.ok && dev)
            dev->updateFbFirmwareUpdateState(r.msg.state, r.msg.desc);
        break;
    }
    case fbFirmwareUpdateProgressMsg_t::Type: {
        read_t<fbFirmwareUpdateProgressMsg_t> r(dec);
        if (r.ok && dev)
            dev->updateFbFirmwareUpdateProgress(r.msg.percent);
        break;
    }
    case fbElevationMaskMsg_t::Type: {
        read_t<fbElevationMaskMsg_t> r(dec);
        if (r.ok && dev)
            dev->updateFbElevationMask(r.msg.mask);
        break;
    }
    // This and the four almanac cases below ignore the port: almanacs are kept in the client's
    // shared managers and not per device.
    case fbAlmanacBeidouMsg_t::Type: {
        read_t<fbAlmanacBeidouMsg_t> r(dec);
        if (r.ok)
            d->almBeidou->update(r.msg.almanac);
        break;
    }
    case fbAlmanacGalileoMsg_t::Type: {
        read_t<fbAlmanacGalileoMsg_t> r(dec);
        if (r.ok)
            d->almGalileo->update(r.msg.almanac);
        break;
    }
    case fbAlmanacGpsMsg_t::Type: {
        read_t<fbAlmanacGpsMsg_t> r(dec);
        if (r.ok)
            d->almGps->update(r.msg.almanac);
        break;
    }
    case fbAlmanacGlonassMsg_t::Type: {
        read_t<fbAlmanacGlonassMsg_t> r(dec);
        if (r.ok)
            d->almGlonass->update(r.msg.almanac);
        break;
    }
    case fbAlmanacSbasMsg_t::Type: {
        read_t<fbAlmanacSbasMsg_t> r(dec);
        if (r.ok)
            d->almSbas->update(r.msg.almanac);
        break;
    }
    case fbTimeDiffMsg_t::Type: {
        read_t<fbTimeDiffMsg_t> r(dec);
        if (!r.ok)
            break;
        // Stored for dataTimestampOffset() and also passed to setDataTimestampOffset(), both
        // before the signal, so that listeners already find the new offset.
        d->dataTimestampOffset = r.msg.offset;
        setDataTimestampOffset(r.msg.offset);
        emit dataTimestampOffsetUpdated(r.msg.offset);
        break;
    }
    case fbNetPortCfgMsg_t::Type: {
        read_t<fbNetPortCfgMsg_t> r(dec);
        if (remoteNetPort_t *np = netPort(id); r.ok && np)
            np->updateFbNetPortCfg(r.msg.cfg);
        break;
    }
    case fbNetPortStatusMsg_t::Type: {
        read_t<fbNetPortStatusMsg_t> r(dec);
        if (remoteNetPort_t *np = netPort(id); r.ok && np)
            np->updateFbNetPortStatus(r.msg.status);
        break;
    }
    case fbNetPortActivityMsg_t::Type: {
        read_t<fbNetPortActivityMsg_t> r(dec);
        if (remoteNetPort_t *np = netPort(id); r.ok && np)
            np->updateFbNetPortActivity(r.msg.sent, r.msg.received);
        break;
    }
    case fbDeviceSettingsMsg_t::Type: {
        read_t<fbDeviceSettingsMsg_t> r(dec);
        if (!r.ok || !dev)
            break;
        // Action 0 is the result of a load and 1 that of a save; others are ignored. Failures are
        // passed on too, with the success flag telling them apart.
        if (r.msg.action == 0)
            dev->updateLoadSettings(r.msg.path, r.msg.success);
        else if (r.msg.action == 1)
            dev->updateSaveSettings(r.msg.path, r.msg.success);
        break;
    }
    case fbPlvIpSummaryMsg_t::Type: {
        read_t<fbPlvIpSummaryMsg_t> r(dec);
        if (!r.ok)
            break;
        // Begins a new server list: the summary carries the count, and the servers follow in one
        // message each. As the old list is cleared here, plvIpServers() returns a partial list
        // until the last server has arrived.
        d->expectedServerCount = r.msg.serverCount;
        d->plvIpId = r.msg.id;
        d->plvIpPath = QString::fromStdString(r.msg.path);
        d->plvIpServers.clear();
        break;
    }
    case fbPlvIpServerMsg_t::Type: {
        read_t<fbPlvIpServerMsg_t> r(dec);
        // With 3 servers expected, indexes 0 and 1 are only appended; index 2 is appended and, as
        // 2 + 1 equals 3, announces the list; index 3 is dropped. Before the first summary the
        // count is 0 and every server message is dropped.
        if (!r.ok || r.msg.index >= d->expectedServerCount)
            break;
        // The place in the list follows the order of arrival and not the index, so the servers
        // have to arrive in ascending order.
        d->plvIpServers.append(r.msg.server);
        if (r.msg.index + 1 == d->expectedServerCount)
            emit plvIpConfigUpdated();
        break;
    }
    case fbSnapshotMsg_t::Type: {
        read_t<fbSnapshotMsg_t> r(dec);
        if (r.ok)
            emit snapshotFinished(r.msg.result);
        break;
    }
    case fbRawAsciiMsg_t::Type: {
        read_t<fbRawAsciiMsg_t> r(dec);
        if (r.ok && dev)
            dev->handleRawAscii(r.msg.rawType, r.msg.text);
        break;
    }
    case fbRawBinaryMsg_t::Type: {
        read_t<fbRawBinaryMsg_t> r(dec);
        if (r.ok && dev)
            dev->handleRawBinary(r.msg.rawType, r.msg.size);
        break;
    }
    case fbRotSampleSizeMsg_t::Type: {
        read_t<fbRotSampleSizeMsg_t> r(dec);
        if (!r.ok)
            break;
        d->rotSampleSize = r.msg.sampleSize;
        emit rotSampleSizeUpdated(r.msg.sampleSize);
        break;
    }
    default:
        // Types 14, 19, 26, 27, 36, 37 and unknown ones change nothing.
        break;
    }
}

namespace
{

// A data message for the device of its port: decoded first, then dropped
// when it failed or there is no device.
template <typename M, typename F> void applyToDevice(msgDecoder_t &dec, remoteDevice_t *dev, F &&apply)
{
    // Decoding comes before the test for a device, so a damaged message is noticed even when no
    // device would take it. As apply runs only with a device present, the lambdas in handleData()
    // use dev without a check. The time is read once, so that all values of one message carry the
    // same one.
    M msg(dec);
    if (!dec.readFailed() && dev)
        apply(msg, msg.utcTstamp());
}

} // namespace

// Each known type names its message class and a short function that hands the values to the
// device, while applyToDevice() does the decoding and the tests. A value with a validity flag is
// passed on even when invalid, so that the device learns of its loss.
void remoteController_t::handleData(msgDecoder_t &dec)
{
    remoteDevice_t *dev = device(int(dec.portId()));

    switch (dec.type()) {
    case dataCourseOverGroundMsg_t::Type:
        applyToDevice<dataCourseOverGroundMsg_t>(
            dec, dev, [dev](auto &m, double t) { dev->updateDataCourseOverGround(m.valid, m.value, t); });
        break;
    case dataDiffMsg_t::Type:
        applyToDevice<dataDiffMsg_t>(dec, dev, [dev](auto &m, double t) {
            dev->updateDataDiffAge(m.ageValid, m.age, t);
            dev->updateDataDiffRefID(m.refStationId, t);
        });
        break;
    case dataDiffDetailMsg_t::Type:
        applyToDevice<dataDiffDetailMsg_t>(dec, dev, [dev](auto &m, double t) {
            dev->updateDataDiffType(m.diffType, t);
            dev->updateDataDiffName(m.diffName, t);
            dev->updateDataCorrectionType(m.correctionType, t);
        });
        break;
    case dataFixModeMsg_t::Type:
        applyToDevice<dataFixModeMsg_t>(dec, dev,
                                        [dev](auto &m, double t) { dev->updateDataFixMode(m.value, t); });
        break;
    case dataFixTypeMsg_t::Type:
        applyToDevice<dataFixTypeMsg_t>(dec, dev, [dev](auto &m, double t) {
            dev->updateDataAuto2D3DFix(m.auto2D3D, t);
            dev->updateDataFixType(m.fixType, t);
        });
        break;
    case dataFigureOfMeritMsg_t::Type:
        applyToDevice<dataFigureOfMeritMsg_t>(
            dec, dev, [dev](auto &m, double t) { dev->updateDataFigureOfMerit(m.valid, m.value, t); });
        break;
    case dataHdopMsg_t::Type:
        applyToDevice<dataHdopMsg_t>(dec, dev,
                                     [dev](auto &m, double t) { dev->updateDataHdop(m.valid, m.value, t); });
        break;
    case dataHeightMsg_t::Type:
        applyToDevice<dataHeightMsg_t>(dec, dev, [dev](auto &m, double t) {
            dev->updateDataGeoidalHeight(m.geoidalHeightValid, m.geoidalHeight, t);
            dev->updateDataEllipsoidalHeight(m.ellipsoidalHeightValid, m.ellipsoidalHeight, t);
        });
        break;
    case dataPositionMsg_t::Type:
        applyToDevice<dataPositionMsg_t>(
            dec, dev, [dev](auto &m, double t) { dev->updateDataPosition(m.position, t); });
        break;
    case dataPseudorangeStatsMsg_t::Type:
        applyToDevice<dataPseudorangeStatsMsg_t>(
            dec, dev, [dev](auto &m, double t) { dev->updateDataPseudorangeStats(m.stats, t); });
        break;
    case dataPvdopMsg_t::Type:
        applyToDevice<dataPvdopMsg_t>(dec, dev, [dev](auto &m, double t) {
            dev->updateDataPdop(m.pdopValid, m.pdop, t);
            dev->updateDataVdop(m.vdopValid, m.vdop, t);
        });
        break;
    case dataSatTrackMsg_t::Type:
        applyToDevice<dataSatTrackMsg_t>(dec, dev, [dev](auto &m, double t) {
            for (const satTrack_t &s : m.sats) {
                // The result is used without a null check, so getRemoteNavSat() has to return an
                // object for whatever satellite the message names.
                remoteNavSat_t *sat = dev->getRemoteNavSat(s.sat);
                sat->updateAzimuth(s.azimuth, t);
                sat->updateElevation(s.elevation, t);
                for (unsigned i = 0; i < 2; ++i)
                    sat->updateFreq(i, s.freqValid[i], s.freq[i], t);
            }
        });
        break;
    case dataSatUseCountMsg_t::Type:
        applyToDevice<dataSatUseCountMsg_t>(
            dec, dev, [dev](auto &m, double t) { dev->updateDataSatUseCount(m.value, t); });
        break;
    case dataSatUseMsg_t::Type:
        applyToDevice<dataSatUseMsg_t>(dec, dev, [dev](auto &m, double t) {
            // The message lists the satellites in use, and the first loop also clears those
            // missing from the list. Known satellites of another constellation are passed over,
            // unless the message covers all, because their absence says nothing. With 5 and 9
            // known in the message's constellation and 5 and 7 listed, 5 is set in use, 9 is set
            // not in use, and 7, which the first loop did not reach, is marked by the second.
            QSet<quint32> marked;
            for (remoteNavSat_t *sat : dev->getNavSats()) {
                if (!m.allConstellations && sat->constellation() != m.constellation)
                    continue;
                sat->updateInUse(m.satsInUse.count(static_cast<unsigned char>(sat->id() & 0xFF)) > 0, t);
                marked.insert(sat->id());
            }
            for (unsigned char number : m.satsInUse)
                if (!marked.contains(number))
                    dev->getRemoteNavSat(number)->updateInUse(true, t);
        });
        break;
    case dataSpeedOverGroundMsg_t::Type:
        applyToDevice<dataSpeedOverGroundMsg_t>(
            dec, dev, [dev](auto &m, double t) { dev->updateDataSpeedOverGround(m.valid, m.value, t); });
        break;
    case dataDualFreqMsg_t::Type:
        applyToDevice<dataDualFreqMsg_t>(dec, dev,
                                         [dev](auto &m, double t) { dev->updateDataDualFreq(m.value, t); });
        break;
    case dataCorrSatAngleMsg_t::Type:
        applyToDevice<dataCorrSatAngleMsg_t>(dec, dev, [dev](auto &m, double t) {
            for (const corrSatAngle_t &s : m.sats) {
                // Correction satellites are looked up by name, so an angle message and a signal
                // message with the same name update the same satellite.
                remoteCorrSat_t *sat = dev->getRemoteCorrSat(s.name);
                sat->updateAzimuth(s.azimuth, t);
                sat->updateElevation(s.elevation, t);
                // An id of 0 is not passed on, so it cannot overwrite one learned from an earlier
                // message.
                if (s.id != 0)
                    sat->updateID(s.id, t);
            }
        });
        break;
    case dataCorrSatSignalMsg_t::Type:
        applyToDevice<dataCorrSatSignalMsg_t>(dec, dev, [dev](auto &m, double t) {
            for (const corrSatSignal_t &s : m.sats) {
                remoteCorrSat_t *sat = dev->getRemoteCorrSat(s.name);
                sat->updateSNR(s.snr, t);
                if (s.id != 0)
                    sat->updateID(s.id, t);
            }
        });
        break;
    case dataMbrtkHeadingMsg_t::Type:
        applyToDevice<dataMbrtkHeadingMsg_t>(
            dec, dev, [dev](auto &m, double t) { dev->updateDataMbrtkHeading(m.value, t); });
        break;
    case dataMbrtkBaselineMsg_t::Type:
        applyToDevice<dataMbrtkBaselineMsg_t>(
            dec, dev, [dev](auto &m, double t) { dev->updateDataMbrtkBaseline(m.value, t); });
        break;
    case dataQcSummaryMsg_t::Type:
        applyToDevice<dataQcSummaryMsg_t>(dec, dev, [dev](auto &m, double t) {
            // The message's own flag counts for other devices. For the lunder it is replaced by
            // comparing values[0] with the limit for the satellite count the device holds at this
            // moment, which arrives in a message of its own. With 8 satellites the limit is 4.8
            // and a value of 4.0 passes; with 12 it is 3.5 and 4.0 fails.
            bool ftest = m.ftestPassed;
            // The lunder reports no usable flag of its own; a value that is
            // not a number fails the comparison and so the test.
            if (dev->type() == deviceNameLunder)
                ftest = double(m.values[0]) <= lunderFtestThreshold(dev->satUseCount().value);
            dev->getQcDataStore()->addSummary(t, m.values[0], m.values[1], m.values[2], m.values[3],
                                              m.values[4], m.values[5], m.values[6], ftest);
            dev->updateFtest(ftest, t);
        });
        break;
    case dataQcMdeMsg_t::Type:
        applyToDevice<dataQcMdeMsg_t>(dec, dev, [dev](auto &m, double t) {
            qcDataStore_t *store = dev->getQcDataStore();
            // One message feeds two records under the same time and satellite: values 0 and 1 go
            // to the first, 2 to 4 to the second.
            store->addMdeObs(t, m.sat, m.values[0], m.values[1]);
            store->addMdePos(t, m.sat, m.values[2], m.values[3], m.values[4]);
        });
        break;
    case dataQcGbsMsg_t::Type:
        applyToDevice<dataQcGbsMsg_t>(dec, dev, [dev](auto &m, double t) {
            // Not a number counts as not above 0.
            dev->getQcDataStore()->addGbs(t, m.sat, m.values[4], m.values[3] > 0);
        });
        break;
    case dataRollMsg_t::Type:
        applyToDevice<dataRollMsg_t>(dec, dev, [dev](auto &m, double t) { dev->updateRoll(m.value, t); });
        break;
    case dataPitchMsg_t::Type:
        applyToDevice<dataPitchMsg_t>(dec, dev, [dev](auto &m, double t) { dev->updatePitch(m.value, t); });
        break;
    case dataHeaveMsg_t::Type:
        applyToDevice<dataHeaveMsg_t>(dec, dev, [dev](auto &m, double t) { dev->updateHeave(m.value, t); });
        break;
    case dataRateOfTurnMsg_t::Type:
        applyToDevice<dataRateOfTurnMsg_t>(dec, dev,
                                           [dev](auto &m, double t) { dev->updateRateOfTurn(m.value, t); });
        break;
    case dataHeadingMsg_t::Type:
        applyToDevice<dataHeadingMsg_t>(dec, dev,
                                        [dev](auto &m, double t) { dev->updateHeading(m.value, t); });
        break;
    case dataRangeBearingMsg_t::Type:
        applyToDevice<dataRangeBearingMsg_t>(dec, dev, [dev](auto &m, double t) {
            // Targets are addressed by targetId. This message and the offset, accuracy, depth and
            // status messages below each update their part of the same target, with their own
            // time.
            dev->getPositionTarget(m.targetId)->updateRangeBearing(m.range, m.bearing, t);
        });
        break;
    case dataWindSpeedMsg_t::Type:
        applyToDevice<dataWindSpeedMsg_t>(dec, dev, [dev](auto &m, double t) {
            // A speed is applied only for the true and relative references; the theoretical one is
            // handled for the direction alone, in the next case.
            if (m.reference == windReferenceTrue)
                dev->updateTrueWindSpeed(m.speed, t);
            else if (m.reference == windReferenceRelative)
                dev->updateRelativeWindSpeed(m.speed, t);
        });
        break;
    case dataWindDirectionMsg_t::Type:
        applyToDevice<dataWindDirectionMsg_t>(dec, dev, [dev](auto &m, double t) {
            if (m.reference == windReferenceTrue)
                dev->updateTrueWindDirection(m.direction, t);
            else if (m.reference == windReferenceRelative)
                dev->updateRelativeWindDirection(m.direction, t);
            else if (m.reference == windReferenceTheoretical)
                dev->updateTheoreticalWindDirection(m.direction, t);
        });
        break;
    case dataDepthMsg_t::Type:
        applyToDevice<dataDepthMsg_t>(dec, dev, [dev](auto &m, double t) { dev->updateDepth(m.value, t); });
        break;
    case dataDatumMsg_t::Type:
        applyToDevice<dataDatumMsg_t>(dec, dev,
                                      [dev](auto &m, double t) { dev->updateDatumInfo(m.value, t); });
        break;
    case dataPosOffsetVesselMsg_t::Type:
        applyToDevice<dataPosOffsetVesselMsg_t>(dec, dev, [dev](auto &m, double t) {
            dev->getPositionTarget(m.targetId)->updateVesselOffsets(m.starboardOffset, m.forwardOffset, t);
        });
        break;
    case dataPosOffsetCardinalMsg_t::Type:
        applyToDevice<dataPosOffsetCardinalMsg_t>(dec, dev, [dev](auto &m, double t) {
            dev->getPositionTarget(m.targetId)->updateCardinalOffsets(m.northOffset, m.eastOffset, t);
        });
        break;
    case dataPosTargetAccuracyMsg_t::Type:
        applyToDevice<dataPosTargetAccuracyMsg_t>(dec, dev, [dev](auto &m, double t) {
            dev->getPositionTarget(m.targetId)->updateAccuracy(m.value, t);
        });
        break;
    case dataPosTargetDepthMsg_t::Type:
        applyToDevice<dataPosTargetDepthMsg_t>(dec, dev, [dev](auto &m, double t) {
            dev->getPositionTarget(m.targetId)->updateDepth(m.value, t);
        });
        break;
    case dataPosTargetStatusMsg_t::Type:
        applyToDevice<dataPosTargetStatusMsg_t>(dec, dev, [dev](auto &m, double t) {
            dev->getPositionTarget(m.targetId)->updateStatus(m.status, t);
        });
        break;
    case dataSatHealthMsg_t::Type:
        applyToDevice<dataSatHealthMsg_t>(dec, dev, [dev](auto &m, double t) {
            // Only the listed satellites are touched; one missing from the message keeps its last
            // health, unlike the in-use state, which is cleared by absence.
            for (const satHealth_t &s : m.sats)
                dev->getRemoteNavSat(s.sat)->updateIsHealthy(s.healthy, t);
        });
        break;
    case dataVHDInfoMsg_t::Type:
        // These values are not stored: they go out as a signal of the client, without their time.
        // The port still needs a device, because applyToDevice() drops the message otherwise.
        applyToDevice<dataVHDInfoMsg_t>(dec, dev, [this](auto &m, double) {
            emit vhdInfoUpdated(m.rawHeading, m.attitude, m.baseline, m.headingRms);
        });
        break;
    default:
        // Types 7, 18 to 21, 24, 30, 36 and unknown ones change nothing.
        break;
    }
}

} // namespace quelt_common_qt
