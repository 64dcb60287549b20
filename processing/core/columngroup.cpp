#include "processing/core/columngroup.h"

#include <QtAlgorithms>

namespace corvel {

columnGroup_t::~columnGroup_t()
{
    qDeleteAll(m_columns);
}

void columnGroup_t::add(outputColumn_t* column)
{
    m_columns.append(column);
}

void columnGroup_t::appendNames(const QByteArray& prefix, QByteArray& header) const
{
    for (const outputColumn_t* column : m_columns) {
        header += prefix;
        header += column->name();
        header += ',';
    }
}

unsigned int columnGroup_t::appendCells(const dataValues_t* values, QByteArray& line) const
{
    unsigned int written = 0;
    for (const outputColumn_t* column : m_columns) {
        if (values) {
            const auto found = values->constFind(column->identifier());
            if (found != values->constEnd()) {
                line += column->valueText(found.value());
                ++written;
            }
        }
        line += ',';
    }
    return written;
}

void timeColumns_t::appendNames(QByteArray& header) const
{
    header += m_stamp.name();
    header += ',';
    header += m_dateTime.name();
    header += ',';
}

void timeColumns_t::appendCells(double time, QByteArray& line) const
{
    line += m_stamp.valueText(time);
    line += ',';
    line += m_dateTime.valueText(time);
    line += ',';
}

} // namespace corvel
