#pragma once

#include "processing/core/datavalues.h"
#include "processing/core/outputcolumn.h"

#include <QByteArray>
#include <QList>

namespace corvel
{

// An owned, ordered list of columns that writes its names into a header and
// one group of cells into a line; every cell, empty or not, ends in ",".
class columnGroup_t
{
public:
    // The room a cell gets in the line being built, its "," included.
    static constexpr int CellRoom = 64;

    columnGroup_t() = default;
    ~columnGroup_t();
    columnGroup_t(const columnGroup_t &) = delete;
    columnGroup_t &operator=(const columnGroup_t &) = delete;

    // Appends a column and takes ownership of it.
    void add(outputColumn_t *column);

    // Each column's name after the prefix, then ",".
    void appendNames(const QByteArray &prefix, QByteArray &header) const;

    // Each column's value text when the values hold its identifier, then
    // ","; null values give empty cells. Returns how many values were written.
    unsigned int appendCells(const dataValues_t *values, QByteArray &line) const;

private:
    QList<outputColumn_t *> m_columns;
    // The columns' identifiers ascend (as in every table of the outputs):
    // one walk over the map along the columns finds their values.
    bool m_ascending = true;
    // The cells of a group without values: one "," per column.
    QByteArray m_emptyCells;
};

// The two columns every CSV file starts with: "Unix Time" and "UTC Time".
class timeColumns_t
{
public:
    void appendNames(QByteArray &header) const;
    void appendCells(double time, QByteArray &line) const;

private:
    tstampColumn_t m_stamp;
    dateTimeColumn_t m_dateTime;
};

} // namespace corvel
