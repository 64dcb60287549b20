/*
 * Defines the label and alarm tables that the displays share, and converts graph label types to
 * and from their configuration names. Both directions take the names from labelTypeName, so a name
 * written by one is recognised by the other.
 */
#include "monitor-gui/displays/displaylabels.h"

namespace quelt_common_qt_gui
{

const std::array<QString, 8> polarPlotLabels = {
    QStringLiteral("N"), QStringLiteral("NE"), QStringLiteral("E"), QStringLiteral("SE"),
    QStringLiteral("S"), QStringLiteral("SW"), QStringLiteral("W"), QStringLiteral("NW"),
};

const std::array<QString, 8> windRoseLabels = {
    QStringLiteral("N"), QStringLiteral("NE"), QStringLiteral("E"), QStringLiteral("SE"),
    QStringLiteral("S"), QStringLiteral("SW"), QStringLiteral("W"), QStringLiteral("NW"),
};

const std::array<QString, 4> compassRoseLabels = {
    QStringLiteral("N"),
    QStringLiteral("E"),
    QStringLiteral("S"),
    QStringLiteral("W"),
};

const QString compassRoseDarkShade = QStringLiteral("#555555");

// The order carries meaning: updateSystemAlarms of the alarms widget shifts its bit left once per
// entry, so the third text belongs to bit 4.
const std::array<quelt_common_qt::alarmInfo_t, 3> systemAlarmInfo = {
    quelt_common_qt::alarmInfo_t(true, QStringLiteral("No ports detected!")),
    quelt_common_qt::alarmInfo_t(false, QStringLiteral("No time reference device selected")),
    quelt_common_qt::alarmInfo_t(false, QStringLiteral("Time reference device not syncing")),
};

// 0x2 and 0x200 are also the bits that the wind settings require of the
// speed and the heading device.
const QList<int> csvFieldGroups = {0x2, 0x200, 0x100};

namespace
{

// The index must be 0 to 2, as operator[] does not check it. The local static table is built on
// first use, so it is ready even for a call made during static initialisation.
const std::string &labelTypeName(int index)
{
    static const std::array<std::string, 3> names = {"None", "Horizontal", "Vertical"};
    return names[std::size_t(index)];
}

} // namespace

const std::string &graphLabelTypeString(const graphLabelType_t &type)
{
    // A value read from a damaged setting must not index past the table.
    switch (type) {
    case graphLabelTypeHorizontal:
    case graphLabelTypeVertical:
        return labelTypeName(int(type));
    default:
        return labelTypeName(graphLabelTypeNone);
    }
}

graphLabelType_t graphLabelTypeFromString(const std::string &text)
{
    // "None" needs no test of its own, since it gives the same result as unknown text.
    if (text == labelTypeName(graphLabelTypeHorizontal))
        return graphLabelTypeHorizontal;
    if (text == labelTypeName(graphLabelTypeVertical))
        return graphLabelTypeVertical;
    return graphLabelTypeNone;
}

} // namespace quelt_common_qt_gui
