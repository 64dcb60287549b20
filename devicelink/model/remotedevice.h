#pragma once

#include "devicelink/messages/alarminfo.h"
#include "devicelink/messages/endiantypes.h"
#include "devicelink/messages/msgenums.h"
#include "devicelink/messages/rawmsg.h"
#include "devicelink/model/coordconverter.h"
#include "devicelink/model/datahistory.h"
#include "devicelink/model/dataitem.h"
#include "devicelink/model/modelmetatypes.h"
#include "devicelink/model/position.h"
#include "devicelink/model/qcdatastore.h"
#include "devicelink/model/remotecorrsat.h"
#include "devicelink/model/remotenavsat.h"
#include "devicelink/model/remotepositiontarget.h"
#include "devicelink/settings/coordsysid.h"
#include "devicelink/settings/datarecords.h"
#include "devicelink/settings/inputdeviceoffset.h"
#include "devicelink/settings/logcfg.h"
#include "devicelink/settings/windcfg.h"

#include <QBitArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <memory>
#include <string>

namespace quelt_test
{
class modelAccess_t;
}

namespace quelt_common_qt
{

struct deviceInfo_t;
class msgDecoder_t;
class qcSettingsBase_t;
class qualitySettings_t;
class remoteController_t;
class remotePort_t;

// The display name of a device is cut to this many characters by default.
extern const int defaultMaxDescLength;

// The live model of the one device behind a port of the controller. The
// port creates it through the plug-in of the reported device type; plug-ins
// return subclasses, and the plain class is complete by itself. Every update
// stores first and then emits its signal; the Invalid signals mark values
// that the device reported as not available.
class remoteDevice_t : public QObject
{
    Q_OBJECT

public:
    // The port passes itself as both port and parent.
    remoteDevice_t(const deviceInfo_t &info, remotePort_t *port, QObject *parent);
    ~remoteDevice_t() override;

    // The offsets of the device's inputs; changes are announced with
    // inputDeviceOffsetsChanged.
    virtual QList<inputDeviceOffset_t> inputDeviceOffsets() const;

    // The device type's description, kept alive by its plug-in.
    const deviceInfo_t &deviceInfo() const;
    remotePort_t *port() const;
    const std::string &customName() const;
    // The custom name, or the type's description with the port name (for
    // the output device) or the serial number; cut to maxLength with "...".
    QString description(int maxLength = defaultMaxDescLength) const;
    // The device type name as the controller reported it.
    const std::string &type() const;
    // The input flag of the device configuration feedback.
    bool isInput() const;
    bool queltReceiver() const;
    bool hasPPP() const;

    quint32 generalAlarms() const;
    quint32 deviceAlarms() const;
    double alarmTstamp() const;
    static const QList<alarmInfo_t> &generalAlarmInfo();
    const QBitArray &deviceDataReceived() const;
    // Null for a channel that was never reported.
    const logCfg_t *logCfg(logChannelType_t channel) const;
    // Null until the first report.
    const csvOutputCfg_t *csvOutputCfg() const;
    firmwareUpdateState_t firmwareUpdateState() const;
    const std::string &firmwareUpdateDescription() const;
    double firmwareUpdatePercent() const;
    float elevationMask() const;

    // Created on the first call and kept.
    qualitySettings_t *qualitySettings();
    // Null for a device class without QC settings.
    qcSettingsBase_t *qcSettings();
    coordConverter_t *coordConverter() const;
    const windStatusConfig_t &windStatusConfig() const;

    const QMap<quint32, const remoteNavSat_t *> &allNavSats() const;
    const QMap<std::string, const remoteCorrSat_t *> &allCorrSats() const;
    const QMap<std::string, const remotePositionTarget_t *> &allPositionTargets() const;
    const remotePositionTarget_t *positionTargetById(const std::string &id) const;
    const coordSysId_t &positionTargetCoordSysId() const;
    // Null until the first QC message.
    const qcDataStore_t *qcDataStore() const;
    const std::string &serialNumber() const;

