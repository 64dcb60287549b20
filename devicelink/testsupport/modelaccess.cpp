/*
 * Hands each call unchanged to the method of the same name on the given port, device, satellite or
 * position target, so that a test can change one model object directly without building or sending
 * a frame. Nothing is stored, checked or returned here; what a value leads to is decided by the
 * model object. The object comes in by reference and must be alive for the call.
 */
#include "devicelink/testsupport/modelaccess.h"

#include "devicelink/model/remotecorrsat.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remotenavsat.h"
#include "devicelink/model/remotenetport.h"
#include "devicelink/model/remotepositiontarget.h"
#include "devicelink/model/remoteserialport.h"

using namespace quelt_common_qt;

namespace quelt_test
{

void modelAccess_t::updateFbPort(remotePort_t &port, const portInfo_t &info, bool present)
{
    port.updateFbPort(info, present);
}

// Goes through the port, whereas initType below gives the same two values straight to a device.
void modelAccess_t::updateFbDeviceCfg(remotePort_t &port, bool isInput, const std::string &type)
{
    port.updateFbDeviceCfg(isInput, type);
}

void modelAccess_t::updateFbPortLock(remotePort_t &port, portLock_t state)
{
    port.updateFbPortLock(state);
}

void modelAccess_t::updateFbUpload(remotePort_t &port, uploadStatus_t status)
{
    port.updateFbUpload(status);
}

void modelAccess_t::updateFbNetPortCfg(remoteNetPort_t &port, const netPortCfg_t &cfg)
{
    port.updateFbNetPortCfg(cfg);
}

void modelAccess_t::updateFbNetPortStatus(remoteNetPort_t &port, const netPortStatus_t &status)
{
    port.updateFbNetPortStatus(status);
}

// Both flags are bool, so swapping sent and received compiles without complaint.
void modelAccess_t::updateFbNetPortActivity(remoteNetPort_t &port, bool sent, bool received)
{
    port.updateFbNetPortActivity(sent, received);
}

void modelAccess_t::updateFbSerialPortCfg(remoteSerialPort_t &port, bool open, const serialPortCfg_t &cfg)
{
    port.updateFbSerialPortCfg(open, cfg);
}

void modelAccess_t::initType(remoteDevice_t &device, bool isInput, const std::string &type)
{
    device.initType(isInput, type);
}

// The satellite's type picks the overload: remoteNavSat_t here, remoteCorrSat_t further down, with
// otherwise equal parameters.
void modelAccess_t::updateAzimuth(remoteNavSat_t &sat, float value, double t)
{
    sat.updateAzimuth(value, t);
}

void modelAccess_t::updateElevation(remoteNavSat_t &sat, float value, double t)
{
    sat.updateElevation(value, t);
}

void modelAccess_t::updateIsHealthy(remoteNavSat_t &sat, bool value, double t)
{
    sat.updateIsHealthy(value, t);
}

void modelAccess_t::updateInUse(remoteNavSat_t &sat, bool value, double t)
{
    sat.updateInUse(value, t);
}

// The value is passed on even when valid is false; index tells which frequency entry is meant.
void modelAccess_t::updateFreq(remoteNavSat_t &sat, unsigned index, bool valid, float value, double t)
{
    sat.updateFreq(index, valid, value, t);
}

void modelAccess_t::updateAzimuth(remoteCorrSat_t &sat, float value, double t)
{
    sat.updateAzimuth(value, t);
}

void modelAccess_t::updateElevation(remoteCorrSat_t &sat, float value, double t)
{
    sat.updateElevation(value, t);
}

void modelAccess_t::updateSNR(remoteCorrSat_t &sat, float value, double t)
{
    sat.updateSNR(value, t);
}

void modelAccess_t::updateID(remoteCorrSat_t &sat, unsigned value, double t)
{
    sat.updateID(value, t);
}

void modelAccess_t::updateRangeBearing(remotePositionTarget_t &target, double range, double bearing, double t)
{
    target.updateRangeBearing(range, bearing, t);
}

// Starboard comes before forward: 3 and 4 mean 3 to starboard and 4 ahead. Both are doubles, so
// the compiler cannot notice a swap.
void modelAccess_t::updateVesselOffsets(remotePositionTarget_t &target, double starboard, double forward,
                                        double t)
{
    target.updateVesselOffsets(starboard, forward, t);
}

// North comes before east, so unlike the vessel offsets the forward-like axis is first.
void modelAccess_t::updateCardinalOffsets(remotePositionTarget_t &target, double north, double east, double t)
{
    target.updateCardinalOffsets(north, east, t);
}

void modelAccess_t::updateAccuracy(remotePositionTarget_t &target, double value, double t)
{
    target.updateAccuracy(value, t);
}

void modelAccess_t::updateDepth(remotePositionTarget_t &target, double value, double t)
{
    target.updateDepth(value, t);
}

void modelAccess_t::updateStatus(remotePositionTarget_t &target, const positionTargetStatus_t &status,
                                 double t)
{
    target.updateStatus(status, t);
}

} // namespace quelt_test
