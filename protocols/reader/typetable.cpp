/*
 * Stores record types in a multimap by name. Each typeInfo_t is held by unique_ptr, so the plain
 * pointers handed out stay valid while the table lives.
 */
#include "protocols/reader/typetable.h"

#include "protocols/reader/fieldprinter.h"

namespace zorvreader
{

typeInfo_t::typeInfo_t(const std::string &name, int recordId, fieldPrinter_t *printer)
    : m_name(name), m_recordId(recordId), m_printer(printer)
{
}

// Defined here because deleting the printer needs the complete fieldPrinter_t.
typeInfo_t::~typeInfo_t() = default;

typeTable_t::typeTable_t() = default;

typeTable_t::~typeTable_t() = default;

void typeTable_t::addType(const std::string &name, int recordId, fieldPrinter_t *printer)
{
    m_types.emplace(name, std::make_unique<typeInfo_t>(name, recordId, printer));
}

std::vector<std::string> typeTable_t::typeList() const
{
    std::vector<std::string> names;
    // upper_bound skips the rest of an equal run: keys a, b, b give a, b.
    for (auto it = m_types.begin(); it != m_types.end(); it = m_types.upper_bound(it->first))
        names.push_back(it->first);
    return names;
}

std::vector<const typeInfo_t *> typeTable_t::infoByName(const std::string &name) const
{
    std::vector<const typeInfo_t *> types;
    // An unknown name gives an empty range and so an empty list.
    const auto range = m_types.equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
        types.push_back(it->second.get());
    return types;
}

std::vector<const typeInfo_t *> typeTable_t::allInfo() const
{
    std::vector<const typeInfo_t *> types;
    for (const auto &entry : m_types)
        types.push_back(entry.second.get());
    return types;
}

} // namespace zorvreader
