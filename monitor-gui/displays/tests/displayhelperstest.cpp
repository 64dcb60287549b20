/*
 * Pins down the label texts, the label-type names and the gradient builders against literal
 * expected values, without creating a widget. The tests walk tables of cases, with a trace naming
 * the row where the text alone would not show which one failed. Sizes are asserted before any
 * element is compared, so a table of the wrong length ends its test instead of being indexed out
 * of range.
 */
#include "testsupport/qstringprinter.h"

#include "monitor-gui/displays/displaylabels.h"
#include "monitor-gui/displays/polar/gradients.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quelt_common_qt_gui;

namespace
{

TEST(GraphLabelType, NamesReadBackExactly)
{
    struct caseRow_t {
        int value;
        const char *name;
    };
    // Numbers outside the named types, here 3, 5 and -1, must give "None" just as 0 does.
    const caseRow_t cases[] = {{0, "None"}, {1, "Horizontal"}, {2, "Vertical"},
                               {3, "None"}, {5, "None"},       {-1, "None"}};
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(graphLabelTypeString(graphLabelType_t(row.value)), row.name);
    }

    struct textRow_t {
        const char *text;
        graphLabelType_t type;
    };
    // Matching is exact: a change of case, a leading space or an empty text falls back to
    // graphLabelTypeNone. A result of None therefore doesn't tell the text "None" from an unknown
    // one.
    const textRow_t texts[] = {
        {"Horizontal", graphLabelTypeHorizontal},
        {"Vertical", graphLabelTypeVertical},
        {"None", graphLabelTypeNone},
        {"horizontal", graphLabelTypeNone},
        {"VERTICAL", graphLabelTypeNone},
        {" Vertical", graphLabelTypeNone},
        {"", graphLabelTypeNone},
    };
    for (const textRow_t &row : texts) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(graphLabelTypeFromString(row.text), row.type);
    }
}

TEST(PolarPlotLabels, NameTheEightDirectionsClockwiseFromNorth)
{
    const char *expected[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // The loop below is bounded by the tested table, so a ninth label would read past the end of
    // expected if this did not stop the test.
    ASSERT_EQ(polarPlotLabels.size(), 8u);
    for (std::size_t k = 0; k < polarPlotLabels.size(); ++k)
        EXPECT_EQ(polarPlotLabels[k], QString::fromLatin1(expected[k]));
}

TEST(DisplayLabelTables, HoldTheSharedTexts)
{
    const char *directions[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    ASSERT_EQ(windRoseLabels.size(), 8u);
    for (std::size_t k = 0; k < windRoseLabels.size(); ++k)
        EXPECT_EQ(windRoseLabels[k], QString::fromLatin1(directions[k]));

    const char *cardinals[] = {"N", "E", "S", "W"};
    ASSERT_EQ(compassRoseLabels.size(), 4u);
    for (std::size_t k = 0; k < compassRoseLabels.size(); ++k)
        EXPECT_EQ(compassRoseLabels[k], QString::fromLatin1(cardinals[k]));

    EXPECT_EQ(compassRoseDarkShade, QStringLiteral("#555555"));
    // The shade is kept as text, so this also proves that QColor can parse it: "#555555" gives
    // 0x55 in each channel.
    EXPECT_EQ(QColor(compassRoseDarkShade), QColor(0x55, 0x55, 0x55));

    // List equality compares order as well as content, so sorting these numbers would fail here.
    EXPECT_EQ(csvFieldGroups, QList<int>({2, 512, 256}));
}

TEST(DisplayLabelTables, DescribeTheThreeSystemAlarmBits)
{
    struct caseRow_t {
        bool flag;
        const char *text;
    };
    // Entry i describes bit 1 << i; only the first keeps its alarm listed
    // after an acknowledgement.
    const caseRow_t expected[] = {
        {true, "No ports detected!"},
        {false, "No time reference device selected"},
        {false, "Time reference device not syncing"},
    };
    ASSERT_EQ(systemAlarmInfo.size(), 3u);
    for (std::size_t i = 0; i < systemAlarmInfo.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(systemAlarmInfo[i].flag, expected[i].flag);
        EXPECT_EQ(systemAlarmInfo[i].text, QString::fromLatin1(expected[i].text));
    }
}

struct gradientRow_t {
    const char *name;
    // Returning the base class lets one table hold conical and radial builders; QGradient itself
    // stores the type, coordinates and stops, so they survive the conversion.
    std::function<QGradient(QColor)> make;
    QGradient::Type type;
    QPointF centre;
    // Degrees for a conical gradient, the radius for a radial one; type decides which.
    double angleOrRadius;
    // The stops with the given colour standing for "c".
    QList<std::pair<double, bool>> stopsWithColour; // position, true = c, false = white
};

TEST(Gradients, ScaleWithTheirItemAndShadeFromWhite)
{
    const QColor c(10, 120, 200);
    // The conical satelliteOuterObject has the colour at both 0.0 and 1.0, so the sweep closes
    // without a seam, while graphObject jumps from colour to white there. The radial one reaches
    // full colour at 0.35 of its radius and keeps it from there outwards.
    const gradientRow_t rows[] = {
        {"graphObject",
         [](QColor k) { return QGradient(graphObject(k)); },
         QGradient::ConicalGradient,
         QPointF(0, 0),
         90,
         {{0.0, false}, {1.0, true}}},
        {"satelliteInnerObject",
         [](QColor k) { return QGradient(satelliteInnerObject(k)); },
         QGradient::RadialGradient,
         QPointF(0.35, 0.35),
         1,
         {{0.0, false}, {0.35, true}}},
        {"satelliteOuterObject",
         [](QColor k) { return QGradient(satelliteOuterObject(k)); },
         QGradient::ConicalGradient,
         QPointF(0.5, 0.5),
         300,
         {{0.0, true}, {0.5, false}, {1.0, true}}},
    };
    for (const gradientRow_t &row : rows) {
        SCOPED_TRACE(row.name);
        const QGradient gradient = row.make(c);
        EXPECT_EQ(gradient.type(), row.type);
        // In this mode coordinates are fractions of the painted item's bounding box, so a centre
        // of (0.5, 0.5) is its middle at any size.
        EXPECT_EQ(gradient.coordinateMode(), QGradient::ObjectBoundingMode);
        if (row.type == QGradient::ConicalGradient) {
            const auto &conical = static_cast<const QConicalGradient &>(gradient);
            EXPECT_EQ(conical.center(), row.centre);
            EXPECT_DOUBLE_EQ(conical.angle(), row.angleOrRadius);
        } else {
            const auto &radial = static_cast<const QRadialGradient &>(gradient);
            EXPECT_EQ(radial.center(), row.centre);
            EXPECT_DOUBLE_EQ(radial.radius(), row.angleOrRadius);
        }
        const QGradientStops stops = gradient.stops();
        // A differing count ends the whole test, leaving later rows unchecked, because the loop
        // below indexes both lists together.
        ASSERT_EQ(stops.size(), row.stopsWithColour.size());
        for (int i = 0; i < stops.size(); ++i) {
            EXPECT_DOUBLE_EQ(stops[i].first, row.stopsWithColour[i].first);
            EXPECT_EQ(stops[i].second, row.stopsWithColour[i].second ? c : QColor(Qt::white));
        }
    }
}

} // namespace
