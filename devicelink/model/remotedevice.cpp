/*
 * Keeps the last known state of one device in private_t: configuration feedback, measured values
 * with their histories, satellites, position targets and wind. Update methods store a value first
 * and then emit its signal, so slots can read the accessors. Positions also pass through a
 * coordinate converter, and the converted copies are rebuilt when it changes. updateTrueWindData
 * fills gaps in the true wind from this device's relative wind and from the speed and heading of
 * other devices. Commands run the other way: they emit a message and leave the stored state alone
 * until an update method is called.
 */
#include "devicelink/model/remotedevice.h"

#include "devicelink/helpers/timeutil.h"
#include "devicelink/messages/cmdmsgs.h"
#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/qcsettings.h"
#include "devicelink/model/qualitysettings.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotenetport.h"
#include "devicelink/model/remoteport.h"

#include "base/math/angle.h"

#include <cmath>

namespace quelt_common_qt
{

const int defaultMaxDescLength = 27;

namespace
{

constexpr double TwoPi = 2.0 * M_PI;
// How long a value the device reports itself outranks the computed wind,
// and how old the other devices' heading and speed may be.
constexpr double OwnWindLimit = 1.0;
// Looser than OwnWindLimit, since it applies to inputs from other devices and not to this device's
// own true wind.
constexpr double WindInputLimit = 3.0;

// The item of another device when it exists, is valid and recent.
template <typename T>
dataItem_t<T> recentItem(const remoteDevice_t *device, const dataItem_t<T> &(remoteDevice_t::*item)() const,
                         double now)
{
    // The device may be null, either because none is configured or because it was destroyed. The
    // result is a copy, as the fallback is a temporary. Callers test valid on it, so a default
    // item has to count as not valid.
    if (device) {
        const dataItem_t<T> &it = (device->*item)();
        if (it.isRecent(now, WindInputLimit))
            return it;
    }
    return dataItem_t<T>();
}

} // namespace

// All state of the device. Accessors hand out references and pointers into this object, so they
// stay usable only as long as the device itself.
struct remoteDevice_t::private_t {
    // A reference, not a copy: the deviceInfo_t given to the constructor must outlive the device.
    const deviceInfo_t &info;
    // Not owned, and may be null. Code that needs the controller has to test the port first.
    remotePort_t *port;
    std::string customName;
    std::string type;
    bool isInput = false;
    coordConverter_t *coordConverter = nullptr;
    std::unique_ptr<qualitySettings_t> qualitySettings;
    std::unique_ptr<qcSettingsBase_t> qcSettings;
    quint32 generalAlarms = 0;
    quint32 deviceAlarms = 0;
    double alarmTstamp = 0.0;
    QBitArray dataReceived;
    QMap<logChannelType_t, logCfg_t> logCfgs;
    csvOutputCfg_t csvOutputCfg;
    // Separates a configuration that was received from the default one above, which would
    // otherwise look the same to a reader.
    bool csvOutputCfgReceived = false;
    firmwareUpdateState_t firmwareUpdateState = firmwareUpdateState_t(2);
    std::string firmwareUpdateDescription;
    double firmwareUpdatePercent = 0.0;
    float elevationMask = 0.0f;

    dataItem_t<float> courseOverGround;
    dataItem_t<float> diffAge;
    dataHistory_t<float> diffAgeHistory;
    dataItem_t<quint16> diffRefID;
    dataItem_t<quint16> diffType;
    dataHistory_t<quint16> diffTypeHistory;
    dataItem_t<std::string> diffName;
    dataItem_t<correctionType_t> correctionType;
    dataItem_t<fixMode_t> fixMode;
    dataItem_t<bool> auto2D3DFix;
    dataHistory_t<bool> auto2D3DFixHistory;
    dataItem_t<fixType_t> fixType;
    dataHistory_t<fixType_t> fixTypeHistory;
    dataItem_t<float> figureOfMerit;
    dataHistory_t<float> figureOfMeritHistory;
    dataItem_t<float> hdop;
    dataHistory_t<float> hdopHistory;
    dataItem_t<double> geoidalHeight;
    dataItem_t<double> ellipsoidalHeight;
    // The position as delivered. The display and xy positions below are derived from it and from
    // its history, so this pair is what a change of converter starts from.
    dataItem_t<position_t> inputPosition;
    dataHistory_t<position_t> inputPositionHistory;
    dataItem_t<position_t> displayPosition;
    dataHistory_t<position_t> displayPositionHistory;
    dataItem_t<QPointF> xyPosition;
    dataHistory_t<QPointF> xyPositionHistory;
    dataItem_t<pseudorangeStats_t> pseudorangeStats;
    dataItem_t<float> pdop;
    dataHistory_t<float> pdopHistory;
    dataItem_t<float> vdop;
    dataHistory_t<float> vdopHistory;
    dataItem_t<quint32> satUseCount;
    dataHistory_t<quint32> satUseCountHistory;
    dataItem_t<float> speedOverGround;
    dataItem_t<bool> dualFreq;
    dataHistory_t<bool> dualFreqHistory;
    dataItem_t<float> mbrtkHeading;
    dataItem_t<mbrtkBaseline_t> mbrtkBaseline;
    dataItem_t<bool> ftest;
    dataHistory_t<bool> ftestHistory;
    dataItem_t<int> corrSatId;
    dataItem_t<float> corrSatSnr;
    dataHistory_t<float> corrSatSnrHistory;
    dataItem_t<int> corrNetNumber;
    dataHistory_t<int> corrNetNumberHistory;
    dataItem_t<quint32> extNavModeBeam;
    dataItem_t<quint32> extNavMode;
    dataItem_t<float> roll;
    minMaxDataHistory_t<float> rollHistory;
    dataItem_t<float> pitch;
    minMaxDataHistory_t<float> pitchHistory;
    dataItem_t<float> heave;
    minMaxDataHistory_t<float> heaveHistory;
    dataItem_t<float> rateOfTurn;
    minMaxDataHistory_t<float> rateOfTurnHistory;
    dataItem_t<float> heading;
    dataHistory_t<float> headingHistory;
    dataItem_t<double> trueWindSpeed;
    dataItem_t<double> trueWindDirection;
    dataItem_t<double> relativeWindSpeed;
    dataItem_t<double> relativeWindDirection;
    dataItem_t<double> theoreticalWindDirection;
    dataItem_t<double> depth;
    dataItem_t<datumInfo_t> datumInfo;

