#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zorvreader
{

class reader_t;

// One printable field: the level of the printer class that declared it (0
// for the base), its position in that class's own list, and its name.
class fieldInfo_t
{
public:
    unsigned level() const { return m_level; }
    unsigned id() const { return m_id; }
    const std::string &name() const { return m_name; }
    void level(unsigned level) { m_level = level; }
    void id(unsigned id) { m_id = id; }
    void name(const std::string &name) { m_name = name; }

private:
    unsigned m_level = 0;
    unsigned m_id = 0;
    std::string m_name;
};

// The printer of one record type. Each class of a printer hierarchy adds one
// level of fields in front of its base's; the field list therefore runs from
// the most derived class's fields to the base's "newline". print is called
// with level 0 for a field of the most derived class; a class passes any
// other level to its base with level - 1.
class fieldPrinter_t
{
public:
    fieldPrinter_t();
    fieldPrinter_t(const fieldPrinter_t &) = delete;
    fieldPrinter_t &operator=(const fieldPrinter_t &) = delete;
    virtual ~fieldPrinter_t();

    // Remembers the reader that prints through this printer.
    virtual void init(reader_t *reader);
    // Prepares a record; false skips it.
    virtual bool initRecord(const void *record);
    // Advances to the next sub-record of the record; the base has none.
    virtual bool nextSubRecord();
    // Prints one field; the base prints the "newline" field.
    virtual void print(const void *record, unsigned level, unsigned field);

    unsigned numFields() const;
    unsigned numLevels() const;
    // The i-th field, or null past the end.
    const fieldInfo_t *field(unsigned i) const;

protected:
    // Adds one level with the names of a null-terminated list.
    void addFields(const char *const *names);
    void addFields(const std::vector<std::string> &names);

    // The reader's date and time of a Unix time, or "* " without a reader.
    void printDate(double t);
    void printTime(double t);

private:
    reader_t *m_reader = nullptr;
    unsigned m_levels = 0;
    std::vector<std::unique_ptr<fieldInfo_t>> m_fields;
};

} // namespace zorvreader
