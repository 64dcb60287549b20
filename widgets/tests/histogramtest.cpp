/*
 * Grabs a histogram widget as an image and compares its bin counts and single pixels with values
 * worked out by hand. The fixture gives background, bars, highlighted bars and band a distinct
 * colour each, so a pixel tells what covers it. The drawing tests fix the widget's size, bins and
 * samples first, then take an image and read its columns through barOf(). The counting tests go
 * straight to binCounts(), and the last test checks that bad settings stop the process.
 */
#include "testsupport/qstringprinter.h"

#include "widgets/histogram.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace zorvcommon_qt_gui;

namespace
{

using counts_t = std::vector<unsigned int>;

const QColor Background(Qt::white);
const QColor Bar(200, 0, 0);
const QColor HighlightedBar(0, 160, 0);
const QColor Band(0, 0, 220);

void add(histogram_t &histogram, const std::vector<float> &values)
{
    histogram.addData(unsigned(values.size()), values.data());
}

// A histogram with colours that tell background, bars and band apart.
class histogramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The palette roles choose the colours of the parts: Text for bars, HighlightedText for
        // bars within the highlighted range, Highlight for the band. With auto fill on, Qt paints
        // Window before the widget's own drawing.
        QPalette colours = histogram.palette();
        colours.setColor(QPalette::Window, Background);
        colours.setColor(QPalette::Text, Bar);
        colours.setColor(QPalette::HighlightedText, HighlightedBar);
        colours.setColor(QPalette::Highlight, Band);
        histogram.setPalette(colours);
        histogram.setAutoFillBackground(true);
    }

    QImage image() { return histogram.grab().toImage(); }

    histogram_t histogram;
};

// The colour of a column's pixels from the bottom up to its highest pixel
// of that colour; checks that the bar is one solid line.
struct column_t {
    QColor colour;
    int top; // -1: no bar
};

column_t barOf(const QImage &image, int x)
{
    const int bottom = image.height() - 1;
    const QColor colour = image.pixelColor(x, bottom);
    if (colour != Bar && colour != HighlightedBar)
        return {colour, -1};
    int top = bottom;
    // Stops at row 0, so y stays valid. In a 21-row image a half-height bar covers rows 20 to 10
    // and gives top 10; a gap would end the walk early.
    while (top > 0 && image.pixelColor(x, top - 1) == colour)
        --top;
    return {colour, top};
}

TEST_F(histogramTest, samplesAreCountedIntoBins)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct case_t {
        const char *what;
        double binSize; // 0: four bins
        std::vector<float> samples;
        counts_t expected;
    };
    // The range is 0 to 1. With bins 0.25 wide, 0.25 opens bin 1 and 0.5 opens bin 2, the upper
    // end 1.0 still belongs to bin 3, and 1.5 and -0.1 are dropped. A bin size that does not
    // divide the range is rounded up to whole bins: 1 / 0.3 = 3.33 gives four.
    const case_t cases[] = {
        {"four bins", 0, {0, 0.25f, 0.5f, 1.0f, 1.5f, -0.1f}, {1, 1, 1, 1}},
        {"not a number is not counted", 0, {nan, 0.6f, -nan}, {0, 0, 1, 0}},
        {"bin size 0.3 gives four bins", 0.3, {0.95f, 0.1f}, {1, 0, 0, 1}},
        {"bin size 0.25 gives exactly four", 0.25, {1.0f, 0.74f}, {0, 0, 1, 1}},
        {"a tiny bin size is capped", 1e-30, {0.0f, 1.0f}, {}},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.what);
        histogram_t h;
        if (c.binSize > 0)
            h.binSize(c.binSize);
        else
            h.numBins(4);
        add(h, c.samples);
        const counts_t counts = h.binCounts();
        // An empty list marks the capped case, with 2^20 counts. The size is asserted first
        // because front() and back() need a vector that is not empty.
        if (c.expected.empty()) {
            ASSERT_EQ(counts.size(), std::size_t(1) << 20);
            EXPECT_EQ(counts.front(), 1u);
            EXPECT_EQ(counts.back(), 1u);
        } else {
            EXPECT_EQ(counts, c.expected);
        }
    }
}

TEST_F(histogramTest, theLastCallDecidesHowTheRangeIsDivided)
{
    add(histogram, {0.1f, 0.6f, 0.9f});
    EXPECT_EQ(histogram.binCounts().size(), 100u); // default
    histogram.binSize(0.5);
    EXPECT_EQ(histogram.binCounts(), (counts_t{1, 2}));
    histogram.numBins(3);
    EXPECT_EQ(histogram.binCounts(), (counts_t{1, 1, 1}));
    // The samples were added once and are counted anew after each setting. Three bins now share
    // 0.5 to 1.0, each 1/6 wide: 0.1 falls outside, 0.6 lands in bin 0, and 0.9 in bin 2, as 0.4 /
    // (1/6) = 2.4.
    histogram.range(0.5f, 1.0f);
    EXPECT_EQ(histogram.binCounts(), (counts_t{1, 0, 1}));
    histogram.clear();
    EXPECT_TRUE(histogram.binCounts().empty());
}

