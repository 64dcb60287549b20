/*
 * Turns maps of values keyed by satellite into CSV lines with one group of columns per satellite.
 * Two ranges, GPS and GLONASS, drive both the header and the cells, and the GLONASS switch is read
 * in both places, so changing it or adding a column after the header is written would put cells
 * under the wrong names. receiveSatData builds each epoch in a reused buffer and writes it when at
 * least one satellite wrote a cell.
 */
#include "processing/core/satoutputbase.h"

#include "processing/core/columngroup.h"

namespace corvel
{

namespace
{

struct satRange_t {
    const char *prefix;    // header prefix before the two-digit number
    unsigned int firstKey; // map key of number 1
    unsigned int count;
};

const satRange_t gpsSats = {"PRN", 1, 32};
const satRange_t glonassSats = {"PRNG", 65, 24};

} // namespace

struct satOutputBase_t::private_t {
    bool glonassEnabled = true;
    timeColumns_t timeColumns;
    QByteArray line;
    columnGroup_t satColumns;

    void appendHeaders(const satRange_t &range, QByteArray &header) const
    {
        for (unsigned int n = 1; n <= range.count; ++n) {
            // Number 7 of the GPS range gives "PRN07 ", which appendNames receives as the prefix
            // for the group's column names.
            const QByteArray prefix = range.prefix + QByteArray::number(n).rightJustified(2, '0') + ' ';
            satColumns.appendNames(prefix, header);
        }
    }

    // Returns how many satellites of the range had values written.
    unsigned int appendSats(const satRange_t &range, const satDataValues_t &values, QByteArray &line) const
    {
        unsigned int satsWritten = 0;
        // Runs over the map keys in the order appendHeaders counts the numbers: for GLONASS,
        // number 1 is key 65 and number 24 is key 65 + 23 = 88. A satellite missing from the map
        // is still handed on, as a null pointer, so that no group is skipped.
        for (unsigned int key = range.firstKey; key < range.firstKey + range.count; ++key) {
            const auto found = values.constFind(key);
            const dataValues_t *satValues = found == values.constEnd() ? nullptr : &found.value();
            if (satColumns.appendCells(satValues, line) != 0)
                ++satsWritten;
        }
        return satsWritten;
    }
};

satOutputBase_t::satOutputBase_t(QObject *parent) : deviceOutput_t(parent), d(new private_t) {}

satOutputBase_t::~satOutputBase_t() = default;

void satOutputBase_t::setGlonassEnabled(bool enabled)
{
    d->glonassEnabled = enabled;
}

bool satOutputBase_t::receivesSatData() const
{
    return true;
}

void satOutputBase_t::receiveSatData(double time, const satDataValues_t &values)
{
    // One line buffer for the whole run: it keeps its capacity.
    QByteArray &line = d->line;
    line.resize(0);
    if (generateLine(time, values, line) != 0)
        writeData(line);
}

void satOutputBase_t::writeHeader()
{
    QByteArray header;
    d->timeColumns.appendNames(header);
    d->appendHeaders(gpsSats, header);
    if (d->glonassEnabled)
        d->appendHeaders(glonassSats, header);
    header += "\r\n";
    writeData(header);
}

void satOutputBase_t::addSatColumn(outputColumn_t *column)
{
    d->satColumns.add(column);
}

unsigned int satOutputBase_t::generateLine(double time, const satDataValues_t &values, QByteArray &line) const
{
    d->timeColumns.appendCells(time, line);
    unsigned int satsWritten = d->appendSats(gpsSats, values, line);
    if (d->glonassEnabled)
        satsWritten += d->appendSats(glonassSats, values, line);
    line += "\r\n";
    return satsWritten;
}

} // namespace corvel
