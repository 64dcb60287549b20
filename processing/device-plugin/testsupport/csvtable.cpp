#include "processing/device-plugin/testsupport/csvtable.h"

#include <QFile>

namespace corvel_test
{

csvTable_t readCsvTable(const QString &path)
{
    csvTable_t table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        table.faults << QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return table;
    }
    const QByteArray bytes = file.readAll();
    const QByteArray lineEnd("\r\n");
    qsizetype start = 0;
    int lineNumber = 1;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf(lineEnd, start);
        if (end < 0) {
            table.faults << QStringLiteral("line %1 does not end in CR LF").arg(lineNumber);
            break;
        }
        const QByteArray line = bytes.mid(start, end - start);
        if (line.contains('\n') || line.contains('\r'))
            table.faults << QStringLiteral("line %1 holds a line break").arg(lineNumber);
        const QList<QByteArray> cells = line.split(',');
        if (lineNumber == 1) {
            table.header = cells;
        } else {
            if (cells.size() != table.header.size())
                table.faults << QStringLiteral("line %1 has %2 cells, the header %3")
                                    .arg(lineNumber)
                                    .arg(cells.size())
                                    .arg(table.header.size());
            table.rows.push_back(cells);
        }
        start = end + lineEnd.size();
        ++lineNumber;
    }
    if (table.header.isEmpty())
        table.faults << QStringLiteral("no header");
    return table;
}

} // namespace corvel_test
