#pragma once

#include <QString>

#include <array>
#include <string>

namespace quelt_common_qt_gui {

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
const std::string& graphLabelTypeString(const graphLabelType_t& type);
graphLabelType_t graphLabelTypeFromString(const std::string& text);

// The direction names of the polar plot's spokes; entry k names the spoke
// 45 k degrees clockwise from north ("N", "NE", ..., "NW").
extern const std::array<QString, 8> polarPlotLabels;

} // namespace quelt_common_qt_gui
