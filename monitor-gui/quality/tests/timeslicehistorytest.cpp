/*
 * Checks the bar of coloured cells that timeSliceHistory_t draws between neighbouring boundaries,
 * by its size hints and by single painted pixels. barFixture_t pins font, palette and boundaries;
 * a test then sets colours or options, and grab resizes the bar and renders it to an image. Eight
 * boundaries make seven cells, so a length of 350 gives each cell 50 pixels, and the sampled
 * positions follow from that. Expected text sizes are computed from the metrics of the bar's font
 * instead of being written out, as they depend on the font in use.
 */
#include "monitor-gui/quality/timeslicehistory.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

using quelt_common_qt_gui::timeSliceHistory_t;

namespace
{

// The steps are 1, 2, 3, 4, 5, 5 and 10, so the cells stand for unequal spans while they are drawn
// equally long.
const QList<float> qcBoundaries = {0.0f, 1.0f, 3.0f, 6.0f, 10.0f, 15.0f, 20.0f, 30.0f};

// A bar with the slices of the QC panel, a pinned font and plain black on
// white, sized as given and grabbed.
struct barFixture_t {
    timeSliceHistory_t bar;

    barFixture_t()
    {
        bar.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        QPalette palette = bar.palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        bar.setPalette(palette);
        // Makes the widget paint its white Window colour itself; the tests take every other colour
        // as something drawn by the bar.
        bar.setAutoFillBackground(true);
        bar.setBoundaries(qcBoundaries);
    }

    QImage grab(QSize size)
    {
        // The size comes first because the cells and text anchors are laid out for it. RGB32 makes
        // the pixels opaque, so they can be compared with qRgb directly.
        bar.resize(size);
        return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The widest boundary text plus 4 pixels of room, which is also the x at which an upright,
    // unreversed bar begins.
    int boundaryBlockWidth() const
    {
        const QFontMetrics metrics(bar.font());
        int widest = 0;
        for (float boundary : qcBoundaries)
            widest = std::max(widest, metrics.boundingRect(QString::number(boundary, 'f', 0)).width() + 4);
        return widest;
    }
};

bool rowIsWhite(const QImage &image, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != qRgb(255, 255, 255))
            return false;
    }
    return true;
}

TEST(timeSliceHistory, startsUprightWithBoundaryTextsOnly)
{
    timeSliceHistory_t bar;
    EXPECT_EQ(bar.orientation(), Qt::Vertical);
    EXPECT_EQ(bar.thickness(), timeSliceHistory_t::defaultThickness);
    // Written out as a number because the size hints below add 10 for the thickness and the
    // samples take 5 as the middle of the bar.
    EXPECT_EQ(bar.thickness(), 10);
    EXPECT_EQ(bar.outlineWidth(), 1);
    EXPECT_TRUE(bar.showBoundaryText());
    EXPECT_FALSE(bar.showSeparationText());
    EXPECT_FALSE(bar.reversed());
    EXPECT_EQ(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(bar.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(bar.cellCount(), 0);
    timeSliceHistory_t::cellInfo_t info;
    EXPECT_FALSE(bar.cellInfo(0, info));
}

TEST(timeSliceHistory, fewerThanTwoBoundariesMakeNoCells)
{
    barFixture_t f;
    f.bar.setBoundaries({5.0f});
    EXPECT_EQ(f.bar.cellCount(), 0);
    timeSliceHistory_t::cellInfo_t info;
    // A marker value: a failed cellInfo must leave the caller's struct as it was.
    info.firstBoundary = 42.0f;
    EXPECT_FALSE(f.bar.cellInfo(0, info));
    EXPECT_EQ(info.firstBoundary, 42.0f);
    f.bar.setCellColor(0, Qt::red);
    EXPECT_TRUE(f.bar.cellColors().isEmpty());
    // Nothing but the background is drawn.
    const QImage image = f.grab(QSize(40, 100));
    for (int y = 0; y < image.height(); ++y)
        ASSERT_TRUE(rowIsWhite(image, y)) << "row " << y;
}

TEST(timeSliceHistory, cellInfoGivesBoundariesAndColour)
{
    barFixture_t f;
    EXPECT_EQ(f.bar.cellCount(), 7);
    f.bar.setCellColors({Qt::red, QColor(), Qt::green});
    struct row_t {
        int index;
        bool exists;
        float first;
        float second;
        QColor colour;
    };
    // Cell i lies between boundaries i and i + 1, so cell 2 runs from 3 to 6. The colour is
    // invalid both for cell 1, which was given none, and for cells 3 and 6, which lie past the
    // colour list. Index 7 equals cellCount and is the first one outside.
    const row_t rows[] = {
        {0, true, 0.0f, 1.0f, Qt::red},   {1, true, 1.0f, 3.0f, QColor()},   {2, true, 3.0f, 6.0f, Qt::green},
        {3, true, 6.0f, 10.0f, QColor()}, {6, true, 20.0f, 30.0f, QColor()}, {7, false, 0, 0, QColor()},
        {-1, false, 0, 0, QColor()},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.index);
        timeSliceHistory_t::cellInfo_t info;
        ASSERT_EQ(f.bar.cellInfo(row.index, info), row.exists);
        if (!row.exists)
            continue;
        EXPECT_EQ(info.firstBoundary, row.first);
        EXPECT_EQ(info.secondBoundary, row.second);
        EXPECT_EQ(info.color, row.colour);
    }
}

TEST(timeSliceHistory, sevenCellsOfFiftyPixelsFromTheTop)
{
    barFixture_t f;
    QList<QColor> colours;
    // Blue runs from 100 to 220 in steps of 20, so a pixel taken from a neighbouring cell would be
    // noticed.
    for (int i = 0; i < 7; ++i)
        colours.append(QColor(0, 0, 100 + 20 * i));
    f.bar.setCellColors(colours);

    // Upright: the widest boundary text beside the bar, the texts stacked.
    const QFontMetrics metrics(f.bar.font());
    int textHeights = 0;
    for (float boundary : qcBoundaries)
        textHeights += metrics.boundingRect(QString::number(boundary, 'f', 0)).height() + 4;
    const int left = f.boundaryBlockWidth();
    // Across the bar the hint is thickness 10, the text block and 1 for the outline; along it,
    // thickness 10 plus the stacked text heights.
    EXPECT_EQ(f.bar.sizeHint(), QSize(10 + left + 1, 10 + textHeights));

    // The width leaves exactly the 10 pixels of the bar beside the texts, so left + 5 is its
    // middle.
    const QImage image = f.grab(QSize(left + 10, 350));
    const int middleX = left + 5;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Inside the outline each cell has its own colour, from y = 50 i.
        EXPECT_EQ(image.pixel(middleX, 50 * i + 1), colours[i].rgb());
        // Cell i covers rows 50 i to 50 i + 49. For i = 2 these are 100 to 149: the outline takes
        // 100 and 149, and the samples at 101 and 148 are the first and last filled rows.
        EXPECT_EQ(image.pixel(middleX, 50 * i + 48), colours[i].rgb());
        // The outline is drawn on the cell's first and last row.
        EXPECT_EQ(image.pixel(middleX, 50 * i), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(middleX, 50 * i + 49), qRgb(0, 0, 0));
    }

    // Two pixel rows more stay empty below the last cell.
    const QImage taller = f.grab(QSize(left + 10, 352));
    EXPECT_EQ(taller.pixel(middleX, 348), colours[6].rgb());
    EXPECT_TRUE(rowIsWhite(taller, 350));
    EXPECT_TRUE(rowIsWhite(taller, 351));
}

TEST(timeSliceHistory, cellWithoutColourIsOnlyOutlined)
{
    barFixture_t f;
    f.bar.setCellColors({Qt::red, QColor(), Qt::blue});
    const int middleX = f.boundaryBlockWidth() + 5;
    const QImage image = f.grab(QSize(f.boundaryBlockWidth() + 10, 350));
    EXPECT_EQ(image.pixel(middleX, 25), QColor(Qt::red).rgb());
    // Row 75 is the middle of cell 1, which spans 50 to 99; the next two samples hit its top and
    // left outline.
    EXPECT_EQ(image.pixel(middleX, 75), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(middleX, 50), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(f.boundaryBlockWidth(), 75), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(middleX, 125), QColor(Qt::blue).rgb());
    // Cells past the colour list stay unfilled too.
    EXPECT_EQ(image.pixel(middleX, 175), qRgb(255, 255, 255));
}

TEST(timeSliceHistory, singleColourPadsTheListAndIgnoresOutsideIndexes)
{
    barFixture_t f;
    // Colouring cell 5 of an empty list makes the list six long, with invalid colours in front
    // that leave cells 0 to 4 unfilled.
    f.bar.setCellColor(5, Qt::red);
    ASSERT_EQ(f.bar.cellColors().size(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(f.bar.cellColors()[i].isValid()) << i;
    EXPECT_EQ(f.bar.cellColors()[5], QColor(Qt::red));

    const int middleX = f.boundaryBlockWidth() + 5;
    const QImage image = f.grab(QSize(f.boundaryBlockWidth() + 10, 350));
    EXPECT_EQ(image.pixel(middleX, 275), QColor(Qt::red).rgb());
    for (int i : {0, 1, 2, 3, 4, 6})
        EXPECT_EQ(image.pixel(middleX, 50 * i + 25), qRgb(255, 255, 255)) << i;

    // With seven cells, 7 is the first index past the end; neither it nor -1 may lengthen the
    // list.
    f.bar.setCellColor(7, Qt::green);
    f.bar.setCellColor(-1, Qt::green);
    EXPECT_EQ(f.bar.cellColors().size(), 6);
    f.bar.setCellColor(2, Qt::green);
    EXPECT_EQ(f.bar.cellColors().size(), 6);
    EXPECT_EQ(f.bar.cellColors()[2], QColor(Qt::green));
}

TEST(timeSliceHistory, horizontalBarPutsBoundaryTextsAbove)
{
    barFixture_t f;
    f.bar.setCellColors({Qt::red});
    f.bar.setOrientation(Qt::Horizontal);
    EXPECT_EQ(f.bar.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(f.bar.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);

    const QFontMetrics metrics(f.bar.font());
    int widths = 0;
    int highest = 0;
    for (float boundary : qcBoundaries) {
        const QRect bounds = metrics.boundingRect(QString::number(boundary, 'f', 0));
        widths += bounds.width() + 4;
        highest = std::max(highest, bounds.height() + 4);
    }
    // Width and height change roles against the upright bar: the text widths are summed along it,
    // and the highest text and the outline add to its thickness.
    EXPECT_EQ(f.bar.sizeHint(), QSize(10 + widths, 10 + highest + 1));

    // The cells lie below the text block, left to right; nothing is drawn
    // beside them any more.
    const QImage image = f.grab(QSize(350, highest + 10));
    // x = 25 is the middle of cell 0, and highest + 5 is the middle of the bar below the texts.
    // Cell 1, sampled next at x = 75, has no colour.
    EXPECT_EQ(image.pixel(25, highest + 5), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixel(75, highest + 5), qRgb(255, 255, 255));
    // Any pixel that is not white will do, as the shapes of the digits depend on the font.
    bool textAbove = false;
    for (int y = 0; y < highest && !textAbove; ++y)
        textAbove = !rowIsWhite(image, y);
    EXPECT_TRUE(textAbove);
}

TEST(timeSliceHistory, separationTextsGetRoomBesideTheBar)
{
    barFixture_t f;
    const QSize withoutTexts = f.bar.sizeHint();
    f.bar.showSeparationText(true);
    const QFontMetrics metrics(f.bar.font());
    // "1", "2", "3", "4", "5", "5", "10": the widest is "10".
    EXPECT_EQ(f.bar.sizeHint().width(),
              withoutTexts.width() + metrics.boundingRect(QStringLiteral("10")).width() + 4);
    f.bar.showBoundaryText(false);
    // With the boundary texts gone, what remains is thickness 10, the widest separation text with
    // its 4 pixels of room and 1 for the outline.
    EXPECT_EQ(f.bar.sizeHint().width(), 10 + metrics.boundingRect(QStringLiteral("10")).width() + 4 + 1);

    // Without boundary texts the bar starts at the left edge and the
    // separation texts stand right of it.
    f.bar.setCellColors({Qt::red});
    const QImage image = f.grab(QSize(60, 350));
    EXPECT_EQ(image.pixel(5, 25), QColor(Qt::red).rgb());
    bool textRight = false;
    // Starts at 14, beyond the bar's last column 9, so that its outline is not taken for text.
    // Rows 0 to 49 belong to the first cell.
    for (int x = 14; x < 60 && !textRight; ++x)
        for (int y = 0; y < 50 && !textRight; ++y)
            textRight = image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(textRight);
}

TEST(timeSliceHistory, precisionsAndUnchangedValues)
{
    barFixture_t f;
    const QSize before = f.bar.sizeHint();
    f.bar.setBoundaryTextPrecision(2);
    EXPECT_EQ(f.bar.boundaryTextPrecision(), 2);
    // "30.00" is wider than "30".
    EXPECT_GT(f.bar.sizeHint().width(), before.width());
    const QSize wider = f.bar.sizeHint();
    f.bar.setThickness(20);
    // The thickness is part of both directions of the hint, so going from 10 to 20 adds 10 to
    // width and height alike.
    EXPECT_EQ(f.bar.sizeHint(), wider + QSize(10, 10));
    f.bar.setSeparationTextPrecision(1);
    EXPECT_EQ(f.bar.separationTextPrecision(), 1);
    f.bar.setOutlineWidth(3);
    EXPECT_EQ(f.bar.outlineWidth(), 3);
    f.bar.setReversed(true);
    EXPECT_TRUE(f.bar.reversed());
}

TEST(timeSliceHistory, textsAreMeasuredAgainInANewFont)
{
    barFixture_t f;
    const QSize small = f.bar.sizeHint();
    // The panel lays the bar out after giving it its boundaries: the
    // parent's font must count.
    QWidget parent;
    parent.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
    // An empty QFont drops the font set by the fixture, so that the bar inherits the parent's font
    // once it is attached.
    f.bar.setFont(QFont());
    f.bar.setParent(&parent);
    const QFontMetrics metrics(parent.font());
    EXPECT_EQ(f.bar.sizeHint().width(), 10 + metrics.boundingRect(QStringLiteral("30")).width() + 4 + 1);
    EXPECT_GT(f.bar.sizeHint().height(), small.height());
    // The parent is declared after the fixture and so destroyed before it. It would delete the bar
    // as its child, although the bar is a member of the fixture, so the bar is detached first.
    f.bar.setParent(nullptr);
}

TEST(timeSliceHistory, reversedBarStartsAtTheBottom)
{
    barFixture_t f;
    f.bar.setReversed(true);
    f.bar.setCellColors({Qt::red, Qt::blue});
    const int middleX = f.boundaryBlockWidth() + 5;
    // 352 / 7 leaves two rows over, now at the top.
    const QImage image = f.grab(QSize(f.boundaryBlockWidth() + 10, 352));
    // Rows are counted from the bottom, 351 being the last: 351 - 25 = 326 lies in the first cell
    // and 351 - 75 = 276 in the second.
    EXPECT_EQ(image.pixel(middleX, 351 - 25), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixel(middleX, 351 - 75), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(middleX, 0), qRgb(255, 255, 255));
    // The texts "0" at the bottom and "30" at the top stay inside the widget.
    bool textNearBottom = false;
    // The last 22 rows, left of the bar, are where the text of the first boundary is looked for.
    for (int y = 330; y < 352 && !textNearBottom; ++y)
        for (int x = 0; x < f.boundaryBlockWidth() && !textNearBottom; ++x)
            textNearBottom = image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(textNearBottom);
}

TEST(timeSliceHistory, newBoundariesDrawOnlyTextsWithAnAnchor)
{
    barFixture_t f;
    // Lays the bar out for eight boundaries; the size stays the same from here on.
    f.grab(QSize(f.boundaryBlockWidth() + 10, 350));
    // More boundaries than the last resize laid out: painting must not
    // reach past the anchors.
    f.bar.setBoundaries({0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f});
    EXPECT_EQ(f.bar.cellCount(), 10);
    // Grabs the bar directly, because the fixture's grab is meant to set a size, while this test
    // paints with the layout left from before. Eleven boundaries now meet anchors made for eight.
    const QImage image = f.bar.grab().toImage();
    EXPECT_FALSE(image.isNull());
    // The opposite case, with fewer boundaries than were laid out. A picture that is not null
    // shows that painting came to its end.
    f.bar.setBoundaries({0.0f, 1.0f});
    EXPECT_FALSE(f.bar.grab().toImage().isNull());
}

} // namespace
