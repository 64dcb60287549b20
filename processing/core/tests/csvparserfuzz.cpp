// Fuzzes the output CSV reader: the first line is the header and every name
// in it is wanted, the other lines are data. Nothing may crash, and every
// value that comes out must be a finite number of a mapped column.
#include "processing/core/csvparser.h"

#include <QList>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QByteArray> lines = bytes.split('\n');
    const QByteArray header = lines.takeFirst();

    QSet<QString> wanted;
    for (const QByteArray &field : header.split(','))
        wanted.insert(QString::fromLatin1(field));

    corvel::csvParser_t parser;
    parser.setInputType(QStringLiteral("PVT"));
    parser.setColumnNames(wanted);
    corvel::csvColumnMap_t mapped;
    QObject::connect(&parser, &corvel::csvParser_t::columnsMapped,
                     [&mapped](const QString &, const corvel::csvColumnMap_t &map) { mapped = map; });
    QObject::connect(&parser, &corvel::csvParser_t::columnData,
                     [&mapped](const QString &type, double tstamp, const corvel::csvData_t &values) {
                         if (type != QStringLiteral("PVT") || !std::isfinite(tstamp) || values.isEmpty())
                             std::abort();
                         for (auto value = values.constBegin(); value != values.constEnd(); ++value) {
                             if (!mapped.values().contains(value.key()) || !std::isfinite(value.value()))
                                 std::abort();
                         }
                     });

    const bool mappedAny = parser.mapColumns(header + '\n');
    if (mappedAny == mapped.isEmpty())
        std::abort();
    for (const QByteArray &line : lines)
        parser.parseLine(line + '\n');
    // Lines without their line end, as a file cut short would leave them.
    for (const QByteArray &line : lines)
        parser.parseLine(line);
    return 0;
}
