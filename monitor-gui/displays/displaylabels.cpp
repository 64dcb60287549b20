#include "monitor-gui/displays/displaylabels.h"

namespace quelt_common_qt_gui {

const std::array<QString, 8> polarPlotLabels = {
    QStringLiteral("N"), QStringLiteral("NE"), QStringLiteral("E"), QStringLiteral("SE"),
    QStringLiteral("S"), QStringLiteral("SW"), QStringLiteral("W"), QStringLiteral("NW"),
};

namespace {

const std::string& labelTypeName(int index)
{
    static const std::array<std::string, 3> names = {"None", "Horizontal", "Vertical"};
    return names[std::size_t(index)];
}

} // namespace

const std::string& graphLabelTypeString(const graphLabelType_t& type)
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

graphLabelType_t graphLabelTypeFromString(const std::string& text)
{
    if (text == labelTypeName(graphLabelTypeHorizontal))
        return graphLabelTypeHorizontal;
    if (text == labelTypeName(graphLabelTypeVertical))
        return graphLabelTypeVertical;
    return graphLabelTypeNone;
}

} // namespace quelt_common_qt_gui
