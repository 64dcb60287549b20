// Parses arbitrary specifiers against a small type table and prints a record
// through whatever they requested. Inputs with a "?" piece would end the
// process (that is how the lists are asked for) and are skipped.
#include "protocols/reader/cprint.h"
#include "protocols/reader/fieldprinter.h"
#include "protocols/reader/reader.h"
#include "protocols/reader/typetable.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

class twoFieldPrinter_t : public zorvreader::fieldPrinter_t
{
public:
    twoFieldPrinter_t() { addFields(std::vector<std::string>{"one", "two"}); }
    void print(const void *record, unsigned level, unsigned field) override
    {
        if (level != 0)
            fieldPrinter_t::print(record, level - 1, field);
    }
};

bool asksForAList(const std::string &specifier)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = specifier.find_first_of("=,", start);
        if (specifier.compare(start, end == std::string::npos ? std::string::npos : end - start, "?") == 0)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The printers' values and messages go nowhere, which keeps the replay's
    // output short; the standard error stays open for the sanitizers' reports.
    static std::FILE *const nowhere = [] {
        std::FILE *stream = std::fopen("/dev/null", "w");
        zorvreader::setValueStream(stream);
        zorvreader::setMessageStream(stream);
        return stream;
    }();
    (void)nowhere;
    zorvreader::typeTable_t table;
    table.addType("a", 1, new twoFieldPrinter_t);
    table.addType("b", 2, new twoFieldPrinter_t);
    table.addType("a", 2, new twoFieldPrinter_t);
    zorvreader::reader_t reader;
    reader.init("fuzz", &table);
    const std::string input(reinterpret_cast<const char *>(data), size);
    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = input.find('\n', start);
        const std::string specifier =
            input.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!asksForAList(specifier))
            reader.parse_type_fields(specifier);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    const int record = 0;
    reader.print_fields(1, &record);
    reader.print_fields(2, &record);
    reader.field_requested(nullptr, "two");
    reader.field_requested("a", nullptr);
    return 0;
}