TEST_F(histogramTest, barsAreScaledToTheFullestBin)
{
    // Row 20 is the bottom. Two samples in the fullest bin fill all 21 rows; one sample gets half
    // of the 20 steps and ends at row 10.
    histogram.resize(40, 21);
    histogram.numBins(4);
    add(histogram, {0.1f, 0.1f, 0.3f, 0.6f});
    const QImage drawn = image();
    // Ten columns per bin; the columns inside a bin repeat its bar.
    for (int x = 1; x <= 8; ++x) {
        SCOPED_TRACE(x);
        const column_t column = barOf(drawn, x);
        EXPECT_EQ(column.colour, Bar);
        EXPECT_EQ(column.top, 0);
    }
    EXPECT_EQ(barOf(drawn, 15).top, 10);
    EXPECT_EQ(barOf(drawn, 25).top, 10);
    EXPECT_EQ(barOf(drawn, 35).top, -1);
    EXPECT_EQ(drawn.pixelColor(15, 9), Background);
    EXPECT_EQ(drawn.pixelColor(35, 20), Background);
}

TEST_F(histogramTest, highlightGivesABandAndOtherBars)
{
    histogram.resize(40, 21);
    histogram.numBins(4);
    histogram.highlightRange(0.3f, 0.55f); // columns 12 to 21
    add(histogram, {0.1f, 0.1f, 0.3f, 0.6f});
    QImage drawn = image();
    EXPECT_EQ(barOf(drawn, 5).colour, Bar);
    // Bars of columns that touch the range are highlighted.
    EXPECT_EQ(barOf(drawn, 10).colour, Bar);
    // Columns 10 and 12 share the bin from 0.25 to 0.5, so the highlight is decided per column and
    // can split a bar.
    EXPECT_EQ(barOf(drawn, 12).colour, HighlightedBar);
    EXPECT_EQ(barOf(drawn, 15).colour, HighlightedBar);
    EXPECT_EQ(barOf(drawn, 15).top, 10);
    EXPECT_EQ(barOf(drawn, 25).colour, Bar);
    EXPECT_EQ(drawn.pixelColor(15, 0), Band);
    EXPECT_EQ(drawn.pixelColor(12, 0), Band);
    EXPECT_EQ(drawn.pixelColor(21, 0), Band);
    EXPECT_EQ(drawn.pixelColor(11, 0), Background); // above a half-height bar, left of the band
    EXPECT_EQ(drawn.pixelColor(22, 0), Background);

    histogram.clearHighlight();
    drawn = image();
    EXPECT_EQ(barOf(drawn, 15).colour, Bar);
    EXPECT_EQ(drawn.pixelColor(15, 0), Background);
}

TEST_F(histogramTest, bandWithoutBarsAndNothingWithoutSamples)
{
    histogram.resize(40, 21);
    histogram.numBins(4);
    histogram.highlightRange(0.3f, 0.55f);
    // No sample: nothing at all, not even the band.
    QImage drawn = image();
    EXPECT_EQ(drawn.pixelColor(15, 0), Background);

    // Samples, none in the range: the band without bars.
    add(histogram, {5.0f, -1.0f});
    drawn = image();
    // Samples outside the range still bring out the band, though no bin counts them.
    EXPECT_EQ(drawn.pixelColor(15, 0), Band);
    EXPECT_EQ(drawn.pixelColor(15, 20), Band);
    EXPECT_EQ(barOf(drawn, 5).top, -1);

    // A band reaching far beyond the widget is cut at its edges.
    histogram.highlightRange(-1e30f, 1e30f);
    drawn = image();
    EXPECT_EQ(drawn.pixelColor(0, 0), Band);
    EXPECT_EQ(drawn.pixelColor(39, 20), Band);
}

TEST_F(histogramTest, moreBinsThanColumnsShowTheFullestBin)
{
    // Each column covers two of the eight bins. The 0.15 samples fall into bin 1, so a column that
    // showed just its first bin would stay empty. One of three gives 10 of the 30 steps, hence top
    // 20.
    histogram.resize(4, 31);
    histogram.numBins(8);
    add(histogram, {0.15f, 0.15f, 0.15f, 0.3f, 0.9f});
    const QImage drawn = image();
    EXPECT_EQ(barOf(drawn, 0).top, 0);  // bins 0 and 1: 3
    EXPECT_EQ(barOf(drawn, 1).top, 20); // bins 2 and 3: 1 of 3
    EXPECT_EQ(barOf(drawn, 2).top, -1); // bins 4 and 5: none
    EXPECT_EQ(barOf(drawn, 3).top, 20); // bins 6 and 7: 1
}

TEST_F(histogramTest, sizeHints)
{
    EXPECT_EQ(histogram.sizeHint(), QSize(50, 50));
    EXPECT_EQ(histogram.minimumSizeHint(), QSize(10, 10));
    EXPECT_STREQ(histogram.metaObject()->className(), "zorvcommon_qt_gui::histogram_t");
}

TEST(histogramDeathTest, badSettingsEndTheProgram)
{
    // This style runs the test program afresh for each check instead of going on in a forked copy,
    // which matters once a process has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    histogram_t histogram;
    EXPECT_DEATH(histogram.range(1.0f, 1.0f), "histogram_t::range:  Range must be positive");
    EXPECT_DEATH(histogram.range(1.0f, std::nanf("")), "histogram_t::range:  Range must be positive");
    EXPECT_DEATH(histogram.binSize(0), "histogram_t::binSize:  Bin size must be positive");
    EXPECT_DEATH(histogram.binSize(-0.5), "histogram_t::binSize:  Bin size must be positive");
    EXPECT_DEATH(histogram.numBins(0), "histogram_t::numBins:  Must have at least one bin");
}

} // namespace
