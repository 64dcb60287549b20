#pragma once

#include <QTreeWidgetItem>

#include <string>

// A list item of the graph selection that shows and carries one graph id.
// Nothing can be dropped onto it, so that dragging in a list only reorders.
class graphIdItem_t : public QTreeWidgetItem
{
public:
    explicit graphIdItem_t(const std::string &id);

    const std::string &graphId() const;

private:
    std::string m_id;
};
