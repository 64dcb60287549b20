#include "processing/core/csvparser.h"

#include <cmath>

namespace corvel {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The whole field must be a finite number in C notation. White space around
// it (a line end left in the last field) makes it no number, as do "nan" and
// "inf", which would only carry garbage into the graph's coordinates.
bool readNumber(const QByteArray& field, double& value)
{
    if (field.isEmpty() || isSpace(field.front()) || isSpace(field.back()))
        return false;
    bool ok = false;
    const double number = field.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

} // namespace

struct csvParser_t::private_t {
    QString inputType;
    QSet<QString> columnNames;
    csvColumnMap_t columnMap;
};

csvParser_t::csvParser_t() : d(new private_t) {}

csvParser_t::~csvParser_t() = default;

const QString& csvParser_t::inputType() const
{
    return d->inputType;
}

const QSet<QString>& csvParser_t::columnNames() const
{
    return d->columnNames;
}

void csvParser_t::setInputType(const QString& inputType)
{
    d->inputType = inputType;
}

void csvParser_t::setColumnNames(const QSet<QString>& columnNames)
{
    d->columnNames = columnNames;
}

bool csvParser_t::mapColumns(const QByteArray& header)
{
    d->columnMap.clear();
    const QList<QByteArray> fields = header.split(',');
    for (int i = 0; i < fields.size(); ++i) {
        // Names are compared untrimmed, as the outputs write them.
        const QString name = QString::fromLatin1(fields.at(i));
        if (d->columnNames.contains(name))
            d->columnMap.insert(name, i);
    }
    if (d->columnMap.isEmpty())
        return false;
    emit columnsMapped(d->inputType, d->columnMap);
    return true;
}

void csvParser_t::parseLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split(',');
    // Lines that do not start with a time (the header, empty or damaged
    // lines) carry nothing to draw.
    double tstamp = 0;
    if (fields.isEmpty() || !readNumber(fields.first(), tstamp))
        return;

    csvData_t values;
    for (auto column = d->columnMap.constBegin(); column != d->columnMap.constEnd(); ++column) {
        const int index = column.value();
        double value = 0;
        if (index < fields.size() && readNumber(fields.at(index), value))
            values.insert(index, value);
    }
    if (!values.isEmpty())
        emit columnData(d->inputType, tstamp, values);
}

} // namespace corvel
