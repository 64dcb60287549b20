/*
 * Maps the forecast quantities to their names and back through one set of constants, so that the
 * four listed types survive the trip in both directions.
 */
#include "monitor-gui/displays/satellites/forecastertype.h"

namespace quelt_common_qt_gui
{

namespace
{

const std::string NumSatsName = "# SVS";
const std::string HdopName = "HDOP";
const std::string VdopName = "VDOP";
const std::string PdopName = "PDOP";
// A named object because forecasterTypeString() returns a reference, which a temporary would leave
// dangling.
const std::string NoName;

} // namespace

const std::string &forecasterTypeString(const forecasterType_t &type)
{
    switch (type) {
    case NumSatsForecaster:
        return NumSatsName;
    case HdopForecaster:
        return HdopName;
    case VdopForecaster:
        return VdopName;
    case PdopForecaster:
        return PdopName;
    }
    // Reached by values outside the enumerators, such as 7, which the fixed int type allows.
    return NoName;
}

forecasterType_t forecasterTypeFromString(const std::string &text)
{
    if (text == NumSatsName)
        return NumSatsForecaster;
    if (text == HdopName)
        return HdopForecaster;
    if (text == VdopName)
        return VdopForecaster;
    return PdopForecaster;
}

} // namespace quelt_common_qt_gui
