/*
 * Checks how numbers become colours and how the colour picker shows its choice. The mapper tests
 * mostly fill a table in which each colour equals its index, so an expected colour is directly the
 * expected slot: the range mapper cuts an interval into equal slices and clamps what lies outside,
 * the cycle mapper counts intervals and wraps around the table. The picker tests watch the change
 * signal and the icon through valid, repeated and invalid colours.
 */
#include "testsupport/qstringprinter.h"

#include "widgets/colorer.h"
#include "widgets/colorpicker.h"
#include "widgets/palette.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

using namespace zorvcommon_qt_gui;

namespace
{

// Colour i of the table is the number i, so that results read as indexes.
std::vector<unsigned int> numbered(unsigned int count)
{
    std::vector<unsigned int> table;
    for (unsigned int i = 0; i < count; ++i)
        table.push_back(i);
    return table;
}

template <typename colorer> void setTable(colorer &mapper, unsigned int count)
{
    palette_t palette(palette_t::depth24Bit);
    palette.setColorTable(numbered(count), palette_t::depth24Bit);
    mapper.setPalette(palette);
}

const float Nan = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

struct mapping_t {
    float value;
    unsigned int index;
};

// In the first case each slice is 10 wide: 9.99 gives index 0 and 10 gives 1. The upper limit
// itself would give 10 and is clamped to 9. In the reversed range the scale is negative: 85 gives
// (85 - 100) * -0.1 = 1.5, so index 1.
TEST(rangeColorerTest, valuesFallIntoEqualSlices)
{
    struct case_t {
        const char *what;
        float minimum;
        float maximum;
        std::vector<mapping_t> mappings;
    };
    const case_t cases[] = {
        {"0 ... 100",
         0,
         100,
         {{0, 0},
          {9.99f, 0},
          {10, 1},
          {99.9f, 9},
          {100, 9},
          {1000, 9},
          {-5, 0},
          {Nan, 0},
          {Inf, 9},
          {-Inf, 0},
          {FLT_MAX, 9},
          {-FLT_MAX, 0}}},
        {"reversed 100 ... 0", 100, 0, {{100, 0}, {0, 9}, {95, 0}, {85, 1}, {-1, 9}, {200, 0}}},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.what);
        rangeColorer_t mapper;
        // The table goes in first, since the scale is computed from its size when the range is
        // set.
        setTable(mapper, 10);
        mapper.setRangeValues(c.minimum, c.maximum);
        EXPECT_TRUE(mapper.isInitialized());
        for (const mapping_t &m : c.mappings)
            EXPECT_EQ(mapper.color(m.value), m.index) << "value " << m.value;
    }
}

TEST(rangeColorerTest, anEmptyRangeKeepsThePreviousScale)
{
    rangeColorer_t fresh;
    setTable(fresh, 10);
    fresh.setRangeValues(5, 5);
    // A new mapper has no earlier scale to keep, so the scale is 0 and the values below all land
    // on index 0.
    EXPECT_EQ(fresh.scale(), 0.0f);
    for (const float value : {-100.0f, 5.0f, 6.0f, 1000.0f})
        EXPECT_EQ(fresh.color(value), 0u) << value;

    rangeColorer_t used;
    setTable(used, 10);
    used.setRangeValues(0, 100);
    used.setRangeValues(5, 5);
    EXPECT_EQ(used.scale(), 0.1f);
    EXPECT_EQ(used.color(25), 2u); // (25 - 5) * 0.1

    // The scale follows the table size when the range is set, not later.
    setTable(used, 20);
    EXPECT_EQ(used.color(25), 2u);
    used.setRangeValues(0, 100);
    // Now 20 colours over 100 give a scale of 0.2, and 25 * 0.2 = 5.
    EXPECT_EQ(used.color(25), 5u);

    // A copy is independent.
    rangeColorer_t copy(used);
    used.setRangeValues(0, 50);
    EXPECT_EQ(copy.color(25), 5u);
    // A range of 0 .. 50 doubles the scale to 0.4: 25 * 0.4 = 10.
    EXPECT_EQ(used.color(25), 10u);
}

