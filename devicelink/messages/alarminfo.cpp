/*
 * Supplies the texts of the general alarms from one shared table, which callers get by reference.
 */
#include "devicelink/messages/alarminfo.h"

namespace quelt_common_qt
{

const QList<alarmInfo_t> &generalAlarmTable()
{
    // Position is the bit number, so inserting or reordering entries would give alarms the wrong
    // text. As a function-local static it is also ready for callers that run during static
    // initialisation.
    static const QList<alarmInfo_t> table = {
        {false, QStringLiteral("No communications")},
        {false, QStringLiteral("Invalid Navigation")},
        {false, QStringLiteral("Output error")},
        {false, QStringLiteral("Output buffer overflow")},
        {false, QStringLiteral("Output timeout")},
        {false, QStringLiteral("Logging suspended: device not found")},
        {false, QStringLiteral("Logging suspended: error logging data")},
        {false, QStringLiteral("Error opening serial port")},
        {false, QStringLiteral("Error configuring serial port")},
        {false, QStringLiteral("Failed to assert flow control")},
    };
    return table;
}

namespace
{
// Built when the library loads.
const bool GeneralAlarmTableBuilt = !generalAlarmTable().isEmpty();
} // namespace

} // namespace quelt_common_qt
