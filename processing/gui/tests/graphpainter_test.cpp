#include "processing/gui/graphcontext.h"
#include "processing/gui/graphpainterfactory.h"
#include "processing/gui/pointstore.h"
#include "processing/gui/scatterplotpainter.h"
#include "processing/gui/tests/paintertesthelpers.h"
#include "processing/gui/timedatagraphpainter.h"

#include "processing/core/csvparser.h"
#include "processing/core/outputtypes.h"
#include "processing/core/scatterplotconfig.h"
#include "processing/core/tests/goldencases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace corvel_test
{
namespace
{

TEST(GraphContext, StartsEmptyAndCopiesEveryField)
{
    const corvel::graphContext_t empty;
    EXPECT_TRUE(empty.inputFile.isEmpty());
    EXPECT_TRUE(empty.outputFiles.isEmpty());
    EXPECT_EQ(empty.startTime, 0);
    EXPECT_EQ(empty.endTime, 0);

    corvel::graphContext_t run;
    run.inputFile = QStringLiteral("/data/day1.log");
    run.outputFiles.insert(corvel::OutputTypePvt, QStringLiteral("/data/day1.csv"));
    run.startTime = 1700000000.5;
    run.endTime = 1700003600.5;
    corvel::graphContext_t copy(run);
    corvel::graphContext_t assigned;
    assigned = run;
    for (const corvel::graphContext_t *c : {&copy, &assigned}) {
        EXPECT_EQ(c->inputFile, run.inputFile);
        EXPECT_EQ(c->outputFiles, run.outputFiles);
        EXPECT_EQ(c->startTime, run.startTime);
        EXPECT_EQ(c->endTime, run.endTime);
    }
}

TEST(PointStore, KeepsPointsInATemporaryFileUntilDestroyed)
{
    QString path;
    {
        corvel::pointStore_t store;
        QPointF point;
        EXPECT_FALSE(store.readPoint(point));
        EXPECT_TRUE(store.fileName().isEmpty());
        store.addPoint(QPointF(1.5, -2.25));
        store.addPoint(QPointF(1e300, 0));
        path = store.fileName();
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());

        for (int pass = 0; pass < 2; ++pass) {
            store.startRead();
            ASSERT_TRUE(store.readPoint(point));
            EXPECT_EQ(point, QPointF(1.5, -2.25));
            ASSERT_TRUE(store.readPoint(point));
            EXPECT_EQ(point.x(), 1e300);
            EXPECT_FALSE(store.readPoint(point));
        }
        EXPECT_EQ(QFileInfo(path).size(), 32); // two doubles a point, nothing else
    }
    EXPECT_FALSE(QFile::exists(path));
}

// Reading goes many points at a time: more points than one read takes come
// back in order, and a point added part way through reading lands where
// reading stands, as it always did.
TEST(PointStore, ReadsLongRunsAndAddsWhereReadingStands)
{
    corvel::pointStore_t store;
    const int count = 10000;
    for (int i = 0; i < count; ++i)
        store.addPoint(QPointF(i, -i));
    store.startRead();
    QPointF point;
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(store.readPoint(point)) << i;
        ASSERT_EQ(point, QPointF(i, -i));
    }
    EXPECT_FALSE(store.readPoint(point));

    store.startRead();
    ASSERT_TRUE(store.readPoint(point));
    store.addPoint(QPointF(0.5, 0.5)); // overwrites the second point
    ASSERT_TRUE(store.readPoint(point));
    EXPECT_EQ(point, QPointF(2, -2));
    store.startRead();
    ASSERT_TRUE(store.readPoint(point));
    ASSERT_TRUE(store.readPoint(point));
    EXPECT_EQ(point, QPointF(0.5, 0.5));
    EXPECT_EQ(QFileInfo(store.fileName()).size(), qint64(count) * 16);
}