// The expected index is the whole part of value / interval, without its sign, modulo the table
// size: 8.1 / 2 holds 4 whole intervals, and 4 modulo 3 is 1; -1.5 / 0.5 gives 3, not the 1 of a
// floored modulo. 3e9 is above the int range and gives 8 modulo 11. Quotients that are not finite
// give index 0.
TEST(cycleColorerTest, valuesWalkThroughTheTable)
{
    struct case_t {
        const char *what;
        float interval;
        unsigned int colours;
        std::vector<mapping_t> mappings;
    };
    const case_t cases[] = {
        {"interval 2, 3 colours", 2, 3, {{-7, 0}, {7.9f, 0}, {8.1f, 1}, {0, 0}, {2, 1}, {5.9f, 2}}},
        {"interval 0.5, 4 colours",
         0.5f,
         4,
         {{0, 0}, {0.5f, 1}, {1.0f, 2}, {1.5f, 3}, {2.0f, 0}, {-1.5f, 3}}},
        // Huge quotients keep an exact index instead of overflowing an int.
        {"huge values", 1, 11, {{3e9f, 8}, {FLT_MAX, 9}, {-FLT_MAX, 9}}},
        {"no usable quotient", 1, 3, {{Nan, 0}, {Inf, 0}, {-Inf, 0}}},
        {"interval 0", 0, 3, {{0, 0}, {1, 0}, {-7, 0}, {Nan, 0}}},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.what);
        cycleColorer_t mapper;
        setTable(mapper, c.colours);
        mapper.setInterval(c.interval);
        for (const mapping_t &m : c.mappings)
            EXPECT_EQ(mapper.color(m.value), m.index) << "value " << m.value;
    }
}

TEST(colorerTest, aMapperWithoutColoursIsNotInitialized)
{
    palette_t empty(palette_t::depth24Bit);
    rangeColorer_t range;
    cycleColorer_t cycle;
    range.setPalette(empty);
    cycle.setPalette(empty);
    range.setRangeValues(0, 1);
    cycle.setInterval(1);
    EXPECT_FALSE(range.isInitialized());
    EXPECT_FALSE(cycle.isInitialized());
    EXPECT_EQ(range.color(0.5f), 0u);
    EXPECT_EQ(cycle.color(0.5f), 0u);

    // The table comes from the palette's table in use for its default depth.
    palette_t eightBit(palette_t::depth8Bit);
    eightBit.setColorTable({7, 8}, palette_t::depth24Bit);
    // The interval of 1 set above still holds, so value 1 selects the second entry, 8.
    cycle.setPalette(eightBit);
    EXPECT_TRUE(cycle.isInitialized());
    EXPECT_EQ(cycle.color(1), 8u);
}

TEST(colorPickerTest, selectionAndIcon)
{
    colorPicker_t picker;
    EXPECT_EQ(picker.selectedColor(), QColor(Qt::red));
    EXPECT_FALSE(picker.icon().isNull());
    const qint64 redIcon = picker.icon().cacheKey();

    QSignalSpy changed(&picker, &colorPicker_t::selectedColorChanged);
    picker.selectedColor(QColor(Qt::red));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(picker.icon().cacheKey(), redIcon);

    picker.selectedColor(QColor(Qt::blue));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(Qt::blue));
    const QImage swatch = picker.icon().pixmap(picker.iconSize()).toImage();
    ASSERT_FALSE(swatch.isNull());
    // Only the centre is sampled, so a frame around the swatch would not matter.
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(Qt::blue));

    // An invalid colour is shown as no icon rather than as black.
    picker.selectedColor(QColor());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(picker.icon().isNull());
}

TEST(colorPickerTest, anInvalidStartShowsNoIcon)
{
    colorPicker_t picker{QColor()};
    EXPECT_FALSE(picker.selectedColor().isValid());
    EXPECT_TRUE(picker.icon().isNull());
    QSignalSpy changed(&picker, &colorPicker_t::selectedColorChanged);
    // Invalid to invalid is no change, hence no signal.
    picker.selectedColor(QColor());
    EXPECT_EQ(changed.count(), 0);
    picker.selectedColor(QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(picker.icon().isNull());
    // Without its own Q_OBJECT the class would report the name of its base here.
    EXPECT_STREQ(picker.metaObject()->className(), "zorvcommon_qt_gui::colorPicker_t");
}

} // namespace
