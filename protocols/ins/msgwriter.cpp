#include "protocols/ins/msgwriter.h"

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

double insMsgWriter_t::toDegrees(double radians)
{
    return radians * 180.0 / 3.141592653589793;
}

} // namespace tobrin