// Many points a call: counts across the store's own chunks, points added
// since the last read included, and nothing once all are read.
TEST(PointStore, ReadsManyPointsACall)
{
    corvel::pointStore_t store;
    QPointF none;
    EXPECT_EQ(store.readPoints(&none, 1), 0);
    for (int i = 0; i < 9000; ++i)
        store.addPoint(QPointF(i, 0.5 * i));
    store.startRead();
    std::vector<QPointF> points(6001);
    ASSERT_EQ(store.readPoints(points.data(), 6000), 6000);
    EXPECT_EQ(points[5999], QPointF(5999, 2999.5));
    store.addPoint(QPointF(-1, -1)); // lands on point 6000
    ASSERT_EQ(store.readPoints(points.data(), 6000), 2999);
    EXPECT_EQ(points[0], QPointF(6001, 3000.5));
    EXPECT_EQ(points[2998], QPointF(8999, 4499.5));
    EXPECT_EQ(store.readPoints(points.data(), 6000), 0);
    store.startRead();
    ASSERT_EQ(store.readPoints(points.data(), 6001), 6001);
    EXPECT_EQ(points[6000], QPointF(-1, -1));
}

TEST(GraphPainterFactory, MakesThePainterOfEachGraphType)
{
    corvel::graphPainterFactory_t *factory = corvel::graphPainterFactory_t::instance();
    EXPECT_EQ(factory, corvel::graphPainterFactory_t::INSTANCE);
    std::unique_ptr<corvel::graphPainter_t> timeData(factory->create(corvel::graphTimeData));
    std::unique_ptr<corvel::graphPainter_t> scatter(factory->create(corvel::graphScatterPlot));
    EXPECT_NE(dynamic_cast<corvel::timeDataGraphPainter_t *>(timeData.get()), nullptr);
    EXPECT_NE(dynamic_cast<corvel::scatterPlotPainter_t *>(scatter.get()), nullptr);
    EXPECT_EQ(timeData->parent(), nullptr);
    EXPECT_EQ(factory->create(corvel::graphTypeNone), nullptr);
    EXPECT_EQ(timeData->image().size(), QSize(1200, 800));
}

// Graph generation connects parsers to painters by the base class's
// signatures; a written PVT file then lands on the scatter plot.
TEST(GraphPainter, ReceivesAParsedOutputFileThroughItsSlots)
{
    corvel::graphContext_t context;
    corvel::scatterPlotConfig_t config;
    config.radius = 5;
    config.color = QStringLiteral("#ff0000");
    std::unique_ptr<corvel::graphPainter_t> painter(
        corvel::graphPainterFactory_t::instance()->create(config.graphType()));
    painter->init(&context, config);

    corvel::csvParser_t parser;
    parser.setInputType(corvel::OutputTypePvt);
    parser.setColumnNames(config.columnsForType(corvel::OutputTypePvt));
    ASSERT_TRUE(QObject::connect(&parser, SIGNAL(columnsMapped(QString, corvel::csvColumnMap_t)),
                                 painter.get(), SLOT(setColumnMap(QString, corvel::csvColumnMap_t))));
    ASSERT_TRUE(QObject::connect(&parser, SIGNAL(columnData(QString, double, corvel::csvData_t)),
                                 painter.get(), SLOT(handleColumnData(QString, double, corvel::csvData_t))));

    QFile file(goldenDir() + QStringLiteral("/pvt.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(parser.mapColumns(file.readLine()));
    while (!file.atEnd())
        parser.parseLine(file.readLine());
    QMetaObject::invokeMethod(painter.get(), "finish");

    // The file's one pair of offsets: 0.000000 east, 1.234568 north.
    EXPECT_TRUE(colorNear(painter->image(), QPointF(600, 400 - 64 * 1.234568), Qt::red));
}

// One graph of each kind with data: a time-data graph of two curves over a
// minute (legend, rotated axis label) and a scatter plot of a spiral.
void drawGraph(corvel::graphPainter_t &painter, corvel::graphType_t type)
{
    corvel::graphContext_t context;
    context.startTime = 1700000000;
    context.endTime = 1700000060;
    const corvel::csvColumnMap_t columns{{"Delta X", 1}, {"Delta Y", 2}};
    if (type == corvel::graphTimeData) {
        corvel::timeDataGraphConfig_t config =
            timeDataConfig(-2, 2, 0.5, {{"Delta X", "#0000ff"}, {"Delta Y", "green"}});
        config.title = QStringLiteral("Deltas");
        config.yAxisLabel = QStringLiteral("Metres");
        painter.init(&context, config);
    } else {
        corvel::scatterPlotConfig_t config;
        config.title = QStringLiteral("Scatter");
        config.radius = 2.5;
        config.ringInterval = 0.5;
        config.color = QStringLiteral("#ff0000");
        painter.init(&context, config);
    }
    painter.setColumnMap(corvel::OutputTypePvt, columns);
    for (int second = 0; second <= 60; ++second) {
        const double r = second * 0.04;
        painter.handleColumnData(
            corvel::OutputTypePvt, context.startTime + second,
            corvel::csvData_t{{1, r * std::cos(second / 5.0)}, {2, r * std::sin(second / 5.0)}});
    }
    painter.finish();
}

// The dark pixels of `a` (lines, texts, points) that have no darkish pixel
// within a pixel of them in `b`.
int darkPixelsAlone(const QImage &a, const QImage &b)
{
    int alone = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (qGray(a.pixel(x, y)) >= 128)
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.valid(x + dx, y + dy) && qGray(b.pixel(x + dx, y + dy)) < 224;
            }
            alone += !near;
        }
    }
    return alone;
}

