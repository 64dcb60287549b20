#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>

namespace corvel
{

// The wanted columns of a CSV header: column name to its field index
// (0 is the first field).
class csvColumnMap_t : public QMap<QString, int>
{
public:
    using QMap<QString, int>::QMap;
    csvColumnMap_t() = default;
    csvColumnMap_t(const QMap<QString, int> &other) : QMap<QString, int>(other) {}

    // The field index of the name, or -1 when it is not mapped.
    int columnIndex(const QString &name) const;
};

// The numbers one CSV line holds in its wanted columns: field index to value.
class csvData_t : public QMap<int, double>
{
public:
    using QMap<int, double>::QMap;
    csvData_t() = default;
    csvData_t(const QMap<int, double> &other) : QMap<int, double>(other) {}

    // False when the line had no number in that column.
    bool getValue(int column, double &value) const;
};

} // namespace corvel

// Carried from the reader threads to the painters by queued signals
// (registered by name when the library loads).
Q_DECLARE_METATYPE(corvel::csvColumnMap_t)
Q_DECLARE_METATYPE(corvel::csvData_t)
