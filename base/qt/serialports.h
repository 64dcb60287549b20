#pragma once

#include <string>
#include <vector>

namespace zorvcommon_qt
{
namespace hardware
{

// The serial ports the system knows, as the device paths ("/dev/ttyS0",
// "/dev/ttyUSB0") that QSerialPort and open(2) accept. Empty on a machine
// without serial ports.
std::vector<std::string> getAvailableSerialPortNames();

} // namespace hardware
} // namespace zorvcommon_qt