// For a scaled screen a painter draws the graph a second time, into an image
// with `ratio` device pixels to each logical one: the same graph at the same
// logical size, drawn at the screen's resolution. The image of the file keeps
// its 1200 by 800 pixels, each one as before.
TEST(GraphPainter, DrawsTheScreensImageBesideAnUnchangedImageOfTheFile)
{
    const corvel::graphPainterFactory_t *factory = corvel::graphPainterFactory_t::instance();
    for (corvel::graphType_t type : {corvel::graphTimeData, corvel::graphScatterPlot}) {
        std::unique_ptr<corvel::graphPainter_t> plain(factory->create(type));
        drawGraph(*plain, type);
        const QImage file = plain->image();
        for (double ratio : {1.5, 1.75, 2.0, 0.0, -1.0, 1.0, std::nan(""), HUGE_VAL, 1e6}) {
            SCOPED_TRACE(testing::Message() << "graph type " << type << ", ratio " << ratio);
            std::unique_ptr<corvel::graphPainter_t> scaled(factory->create(type));
            scaled->setDevicePixelRatio(ratio);
            drawGraph(*scaled, type);
            EXPECT_TRUE(scaled->image() == file);
            EXPECT_EQ(scaled->image().devicePixelRatio(), 1.0);
            EXPECT_TRUE(scaled->pixmap().toImage().convertToFormat(file.format()) == file);

            const QImage screen = scaled->screenImage();
            const QPixmap screenPixmap = scaled->screenPixmap();
            if (!(ratio > 0 && ratio < 10)) {
                EXPECT_TRUE(screen == file) << "no ratio to draw for";
                continue;
            }
            EXPECT_EQ(screen.size(), QSize(qRound(1200 * ratio), qRound(800 * ratio)));
            EXPECT_EQ(screen.devicePixelRatio(), ratio);
            EXPECT_EQ(screenPixmap.devicePixelRatio(), ratio);
            EXPECT_EQ(screenPixmap.deviceIndependentSize(), QSizeF(1200, 800));
            // Brought down to the file's size it is the same graph: lines,
            // texts and points lie where they lie in the file's image.
            const QImage reduced = screen.scaled(file.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                       .convertToFormat(file.format());
            EXPECT_LT(darkPixelsAlone(file, reduced) + darkPixelsAlone(reduced, file),
                      file.width() * file.height() / 10000);
        }
    }
}

} // namespace
} // namespace corvel_test
