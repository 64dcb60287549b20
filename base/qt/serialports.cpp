#include "base/qt/serialports.h"

#include <QSerialPortInfo>

namespace zorvcommon_qt
{
namespace hardware
{

std::vector<std::string> getAvailableSerialPortNames()
{
    std::vector<std::string> names;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    names.reserve(static_cast<std::size_t>(ports.size()));
    for (const QSerialPortInfo &port : ports) {
        // Device paths are plain ASCII; keep their bytes as they are.
        const QByteArray location = port.systemLocation().toLocal8Bit();
        if (!location.isEmpty())
            names.emplace_back(location.constData(), static_cast<std::size_t>(location.size()));
    }
    return names;
}

} // namespace hardware
} // namespace zorvcommon_qt
