/*
 * Turns maps of values keyed by L-band channel into CSV lines, repeating one group of columns for
 * each channel. Derived classes fill the group through addLbandColumn, and setNumLbandChannels
 * sets how often it repeats; both shape the header and the lines alike, so they must be settled
 * before writeHeader runs. Each epoch received is built in a reused buffer by generateLine and
 * goes to writeData when at least one channel wrote a cell.
 */
#include "processing/core/lbandoutputbase.h"

#include "processing/core/columngroup.h"

namespace corvel
{

struct lbandOutputBase_t::private_t {
    timeColumns_t timeColumns;
    QByteArray line;
    columnGroup_t channelColumns;
    unsigned int numChannels = 1;
};

lbandOutputBase_t::lbandOutputBase_t(QObject *parent) : deviceOutput_t(parent), d(new private_t) {}

lbandOutputBase_t::~lbandOutputBase_t() = default;

void lbandOutputBase_t::setNumLbandChannels(unsigned int channels)
{
    d->numChannels = channels;
}

bool lbandOutputBase_t::receivesLbandData() const
{
    return true;
}

void lbandOutputBase_t::receiveLbandData(double time, const satDataValues_t &values)
{
    // One line buffer for the whole run: it keeps its capacity.
    QByteArray &line = d->line;
    // generateLine appends, so the text of the previous epoch has to go first.
    line.resize(0);
    if (generateLine(time, values, line) != 0)
        writeData(line);
}

void lbandOutputBase_t::writeHeader()
{
    QByteArray header;
    d->timeColumns.appendNames(header);
    for (unsigned int channel = 1; channel <= d->numChannels; ++channel)
        d->channelColumns.appendNames("Channel " + QByteArray::number(channel) + ' ', header);
    header += "\r\n";
    writeData(header);
}

void lbandOutputBase_t::addLbandColumn(outputColumn_t *column)
{
    d->channelColumns.add(column);
}

unsigned int lbandOutputBase_t::generateLine(double time, const satDataValues_t &values,
                                             QByteArray &line) const
{
    d->timeColumns.appendCells(time, line);
    unsigned int channelsWritten = 0;
    // A channel missing from the map still takes its turn, as a null pointer, which keeps the
    // groups in header order. With numChannels 2, keys 0 and 1 are looked up and a key 2 in the
    // map is ignored.
    for (unsigned int key = 0; key < d->numChannels; ++key) {
        const auto found = values.constFind(key);
        const dataValues_t *channelValues = found == values.constEnd() ? nullptr : &found.value();
        if (d->channelColumns.appendCells(channelValues, line) != 0)
            ++channelsWritten;
    }
    line += "\r\n";
    return channelsWritten;
}

} // namespace corvel