    // Items, in the order of the device's signals.
    const dataItem_t<float> &courseOverGround() const;
    const dataItem_t<float> &diffAge() const;
    dataHistory_t<float> &diffAgeHistory();
    const dataItem_t<quint16> &diffRefID() const;
    const dataItem_t<quint16> &diffType() const;
    dataHistory_t<quint16> &diffTypeHistory();
    const dataItem_t<std::string> &diffName() const;
    const dataItem_t<correctionType_t> &correctionType() const;
    const dataItem_t<fixMode_t> &fixMode() const;
    const dataItem_t<bool> &auto2D3DFix() const;
    dataHistory_t<bool> &auto2D3DFixHistory();
    const dataItem_t<fixType_t> &fixType() const;
    dataHistory_t<fixType_t> &fixTypeHistory();
    const dataItem_t<float> &figureOfMerit() const;
    dataHistory_t<float> &figureOfMeritHistory();
    const dataItem_t<float> &hdop() const;
    dataHistory_t<float> &hdopHistory();
    const dataItem_t<double> &geoidalHeight() const;
    const dataItem_t<double> &ellipsoidalHeight() const;
    const dataItem_t<position_t> &inputPosition() const;
    dataHistory_t<position_t> &inputPositionHistory();
    const dataItem_t<position_t> &displayPosition() const;
    dataHistory_t<position_t> &displayPositionHistory();
    const dataItem_t<QPointF> &xyPosition() const;
    dataHistory_t<QPointF> &xyPositionHistory();
    const dataItem_t<pseudorangeStats_t> &pseudorangeStats() const;
    const dataItem_t<float> &pdop() const;
    dataHistory_t<float> &pdopHistory();
    const dataItem_t<float> &vdop() const;
    dataHistory_t<float> &vdopHistory();
    const dataItem_t<quint32> &satUseCount() const;
    dataHistory_t<quint32> &satUseCountHistory();
    const dataItem_t<float> &speedOverGround() const;
    const dataItem_t<bool> &dualFreq() const;
    dataHistory_t<bool> &dualFreqHistory();
    const dataItem_t<float> &mbrtkHeading() const;
    const dataItem_t<mbrtkBaseline_t> &mbrtkBaseline() const;
    const dataItem_t<bool> &ftest() const;
    dataHistory_t<bool> &ftestHistory();
    const dataItem_t<int> &corrSatId() const;
    const dataItem_t<float> &corrSatSnr() const;
    dataHistory_t<float> &corrSatSnrHistory();
    const dataItem_t<int> &corrNetNumber() const;
    dataHistory_t<int> &corrNetNumberHistory();
    const dataItem_t<quint32> &extNavModeBeam() const;
    const dataItem_t<quint32> &extNavMode() const;
    const dataItem_t<float> &roll() const;
    minMaxDataHistory_t<float> &rollHistory();
    const dataItem_t<float> &pitch() const;
    minMaxDataHistory_t<float> &pitchHistory();
    const dataItem_t<float> &heave() const;
    minMaxDataHistory_t<float> &heaveHistory();
    const dataItem_t<float> &rateOfTurn() const;
    minMaxDataHistory_t<float> &rateOfTurnHistory();
    const dataItem_t<float> &heading() const;
    dataHistory_t<float> &headingHistory();
    const dataItem_t<double> &trueWindSpeed() const;
    minMaxDataHistory_t<double> &trueWindSpeedHistory();
    const dataItem_t<double> &trueWindDirection() const;
    dataHistory_t<double> &trueWindDirectionHistory();
    const dataItem_t<double> &relativeWindSpeed() const;
    const dataItem_t<double> &relativeWindDirection() const;
    const dataItem_t<double> &theoreticalWindDirection() const;
    const dataItem_t<double> &depth() const;
    const dataItem_t<datumInfo_t> &datumInfo() const;

    // Sends the raw message selection of the device.
    void setRawFbSet(const rawMsgSet_t &set);

