#pragma once

#include "devicelink/messages/alarminfo.h"

#include <QList>
#include <QString>

#include <array>
#include <string>

namespace quelt_common_qt_gui
{

// Where the polar plot's default grid prints its ring distances. The fixed
// underlying type keeps any number read from a setting a valid value, which
// the functions below then treat as unknown.
enum graphLabelType_t : int {
    graphLabelTypeNone = 0,       // hidden
    graphLabelTypeHorizontal = 1, // right of the centre, along the east axis
    graphLabelTypeVertical = 2,   // above the centre, along the north axis
};

// Configuration names of the label types: "None", "Horizontal", "Vertical".
// Any other value is named "None"; any other text (the match is exact and
// case-sensitive) reads as graphLabelTypeNone.
const std::string &graphLabelTypeString(const graphLabelType_t &type);
graphLabelType_t graphLabelTypeFromString(const std::string &text);

// The direction names of the polar plot's spokes; entry k names the spoke
// 45 k degrees clockwise from north ("N", "NE", ..., "NW").
extern const std::array<QString, 8> polarPlotLabels;

// The wind rose's own direction names, in the same order as the polar plot's.
extern const std::array<QString, 8> windRoseLabels;

// The compass rose's cardinal letters; entry k names the direction 90 k
// degrees clockwise from north ("N", "E", "S", "W").
extern const std::array<QString, 4> compassRoseLabels;

// The compass rose draws its second tone by lightening the grid colour;
// black cannot be lightened, so it takes this colour name instead.
extern const QString compassRoseDarkShade;

// The descriptions of the controller's system alarm word: entry i describes
// bit 1 << i. A set flag keeps the alarm listed after an acknowledgement
// until it clears. Higher bits have no description.
extern const std::array<quelt_common_qt::alarmInfo_t, 3> systemAlarmInfo;

// The device capability bits by which the CSV field picker enables its
// groups of fields, in the picker's order.
extern const QList<int> csvFieldGroups;

} // namespace quelt_common_qt_gui
