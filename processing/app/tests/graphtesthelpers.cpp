/*
 * Builds what a graph test needs and judges its result. A config and written delta files go in, a
 * painter fed straight from a parser gives the image, and that image is compared with another one.
 * The calls share no state beyond the files on disk, so a data file must be written before a
 * context naming it is painted.
 */
#include "processing/app/tests/graphtesthelpers.h"

#include "processing/core/csvparser.h"
#include "processing/gui/graphcontext.h"
#include "processing/gui/graphpainter.h"
#include "processing/gui/graphpainterfactory.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace corvel_test
{

corvel::timeDataGraphConfig_t timeDataGraph(const QString &title,
                                            std::initializer_list<std::pair<QString, QString>> curves)
{
    static const char *const colors[] = {"#0000ff", "#008000", "#ff0000", "#800080"};
    corvel::timeDataGraphConfig_t config;
    config.title = title;
    config.yAxisTopValue = 5;
    config.yAxisBottomValue = -5;
    config.yAxisLineInterval = 1;
    int n = 0;
    for (const auto &curve : curves) {
        corvel::dataSetConfig_t set;
        set.source = curve.first;
        set.column = curve.second;
        // The colours repeat after four curves: the fifth has n = 4, and 4 % 4 = 0 gives it blue
        // again.
        set.color = QLatin1String(colors[n++ % 4]);
        config.dataSets.append(set);
    }
    return config;
}

QImage paintDirectly(const corvel::graphContext_t &context, const corvel::graphConfig_t &config)
{
    std::unique_ptr<corvel::graphPainter_t> painter(
        corvel::graphPainterFactory_t::instance()->create(config.graphType()));
    painter->init(&context, config);
    for (const QString &type : config.inputTypes()) {
        const QString path = context.outputFiles.value(type);
        QFile file(path);
        // An input type without a path or a readable file is skipped, yet finish() still runs and
        // an image is returned.
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            continue;
        corvel::csvParser_t parser;
        parser.setInputType(type);
        parser.setColumnNames(config.columnsForType(type));
        // Both connections come before mapColumns(), so signals sent while the header is mapped
        // reach the painter too.
        QObject::connect(&parser, &corvel::csvParser_t::columnsMapped, painter.get(),
                         &corvel::graphPainter_t::setColumnMap);
        QObject::connect(&parser, &corvel::csvParser_t::columnData, painter.get(),
                         &corvel::graphPainter_t::handleColumnData);
        if (!parser.mapColumns(file.readLine()))
            continue;
        // A blank line still holds its line break, so only the end of the file gives an empty
        // array.
        for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine())
            parser.parseLine(line);
    }
    painter->finish();
    return painter->image();
}

void writeDeltaFile(const QString &path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("Unix Time,UTC Time,Delta X,Delta Y,\r\n");
    QByteArray line;
    for (int i = 0; i < lines; ++i) {
        const double x = (i % 200) / 50.0 - 2.0;
        // Both values stay within -2 to just under 2. For i = 50, x is 50 / 50 - 2 = -1.000 and y
        // is (350 % 300) / 75 - 2 = -1.333, written as "1700000050,,-1.000,-1.333," with the UTC
        // field empty.
        const double y = ((i * 7) % 300) / 75.0 - 2.0;
        line = QByteArray::number(1700000000 + i) + ",," + QByteArray::number(x, 'f', 3) + "," +
               QByteArray::number(y, 'f', 3) + ",\r\n";
        file.write(line);
    }
}

bool sameImage(const QImage &actual, const QImage &expected, const QString &name)
{
    // QImage's comparison also looks at the format, so both sides are brought to one format first;
    // this drops any alpha.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    if (a == e)
        return true;
    const QString folder = QStringLiteral(QUELT_BINARY_DIR "/test-output/graphs");
    // save() makes no folders, so the path has to exist first.
    QDir().mkpath(folder);
    a.save(folder + QLatin1Char('/') + name + QStringLiteral("-actual.png"));
    e.save(folder + QLatin1Char('/') + name + QStringLiteral("-expected.png"));
    return false;
}

} // namespace corvel_test
