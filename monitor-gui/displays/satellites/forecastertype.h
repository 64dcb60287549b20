#pragma once

#include <QMetaType>

#include <string>

namespace quelt_common_qt_gui
{

// The quantities of the satellite forecast.
// A fixed underlying type: any int is a value, and any value outside the table
// has no name.
enum forecasterType_t : int {
    NumSatsForecaster = 0,
    HdopForecaster = 1,
    VdopForecaster = 2,
    PdopForecaster = 3,
};

// "# SVS", "HDOP", "VDOP", "PDOP"; the empty string for any other value.
const std::string &forecasterTypeString(const forecasterType_t &type);
// Exactly "# SVS", "HDOP" and "VDOP" give their types; any other text gives
// PDOP.
forecasterType_t forecasterTypeFromString(const std::string &text);

} // namespace quelt_common_qt_gui

Q_DECLARE_METATYPE(quelt_common_qt_gui::forecasterType_t)