    // Replaced whenever the wind settings change their statistics period.
    std::unique_ptr<minMaxDataHistory_t<double>> trueWindSpeedHistory;
    // Both wind histories are created by setWindStatusConfig, which the constructor calls. Until
    // then the pointers are null.
    std::unique_ptr<dataHistory_t<double>> trueWindDirectionHistory;
    windStatusConfig_t windCfg;
    // Neither wind device is owned. Their destroyed signals reset these pointers, so each must be
    // set through its setter, which makes that connection.
    remoteDevice_t *windHeadingDevice = nullptr;
    remoteDevice_t *windSpeedDevice = nullptr;

    // The maps hand out const pointers to readers; the mutable twins are
    // for the device and its subclasses.
    QMap<quint32, remoteNavSat_t *> navSats;
    // Every satellite has to be entered in both maps, or the readers' map and the device's own map
    // would disagree. The objects belong to the device as QObject children, so the maps free
    // nothing.
    QMap<quint32, const remoteNavSat_t *> constNavSats;
    QMap<std::string, remoteCorrSat_t *> corrSats;
    QMap<std::string, const remoteCorrSat_t *> constCorrSats;
    QMap<std::string, remotePositionTarget_t *> targets;
    QMap<std::string, const remotePositionTarget_t *> constTargets;
    coordSysId_t targetCoordSysId;
    qcDataStore_t *qcDataStore = nullptr;
    std::string serialNumber;
    bool queltReceiver = false;
    bool hasPPP = false;

