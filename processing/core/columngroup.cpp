/*
 * Writes header names and value cells for a list of columns, and the two time cells that go before
 * them. Each cell is formatted into a stack buffer, which is appended to the line when it runs
 * short of room and at the end. Text that does not fit its cell goes straight to the line instead.
 * Names and cells follow the order of the add calls, so header and lines match.
 */
#include "processing/core/columngroup.h"

#include <QtAlgorithms>

#include <cmath>

namespace corvel
{

columnGroup_t::~columnGroup_t()
{
    qDeleteAll(m_columns);
}

void columnGroup_t::add(outputColumn_t *column)
{
    // One identifier that does not exceed its predecessor switches the whole group to a map lookup
    // per cell, for good.
    if (!m_columns.isEmpty() && m_columns.last()->identifier() >= column->identifier())
        m_ascending = false;
    m_columns.append(column);
    m_emptyCells += ',';
}

void columnGroup_t::appendNames(const QByteArray &prefix, QByteArray &header) const
{
    for (const outputColumn_t *column : m_columns) {
        header += prefix;
        header += column->name();
        header += ',';
    }
}

unsigned int columnGroup_t::appendCells(const dataValues_t *values, QByteArray &line) const
{
    if (!values || values->isEmpty()) {
        line += m_emptyCells;
        return 0;
    }
    // The cells collect in a buffer that reaches the line in a few appends
    // instead of two per cell.
    char buffer[1024];
    int used = 0;
    unsigned int written = 0;
    auto next = values->cbegin();
    const auto end = values->cend();
    for (const outputColumn_t *column : m_columns) {
        const int identifier = column->identifier();
        const double *value = nullptr;
        if (m_ascending) {
            // The iterator stays on a match; the next column's larger identifier moves it on. With
            // keys 3, 5, 9 and columns 5, 9 it skips 3, stops at 5, then goes to 9.
            while (next != end && next.key() < identifier)
                ++next;
            if (next != end && next.key() == identifier)
                value = &next.value();
        } else {
            const auto found = values->constFind(identifier);
            if (found != end)
                value = &found.value();
        }
        // No number that is not finite reaches a file: its cell stays empty.
        if (value && !std::isfinite(*value))
            value = nullptr;
        if (value) {
            // A value needs 64 free bytes, so the buffer is emptied once more than 960 are used.
            // writeText is offered 63 of them, which leaves one for the comma.
            if (used + CellRoom > int(sizeof buffer)) {
                line.append(buffer, used);
                used = 0;
            }
            const int length = column->writeText(*value, buffer + used, CellRoom - 1);
            if (length < 0) {
                // The buffered cells must reach the line before the long text does, or the cells
                // would change places.
                line.append(buffer, used);
                used = 0;
                column->appendText(*value, line);
            } else {
                used += length;
            }
            ++written;
        } else if (used + 1 > int(sizeof buffer)) {
            line.append(buffer, used);
            used = 0;
        }
        buffer[used++] = ',';
    }
    line.append(buffer, used);
    return written;
}

void timeColumns_t::appendNames(QByteArray &header) const
{
    header += m_stamp.name();
    header += ',';
    header += m_dateTime.name();
    header += ',';
}

void timeColumns_t::appendCells(double time, QByteArray &line) const
{
    char buffer[2 * columnGroup_t::CellRoom];
    int used = 0;
    int length = m_stamp.writeText(time, buffer, columnGroup_t::CellRoom - 1);
    if (length < 0) {
        // Nothing is buffered yet, so the text can go to the line directly and its comma follows
        // from the buffer.
        m_stamp.appendText(time, line);
    } else {
        used = length;
    }
    buffer[used++] = ',';
    length = m_dateTime.writeText(time, buffer + used, columnGroup_t::CellRoom - 1);
    if (length < 0) {
        line.append(buffer, used);
        used = 0;
        m_dateTime.appendText(time, line);
    } else {
        used += length;
    }
    buffer[used++] = ',';
    line.append(buffer, used);
}

} // namespace corvel