    // The devices whose heading and speed over ground feed the computed
    // true wind; not owned, followed until destroyed.
    void setWindHeadingDevice(remoteDevice_t *device);
    void setWindSpeedDevice(remoteDevice_t *device);

signals:
    void customNameChanged(std::string name_);
    // A command for the device; it lives on the sender's stack, so
    // receivers handle it during the emission.
    void messageGenerated(quelt_common_qt::msg_t *msg_);
    void alarmsUpdated(endian::u32_t generalAlarms_, endian::u32_t deviceAlarms_);
    void deviceDataReceivedUpdated(QBitArray bits_);
    void logCfgUpdated(quelt_common_qt::logChannelType_t channel_, const quelt_common_qt::logCfg_t *cfg_);
    void csvOutputCfgUpdated(const quelt_common_qt::csvOutputCfg_t *cfg_);
    void firmwareUpdateStateUpdated(quelt_common_qt::firmwareUpdateState_t state_, std::string desc_);
    void firmwareUpdateProgressUpdated(double percent_);
    void elevationMaskUpdated(endian::f32_t mask_);
    void courseOverGroundUpdated(endian::f32_t courseOverGround_);
    void courseOverGroundInvalid();
    void diffAgeUpdated(endian::f32_t diffAge_);
    void diffAgeInvalid();
    void diffRefIDUpdated(endian::u16_t diffRefID_);
    void diffTypeUpdated(endian::u16_t diffType_);
    void diffNameUpdated(std::string diffName_);
    void correctionTypeUpdated(quelt_common_qt::correctionType_t correctionType_);
    void fixModeUpdated(quelt_common_qt::fixMode_t fixMode_);
    void auto2D3DFixUpdated(bool auto2D3DFix_);
    void fixTypeUpdated(quelt_common_qt::fixType_t fixType_);
    void figureOfMeritUpdated(endian::f32_t figureOfMerit_);
    void figureOfMeritInvalid();
    void hdopUpdated(endian::f32_t hdop_);
    void hdopInvalid();
    void geoidalHeightUpdated(endian::f64_t geoidalHeight_);
    void geoidalHeightInvalid();
    void ellipsoidalHeightUpdated(endian::f64_t ellipsoidalHeight_);
    void ellipsoidalHeightInvalid();
    void positionUpdated();
    void pseudorangeStatsUpdated(quelt_common_qt::pseudorangeStats_t pseudorangeStats_);
    void pdopUpdated(endian::f32_t pdop_);
    void pdopInvalid();
    void vdopUpdated(endian::f32_t vdop_);
    void vdopInvalid();
    void satUseCountUpdated(uint satUseCount_);
    void speedOverGroundUpdated(endian::f32_t speedOverGround_);
    void speedOverGroundInvalid();
    void dualFreqUpdated(bool dualFreq_);
    void mbrtkHeadingUpdated(endian::f32_t mbrtkHeading_);
    void mbrtkBaselineUpdated(quelt_common_qt::mbrtkBaseline_t mbrtkBaseline_);
    void ftestUpdated(bool passed_);
    void corrSatIdUpdated(int corrSatId_);
    void corrSatSnrUpdated(endian::f32_t corrSatSnr_);
    void corrNetNumberUpdated(int corrNetNumber_);
    void extNavModeBeamUpdated(endian::u32_t extNavModeBeam_);
    void extNavModeUpdated(endian::u32_t extNavMode_);
    void rollUpdated(endian::f32_t roll_);
    void pitchUpdated(endian::f32_t pitch_);
    void heaveUpdated(endian::f32_t heave_);
    void rateOfTurnUpdated(endian::f32_t rateOfTurn_);
    void headingUpdated(endian::f32_t heading_);
    void qcDataStoreAdded(quelt_common_qt::qcDataStore_t *store_);
    void loadSettingsFinished(std::string path_, bool success_);
    void saveSettingsFinished(std::string path_, bool success_);
    void serialNumberUpdated(std::string serial_);
    void newPositionTarget(const quelt_common_qt::remotePositionTarget_t *target_);
    void positionTargetCoordSysIdUpdated();
    void trueWindSpeedUpdated(endian::f64_t trueWindSpeed_);
    void trueWindDirectionUpdated(endian::f64_t trueWindDirection_);
    void relativeWindSpeedUpdated(endian::f64_t relativeWindSpeed_);
    void relativeWindDirectionUpdated(endian::f64_t relativeWindDirection_);
    void theoreticalWindDirectionUpdated(endian::f64_t theoreticalWindDirection_);
    void windStatusConfigChanged(quelt_common_qt::windStatusConfig_t cfg_);
    void depthUpdated(endian::f64_t depth_);
    void datumInfoUpdated();
    void rawAsciiMessage(quelt_common_qt::rawMsgType_t rawType_, std::string text_);
    void rawBinaryMessage(quelt_common_qt::rawMsgType_t rawType_, uint size_);
    void inputDeviceOffsetsChanged();

public slots:
    // Commands: nothing is stored until the controller's feedback arrives.
    void setCustomName(std::string name_);
    void queryLogCfg();
    void setLogCfg(quelt_common_qt::logChannelType_t channel_, quelt_common_qt::logCfg_t cfg_);
    void setCsvOutputCfg(quelt_common_qt::csvOutputCfg_t cfg_);
    void loadSettings(std::string path_);
    void saveSettings(std::string path_);
    // Stored at once; announced when it differs.
    void setSerialNumber(std::string serial_);
    void setCoordConverter(quelt_common_qt::coordConverter_t *cvt_);
    virtual void setWindStatusConfig(quelt_common_qt::windStatusConfig_t cfg_);
    // Computes the true wind from the wind devices where the device gives
    // none of its own; the wind displays call it periodically.
    void updateTrueWindData();
    bool isPortTcpConnect() const;

protected:
    // Factories of the settings; plug-in devices return their own.
    virtual qualitySettings_t *createQualitySettings();
    virtual qcSettingsBase_t *createQcSettings();
    // A frame of the device's own protocol (category 4) from its port.
    virtual void handleDeviceMessage(msgDecoder_t *decoder);

protected slots:
    // For subclasses' own commands.
    void sendMessage(quelt_common_qt::msg_t *msg_);
    // Convert the whole input history again, silently.
    void updateDisplayPosition();
    void updateXYPosition();
    void handleWindHeadingDeviceDestroyed();
    void handleWindSpeedDeviceDestroyed();

private slots:
    void noticeCoordConverterDestroyed();

protected:
    // Called by the port right after it created the device.
    void initType(bool isInput, const std::string &type);