    private_t(const deviceInfo_t &info, remotePort_t *port) : info(info), port(port) {}
};

remoteDevice_t::remoteDevice_t(const deviceInfo_t &info, remotePort_t *port, QObject *parent)
    : QObject(parent), d(std::make_unique<private_t>(info, port))
{
    // The Quelt flag alone is enough for PPP, as the second mask holds both flags. A device with
    // only FlagPPP gets hasPPP true and queltReceiver false.
    d->queltReceiver = (info.flags & deviceInfo_t::FlagQueltReceiver) != 0;
    d->hasPPP = (info.flags & (deviceInfo_t::FlagQueltReceiver | deviceInfo_t::FlagPPP)) != 0;
    remoteController_t *controller = port ? port->controller() : nullptr;
    if (controller) {
        // Follows later changes of the controller's converter. The signal does not report the
        // present one, so it is fetched once below.
        connect(controller, &remoteController_t::coordConverterChanged, this,
                &remoteDevice_t::setCoordConverter);
        setCoordConverter(controller->coordConverter());
    }
    // Must stay in the constructor: it creates the two true wind histories that the accessors and
    // update methods dereference without a test.
    setWindStatusConfig(windStatusConfig_t());
}

// Defined here because private_t is complete only in this file. The private state goes first, and
// the satellites, targets and QC store follow as children in the QObject destructor.
remoteDevice_t::~remoteDevice_t() = default;

QList<inputDeviceOffset_t> remoteDevice_t::inputDeviceOffsets() const
{
    // The base device reports no offsets.
    return {};
}

const deviceInfo_t &remoteDevice_t::deviceInfo() const
{
    return d->info;
}
remotePort_t *remoteDevice_t::port() const
{
    return d->port;
}
const std::string &remoteDevice_t::customName() const
{
    return d->customName;
}
const std::string &remoteDevice_t::type() const
{
    return d->type;
}
bool remoteDevice_t::isInput() const
{
    return d->isInput;
}
bool remoteDevice_t::queltReceiver() const
{
    return d->queltReceiver;
}
bool remoteDevice_t::hasPPP() const
{
    return d->hasPPP;
}
quint32 remoteDevice_t::generalAlarms() const
{
    return d->generalAlarms;
}
quint32 remoteDevice_t::deviceAlarms() const
{
    return d->deviceAlarms;
}
double remoteDevice_t::alarmTstamp() const
{
    return d->alarmTstamp;
}
const QBitArray &remoteDevice_t::deviceDataReceived() const
{
    return d->dataReceived;
}
firmwareUpdateState_t remoteDevice_t::firmwareUpdateState() const
{
    return d->firmwareUpdateState;
}
const std::string &remoteDevice_t::firmwareUpdateDescription() const
{
    return d->firmwareUpdateDescription;
}
double remoteDevice_t::firmwareUpdatePercent() const
{
    return d->firmwareUpdatePercent;
}
float remoteDevice_t::elevationMask() const
{
    return d->elevationMask;
}
coordConverter_t *remoteDevice_t::coordConverter() const
{
    return d->coordConverter;
}
const windStatusConfig_t &remoteDevice_t::windStatusConfig() const
{
    return d->windCfg;
}
const QMap<quint32, const remoteNavSat_t *> &remoteDevice_t::allNavSats() const
{
    return d->constNavSats;
}
const QMap<std::string, const remoteCorrSat_t *> &remoteDevice_t::allCorrSats() const
{
    return d->constCorrSats;
}
const QMap<std::string, const remotePositionTarget_t *> &remoteDevice_t::allPositionTargets() const
{
    return d->constTargets;
}
const coordSysId_t &remoteDevice_t::positionTargetCoordSysId() const
{
    return d->targetCoordSysId;
}
const qcDataStore_t *remoteDevice_t::qcDataStore() const
{
    return d->qcDataStore;
}
const std::string &remoteDevice_t::serialNumber() const
{
    return d->serialNumber;
}

const remotePositionTarget_t *remoteDevice_t::positionTargetById(const std::string &id) const
{
    // An unknown id gives null and adds nothing to the map.
    return d->constTargets.value(id, nullptr);
}

const logCfg_t *remoteDevice_t::logCfg(logChannelType_t channel) const
{
    // Gives null until updateFbLogCfg has stored this channel. Looking up with constFind avoids
    // creating an empty entry, which would make an unreported channel look configured. The pointer
    // refers to the device's own map, so the caller must not delete it.
    auto it = d->logCfgs.constFind(channel);
    return it == d->logCfgs.constEnd() ? nullptr : &it.value();
}

const csvOutputCfg_t *remoteDevice_t::csvOutputCfg() const
{
    // Null means that no configuration has been received yet, so callers must test before they
    // read.
    return d->csvOutputCfgReceived ? &d->csvOutputCfg : nullptr;
}

const QList<alarmInfo_t> &remoteDevice_t::generalAlarmInfo()
{
    // Every entry with its flag false: the displays decide what it means.
    static const QList<alarmInfo_t> info = [] {
        // The list is built on the first call and shared by all devices afterwards, so the
        // returned reference stays valid.
        QList<alarmInfo_t> list;
        for (const alarmInfo_t &entry : generalAlarmTable())
            list.append(alarmInfo_t(false, entry.text));
        return list;
    }();
    return info;
}

QString remoteDevice_t::description(int maxLength) const
{
    QString text;
    // A custom name replaces the whole text. Otherwise the info's description is followed by the
    // port name for an output, or by the serial number for other devices. An output without a port
    // ends after the dash.
    if (!d->customName.empty()) {
        text = QString::fromStdString(d->customName);
    } else {
        text = d->info.description;
        if (d->info.description == QLatin1String("Output"))
            text += QStringLiteral(" : port-") +
                    (d->port ? QString::fromStdString(d->port->info().name) : QString());
        else
            text += QStringLiteral(" : S/N-") + QString::fromStdString(d->serialNumber);
    }
    // The dots count towards the limit: with maxLength 27, a text of 30 characters becomes its
    // first 24 and three dots. The clamp at zero matters because QString::left returns the whole
    // string for a negative count.
    if (text.size() > maxLength)
        text = text.left(qMax(0, maxLength - 3)) + QStringLiteral("...");
    return text;
}

qualitySettings_t *remoteDevice_t::qualitySettings()
{
    // Made on the first call and kept, so later calls return the same object. The device owns it,
    // and callers must not delete it.
    if (!d->qualitySettings)
        d->qualitySettings.reset(createQualitySettings());
    return d->qualitySettings.get();
}

qcSettingsBase_t *remoteDevice_t::qcSettings()
{
    // The factory may give null, as the base version below does. Then nothing is stored, the next
    // call asks again, and the caller has to cope with null.
    if (!d->qcSettings)
        d->qcSettings.reset(createQcSettings());
    return d->qcSettings.get();
}

qualitySettings_t *remoteDevice_t::createQualitySettings()
{
    return new qualitySettings_t();
}

qcSettingsBase_t *remoteDevice_t::createQcSettings()
{
    return nullptr;
}

// Device messages are ignored at this level.
void remoteDevice_t::handleDeviceMessage(msgDecoder_t *) {}

bool remoteDevice_t::isPortTcpConnect() const
{
    // The cast gives null for a missing port as well as for a port of another kind, so both end in
    // false, as does a network port without a configuration.
    auto *net = qobject_cast<remoteNetPort_t *>(d->port);
    return net && net->config() && net->config()->protocol == netPortTcpConnect;
}

// ---- items

#define QUELT_ITEM(name, T)                                                                                  \
    const dataItem_t<T> &remoteDevice_t::name() const                                                        \
    {                                                                                                        \
        return d->name;                                                                                      \
    }
// The history is returned as a mutable reference, so a caller could change it. The accessor's name
// is pasted together: diffAge gives diffAgeHistory().
#define QUELT_HISTORY(name, H)                                                                               \
    H &remoteDevice_t::name##History()                                                                       \
    {                                                                                                        \
        return d->name##History;                                                                             \
    }

// One word names both the accessor and the private_t field, so the two must be spelled alike. The
// true wind histories are not in this list because they sit behind pointers and are written out
// below.
QUELT_ITEM(courseOverGround, float)
QUELT_ITEM(diffAge, float)
QUELT_HISTORY(diffAge, dataHistory_t<float>)
QUELT_ITEM(diffRefID, quint16)
QUELT_ITEM(diffType, quint16)
QUELT_HISTORY(diffType, dataHistory_t<quint16>)
QUELT_ITEM(diffName, std::string)
QUELT_ITEM(correctionType, correctionType_t)
QUELT_ITEM(fixMode, fixMode_t)
QUELT_ITEM(auto2D3DFix, bool)
QUELT_HISTORY(auto2D3DFix, dataHistory_t<bool>)
QUELT_ITEM(fixType, fixType_t)
QUELT_HISTORY(fixType, dataHistory_t<fixType_t>)
QUELT_ITEM(figureOfMerit, float)
QUELT_HISTORY(figureOfMerit, dataHistory_t<float>)
QUELT_ITEM(hdop, float)
QUELT_HISTORY(hdop, dataHistory_t<float>)
QUELT_ITEM(geoidalHeight, double)
QUELT_ITEM(ellipsoidalHeight, double)
QUELT_ITEM(inputPosition, position_t)
QUELT_HISTORY(inputPosition, dataHistory_t<position_t>)
QUELT_ITEM(displayPosition, position_t)
QUELT_HISTORY(displayPosition, dataHistory_t<position_t>)
QUELT_ITEM(xyPosition, QPointF)
QUELT_HISTORY(xyPosition, dataHistory_t<QPointF>)
QUELT_ITEM(pseudorangeStats, pseudorangeStats_t)
QUELT_ITEM(pdop, float)
QUELT_HISTORY(pdop, dataHistory_t<float>)
QUELT_ITEM(vdop, float)
QUELT_HISTORY(vdop, dataHistory_t<float>)
QUELT_ITEM(satUseCount, quint32)
QUELT_HISTORY(satUseCount, dataHistory_t<quint32>)
QUELT_ITEM(speedOverGround, float)
QUELT_ITEM(dualFreq, bool)
QUELT_HISTORY(dualFreq, dataHistory_t<bool>)
QUELT_ITEM(mbrtkHeading, float)
QUELT_ITEM(mbrtkBaseline, mbrtkBaseline_t)
QUELT_ITEM(ftest, bool)
QUELT_HISTORY(ftest, dataHistory_t<bool>)
QUELT_ITEM(corrSatId, int)
QUELT_ITEM(corrSatSnr, float)
QUELT_HISTORY(corrSatSnr, dataHistory_t<float>)
QUELT_ITEM(corrNetNumber, int)
QUELT_HISTORY(corrNetNumber, dataHistory_t<int>)
QUELT_ITEM(extNavModeBeam, quint32)
QUELT_ITEM(extNavMode, quint32)
QUELT_ITEM(roll, float)
QUELT_HISTORY(roll, minMaxDataHistory_t<float>)
QUELT_ITEM(pitch, float)
QUELT_HISTORY(pitch, minMaxDataHistory_t<float>)
QUELT_ITEM(heave, float)
QUELT_HISTORY(heave, minMaxDataHistory_t<float>)
QUELT_ITEM(rateOfTurn, float)
QUELT_HISTORY(rateOfTurn, minMaxDataHistory_t<float>)
QUELT_ITEM(heading, float)
QUELT_HISTORY(heading, dataHistory_t<float>)
QUELT_ITEM(trueWindSpeed, double)
QUELT_ITEM(trueWindDirection, double)
QUELT_ITEM(relativeWindSpeed, double)
QUELT_ITEM(relativeWindDirection, double)
QUELT_ITEM(theoreticalWindDirection, double)
QUELT_ITEM(depth, double)
QUELT_ITEM(datumInfo, datumInfo_t)

#undef QUELT_ITEM
#undef QUELT_HISTORY

minMaxDataHistory_t<double> &remoteDevice_t::trueWindSpeedHistory()
{
    // The reference is good only until the next setWindStatusConfig, which replaces the object.
    // Fetch it again after windStatusConfigChanged instead of keeping it.
    return *d->trueWindSpeedHistory;
}
dataHistory_t<double> &remoteDevice_t::trueWindDirectionHistory()
{
    return *d->trueWindDirectionHistory;
}

// Updates with a valid flag: a false flag keeps the last value and time
// and only marks them as not available.
#define QUELT_FLAGGED_UPDATE(op, name, T)                                                                    \
    void remoteDevice_t::op(bool valid, T value, double t)                                                   \
    {                                                                                                        \
        if (!valid) {                                                                                        \
            d->name.invalidate();                                                                            \
            emit name##Invalid();                                                                            \
            return;                                                                                          \
        }                                                                                                    \
        d->name.update(value, t);                                                                            \
        emit name##Updated(value);                                                                           \
    }
// As above, but a valid value also joins the history. An invalid one adds nothing there, so a loss
// of data shows as a gap in time and not as a repeated value.
#define QUELT_FLAGGED_HISTORY_UPDATE(op, name, T)                                                            \
    void remoteDevice_t::op(bool valid, T value, double t)                                                   \
    {                                                                                                        \
        if (!valid) {                                                                                        \
            d->name.invalidate();                                                                            \
            emit name##Invalid();                                                                            \
            return;                                                                                          \
        }                                                                                                    \
        d->name.update(value, t);                                                                            \
        d->name##History.add(value, t);                                                                      \
        emit name##Updated(value);                                                                           \
    }
// For values that come without a valid flag. The item is written before the signal, so a slot may
// use either the argument or the accessor.
#define QUELT_PLAIN_UPDATE(op, name, T)                                                                      \
    void remoteDevice_t::op(T value, double t)                                                               \
    {                                                                                                        \
        d->name.update(value, t);                                                                            \
        emit name##Updated(value);                                                                           \
    }
// Item and history are both written before the signal, so a display that redraws its curve in the
// slot already has the newest point.
#define QUELT_PLAIN_HISTORY_UPDATE(op, name, T)                                                              \
    void remoteDevice_t::op(T value, double t)                                                               \
    {                                                                                                        \
        d->name.update(value, t);                                                                            \
        d->name##History.add(value, t);                                                                      \
        emit name##Updated(value);                                                                           \
    }

// The last argument is the parameter type, not the item type, which is why strings and structures
// appear as const references. Traced for HDOP: updateDataHdop(false, 1.2f, t) marks hdop invalid,
// emits hdopInvalid and drops the 1.2, while true stores it in item and history and emits
// hdopUpdated.
QUELT_FLAGGED_UPDATE(updateDataCourseOverGround, courseOverGround, float)
QUELT_FLAGGED_HISTORY_UPDATE(updateDataDiffAge, diffAge, float)
QUELT_PLAIN_UPDATE(updateDataDiffRefID, diffRefID, quint16)
QUELT_PLAIN_HISTORY_UPDATE(updateDataDiffType, diffType, quint16)
QUELT_PLAIN_UPDATE(updateDataDiffName, diffName, const std::string &)
QUELT_PLAIN_UPDATE(updateDataCorrectionType, correctionType, correctionType_t)
QUELT_PLAIN_UPDATE(updateDataFixMode, fixMode, fixMode_t)
QUELT_PLAIN_HISTORY_UPDATE(updateDataAuto2D3DFix, auto2D3DFix, bool)
QUELT_PLAIN_HISTORY_UPDATE(updateDataFixType, fixType, fixType_t)
QUELT_FLAGGED_HISTORY_UPDATE(updateDataFigureOfMerit, figureOfMerit, float)
QUELT_FLAGGED_HISTORY_UPDATE(updateDataHdop, hdop, float)
QUELT_FLAGGED_UPDATE(updateDataGeoidalHeight, geoidalHeight, double)
QUELT_FLAGGED_UPDATE(updateDataEllipsoidalHeight, ellipsoidalHeight, double)
QUELT_PLAIN_UPDATE(updateDataPseudorangeStats, pseudorangeStats, const pseudorangeStats_t &)
QUELT_FLAGGED_HISTORY_UPDATE(updateDataPdop, pdop, float)
QUELT_FLAGGED_HISTORY_UPDATE(updateDataVdop, vdop, float)
QUELT_PLAIN_HISTORY_UPDATE(updateDataSatUseCount, satUseCount, quint32)
QUELT_FLAGGED_UPDATE(updateDataSpeedOverGround, speedOverGround, float)
QUELT_PLAIN_HISTORY_UPDATE(updateDataDualFreq, dualFreq, bool)
QUELT_PLAIN_UPDATE(updateDataMbrtkHeading, mbrtkHeading, float)
QUELT_PLAIN_UPDATE(updateDataMbrtkBaseline, mbrtkBaseline, const mbrtkBaseline_t &)
QUELT_PLAIN_HISTORY_UPDATE(updateFtest, ftest, bool)
QUELT_PLAIN_UPDATE(updateCorrSatId, corrSatId, int)
QUELT_PLAIN_HISTORY_UPDATE(updateCorrSatSnr, corrSatSnr, float)
QUELT_PLAIN_HISTORY_UPDATE(updateCorrNetNumber, corrNetNumber, int)
QUELT_PLAIN_UPDATE(updateExtNavModeBeam, extNavModeBeam, quint32)
QUELT_PLAIN_UPDATE(updateExtNavMode, extNavMode, quint32)
QUELT_PLAIN_HISTORY_UPDATE(updateRoll, roll, float)
QUELT_PLAIN_HISTORY_UPDATE(updatePitch, pitch, float)
QUELT_PLAIN_HISTORY_UPDATE(updateHeave, heave, float)
QUELT_PLAIN_HISTORY_UPDATE(updateRateOfTurn, rateOfTurn, float)
QUELT_PLAIN_HISTORY_UPDATE(updateHeading, heading, float)
QUELT_PLAIN_UPDATE(updateRelativeWindSpeed, relativeWindSpeed, double)
QUELT_PLAIN_UPDATE(updateRelativeWindDirection, relativeWindDirection, double)
QUELT_PLAIN_UPDATE(updateTheoreticalWindDirection, theoreticalWindDirection, double)
QUELT_PLAIN_UPDATE(updateDepth, depth, double)

#undef QUELT_FLAGGED_UPDATE
#undef QUELT_FLAGGED_HISTORY_UPDATE
#undef QUELT_PLAIN_UPDATE
#undef QUELT_PLAIN_HISTORY_UPDATE

void remoteDevice_t::updateTrueWindSpeed(double value, double t)
{
    // Values computed by updateTrueWindData are stored through this method too, so readers see
    // reported and computed speeds in the same item and history.
    d->trueWindSpeed.update(value, t);
    d->trueWindSpeedHistory->add(value, t);
    emit trueWindSpeedUpdated(value);
}

void remoteDevice_t::updateTrueWindDirection(double value, double t)
{
    // Shared by reported and computed directions, as for the speed.
    d->trueWindDirection.update(value, t);
    d->trueWindDirectionHistory->add(value, t);
    emit trueWindDirectionUpdated(value);
}

void remoteDevice_t::updateDatumInfo(const datumInfo_t &info, double t)
{
    d->datumInfo.update(info, t);
    // The signal carries no data, so slots read the new value from datumInfo().
    emit datumInfoUpdated();
}

// ---- positions

void remoteDevice_t::updateDataPosition(const position_t &position, double t)
{
    // The input is kept whether or not it can be converted, which allows a later converter to
    // produce the derived positions from it.
    d->inputPosition.update(position, t);
    d->inputPositionHistory.add(position, t);
    // Invalidated before any conversion. Without this, a missing converter or a failed conversion
    // would leave the old display position standing beside a new input.
    d->displayPosition.invalidate();
    d->xyPosition.invalidate();
    if (d->coordConverter) {
        position_t display;
        // The two conversions succeed or fail separately. A failed one adds no point, so a derived
        // history can be shorter than the input history, and entries must be matched by timestamp
        // and not by index.
        if (d->coordConverter->displayPosition(position, display)) {
            d->displayPosition.update(display, t);
            d->displayPositionHistory.add(display, t);
        }
        QPointF xy(0, 0);
        if (d->coordConverter->xyPosition(position, xy)) {
            d->xyPosition.update(xy, t);
            d->xyPositionHistory.add(xy, t);
        }
    }
    // Emitted once, after all three positions are settled, and also when no conversion worked.
    // Slots therefore have to check the valid flags.
    emit positionUpdated();
}

void remoteDevice_t::updateDisplayPosition()
{
    // Points converted with the former datum must not mix with new ones, so everything derived is
    // dropped first. Without a converter the method ends here, with an invalid position and an
    // empty history.
    d->displayPosition.invalidate();
    d->displayPositionHistory.clear();
    if (!d->coordConverter)
        return;
    position_t out;
    // The current value is handled apart from the history and keeps the time of the measurement,
    // so a change of datum does not make an old position look new.
    if (d->inputPosition.valid && d->coordConverter->displayPosition(d->inputPosition.value, out))
        d->displayPosition.update(out, d->inputPosition.timestamp);
    const dataHistory_t<position_t> &input = d->inputPositionHistory;
    // Converts every retained input again with its own timestamp and leaves out those that fail.
    // No positionUpdated is emitted for the rebuild.
    for (int i = 0; i < input.size(); ++i) {
        position_t converted;
        if (d->coordConverter->displayPosition(input.entry(i).value, converted))
            d->displayPositionHistory.add(converted, input.entry(i).timestamp);
    }
}

void remoteDevice_t::updateXYPosition()
{
    // The same rebuild as for the display position, run on its own because the xy system can
    // change while the display datum stays.
    d->xyPosition.invalidate();
    d->xyPositionHistory.clear();
    if (!d->coordConverter)
        return;
    QPointF out(0, 0);
    if (d->inputPosition.valid && d->coordConverter->xyPosition(d->inputPosition.value, out))
        d->xyPosition.update(out, d->inputPosition.timestamp);
    const dataHistory_t<position_t> &input = d->inputPositionHistory;
    for (int i = 0; i < input.size(); ++i) {
        QPointF converted(0, 0);
        if (d->coordConverter->xyPosition(input.entry(i).value, converted))
            d->xyPositionHistory.add(converted, input.entry(i).timestamp);
    }
}

void remoteDevice_t::setCoordConverter(coordConverter_t *cvt_)
{
    // Setting the same converter again would double the connections below and rebuild both
    // histories for nothing.
    if (cvt_ == d->coordConverter)
        return;
    // Cuts every connection from the old converter to this device. If its destroyed signal stayed
    // connected, deleting the old converter later would clear the pointer to the new one.
    if (d->coordConverter)
        disconnect(d->coordConverter, nullptr, this, nullptr);
    d->coordConverter = cvt_;
    // Null is allowed and simply detaches the device from any converter.
    if (cvt_) {
        connect(cvt_, &QObject::destroyed, this, &remoteDevice_t::noticeCoordConverterDestroyed);
        connect(cvt_, &coordConverter_t::displayDatumChanged, this, &remoteDevice_t::updateDisplayPosition);
        connect(cvt_, &coordConverter_t::xyCoordSystemChanged, this, &remoteDevice_t::updateXYPosition);
    }
    // Called directly because the change signals report changes within a converter, not the switch
    // from one to another. With null, both calls just clear the derived data.
    updateDisplayPosition();
    updateXYPosition();
}

void remoteDevice_t::noticeCoordConverterDestroyed()
{
    // Cleared before the rebuilds, since QObject emits destroyed when the derived part of the
    // converter is already gone and it can no longer convert. Both calls then take the path
    // without a converter.
    d->coordConverter = nullptr;
    updateDisplayPosition();
    updateXYPosition();
}

// ---- wind

void remoteDevice_t::setWindStatusConfig(windStatusConfig_t cfg_)
{
    // Stored before the signal at the end. Port ids, not devices, are what the configuration
    // keeps, which lets updateTrueWindData find a device again later.
    d->windCfg = cfg_;
    remoteController_t *controller = d->port ? d->port->controller() : nullptr;
    // Without a controller both devices become null, and no wind can be computed from other
    // devices.
    setWindHeadingDevice(controller ? controller->device(cfg_.headingPortId) : nullptr);
    setWindSpeedDevice(controller ? controller->device(cfg_.speedPortId) : nullptr);
    // Both histories start empty, so any call discards the collected wind points, even one that
    // leaves the period as it was. References taken from the accessors before this point no longer
    // hold.
    d->trueWindSpeedHistory = std::make_unique<minMaxDataHistory_t<double>>(double(cfg_.statsPeriod));
    d->trueWindDirectionHistory = std::make_unique<dataHistory_t<double>>(double(cfg_.statsPeriod));
    emit windStatusConfigChanged(d->windCfg);
}

void remoteDevice_t::setWindHeadingDevice(remoteDevice_t *device)
{
    // Otherwise the end of the former device would later reset the pointer to its successor. Only
    // this one slot is disconnected, because the same device may also be the speed source and that
    // connection has to survive.
    if (d->windHeadingDevice)
        disconnect(d->windHeadingDevice, &QObject::destroyed, this,
                   &remoteDevice_t::handleWindHeadingDeviceDestroyed);
    d->windHeadingDevice = device;
    // Null means no heading source. When the same device is set again, the disconnect above and
    // this connect leave exactly one connection.
    if (device)
        connect(device, &QObject::destroyed, this, &remoteDevice_t::handleWindHeadingDeviceDestroyed);
}

void remoteDevice_t::setWindSpeedDevice(remoteDevice_t *device)
{
    // Names its own slot for the same reason as the heading: one device can fill both roles, and
    // each role is released by itself.
    if (d->windSpeedDevice)
        disconnect(d->windSpeedDevice, &QObject::destroyed, this,
                   &remoteDevice_t::handleWindSpeedDeviceDestroyed);
    d->windSpeedDevice = device;
    if (device)
        connect(device, &QObject::destroyed, this, &remoteDevice_t::handleWindSpeedDeviceDestroyed);
}

void remoteDevice_t::handleWindHeadingDeviceDestroyed()
{
    // Only the pointer is reset. The port id stays in the configuration, so the next
    // updateTrueWindData can look for a replacement.
    d->windHeadingDevice = nullptr;
}

void remoteDevice_t::handleWindSpeedDeviceDestroyed()
{
    d->windSpeedDevice = nullptr;
}

void remoteDevice_t::updateTrueWindData()
{
    // Taken once, so that all age checks in this pass compare with the same moment.
    const double now = dataTimestamp();

    // Ports replace their device on every device configuration feedback:
    // pick up the replacement of a wind device that went away.
    remoteController_t *controller = d->port ? d->port->controller() : nullptr;
    // A device that is still alive is kept, and only a null pointer leads to a lookup. The lookup
    // may again find nothing, in which case the next call tries once more.
    if (controller) {
        if (!d->windHeadingDevice && d->windCfg.headingPortId != windStatusConfig_t::NoPort)
            setWindHeadingDevice(controller->device(d->windCfg.headingPortId));
        if (!d->windSpeedDevice && d->windCfg.speedPortId != windStatusConfig_t::NoPort)
            setWindSpeedDevice(controller->device(d->windCfg.speedPortId));
    }

    // An outdated true wind is marked invalid here, which is what lets the calculations below
    // replace it. With the limit of 1.0, a value stamped 98.5 is too old at 100.0, while one
    // stamped 99.4 stays and blocks the calculation.
    if (!isDataRecent(d->trueWindSpeed.timestamp, now, OwnWindLimit))
        d->trueWindSpeed.invalidate();
    if (!isDataRecent(d->trueWindDirection.timestamp, now, OwnWindLimit))
        d->trueWindDirection.invalidate();
    // Trimmed here as well, so that old points leave the statistics even when no new wind arrives.
    d->trueWindSpeedHistory->trim(now);
    d->trueWindDirectionHistory->trim(now);

    // Speed and heading may come from two different devices, and each is dropped when it is too
    // old. The relative wind below is this device's own.
    const dataItem_t<float> sog = recentItem(d->windSpeedDevice, &remoteDevice_t::speedOverGround, now);
    const dataItem_t<float> heading = recentItem(d->windHeadingDevice, &remoteDevice_t::heading, now);
    const dataItem_t<double> &rws = d->relativeWindSpeed;
    const dataItem_t<double> &rwd = d->relativeWindDirection;

    // The true wind is the third side of the triangle formed by relative wind and speed over
    // ground, found with the law of cosines. Both speeds must share a unit, and the angle is in
    // radians. With a ground speed of 3 and a relative wind of 4 at a right angle, the result is
    // the root of 9 + 16, which is 5. With the wind from straight ahead it is 1.
    if (!d->trueWindSpeed.valid && sog.valid && heading.valid && rws.valid && rwd.valid) {
        const double s = sog.value;
        const double speed =
            std::sqrt(s * s + rws.value * rws.value - 2.0 * s * rws.value * std::cos(rwd.value));
        // Stamped with the time of the relative wind and not with now, so its age counts from the
        // measurement.
        updateTrueWindSpeed(speed, rws.timestamp);
    }

    // A direction that is still valid is left alone. This comes after the speed on purpose, as a
    // fresh direction must not stop the speed from being computed.
    if (d->trueWindDirection.valid)
        return;
    const dataItem_t<double> &theoretical = d->theoreticalWindDirection;
    // Preferred over the calculation below because it needs only the heading: the theoretical
    // direction is relative to the bow, and adding the heading turns it into a true one. The sum
    // can pass a full circle, hence the normalising.
    if (theoretical.valid && heading.valid) {
        updateTrueWindDirection(zorvcommon::math::normalisedAngle(heading.value + theoretical.value),
                                theoretical.timestamp);
        return;
    }
    // The true wind speed needed here may be the one computed a few lines above, so the speed step
    // has to run first.
    if (rwd.valid && rws.valid && heading.valid && sog.valid && d->trueWindSpeed.valid) {
        // The finite test also stops a NaN, which the comparison with zero would let through.
        const double tws = d->trueWindSpeed.value;
        // Without a true wind there is no direction to give, and rounding
        // may carry the cosine just beyond its range.
        if (tws == 0.0 || !std::isfinite(tws))
            return;
        // The part of the relative wind along the bow, less the ground speed, as a share of the
        // true wind. In the example with 3, 4 and a right angle this is (0 - 3) / 5, or -0.6.
        const double cosine = qBound(-1.0, (std::cos(rwd.value) * rws.value - sog.value) / tws, 1.0);
        // The arc cosine covers only half a circle, from 0 to pi, so it cannot tell the two sides
        // of the bow apart. A relative direction above pi selects the other side. For -0.6 the
        // angle is 2.214: a wind at pi/2 adds 2.214 to the heading, one at 3 pi/2 adds 4.069. This
        // relies on relative directions running from 0 to 2 pi.
        const double a = std::acos(cosine);
        updateTrueWindDirection(
            zorvcommon::math::normalisedAngle(heading.value + (rwd.value > M_PI ? TwoPi - a : a)),
            rwd.timestamp);
    }
}

// ---- feedback without items

void remoteDevice_t::initType(bool isInput, const std::string &type)
{
    // Sets both without a signal, so a reader that looked earlier is not told.
    d->isInput = isInput;
    d->type = type;
}

void remoteDevice_t::updateCustomName(const std::string &name)
{
    // Repeated feedback with the same name stays silent, so slots run only on a real change.
    if (name == d->customName)
        return;
    d->customName = name;
    emit customNameChanged(name);
}

void remoteDevice_t::updateFbAlarms(double t, quint32 general, quint32 device)
{
    // Time and both alarm words are stored together before the signal. It is emitted even when the
    // alarms are unchanged, because the time is new.
    d->alarmTstamp = t;
    d->generalAlarms = general;
    d->deviceAlarms = device;
    emit alarmsUpdated(general, device);
}

void remoteDevice_t::updateFbReceived(const QBitArray &bits)
{
    d->dataReceived = bits;
    emit deviceDataReceivedUpdated(bits);
}

void remoteDevice_t::updateFbLogCfg(logChannelType_t channel, const logCfg_t &cfg)
{
    // Replaces an earlier configuration of the channel. The lookup comes after the insert, so the
    // signal carries a pointer to the stored copy and not to the caller's argument.
    d->logCfgs.insert(channel, cfg);
    emit logCfgUpdated(channel, logCfg(channel));
}

void remoteDevice_t::updateFbCsvOutputCfg(const csvOutputCfg_t &cfg)
{
    d->csvOutputCfg = cfg;
    // Has to be set before the signal, or a slot that calls csvOutputCfg() on the first feedback
    // would still get null.
    d->csvOutputCfgReceived = true;
    emit csvOutputCfgUpdated(&d->csvOutputCfg);
}

void remoteDevice_t::updateFbFirmwareUpdateState(firmwareUpdateState_t state, const std::string &description)
{
    // State and progress are separate: a new state does not reset the percentage, which changes
    // only in the progress method below.
    d->firmwareUpdateState = state;
    d->firmwareUpdateDescription = description;
    emit firmwareUpdateStateUpdated(state, description);
}

void remoteDevice_t::updateFbFirmwareUpdateProgress(double percent)
{
    d->firmwareUpdatePercent = percent;
    emit firmwareUpdateProgressUpdated(percent);
}

void remoteDevice_t::updateFbElevationMask(float mask)
{
    d->elevationMask = mask;
    emit elevationMaskUpdated(mask);
}

void remoteDevice_t::updateLoadSettings(const std::string &path, bool success)
{
    // The outcome is only passed on. Nothing is stored, so a listener that connects later cannot
    // ask for it.
    emit loadSettingsFinished(path, success);
}

void remoteDevice_t::updateSaveSettings(const std::string &path, bool success)
{
    emit saveSettingsFinished(path, success);
}

void remoteDevice_t::handleRawAscii(rawMsgType_t type, const std::string &text)
{
    // Raw messages are forwarded and not kept.
    emit rawAsciiMessage(type, text);
}

void remoteDevice_t::handleRawBinary(rawMsgType_t type, quint32 size)
{
    emit rawBinaryMessage(type, size);
}

void remoteDevice_t::setPositionTargetCoordSysId(const coordSysId_t &id)
{
    // Emitted only on a change and without the id, which slots read from
    // positionTargetCoordSysId().
    if (id == d->targetCoordSysId)
        return;
    d->targetCoordSysId = id;
    emit positionTargetCoordSysIdUpdated();
}

void remoteDevice_t::setSerialNumber(std::string serial_)
{
    // The serial number is part of description() when there is no custom name, so text built
    // earlier is out of date after this signal.
    if (serial_ == d->serialNumber)
        return;
    d->serialNumber = serial_;
    emit serialNumberUpdated(d->serialNumber);
}

// ---- satellites, targets, QC store

remoteNavSat_t *remoteDevice_t::getRemoteNavSat(quint32 id)
{
    // The index operator creates a null entry for an unknown id, and the reference lets the code
    // below fill that entry in place. Later calls with the same id return the same object.
    remoteNavSat_t *&sat = d->navSats[id];
    if (!sat) {
        sat = new remoteNavSat_t(id, this);
        // Keeps the readers' map in step. No signal tells of the new satellite here, unlike for a
        // position target.
        d->constNavSats.insert(id, sat);
    }
    return sat;
}

const QMap<quint32, remoteNavSat_t *> &remoteDevice_t::getNavSats()
{
    return d->navSats;
}

remoteCorrSat_t *remoteDevice_t::getRemoteCorrSat(const std::string &name)
{
    // Works like the navigation satellites, with the name as key. The names are compared exactly,
    // so a different spelling creates another satellite.
    remoteCorrSat_t *&sat = d->corrSats[name];
    if (!sat) {
        sat = new remoteCorrSat_t(name, this);
        d->constCorrSats.insert(name, sat);
    }
    return sat;
}

remotePositionTarget_t *remoteDevice_t::getPositionTarget(const std::string &id)
{
    // value() adds no entry for an unknown id, so the target enters the maps only once it exists.
    if (remotePositionTarget_t *target = d->targets.value(id, nullptr))
        return target;
    auto *target = new remotePositionTarget_t(id, this);
    d->targets.insert(id, target);
    d->constTargets.insert(id, target);
    // Emitted after both inserts, so a slot can already find the target through
    // positionTargetById().
    emit newPositionTarget(target);
    return target;
}

qcDataStore_t *remoteDevice_t::getQcDataStore()
{
    // Created on first use. Until then the const accessor qcDataStore() returns null.
    if (!d->qcDataStore) {
        d->qcDataStore = new qcDataStore_t(this);
        // The pointer is set before the signal, so a slot that asks for the store gets this one
        // and does not create a second.
        emit qcDataStoreAdded(d->qcDataStore);
    }
    return d->qcDataStore;
}

// ---- commands

void remoteDevice_t::setCustomName(std::string name_)
{
    // The stored name stays as it is until updateCustomName is called. The command itself changes
    // nothing here.
    cmdDeviceNameMsg_t msg;
    msg.deviceName = name_;
    sendMessage(&msg);
}

void remoteDevice_t::queryLogCfg()
{
    // Only the action is set, so no channel is chosen for the query.
    cmdLogCfgMsg_t msg;
    msg.action = cmdLogCfgMsg_t::ActionQuery;
    sendMessage(&msg);
}

void remoteDevice_t::setLogCfg(logChannelType_t channel_, logCfg_t cfg_)
{
    // Sends the configuration for one channel. logCfg() keeps giving the former one until
    // updateFbLogCfg stores another.
    cmdLogCfgMsg_t msg;
    msg.action = cmdLogCfgMsg_t::ActionSet;
    msg.channel = channel_;
    msg.cfg = cfg_;
    sendMessage(&msg);
}

void remoteDevice_t::setCsvOutputCfg(csvOutputCfg_t cfg_)
{
    cmdCsvOutputCfgMsg_t msg;
    msg.cfg = cfg_;
    sendMessage(&msg);
}

void remoteDevice_t::loadSettings(std::string path_)
{
    // Load and save share one message type and differ in the action, 0 for load and 1 for save.
    // The call returns once the message is handed over, and the outcome comes through
    // loadSettingsFinished.
    cmdDeviceSettingsMsg_t msg;
    msg.action = 0;
    msg.path = path_;
    sendMessage(&msg);
}

void remoteDevice_t::saveSettings(std::string path_)
{
    cmdDeviceSettingsMsg_t msg;
    msg.action = 1;
    msg.path = path_;
    sendMessage(&msg);
}

void remoteDevice_t::setRawFbSet(const rawMsgSet_t &set)
{
    // The chosen set is not remembered in the device, so it cannot be read back from here.
    cmdRawFbSetMsg_t msg;
    msg.set = set;
    sendMessage(&msg);
}

void remoteDevice_t::sendMessage(msg_t *msg_)
{
    // All commands leave through this signal. The message lives on the stack of the calling
    // method, so a receiver must be connected directly and has to finish with it, or copy it,
    // before the slot returns.
    emit messageGenerated(msg_);
}

} // namespace quelt_common_qt
