/*
 * Holds the field list of a record printer and the default behaviour that derived printers
 * override. Base constructors run first, so "newline" is added at level 0 and each later
 * addFields() call puts a higher level in front of it. Dates and times go through the reader that
 * init() stored.
 */
#include "protocols/reader/fieldprinter.h"

#include "protocols/reader/cprint.h"
#include "protocols/reader/reader.h"

namespace zorvreader
{

fieldPrinter_t::fieldPrinter_t()
{
    addFields(std::vector<std::string>{"newline"});
}

fieldPrinter_t::~fieldPrinter_t() = default;

void fieldPrinter_t::init(reader_t *reader)
{
    m_reader = reader;
}

bool fieldPrinter_t::initRecord(const void *)
{
    return true;
}

bool fieldPrinter_t::nextSubRecord()
{
    return false;
}

// The level counts down from the most derived class, the reverse of the stored one: with two
// levels, "newline" is stored as 0, asked for as 1 and arrives here as 0.
void fieldPrinter_t::print(const void *, unsigned level, unsigned field)
{
    if (level == 0 && field == 0)
        printValue("\n");
}

unsigned fieldPrinter_t::numFields() const
{
    return static_cast<unsigned>(m_fields.size());
}

unsigned fieldPrinter_t::numLevels() const
{
    return m_levels;
}

const fieldInfo_t *fieldPrinter_t::field(unsigned i) const
{
    return i < m_fields.size() ? m_fields[i].get() : nullptr;
}

void fieldPrinter_t::addFields(const char *const *names)
{
    std::vector<std::string> list;
    for (; names && *names; ++names)
        list.emplace_back(*names);
    addFields(list);
}

void fieldPrinter_t::addFields(const std::vector<std::string> &names)
{
    std::vector<std::unique_ptr<fieldInfo_t>> added;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto info = std::make_unique<fieldInfo_t>();
        // Ids restart at 0 in each list, so only level and id together identify a field.
        info->level(m_levels);
        info->id(static_cast<unsigned>(i));
        info->name(names[i]);
        added.push_back(std::move(info));
    }
    // The new level's fields go in front of the earlier ones.
    for (auto &earlier : m_fields)
        added.push_back(std::move(earlier));
    // Only the owning pointers move, so fieldInfo_t addresses handed out by field() stay valid.
    m_fields = std::move(added);
    ++m_levels;
}

void fieldPrinter_t::printDate(double t)
{
    if (m_reader)
        m_reader->print_date(t);
    else
        printValue("* ");
}

void fieldPrinter_t::printTime(double t)
{
    if (m_reader)
        m_reader->print_time(t);
    else
        printValue("* ");
}

} // namespace zorvreader