    // Updates without items, fed by the controller's feedback.
    void updateCustomName(const std::string &name);
    void updateFbAlarms(double t, quint32 general, quint32 device);
    void updateFbReceived(const QBitArray &bits);
    void updateFbLogCfg(logChannelType_t channel, const logCfg_t &cfg);
    void updateFbCsvOutputCfg(const csvOutputCfg_t &cfg);
    void updateFbFirmwareUpdateState(firmwareUpdateState_t state, const std::string &description);
    void updateFbFirmwareUpdateProgress(double percent);
    void updateFbElevationMask(float mask);
    void updateLoadSettings(const std::string &path, bool success);
    void updateSaveSettings(const std::string &path, bool success);
    void handleRawAscii(rawMsgType_t type, const std::string &text);
    void handleRawBinary(rawMsgType_t type, quint32 size);
    void setPositionTargetCoordSysId(const coordSysId_t &id);

    // The device's satellites, correction satellites, targets and QC store,
    // each created on first mention.
    remoteNavSat_t *getRemoteNavSat(quint32 id);
    const QMap<quint32, remoteNavSat_t *> &getNavSats();
    remoteCorrSat_t *getRemoteCorrSat(const std::string &name);
    remotePositionTarget_t *getPositionTarget(const std::string &id);
    qcDataStore_t *getQcDataStore();

    // Item updates; the valid flag, where there is one, comes first.
    void updateDataCourseOverGround(bool valid, float value, double t);
    void updateDataDiffAge(bool valid, float value, double t);
    void updateDataDiffRefID(quint16 value, double t);
    void updateDataDiffType(quint16 value, double t);
    void updateDataDiffName(const std::string &value, double t);
    void updateDataCorrectionType(correctionType_t value, double t);
    void updateDataFixMode(fixMode_t value, double t);
    void updateDataAuto2D3DFix(bool value, double t);
    void updateDataFixType(fixType_t value, double t);
    void updateDataFigureOfMerit(bool valid, float value, double t);
    void updateDataHdop(bool valid, float value, double t);
    void updateDataGeoidalHeight(bool valid, double value, double t);
    void updateDataEllipsoidalHeight(bool valid, double value, double t);
    void updateDataPosition(const position_t &position, double t);
    void updateDataPseudorangeStats(const pseudorangeStats_t &stats, double t);
    void updateDataPdop(bool valid, float value, double t);
    void updateDataVdop(bool valid, float value, double t);
    void updateDataSatUseCount(quint32 value, double t);
    void updateDataSpeedOverGround(bool valid, float value, double t);
    void updateDataDualFreq(bool value, double t);
    void updateDataMbrtkHeading(float value, double t);
    void updateDataMbrtkBaseline(const mbrtkBaseline_t &value, double t);
    void updateFtest(bool value, double t);
    void updateCorrSatId(int value, double t);
    void updateCorrSatSnr(float value, double t);
    void updateCorrNetNumber(int value, double t);
    void updateExtNavModeBeam(quint32 value, double t);
    void updateExtNavMode(quint32 value, double t);
    void updateRoll(float value, double t);
    void updatePitch(float value, double t);
    void updateHeave(float value, double t);
    void updateRateOfTurn(float value, double t);
    void updateHeading(float value, double t);
    void updateTrueWindSpeed(double value, double t);
    void updateTrueWindDirection(double value, double t);
    void updateRelativeWindSpeed(double value, double t);
    void updateRelativeWindDirection(double value, double t);
    void updateTheoreticalWindDirection(double value, double t);
    void updateDepth(double value, double t);
    void updateDatumInfo(const datumInfo_t &info, double t);

private:
    friend class remoteController_t;
    friend class remotePort_t;
    friend class quelt_test::modelAccess_t;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt
