/*
 * Checks the satellite plot and its marker item from the outside: legend layout, colours,
 * elevation mask, marker look, filtering and resizing. Helpers search the plot's scene for legend
 * entries, markers and the two mask discs, and entries and markers are painted into a recording
 * device to see their colours, shapes and texts. Most tests start from a fixture plot of fixed
 * size, so the expected coordinates are plain numbers. The plot is set up in the order legend,
 * size, grid, and a marker takes its place, fill and visibility from the latest drawSatellite
 * call.
 */
#include "monitor-gui/displays/tests/graphprobe.h"
#include "monitor-gui/displays/tests/recordingpaintdevice.h"
#include "testsupport/qstringprinter.h"

#include "monitor-gui/displays/polar/legenditem.h"
#include "monitor-gui/displays/satellites/satelliteitem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace quelt_common_qt_gui;
using namespace quelt_display_test;

namespace
{

// The plot takes azimuth and elevation in radians; the tests write degrees and multiply by this.
const double Deg = M_PI / 180.0;
// A capability bit for customizeLegend. With it the legend has no BeiDou entry, and types 3, 4 and
// 5 ignore both their use and the legend's switches.
const int NoCorrectionUse = 0x80000;

// These are expected values, written out here so that a changed colour in the plot fails a test.
// MaskColour also serves as the search key in horizonDisc, which finds nothing if the plot uses
// another colour.
const QColor MaskColour(255, 102, 102);
const QColor UsedFill(30, 192, 5);
const QColor UnusedFill(200, 16, 46);
const QColor GpsOutline(0, 151, 169);
const QColor GlonassOutline(255, 199, 44);
const QColor GalileoOutline(109, 10, 245);
const QColor BeidouOutline(151, 112, 104);
const QColor SbasFill(255, 255, 102);
const QColor Gray(Qt::gray);
const QColor White(Qt::white);

// A legend entry knows its text only by drawing it.
QString legendText(legendItem_t *entry)
{
    // The list must stay in a local, because textOf returns a pointer into it.
    const std::vector<paintCall_t> calls = paintCalls(*entry);
    const paintCall_t *text = textOf(calls);
    return text ? text->text : QString();
}

// Returns the entries in the scene's stacking order, which need not be the legend's order. An
// entry that was taken out of the scene is not found.
QList<legendItem_t *> legendEntries(const QGraphicsScene *scene)
{
    QList<legendItem_t *> entries;
    for (QGraphicsItem *item : scene->items())
        if (auto *entry = dynamic_cast<legendItem_t *>(item))
            entries.append(entry);
    return entries;
}

// Compares the text as drawn, so an entry that draws a shortened text is not found by its full
// name. Null if there is no match.
legendItem_t *legendEntry(const QGraphicsScene *scene, const QString &text)
{
    for (legendItem_t *entry : legendEntries(scene))
        if (legendText(entry) == text)
            return entry;
    return nullptr;
}

QStringList legendTexts(const QGraphicsScene *scene)
{
    QStringList texts;
    for (legendItem_t *entry : legendEntries(scene))
        texts.append(legendText(entry));
    // Sorting makes the result independent of the stacking order. Capitals sort before small
    // letters, so GLONASS and GPS come before Galileo.
    texts.sort();
    return texts;
}

// QGraphicsScene::items() also lists invisible items, so hidden markers are found too. The tests
// for visibility depend on that.
QList<satelliteItem_t *> markers(const QGraphicsScene *scene)
{
    QList<satelliteItem_t *> found;
    for (QGraphicsItem *item : scene->items())
        if (auto *marker = dynamic_cast<satelliteItem_t *>(item))
            found.append(marker);
    return found;
}

// Looks a marker up by the text it shows, which is the id given to drawSatellite. Null if the
// scene has none, for example after removeSatellite.
satelliteItem_t *marker(const QGraphicsScene *scene, const QString &id)
{
    for (satelliteItem_t *candidate : markers(scene))
        if (candidate->text() == id)
            return candidate;
    return nullptr;
}

// The disc in the mask colour; the sky disc is its one child.
QGraphicsEllipseItem *horizonDisc(const QGraphicsScene *scene)
{
    for (QGraphicsItem *item : scene->items()) {
        auto *disc = qgraphicsitem_cast<QGraphicsEllipseItem *>(item);
        // The solid brush tells this disc from the sky disc, which has a gradient brush and a
        // parent.
        if (disc && !disc->parentItem() && disc->brush().style() == Qt::SolidPattern &&
            disc->brush().color() == MaskColour)
            return disc;
    }
    return nullptr;
}

QGraphicsEllipseItem *skyDisc(const QGraphicsScene *scene)
{
    QGraphicsEllipseItem *horizon = horizonDisc(scene);
    // Any other number of children gives null, so a second child makes the tests fail instead of
    // measuring the wrong item.
    if (!horizon || horizon->childItems().size() != 1)
        return nullptr;
    return qgraphicsitem_cast<QGraphicsEllipseItem *>(horizon->childItems().front());
}

// Sends only the press, straight to the item. There is no hit test, so no position has to be set
// and an item lying on top does not matter.
void click(QGraphicsScene *scene, QGraphicsItem *item)
{
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    scene->sendEvent(item, &press);
}

// A plot of 300 x 400 with its legend built and its grid drawn: graph
// rectangle 300 x 330, centre (150, 165), graph radius 120.
class SatellitePlot : public ::testing::Test
{
protected:
    void SetUp() override { build(0); }

    // Replaces the plot, so a test can call it again with other capabilities. Pointers to items of
    // the former plot are invalid afterwards.
    void build(int capabilities)
    {
        plot = std::make_unique<probeSatellitePlot_t>();
        plot->customizeLegend(capabilities);
        plot->resize(300, 400);
        plot->drawGrid();
        // The coordinates expected by the tests rest on this radius: the horizon disc starts at
        // 150 - 120 = 30 and 165 - 120 = 45 and is 240 wide.
        ASSERT_EQ(plot->graphRadius(), 120.0);
    }

    QGraphicsScene *scene() const { return plot->scene(); }

    std::unique_ptr<probeSatellitePlot_t> plot;
};

// A row is 35 high and the graph gets what is left above the legend. At 300 x 400 the eight
// entries without a service need two rows of four, so the legend starts at 400 - 70 = 330. The
// ninth entry opens a third row and moves it up to 295.
TEST(SatellitePlotLegend, TheLegendTakesTheRowsItNeedsBelowThePlot)
{
    struct caseRow_t {
        int width;
        int height;
        const char *service;
        int columns;
        int rows;
        QRectF legend;
    };
    // In the fifth row, nine rows of 35 would take 315 of 400, so the legend is cut to 200. In the
    // last, eight rows take 280 of 1000, which is below the half and stays.
    const caseRow_t cases[] = {
        {300, 400, "", 4, 2, {0, 330, 300, 70}},
        {300, 400, "PLV", 4, 3, {0, 295, 300, 105}},
        {700, 400, "PLV", 9, 1, {0, 365, 700, 35}},
        {700, 400, "", 8, 1, {0, 365, 700, 35}},
        // Narrower than one entry: still one column, and at most half the height.
        {50, 400, "PLV", 1, 9, {0, 200, 50, 200}},
        {50, 1000, "", 1, 8, {0, 720, 50, 280}},
    };
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(testing::Message() << row.width << " x " << row.height << " service " << row.service);
        probeSatellitePlot_t plot;
        plot.customizeLegend(0);
        plot.resize(row.width, row.height);
        // The name is set before the grid is drawn; an empty one adds no entry, which leaves eight
        // instead of nine.
        plot.setCorrectionsServiceName(QString::fromLatin1(row.service));
        plot.drawGrid();
        EXPECT_EQ(plot.legendColumns(), row.columns);
        EXPECT_EQ(plot.legendRows(), row.rows);
        EXPECT_EQ(plot.legendRect(), row.legend);
        EXPECT_EQ(plot.sceneRect(), QRectF(0, 0, row.width, row.height));
        EXPECT_EQ(plot.graphRect(), QRectF(0, 0, row.width, row.legend.top()));
    }
}

// Whatever the width, every entry shows its whole text inside the widget,
// clear of the texts beside it.
TEST(SatellitePlotLegend, EveryTextFitsItsColumn)
{
    const QSize sizes[] = {{600, 450}, {320, 380}, {300, 400}, {700, 400}, {160, 400}};
    for (const QSize &size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        probeSatellitePlot_t plot;
        plot.customizeLegend(0);
        plot.resize(size);
        plot.setCorrectionsServiceName(QStringLiteral("PLV"));
        plot.drawGrid();
        // Holds the boxes of the entries already seen. Comparing each new box with these covers
        // every pair once.
        std::vector<QRectF> boxes;
        for (legendItem_t *entry : legendEntries(plot.scene())) {
            const std::vector<paintCall_t> calls = paintCalls(*entry);
            const paintCall_t *text = textOf(calls);
            ASSERT_NE(text, nullptr);
            SCOPED_TRACE(text->text.toStdString());
            // The character is the ellipsis, the sign of a text shortened to fit.
            EXPECT_FALSE(text->text.endsWith(QChar(0x2026)));
            EXPECT_GE(text->rect.left(), 0.0);
            EXPECT_LE(text->rect.right(), size.width());
            for (const QRectF &other : boxes)
                EXPECT_FALSE(text->rect.intersects(other));
            boxes.push_back(text->rect);
        }
        // Eight fixed entries and the service. Without this check the loop would also pass on a
        // legend with no entries.
        EXPECT_EQ(boxes.size(), 9u);
    }
}

TEST_F(SatellitePlot, EntriesFillTheLegendRowByRowInIndexOrder)
{
    // The order of this array is the order of the cells, so a position here is the index used
    // below.
    const char *const texts[] = {"Unknown", "GPS", "GLONASS", "Galileo", "Used", "Unused", "SBAS", "BeiDou"};
    ASSERT_EQ(legendEntries(scene()).size(), 8) << "the corrections entry waits for a name";
    for (int index = 0; index < 8; ++index) {
        SCOPED_TRACE(texts[index]);
        legendItem_t *entry = legendEntry(scene(), QString::fromLatin1(texts[index]));
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->used());
        // Columns 75 wide; the entry's drawing starts 25 left of the column centre.
        const int column = index % 4;
        // Index 5, Unused, gives column 1 and row 1, so its rectangle starts at 75 + 12.5 = 87.5
        // and 330 + 35 = 365.
        const int row = index / 4;
        EXPECT_EQ(entry->boundingRect(), QRectF(75 * column + 12.5, 330 + 35 * row, 75, 30));
    }
}

TEST_F(SatellitePlot, LegendEntriesShowTheColoursOfTheirClass)
{
    struct caseRow_t {
        const char *text;
        QColor outline; // invalid: no colour
        QColor fill;
        paintCall_t::kind_t shape;
    };
    // GPS and GLONASS have no fill colour here because the test sets no background;
    // ColourChangesReachTheSkyAndTheLegend covers them with one.
    const caseRow_t cases[] = {
        {"Unknown", White, QColor(), paintCall_t::Ellipse},
        {"GPS", GpsOutline, QColor(), paintCall_t::Ellipse},
        {"GLONASS", GlonassOutline, QColor(), paintCall_t::Ellipse},
        {"Galileo", GalileoOutline, QColor(), paintCall_t::Ellipse},
        {"Used", QColor(), UsedFill, paintCall_t::Ellipse},
        {"Unused", QColor(), UnusedFill, paintCall_t::Ellipse},
        {"SBAS", Gray, SbasFill, paintCall_t::Rect},
        {"BeiDou", BeidouOutline, QColor(), paintCall_t::Ellipse},
        {"PLV", Gray, White, paintCall_t::Rect},
    };
    // The ninth entry is in the scene only once the service has a name, so this must come before
    // the lookups.
    plot->setCorrectionsServiceName(QStringLiteral("PLV"));
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.text);
        legendItem_t *entry = legendEntry(scene(), QString::fromLatin1(row.text));
        ASSERT_NE(entry, nullptr);
        const std::vector<paintCall_t> calls = paintCalls(*entry);
        const std::vector<paintCall_t> shapes = shapesOf(calls);
        // An entry draws its outline first and its fill second; the indices below rely on that
        // order.
        ASSERT_EQ(shapes.size(), 2u);
        EXPECT_EQ(shapes[0].kind, row.shape);
        // Validity is compared first, so a colour that appears where none is expected fails too.
        // The colour itself is compared only if the row has one.
        EXPECT_EQ(shapes[0].pen.color().isValid(), row.outline.isValid());
        if (row.outline.isValid()) {
            EXPECT_EQ(shapes[0].pen.color(), row.outline);
        }
        EXPECT_EQ(shapes[1].pen.color().isValid(), row.fill.isValid());
        if (row.fill.isValid()) {
            EXPECT_EQ(shapes[1].pen.color(), row.fill);
        }
        ASSERT_NE(textOf(calls), nullptr);
        EXPECT_EQ(textOf(calls)->pen.color(), plot->textColor());
    }
}

TEST_F(SatellitePlot, AnEmptyServiceNameHidesItsEntryAndFreesItsCell)
{
    plot->setCorrectionsServiceName(QStringLiteral("PLV"));
    legendItem_t *service = legendEntry(scene(), QStringLiteral("PLV"));
    ASSERT_NE(service, nullptr);
    // Nine entries in four columns take three rows, so the legend starts at 400 - 105 = 295 and
    // its third row at 295 + 70 = 365.
    EXPECT_EQ(plot->legendRows(), 3);
    // The ninth entry opens the third row.
    EXPECT_EQ(service->boundingRect(), QRectF(12.5, 365, 75, 30));
    EXPECT_EQ(legendEntry(scene(), QStringLiteral("Unknown"))->boundingRect().top(), 295);

    plot->setCorrectionsServiceName(QStringLiteral("Dorud"));
    // The same pointer shows that a new name changes the existing entry and does not build
    // another.
    EXPECT_EQ(legendEntry(scene(), QStringLiteral("Dorud")), service) << "one entry, renamed";

    plot->setCorrectionsServiceName(QString());
    // The entry leaves the scene but is not deleted, so the pointer can still be used at the end
    // of the test.
    EXPECT_EQ(service->scene(), nullptr);
    EXPECT_EQ(legendEntries(scene()).size(), 8);
    EXPECT_EQ(plot->legendRows(), 2);
    EXPECT_EQ(plot->legendRect(), QRectF(0, 330, 300, 70));
    EXPECT_EQ(plot->graphRect(), QRectF(0, 0, 300, 330));
    EXPECT_EQ(legendEntry(scene(), QStringLiteral("Unknown"))->boundingRect().top(), 330);
    // The hidden entry keeps its last name.
    EXPECT_EQ(legendText(service), QStringLiteral("Dorud"));
}

TEST_F(SatellitePlot, WithoutCorrectionUseTheLegendHasNoBeidouEntry)
{
    // The fixture has already built a plot with BeiDou; this replaces it, and scene() then returns
    // the new plot's scene.
    build(NoCorrectionUse);
    EXPECT_EQ(legendTexts(scene()),
              QStringList({"GLONASS", "GPS", "Galileo", "SBAS", "Unknown", "Unused", "Used"}));
    // The second row ends where the missing entry would be.
    EXPECT_EQ(legendEntry(scene(), QStringLiteral("SBAS"))->boundingRect().topLeft(), QPointF(162.5, 365));

    plot->setCorrectionsServiceName(QStringLiteral("PLV"));
    legendItem_t *service = legendEntry(scene(), QStringLiteral("PLV"));
    ASSERT_NE(service, nullptr);
    // The service keeps the ninth cell and does not move into BeiDou's empty one. That makes three
    // rows from 295, and the third starts at 365 in the first column.
    EXPECT_EQ(service->boundingRect().topLeft(), QPointF(12.5, 365));
}

// The service name is set only once and must survive both rebuilds. Exact texts and the count of
// nine show that no entries of the earlier legend are left behind.
TEST_F(SatellitePlot, ASecondLegendReplacesTheFirst)
{
    plot->setCorrectionsServiceName(QStringLiteral("PLV"));
    plot->customizeLegend(NoCorrectionUse);
    plot->drawGrid();
    EXPECT_EQ(legendTexts(scene()),
              QStringList({"GLONASS", "GPS", "Galileo", "PLV", "SBAS", "Unknown", "Unused", "Used"}));
    plot->customizeLegend(0);
    plot->drawGrid();
    EXPECT_EQ(legendEntries(scene()).size(), 9);
}

// customizeLegend is not called here, so the setters have no entries to work on and must cope with
// that. Filtering then finds no switch for a class and has to show its markers.
TEST(SatellitePlotWithoutLegend, MissingEntriesCountAsSwitchedOn)
{
    probeSatellitePlot_t plot;
    plot.resize(300, 400);
    plot.drawGrid();
    plot.setCorrectionsServiceName(QStringLiteral("PLV"));
    plot.setBackgroundColor(Qt::darkBlue);
    plot.setTextColor(Qt::yellow);
    EXPECT_TRUE(legendEntries(plot.scene()).isEmpty());
    // Covers a GPS type, BeiDou, SBAS, the corrections service and 9, a number without a
    // constellation.
    for (int type : {0, 3, 4, 5, 9}) {
        const QString id = QStringLiteral("S%1").arg(type);
        plot.drawSatellite(0, 45 * Deg, id, true, type);
        ASSERT_NE(marker(plot.scene(), id), nullptr);
        EXPECT_TRUE(marker(plot.scene(), id)->isVisible()) << type;
    }
}

TEST_F(SatellitePlot, TheMaskShadesTheRingBelowItsElevation)
{
    struct caseRow_t {
        const char *what;
        float mask;
        unsigned stored;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Values outside 0 to 90 are refused before they are truncated. Truncating first would turn
    // 90.5 into 90 and -0.5 into 0, and both would be accepted.
    const caseRow_t cases[] = {
        {"none", 0, 0},
        {"horizon to zenith", 90, 90},
        {"half", 45, 45},
        {"truncated", 10.9f, 10},
        {"above 90", 90.5f, 20},
        {"negative", -5, 20},
        {"just below 0", -0.5f, 20},
        {"not a number", nan, 20},
        {"infinite", inf, 20},
    };
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.what);
        // Sets a known mask first, so that a refused value shows up as an unchanged 20.
        plot->setElevMask(20);
        plot->setElevMask(row.mask);
        EXPECT_EQ(plot->elevMask(), row.stored);
        QGraphicsEllipseItem *horizon = horizonDisc(scene());
        QGraphicsEllipseItem *sky = skyDisc(scene());
        ASSERT_NE(horizon, nullptr);
        ASSERT_NE(sky, nullptr);
        // Without a mask both discs are still in the scene but have empty rectangles, so the
        // ring's width is not checked.
        if (row.stored == 0) {
            EXPECT_EQ(horizon->rect(), QRectF(0, 0, 0, 0));
            EXPECT_EQ(sky->rect(), QRectF(0, 0, 0, 0));
            continue;
        }
        EXPECT_EQ(horizon->rect(), QRectF(30, 45, 240, 240));
        // The ring is as wide as the mask's share of the graph radius.
        const double m = row.stored / 90.0 * 120;
        const QRectF expected(30 + m, 45 + m, 240 - 2 * m, 240 - 2 * m);
        // A share such as 10 / 90 has no exact binary value, hence the small tolerance.
        EXPECT_NEAR(sky->rect().left(), expected.left(), 1e-9);
        EXPECT_NEAR(sky->rect().top(), expected.top(), 1e-9);
        EXPECT_NEAR(sky->rect().width(), expected.width(), 1e-9);
        EXPECT_NEAR(sky->rect().height(), expected.height(), 1e-9);
    }
}

TEST_F(SatellitePlot, TheSkyDiscEndsWhereSatellitesAtTheMaskElevationSit)
{
    plot->setElevMask(45);
    QGraphicsEllipseItem *sky = skyDisc(scene());
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->rect(), QRectF(90, 105, 120, 120));
    for (double azimuth : {0.0, 90.0, 180.0, 270.0}) {
        const QPoint p = plot->azimElevToXY(azimuth * Deg, 45 * Deg);
        // The marker position is a QPoint, rounded to whole pixels, so its distance from the
        // centre may differ from the disc's radius by up to a pixel.
        EXPECT_NEAR(std::hypot(p.x() - 150.0, p.y() - 165.0), sky->rect().width() / 2, 1.0) << azimuth;
    }
    // The mask colour, under the background shading of the sky.
    QGraphicsEllipseItem *horizon = horizonDisc(scene());
    EXPECT_EQ(horizon->pen().color(), MaskColour);
    EXPECT_EQ(horizon->pen().width(), 2);
    EXPECT_EQ(sky->pen().color(), plot->backgroundColor());
    EXPECT_EQ(sky->brush().style(), Qt::ConicalGradientPattern);

    // A new geometry moves the ring with the plot.
    plot->resize(500, 600);
    // The grid is drawn by hand so that the test need not wait for the redraw timer.
    plot->drawGrid();
    const QPointF centre = plot->graphRect().center();
    EXPECT_EQ(horizonDisc(scene())->rect().center(), centre);
    // At a mask of 45 the sky disc has half the graph radius, so its width equals the full radius.
    EXPECT_EQ(skyDisc(scene())->rect().width(), plot->graphRadius());
}

// Draws each type twice under one id: unused first, then used and slightly moved. The second call
// must change the fill and the place of the same item, so the pointer from the first lookup is
// kept.
TEST_F(SatellitePlot, MarkersLookLikeTheirConstellationAndFillByUse)
{
    struct caseRow_t {
        int type;
        QColor outline;
        bool rect;
        int z;
        QColor unusedFill;
        QColor usedFill;
    };
    const caseRow_t cases[] = {
        {0, GpsOutline, false, 8, UnusedFill, UsedFill},
        {1, GlonassOutline, false, 8, UnusedFill, UsedFill},
        {2, GalileoOutline, false, 8, UnusedFill, UsedFill},
        {3, BeidouOutline, false, 8, UnusedFill, UsedFill},
        {4, Gray, true, 6, SbasFill, UsedFill},
        {5, Gray, true, 7, White, UsedFill},
        // An unknown constellation keeps its white fill whatever its use.
        {6, White, false, 6, White, White},
        {-1, White, false, 6, White, White},
    };
    plot->setCorrectionsServiceName(QStringLiteral("PLV"));
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.type);
        const QString id = QStringLiteral("T%1").arg(row.type);
        // Each type gets its own place: type -1 lies at azimuth 10 and elevation 15 degrees, type
        // 6 at 220 and 50.
        const double azimuth = (40 + 30 * row.type) * Deg;
        const double elevation = (20 + 5 * row.type) * Deg;
        plot->drawSatellite(azimuth, elevation, id, false, row.type);
        satelliteItem_t *item = marker(scene(), id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->penColor(), row.outline);
        EXPECT_EQ(item->isRect(), row.rect);
        EXPECT_EQ(item->zValue(), row.z);
        EXPECT_EQ(item->brushColor(), row.unusedFill);
        EXPECT_EQ(item->textColor(), QColor(Qt::black));
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->boundingRect().center(), QPointF(plot->azimElevToXY(azimuth, elevation)));

        plot->drawSatellite(azimuth + 0.1, elevation, id, true, row.type);
        EXPECT_EQ(item->brushColor(), row.usedFill);
        EXPECT_EQ(item->boundingRect().center(), QPointF(plot->azimElevToXY(azimuth + 0.1, elevation)));
    }
    // Eight ids drawn twice each leave eight markers, so an update adds none.
    EXPECT_EQ(markers(scene()).size(), 8);
}

TEST_F(SatellitePlot, AMarkerKeepsItsFirstLookButFollowsItsFill)
{
    plot->drawSatellite(0, 30 * Deg, QStringLiteral("X"), false, 0);
    satelliteItem_t *item = marker(scene(), QStringLiteral("X"));
    ASSERT_NE(item, nullptr);
    // The id is known, so the outline, shape and z value of type 0 stay and only the fill follows
    // type 4. A marker changes its look only if it is removed and drawn again.
    plot->drawSatellite(0, 30 * Deg, QStringLiteral("X"), false, 4);
    EXPECT_EQ(markers(scene()).size(), 1);
    EXPECT_EQ(item->penColor(), GpsOutline);
    EXPECT_FALSE(item->isRect());
    EXPECT_EQ(item->zValue(), 8);
    EXPECT_EQ(item->brushColor(), SbasFill);
    plot->drawSatellite(0, 30 * Deg, QStringLiteral("X"), false, 5);
    EXPECT_EQ(item->brushColor(), White);
}

// A click changes only the entry; visibility is decided in drawSatellite. So the test clicks, sees
// no change, updates, compares and then switches the entry on again.
TEST_F(SatellitePlot, LegendEntriesHideTheirClassAtTheNextUpdate)
{
    struct satellite_t {
        const char *id;
        int type;
        bool used;
    };
    // U1 is used but of unknown type. It is missing from the Used row below because only the
    // Unknown entry hides it.
    const satellite_t satellites[] = {
        {"G1", 0, true}, {"G2", 0, false}, {"R1", 1, true}, {"E1", 2, false},
        {"C1", 3, true}, {"S1", 4, false}, {"L1", 5, true}, {"U1", 7, true},
    };
    // The ids that must vanish; the test also checks that the others stay visible.
    struct caseRow_t {
        const char *entry;
        std::set<std::string> hidden;
    };
    const caseRow_t cases[] = {
        {"Used", {"G1", "R1", "C1", "L1"}},
        {"Unused", {"G2", "E1", "S1"}},
        {"GPS", {"G1", "G2"}},
        {"GLONASS", {"R1"}},
        {"Galileo", {"E1"}},
        {"BeiDou", {"C1"}},
        {"SBAS", {"S1"}},
        {"PLV", {"L1"}},
        {"Unknown", {"U1"}},
    };
    plot->setCorrectionsServiceName(QStringLiteral("PLV"));
    // All markers share one position, since only their visibility matters here.
    auto update = [&] {
        for (const satellite_t &s : satellites)
            plot->drawSatellite(1.0, 0.5, QString::fromLatin1(s.id), s.used, s.type);
    };
    update();
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.entry);
        legendItem_t *entry = legendEntry(scene(), QString::fromLatin1(row.entry));
        ASSERT_NE(entry, nullptr);
        click(scene(), entry);
        ASSERT_FALSE(entry->used());
        for (const satellite_t &s : satellites)
            EXPECT_TRUE(marker(scene(), QString::fromLatin1(s.id))->isVisible())
                << "before the update " << s.id;
        update();
        for (const satellite_t &s : satellites)
            EXPECT_EQ(marker(scene(), QString::fromLatin1(s.id))->isVisible(), row.hidden.count(s.id) == 0)
                << s.id;
        // Switches the entry back on, so that each row starts with the whole legend on and its
        // result does not depend on the rows before.
        click(scene(), entry);
        update();
        for (const satellite_t &s : satellites)
            EXPECT_TRUE(marker(scene(), QString::fromLatin1(s.id))->isVisible())
                << "switched on again " << s.id;
    }
}

TEST_F(SatellitePlot, WithoutCorrectionUseCorrectionAndBeidouMarkersAreNeitherFilledNorFiltered)
{
    build(NoCorrectionUse);
    plot->setCorrectionsServiceName(QStringLiteral("PLV"));
    // All satellites below are drawn as used, so switching off Used would hide each of them if the
    // filter applied to their type. Only the GPS marker reacts.
    click(scene(), legendEntry(scene(), QStringLiteral("Used")));
    click(scene(), legendEntry(scene(), QStringLiteral("SBAS")));
    click(scene(), legendEntry(scene(), QStringLiteral("PLV")));
    struct caseRow_t {
        const char *id;
        int type;
        QColor fill;
        bool visible;
    };
    // C1 keeps the fill of an unused satellite although it is drawn as used, and S1 and L1 keep
    // the fill of their class.
    const caseRow_t cases[] = {
        {"C1", 3, UnusedFill, true},
        {"S1", 4, SbasFill, true},
        {"L1", 5, White, true},
        {"G1", 0, UsedFill, false},
    };
    auto update = [&] {
        for (const caseRow_t &row : cases)
            plot->drawSatellite(2.0, 0.3, QString::fromLatin1(row.id), true, row.type);
    };
    // The markers must exist before the grid is redrawn, or there would be nothing to hide.
    update();
    // A redraw of the grid hides every marker; the next update shows them again.
    plot->drawGrid();
    for (const caseRow_t &row : cases)
        EXPECT_FALSE(marker(scene(), QString::fromLatin1(row.id))->isVisible()) << row.id;
    update();
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.id);
        satelliteItem_t *item = marker(scene(), QString::fromLatin1(row.id));
        EXPECT_EQ(item->brushColor(), row.fill);
        EXPECT_EQ(item->isVisible(), row.visible);
        // This holds for G1 as well: a filtered marker is still moved, so it is in the right place
        // when it is shown again.
        EXPECT_EQ(item->boundingRect().center(), QPointF(plot->azimElevToXY(2.0, 0.3)));
    }
}

TEST(SatellitePlotResize, MarkersStayHiddenAfterAResizeUntilTheirNextUpdate)
{
    QWidget host;
    // The host owns the plot and deletes it at the end of the test.
    auto *plot = new probeSatellitePlot_t(&host);
    plot->customizeLegend(0);
    host.resize(400, 500);
    plot->resize(300, 400);
    // A visible widget gets its resize event at once, a hidden one not until it is shown. The plot
    // must be visible for the resize below to take effect.
    host.show();
    plot->drawSatellite(0.5, 0.5, QStringLiteral("G1"), true, 0);
    plot->drawSatellite(1.5, 0.5, QStringLiteral("G2"), false, 0);
    ASSERT_TRUE(marker(plot->scene(), QStringLiteral("G1"))->isVisible());

    // The spy is set up before the resize so that it cannot miss the tick.
    QSignalSpy ticks(redrawTimer(plot), &QTimer::timeout);
    plot->resize(360, 480);
    ASSERT_TRUE(ticks.wait(5000)) << "the redraw timer does not tick";
    // Eight entries still fit in two rows of four, so the graph keeps 480 - 70 = 410.
    EXPECT_EQ(plot->graphRect(), QRectF(0, 0, 360, 410));
    EXPECT_FALSE(marker(plot->scene(), QStringLiteral("G1"))->isVisible());
    EXPECT_FALSE(marker(plot->scene(), QStringLiteral("G2"))->isVisible());

    plot->drawSatellite(0.5, 0.5, QStringLiteral("G1"), true, 0);
    EXPECT_TRUE(marker(plot->scene(), QStringLiteral("G1"))->isVisible());
    EXPECT_EQ(marker(plot->scene(), QStringLiteral("G1"))->boundingRect().center(),
              QPointF(plot->azimElevToXY(0.5, 0.5)));
    // G2 has had no update since the resize. Its old place belongs to the former geometry, so it
    // stays hidden.
    EXPECT_FALSE(marker(plot->scene(), QStringLiteral("G2"))->isVisible());
}

TEST_F(SatellitePlot, ClearHidesMarkersAndRemoveDeletesOne)
{
    plot->drawSatellite(0.5, 0.5, QStringLiteral("G1"), true, 0);
    plot->drawSatellite(1.5, 0.5, QStringLiteral("G2"), false, 0);
    plot->clear();
    // clear only hides: both markers are still in the scene and would return with their next
    // update.
    ASSERT_EQ(markers(scene()).size(), 2);
    for (satelliteItem_t *item : markers(scene()))
        EXPECT_FALSE(item->isVisible());

    // An unknown id and a null one are ignored.
    plot->removeSatellite(QStringLiteral("G3"));
    plot->removeSatellite(QString());
    EXPECT_EQ(markers(scene()).size(), 2);

    plot->removeSatellite(QStringLiteral("G1"));
    EXPECT_EQ(markers(scene()).size(), 1);
    EXPECT_EQ(marker(scene(), QStringLiteral("G1")), nullptr);
    // The id is free for a new marker with a new look.
    plot->drawSatellite(0.5, 0.5, QStringLiteral("G1"), false, 4);
    ASSERT_NE(marker(scene(), QStringLiteral("G1")), nullptr);
    // A rectangle shows that the marker was built anew; an existing one would have kept the circle
    // of type 0.
    EXPECT_TRUE(marker(scene(), QStringLiteral("G1"))->isRect());
}

TEST_F(SatellitePlot, ColourChangesReachTheSkyAndTheLegend)
{
    plot->setBackgroundColor(Qt::darkBlue);
    EXPECT_EQ(plot->backgroundColor(), QColor(Qt::darkBlue));
    // The pointer is used again after the next colour change, so this test also relies on the disc
    // being recoloured in place.
    QGraphicsEllipseItem *sky = skyDisc(scene());
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->pen().color(), QColor(Qt::darkBlue));
    // gradient() is null for a brush without a gradient, so it is checked before the stops are
    // read.
    ASSERT_NE(sky->brush().gradient(), nullptr);
    EXPECT_EQ(sky->brush().gradient()->stops().back().second, QColor(Qt::darkBlue));
    // The GPS and GLONASS entries take the background as their fill.
    for (const char *text : {"GPS", "GLONASS"}) {
        // The temporary list is fine here because shapesOf returns copies of the calls.
        const std::vector<paintCall_t> shapes =
            shapesOf(paintCalls(*legendEntry(scene(), QString::fromLatin1(text))));
        ASSERT_EQ(shapes.size(), 2u);
        EXPECT_EQ(shapes[1].pen.color(), QColor(Qt::darkBlue)) << text;
    }

    plot->setBackgroundColor(QColor());
    EXPECT_EQ(sky->pen().color(), QColor(Qt::darkBlue)) << "an invalid colour changes nothing";

    plot->setTextColor(Qt::yellow);
    EXPECT_EQ(plot->textColor(), QColor(Qt::yellow));
    for (legendItem_t *entry : legendEntries(scene())) {
        const std::vector<paintCall_t> calls = paintCalls(*entry);
        ASSERT_NE(textOf(calls), nullptr);
        EXPECT_EQ(textOf(calls)->pen.color(), QColor(Qt::yellow)) << textOf(calls)->text.toStdString();
    }
}

TEST(SatelliteItem, TheMarkerIsCentredOnItsPositionAndDrawnInTwoTones)
{
    struct caseRow_t {
        bool rect;
        paintCall_t::kind_t kind;
        QRectF outer;
        QRectF inner;
    };
    // A rectangle is 60 x 25 and a circle 30 x 30. Centred on (100, 50), the rectangle starts at
    // 100 - 30 = 70 and 50 - 12.5 = 37.5, and its fill at 74 and 41, since 41.5 loses its half.
    const caseRow_t cases[] = {
        // The fill lies at whole pixels 4 inside the outline.
        {true, paintCall_t::Rect, {70, 37.5, 60, 25}, {74, 41, 52, 17}},
        {false, paintCall_t::Ellipse, {85, 35, 30, 30}, {89, 39, 22, 22}},
    };
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.rect ? "rectangle" : "circle");
        // Without a scene the item has no owner and can live on the stack.
        satelliteItem_t item(QStringLiteral("S120"), Qt::blue, Gray, SbasFill, 6, row.rect, nullptr);
        EXPECT_EQ(item.zValue(), 6);
        item.setPos(QPointF(100, 50));
        EXPECT_EQ(item.boundingRect(), row.outer);
        // setPos moves the rectangle the item draws and not the item's origin. Its bounds are
        // therefore already scene coordinates and can be compared with the recorded rectangles.
        EXPECT_EQ(item.pos(), QPointF(0, 0));

        const std::vector<paintCall_t> calls = paintCalls(item);
        const std::vector<paintCall_t> shapes = shapesOf(calls);
        ASSERT_EQ(shapes.size(), 2u);
        EXPECT_EQ(shapes[0].kind, row.kind);
        EXPECT_EQ(shapes[0].rect, row.outer);
        EXPECT_EQ(shapes[0].pen.color(), Gray);
        EXPECT_EQ(shapes[0].pen.width(), 1);
        EXPECT_EQ(shapes[0].pen.capStyle(), Qt::RoundCap);
        EXPECT_EQ(shapes[0].brush.style(), Qt::ConicalGradientPattern);
        // The outline's gradient starts with the pen colour, while the fill's gradient below ends
        // with the brush colour.
        EXPECT_EQ(shapes[0].brush.gradient()->stops().front().second, Gray);
        EXPECT_EQ(shapes[1].kind, row.kind);
        EXPECT_EQ(shapes[1].rect, row.inner);
        EXPECT_EQ(shapes[1].pen.color(), SbasFill);
        EXPECT_EQ(shapes[1].brush.style(), Qt::RadialGradientPattern);
        EXPECT_EQ(shapes[1].brush.gradient()->stops().back().second, SbasFill);

        const paintCall_t *text = textOf(calls);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, QStringLiteral("S120"));
        EXPECT_EQ(text->pen.color(), QColor(Qt::blue));
        EXPECT_EQ(text->pen.width(), 2);
    }
}

TEST(SatelliteItem, SettersChangeTheLookAndTheShapeMovesTheBounds)
{
    QGraphicsScene scene;
    // Created on the heap because the scene takes ownership and deletes it.
    auto *item = new satelliteItem_t(&scene);
    EXPECT_EQ(item->scene(), &scene);
    EXPECT_EQ(item->zValue(), 5);
    EXPECT_FALSE(item->isRect());
    EXPECT_TRUE(item->text().isEmpty());
    item->setPos(QPointF(50, 50));
    EXPECT_EQ(item->boundingRect(), QRectF(35, 35, 30, 30));
    item->setRect(true);
    EXPECT_TRUE(item->isRect());
    // The circle centred on (50, 50) starts at 50 - 15 = 35. setRect changes only the size, so the
    // item is no longer centred there until setPos is called again.
    EXPECT_EQ(item->boundingRect(), QRectF(35, 35, 60, 25)) << "the corner stays";
    item->setText(QStringLiteral("R07"));
    item->setTextColor(Qt::red);
    item->setPenColor(GlonassOutline);
    item->setBrushColor(UsedFill);
    EXPECT_EQ(item->text(), QStringLiteral("R07"));
    EXPECT_EQ(item->textColor(), QColor(Qt::red));
    EXPECT_EQ(item->penColor(), GlonassOutline);
    EXPECT_EQ(item->brushColor(), UsedFill);
    // The area lies outside the old bounds, which end at 65, and inside the new ones, which reach
    // 95 and 60. The scene finds the item only if it was told of the change.
    EXPECT_EQ(scene.items(QRectF(90, 55, 2, 2)).size(), 1) << "the scene knows the new bounds";
}

TEST(SatelliteItem, TheTextSizeIsFittedOnceForTheWidestName)
{
    struct caseRow_t {
        bool rect;
        QSizeF box;
    };
    // The boxes are the sizes of the inner fills, 4 pixels inside the outline, in which the text
    // has to fit.
    const caseRow_t cases[] = {{true, {52, 17}}, {false, {22, 22}}};
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.rect ? "rectangle" : "circle");
        satelliteItem_t item(QStringLiteral("1"), Qt::black, GpsOutline, UsedFill, 8, row.rect, nullptr);
        // Zero means not fitted yet; the first paint sets the size.
        EXPECT_EQ(item.fittedTextSize(), 0.0);
        const std::vector<paintCall_t> calls = paintCalls(item, font);
        const double size = item.fittedTextSize();
        ASSERT_GE(size, 6.0);
        ASSERT_LE(size, 13.0);
        ASSERT_NE(textOf(calls), nullptr);
        EXPECT_DOUBLE_EQ(textOf(calls)->font.pointSizeF(), size);

        // Measures G99 and not the item's own text, which is just 1. Fitting to the longer name
        // gives markers of one shape the same text size.
        auto fits = [&](double points) {
            QFont sized = font;
            sized.setPointSizeF(points);
            const QFontMetricsF metrics(sized);
            return metrics.horizontalAdvance(QStringLiteral("G99")) <= row.box.width() &&
                   metrics.height() <= row.box.height();
        };
        // 6 is the lower limit and is kept even if the text does not fit.
        EXPECT_TRUE(size == 6.0 || fits(size));
        // Sizes go down in steps of a tenth. If 10.53 was chosen, 10.53 / 0.9 = 11.7 must have
        // been too large; at the upper limit of 13 there is no larger step to try.
        EXPECT_TRUE(size == 13.0 || !fits(size / 0.9)) << "one step larger would have fitted";

        // Kept whatever the later text and painter font.
        item.setText(QStringLiteral("A long name"));
        // Both the longer text and the 30 point font would give another size if the item fitted
        // its text again.
        const std::vector<paintCall_t> later = paintCalls(item, QFont(QStringLiteral("DejaVu Sans"), 30));
        ASSERT_NE(textOf(later), nullptr);
        EXPECT_DOUBLE_EQ(textOf(later)->font.pointSizeF(), size);
    }
}

} // namespace
