/*
 * Static functions that pass feedback values straight into ports, devices, satellites and position
 * targets, so that a test can set up a state. modelAccess_t keeps nothing itself: a call acts on
 * the object handed in by reference, which stays the caller's. testController_t goes through it to
 * give a new port its name and presence and to load a device. The satellite and target updates
 * take a time t after the values.
 */
#pragma once

#include "devicelink/messages/msgenums.h"
#include "devicelink/settings/datarecords.h"
#include "devicelink/settings/netportcfg.h"
#include "devicelink/settings/serialportcfg.h"

#include <string>

namespace quelt_common_qt
{
// Declarations are enough here because the model objects are only passed by reference. A caller
// that passes a remoteNetPort_t as a remotePort_t & must include its full header, since only the
// definition shows the base class.
class remoteCorrSat_t;
class remoteDevice_t;
class remoteNavSat_t;
class remoteNetPort_t;
class remotePort_t;
class remotePositionTarget_t;
class remoteSerialPort_t;
} // namespace quelt_common_qt

namespace quelt_test
{

// Reaches the model's update operations, which only the controller client
// calls in the program, so that tests drive real objects, also those that a
// device creates itself. Each function calls the operation of that name.
class modelAccess_t
{
public:
    // Ports.
    static void updateFbPort(quelt_common_qt::remotePort_t &port, const quelt_common_qt::portInfo_t &info,
                             bool present);
    // testController_t::loadDevice reads the port's device right after this call, so the exchange
    // has to be done on return. Note that loadDevice itself takes type before isInput.
    static void updateFbDeviceCfg(quelt_common_qt::remotePort_t &port, bool isInput, const std::string &type);
    static void updateFbPortLock(quelt_common_qt::remotePort_t &port, quelt_common_qt::portLock_t state);
    static void updateFbUpload(quelt_common_qt::remotePort_t &port, quelt_common_qt::uploadStatus_t status);
    static void updateFbNetPortCfg(quelt_common_qt::remoteNetPort_t &port,
                                   const quelt_common_qt::netPortCfg_t &cfg);
    static void updateFbNetPortStatus(quelt_common_qt::remoteNetPort_t &port,
                                      const quelt_common_qt::netPortStatus_t &status);
    static void updateFbNetPortActivity(quelt_common_qt::remoteNetPort_t &port, bool sent, bool received);
    static void updateFbSerialPortCfg(quelt_common_qt::remoteSerialPort_t &port, bool open,
                                      const quelt_common_qt::serialPortCfg_t &cfg);

    // Devices.
    static void initType(quelt_common_qt::remoteDevice_t &device, bool isInput, const std::string &type);

    // Navigation satellites.
    static void updateAzimuth(quelt_common_qt::remoteNavSat_t &sat, float value, double t);
    static void updateElevation(quelt_common_qt::remoteNavSat_t &sat, float value, double t);
    static void updateIsHealthy(quelt_common_qt::remoteNavSat_t &sat, bool value, double t);
    static void updateInUse(quelt_common_qt::remoteNavSat_t &sat, bool value, double t);
    // Numbers and bool convert silently, so argument order matters: passing 45.0f, true for valid
    // and value compiles and gives valid true, value 1.
    static void updateFreq(quelt_common_qt::remoteNavSat_t &sat, unsigned index, bool valid, float value,
                           double t);

    // Correction satellites.
    static void updateAzimuth(quelt_common_qt::remoteCorrSat_t &sat, float value, double t);
    static void updateElevation(quelt_common_qt::remoteCorrSat_t &sat, float value, double t);
    static void updateSNR(quelt_common_qt::remoteCorrSat_t &sat, float value, double t);
    static void updateID(quelt_common_qt::remoteCorrSat_t &sat, unsigned value, double t);

    // Position targets.
    static void updateRangeBearing(quelt_common_qt::remotePositionTarget_t &target, double range,
                                   double bearing, double t);
    static void updateVesselOffsets(quelt_common_qt::remotePositionTarget_t &target, double starboard,
                                    double forward, double t);
    // The pair runs in the opposite order to updateVesselOffsets: with the vessel heading north,
    // 10 to the east and 20 to the north is (10, 20) there and (20, 10) here.
    static void updateCardinalOffsets(quelt_common_qt::remotePositionTarget_t &target, double north,
                                      double east, double t);
    static void updateAccuracy(quelt_common_qt::remotePositionTarget_t &target, double value, double t);
    static void updateDepth(quelt_common_qt::remotePositionTarget_t &target, double value, double t);
    static void updateStatus(quelt_common_qt::remotePositionTarget_t &target,
                             const quelt_common_qt::positionTargetStatus_t &status, double t);
};

} // namespace quelt_test
