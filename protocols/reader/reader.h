#pragma once

#include <map>
#include <string>
#include <vector>

namespace zorvreader
{

class fieldInfo_t;
class fieldPrinter_t;
class typeInfo_t;
class typeTable_t;

// One request of the command line: a printer and the fields to print, in
// order (a field may appear twice).
struct printRequest_t {
    fieldPrinter_t *printer = nullptr;
    std::vector<const fieldInfo_t *> fields;
};

// The engine of a command-line tool that prints chosen fields of decoded
// records. The user names the fields as "type=field,field" specifiers; every
// record handed to print_fields is printed by the requests filed under its
// record id, one line per record. Values go to the standard output,
// messages and lists to the standard error.
class reader_t
{
public:
    reader_t();
    reader_t(const reader_t &) = delete;
    reader_t &operator=(const reader_t &) = delete;
    ~reader_t();

    // Binds the program name and the type table (both kept, not copied) and
    // hands every printer this reader; false with a message when either is
    // missing.
    bool init(const char *progname, const typeTable_t *table);

    // Adds the requests of one specifier. "?" as the type lists the types,
    // and "?" as a field name lists the type's fields; both end the process
    // with status 0.
    bool parse_type_fields(const std::string &specifier);
    bool parse_type_fields(const char *specifier);

    // Prints one record through every request filed under its id.
    void print_fields(int recordId, const void *record);
    // Whether a field of a type (any type when null; any field when null or
    // empty) is requested.
    bool field_requested(const char *typeName, const char *fieldName) const;
    // Lists every type and its fields on the standard error.
    void print_field_list(std::string (*describe)(const typeInfo_t *)) const;

    // Each field on its own line with its name.
    void print_name(bool on);
    // An empty line after each record.
    void auto_nl(bool on);
    // strftime formats (kept, not copied).
    void set_date_format(const char *format);
    void set_time_format(const char *format);

    // The UTC date, and the UTC time with hundredths, of a Unix time,
    // followed by a blank; "* " when there is no such text.
    void print_date(double t) const;
    void print_time(double t) const;

private:
    bool addPrintRequest(const typeInfo_t *type, const std::vector<std::string> &fieldNames);
    bool addField(printRequest_t &request, const typeInfo_t *type, const std::string &fieldName) const;
    bool fieldRequested(const typeInfo_t *type, const std::string &fieldName) const;
    void printRequestedFields(printRequest_t &request, const void *record) const;
    void printFieldNames(const fieldPrinter_t *printer) const;
    void printNames(const std::vector<std::string> &names) const;

    const char *m_progname = nullptr;
    bool m_autoNewline = true;
    bool m_printNames = false;
    const char *m_dateFormat = "%m/%d/%Y";
    const char *m_timeFormat = "%H:%M:%S";
    const typeTable_t *m_table = nullptr;
    std::multimap<int, printRequest_t> m_requests;
};

} // namespace zorvreader
