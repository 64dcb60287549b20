/*
 * Turns one map of values per epoch into a CSV line. Derived classes register their columns with
 * addColumn before the header is written, because writeHeader and generateLine both walk the same
 * column group and must agree on it. receiveData clears the shared buffer, since generateLine
 * appends to it.
 */
#include "processing/core/outputbase.h"

#include "processing/core/columngroup.h"

namespace corvel
{

struct outputBase_t::private_t {
    timeColumns_t timeColumns;
    QByteArray line;
    columnGroup_t columns;
};

outputBase_t::outputBase_t(QObject *parent) : deviceOutput_t(parent), d(new private_t) {}

outputBase_t::~outputBase_t() = default;

bool outputBase_t::receivesData() const
{
    return true;
}

void outputBase_t::receiveData(double time, const dataValues_t &values)
{
    // One line buffer for the whole run: it keeps its capacity.
    QByteArray &line = d->line;
    line.resize(0);
    if (generateLine(time, values, line) != 0)
        writeData(line);
}

void outputBase_t::writeHeader()
{
    QByteArray header;
    d->timeColumns.appendNames(header);
    d->columns.appendNames(QByteArray(), header);
    header += "\r\n";
    writeData(header);
}

void outputBase_t::addColumn(outputColumn_t *column)
{
    d->columns.add(column);
}

unsigned int outputBase_t::generateLine(double time, const dataValues_t &values, QByteArray &line) const
{
    d->timeColumns.appendCells(time, line);
    // The line gets its ending even when nothing was written, so receiveData goes by this count,
    // not by the text, to drop an epoch.
    const unsigned int written = d->columns.appendCells(&values, line);
    line += "\r\n";
    return written;
}

} // namespace corvel
