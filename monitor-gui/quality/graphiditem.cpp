/*
 * Keeps the id as a std::string beside the converted text shown in column 0.
 */
#include "monitor-gui/quality/graphiditem.h"

#include <QString>

graphIdItem_t::graphIdItem_t(const std::string &id) : QTreeWidgetItem(0), m_id(id)
{
    setText(0, QString::fromStdString(id));
    setFlags(flags() & ~Qt::ItemIsDropEnabled);
}

const std::string &graphIdItem_t::graphId() const
{
    return m_id;
}
