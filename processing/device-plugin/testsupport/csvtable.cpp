/*
 * Reads an output CSV file back and collects departures from the expected form as texts.
 * readCsvTable walks the raw bytes from one CR LF to the next, takes the first line as the header
 * and passes each later cell with its column name to cellFault. cellFault judges a cell by its
 * look, first as a date, then as a number, then as a word, and returns an empty string for a cell
 * it accepts.
 */
#include "processing/device-plugin/testsupport/csvtable.h"

#include "base/common/calendar.h"

#include <QFile>
#include <QRegularExpression>

namespace corvel_test
{

namespace
{

// A number as the outputs write it: an optional minus, digits and optional
// decimals; no exponent, no plus, no blanks.
const int LongestNumber = 24;

bool isPlainNumber(const QByteArray &cell)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(QLatin1String(cell)).hasMatch();
}

// The cell must not be empty, which cellFault has ruled out before it calls this. A leading plus
// or point counts as the start of a number so that "+5" and ".5" are refused instead of passing as
// text.
bool beginsAsNumber(const QByteArray &cell)
{
    const char first = cell.at(0);
    return (first >= '0' && first <= '9') || first == '-' || first == '+' || first == '.';
}

// Faults past this many in one file are counted, not listed.
const int listedCellFaults = 20;

} // namespace

QString cellFault(const QByteArray &column, const QByteArray &cell)
{
    if (cell.isEmpty())
        return QString();
    const QString shown = cell.size() > 40 ? QString::fromLatin1(cell.left(40)) + QStringLiteral("...")
                                           : QString::fromLatin1(cell);
    // Dates come before numbers because they begin with a digit and would fail as one. A cell with
    // a slash must be a full date and time, so "n/a" is refused.
    if (cell.contains('/')) {
        static const QRegularExpression dateTime(
            QStringLiteral("^(0[1-9]|1[0-2])/(0[1-9]|[12][0-9]|3[01])/([0-9]{4}) "
                           "([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]\\.[0-9]{3}$"));
        const QRegularExpressionMatch match = dateTime.match(QLatin1String(cell));
        if (!match.hasMatch())
            return QStringLiteral("\"%1\" is no date and time").arg(shown);
        if (!zorvcommon::isReceiverYear(match.captured(3).toUInt()))
            return QStringLiteral("\"%1\" is a date outside 1980-2099").arg(shown);
        return QString();
    }
    if (beginsAsNumber(cell)) {
        if (!isPlainNumber(cell))
            return QStringLiteral("\"%1\" is no plain number").arg(shown);
        if (cell.size() > LongestNumber)
            return QStringLiteral("\"%1\" is a number of %2 characters").arg(shown).arg(cell.size());
        if (column == "Unix Time" && !zorvcommon::isReceiverUnixTime(cell.toDouble()))
            return QStringLiteral("\"%1\" is a time outside 1980-2099").arg(shown);
        return QString();
    }
    const QByteArray word = cell.toLower();
    if (word == "inf" || word == "infinity" || word == "nan")
        return QStringLiteral("\"%1\" is no finite number").arg(shown);
    return QString();
}

csvTable_t readCsvTable(const QString &path)
{
    csvTable_t table;
    QFile file(path);
    // Opened without the Text flag, so CR LF is not translated and the line ends can be checked.
    if (!file.open(QIODevice::ReadOnly)) {
        table.faults << QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return table;
    }
    const QByteArray bytes = file.readAll();
    const QByteArray lineEnd("\r\n");
    qsizetype start = 0;
    int lineNumber = 1;
    int cellFaults = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf(lineEnd, start);
        // An unterminated last line is reported and dropped: it reaches neither rows nor
        // cellFault.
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
            // value(i) gives an empty name past the header's end, so surplus cells are still
            // checked.
            for (qsizetype i = 0; i < cells.size(); ++i) {
                const QString fault = cellFault(table.header.value(i), cells[i]);
                if (fault.isEmpty())
                    continue;
                // The count goes on past the limit: 23 faulty cells give 20 entries and a closing
                // one for the other 3.
                if (++cellFaults <= listedCellFaults)
                    table.faults << QStringLiteral("line %1, column \"%2\": %3")
                                        .arg(lineNumber)
                                        .arg(QString::fromLatin1(table.header.value(i)), fault);
            }
            table.rows.push_back(cells);
        }
        start = end + lineEnd.size();
        ++lineNumber;
    }
    if (cellFaults > listedCellFaults)
        table.faults << QStringLiteral("%1 more cells like these").arg(cellFaults - listedCellFaults);
    // Only a file with no complete line gets this fault, since splitting even an empty line yields
    // one cell.
    if (table.header.isEmpty())
        table.faults << QStringLiteral("no header");
    return table;
}

} // namespace corvel_test
