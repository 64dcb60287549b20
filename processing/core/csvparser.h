#pragma once

#include "processing/core/csvcolumns.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

namespace corvel
{

// Reads an output CSV file back for graphs, one line at a time: the header
// line maps the wanted column names to field indexes, each data line gives
// its time (the first field) and the numbers of the wanted columns. Results
// leave through signals, tagged with the output type name, so that a reader
// thread can feed painters in the GUI thread.
class csvParser_t : public QObject
{
    Q_OBJECT

public:
    csvParser_t();
    ~csvParser_t() override;

    const QString &inputType() const;
    const QSet<QString> &columnNames() const;

public slots:
    void setInputType(const QString &inputType);
    void setColumnNames(const QSet<QString> &columnNames);
    // Maps the wanted names found in the header line. False, and nothing
    // emitted, when none is there.
    bool mapColumns(const QByteArray &header);
    // Emits the numbers of the mapped columns, when the line starts with a
    // time and holds at least one of them.
    void parseLine(const QByteArray &line);

signals:
    void columnsMapped(const QString &inputType, const corvel::csvColumnMap_t &map);
    void columnData(const QString &inputType, double tstamp, const corvel::csvData_t &values);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
