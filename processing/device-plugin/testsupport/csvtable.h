#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace corvel_test
{

// An output CSV file read back byte for byte, to check its form: the
// header's column names, the cells of every line after it, and the faults
// of form found (a missing file or header, a line that does not end in
// CR LF, a line whose number of cells differs from the header's, a cell
// that cellFault refuses).
struct csvTable_t {
    QList<QByteArray> header;
    std::vector<QList<QByteArray>> rows;
    QStringList faults;
};

csvTable_t readCsvTable(const QString &path);

// What is wrong with one cell of the named column, empty when nothing is.
// A cell is empty, a plain number ("-12.345") of fewer than 25 characters,
// a date and time "MM/dd/yyyy hh:mm:ss.zzz", or text that does not begin as
// a number does; no cell is infinite or not a number, and every date, that
// of the "Unix Time" column too, lies in 1980 to 2099. A damaged field that
// a decoder let through shows here as a 300-digit number or a date in
// another century, whichever column it reached.
QString cellFault(const QByteArray &column, const QByteArray &cell);

} // namespace corvel_test
