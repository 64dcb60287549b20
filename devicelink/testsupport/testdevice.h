#pragma once

#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/remotedevice.h"

#include <utility>

namespace quelt_test
{

// A device whose update operations are open to tests. Display tests that
// only read a device fill its items, histories, satellites, targets and QC
// store through it directly; whatever depends on the dispatch goes through
// a controller.
class testDevice_t : public quelt_common_qt::remoteDevice_t
{
    Q_OBJECT

public:
    // The description must outlive the device, as a plug-in's does.
    testDevice_t(const quelt_common_qt::deviceInfo_t &info, quelt_common_qt::remotePort_t *port,
                 QObject *parent = nullptr);
    ~testDevice_t() override;

    using remoteDevice_t::getNavSats;
    using remoteDevice_t::getPositionTarget;
    using remoteDevice_t::getQcDataStore;
    using remoteDevice_t::getRemoteCorrSat;
    using remoteDevice_t::getRemoteNavSat;
    using remoteDevice_t::handleDeviceMessage;
    using remoteDevice_t::handleRawAscii;
    using remoteDevice_t::handleRawBinary;
    using remoteDevice_t::initType;
    using remoteDevice_t::setPositionTargetCoordSysId;
    using remoteDevice_t::updateCustomName;
    using remoteDevice_t::updateFbAlarms;
    using remoteDevice_t::updateFbCsvOutputCfg;
    using remoteDevice_t::updateFbElevationMask;
    using remoteDevice_t::updateFbFirmwareUpdateProgress;
    using remoteDevice_t::updateFbFirmwareUpdateState;
    using remoteDevice_t::updateFbLogCfg;
    using remoteDevice_t::updateFbReceived;
    using remoteDevice_t::updateLoadSettings;
    using remoteDevice_t::updateSaveSettings;

    using remoteDevice_t::updateCorrNetNumber;
    using remoteDevice_t::updateCorrSatId;
    using remoteDevice_t::updateCorrSatSnr;
    using remoteDevice_t::updateDataAuto2D3DFix;
    using remoteDevice_t::updateDataCorrectionType;
    using remoteDevice_t::updateDataCourseOverGround;
    using remoteDevice_t::updateDataDiffAge;
    using remoteDevice_t::updateDataDiffName;
    using remoteDevice_t::updateDataDiffRefID;
    using remoteDevice_t::updateDataDiffType;
    using remoteDevice_t::updateDataDualFreq;
    using remoteDevice_t::updateDataEllipsoidalHeight;
    using remoteDevice_t::updateDataFigureOfMerit;
    using remoteDevice_t::updateDataFixMode;
    using remoteDevice_t::updateDataFixType;
    using remoteDevice_t::updateDataGeoidalHeight;
    using remoteDevice_t::updateDataHdop;
    using remoteDevice_t::updateDataMbrtkBaseline;
    using remoteDevice_t::updateDataMbrtkHeading;
    using remoteDevice_t::updateDataPdop;
    using remoteDevice_t::updateDataPosition;
    using remoteDevice_t::updateDataPseudorangeStats;
    using remoteDevice_t::updateDataSatUseCount;
    using remoteDevice_t::updateDataSpeedOverGround;
    using remoteDevice_t::updateDataVdop;
    using remoteDevice_t::updateDatumInfo;
    using remoteDevice_t::updateDepth;
    using remoteDevice_t::updateExtNavMode;
    using remoteDevice_t::updateExtNavModeBeam;
    using remoteDevice_t::updateFtest;
    using remoteDevice_t::updateHeading;
    using remoteDevice_t::updateHeave;
    using remoteDevice_t::updatePitch;
    using remoteDevice_t::updateRateOfTurn;
    using remoteDevice_t::updateRelativeWindDirection;
    using remoteDevice_t::updateRelativeWindSpeed;
    using remoteDevice_t::updateRoll;
    using remoteDevice_t::updateTheoreticalWindDirection;
    using remoteDevice_t::updateTrueWindDirection;
    using remoteDevice_t::updateTrueWindSpeed;
};

// Calls an update operation, named through testDevice_t, on any device,
// also on one that a plug-in made:
//     callUpdate(*device, &testDevice_t::updateHeading, 1.0f, t);
template <typename Op, typename... Args>
void callUpdate(quelt_common_qt::remoteDevice_t &device, Op op, Args &&...args)
{
    (device.*op)(std::forward<Args>(args)...);
}

} // namespace quelt_test
