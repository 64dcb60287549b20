#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvreader
{

class fieldPrinter_t;

// One record type: its name, the record id under which records arrive and
// its printer, which the type owns.
class typeInfo_t
{
public:
    typeInfo_t(const std::string &name, int recordId, fieldPrinter_t *printer);
    typeInfo_t(const typeInfo_t &) = delete;
    typeInfo_t &operator=(const typeInfo_t &) = delete;
    ~typeInfo_t();

    const std::string &name() const { return m_name; }
    int recordId() const { return m_recordId; }
    fieldPrinter_t *printer() const { return m_printer.get(); }

private:
    std::string m_name;
    int m_recordId;
    std::unique_ptr<fieldPrinter_t> m_printer;
};

// The record types of a tool by name. Names may repeat; types of one name
// keep the order in which they were added.
class typeTable_t
{
public:
    typeTable_t();
    typeTable_t(const typeTable_t &) = delete;
    typeTable_t &operator=(const typeTable_t &) = delete;
    ~typeTable_t();

    // Takes the printer.
    void addType(const std::string &name, int recordId, fieldPrinter_t *printer);
    // The distinct names in ascending byte order.
    std::vector<std::string> typeList() const;
    // The types of exactly that name, in the order added.
    std::vector<const typeInfo_t *> infoByName(const std::string &name) const;
    // Every type, by name.
    std::vector<const typeInfo_t *> allInfo() const;

private:
    std::multimap<std::string, std::unique_ptr<typeInfo_t>> m_types;
};

} // namespace zorvreader
