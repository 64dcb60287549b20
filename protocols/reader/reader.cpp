/*
 * Turns field specifiers into print requests and prints records through them. init() has to come
 * first, because parse_type_fields() finds types only in the table stored there. Parsing files a
 * request in m_requests under each matching type's record id, with the type's printer and pointers
 * to that printer's own field objects, so the printers must outlive the requests. print_fields()
 * looks up the id and drives each printer, which may call back into print_date() and print_time().
 */
#include "protocols/reader/reader.h"

#include "protocols/reader/cprint.h"
#include "protocols/reader/fieldprinter.h"
#include "protocols/reader/typetable.h"

#include <cmath>
#include <cstdlib>

namespace zorvreader
{

namespace
{

// Splits at every separator; one trailing empty piece is dropped, a leading
// one stays.
std::vector<std::string> split(const std::string &text, char separator)
{
    // "a,b," gives "a" and "b", "=x" gives an empty piece and "x", and an empty text gives no
    // pieces.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            break;
        start = at + 1;
    }
    if (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    return pieces;
}

unsigned screenWidth()
{
    const char *columns = std::getenv("COLUMNS");
    const long width = columns ? std::strtol(columns, nullptr, 10) : 0;
    // An unset or non-numeric COLUMNS, or a value outside 1 to 99999, falls back to 80.
    return width > 0 && width < 100000 ? static_cast<unsigned>(width) : 80u;
}

const char *programName(const char *progname)
{
    return progname ? progname : "";
}

} // namespace

reader_t::reader_t() = default;

reader_t::~reader_t() = default;

bool reader_t::init(const char *progname, const typeTable_t *table)
{
    if (!progname) {
        printMessage("ZORVreader init(): Must give progname!\n");
        return false;
    }
    if (!table) {
        printMessage("ZORVreader init(): Must give type table!\n");
        return false;
    }
    m_progname = progname;
    m_table = table;
    // Each printer keeps a plain pointer to this reader, so the reader must live as long as they
    // print dates or times through it.
    for (const typeInfo_t *type : table->allInfo())
        if (type->printer())
            type->printer()->init(this);
    return true;
}

bool reader_t::parse_type_fields(const char *specifier)
{
    return parse_type_fields(std::string(specifier ? specifier : ""));
}

bool reader_t::parse_type_fields(const std::string &specifier)
{
    // "a=one,two" splits into "a" and "one,two". "a=" loses its empty tail and so means the same
    // as "a": every field.
    const std::vector<std::string> pieces = split(specifier, '=');
    if (!pieces.empty() && pieces[0] == "?") {
        printMessage("Types:\n");
        printNames(m_table ? m_table->typeList() : std::vector<std::string>());
        std::exit(0);
    }
    // An empty specifier names no type: refused like a malformed one.
    if (pieces.empty() || pieces.size() > 2) {
        printMessage("%s : Invalid type field specifier (%s)\n", programName(m_progname), specifier.c_str());
        return false;
    }
    // One name may match several types with different record ids; the fields are then requested
    // for each of them.
    const std::vector<const typeInfo_t *> types =
        m_table ? m_table->infoByName(pieces[0]) : std::vector<const typeInfo_t *>();
    if (types.empty()) {
        printMessage("%s:  Unable to find type (%s)\n", programName(m_progname), pieces[0].c_str());
        return false;
    }
    const std::vector<std::string> fieldNames =
        pieces.size() > 1 ? split(pieces[1], ',') : std::vector<std::string>();
    // Every name is checked for "?" before a request is added. The list shows the fields of the
    // first matching type only.
    for (const std::string &name : fieldNames) {
        if (name == "?") {
            printMessage("Name:\t%s\n", types[0]->name().c_str());
            printFieldNames(types[0]->printer());
            std::exit(0);
        }
    }
    // Stops at the first failure; requests already added stay filed.
    for (const typeInfo_t *type : types)
        if (!addPrintRequest(type, fieldNames))
            return false;
    return true;
}

bool reader_t::addPrintRequest(const typeInfo_t *type, const std::vector<std::string> &fieldNames)
{
    if (!type->printer())
        return false;
    // The multimap always inserts, so repeating a specifier adds a second request instead of
    // extending the first. Requests under one id are printed in the order they were added.
    auto request = m_requests.emplace(type->recordId(), printRequest_t());
    request->second.printer = type->printer();
    if (fieldNames.empty())
        return addField(request->second, type, std::string());
    for (const std::string &name : fieldNames)
        if (!addField(request->second, type, name))
            return false;
    return true;
}

bool reader_t::addField(printRequest_t &request, const typeInfo_t *type, const std::string &fieldName) const
{
    const fieldPrinter_t *printer = request.printer;
    // An empty name stands for every field, in the printer's order.
    if (fieldName.empty()) {
        for (unsigned i = 0; i < printer->numFields(); ++i)
            request.fields.push_back(printer->field(i));
        return true;
    }
    // The first match wins. A derived class's fields come first in the list, so its name hides the
    // same name in a base class.
    for (unsigned i = 0; i < printer->numFields(); ++i) {
        if (printer->field(i)->name() == fieldName) {
            request.fields.push_back(printer->field(i));
            return true;
        }
    }
    printMessage("%s:  Unable to find field (%s) for type (%s)\n", programName(m_progname), fieldName.c_str(),
                 type->name().c_str());
    return false;
}

void reader_t::print_fields(int recordId, const void *record)
{
    const auto range = m_requests.equal_range(recordId);
    for (auto it = range.first; it != range.second; ++it)
        printRequestedFields(it->second, record);
}

void reader_t::printRequestedFields(printRequest_t &request, const void *record) const
{
    fieldPrinter_t *printer = request.printer;
    // A refused record prints nothing, not even the closing newline.
    if (!printer->initRecord(record))
        return;
    // The first pass runs before nextSubRecord() is asked, so a record without sub-records is
    // still printed once.
    do {
        for (const fieldInfo_t *field : request.fields) {
            // With names on, each field already ends its own line, so a "newline" field would only
            // add an empty entry.
            if (m_printNames && field->name() == "newline")
                continue;
            if (m_printNames)
                printValue("%-32s\t", field->name().c_str());
            // Stored levels count up from the base, while print() counts from the most derived
            // class. With two levels, a stored 1 becomes 0 and the base's 0 becomes 1.
            printer->print(record, printer->numLevels() - 1 - field->level(), field->id());
            if (m_printNames)
                printValue("\n");
        }
        if (m_autoNewline)
            printValue("\n");
    } while (printer->nextSubRecord());
}

bool reader_t::field_requested(const char *typeName, const char *fieldName) const
{
    if (!m_table)
        return false;
    const std::vector<const typeInfo_t *> types =
        typeName ? m_table->infoByName(typeName) : m_table->allInfo();
    const std::string name = fieldName ? fieldName : "";
    for (const typeInfo_t *type : types)
        if (fieldRequested(type, name))
            return true;
    return false;
}

bool reader_t::fieldRequested(const typeInfo_t *type, const std::string &fieldName) const
{
    const auto range = m_requests.equal_range(type->recordId());
    for (auto it = range.first; it != range.second; ++it) {
        const printRequest_t &request = it->second;
        // Types can share a record id, so the printer tells their requests apart. A request whose
        // field names were not found is empty and counts as no request.
        if (request.printer != type->printer() || request.fields.empty())
            continue;
        if (fieldName.empty())
            return true;
        for (const fieldInfo_t *field : request.fields)
            if (field->name() == fieldName)
                return true;
    }
    return false;
}

void reader_t::print_field_list(std::string (*describe)(const typeInfo_t *)) const
{
    if (!m_table)
        return;
    for (const typeInfo_t *type : m_table->allInfo()) {
        printMessage("Name:\t%s\n", type->name().c_str());
        if (describe)
            printMessage("%s\n", describe(type).c_str());
        printFieldNames(type->printer());
    }
}

void reader_t::printFieldNames(const fieldPrinter_t *printer) const
{
    std::vector<std::string> names;
    // A null printer gives an empty list.
    for (unsigned i = 0; printer && i < printer->numFields(); ++i)
        names.push_back(printer->field(i)->name());
    printNames(names);
}

void reader_t::printNames(const std::vector<std::string> &names) const
{
    const unsigned width = screenWidth();
    constexpr unsigned TAB = 8;
    std::string text = "\t";
    std::size_t column = TAB;
    for (const std::string &name : names) {
        // Each name takes its length plus one blank. At width 80, nine-letter names fill columns 8
        // to 78 with seven names, and the eighth starts a new line. A name wider than the line is
        // still written whole.
        if (column + name.size() + 1 > width) {
            text += "\n\t";
            column = TAB;
        }
        text += name;
        text += ' ';
        column += name.size() + 1;
    }
    text += "\n\n";
    printMessage("%s", text.c_str());
}

void reader_t::print_name(bool on)
{
    m_printNames = on;
}

void reader_t::auto_nl(bool on)
{
    m_autoNewline = on;
}

void reader_t::set_date_format(const char *format)
{
    // A null format is accepted here and makes print_date() write "* ".
    m_dateFormat = format;
}

void reader_t::set_time_format(const char *format)
{
    m_timeFormat = format;
}

void reader_t::print_date(double t) const
{
    // At most 15 characters of date.
    char text[16];
    // Adds the same half hundredth as print_time(), so that date and time roll over together:
    // 86399.996 becomes 86400.001 and shows the next day.
    if (!formatUtc(text, sizeof text, m_dateFormat, std::floor(t + 0.005))) {
        printValue("* ");
        return;
    }
    printValue("%s ", text);
}

void reader_t::print_time(double t) const
{
    // Adding half a hundredth makes the later cut round to the nearest: 12.347 becomes 12.352 and
    // prints 35 hundredths.
    const double rounded = t + 0.005;
    // Whole seconds downwards, so that the hundredths are never negative
    // (the same as cutting toward zero for any time after 1970).
    const double whole = std::floor(rounded);
    char text[64];
    // This also stops NaN, infinite and out-of-range times before the conversion to unsigned
    // below.
    if (!formatUtc(text, sizeof text, m_timeFormat, whole)) {
        printValue("* ");
        return;
    }
    unsigned hundredths = static_cast<unsigned>((rounded - whole) * 100);
    // Just below zero, floor gives -1 and the difference can round to exactly 1.0, which would
    // print as 100.
    if (hundredths > 99)
        hundredths = 99;
    printValue("%s.%.2u ", text, hundredths);
}

} // namespace zorvreader
