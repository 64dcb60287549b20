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
// CR LF, a line whose number of cells differs from the header's).
struct csvTable_t {
    QList<QByteArray> header;
    std::vector<QList<QByteArray>> rows;
    QStringList faults;
};

csvTable_t readCsvTable(const QString &path);

} // namespace corvel_test
