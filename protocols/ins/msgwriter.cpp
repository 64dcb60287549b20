/*
 * Turns a command writer into text. operator<< sets the number notation and calls writeContents,
 * which writes the prefix and keyword and leaves the rest to the class's own writeInsContents. The
 * list helpers serve those overrides: they write the separators of unset values too, so a value
 * keeps its place.
 */
#include "protocols/ins/msgwriter.h"

#include "base/common/angleunits.h"

namespace tobrin
{

msgWriter_t::~msgWriter_t() = default;

std::ostream &operator<<(std::ostream &os, const msgWriter_t &writer)
{
    os << std::fixed;
    writer.writeContents(os);
    return os;
}

const std::string insMsgWriter_t::prefix = "$TEINS";
const std::string insMsgWriter_t::readCommand = "READ";

insMsgWriter_t::~insMsgWriter_t() = default;

void insMsgWriter_t::writeContents(std::ostream &os) const
{
    os << prefix << ',' << commandString() << ',';
    writeInsContents(os);
}

void insMsgWriter_t::writeList(std::ostream &os, std::initializer_list<listValue_t> values)
{
    bool first = true;
    for (const listValue_t &v : values) {
        if (!first)
            os << ',';
        first = false;
        if (v.set)
            os << v.value;
    }
}

// Setting form with number 2, a value 1.5 and an unset one: "2,1.500000,". The reading form
// ignores anySet and the values.
void insMsgWriter_t::writeNumberedList(std::ostream &os, bool query, bool numberSet, unsigned number,
                                       bool anySet, std::initializer_list<listValue_t> values)
{
    if (query) {
        os << readCommand;
        if (numberSet)
            os << ',' << number;
        return;
    }
    if (!anySet)
        return;
    if (numberSet)
        os << number;
    os << ',';
    writeList(os, values);
}

double insMsgWriter_t::toDegrees(double radians)
{
    return zorvcommon::degreesFromRadians(radians);
}

} // namespace tobrin
